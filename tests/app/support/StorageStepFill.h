// A small disk filled at a step of a storage thread (a result or a curve it took), on that thread before it takes
// the next step, so that the fill meets the same part of an update whatever the machine's speed; the room is given
// back some time after the fill (or only by the caller) by a timer on the thread that made this one (the test's),
// which goes with it. The watch ends when this goes.
#pragma once

#include "SmallDisk.h"

#include "storage/StorageThread.h"

#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace apptest {

class StorageStepFill {
public:
    // fillAtStep counts from 0; freeAtMs -1 leaves the room taken.
    StorageStepFill(SmallDisk& disk, int fillAtStep, qint64 leftBytes, int freeAtMs)
        : m_disk(disk), m_fillAtStep(fillAtStep), m_leftBytes(leftBytes), m_freeAtMs(freeAtMs)
    {
        m_freeing.setSingleShot(true);
        QObject::connect(&m_freeing, &QTimer::timeout, [this] { m_disk.free(); });
    }
    ~StorageStepFill() { stopWatching(); }
    StorageStepFill(const StorageStepFill&) = delete;
    StorageStepFill& operator=(const StorageStepFill&) = delete;

    void watch(StorageThread* storage)
    {
        m_watch = QObject::connect(
            storage, &StorageThread::sg_resultRetrieveCount, storage,
            [this](int) {
                if (m_steps++ != m_fillAtStep)
                    return;
                EXPECT_TRUE(m_disk.fill(m_leftBytes));
                if (m_freeAtMs >= 0)
                    QMetaObject::invokeMethod(
                        &m_freeing, [this] { m_freeing.start(m_freeAtMs); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    void stopWatching() { QObject::disconnect(m_watch); }
    // The timer stopped: the room is the caller's to give back.
    void stopFreeing() { m_freeing.stop(); }
    // The storage's steps seen.
    int steps() const { return m_steps; }

private:
    SmallDisk& m_disk;
    const int m_fillAtStep;
    const qint64 m_leftBytes;
    const int m_freeAtMs;
    QTimer m_freeing;
    QMetaObject::Connection m_watch;
    int m_steps = 0;
};

} // namespace apptest
