#include "filesystem/APIMSDirectory.h"

#include "filesystem/Directory.h"
#include "filesystem/File.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
struct Entry {
    std::string name;
    struct timespec modified {};
};

// The entries of the directory at target (up to its first zero), in byte order of their names; false
// when it cannot be read.
bool readEntries(const OMString& target, std::vector<Entry>& entries)
{
    DIR* dir = ::opendir(target.c_str());
    if (dir == nullptr)
        return false;
    const int dirHandle = ::dirfd(dir);
    while (const struct dirent* d = ::readdir(dir)) {
        Entry entry;
        entry.name = d->d_name;
        struct stat info {};
        if (::fstatat(dirHandle, d->d_name, &info, 0) == 0)
            entry.modified = info.st_mtim;
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

bool hasExtension(const std::string& name, const OMString& extension)
{
    const std::size_t dot = name.find('.');
    return dot != std::string::npos && name.compare(dot, std::string::npos, extension.str()) == 0;
}
} // namespace

OMString APIMSDirectory::target(const OMString& name, char separator, const OMString& path)
{
    return path.IsEmpty() ? name + separator : path + name;
}

bool APIMSDirectory::changeDirectory(const OMString& text)
{
    return ::chdir(text.c_str()) == 0;
}

bool APIMSDirectory::makeDirectory(const OMString& fullPath, const OMString&, char, const OMString&)
{
    if (::mkdir(fullPath.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0)
        return true;
    struct stat info {};
    return errno == EEXIST && ::stat(fullPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool APIMSDirectory::exists(const OMString& name, char separator, const OMString& path)
{
    return ::access(target(name, separator, path).c_str(), F_OK) != -1;
}

void APIMSDirectory::loadDir(Directory* directory)
{
    if (directory != nullptr)
        loadDirByPath(directory->getName(), Directory::getSeparator(), directory->getPath());
}

void APIMSDirectory::loadDirByPath(const OMString& name, char separator, const OMString& path)
{
    std::vector<Entry> entries;
    readEntries(target(name, separator, path), entries);
}

int32_t APIMSDirectory::listInto(Directory* directory, const OMString* extension)
{
    if (directory == nullptr)
        return 0;
    std::vector<Entry> entries;
    if (!readEntries(target(directory->getName(), Directory::getSeparator(), directory->getPath()), entries))
        return 0;
    int32_t count = 0;
    for (const Entry& entry : entries) {
        if (extension != nullptr && !hasExtension(entry.name, *extension))
            continue;
        if (File* file = directory->newItsFile(OMString(entry.name))) {
            TimeValue date(static_cast<int32_t>(entry.modified.tv_sec));
            date.setNanoseconds(static_cast<int32_t>(entry.modified.tv_nsec));
            file->setDate(date);
        }
        ++count;
    }
    return count;
}

int32_t APIMSDirectory::loadFiles(Directory* directory, int32_t)
{
    return listInto(directory, nullptr);
}

int32_t APIMSDirectory::loadFilesWithExtension(Directory* directory, const OMString& extension, int32_t)
{
    return listInto(directory, &extension);
}

int32_t APIMSDirectory::loadFilesWithFilter(Directory* directory, const OMString& filter, int32_t)
{
    return listInto(directory, &filter);
}
