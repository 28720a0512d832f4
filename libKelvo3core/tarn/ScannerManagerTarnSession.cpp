#include "tarn/ScannerManagerTarnSession.h"
#include "tarn/TarnLogLine.h"

#include "tarn/AlpRefHandlerScanner.h"
#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"
#include "tarn/TarnItemTableFolder.h"
#include "toolconfig/ScannerConfig.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>
#include <new>

namespace TarnDeviceManagerImplementationPkg {

namespace {

// Word 0 of a value in host order; 0 when the value is shorter than two bytes.
uint16_t scannerWord0(const OctetData& value)
{
    const uint8_t* bytes = value.getData();
    if (bytes == nullptr || value.getLength() < 2)
        return 0;
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// The first four bytes as a number, byte 0 lowest; 0 when the value is shorter.
uint32_t scannerLong0(const OctetData& value)
{
    const uint8_t* bytes = value.getData();
    if (bytes == nullptr || value.getLength() < 4)
        return 0;
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
           | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

constexpr uint16_t scannerModeBase = 0x5000;
constexpr uint16_t scannerModeScanButtonStart = 0x0004;
constexpr uint16_t scannerModeKeptBit = 0x8000;
constexpr uint16_t scannerLedsAutomatic = 0xFFFF;
constexpr uint16_t scannerCommandResetForNewScan = 0x000C;
constexpr uint16_t scannerCommandScanButtonAllowed = 0x0100;
constexpr uint16_t scannerCommandScan = 0x0200;
constexpr uint16_t scannerStatusScanningError = 0x0080;
constexpr uint16_t scannerStatusDataAvailable = 0x0100;
constexpr uint16_t scannerEngineNoData = 0x8000;
constexpr uint16_t scannerEngineWrongByteCount = 0x4000;
constexpr uint16_t scannerEngineDataPresent = 0x0100;
constexpr unsigned scannerLongestPage = 240;
constexpr unsigned scannerLongestBarcode = 228;

} // namespace

ScannerManagerTarnSession::ScannerManagerTarnSession(IEventLog* eventLog,
                                                     TarnStackSpecificationPkg::ITarnSession* session)
    : itsIEventLog(eventLog)
{
    alpRefFile = TarnItemTableFolder::pathOf(tableFileName);
    itsITarnSession = session;
}

ScannerManagerTarnSession::~ScannerManagerTarnSession()
{
    itsScannerConfig = nullptr;
    if (itsITarnSession != nullptr) {
        itsITarnSession->setCallback(nullptr);
        itsITarnSession->closeSession();
    }
    if (itsAlpRefHandlerScanner != nullptr) {
        itsAlpRefHandlerScanner->shutdown(true);
        delete itsAlpRefHandlerScanner;
        itsAlpRefHandlerScanner = nullptr;
    }
    if (itsIEventLog != nullptr) {
        itsIEventLog->logEvent(IEventLog::CATEGORY_DEVEL, IEventLog::SEVERITY_NOTICE, "%s: %s",
                               "ScannerManagerTarnSession",
                               "TarnDeviceManager::ScannerManagerTarnSession() ~ScannerManagerTarnSession ok");
    }
    itsIEventLog = nullptr;
}

void ScannerManagerTarnSession::message(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsIEventLog, IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_ERROR,
                       "ScannerManagerTarnSession", format, args);
    va_end(args);
}

IEventLog* ScannerManagerTarnSession::getItsIEventLog() const
{
    return itsIEventLog;
}

void ScannerManagerTarnSession::init()
{
    itsAlpRefHandlerScanner = new (std::nothrow) AlpRefHandlerImplementationPkg::AlpRefHandlerScanner();
    if (itsAlpRefHandlerScanner == nullptr) {
        message("ScannerManagerTarnSession::init Cannot dynamically allocate a AlpRefHandlerScanner!");
        return;
    }
    // Without an item table folder the handler holds no table: every read fails, every write gives 21.
    if (!alpRefFile.empty())
        itsAlpRefHandlerScanner->initHandler(itsITarnSession, alpRefFile);
    if (readAllParameters() != 0) {
        badData = true;
        message("ScannerManagerTarnSession::init Bad data in barcode reader during first read");
        return;
    }
    badData = false;
    if (!setDefaultConfig())
        message("ScannerManagerTarnSession::init Could not apply default configuration");
}

uint8_t ScannerManagerTarnSession::writeWords(const char* name, uint16_t first, int count, uint16_t second)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(first & 0xFF), static_cast<uint8_t>(first >> 8),
                              static_cast<uint8_t>(second & 0xFF), static_cast<uint8_t>(second >> 8)};
    OctetData value(bytes, static_cast<uint32_t>(count) * 2);
    return writeAlpReference(name, value, false);
}

bool ScannerManagerTarnSession::setDefaultConfig()
{
    bool ok = true;
    uint8_t status = writeWords("ModeAndMainLEDs", scannerModeBase, 2, scannerLedsAutomatic);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::setDefaultConfig Failed on setting automatic LEDs (error code=%d)", status);
    status = writeWords("ConfigurationResetTime", 0x0000);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::setDefaultConfig Failed on setting no econfiguration reset timeout "
                "(error code=%d)",
                status);
    status = writeWords("ConfigurationResetTime", 0x0000);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::setDefaultConfig Failed on setting no reconfiguration timeout "
                "(error code=%d)",
                status);
    return ok;
}

bool ScannerManagerTarnSession::configureScanner(ScannerConfig* config)
{
    if (config == nullptr)
        return false;
    itsScannerConfig = config;
    const bool timeoutSet = setScanTimeout();
    const bool triggersSet = setScanStartTriggers();
    return timeoutSet && triggersSet;
}

bool ScannerManagerTarnSession::setScanTimeout()
{
    const uint32_t tenths = itsScannerConfig != nullptr ? itsScannerConfig->getUiMaxScanTime() * 10u : 0u;
    const uint8_t status = writeWords("ScanTimeout", static_cast<uint16_t>(tenths & 0xFFFF));
    if (status != 0) {
        message("ScannerManagerTarnSession::setScanTimeout Failed on setting scan timeout (error code=%d)", status);
        return false;
    }
    return true;
}

bool ScannerManagerTarnSession::setScanStartTriggers()
{
    // Before any configuration the scan button does not start scans.
    const bool scanButton = itsScannerConfig != nullptr && itsScannerConfig->getBStartWithScanButton();
    OctetData current;
    bool ok = readAlpReference("ModeAndMainLEDs", current);
    if (!ok) {
        message("ScannerManagerTarnSession::setScanStartTriggers Failed on reading current mode");
        current = OctetData();
    }
    uint16_t mode = scanButton ? (scannerModeBase | scannerModeScanButtonStart) : scannerModeBase;
    mode |= static_cast<uint16_t>(scannerLong0(current) & scannerModeKeptBit);
    uint8_t status = writeWords("ModeAndMainLEDs", mode, 2, scannerLedsAutomatic);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::setScanStartTriggers Failed on setting mode (error code=%d)", status);
    status = writeWords("Command", scanButton ? scannerCommandScanButtonAllowed : 0x0000);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::setScanStartTriggers Failed on setting button scan allowance (error "
                "code=%d)",
                status);
    return ok;
}

void ScannerManagerTarnSession::resetScannerForNewScan()
{
    bool ok = true;
    const uint8_t status = writeWords("Command", scannerCommandResetForNewScan);
    ok = ok && status == 0;
    if (!ok)
        message("ScannerManagerTarnSession::resetScannerForNewScan failed (reset)! (error code=%d)", status);
    ok = setScanStartTriggers() && ok;
    if (!ok)
        message("ScannerManagerTarnSession::resetScannerForNewScan failed (triggers) !");
}

bool ScannerManagerTarnSession::sendScanCommand()
{
    const bool scanButton = itsScannerConfig != nullptr && itsScannerConfig->getBStartWithScanButton();
    const auto command = static_cast<uint16_t>(scanButton ? (scannerCommandScan | scannerCommandScanButtonAllowed)
                                                          : scannerCommandScan);
    const uint8_t status = writeWords("Command", command);
    if (status != 0) {
        message("ScannerManagerTarnSession::setScanTimeout Failed on setting scan timeout (error code=%d)", status);
        return false;
    }
    return true;
}

OMString ScannerManagerTarnSession::getScannedBarcode(TarnStackSpecificationPkg::ITarnSession* session)
{
    if (session != itsITarnSession) {
        message("ScannerManagerTarnSession::getScannedBarcode uncorrespondent ITarnSessions !");
        return OMString();
    }
    OctetData status;
    if (!readAlpReference("StatusRegister", status)) {
        message("ScannerManagerTarnSession::getScannedBarcode status read failed!");
        return OMString();
    }
    const uint16_t s = scannerWord0(status);
    if ((s & scannerStatusScanningError) != 0) {
        message("ScannerManagerTarnSession::getScannedBarcode scanning error !");
        return OMString();
    }
    if ((s & scannerStatusDataAvailable) == 0) {
        message("ScannerManagerTarnSession::getScannedBarcode no data received !");
        return OMString();
    }
    OctetData data;
    if (!readAlpReference("ReceiveFromScanEngine", data)) {
        message("ScannerManagerTarnSession::getScannedBarcode real data failed!");
        return OMString();
    }
    const uint16_t r = scannerWord0(data);
    if ((r & scannerEngineNoData) != 0) {
        message("ScannerManagerTarnSession::getScannedBarcode Scan Engine: no data received !");
        return OMString();
    }
    if ((r & scannerEngineWrongByteCount) != 0) {
        message("ScannerManagerTarnSession::getScannedBarcode Scan Engine: wrong number of bytes received !");
        return OMString();
    }
    if ((r & scannerEngineDataPresent) == 0) {
        message("ScannerManagerTarnSession::getScannedBarcode Scan Engine: unexpected no data received !");
        return OMString();
    }
    unsigned length = r & 0xFFu;
    if (length > scannerLongestPage) {
        message("ScannerManagerTarnSession::getScannedBarcode Scan Engine: data paging not supported !");
        return OMString();
    }
    if (length > scannerLongestBarcode) {
        message("ScannerManagerTarnSession::getScannedBarcode Scan Engine: data fragmentation not supported, "
                "limiting length to %d bytes!!!",
                static_cast<int>(scannerLongestBarcode));
        length = scannerLongestBarcode;
    }
    // The characters from byte 2 up to the first zero byte or the value's end, at most length of them.
    const uint8_t* bytes = data.getData();
    std::string barcode;
    for (uint32_t at = 2; at < data.getLength() && barcode.size() < length && bytes[at] != 0; ++at)
        barcode += static_cast<char>(bytes[at]);
    return OMString(barcode);
}

bool ScannerManagerTarnSession::readAlpReference(const OMString& name, OctetData& value)
{
    const uint8_t status = itsAlpRefHandlerScanner != nullptr
                               ? itsAlpRefHandlerScanner->readReference(name, value)
                               : AlpRefHandlerImplementationPkg::AlpRefHandler::statusReadNotSent;
    if (status != 0) {
        message("TarnDeviceManager::ScannerManagerTarnSession unable to read ref %s , read status %d ", name.c_str(),
                status);
        return false;
    }
    return true;
}

uint8_t ScannerManagerTarnSession::writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum)
{
    if (itsAlpRefHandlerScanner == nullptr)
        return AlpRefHandlerImplementationPkg::AlpRefHandler::statusWriteNotSent;
    return itsAlpRefHandlerScanner->writeReference(name, value, updateChecksum);
}

void ScannerManagerTarnSession::flashTool(int, double, int, int, int) {}

int ScannerManagerTarnSession::readAllParameters(OMString&, bool)
{
    return 0;
}

int ScannerManagerTarnSession::readAllParameters()
{
    return 0;
}

int ScannerManagerTarnSession::readParameter(int, OMString&)
{
    return 0;
}

void ScannerManagerTarnSession::setLed(int, int, int, int) {}

void ScannerManagerTarnSession::setMultipleLeds(AllLedsStatus*) {}

int ScannerManagerTarnSession::writeAllParameters(const OMString&)
{
    return 0;
}

int ScannerManagerTarnSession::writeParameter(int, const OMString&)
{
    return 0;
}

} // namespace TarnDeviceManagerImplementationPkg
