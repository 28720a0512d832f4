// Names of what a directory keeps, in the order it keeps them.
#pragma once

#include "filesystem/Directory.h"
#include "filesystem/File.h"

#include <set>
#include <string>
#include <vector>

inline std::vector<std::string> fileNameList(Directory& dir)
{
    std::vector<std::string> names;
    dir.lock();
    for (OMIterator<File*> it = dir.getItsFile(); it.isValid(); ++it)
        names.push_back((*it)->getName().str());
    dir.unlock();
    return names;
}

inline std::set<std::string> fileNames(Directory& dir)
{
    const std::vector<std::string> names = fileNameList(dir);
    return std::set<std::string>(names.begin(), names.end());
}

inline std::vector<std::string> subDirectoryNames(Directory& dir)
{
    std::vector<std::string> names;
    for (OMIterator<Directory*> it = dir.getItsSubDirectory(); it.isValid(); ++it)
        names.push_back((*it)->getName().str());
    return names;
}
