// IAFDirectories: the directories of the add-on device (the Ruvex) as the file-system manager offers them.
// Thread rule: the implementation's.
#pragma once

class Directory;

class IAFDirectories {
public:
    IAFDirectories() = default;
    virtual ~IAFDirectories() = default;

    // The add-on device's general configuration directory, or null.
    virtual Directory* getGeneralConfDir() = 0;
};
