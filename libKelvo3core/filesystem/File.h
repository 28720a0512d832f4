// File: one file of a directory, named by path + name; opens, reads, writes, seeks, sizes, copies and
// erases it through its adapter. A File is also a PersistenceSupport whose persistence operations do
// nothing. Modes of open: 0 read, 265 append (create when missing), 769 rewrite (create when missing).
// Not thread-safe: a File is used by one thread at a time.
#pragma once

#include "filesystem/FileGeneric.h"
#include "serialization/PersistenceSupport.h"
#include "base/RhpBinary.h"

#include <cstdint>

class APIOSFile;
class Directory;

class File : public PersistenceSupport, public FileGeneric {
public:
    File();
    File(const OMString& fileName, const OMString& filePath);
    // The copy has its own (empty) persistence state and no adapter: its input and output calls fail until
    // setItsAPIOSFile gives it one.
    File(const File& other);
    // Copies the ident, the handle, the texts, the date and the persistence bookkeeping; not the adapter.
    File& operator=(const File& other);
    // Deletes the adapter; an open handle is not closed.
    ~File() override;

    // The close result; the handle becomes -1 when the close succeeded.
    virtual int32_t close();
    // New position from origin 0 (start), 1 (current) or 2 (end); -1 when not open.
    virtual int32_t seek(int32_t offset, int32_t origin);
    virtual bool open(int32_t& mode);
    // The next bytes as text, up to the first zero byte.
    virtual OMString read(int32_t count);
    // Every byte of the text, zero bytes included; the number written, 0 when not open.
    virtual int32_t write(const OMString& text);
    // Size in bytes (an open file is left at its start); -1 when it cannot be opened.
    virtual int32_t getSize();
    // The next bytes, every one of them.
    virtual RhpBinary readRhpBinary(int32_t count);
    void setDate(const TimeValue& newDate) override;
    void setName(const OMString& newName) override;
    int getCurrentIdent() override { return currentIdent; }

    // Removes the file from the disk; refused while it is open.
    bool Erase();
    // Copies every byte of this file into the file of that name in the destination directory (made there
    // when missing), opened with the destination mode.
    bool copy(const OMString& destinationName, Directory* destinationDirectory, int32_t destinationMode);

    int32_t getHandle() const { return handle; }
    APIOSFile* getItsAPIOSFile() const { return itsAPIOSFile; }
    // Takes ownership; a different adapter held before is deleted.
    void setItsAPIOSFile(APIOSFile* adapter);

    // Persistence operations: a File stores and loads nothing.
    void readBool(const OMString&, bool&) override {}
    void readInt(const OMString&, int32_t&) override {}
    void readUnsignedLong(const OMString&, uint32_t&) override {}
    void readDouble(const OMString&, double&) override {}
    void readText(const OMString&, OMString&) override {}
    void readLong(const OMString&, int32_t&) override {}
    void readUnsignedShort(const OMString&, uint16_t&) override {}
    int beginLoad(PersistentItem*, const int&) override { return 0; }
    void endLoad(PersistentItem*, const int&) override {}
    bool enterRelation(const OMString&) override { return false; }
    void leaveRelation() override {}
    PersistentItem* loadLink(const OMString&) override { return nullptr; }
    void loadComposition(const OMString&, PersistentItem*, const int&) override {}
    void loadCompositionItem(const OMString&, PersistentItem*, const int&) override {}
    PersistentItem* getCurrentLinkedObject() override { return nullptr; }
    void writeBool(const OMString&, bool) override {}
    void writeInt(const OMString&, int32_t) override {}
    void writeUnsignedLong(const OMString&, uint32_t) override {}
    void writeDouble(const OMString&, double) override {}
    void writeText(const OMString&, const OMString&) override {}
    void writeUnsignedShort(const OMString&, uint16_t) override {}
    void writeLong(const OMString&, int32_t) override {}
    int beginStore(PersistentItem*) override { return 0; }
    int endStore(PersistentItem*) override { return 0; }
    void writeIdent(int) override {}
    void beginRelation(const OMString&) override {}
    void endRelation() override {}
    void storeComposition(const OMString&, PersistentItem*) override {}
    void storeCompositionItem(PersistentItem*) override {}
    void storeLink(const OMString&, PersistentItem*) override {}
    bool hasParam(const OMString&) override { return false; }
    bool nextItem() override { return false; }

private:
    OMString fullName() const { return path + name; }

    int32_t currentIdent = 0;
    int32_t handle = -1;
    APIOSFile* itsAPIOSFile = nullptr;
};
