#include "storage/StorageStack.h"

#include <mutex>

StorageStack::StorageStack(QObject* parent) : QObject(parent) {}

StorageStack::~StorageStack() = default;

void StorageStack::push(const StorageObject& object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.append(object);
    if (m_objects.size() == 1)
        emit sg_notEmpty();
}

bool StorageStack::isEmpty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool empty = m_objects.isEmpty();
    if (empty)
        emit sg_Empty();
    return empty;
}

StorageObject StorageStack::pop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_objects.isEmpty())
        return StorageObject();
    return m_objects.takeFirst();
}

void StorageStack::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.clear();
}
