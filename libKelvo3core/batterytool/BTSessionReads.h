// BTSessionReads: the tool's device and supervisor status, result counts and result reads, curve reads and deletes,
// unreadable records and the remote trigger press.
// It keeps the counters of unreadable records and their dump's time stamp, the simulated CRC errors and the last
// result count of the result watch.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations (the caller's thread, under the device manager's lock), except the
// checks of the result watch (checkResultProduction), which run on the session's own thread: the last result count
// is atomic for that.
#pragma once

#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <atomic>
#include <cstdint>

class Curve;
class OctetData;
class Result;
class RhpBinary;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionReads {
public:
    explicit BTSessionReads(BatteryToolManagerTarnSession& session);
    BTSessionReads(const BTSessionReads&) = delete;
    BTSessionReads& operator=(const BTSessionReads&) = delete;

    // ---- Device and supervisor status (numeric references, read as numbers) -----------------------------------
    // Word 0 of "DeviceStatus": 0, or 1 (logged) when the read fails or gives fewer than 2 bytes.
    int readDeviceStatus(uint16_t& status);
    // Bit 15 (a tightening is running) and bit 11 (ready to run) of the device status; false when the read fails.
    bool isTighteningRunning();
    bool isToolReadyToRun();
    // value1 = word 0 + 65536 x word 1, value2 = word 2 & 0x1FFF of "SupervisorStatus" (at least 8 bytes): 0 or 1.
    int readSupervisorStatus(uint32_t& value1, uint32_t& value2);
    // Bit 4 and bit 7 of the supervisor status value 1; false when the read fails.
    bool isCalibrationRunning();
    bool isFormatNANDneeded();
    // Word index (0 to 42, else 5 without reading) of "SupervisorExtendedStatus" (at least 12 bytes): 0 or 1.
    int readSupervisorExtendedStatus(int index, uint32_t& value);
    // The extended status value of index 22.
    int getBatteryLevel(uint32_t& level);
    // Notification of the supervisor status: 6 words (bytes in the tool's order) reported to the callback.
    void getSupervisorStatus(const uint8_t* data, uint16_t wordCount);
    // ---- Results ----------------------------------------------------------------------------------------------
    // The live result in live-result mode, else the stored result of the index (its low 16 bits are sent).
    int readResult(Result& result, uint32_t& corrupted, uint32_t index);
    // Access request (82, index), the record's length word, the record, the adapter's check and decoding, the
    // completion from the tool's parameters; the reset request always follows once the relations are there.
    // The caller's result changes only on success; 9 while simulated CRC errors remain.
    int readNANDResult(Result& result, uint32_t& corrupted, uint32_t index);
    // Whether "LiveResult" holds a decodable result with an action result (then given to the caller).
    bool isThereALiveResult(Result& result);
    // The live result, then erased on the tool: 0, or 1 (also when the erase fails after the result was given).
    int readLiveResult(Result& result);
    // The five counters of "ResultCount", decoded by the adapter: its status, or 1.
    int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                        uint32_t& uiNbTotalResult);
    // Notification of the result count: the counters (without the total) reported to the callback.
    void getResultCount(const uint8_t* data, uint16_t wordCount);
    // Notification of the live result: reports the counters (1, 0, 0, false) whatever it holds.
    void getLiveResult(const uint8_t* data, uint16_t wordCount);
    // One check of the result watch (printed on standard output); queues the end of the wait or an error.
    void checkResultProduction();
    // Whether the tool produced a result not yet announced; reports the end of the tightening program when so.
    bool hasAResultBeenProduced();
    // Deletes count stored results: 0, or 1.
    int flushAllResult(uint16_t count);
    // ---- Curves -----------------------------------------------------------------------------------------------
    // The stored curve of the kind (flag set: 67, clear: 66) at index 0, decoded; the reset request always follows.
    int readCurve(bool kindFlag, Curve& curve, uint32_t unused = 0);
    // Decodes a curve record (the tool id from the callback); a decoding error goes to the manager's history.
    int extractCurveAndNotify(const RhpBinary& record, Curve& curve);
    // Deletes count curves of kind 67: 0, or 1.
    int flushAllCurve(uint16_t count);
    // Deletes count curves of the kind (flag set: 67, clear: 66) with the sub-kind: 0, or 1.
    int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count);
    // ---- Unreadable records -----------------------------------------------------------------------------------
    // Dumps the stored result of index 0 and acknowledges resultNumber results: 0 when acknowledged, else 1.
    int readResultCorrupted(uint32_t resultNumber);
    // Dumps the stored curve of the kind at index 0 and, when asked, acknowledges the kind's curves: 0 when
    // acknowledged, else 1 (also after a dump without acknowledgement).
    int readCurveCorrupted(bool kindFlag, bool acknowledge);
    // ---- Remote trigger ---------------------------------------------------------------------------------------
    // Presses the trigger by remote control ("Mode": 0x0210, 950): 0, or 1.
    int remoteControlPressTrigger();

    // The initial values of its attributes (the session's initAttributes).
    void initAttributes();
    uint32_t getUiCorruptedResultCount() const { return uiCorruptedResultCount; }
    void setUiCorruptedResultCount(uint32_t value) { uiCorruptedResultCount = value; }
    uint32_t getUiCorruptedCurveCount() const { return uiCorruptedCurveCount; }
    void setUiCorruptedCurveCount(uint32_t value) { uiCorruptedCurveCount = value; }
    uint32_t getUiSimulatedResultCrcErrors() const { return uiSimulatedResultCrcErrors; }
    void setUiSimulatedResultCrcErrors(uint32_t value) { uiSimulatedResultCrcErrors = value; }
    uint32_t getUiSimulatedCurveCrcErrors() const { return uiSimulatedCurveCrcErrors; }
    void setUiSimulatedCurveCrcErrors(uint32_t value) { uiSimulatedCurveCrcErrors = value; }
    int32_t getILastResultCount() const { return iLastResultCount.load(); }
    void setILastResultCount(int32_t value) { iLastResultCount.store(value); }
    int32_t getIKeepOnlyLastCorruptedCurve() const { return iKeepOnlyLastCorruptedCurve; }
    void setIKeepOnlyLastCorruptedCurve(int32_t value) { iKeepOnlyLastCorruptedCurve = value; }
    int32_t getIKeepOnlyLastCorruptedResult() const { return iKeepOnlyLastCorruptedResult; }
    void setIKeepOnlyLastCorruptedResult(int32_t value) { iKeepOnlyLastCorruptedResult = value; }
    int32_t getIDumpTimeStamp() const { return iDumpTimeStamp; }
    void setIDumpTimeStamp(int32_t value) { iDumpTimeStamp = value; }

private:
    uint32_t uiCorruptedResultCount = 0;
    uint32_t uiCorruptedCurveCount = 0;
    uint32_t uiSimulatedResultCrcErrors = 0;
    uint32_t uiSimulatedCurveCrcErrors = 0;
    std::atomic<int32_t> iLastResultCount{0};
    int32_t iKeepOnlyLastCorruptedCurve = 1;
    int32_t iKeepOnlyLastCorruptedResult = 1;
    int32_t iDumpTimeStamp = 0;
    // The bit of the device status word, or of the supervisor status value 1; false (the failure logged under the
    // function) when the read fails.
    bool deviceStatusBit(const char* function, const char* failure, uint16_t mask);
    bool supervisorStatusBit(const char* function, uint32_t mask);
    // The stored record of the kind at index: the access request, its length word (checked by the adapter's
    // result size check when isResult, else its curve size check) and the whole record into data; the read
    // result or read curve measure ends after the record read. True when read; false after the failure's record
    // (the caller sends the reset request). The adapter must be there.
    bool readStoredRecord(const char* function, uint16_t kind, uint16_t index, const OMString& name, OctetData& data,
                          bool isResult);
    // The reset request ending a stored-data access; a refusal is logged under the function's name.
    void endStoredDataAccess(const char* function);
    // The family of the three delete requests: the texts to the manager's history, 0 or 1.
    int sendDeleteRequest(const char* function, uint8_t kind, uint8_t subKind, uint16_t count, const char* okText,
                          const char* failedText);
    // One line of the result watch on standard output.
    static void printResultWatch(const char* message);

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
