#include "batterytool/BTSessionReferenceChannel.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "base/BaseClassesPkg.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "tarn/IAlpRefHandlerTool.h"
#include "tarn/ITarnSession.h"
#include "tarn/TarnSession.h"

#include <algorithm>
#include <utility>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTSessionReferenceChannel::BTSessionReferenceChannel(BatteryToolManagerTarnSession& session) : itsSession(session) {}

// ---- Named references and the read pattern -------------------------------------------------------------------

uint32_t BTSessionReferenceChannel::getReadPieceSize()
{
    if (getUiMaxReadSize() != 0)
        // The handler reads whole words: an odd piece would lose its last byte.
        return getUiMaxReadSize() & ~1u;
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    const int64_t derived = session != nullptr ? 2 * static_cast<int64_t>(session->getMaxGicWords()) - 8 : 0;
    return derived > 0 ? static_cast<uint32_t>(derived) : 0;
}

uint8_t BTSessionReferenceChannel::readAttempt(const OMString& name, OctetData& data, uint16_t firstWord,
                                               uint32_t wanted, uint32_t piece)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsSession.getItsIAlpRefHandlerTool();
    if (piece == 0 || wanted <= piece)
        return handler->rawReadReference(name, data, firstWord, static_cast<int>(wanted));
    uint32_t remaining = wanted;
    uint32_t word = firstWord;
    while (remaining != 0) {
        const uint32_t size = std::min(remaining, piece);
        OctetData scratch;
        const uint8_t status = handler->rawReadReference(name, scratch, static_cast<uint16_t>(word),
                                                         static_cast<int>(size));
        if (status != 0)
            return status;
        data.append(scratch.getData(), scratch.getLength());
        word += size / 2;
        remaining -= size;
    }
    return 0;
}

bool BTSessionReferenceChannel::readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset,
                                                 uint32_t byteCount)
{
    static const char* const function = "readAlpReference";
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsSession.getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        itsSession.logError(function, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return false;
    }
    if (itsSession.getItsITarnSession() == nullptr) {
        itsSession.logError(function, "ERROR ! getItsITarnSession() returned NULL");
        return false;
    }
    if (byteOffset % 2 != 0) {
        itsSession.logError(function, "ERROR ! offset value must be even : " + BTSessionBytes::number(byteOffset));
        return false;
    }
    if (byteCount % 2 != 0) {
        itsSession.logError(function, "ERROR ! forced size value must be even : " + BTSessionBytes::number(byteCount));
        return false;
    }
    const uint32_t piece = itsSession.getReadPieceSize();
    int words = 0;
    if (!handler->getNumberOfWord(name, words)) {
        itsSession.logError(function, "ERROR ! failed to getNumberOfWord for ref=" + name);
        return false;
    }
    const int64_t size = 2 * static_cast<int64_t>(words);
    const int64_t wanted = byteCount != 0 ? static_cast<int64_t>(byteCount) : size;
    if (byteOffset + wanted > size) {
        itsSession.logError(function, "ERROR ! size/offset to read (" + BTSessionBytes::number(wanted) + "/"
                                          + BTSessionBytes::number(byteOffset)
                                          + ") > size=" + BTSessionBytes::number(size) + " for ref=" + name);
        return false;
    }
    bool succeeded = false;
    int failures = 0;
    while (!succeeded && failures < BatteryToolManagerTarnSession::maxReferenceAttempts
           && !itsSession.getBDisconnecting()) {
        data.clear();
        const uint8_t status = readAttempt(name, data, static_cast<uint16_t>(byteOffset / 2),
                                           static_cast<uint32_t>(wanted), piece);
        if (status != 0) {
            itsSession.logError(function, "ERROR ! failed to read ref=" + name
                                              + " status=" + BTSessionBytes::number(status)
                                              + " nbRetries=" + BTSessionBytes::number(failures));
            ++failures;
            BatteryToolSessionTimings::pause(BatteryToolSessionTimings::readRetryPauseMs());
            continue;
        }
        itsSession.convertReferenceByteOrder(name, data, false);
        succeeded = true;
    }
    if (!succeeded) {
        const OMString message = "ERROR ! failed to read ref=" + name;
        itsSession.logError(function, message);
        itsSession.logToManager(message);
    }
    return succeeded;
}

int BTSessionReferenceChannel::readStoredData(const char* operation, uint16_t kind, uint16_t index,
                                              const OMString& name, OctetData& data, uint32_t byteCount)
{
    const uint8_t access = itsSession.sendAccessStoredData(kind, index);
    if (access != 0) {
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(access));
    } else if (itsSession.readAlpReference(name, data, 0, byteCount)) {
        return BatteryToolManagerTarnSession::statusOk;
    } else {
        itsSession.logError(operation,
                            "Error when reading ref AccessStoredData error=" + BTSessionBytes::number(access));
    }
    const uint8_t reset = itsSession.sendAccessStoredData(BatteryToolManagerTarnSession::kindReset, 0);
    if (reset != 0)
        itsSession.logError(operation, "sendAccessStoredData returned status=" + BTSessionBytes::number(reset));
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionReferenceChannel::readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count,
                                        uint8_t* out)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("readBank", "getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->selectBank(bankAddress, bank, address) != 0) {
        itsSession.logError("readBank", "selectBank error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->readBank(count, out, address) != 0) {
        itsSession.logError("readBank", "readBank error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReferenceChannel::readCommInfo(uint8_t address, uint8_t type, uint8_t* out)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("readCommInfo", "getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->getCommInfo(out, type, address) != 0) {
        itsSession.logError("readCommInfo", "getCommInfo error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReferenceChannel::getCurrentGicLength(uint32_t& length)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("getCurrentGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    length = session->getMaxGicWords();
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReferenceChannel::getMaxGicLength(uint32_t& length)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("getMaxGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    uint16_t answer = 0;
    if (session->getMaxGicLength(answer) != 0)
        return BatteryToolManagerTarnSession::statusFailed;
    length = answer;
    return BatteryToolManagerTarnSession::statusOk;
}

void BTSessionReferenceChannel::getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("getTimeoutValues", "ERROR ! getItsITarnSession() returned NULL");
        return;
    }
    session->getTimeouts(timeout, second, third);
}

// ---- Reference word order ------------------------------------------------------------------------------------

void BTSessionReferenceChannel::convertReferenceByteOrder(const OMString& name, OctetData& data, bool /*toWrite*/) const
{
    if (BaseClassesPkg::isHostBigEndian() || itsSession.isHostWordReference(name))
        return;
    uint8_t* bytes = data.getData();
    const uint32_t words = data.getLength() / 2;
    // (an empty buffer never reaches the swap, which needs at least one word)
    for (uint32_t i = 0; bytes != nullptr && i < words; ++i)
        std::swap(bytes[2 * i], bytes[2 * i + 1]);
}

// ---- The write channel and simple commands -------------------------------------------------------------------

uint8_t BTSessionReferenceChannel::writeAlpReference(const OMString& name, OctetData data, bool updateChecksum,
                                                     uint16_t offset, uint32_t length)
{
    static const char* const function = "writeAlpReference";
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = itsSession.getItsIAlpRefHandlerTool();
    if (handler == nullptr) {
        itsSession.logError(function, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError(function, "ERROR ! getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    if (offset % 2 != 0) {
        itsSession.logError(function, "ERROR ! offset value must be even : " + BTSessionBytes::number(offset));
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    // Nothing is written while disconnecting: the caller must not take it for a write.
    if (itsSession.getBDisconnecting()) {
        itsSession.logError(function, "ERROR ! disconnecting in progress, abort action");
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    const int64_t maxPiece = 2 * static_cast<int64_t>(session->getMaxGicWords()) - 6;
    int words = 0;
    if (!handler->getNumberOfWord(name, words)) {
        itsSession.logError(function, "ERROR ! failed to getNumberOfWord for ref=" + name);
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    const uint16_t wordOffset = static_cast<uint16_t>(offset / 2);
    const int64_t referenceBytes = 2 * static_cast<int64_t>(words);
    int64_t writeLength = length != 0 ? static_cast<int64_t>(length) : static_cast<int64_t>(data.getLength());
    if (data.getLength() % 2 != 0) {
        const uint8_t zero = 0;
        data.append(&zero, 1);
        ++writeLength;
        if (length != 0)
            ++length;
    }
    if (writeLength + offset > referenceBytes) {
        itsSession.logError(function, "ERROR ! size/offset to write (" + BTSessionBytes::number(writeLength) + "/"
                                          + BTSessionBytes::number(offset)
                                          + ") > size=" + BTSessionBytes::number(referenceBytes) + " for ref=" + name);
        return BatteryToolManagerTarnSession::statusWriteRefused;
    }
    itsSession.convertReferenceByteOrder(name, data, true);
    const bool cut = maxPiece > 0 && writeLength > maxPiece;
    int64_t remaining = writeLength;
    uint32_t pieceOffset = wordOffset;
    // (disconnected before the first attempt: nothing was written, which is no success)
    uint8_t status = BatteryToolManagerTarnSession::statusWriteRefused;
    for (int attempt = 0;
         attempt < BatteryToolManagerTarnSession::maxReferenceAttempts && !itsSession.getBDisconnecting(); ++attempt) {
        if (cut) {
            status = 0;
            while (remaining != 0 && status == 0) {
                const int64_t size = std::min(remaining, maxPiece);
                OctetData piece(data.getData() + (writeLength - remaining), static_cast<uint32_t>(size));
                status = handler->rawWriteReference(name, piece, updateChecksum, static_cast<uint16_t>(pieceOffset),
                                                    static_cast<int>(size));
                if (status == 0) {
                    remaining -= size;
                    pieceOffset += static_cast<uint32_t>(size / 2);
                }
            }
        } else {
            status = handler->rawWriteReference(name, data, updateChecksum, wordOffset, static_cast<int>(length));
        }
        if (status == 0 || (name == "Command" && (status & 0x80) != 0))
            break;
        itsSession.logError(function, "ERROR ! failed to write ref=" + name
                                          + " status=" + BTSessionBytes::number(status)
                                          + " nbRetries=" + BTSessionBytes::number(attempt));
        BatteryToolSessionTimings::pause(BatteryToolSessionTimings::writeRetryPauseMs());
    }
    return status;
}

uint8_t BTSessionReferenceChannel::sendCommand(uint16_t command)
{
    OctetData data;
    BTSessionBytes::appendBigEndian(data, command);
    return itsSession.writeAlpReference("Command", data, false, 0, 0);
}

uint8_t BTSessionReferenceChannel::sendCommand(uint16_t command, uint16_t argument)
{
    OctetData data;
    BTSessionBytes::appendBigEndian(data, command);
    BTSessionBytes::appendBigEndian(data, argument);
    return itsSession.writeAlpReference("Command", data, false, 0, 0);
}

uint8_t BTSessionReferenceChannel::sendAccessStoredData(uint16_t kind, uint16_t index)
{
    OctetData data;
    BTSessionBytes::appendBigEndian(data, kind);
    BTSessionBytes::appendBigEndian(data, index);
    return itsSession.writeAlpReference("AccessStoredData", data, false, 0, 4);
}

uint8_t BTSessionReferenceChannel::sendDeleteStoredData(uint8_t kind, uint8_t mode, uint16_t index)
{
    OctetData data;
    const uint8_t head[2] = {kind, mode};
    data.append(head, 2);
    BTSessionBytes::appendBigEndian(data, index);
    return itsSession.writeAlpReference("DeleteStoredData", data, false, 0, 0);
}

int BTSessionReferenceChannel::commandResult(const char* function, uint8_t status) const
{
    if (status == 0)
        return BatteryToolManagerTarnSession::statusOk;
    itsSession.logError(function, "sendCommand returned status=" + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionReferenceChannel::setPlayMsg(uint16_t value)
{
    return commandResult("setPlayMsg", itsSession.sendCommand(BatteryToolManagerTarnSession::commandPlayMsg, value));
}

int BTSessionReferenceChannel::setPlaySound(uint16_t value)
{
    return commandResult("setPlaySound",
                         itsSession.sendCommand(BatteryToolManagerTarnSession::commandPlaySound, value));
}

int BTSessionReferenceChannel::setResetFactory(uint16_t value)
{
    return commandResult("setResetFactory",
                         itsSession.sendCommand(BatteryToolManagerTarnSession::commandResetFactory, value));
}

int BTSessionReferenceChannel::setClearTighteningCounter(uint16_t value)
{
    return commandResult("setClearTighteningCounter",
                         itsSession.sendCommand(BatteryToolManagerTarnSession::commandClearTighteningCounter, value));
}

int BTSessionReferenceChannel::setToolProtection()
{
    return commandResult("setToolProtection",
                         itsSession.sendCommand(BatteryToolManagerTarnSession::commandToolProtection, 0));
}

int BTSessionReferenceChannel::setTorqueCalibration()
{
    return commandResult("setTorqueCalibration",
                         itsSession.sendCommand(BatteryToolManagerTarnSession::commandTorqueCalibration));
}

int BTSessionReferenceChannel::setToolEepromErase(uint16_t value)
{
    for (int i = 1; i <= 64; ++i) {
        if (itsSession.sendDeleteStoredData(static_cast<uint8_t>(BatteryToolManagerTarnSession::kindEepromErase),
                                            static_cast<uint8_t>(i), value)
            != 0) {
            itsSession.logError("setToolEepromErase",
                                "Error when erasing ToolEeprom index = " + BTSessionBytes::number(i));
            return BatteryToolManagerTarnSession::statusFailed;
        }
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReferenceChannel::setToolReboot()
{
    OctetData data;
    const uint16_t word = BatteryToolManagerTarnSession::rebootWord;
    data.append(reinterpret_cast<const uint8_t*>(&word), 2);
    const uint8_t status = itsSession.writeAlpReference("Debug", data, false, 0, 0);
    if (status == 0)
        return BatteryToolManagerTarnSession::statusOk;
    itsSession.logError("setToolReboot", "Error when writing ref Debug error = " + BTSessionBytes::number(status));
    return BatteryToolManagerTarnSession::statusFailed;
}

int BTSessionReferenceChannel::setCommSpeed(uint8_t address, uint32_t speed)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("setCommSpeed", "getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->setCommSpeed(address, static_cast<uint8_t>(speed)) != 0) {
        itsSession.logError("setCommSpeed", "setCommSpeed error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

int BTSessionReferenceChannel::setMaxGicLength(uint16_t length)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("setMaxGicLength", "ERROR ! getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    // (the stack session logs its own refusal; the caller must not take it for a change)
    return session->setMaxGicLength(length) == 0 ? BatteryToolManagerTarnSession::statusOk
                                                 : BatteryToolManagerTarnSession::statusFailed;
}

void BTSessionReferenceChannel::setTimeoutSession(uint32_t timeout)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("setTimeoutSession", "ERROR ! getItsITarnSession() returned NULL");
        return;
    }
    // (the reply time-out of the stack session's later exchanges)
    if (TarnStackImplementationPkg::TarnSession* stackSession = session->getTarnSession())
        stackSession->setGicTimeout(timeout);
}

int BTSessionReferenceChannel::writeBank(uint32_t bank, uint8_t length, const uint8_t* data)
{
    TarnStackSpecificationPkg::ITarnSession* session = itsSession.getItsITarnSession();
    if (session == nullptr) {
        itsSession.logError("writeBank", "getItsITarnSession() returned NULL");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->selectBank(bank, 1, 0) != 0) {
        itsSession.logError("writeBank", "writeBank : selectBank error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    if (session->writeBank(length, data, 0) != 0) {
        itsSession.logError("writeBank", "writeBank error");
        return BatteryToolManagerTarnSession::statusFailed;
    }
    return BatteryToolManagerTarnSession::statusOk;
}

void BTSessionReferenceChannel::initAttributes()
{
    uiMaxReadSize = defaultMaxReadSize;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
