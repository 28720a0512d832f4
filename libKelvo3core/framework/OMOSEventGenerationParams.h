// OMOSEventGenerationParams: the parameters of one send, built on the sender's stack.
// Thread rule: a stack object of the sending thread.
#pragma once

#include "framework/IOxfEventGenerationParams.h"

class OMOSEventGenerationParams : public IOxfEventGenerationParams {
public:
    OMOSEventGenerationParams();
    explicit OMOSEventGenerationParams(int flag);
    explicit OMOSEventGenerationParams(const void* sender);
    ~OMOSEventGenerationParams() override;

    int getFlag() const override;
    void setFlag(int flag) override;
    const void* getSender() const override;
    void setSender(const void* sender) override;

private:
    int m_flag;
    const void* m_sender;
};
