// CheckMsgBase: one finding of a coherence check, held by a CheckReport; copies of it are made with clone.
// Not thread-safe: a plain value of the thread that runs the check.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class CheckMsgBase : protected virtual Loggable {
public:
    CheckMsgBase() = default;
    explicit CheckMsgBase(int32_t eCheckInfo) : m_eCheckInfo(eCheckInfo) {}
    ~CheckMsgBase() override = default;

    // A new heap copy owned by the caller (null when none can be made).
    virtual CheckMsgBase* clone() const = 0;
    // The text of the finding, ending with a line feed; empty here.
    virtual OMString display() const { return OMString(); }
    // 0 passed, 1 warning, 2 error, -1 unknown.
    virtual int32_t getECheckStatus() const = 0;
    virtual bool isCritical() const = 0;

    int32_t getECheckInfo() const { return m_eCheckInfo; }

protected:
    CheckMsgBase(const CheckMsgBase&) = default;
    CheckMsgBase& operator=(const CheckMsgBase&) = default;

private:
    int32_t m_eCheckInfo = -1;
};
