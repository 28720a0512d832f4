// BerthReportRecorder: the report receiver of a docking station's library object in the tests. It records, in
// order, the device statuses, the tightening statuses and the user information (code and text) that the facade
// passes on.
// Thread rule: thread-safe; the reports arrive on the manager's and its sessions' threads.
#pragma once

#include "batterytool/IBTMachineForBatteryToolVELU.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Each recording report takes the one mutex and appends to a vector, and each getter takes the
// same mutex and returns a copy, so a test can poll while reports still arrive. The records are
// never cleared: a count taken later is at least as high as an earlier one, and a test that wants
// only new reports has to compare with a count taken before. Reports with an empty body are
// accepted and leave no trace.
class BerthReportRecorder : public BatteryToolVELU_Implementation::IBTMachineForBatteryToolVELU {
public:
    using Enum_DeviceStatusType = TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType;

    // The device statuses (with the unit index they came with) and the tightening statuses, in order.
    std::vector<int> deviceStatuses() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsDeviceStatuses;
    }
    // Entry i is the unit of entry i in deviceStatuses(). The two getters lock separately, so a
    // report arriving between the calls makes the second list longer.
    std::vector<int> units() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsUnits;
    }
    std::vector<std::pair<int, bool>> tighteningStatuses() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsTighteningStatuses;
    }
    std::vector<std::pair<int, std::string>> usrInfos() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsUsrInfos;
    }
    int count(Enum_DeviceStatusType status) const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        int n = 0;
        for (int s : itsDeviceStatuses)
            n += s == status ? 1 : 0;
        return n;
    }
    // Status and flag must both match: after (3, true), (3, false), (3, true), counting status 3
    // with true gives 2.
    int count(Enum_TighteningStatus status, bool flag) const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        int n = 0;
        for (const auto& s : itsTighteningStatuses)
            n += s == std::make_pair(static_cast<int>(status), flag) ? 1 : 0;
        return n;
    }

    void reportTarnDeviceStatus(int32_t unit, Enum_DeviceStatusType state, const OMString&) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        // Both appends stay under one lock, which keeps the two vectors equally long and their
        // indices paired.
        itsUnits.push_back(unit);
        itsDeviceStatuses.push_back(state);
    }
    void reportTighteningStatus(int32_t, Enum_TighteningStatus status, RhpBoolean flag) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsTighteningStatuses.emplace_back(static_cast<int>(status), flag);
    }
    void reportAPSelect(int32_t, APSelectBT&) override {}
    void reportIdentifier(int32_t, const OMString&, uint8_t) override {}
    void reportPSetSelect(int32_t, PSetSelectBT&) override {}
    void reportSpindleStatus(int32_t, RhpBinary&) override {}
    void reportStartAcknowledge(int32_t, uint16_t, uint16_t) override {}
    // The last argument is a reference and is left unwritten, so the caller keeps the value it
    // passed in.
    void reportStartCondition(int32_t, uint16_t, uint16_t&) override {}
    void reportSupervisorStatus(int32_t, RhpBinary&) override {}
    void reportToolConnectionRestart(int32_t) override {}
    void reportToolContext(int32_t, int32_t) override {}
    void reportToolEvent(int32_t, OMList<Enum_BTToolEvent>&, OMList<Enum_BTToolEvent>&, uint32_t, uint32_t, uint32_t,
                         bool) override
    {
    }
    void reportToolEventCounters(int32_t, uint32_t, uint32_t, uint32_t, bool) override {}
    void reportToolLock(int32_t, ToolLocksBT&) override {}
    void reportToolMutex(int32_t, int32_t) override {}
    void reportUsrInfo(int32_t, UsrInfoBT&) override {}
    // Only this overload is recorded; the one taking a UsrInfoBT drops its report. The code comes
    // by reference but is only read.
    void reportUsrInfo(int32_t& code, int32_t, int32_t, int32_t, const OMString& text, int32_t) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        // The text is copied up to its first null character, so the record does not depend on the
        // caller's string.
        itsUsrInfos.emplace_back(code, std::string(text.c_str()));
    }

private:
    // Mutable so that the const getters can lock it. It is not recursive: a method holding it must
    // not call another that locks it.
    mutable std::mutex itsMutex;
    std::vector<int> itsDeviceStatuses;
    std::vector<int> itsUnits;
    std::vector<std::pair<int, bool>> itsTighteningStatuses;
    std::vector<std::pair<int, std::string>> itsUsrInfos;
};
