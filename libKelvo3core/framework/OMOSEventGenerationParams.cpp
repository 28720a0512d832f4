/*
 * Holds a flag and a sender pointer for one send, with 0 and null for whatever a constructor isn't
 * given. A literal 0 argument selects the flag constructor, nullptr the sender one. The sender is
 * never deleted here.
 */
#include "framework/OMOSEventGenerationParams.h"

OMOSEventGenerationParams::OMOSEventGenerationParams() : m_flag(0), m_sender(nullptr) {}
OMOSEventGenerationParams::OMOSEventGenerationParams(int flag) : m_flag(flag), m_sender(nullptr) {}
OMOSEventGenerationParams::OMOSEventGenerationParams(const void* sender) : m_flag(0), m_sender(sender) {}
OMOSEventGenerationParams::~OMOSEventGenerationParams()
{
    m_sender = nullptr;
}

int OMOSEventGenerationParams::getFlag() const
{
    return m_flag;
}
void OMOSEventGenerationParams::setFlag(int flag)
{
    m_flag = flag;
}
const void* OMOSEventGenerationParams::getSender() const
{
    return m_sender;
}
void OMOSEventGenerationParams::setSender(const void* sender)
{
    m_sender = sender;
}
