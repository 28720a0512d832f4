// FakeBatteryToolCallBack: the client callback as a session sees it. Answers the identification with settable
// numbers, keeps one line per report ("<operation> <values>") and a copy of the last object of each report.
// Thread-safe: reports come from the caller's, the stack's or the session's own thread.
#pragma once

#include "base/RhpBinary.h"
#include "batterytool/IBatteryToolManagerCallBack.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <mutex>
#include <string>
#include <vector>

// Records what a session reports and supplies the answers it asks for. Plain reports go through
// add(), while those that carry an object go through store(), which copies the object before it
// adds the line. A test that has seen the line through calls() or count() therefore finds that
// object, or a newer one, in the matching last...() getter. One mutex guards the lines and the
// copies, and the getters hand out copies, so a test never holds a reference into data that
// another thread may change.
class FakeBatteryToolCallBack : public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack {
public:
    // The four settings are read without m_lock, so set them while no other thread can be calling
    // in.
    int32_t tuNumber = 3;
    int32_t toolId = 7;
    bool toolRunning = false;
    bool tighteningRunning = false;

    // ---- What came -------------------------------------------------------------------------------------------
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }
    // Calls whose line starts with operation (the name alone or the name and its values).
    int count(const std::string& operation) const
    {
        // This is a prefix match, so count("reportToolEvent") also counts "reportToolEventCounters
        // 1 2 3 0". A trailing space, as in "reportToolEvent ", restricts it to the shorter name.
        // A line shorter than the prefix does not match.
        int n = 0;
        // Loops over the copy that calls() returns, with the lock already released. Do not take
        // m_lock here as well: calls() locks it itself and std::mutex is not recursive.
        for (const std::string& call : calls())
            if (call.compare(0, operation.size(), operation) == 0)
                ++n;
        return n;
    }
    // Drops the lines only. The last...() getters still return the objects of reports that came
    // before the clear.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.clear();
    }
    // Until the first such report has come, this and the getters below return a
    // default-constructed object, so check the report's line first.
    APSelectBT lastAPSelect() const { return locked(m_apSelect); }
    PSetSelectBT lastPSetSelect() const { return locked(m_psetSelect); }
    ToolLocksBT lastToolLock() const { return locked(m_toolLock); }
    UsrInfoBT lastUsrInfo() const { return locked(m_usrInfo); }
    RhpBinary lastSupervisorStatus() const { return locked(m_supervisorStatus); }
    // The two event lists are read under separate locks. If another report can arrive between the
    // two calls, they may belong to different reports.
    OMList<Enum_BTToolEvent> lastFirstEvents() const { return locked(m_firstEvents); }
    OMList<Enum_BTToolEvent> lastSecondEvents() const { return locked(m_secondEvents); }

    // ---- The callback ----------------------------------------------------------------------------------------
    void adviseToolParameterChanged(int first, int second) override
    {
        add("adviseToolParameterChanged " + str(first) + " " + str(second));
    }
    int isTighteningRunning(bool& running) override
    {
        // The answer goes out through the reference and the returned 0 is the status. The line
        // does not hold the answer, only that the question was asked.
        running = tighteningRunning;
        add("isTighteningRunning");
        return 0;
    }
    int isToolRunning(bool& running) override
    {
        running = toolRunning;
        add("isToolRunning");
        return 0;
    }
    void reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType state,
                                const OMString& text) override
    {
        add("reportTarnDeviceStatus " + str(static_cast<int64_t>(state)) + " " + text.str());
    }
    void reportScannedBarcode(const OMString& barcode, bool flag) override
    {
        // Flags are written as 1 or 0: barcode "ABC" with true gives "reportScannedBarcode ABC 1".
        add("reportScannedBarcode " + barcode.str() + " " + str(flag));
    }
    void reportDeviceNotification(int32_t notification) override
    {
        add("reportDeviceNotification " + str(notification));
    }
    void reportIdentifier(const OMString& identifier, bool failed) override
    {
        add("reportIdentifier " + identifier.str() + " " + str(failed));
    }
    void reportShuntCalibration(int32_t first, int32_t second, int32_t third, int32_t fourth, int32_t fifth) override
    {
        add("reportShuntCalibration " + str(first) + " " + str(second) + " " + str(third) + " " + str(fourth) + " "
            + str(fifth));
    }
    void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status, RhpPositive progress,
                         TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error) override
    {
        add("reportTMAStatus " + str(status) + " " + str(progress) + " " + str(error));
    }
    void reportToolError(ToolError& /*error*/) override { add("reportToolError"); }
    void reportToolTriggerStatus(uint16_t status) override { add("reportToolTriggerStatus " + str(status)); }
    // This and getToolId leave no line, so a test that compares the whole of calls() need not
    // allow for them.
    int32_t getTUNumber() override { return tuNumber; }
    int32_t getToolId() override { return toolId; }
    void reconnectTool() override { add("reconnectTool"); }
    void reportAPSelect(APSelectBT& selection) override
    {
        // The id is part of the line, so a test can tell selections apart without fetching the
        // object. As count() matches prefixes, "reportAPSelect 1" also counts id 12.
        store(m_apSelect, selection, "reportAPSelect " + str(selection.getUiId()));
    }
    void reportPSetSelect(PSetSelectBT& selection) override { store(m_psetSelect, selection, "reportPSetSelect"); }
    void reportSpindleStatus(RhpBinary& /*status*/) override { add("reportSpindleStatus"); }
    void reportStartAcknowledge(uint16_t first, uint16_t second) override
    {
        add("reportStartAcknowledge " + str(first) + " " + str(second));
    }
    // The data comes in by reference but is left as it is; the line shows the value the session
    // passed.
    void reportStartCondition(uint16_t source, uint16_t& data) override
    {
        add("reportStartCondition " + str(source) + " " + str(data));
    }
    void reportSupervisorStatus(RhpBinary status) override
    {
        store(m_supervisorStatus, status, "reportSupervisorStatus");
    }
    void reportTighteningStatus(Enum_TighteningStatus status, RhpBoolean flag) override
    {
        add("reportTighteningStatus " + str(status) + " " + str(flag));
    }
    void reportToolConnectionRestart() override { add("reportToolConnectionRestart"); }
    void reportToolContext(int32_t context) override { add("reportToolContext " + str(context)); }
    void reportToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t counter1,
                         uint32_t counter2, uint32_t counter3, bool hasThirdCounter) override
    {
        {
            // Both lists are copied under one lock, so no reader can see one of them half written.
            // The inner block ends the lock before add(), which takes the same non-recursive mutex
            // and would otherwise block on itself.
            std::lock_guard<std::mutex> lock(m_lock);
            m_firstEvents = first;
            m_secondEvents = second;
        }
        add("reportToolEvent " + str(counter1) + " " + str(counter2) + " " + str(counter3) + " "
            + str(hasThirdCounter));
    }
    void reportToolEventCounters(uint32_t counter1, uint32_t counter2, uint32_t counter3, bool hasThirdCounter) override
    {
        add("reportToolEventCounters " + str(counter1) + " " + str(counter2) + " " + str(counter3) + " "
            + str(hasThirdCounter));
    }
    void reportToolLock(ToolLocksBT& locks) override { store(m_toolLock, locks, "reportToolLock"); }
    void reportToolMutex(int32_t mutex) override { add("reportToolMutex " + str(mutex)); }
    void reportUsrInfo(UsrInfoBT& info) override { store(m_usrInfo, info, "reportUsrInfo"); }
    // Shares its name with the overload above but stores no object, so lastUsrInfo() does not
    // change. count("reportUsrInfo") counts both; with a trailing space it counts only this one,
    // as the other line has no values.
    void reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                       int32_t fourth) override
    {
        add("reportUsrInfo " + str(code) + " " + str(first) + " " + str(second) + " " + str(third) + " " + text.str()
            + " " + str(fourth));
    }
    void resetToolCommunication() override { add("resetToolCommunication"); }

private:
    // The 64-bit parameter holds every int32_t and uint32_t value, so a counter of 4000000000 is
    // written as such and not as a negative number.
    static std::string str(int64_t value) { return std::to_string(value); }
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.push_back(call);
    }
    // The member must be one of this object's own fields guarded by m_lock. The inner block
    // releases the lock before add() takes it again.
    template <class T>
    void store(T& member, const T& value, const std::string& call)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            member = value;
        }
        add(call);
    }
    // The return value is copied before the guard is destroyed, so the copy is made entirely under
    // the lock.
    template <class T>
    T locked(const T& member) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return member;
    }

    // Mutable because the const getters lock it too.
    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
    APSelectBT m_apSelect;
    PSetSelectBT m_psetSelect;
    ToolLocksBT m_toolLock;
    UsrInfoBT m_usrInfo;
    RhpBinary m_supervisorStatus;
    OMList<Enum_BTToolEvent> m_firstEvents;
    OMList<Enum_BTToolEvent> m_secondEvents;
};
