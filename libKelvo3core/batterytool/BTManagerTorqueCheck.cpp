#include "batterytool/BTManagerTorqueCheck.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "framework/ScopeOMProtected.h"
#include "toolparams/ToolError.h"

#include <mutex>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The failed checks of a calibration answer (bit 7 with one bit each), in the order they are tested.
struct TorqueCheckFailure {
    uint8_t mask;
    bool span; // else the offset
    const char* message;
};
constexpr TorqueCheckFailure torqueCheckFailures[] = {
    {0x81, false, " Torque calibration error code : min > offset "},
    {0x82, false, " Torque calibration error code : offset > max "},
    {0x84, false, " Torque calibration error code : Offset change is greater than 15% "},
    {0x88, true, " Torque calibration error code : Min > span value "},
    {0x90, true, " Torque calibration error code : Span value > max "},
    {0xA0, true, " Torque calibration error code : Span change is greater than 15% "},
};

constexpr uint16_t torqueCheckCommand = 0x0200;
constexpr uint16_t torqueCalibrationCommand = 0x0002;

bool hasTransducerFailure(const ToolError& record)
{
    return record.getBToolOffsetFailure() || record.getBToolSpanFailure();
}

} // namespace

BTManagerTorqueCheck::BTManagerTorqueCheck(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

int BTManagerTorqueCheck::setTorqueCheck(int checkType, int skipAnalysis)
{
    uint8_t answer = 0;
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    bool sent = false;
    if (checkType == 0 || checkType == 4) {
        if (session != nullptr) {
            answer = session->sendCommand(checkType == 0 ? torqueCheckCommand : torqueCalibrationCommand);
            sent = true;
        }
    } else if (checkType != 2) {
        itsManager.logError("setTorqueCheck", " Torque Check with unknow value :" + Manager::decimal(checkType));
    }
    if (itsManager.itsIBatteryToolManagerCallBack == nullptr) {
        itsManager.logError("setTorqueCheck", " ItsIBatteryToolManagerCallBack is NULL !");
        return answer;
    }
    if (!sent)
        return answer;
    int offset = 0;
    int span = 0;
    int sensorOffset = 0;
    int sensorSpan = 0;
    if (session->getShuntCalibrationReport(offset, span, sensorOffset, sensorSpan) != 0)
        itsManager.logError("setTorqueCheck", " - Unable to read calibration report");
    if (skipAnalysis == 0)
        analyseTorqueCheckAnswer(answer, offset, span);
    return answer;
}

void BTManagerTorqueCheck::analyseTorqueCheckAnswer(uint8_t answer, int32_t offset, int32_t span)
{
    ToolError* stored = itsManager.ItsToolError;
    if (stored == nullptr)
        return;
    std::recursive_mutex& statusLock = itsManager.itsToolStatus.lock();
    ToolError working;
    {
        // The status processing writes other flags of the same record.
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        working = *stored;
    }
    const bool hadFailure = hasTransducerFailure(working);
    if (answer == 0 && !hadFailure)
        return;
    if (answer == 0) {
        working.setBToolOffsetFailure(false);
        working.setBToolSpanFailure(false);
    } else {
        if ((answer & 0x80) == 0) {
            itsManager.logError("setTorqueCheck", " Unexpected returned value : " + Manager::decimal(answer));
            working.setBToolOffsetFailure(true);
        }
        for (const TorqueCheckFailure& failure : torqueCheckFailures) {
            if ((answer & failure.mask) != failure.mask)
                continue;
            itsManager.logError("setTorqueCheck", failure.message);
            if (failure.span)
                working.setBToolSpanFailure(true);
            else
                working.setBToolOffsetFailure(true);
        }
        if (hasTransducerFailure(working)) {
            working.setIToolOffsetValue(offset);
            working.setIToolSpanValue(span);
        }
        if (hadFailure) {
            // The client first sees the earlier failures end.
            ToolError cleared;
            {
                std::lock_guard<std::recursive_mutex> hold(statusLock);
                cleared = *stored;
            }
            cleared.setBToolOffsetFailure(false);
            cleared.setBToolSpanFailure(false);
            itsManager.itsIBatteryToolManagerCallBack->reportToolError(cleared);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        *stored = working;
    }
    // The record as stored (a copy: the status processing may change the stored one meanwhile).
    itsManager.itsIBatteryToolManagerCallBack->reportToolError(working);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
