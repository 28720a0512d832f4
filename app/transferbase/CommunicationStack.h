// CommunicationStack: the first-in first-out queue of requests and notices that a transfer consumes. It owns the
// queued objects; pop hands the oldest to the caller, who deletes it after handling it.
// Thread-safe: one mutex guards the list. The signals are emitted while it is held (it is not recursive), so
// nothing connected to them directly may call back into the stack.
#pragma once

#include "utils/AppLog.h"

#include <QList>
#include <QObject>

#include <mutex>

class CommunicationObject;

class CommunicationStack : public QObject {
    Q_OBJECT

public:
    explicit CommunicationStack(QObject* parent = nullptr);
    ~CommunicationStack() override;

    // Takes ownership and appends; emits sg_notEmpty() when the queue now holds exactly one object.
    void push(CommunicationObject* object);
    // The oldest object, the caller's from now on; null when empty. Emits sg_Empty() when the queue is (or has
    // become) empty.
    CommunicationObject* pop();
    bool isEmpty();
    // Deletes every queued object.
    void clear();

signals:
    void sg_notEmpty();
    void sg_Empty();

private:
    std::mutex m_mutex;
    QList<CommunicationObject*> m_objects;
};
