/*
 * A handle still held at destruction is closed through the OS factory; one moved out by takeHandle
 * is not.
 */
#include "framework/OMCloseHandleEvent.h"

#include "framework/OMOSFactory.h"

OMCloseHandleEvent::OMCloseHandleEvent(OMOSHandle handle) : OMEvent(OMCloseHandleEventId), m_handle(handle) {}

OMCloseHandleEvent::~OMCloseHandleEvent()
{
    if (m_handle != nullptr)
        OMOSFactory::instance()->closeHandle(m_handle);
}

bool OMCloseHandleEvent::isTypeOf(ID id) const
{
    return id == OMCloseHandleEventId;
}
OMOSHandle OMCloseHandleEvent::getHandle() const
{
    return m_handle;
}

OMOSHandle OMCloseHandleEvent::takeHandle()
{
    OMOSHandle handle = m_handle;
    // Without this the destructor would close the caller's handle; a second call returns null.
    m_handle = nullptr;
    return handle;
}
