// AlpRefHandler: access by name to the numbered data items of one device. doInitHandler loads the device
// kind's item table (an XML file, read through TinyXML) into a name-keyed table of item objects; the reads and
// writes then become word reads and writes of the device's session. Statuses: 0 success, 21 a write or clear
// not sent, 23 a read not sent, any other value the session's status unchanged.
// Thread rule: loaded once by one thread (under getGuard), then called from its owner's threads; the handler
// does not serialise the transfers themselves.
#pragma once

#include <cstdarg>

#include "framework/OMProtected.h"
#include "framework/OMString.h"
#include "tarn/AlpRefFactory.h"
#include "tarn/IAlpRefHandler.h"

#include <cstdint>

class IEventLog;
class OctetData;

namespace TarnStackSpecificationPkg {
class ITarnSession;
}

namespace AlpRefHandlerImplementationPkg {

class AlpRef;
class HashTable;

class AlpRefHandler : public AlpRefHandlerSpecificationPkg::IAlpRefHandler {
public:
    static constexpr uint8_t statusWriteNotSent = 21;
    static constexpr uint8_t statusReadNotSent = 23;
    // The largest item or raw transfer in words.
    static constexpr uint32_t maxTransferWords = 30000;

    // log may be null: then no message is written.
    explicit AlpRefHandler(IEventLog* log = nullptr);
    AlpRefHandler(const AlpRefHandler&) = delete;
    AlpRefHandler& operator=(const AlpRefHandler&) = delete;
    ~AlpRefHandler() override;

    virtual const OMProtected* getGuard() const { return &itsLock; }
    // Destroys the table when deleteTable is set.
    virtual void shutdown(bool deleteTable);
    virtual IEventLog* getLog() const { return itsEventLog; }
    // The device's session given to doInitHandler; null before.
    TarnStackSpecificationPkg::ITarnSession* getSession() const { return itsITarnSession; }

    // Keeps the session and loads the item table of fileName. An empty file name ends the process.
    void doInitHandler(TarnStackSpecificationPkg::ITarnSession* session, const OMString& fileName);

    uint8_t doReadReference(const OMString& name, OctetData& value, uint8_t address);
    // Pads value in place with zero bytes up to the item's size.
    uint8_t doWriteReference(const OMString& name, OctetData& value, uint8_t address);
    // byteCount 0 means the whole item; an odd last byte is dropped.
    uint8_t doRawReadReference(const OMString& name, OctetData& value, uint16_t offset, int byteCount, uint8_t address);
    uint8_t doRawWriteReference(const OMString& name, const OctetData& value, uint16_t offset, int byteCount,
                                uint8_t address);
    uint8_t doClearReference(const OMString& name);

    // True and the item's size in words when the item is known. With printSize the number and size also go to
    // standard output.
    bool getNumberOfWord(const OMString& name, int& words, bool printSize = false);
    // The item's checksum group code; 0 without table or item.
    int getChecksumGroup(const OMString& name) const;

    // Items held by the table; 0 without one.
    int getItemCount() const;

protected:
    // One line "<source>: <text>" to the event log, when there is one; the kinds' own message functions end here.
    void logLineV(const char* source, uint32_t category, uint32_t severity, const char* format, va_list args) const;

private:
    __attribute__((format(printf, 3, 4))) void message(uint32_t category, const char* format, ...) const;
    AlpRef* find(const OMString& name) const;
    void loadTable(const OMString& fileName);

    OMProtected itsLock;
    AlpRefFactory itsFactory;
    HashTable* pHashTable = nullptr;
    TarnStackSpecificationPkg::ITarnSession* itsITarnSession = nullptr;
    IEventLog* itsEventLog;
};

} // namespace AlpRefHandlerImplementationPkg
