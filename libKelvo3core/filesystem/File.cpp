#include "filesystem/File.h"

#include "filesystem/APIMSFile.h"
#include "filesystem/Directory.h"

File::File() : itsAPIOSFile(new APIMSFile()) {}

File::File(const OMString& fileName, const OMString& filePath) : itsAPIOSFile(new APIMSFile())
{
    name = fileName;
    path = filePath;
}

File::File(const File& other) : Loggable(other), PersistenceSupport(), FileGeneric()
{
    *this = other;
}

File& File::operator=(const File& other)
{
    if (this == &other)
        return *this;
    FileGeneric::operator=(other);
    currentIdent = other.currentIdent;
    handle = other.handle;
    nextIdent = other.nextIdent;
    copyLinkIdents(other);
    mainObject = other.mainObject;
    items = other.items;
    return *this;
}

File::~File()
{
    delete itsAPIOSFile;
}

void File::setItsAPIOSFile(APIOSFile* adapter)
{
    if (adapter != itsAPIOSFile)
        delete itsAPIOSFile;
    itsAPIOSFile = adapter;
}

int32_t File::close()
{
    return itsAPIOSFile ? itsAPIOSFile->close(handle) : -1;
}

int32_t File::seek(int32_t offset, int32_t origin)
{
    return itsAPIOSFile ? itsAPIOSFile->seek(offset, origin, handle, name) : -1;
}

bool File::open(int32_t& mode)
{
    return itsAPIOSFile && itsAPIOSFile->Open(mode, handle, name, path);
}

OMString File::read(int32_t count)
{
    return itsAPIOSFile ? itsAPIOSFile->Read(count, handle, name) : OMString();
}

int32_t File::write(const OMString& text)
{
    return itsAPIOSFile ? itsAPIOSFile->Write(text, handle, name, path) : 0;
}

int32_t File::getSize()
{
    return itsAPIOSFile ? itsAPIOSFile->getSize(handle, name, path) : -1;
}

RhpBinary File::readRhpBinary(int32_t count)
{
    return itsAPIOSFile ? itsAPIOSFile->readRhpBinary(count, handle, name) : RhpBinary();
}

void File::setDate(const TimeValue& newDate)
{
    if (&newDate != &date)
        date = newDate;
}

void File::setName(const OMString& newName)
{
    name = newName;
}

bool File::Erase()
{
    if (itsAPIOSFile == nullptr)
        return false;
    if (itsAPIOSFile->isOpen(handle)) {
        KLOG(WARNING, "File", "Erase", "unable to delete the specified file : it is open");
        return false;
    }
    if (itsAPIOSFile->remove(fullName()) != 0) {
        KLOG(WARNING, "File", "Erase", "unable to delete the specified file");
        return false;
    }
    return true;
}

bool File::copy(const OMString& destinationName, Directory* destinationDirectory, int32_t destinationMode)
{
    if (itsAPIOSFile == nullptr)
        return false;
    const bool openedHere = !itsAPIOSFile->isOpen(handle);
    if (openedHere) {
        int32_t mode = APIMSFile::MODE_READ;
        if (!open(mode)) {
            KLOG(ERROR, "File", "copy", "unable to Open File");
            return false;
        }
    }
    // Carried as bytes, so zero bytes in the source are copied too.
    const int32_t size = getSize();
    RhpBinary content;
    if (size > 0)
        content = readRhpBinary(size);
    if (openedHere)
        close();
    if (size < 0 || content.getLength() != static_cast<uint32_t>(size))
        return false;
    // This File is not used from here on: a bounded destination directory may delete it while making room.
    File* destination = destinationDirectory ? destinationDirectory->getOrNewItsFile(destinationName) : nullptr;
    if (destination == nullptr)
        return false;
    if (!destination->open(destinationMode)) {
        KLOG_STATIC(ERROR, "File", "copy", "unable to Open destination file");
        return false;
    }
    const OMString bytes(reinterpret_cast<const char*>(content.getData()), content.getLength());
    const bool copied = destination->write(bytes) == static_cast<int32_t>(bytes.length());
    destination->close();
    return copied;
}
