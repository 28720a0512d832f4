#include "tarn/UWBTrackerManagerTarnSession.h"
#include "tarn/TarnLogLine.h"

#include "base/ByteOrder.h"
#include "tarn/AlpRefHandlerUWBTracker.h"
#include "tarn/OctetData.h"
#include "utilities/IEventLog.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <utility>

namespace TarnDeviceManagerImplementationPkg {

namespace {

// Swaps the two bytes of every whole word in place; an odd last byte stays.
void swapTrackerWords(OctetData& value)
{
    uint8_t* bytes = value.getData();
    if (bytes == nullptr)
        return;
    for (uint32_t at = 0; at + 1 < value.getLength(); at += 2)
        std::swap(bytes[at], bytes[at + 1]);
}

// Word i of a value in host order; 0 when the value does not hold it.
uint16_t trackerWord(const OctetData& value, uint32_t index)
{
    const uint8_t* bytes = value.getData();
    const uint32_t at = index * 2;
    if (bytes == nullptr || value.getLength() < at + 2)
        return 0;
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The bytes up to the first zero byte or the value's end.
OMString trackerText(const OctetData& value)
{
    const uint8_t* bytes = value.getData();
    std::string text;
    for (uint32_t at = 0; bytes != nullptr && at < value.getLength() && bytes[at] != 0; ++at)
        text += static_cast<char>(bytes[at]);
    return OMString(text);
}

// A decimal number from 0 to 65535, nothing else; false otherwise.
bool trackerChannelOf(const OMString& text, uint16_t& channel)
{
    const std::string& digits = text.str();
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long number = std::strtoul(digits.c_str(), nullptr, 10);
    if (number > 0xFFFF)
        return false;
    channel = static_cast<uint16_t>(number);
    return true;
}

// Data in the tracker's order: host-order bytes with every word's bytes swapped, as a read swaps them back.
void toTrackerOrder(OctetData& value)
{
    if (!isBigEndianHost())
        swapTrackerWords(value);
}

constexpr int trackerFirstParameterId = UWBTrackerManagerTarnSession::idSerialNumber;
constexpr int trackerLastParameterId = UWBTrackerManagerTarnSession::idApplicationSW;
constexpr const char* trackerLineHead = "UWBTrackerManagerTarnSession::UWBTrackerManagerTarnSession() ";

} // namespace

UWBTrackerManagerTarnSession::UWBTrackerManagerTarnSession(IEventLog* eventLog,
                                                           TarnStackSpecificationPkg::ITarnSession* session,
                                                           const OMString& tableFolder)
    : itsIEventLog(eventLog), itsHasTableFolder(!tableFolder.empty())
{
    alpRefFile = OMString(tableFolder.str() + tableFileName);
    itsITarnSession = session;
}

UWBTrackerManagerTarnSession::~UWBTrackerManagerTarnSession()
{
    if (itsAlpRefHandlerUWBTracker != nullptr) {
        itsAlpRefHandlerUWBTracker->shutdown(true);
        delete itsAlpRefHandlerUWBTracker;
        itsAlpRefHandlerUWBTracker = nullptr;
    }
    if (itsIEventLog != nullptr) {
        itsIEventLog->logEvent(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_NOTICE, "%s: %s",
                               "UWBTrackerManagerTarnSession",
                               "TarnDeviceManager::UWBTrackerManagerTarnSession() ~UWBTrackerManagerTarnSession ok");
    }
    itsIEventLog = nullptr;
}

void UWBTrackerManagerTarnSession::message(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsIEventLog, IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_ERROR,
                       "UWBTrackerManagerTarnSession", format, args);
    va_end(args);
}

IEventLog* UWBTrackerManagerTarnSession::getItsIEventLog() const
{
    return itsIEventLog;
}

void UWBTrackerManagerTarnSession::init()
{
    itsAlpRefHandlerUWBTracker = new (std::nothrow) AlpRefHandlerImplementationPkg::AlpRefHandlerUWBTracker();
    if (itsAlpRefHandlerUWBTracker == nullptr) {
        message("UWBTrackerManagerTarnSession::init Cannot dynamically allocate a AlpRefHandlerUWBTracker!");
        std::cout << "[TarnDeviceManager::init()] Cannot dynamically allocate a AlpRefHandlerUWBTracker! " << std::endl;
        return;
    }
    // Without a table folder the handler holds no table: every read fails.
    if (itsHasTableFolder)
        itsAlpRefHandlerUWBTracker->initHandler(itsITarnSession, alpRefFile);
    if (readAllParameters() != 0) {
        badData = true;
        message("UWBTrackerManagerTarnSession::init Bad data in UWB tracker during first read");
        std::cout << "[TarnDeviceManager::init()] readAllParameters failed ! " << std::endl;
        return;
    }
    badData = false;
    const UWBTrackerConfiguration& c = itsConfiguration;
    std::cout << trackerLineHead << "Serial Number : " << c.getSSerialNumber().c_str() << std::endl
              << trackerLineHead << "Model : " << c.getSModel().c_str() << std::endl
              << trackerLineHead << "Production Date : " << c.getProductionDate().toString(1).c_str() << std::endl
              << trackerLineHead << "Application version  : " << c.getApplicationVersionText().c_str() << std::endl
              << trackerLineHead << "Bootloader version : " << c.getBootLoaderVersionText().c_str() << std::endl
              << trackerLineHead << "MAC Address : " << c.getSMACAddress().c_str() << std::endl
              << trackerLineHead << "UWB Channel : " << c.getUsUWBChannel() << std::endl
              << trackerLineHead << "HW version : " << c.getSHWVersion().c_str() << std::endl;
}

bool UWBTrackerManagerTarnSession::readAlpReference(const OMString& name, OctetData& value)
{
    if (itsAlpRefHandlerUWBTracker == nullptr)
        return false;
    const uint8_t status = itsAlpRefHandlerUWBTracker->rawReadReference(name, value, 0, 0);
    if (status != 0) {
        message("TarnDeviceManager::UWBTrackerManagerTarnSession unable to read ref %s , read status %d ", name.c_str(),
                status);
        return false;
    }
    if (!isBigEndianHost())
        swapTrackerWords(value);
    return true;
}

uint8_t UWBTrackerManagerTarnSession::writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    if (itsAlpRefHandlerUWBTracker == nullptr)
        return AlpRefHandlerImplementationPkg::AlpRefHandler::statusWriteNotSent;
    return itsAlpRefHandlerUWBTracker->rawWriteReference(name, value, updateChecksum, 0, 0);
}

int UWBTrackerManagerTarnSession::readParameter(int id, OMString& value)
{
    value.clear();
    const char* name = nullptr;
    switch (id) {
    case idSerialNumber:
        name = "SerialNumber";
        break;
    case idModel:
        name = "Model";
        break;
    case idProductionDate:
        name = "ProductionDate";
        break;
    case idMACAddress:
        name = "UWBMACaddress";
        break;
    case idUWBChannel:
        name = "UWBChannel";
        break;
    case idUserComment:
        name = "UserComment";
        break;
    case idHWVersion:
        name = "HWVersion";
        break;
    case idBootSW:
        name = "BootSW";
        break;
    case idApplicationSW:
        name = "ApplicationSW";
        break;
    default:
        return 1;
    }
    OctetData data;
    if (!readAlpReference(name, data))
        return 1;
    switch (id) {
    case idSerialNumber:
        value = trackerText(data);
        itsConfiguration.setSSerialNumber(value);
        break;
    case idModel:
        value = trackerText(data);
        itsConfiguration.setSModel(value);
        break;
    case idProductionDate: {
        const uint32_t seconds = data.getLength() >= 4
                                     ? trackerWord(data, 0) | (static_cast<uint32_t>(trackerWord(data, 1)) << 16)
                                     : 0;
        itsConfiguration.setProductionDate(static_cast<int32_t>(seconds));
        value = itsConfiguration.getProductionDate().toString(1);
        break;
    }
    case idMACAddress: {
        // Six bytes make the address; a shorter value gives none.
        if (data.getLength() < 6)
            return 1;
        const uint8_t* b = data.getData();
        value = OMString::format("%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
        itsConfiguration.setSMACAddress(value);
        break;
    }
    case idUWBChannel:
        itsConfiguration.setUsUWBChannel(trackerWord(data, 0));
        value = OMString::format("%u", static_cast<unsigned>(trackerWord(data, 0)));
        break;
    case idUserComment:
        value = trackerText(data);
        itsConfiguration.setSUserComment(value);
        break;
    case idHWVersion:
        value = trackerText(data);
        itsConfiguration.setSHWVersion(value);
        break;
    case idBootSW:
    case idApplicationSW:
        value = OMString::format("%u.%u.%u", static_cast<unsigned>(trackerWord(data, 0)),
                                 static_cast<unsigned>(trackerWord(data, 1)),
                                 static_cast<unsigned>(trackerWord(data, 2)));
        if (id == idBootSW)
            itsConfiguration.setBootLoaderVersionFromText(value);
        else
            itsConfiguration.setApplicationVersionFromText(value);
        break;
    default:
        return 1;
    }
    return 0;
}

int UWBTrackerManagerTarnSession::readAllParameters()
{
    std::cout << "[TarnDeviceManager::readAllParameters()] readAllParameters BEGIN " << std::endl;
    itsConfiguration.clear();
    int result = 0;
    for (int id = trackerFirstParameterId; id <= trackerLastParameterId; ++id) {
        OMString scratch;
        if (readParameter(id, scratch) != 0)
            result = 1;
    }
    parametersOutdated = false;
    std::cout << "[TarnDeviceManager::readAllParameters()] readAllParameters END " << std::endl;
    return result;
}

int UWBTrackerManagerTarnSession::readAllParameters(OMString& parameters, bool useHeldValues)
{
    if (!useHeldValues && parametersOutdated && readAllParameters() != 0)
        return 1;
    itsConfiguration.readUWBTrackerConfig(parameters);
    return 0;
}

int UWBTrackerManagerTarnSession::writeParameter(int id, const OMString& value)
{
    parametersOutdated = true;
    OctetData data;
    switch (id) {
    case idUWBChannel: {
        // The item holds the channel as one word, which a read decodes after its swap: the same word is sent.
        uint16_t channel = 0;
        if (!trackerChannelOf(value, channel))
            return 1;
        const uint8_t bytes[2] = {static_cast<uint8_t>(channel & 0xFF), static_cast<uint8_t>(channel >> 8)};
        data = OctetData(bytes, sizeof bytes);
        toTrackerOrder(data);
        if (writeAlpReference("UWBChannel", data, true) != 0)
            return 1;
        itsConfiguration.setUsUWBChannel(channel);
        return 0;
    }
    case idUserComment: {
        // The text, its zero byte and a second one to end on a whole word, in the order a read gives it back.
        data = OctetData(reinterpret_cast<const uint8_t*>(value.c_str()), static_cast<uint32_t>(value.str().size()));
        const uint8_t zeros[2] = {0, 0};
        data.append(zeros, data.getLength() % 2 == 0 ? 2 : 1);
        toTrackerOrder(data);
        if (writeAlpReference("UserComment", data, true) != 0)
            return 1;
        itsConfiguration.setSUserComment(value);
        return 0;
    }
    default:
        return 1;
    }
}

int UWBTrackerManagerTarnSession::writeAllParameters(const OMString&)
{
    std::cout << "[TarnDeviceManager::writeAllParameters()] writeAllParameters not implemented for the moment"
              << std::endl;
    return 1;
}

void UWBTrackerManagerTarnSession::flashTool(int, double, int, int, int) {}

void UWBTrackerManagerTarnSession::setLed(int, int, int, int) {}

void UWBTrackerManagerTarnSession::setMultipleLeds(AllLedsStatus*) {}

} // namespace TarnDeviceManagerImplementationPkg
