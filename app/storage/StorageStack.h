// StorageStack: the first-in first-out queue of storage objects between the transfer and its retrievers, which
// push, and the storage thread, the one consumer, which takes them out in push order. No capacity limit.
// The stored forms: while a compression stage runs on the queue (CompressionStage), its threads claim the
// results and curves waiting in the queue, oldest first, compress their payloads as their rows keep them and put
// that form into the queued object (StorageObject::baStored). An object stays in the queue all that time: what
// the consumer takes, in which order, and what a clear() drops are the same with a stage as without one. pop()
// waits for an object whose form is being made (one compression at most); one not claimed yet is handed over
// without its form, which the consumer then makes itself.
// Thread-safe: one mutex guards the queue. The signals are emitted while it is held (it is not recursive), so
// nothing connected to them directly may call back into the queue.
#pragma once

#include "utils/AppLog.h"

#include "storage/StorageObject.h"

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>

class StorageStack : public QObject {
    Q_OBJECT

public:
    // A payload whose stored form a compression thread makes: its place in the queue and its bytes.
    struct Claim {
        quint64 uiSerial = 0;
        QByteArray baData;
    };

    // The objects to compress that wake a waiting compression thread.
    static constexpr std::size_t kClaimBacklog = 16;

    explicit StorageStack(QObject* parent = nullptr);
    ~StorageStack() override;

    // Whether objects of this kind are stored with their payload compressed: tightening results and curves.
    static bool hasStoredForm(int eType);

    // Appends a copy; emits sg_notEmpty() when the queue now holds exactly one object.
    void push(const StorageObject& object);
    // The test of the consumer; emits sg_Empty() each time it finds the queue empty.
    bool isEmpty();
    // The oldest object, removed; an object of kind 0 (reserved, ignored) when the queue is empty.
    StorageObject pop();
    void clear();

    // ---- The compression stage's side ----------------------------------------------------------------------
    // From now on claimForCompression() hands out payloads.
    void openCompression();
    // Wakes the compression threads waiting for a claim; from now on claimForCompression() returns false.
    void closeCompression();
    // Claims the oldest object whose stored form is still to make; false once the compression is closed. A
    // thread going on from a form it just made takes any such object; one that has to wait (or starts) is woken
    // only once kClaimBacklog of them are queued, so that a producer pushing one object at a time does not wake
    // a compression thread for each (each wake-up takes the producer's processor for a while).
    bool claimForCompression(Claim& claim, bool goingOn);
    // The stored form of a claimed object (empty: none was made, the consumer makes its own). Nothing when the
    // object has left the queue meanwhile (a clear()).
    void setStoredForm(quint64 serial, const QByteArray& form);
    // How many queued objects still wait for their stored form or have it being made.
    int formsToMake();

signals:
    void sg_notEmpty();
    void sg_Empty();

private:
    enum class Form { None, ToMake, Making, Made };
    struct Entry {
        quint64 uiSerial;
        Form eForm;
        StorageObject object;
    };

    std::mutex m_mutex;
    // Told when a claimed form is set (or its object cleared away), for pop().
    std::condition_variable m_formSet;
    // Told when an object to compress is pushed, or the compression closes, for the compression threads.
    std::condition_variable m_toCompress;
    std::deque<Entry> m_entries;
    quint64 m_uiNextSerial = 0;
    // The entries before this index are claimed or have no form to make.
    std::size_t m_uiNextClaim = 0;
    // The entries whose form is still to make (not claimed).
    std::size_t m_uiToMake = 0;
    // The compression threads waiting for a claim.
    int m_iWaitingCompressors = 0;
    bool m_bCompressing = false;
};
