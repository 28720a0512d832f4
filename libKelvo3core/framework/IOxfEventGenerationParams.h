// IOxfEventGenerationParams: what a sender says about one send (an interrupt-context flag, the sender).
// Thread rule: a stack object of the sending thread.
#pragma once

class IOxfEventGenerationParams {
public:
    virtual ~IOxfEventGenerationParams() = default;
    virtual int getFlag() const = 0;
    virtual void setFlag(int flag) = 0;
    virtual const void* getSender() const = 0;
    virtual void setSender(const void* sender) = 0;
};
