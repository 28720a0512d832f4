// IFileSystemManagerForOSKA: the process-wide file-system manager, reached through GetInstance (null while
// no manager exists; the program makes none). Thread rule: GetInstance may be read from any thread.
#pragma once

#include "serialization/GenericSingleton.h"

class Directory;
class IAFDirectories;

class IFileSystemManagerForOSKA : public GenericSingleton<IFileSystemManagerForOSKA> {
public:
    IFileSystemManagerForOSKA() = default;
    ~IFileSystemManagerForOSKA() override = default;

    // The directory that holds the configuration files.
    virtual Directory* getCfgDirectory() = 0;
    // The directory of the system's general configuration (the controller's characteristics file), or null.
    virtual Directory* getSysGeneralCfgDirectory() { return nullptr; }
    // The add-on device's directories, or null.
    virtual IAFDirectories* getAFDirectories() { return nullptr; }
};
