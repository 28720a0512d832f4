// Directory: one directory of the disk. It keeps the File objects of the entries listed or made in it (it
// owns them) and links to sub-directories (which it does not own). Its full path is path + name +
// separator; the separator is one class-wide character, '/' unless set otherwise. A directory may bound
// the number of File objects it keeps: the oldest file (by date) is erased to make room.
// Thread rule: the file list is guarded by a re-entrant lock (lock/unlock let a caller hold it across a
// walk); the sub-directory links, the attributes and the separator are not guarded.
#pragma once

#include "base/Loggable.h"
#include "filesystem/FileGeneric.h"
#include "framework/OMIterator.h"
#include "framework/OMList.h"
#include "framework/OMProtected.h"

#include <cstdint>

class APIOSDirectory;
class File;

class Directory : public FileGeneric, public Loggable {
public:
    explicit Directory(const OMString& directoryName = OMString());
    Directory(const Directory& other);
    // Copies the bound, the texts and the date; not the files, the links or the adapter.
    Directory& operator=(const Directory& other);
    // Deletes its File objects and detaches from its parent and its sub-directories (which live on).
    ~Directory() override;

    void setName(const OMString& newName) override;
    void setDate(const TimeValue& newDate) override;

    // Makes the sub-directory on disk (named by its name under this directory's full path) and links it.
    virtual void addItsSubDirectory(Directory* sub);
    // As addItsSubDirectory, then lists the sub-directory's files.
    virtual void addItsSubDirectoryAndLoadDirAndFiles(Directory* sub);
    // The first File whose name equals the text exactly, else null.
    virtual File* getItsFile(const OMString& fileName);
    virtual OMIterator<File*> getItsFile();
    // The first File whose name contains the text, else null.
    virtual File* getItsFileContaining(const OMString& text);
    // The named File, made when missing; making one in a directory holding more than its bound first
    // erases the oldest file, and gives null when that fails.
    virtual File* getOrNewItsFile(const OMString& fileName);
    virtual Directory* getItsSubDirectory(const OMString& subName);
    virtual bool hasItsFile(const OMString& fileName);
    virtual bool hasItsSubDirectory(const OMString& subName);
    // Reads the directory on disk; no state here changes.
    virtual void loadDir();
    // Makes a File for every listed entry not yet known, then applies the bound; the number of listed
    // entries (".", ".." and sub-directories included) less the files erased for the bound.
    virtual int32_t loadFiles();
    // As loadFiles for the entries whose extension (from the first dot) equals the text.
    virtual int32_t loadFilesWithFilter(const OMString& filter);
    // A new File (nothing is made on disk), or null for ".", "..", an empty or a known name.
    virtual File* newItsFile(const OMString& fileName);
    // Makes the directory on disk and a new sub-directory object linked here, or null. The caller deletes
    // it (deleteItsSubDirectory).
    virtual Directory* newItsSubDirectory(const OMString& subName);
    // Writes each file's name and date, one line each, to standard output.
    virtual void printFiles();
    // Only refuses a new name already used by a file; neither the File nor the disk changes.
    virtual void renameFile(const OMString& oldName, const OMString& newName);
    virtual void renameSubDirectory(const OMString& oldName, const OMString& newName);
    // The File with the latest / earliest date (the first one of equal dates); null when there is none.
    virtual File* getNewestFile();
    virtual File* getOldestFile();
    virtual void renameSubDirectory(Directory* sub, const OMString& newName);
    virtual OMIterator<Directory*> getItsSubDirectory();
    virtual void removeItsSubDirectory(Directory* sub);
    virtual void clearItsSubDirectory();
    virtual void _addItsSubDirectory(Directory* sub);
    virtual void _removeItsSubDirectory(Directory* sub);
    virtual void _clearItsSubDirectory();

    // Unlinks and deletes the File (also one not in the list).
    void deleteFile(File* file);
    // Erases the oldest file and deletes its File object (even when the erase failed); the erase result,
    // false when there are no files.
    bool deleteOldestFile();
    void clearItsFile();
    void deleteItsSubDirectory(Directory* sub);
    void _addItsFile(File* file);
    int32_t getNumberOfFiles() const;
    bool hasItsFileContaining(const OMString& text);
    OMString getFullPath() const;
    bool exists();
    // Changes the working directory of the whole process.
    bool changeDirectory(const OMString& text);
    int32_t loadFilesWithExtension(const OMString& extension);
    void lock() const;
    void unlock() const;
    // 0: no bound.
    int32_t getMaxNumberOfFiles() const { return maxNumberOfFiles; }
    void setMaxNumberOfFiles(int32_t maximum) { maxNumberOfFiles = maximum; }
    APIOSDirectory* getItsAPIOSDirectory() const { return itsAPIOSDirectory; }
    Directory* getItsParentDirectory() const { return itsParentDirectory; }
    void _clearItsParentDirectory() { itsParentDirectory = nullptr; }
    void _setItsParentDirectory(Directory* parent);
    void setItsParentDirectory(Directory* parent);
    static char getSeparator();
    static void setSeparator(char newSeparator);

private:
    // Erases oldest files while more File objects are kept than the bound; count is lowered by one each.
    int32_t applyMaximum(int32_t count);
    bool isOverMaximum() const;
    // The first File of the latest (or earliest) date; null when there is none.
    File* firstByDate(bool latest);
    // Makes the sub-directory on disk and links it; false after a warning under the method's name.
    bool makeAndLinkSubDirectory(Directory* sub, const char* method);

    OMProtected fileLock;
    int32_t maxNumberOfFiles = 0;
    APIOSDirectory* itsAPIOSDirectory;
    OMList<File*> itsFile;
    Directory* itsParentDirectory = nullptr;
    OMList<Directory*> itsSubDirectory;
};
