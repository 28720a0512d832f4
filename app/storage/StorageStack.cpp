#include "storage/StorageStack.h"

#include <QMutexLocker>

StorageStack::StorageStack(QObject* parent) : QObject(parent) {}

StorageStack::~StorageStack() = default;

void StorageStack::push(const StorageObject& object)
{
    QMutexLocker lock(&m_mutex);
    m_objects.append(object);
    if (m_objects.size() == 1)
        emit sg_notEmpty();
}

bool StorageStack::isEmpty()
{
    QMutexLocker lock(&m_mutex);
    const bool empty = m_objects.isEmpty();
    if (empty)
        emit sg_Empty();
    return empty;
}

StorageObject StorageStack::pop()
{
    QMutexLocker lock(&m_mutex);
    if (m_objects.isEmpty())
        return StorageObject();
    return m_objects.takeFirst();
}

void StorageStack::clear()
{
    QMutexLocker lock(&m_mutex);
    m_objects.clear();
}
