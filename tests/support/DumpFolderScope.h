// DumpFolderScope: hands a folder to the frame layer's dumps of unreadable records for one test and takes it back
// after (no dumps); lists a folder's entries. Not thread-safe beyond what the dump folder is: one test thread sets it.
#pragma once

#include "framework/OMString.h"
#include "toolframes/BTCorruptedResultDump.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class DumpFolderScope {
public:
    explicit DumpFolderScope(const std::string& folder) { BTCorruptedResultDump::setFolder(OMString(folder)); }
    ~DumpFolderScope() { BTCorruptedResultDump::setFolder(OMString()); }
    DumpFolderScope(const DumpFolderScope&) = delete;
    DumpFolderScope& operator=(const DumpFolderScope&) = delete;

    // The names of the folder's entries, sorted.
    static std::vector<std::string> namesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
