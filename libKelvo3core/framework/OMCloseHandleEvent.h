// OMCloseHandleEvent: asks the handle closer to wait for an ended thread and close its handle.
// The event owns the handle: when it is freed without having been handled (the closer was ending
// or refused it), it closes the handle itself.
// Thread rule: as OMEvent.
#pragma once

#include "framework/OMEvent.h"
#include "framework/OMOSTypes.h"

class OMCloseHandleEvent : public OMEvent {
public:
    explicit OMCloseHandleEvent(OMOSHandle handle);
    ~OMCloseHandleEvent() override;
    bool isTypeOf(ID id) const override;
    OMOSHandle getHandle() const;
    // Hands the handle over to the caller; the event then owns nothing.
    OMOSHandle takeHandle();

private:
    OMOSHandle m_handle;
};
