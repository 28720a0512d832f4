// HeldThread: holds up the calling thread past a time-out while a peer answers in time, as a long step of a
// program's thread does, and then runs the thread's event loop, as a box or a wait does. Called from the handling
// of a socket's bytes, it keeps that socket's next bytes from being handed on meanwhile.
// Any thread; each call holds the thread it is made in.
#pragma once

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <poll.h>
#include <sys/ioctl.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class HeldThread {
public:
    static constexpr int kLimitMs = 20000;

    // Runs call in the thread of context, and waits for it to end when wait is true. Qt hands a queued call over
    // under a lock of its own, which a thread checker does not see where Qt is built without it: the hand-over and
    // the end are made here through the standard library, which it sees.
    template <typename Call>
    static void runIn(QObject& context, Call call, bool wait = true)
    {
        static std::mutex handOver;
        auto ended = std::make_shared<std::promise<void>>();
        std::future<void> end = ended->get_future();
        {
            const std::lock_guard<std::mutex> lock(handOver);
            QMetaObject::invokeMethod(
                &context,
                [call, ended] {
                    {
                        const std::lock_guard<std::mutex> taken(handOver);
                    }
                    call();
                    ended->set_value();
                },
                Qt::QueuedConnection);
        }
        if (wait)
            end.wait();
    }

    // Nothing runs in this thread until the socket holds what the peer wrote (read or not); false when nothing
    // came within the limit.
    static bool waitForBytes(QAbstractSocket& socket)
    {
        pollfd peer{static_cast<int>(socket.socketDescriptor()), POLLIN, 0};
        return socket.bytesAvailable() > 0 || ::poll(&peer, 1, kLimitMs) == 1;
    }

    // Nothing runs in this thread until the system holds at least that many bytes for the socket, unread; false
    // when they did not come within the limit.
    static bool waitForUnread(QAbstractSocket& socket, int bytes)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            int unread = 0;
            if (::ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &unread) != 0)
                return false;
            if (unread >= bytes)
                return true;
            if (waited.elapsed() > kLimitMs)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Nothing runs in this thread until a time-out of timeoutMs started at startedMs of the run's clock (or before)
    // has come due on that clock (with the slack of a coarse timer).
    static void sleepPastTimeOut(const QElapsedTimer& clock, qint64 startedMs, int timeoutMs)
    {
        const qint64 dueMs = startedMs + timeoutMs * 11 / 10 + 2;
        if (clock.elapsed() < dueMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(dueMs - clock.elapsed()));
    }

    // As sleepPastTimeOut; then the thread's event loop runs until outcome() is true. False when the outcome did
    // not come within the limit.
    static bool holdPastTimeOut(const QElapsedTimer& clock, qint64 startedMs, int timeoutMs,
                                const std::function<bool()>& outcome)
    {
        sleepPastTimeOut(clock, startedMs, timeoutMs);
        return runLoopUntil(outcome);
    }

    // The thread's event loop runs until outcome() is true; false when it did not come within the limit.
    static bool runLoopUntil(const std::function<bool()>& outcome)
    {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (outcome())
                loop.quit();
        });
        look.start(2);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.exit(1); });
        limit.start(kLimitMs);
        return loop.exec() == 0;
    }
};
