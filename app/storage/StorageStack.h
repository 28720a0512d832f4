// StorageStack: the first-in first-out queue of storage objects between the transfer and its retrievers, which
// push, and the storage thread, the one consumer, which takes them out in push order. No capacity limit.
// Thread-safe: one mutex guards the list. The signals are emitted while it is held (it is not recursive), so
// nothing connected to them directly may call back into the queue.
#pragma once

#include "utils/AppLog.h"

#include "storage/StorageObject.h"

#include <QList>
#include <QObject>

#include <mutex>

class StorageStack : public QObject {
    Q_OBJECT

public:
    explicit StorageStack(QObject* parent = nullptr);
    ~StorageStack() override;

    // Appends a copy; emits sg_notEmpty() when the queue now holds exactly one object.
    void push(const StorageObject& object);
    // The test of the consumer; emits sg_Empty() each time it finds the queue empty.
    bool isEmpty();
    // The oldest object, removed; an object of kind 0 (reserved, ignored) when the queue is empty.
    StorageObject pop();
    void clear();

signals:
    void sg_notEmpty();
    void sg_Empty();

private:
    std::mutex m_mutex;
    QList<StorageObject> m_objects;
};
