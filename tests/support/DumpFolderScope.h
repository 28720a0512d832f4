// DumpFolderScope: hands a folder to the frame layer's dumps of unreadable records for one test and takes it back
// after (no dumps). Not thread-safe beyond what the dump folder is: one test thread sets it.
#pragma once

#include "framework/OMString.h"
#include "toolframes/BTCorruptedResultDump.h"

#include <string>

class DumpFolderScope {
public:
    explicit DumpFolderScope(const std::string& folder) { BTCorruptedResultDump::setFolder(OMString(folder)); }
    ~DumpFolderScope() { BTCorruptedResultDump::setFolder(OMString()); }
    DumpFolderScope(const DumpFolderScope&) = delete;
    DumpFolderScope& operator=(const DumpFolderScope&) = delete;
};
