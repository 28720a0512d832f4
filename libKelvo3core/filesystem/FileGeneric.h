// FileGeneric: what a directory and a file have in common: the entry's own name, the directory part in
// front of it and the entry's date. Plain value: not thread-safe.
#pragma once

#include "framework/OMString.h"
#include "utilities/TimeValue.h"

class FileGeneric {
public:
    FileGeneric() = default;
    FileGeneric(const FileGeneric&) = default;
    FileGeneric& operator=(const FileGeneric&) = default;
    virtual ~FileGeneric() = default;

    virtual void setName(const OMString& newName) = 0;
    // Replaces the directory part.
    virtual void setPath(const OMString& newPath) { path = newPath; }
    virtual void setDate(const TimeValue& newDate) = 0;

    OMString getName() const { return name; }
    OMString getPath() const { return path; }
    const TimeValue& getDate() const { return date; }

protected:
    OMString name;
    // Empty for a top-level directory.
    OMString path;
    TimeValue date;
};
