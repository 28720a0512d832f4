// CheckReport: the findings of one coherence check, in insertion order; owns a copy of every message added.
// The CheckMsg entries are also reachable on their own list.
// Not thread-safe: filled and read by the thread that runs the check.
#pragma once

#include "conditions/CheckMsg.h"
#include "framework/OMList.h"

#include <cstdint>

class CheckReport : protected virtual Loggable {
public:
    typedef OMList<CheckMsg*>::const_iterator CheckMsgIterator;

    CheckReport() = default;
    CheckReport(const CheckReport&) = delete;
    CheckReport& operator=(const CheckReport&) = delete;
    ~CheckReport() override;

    // Adds a clone of msg (nothing when the clone is null); the caller keeps msg.
    void addMsg(const CheckMsgBase& msg);
    // Adds a CheckMsg made of these values (minimum before maximum).
    void addCheckMsg(uint32_t uiSpindleId, const int32_t& iStepType, const int32_t& iCheckCode,
                     const int32_t& iParameterId, const int32_t& eCheckInfo, double rMinValue, double rMaxValue,
                     int32_t iStepId);
    // The texts of all messages, one after the other.
    OMString display() const;
    // The message at position n (0 or less: the first); null past the end.
    const CheckMsgBase* getMsg(int32_t n) const;
    bool isCritical() const;
    // The CheckMsg entries in insertion order.
    const OMList<CheckMsg*>& getItsCheckMsg() const { return itsCheckMsg; }
    // Deletes every message; the report can be filled again.
    void clear();
    const char* getClassName() const { return "CheckReport"; }

private:
    OMList<CheckMsgBase*> itsMsg;
    OMList<CheckMsg*> itsCheckMsg;
};
