// APIOSDirectory: the operating-system side of a Directory: making, testing and listing directories.
// Implementations keep no state. Thread-safe, except changeDirectory, which changes the working
// directory of the whole process.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class Directory;

class APIOSDirectory : public Loggable {
public:
    APIOSDirectory() = default;
    ~APIOSDirectory() override = default;

    // True when the process's working directory was changed to the text.
    virtual bool changeDirectory(const OMString& text) = 0;
    // True when a directory stands at fullPath afterwards.
    virtual bool makeDirectory(const OMString& fullPath, const OMString& name, char separator, const OMString& path)
        = 0;
    // True when the entry named by name, separator and path exists.
    virtual bool exists(const OMString& name, char separator, const OMString& path) = 0;
    virtual void loadDir(Directory* directory) = 0;
    // Lists the directory, handing every entry to the directory; the number of listed entries.
    virtual int32_t loadFiles(Directory* directory, int32_t flag) = 0;
    // Lists the directory, handing it the entries whose extension equals the text; the number accepted.
    virtual int32_t loadFilesWithExtension(Directory* directory, const OMString& extension, int32_t flag) = 0;
    virtual int32_t loadFilesWithFilter(Directory* directory, const OMString& filter, int32_t flag) = 0;
    virtual void loadDirByPath(const OMString& name, char separator, const OMString& path) = 0;
};
