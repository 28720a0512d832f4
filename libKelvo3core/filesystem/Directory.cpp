#include "filesystem/Directory.h"

#include "filesystem/APIMSDirectory.h"
#include "filesystem/File.h"
#include "framework/OMResourceGuard.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {
std::atomic<char> g_separator{'/'};

typedef OMResourceGuard<OMProtected> FileListGuard;

// True when a is strictly earlier than b: seconds first (signed), then the sub-second part (unsigned).
bool isEarlier(const TimeValue& a, const TimeValue& b)
{
    if (a.getTime() != b.getTime())
        return a.getTime() < b.getTime();
    return static_cast<uint32_t>(a.getNanoseconds()) < static_cast<uint32_t>(b.getNanoseconds());
}
} // namespace

Directory::Directory(const OMString& directoryName) : itsAPIOSDirectory(new APIMSDirectory())
{
    name = directoryName;
}

Directory::Directory(const Directory& other)
    : FileGeneric(), Loggable(other), fileLock(), itsAPIOSDirectory(new APIMSDirectory())
{
    *this = other;
}

Directory& Directory::operator=(const Directory& other)
{
    if (this != &other) {
        FileGeneric::operator=(other);
        maxNumberOfFiles = other.maxNumberOfFiles;
    }
    return *this;
}

Directory::~Directory()
{
    clearItsFile();
    delete itsAPIOSDirectory;
    if (itsParentDirectory != nullptr) {
        itsParentDirectory->_removeItsSubDirectory(this);
        itsParentDirectory = nullptr;
    }
    clearItsSubDirectory();
}

void Directory::setName(const OMString& newName)
{
    name = newName;
}

void Directory::setDate(const TimeValue& newDate)
{
    if (&newDate != &date)
        date = newDate;
}

char Directory::getSeparator()
{
    return g_separator.load();
}

void Directory::setSeparator(char newSeparator)
{
    g_separator.store(newSeparator);
}

OMString Directory::getFullPath() const
{
    return path + name + getSeparator();
}

void Directory::lock() const
{
    fileLock.lock();
}

void Directory::unlock() const
{
    fileLock.unlock();
}

// ---- files ----

File* Directory::getItsFile(const OMString& fileName)
{
    FileListGuard guard(&fileLock);
    for (File* file : itsFile) {
        if (file->getName() == fileName)
            return file;
    }
    return nullptr;
}

OMIterator<File*> Directory::getItsFile()
{
    FileListGuard guard(&fileLock);
    return OMIterator<File*>(itsFile);
}

File* Directory::getItsFileContaining(const OMString& text)
{
    FileListGuard guard(&fileLock);
    for (File* file : itsFile) {
        if (std::strstr(file->getName().c_str(), text.c_str()) != nullptr)
            return file;
    }
    return nullptr;
}

bool Directory::hasItsFile(const OMString& fileName)
{
    return getItsFile(fileName) != nullptr;
}

bool Directory::hasItsFileContaining(const OMString& text)
{
    return getItsFileContaining(text) != nullptr;
}

bool Directory::isOverMaximum() const
{
    return maxNumberOfFiles != 0 && itsFile.getCount() > static_cast<uint32_t>(maxNumberOfFiles);
}

File* Directory::getOrNewItsFile(const OMString& fileName)
{
    FileListGuard guard(&fileLock);
    if (File* known = getItsFile(fileName))
        return known;
    if (isOverMaximum() && !deleteOldestFile()) {
        KLOG(WARNING, "Directory", "getOrNewItsFile",
             "Max number of file in directory is reached ; unable to delete the oldest file");
        return nullptr;
    }
    return newItsFile(fileName);
}

File* Directory::newItsFile(const OMString& fileName)
{
    if (fileName == "." || fileName == "..")
        return nullptr;
    FileListGuard guard(&fileLock);
    if (hasItsFile(fileName)) {
        KLOG(WARNING, "Directory", "newItsFile", "File already exists (" + fileName + ")");
        return nullptr;
    }
    const OMString filePath = getFullPath();
    if (fileName.IsEmpty()) {
        KLOG(WARNING, "Directory", "newItsFile", "Can not create a new file (" + fileName + ")");
        return nullptr;
    }
    File* file = new File(fileName, filePath);
    _addItsFile(file);
    return file;
}

void Directory::_addItsFile(File* file)
{
    FileListGuard guard(&fileLock);
    itsFile.add(file);
}

int32_t Directory::getNumberOfFiles() const
{
    FileListGuard guard(&fileLock);
    return static_cast<int32_t>(itsFile.getCount());
}

File* Directory::firstByDate(bool latest)
{
    FileListGuard guard(&fileLock);
    File* chosen = nullptr;
    for (File* file : itsFile) {
        if (chosen == nullptr
            || (latest ? isEarlier(chosen->getDate(), file->getDate()) : isEarlier(file->getDate(), chosen->getDate())))
            chosen = file;
    }
    return chosen;
}

File* Directory::getNewestFile()
{
    return firstByDate(true);
}

File* Directory::getOldestFile()
{
    return firstByDate(false);
}

void Directory::deleteFile(File* file)
{
    if (file == nullptr)
        return;
    FileListGuard guard(&fileLock);
    itsFile.remove(file);
    delete file;
}

bool Directory::deleteOldestFile()
{
    FileListGuard guard(&fileLock);
    File* oldest = getOldestFile();
    if (oldest == nullptr)
        return false;
    const bool erased = oldest->Erase();
    deleteFile(oldest);
    return erased;
}

void Directory::clearItsFile()
{
    FileListGuard guard(&fileLock);
    for (File* file : itsFile)
        delete file;
    itsFile.removeAll();
}

void Directory::printFiles()
{
    FileListGuard guard(&fileLock);
    for (File* file : itsFile)
        std::cout << file->getName().c_str() << '\n' << file->getDate().toString(0).c_str() << '\n';
    std::cout << std::flush;
}

void Directory::renameFile(const OMString&, const OMString& newName)
{
    if (hasItsFile(newName))
        KLOG(WARNING, "Directory", "renameFile", "Rename not allowed: another file uses already aNewFileName");
}

// ---- listing ----

int32_t Directory::applyMaximum(int32_t count)
{
    FileListGuard guard(&fileLock);
    while (isOverMaximum()) {
        deleteOldestFile();
        --count;
    }
    return count;
}

void Directory::loadDir()
{
    itsAPIOSDirectory->loadDir(this);
}

int32_t Directory::loadFiles()
{
    return applyMaximum(itsAPIOSDirectory->loadFiles(this, 1));
}

int32_t Directory::loadFilesWithFilter(const OMString& filter)
{
    return applyMaximum(itsAPIOSDirectory->loadFilesWithFilter(this, filter, 1));
}

int32_t Directory::loadFilesWithExtension(const OMString& extension)
{
    return applyMaximum(itsAPIOSDirectory->loadFilesWithExtension(this, extension, 1));
}

bool Directory::exists()
{
    return itsAPIOSDirectory->exists(name, getSeparator(), path);
}

bool Directory::changeDirectory(const OMString& text)
{
    return itsAPIOSDirectory->changeDirectory(text);
}

// ---- sub-directories ----

bool Directory::makeAndLinkSubDirectory(Directory* sub, const char* method)
{
    if (sub == nullptr)
        return false;
    const OMString fullPath = getFullPath();
    if (!itsAPIOSDirectory->makeDirectory(fullPath + sub->getName(), name, getSeparator(), path)) {
        KLOG(WARNING, "Directory", method, "can not add subdirectory" + sub->getName());
        return false;
    }
    _addItsSubDirectory(sub);
    sub->setPath(fullPath);
    return true;
}

void Directory::addItsSubDirectory(Directory* sub)
{
    makeAndLinkSubDirectory(sub, "addItsSubDirectory");
}

void Directory::addItsSubDirectoryAndLoadDirAndFiles(Directory* sub)
{
    if (makeAndLinkSubDirectory(sub, "addItsSubDirectoryAndLoadDirAndFiles")) {
        sub->loadDir();
        sub->loadFiles();
    }
}

Directory* Directory::newItsSubDirectory(const OMString& subName)
{
    if (hasItsSubDirectory(subName)) {
        KLOG(WARNING, "Directory", "newItsSubDirectory", "Directory already exists");
        return nullptr;
    }
    if (subName.IsEmpty()) {
        KLOG(ERROR, "Directory", "newItsSubDirectory", "Imposible to create a new directory");
        return nullptr;
    }
    const OMString fullPath = getFullPath();
    if (!itsAPIOSDirectory->makeDirectory(fullPath + subName, name, getSeparator(), path))
        return nullptr;
    Directory* sub = new Directory(subName);
    _addItsSubDirectory(sub);
    sub->setPath(fullPath);
    return sub;
}

Directory* Directory::getItsSubDirectory(const OMString& subName)
{
    for (Directory* sub : itsSubDirectory) {
        if (sub->getName() == subName)
            return sub;
    }
    return nullptr;
}

bool Directory::hasItsSubDirectory(const OMString& subName)
{
    return getItsSubDirectory(subName) != nullptr;
}

OMIterator<Directory*> Directory::getItsSubDirectory()
{
    return OMIterator<Directory*>(itsSubDirectory);
}

void Directory::renameSubDirectory(const OMString& oldName, const OMString& newName)
{
    if (hasItsSubDirectory(oldName) && !hasItsSubDirectory(newName)) {
        renameSubDirectory(getItsSubDirectory(oldName), newName);
    } else {
        KLOG(WARNING, "Directory", "renameSubDirectory", "Rename not allowed: no directory has " + oldName + " name");
    }
}

void Directory::renameSubDirectory(Directory* sub, const OMString& newName)
{
    if (sub == nullptr)
        return;
    if (hasItsSubDirectory(newName)) {
        KLOG(WARNING, "Directory", "renameSubDirectory",
             "Rename not allowed: another directory already uses" + newName);
        return;
    }
    const OMString subPath = sub->getPath();
    const char separator = getSeparator();
    const OMString oldFullName = subPath.IsEmpty() ? sub->getName() + separator : subPath + sub->getName();
    const OMString newFullName = subPath.IsEmpty() ? newName + separator : subPath + newName;
    if (std::rename(oldFullName.c_str(), newFullName.c_str()) == 0)
        sub->setName(newName);
    else
        KLOG(ERROR, "Directory", "renameSubDirectory", "Can not rename " + oldFullName);
}

void Directory::deleteItsSubDirectory(Directory* sub)
{
    if (sub == nullptr)
        return;
    itsSubDirectory.remove(sub);
    delete sub;
}

void Directory::removeItsSubDirectory(Directory* sub)
{
    if (sub != nullptr)
        sub->_clearItsParentDirectory();
    _removeItsSubDirectory(sub);
}

void Directory::clearItsSubDirectory()
{
    for (Directory* sub : itsSubDirectory)
        sub->_clearItsParentDirectory();
    _clearItsSubDirectory();
}

void Directory::_addItsSubDirectory(Directory* sub)
{
    itsSubDirectory.add(sub);
}

void Directory::_removeItsSubDirectory(Directory* sub)
{
    itsSubDirectory.remove(sub);
}

void Directory::_clearItsSubDirectory()
{
    itsSubDirectory.removeAll();
}

void Directory::_setItsParentDirectory(Directory* parent)
{
    if (itsParentDirectory != nullptr)
        itsParentDirectory->_removeItsSubDirectory(this);
    itsParentDirectory = parent;
}

void Directory::setItsParentDirectory(Directory* parent)
{
    if (parent != nullptr)
        parent->_addItsSubDirectory(this);
    _setItsParentDirectory(parent);
}
