// BTSessionReferenceChannel: the tool's named references: the reads in pieces with their attempts and the stored-data
// read pattern, the word order of a reference, the writes in pieces with their attempts, the command, stored-data
// access and delete requests, the single commands and the boot channel's reads and writes.
// It keeps the largest read piece.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it and
// through which every other part reads and writes; it reaches the tool through the session's stack session and
// reference handler and logs under the session's name.
// Thread rule: as the session's operations (the caller's thread, under the device manager's lock); the result
// watch's reads come from the session's own thread.
#pragma once

#include "batterytool/IBatteryToolManagerCallBack.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tarn/OctetData.h"

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionReferenceChannel {
public:
    // Largest piece that readAlpReference asks of the reference handler at start-up.
    static constexpr uint32_t defaultMaxReadSize = 30000;

    explicit BTSessionReferenceChannel(BatteryToolManagerTarnSession& session);
    BTSessionReferenceChannel(const BTSessionReferenceChannel&) = delete;
    BTSessionReferenceChannel& operator=(const BTSessionReferenceChannel&) = delete;

    // byteCount bytes of the reference from byteOffset (both even; byteCount 0 the whole reference, offset 0),
    // in pieces of at most the read size, up to four attempts; the words put into the tool's order
    // (convertReferenceByteOrder). True when data holds the requested bytes; data is emptied by every attempt.
    bool readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount);
    // The piece size of a read: uiMaxReadSize lowered to an even number, or (0) twice the current packet length
    // minus 8.
    uint32_t getReadPieceSize();
    // The stored-data read of the read pattern: the access request (kind, index), then readAlpReference (name,
    // data, 0, byteCount). 0 when data was read (no reset follows); else the failure is logged under operation
    // and the reset request sent: 1.
    int readStoredData(const char* operation, uint16_t kind, uint16_t index, const OMString& name, OctetData& data,
                       uint32_t byteCount = 0);
    // Boot-channel reads of the stack session: 0, or 1 (logged).
    int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out);
    // out receives 8 bytes.
    int readCommInfo(uint8_t address, uint8_t type, uint8_t* out);
    // The stack session's current packet length in words: 0, or 1 without a stack session.
    int getCurrentGicLength(uint32_t& length);
    // The device's largest packet length: 0, or 1 (length unchanged).
    int getMaxGicLength(uint32_t& length);
    // The stack session's request time-out and two zeros; unchanged without a stack session.
    void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third);
    // ---- Reference word order ---------------------------------------------------------------------------------
    // On a little-endian host swaps the bytes of every whole word unless the name is a numeric (host-word)
    // reference; nothing on a big-endian host. The same both ways (toWrite only tells the direction).
    void convertReferenceByteOrder(const OMString& name, OctetData& data, bool toWrite) const;
    // Writes data (converted by convertReferenceByteOrder; an odd length padded with a zero byte) to the reference
    // from the even byte offset, length bytes (0 = the whole data), cut into pieces that fit one packet, up to
    // four attempts. 0 written; 21 refused (no handler or stack session, odd offset, beyond the reference, a name
    // the handler does not know, disconnecting); 50 written but its checksum group not updated; else the stack
    // session's status. Sets bParametersToRead first of all.
    // The session has marked the held parameters to be read again before it comes here.
    uint8_t writeAlpReference(const OMString& name, OctetData data, bool updateChecksum, uint16_t offset,
                              uint32_t length);
    // One or two big-endian words to "Command".
    uint8_t sendCommand(uint16_t command);
    uint8_t sendCommand(uint16_t command, uint16_t argument);
    // [kind][index], big-endian words, to "AccessStoredData" (kind 0, index 0: the reset request).
    uint8_t sendAccessStoredData(uint16_t kind, uint16_t index);
    // [kind][mode][index, big-endian] to "DeleteStoredData".
    uint8_t sendDeleteStoredData(uint8_t kind, uint8_t mode, uint16_t index);
    // One command each: 0, or 1 (logged).
    int setPlayMsg(uint16_t value);
    int setPlaySound(uint16_t value);
    int setResetFactory(uint16_t value);
    int setClearTighteningCounter(uint16_t value);
    int setToolProtection();
    int setTorqueCalibration();
    // The delete requests 0xE1 with modes 1 to 64: 0, or 1 at the first failure.
    int setToolEepromErase(uint16_t value);
    // 0xBEAF to "Debug": 0, or 1 when the write failed.
    int setToolReboot();
    int setCommSpeed(uint8_t address, uint32_t speed);
    // 0, or 1 without a stack session or when the stack session refuses the length.
    int setMaxGicLength(uint16_t length);
    void setTimeoutSession(uint32_t timeout);
    // Selects the bank and writes length bytes through the boot channel: 0, or 1 (logged).
    int writeBank(uint32_t bank, uint8_t length, const uint8_t* data);

    // The initial values of its attributes (the session's initAttributes).
    void initAttributes();
    uint32_t getUiMaxReadSize() const { return uiMaxReadSize; }
    void setUiMaxReadSize(uint32_t value) { uiMaxReadSize = value; }

private:
    // Largest piece that readAlpReference asks of the reference handler (0: by the packet length).
    uint32_t uiMaxReadSize = defaultMaxReadSize;
    // One failed piece read or whole read of an attempt of readAlpReference.
    uint8_t readAttempt(const OMString& name, OctetData& data, uint16_t firstWord, uint32_t wanted, uint32_t piece);
    // A single-command operation's status: 0, or 1 with "sendCommand returned status=" under function.
    int commandResult(const char* function, uint8_t status) const;

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
