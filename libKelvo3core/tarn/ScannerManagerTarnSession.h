// ScannerManagerTarnSession: the manager session of a barcode scanner behind a docking station (device type
// 46). init loads the scanner's item table into its reference handler and writes the default configuration;
// configureScanner applies the scan time-out and the start triggers of a ScannerConfig; after a finished scan
// getScannedBarcode reads the barcode and resetScannerForNewScan re-arms the scanner. Its messages go to the
// event log given at construction as "ScannerManagerTarnSession: <text>".
// Not thread-safe: no lock of its own; init and configureScanner run under the device manager's lock, the scan
// operations on the thread that delivers the scanner's request. Each item transfer blocks until the stack
// session answers.
#pragma once

#include "base/Loggable.h"
#include "tarn/TarnDeviceManagerTarnSession.h"

#include <cstdint>

class IEventLog;
class ScannerConfig;

namespace AlpRefHandlerImplementationPkg {
class AlpRefHandlerScanner;
}

namespace TarnDeviceManagerImplementationPkg {

class ScannerManagerTarnSession : public virtual TarnDeviceManagerTarnSession, public Loggable {
public:
    // The scanner's item table, in the item table folder.
    static constexpr const char* tableFileName = "BarcodeReaderAlpRef.xml";

    // eventLog may be null: then no message is written. The table path is taken from the item table folder now.
    ScannerManagerTarnSession(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnSession* session);
    ScannerManagerTarnSession(const ScannerManagerTarnSession&) = delete;
    ScannerManagerTarnSession& operator=(const ScannerManagerTarnSession&) = delete;
    // Closes the stack session (its callback cleared first) and shuts the handler down with its table.
    ~ScannerManagerTarnSession() override;

    // ---- Operations of every kind: the scanner has no parameters --------------------------------------------
    void flashTool(int led, double period, int count, int onTime, int offTime) override;
    // 0, parameters left as they were.
    int readAllParameters(OMString& parameters, bool useHeldValues) override;
    int readAllParameters() override;
    // The handler's read; a failure is logged with its status.
    bool readAlpReference(const OMString& name, OctetData& value) override;
    // 0, value left as it was.
    int readParameter(int id, OMString& value) override;
    void setLed(int led, int state, int frequency, int dutyCycle) override;
    void setMultipleLeds(AllLedsStatus* leds) override;
    int writeAllParameters(const OMString& parameters) override;
    // The handler's write status, unchanged.
    uint8_t writeAlpReference(const OMString& name, OctetData& value, bool updateChecksum) override;
    int writeParameter(int id, const OMString& value) override;
    virtual IEventLog* getItsIEventLog() const;

    // ---- The scanner's own ----------------------------------------------------------------------------------
    // Makes the handler, loads the table (none without an item table folder), reads, writes the defaults.
    void init();
    // Keeps config (not owned) and applies its scan time-out and start triggers; false without a config or when
    // either step failed.
    bool configureScanner(ScannerConfig* config);
    // The barcode of the finished scan of session, which must be this session's; empty on any failure.
    OMString getScannedBarcode(TarnStackSpecificationPkg::ITarnSession* session);
    // Resets the scanner for a new scan and applies the start triggers again.
    void resetScannerForNewScan();
    // Starts a scan ("Command" 0x0200, with 0x0100 when scans start with the scan button).
    bool sendScanCommand();

    AlpRefHandlerImplementationPkg::AlpRefHandlerScanner* getItsAlpRefHandlerScanner() const
    {
        return itsAlpRefHandlerScanner;
    }
    ScannerConfig* getItsScannerConfig() const { return itsScannerConfig; }
    bool hasBadData() const { return badData; }

private:
    bool setDefaultConfig();
    bool setScanTimeout();
    bool setScanStartTriggers();
    // Writes words (host order) to the item, without checksum update.
    uint8_t writeWords(const char* name, uint16_t first, int count = 1, uint16_t second = 0);
    __attribute__((format(printf, 2, 3))) void message(const char* format, ...) const;

    AlpRefHandlerImplementationPkg::AlpRefHandlerScanner* itsAlpRefHandlerScanner = nullptr;
    IEventLog* itsIEventLog = nullptr;
    ScannerConfig* itsScannerConfig = nullptr;
};

} // namespace TarnDeviceManagerImplementationPkg
