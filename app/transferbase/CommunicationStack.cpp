/*
 * Queues heap objects under one mutex and signals the changes between empty and filled, from push
 * when the first object arrives and from pop when nothing is left.
 */
#include "transferbase/CommunicationStack.h"

#include "transferbase/CommunicationObject.h"

#include <mutex>

CommunicationStack::CommunicationStack(QObject* parent) : QObject(parent) {}

CommunicationStack::~CommunicationStack()
{
    clear();
}

void CommunicationStack::push(CommunicationObject* object)
{
    if (!object)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.append(object);
    // Pushing three objects onto an empty queue signals once, so a single sg_notEmpty may stand
    // for several objects.
    if (m_objects.size() == 1)
        emit sg_notEmpty();
}

CommunicationObject* CommunicationStack::pop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_objects.isEmpty()) {
        emit sg_Empty();
        return nullptr;
    }
    CommunicationObject* object = m_objects.takeFirst();
    if (m_objects.isEmpty())
        emit sg_Empty();
    return object;
}

bool CommunicationStack::isEmpty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_objects.isEmpty();
}

// Emits no sg_Empty, unlike a pop that drains the queue.
void CommunicationStack::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qDeleteAll(m_objects);
    m_objects.clear();
}

#include "moc_CommunicationStack.cpp"
