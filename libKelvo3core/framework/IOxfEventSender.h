// IOxfEventSender: marks objects that send events.
// Thread rule: no state.
#pragma once

class IOxfEventSender {
public:
    virtual ~IOxfEventSender() = default;
};
