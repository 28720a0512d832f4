// IFileSystemManagerForOSKA: the process-wide file-system manager, reached through GetInstance (null while
// no manager exists; the program makes none). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class Directory;

class IFileSystemManagerForOSKA : public GenericSingleton<IFileSystemManagerForOSKA> {
public:
    IFileSystemManagerForOSKA() = default;
    ~IFileSystemManagerForOSKA() override = default;

    // The directory that holds the configuration files.
    virtual Directory* getCfgDirectory() = 0;
};
