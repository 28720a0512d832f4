#pragma once
// Holds the next worker thread that takes its connection of the loaded results database until the database's
// shutdown asks that thread to end (Datas::deleteInstance): the job it runs is then still running when the
// shutdown comes, however fast the machine. The wait is bounded; heldUntilShutdown() tells whether it ended by
// the shutdown's request.
#include "database/Datas.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>

namespace apptest {

class HeldUntilShutdown {
public:
    // Installed on the loaded instance before the job starts; the instance's end takes the hook with it.
    HeldUntilShutdown()
    {
        Datas::getInstance()->setThreadHoldHook([state = m_state] {
            if (state->taken.exchange(true))
                return;
            QElapsedTimer waited;
            waited.start();
            while (!QThread::currentThread()->isInterruptionRequested() && !waited.hasExpired(kMostMs))
                QThread::msleep(1);
            state->untilShutdown = QThread::currentThread()->isInterruptionRequested();
        });
    }
    bool heldUntilShutdown() const { return m_state->untilShutdown; }

private:
    static constexpr qint64 kMostMs = 20000;
    struct State {
        std::atomic<bool> taken{false};
        std::atomic<bool> untilShutdown{false};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace apptest
