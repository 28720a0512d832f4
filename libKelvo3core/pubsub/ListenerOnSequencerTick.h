// ListenerOnSequencerTick: listener of the PSet sequencer's ticks (the identifier handler in PSet mode).
// The fifth notification does nothing unless a listener overrides it.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnSequencerTick : public ISubscriber {
public:
    ListenerOnSequencerTick() = default;
    ~ListenerOnSequencerTick() override = default;

    virtual void onSequencerStarted() = 0;
    virtual void onSequencerTick(int32_t step) = 0;
    virtual void onSequencerStopped() = 0;
    virtual void onSequencerReset() = 0;
    virtual void onSequencerPaused() {}
};
