// The docking station's serial thread over a real pty pair: how the received bytes are cut into the pieces
// handed to the link layer (pieces in several reads, banners, FF FF FF runs, stray bytes), the link buffer's
// bound, writes made on the serial thread for a caller on another thread, what the line holds handed up when the
// stack asks, the reopen of a closed port, the receive callback left alone once unregistration has begun, a link
// taken back on every way the thread ends, and the worker's port changes.
#include "AppTestSupport.h"
#include "SerialPtyPair.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/CBerthWorker.h"
#include "berth/IBerthConnectionRegistry.h"
#include "berth/SerialPort.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

using TarnStackSpecificationPkg::ITarnEthOverRs232Connection;
using TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback;

namespace berthtest {
namespace {

// The link layer's side: records what it is handed and whether that came after its unregistration; can hold
// a hand-over until released.
class RecordingCallback : public ITarnEthOverRs232ConnectionCallback {
public:
    void connectionLost(int) override {}
    void connectionError(int) override {}
    int dataReceived(uint8_t* pBuffer, uint16_t uiLength) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bGone)
            ++m_iAfterUnregistering;
        m_frames << QByteArray(reinterpret_cast<const char*>(pBuffer), uiLength);
        if (m_onReceive) {
            auto onReceive = m_onReceive;
            m_onReceive = nullptr;
            lock.unlock();
            onReceive();
        }
        return 0;
    }
    int echo(int iValue) override { return iValue; }
    // Recorded as a frame "taken <ticket>", in its place among the frames.
    void arrivedTaken(uint32_t uiTicket) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames << QByteArray("taken ") + QByteArray::number(uiTicket);
    }

    QList<QByteArray> frames()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    void onNextReceive(std::function<void()> onReceive)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_onReceive = std::move(onReceive);
    }
    void markGone()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bGone = true;
    }
    int afterUnregistering()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iAfterUnregistering;
    }

private:
    std::mutex m_mutex;
    QList<QByteArray> m_frames;
    std::function<void()> m_onReceive;
    bool m_bGone = false;
    int m_iAfterUnregistering = 0;
};

class RecordingRegistry : public IBerthConnectionRegistry {
public:
    ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(ITarnEthOverRs232Connection* pConnection,
                                                                        uint8_t uiMode, uint16_t uiDeviceType) override
    {
        connection = pConnection;
        mode = uiMode;
        deviceType = uiDeviceType;
        ++registrations;
        return &callback;
    }
    void unregisterEthOverRs232Connection(ITarnEthOverRs232Connection*) override
    {
        callback.markGone();
        ++unregistrations;
    }

    RecordingCallback callback;
    std::atomic<ITarnEthOverRs232Connection*> connection{nullptr};
    std::atomic<int> mode{-1};
    std::atomic<int> deviceType{-1};
    std::atomic<int> registrations{0};
    std::atomic<int> unregistrations{0};
};

// The number of bytes waiting to be read on the descriptor this process holds on the terminal at path (-1: none).
int bytesWaitingAt(const QString& path)
{
    const QByteArray target = QFileInfo(path).canonicalFilePath().toLocal8Bit();
    const QStringList descriptors
        = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& descriptor : descriptors) {
        char link[512] = {};
        const QByteArray entry = QStringLiteral("/proc/self/fd/%1").arg(descriptor).toLocal8Bit();
        const ssize_t length = ::readlink(entry.constData(), link, sizeof(link) - 1);
        int waiting = 0;
        if (length > 0 && target == QByteArray(link, static_cast<int>(length))
            && ::ioctl(descriptor.toInt(), FIONREAD, &waiting) == 0)
            return waiting;
    }
    return -1;
}

// Holds the thread of an object in a call queued to it until released (at the latest after 10 s, or at the end).
class ThreadHold {
public:
    explicit ThreadHold(QObject* pOnThread)
    {
        QMetaObject::invokeMethod(
            pOnThread,
            [state = m_state]() {
                std::unique_lock<std::mutex> lock(state->mutex);
                state->changed.wait_for(lock, std::chrono::seconds(10), [&]() { return state->bReleased; });
            },
            Qt::QueuedConnection);
    }
    ~ThreadHold() { release(); }
    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->bReleased = true;
        }
        m_state->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool bReleased = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

const Enum_DeviceType kBatteryTool = static_cast<Enum_DeviceType>(4);

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(static_cast<char>(value));
    return out;
}

// A frame with a body of length bytes none of which is FF.
QByteArray frame(int bodyLength, char fill = '\x55')
{
    return QByteArray(2, '\xFF') + QByteArray(bodyLength, fill) + QByteArray(3, '\xFF');
}

class BerthSerialPortThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        ASSERT_TRUE(m_pty.ready()) << "socat made no pty pair";
        m_port = new SerialPort(m_pty.stationPath());
        m_thread.reset(
            new CBerthSerialPortThread(nullptr, m_pty.stationPath(), m_port, &m_registry, true, kBatteryTool));
        m_port->moveToThread(m_thread.get());
        m_thread->start();
        ASSERT_TRUE(QTest::qWaitFor([this]() { return m_registry.registrations == 1; }, 5000));
    }
    void TearDown() override
    {
        if (m_thread) {
            m_thread->quit();
            m_thread->wait();
        }
    }

    // Each piece reaches the station as a read of its own: the next is written once the last is cut.
    void sendReads(const QList<QByteArray>& reads)
    {
        for (const QByteArray& read : reads) {
            const qint64 target = m_thread->bytesProcessed() + read.size();
            m_pty.writePeer(read);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return m_thread->bytesProcessed() >= target; }, 5000));
        }
    }

    bool transmitFromLinkThread(const QByteArray& frameBytes)
    {
        bool bSent = false;
        std::thread link([&]() {
            QByteArray copy = frameBytes;
            bSent = m_thread->packetTransmit(reinterpret_cast<uint8_t*>(copy.data()),
                                             static_cast<uint16_t>(copy.size()));
        });
        link.join();
        return bSent;
    }

    SerialPtyPair m_pty;
    RecordingRegistry m_registry;
    SerialPort* m_port = nullptr;
    std::unique_ptr<CBerthSerialPortThread> m_thread;
};

TEST_F(BerthSerialPortThreadTest, RegistersItsConnectionWithModeAndDeviceType)
{
    EXPECT_EQ(m_registry.connection.load(), static_cast<ITarnEthOverRs232Connection*>(m_thread.get()));
    EXPECT_EQ(m_registry.mode, 1);
    EXPECT_EQ(m_registry.deviceType, 4);
    EXPECT_EQ(m_thread->qt_metacast("TarnStackSpecificationPkg::ITarnEthOverRs232Connection"),
              static_cast<void*>(static_cast<ITarnEthOverRs232Connection*>(m_thread.get())));
}

TEST_F(BerthSerialPortThreadTest, HandsUpEveryPieceEndingWithTheEndMarker)
{
    const QByteArray a = frame(4, '\x11');
    const QByteArray b = frame(6, '\x22');
    const QByteArray c = frame(8, '\x33');
    const QByteArray bootBanner = QByteArray("\r\nBoot-Loader Start\r\n");
    const QByteArray appBanner = QByteArray("\r\nAppli Start\r\n");
    struct Case {
        const char* name;
        QList<QByteArray> reads;
        QList<QByteArray> expected;
    };
    const QList<Case> cases = {
        {"two frames and half of a third, then its rest", {a + b + c.left(5), c.mid(5)}, {a, b, c}},
        {"a frame in three reads", {a.left(1), a.mid(1, 4), a.mid(5)}, {a}},
        {"end marker and next start header in front",
         {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x11}) + QByteArray(3, '\xFF')},
         {bytes({0xFF, 0xFF, 0x11, 0x11, 0xFF, 0xFF, 0xFF})}},
        {"stray bytes in front of a frame drop it, the next one passes", {QByteArray("xy") + a + b}, {b}},
        {"a held piece without the start header is thrown away", {QByteArray("garbage"), a}, {a}},
        {"boot-loader banner alone", {bootBanner, a}, {a}},
        {"application banner alone", {appBanner, b}, {b}},
        {"a 21-byte piece after CR LF of any text", {QByteArray("\r\n0123456789abcdefg\r\n"), c}, {c}},
        {"a held single byte is prepended whatever it is", {QByteArray("x"), a}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int before = m_registry.callback.frames().size();
        sendReads(test.reads);
        EXPECT_EQ(m_registry.callback.frames().mid(before), test.expected);
        // Nothing of the case is left over for the next one.
        const QByteArray probe = frame(2, '\x7E');
        sendReads({probe});
        EXPECT_EQ(m_registry.callback.frames().mid(before + test.expected.size()), QList<QByteArray>{probe});
    }
}

TEST_F(BerthSerialPortThreadTest, HandsUpNoPieceLongerThanTheLinkBuffer)
{
    const int limit = CBerthSerialPortThread::kLinkBufferBytes;
    struct Case {
        const char* name;
        QList<QByteArray> reads;
        int delivered;
    };
    const QList<Case> cases = {
        {"a frame of exactly the link buffer", {frame(limit - 5)}, 1},
        {"a frame one byte longer", {frame(limit - 4)}, 0},
        {"a long run in one write, cut into reads by the terminal", {frame(3 * limit)}, 0},
        {"a long piece held over several reads",
         {QByteArray(2, '\xFF') + QByteArray(limit - 10, '\x55'), QByteArray(limit, '\x55'),
          QByteArray(10, '\x55') + QByteArray(3, '\xFF')},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int before = m_registry.callback.frames().size();
        sendReads(test.reads);
        const QByteArray probe = frame(2, '\x7E');
        sendReads({probe});
        const QList<QByteArray> frames = m_registry.callback.frames().mid(before);
        ASSERT_EQ(frames.size(), test.delivered + 1);
        EXPECT_EQ(frames.last(), probe);
        for (const QByteArray& handed : frames)
            EXPECT_LE(handed.size(), limit);
    }
}

TEST_F(BerthSerialPortThreadTest, WritesTheLinkThreadsFramesOnTheSerialThread)
{
    const QByteArray first = frame(10, '\x42');
    ASSERT_TRUE(transmitFromLinkThread(first));
    EXPECT_EQ(m_pty.readPeer(first.size()), first);

    // Disconnected: refused without touching the port; connected again: written again.
    QMetaObject::invokeMethod(m_thread.get(), "disconnectSerialPort");
    EXPECT_FALSE(transmitFromLinkThread(frame(3)));
    EXPECT_TRUE(m_pty.readPeer(1, 200).isEmpty());
    QMetaObject::invokeMethod(m_thread.get(), "connectSerialPort");
    const QByteArray second = frame(12, '\x43');
    ASSERT_TRUE(transmitFromLinkThread(second));
    EXPECT_EQ(m_pty.readPeer(second.size()), second);
    // ... and reads again.
    const QByteArray answer = frame(5, '\x44');
    sendReads({answer});
    EXPECT_EQ(m_registry.callback.frames(), QList<QByteArray>{answer});
}

TEST_F(BerthSerialPortThreadTest, AWriteThatTheSerialThreadDidNotBeginInTimeIsNeverMade)
{
    // The serial thread held by a call queued ahead of the write until the write's wait has given up.
    ThreadHold hold(m_port);
    m_thread->setWriteTimeout(50);
    EXPECT_FALSE(transmitFromLinkThread(frame(6, '\x51')));
    hold.release();
    // The serial thread takes its queue in order: the next write is the first to reach the line.
    m_thread->setWriteTimeout(5000);
    const QByteArray next = frame(8, '\x52');
    ASSERT_TRUE(transmitFromLinkThread(next));
    EXPECT_EQ(m_pty.readPeer(next.size()), next);
}

// At a reply time-out the stack asks for what the line holds: the serial thread reads it though its readyRead has not
// come yet (the thread was held up while the reply came), the frame is handed up, then the ticket answered. Once
// the serial thread is gone nothing can be taken: false, and no answer ever comes.
TEST_F(BerthSerialPortThreadTest, WhatTheLineHoldsIsHandedUpBeforeTheTicketIsAnswered)
{
    ThreadHold hold(m_port);
    const QByteArray reply = frame(6, '\x61');
    m_pty.writePeer(reply);
    const QString station = m_pty.stationPath();
    QMetaObject::invokeMethod(
        m_port,
        [&]() {
            QDeadlineTimer deadline(10000);
            while (bytesWaitingAt(station) < reply.size() && !deadline.hasExpired())
                QThread::msleep(1);
        },
        Qt::QueuedConnection);
    EXPECT_TRUE(m_thread->takeArrived(7));
    hold.release();
    const QList<QByteArray> expected{reply, QByteArray("taken 7")};
    EXPECT_TRUE(QTest::qWaitFor([&]() { return m_registry.callback.frames().size() >= 2; }, 5000));
    EXPECT_EQ(m_registry.callback.frames(), expected);

    m_thread->quit();
    ASSERT_TRUE(m_thread->wait(5000));
    EXPECT_FALSE(m_thread->takeArrived(8));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_registry.callback.frames(), expected);
}

TEST_F(BerthSerialPortThreadTest, ReopensAClosedPortToSend)
{
    SerialPort* port = m_port;
    QMetaObject::invokeMethod(
        port, [port]() { port->close(); }, Qt::BlockingQueuedConnection);
    const QByteArray sent = frame(7, '\x21');
    ASSERT_TRUE(transmitFromLinkThread(sent));
    EXPECT_EQ(m_pty.readPeer(sent.size()), sent);
    const QByteArray answer = frame(9, '\x22');
    sendReads({answer});
    EXPECT_EQ(m_registry.callback.frames(), QList<QByteArray>{answer});
}

TEST_F(BerthSerialPortThreadTest, UnregisteringWaitsForAHandOverAndEndsTheCallbacksUse)
{
    // The thread is told to end while a frame is being handed up: its unregistration must wait for the hand-over.
    std::atomic<int> unregisteredDuringHandOver{-1};
    m_registry.callback.onNextReceive([&]() {
        m_thread->quit();
        QDeadlineTimer deadline(500);
        while (m_registry.unregistrations == 0 && !deadline.hasExpired())
            QThread::msleep(5);
        unregisteredDuringHandOver = m_registry.unregistrations.load();
    });
    sendReads({frame(4)});
    ASSERT_TRUE(m_thread->wait(5000));
    EXPECT_EQ(unregisteredDuringHandOver, 0);
    EXPECT_EQ(m_registry.unregistrations, 1);
    // Whatever is still queued for cutting no longer reaches the callback.
    m_thread->processDataRead();
    EXPECT_EQ(m_registry.callback.afterUnregistering(), 0);
}

TEST(BerthWorkerTest, ChangingThePortReplacesPortAndThread)
{
    apptest::application();
    SerialPtyPair first;
    SerialPtyPair second;
    ASSERT_TRUE(first.ready() && second.ready());
    RecordingRegistry registry;
    CBerthWorker worker(nullptr, first.stationPath(), new SerialPort(first.stationPath()), &registry, false,
                        kBatteryTool);
    worker.CreateSerialPortThread();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return registry.registrations == 1; }, 5000));
    EXPECT_EQ(registry.mode, 0);

    worker.ChangeSerialPort(QString());
    EXPECT_EQ(worker.serialPortThread(), nullptr);
    EXPECT_EQ(registry.unregistrations, 1);

    worker.SetProductionMode(true);
    emit worker.sig_changeSerialPort(second.stationPath());
    ASSERT_NE(worker.serialPortThread(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return registry.registrations == 2; }, 5000));
    EXPECT_EQ(registry.mode, 1);
    QByteArray sent = frame(6, '\x31');
    EXPECT_TRUE(worker.serialPortThread()->packetTransmit(reinterpret_cast<uint8_t*>(sent.data()),
                                                          static_cast<uint16_t>(sent.size())));
    EXPECT_EQ(second.readPeer(sent.size()), sent);
}

TEST(BerthWorkerTest, APortThatCannotOpenEndsTheThreadUnregistered)
{
    apptest::application();
    RecordingRegistry registry;
    QTemporaryDir dir;
    auto worker = std::make_unique<CBerthWorker>(nullptr, dir.filePath("absent"),
                                                 new SerialPort(dir.filePath("absent")), &registry, true, kBatteryTool);
    worker->CreateSerialPortThread();
    ASSERT_NE(worker->serialPortThread(), nullptr);
    ASSERT_TRUE(worker->serialPortThread()->wait(5000));
    EXPECT_EQ(registry.registrations, 0);
    QByteArray sent = frame(2);
    EXPECT_FALSE(worker->serialPortThread()->packetTransmit(reinterpret_cast<uint8_t*>(sent.data()),
                                                            static_cast<uint16_t>(sent.size())));

    // A registration asked for afterwards (a connection's restart) is taken back before the thread goes: the
    // stack never keeps a link that is freed.
    emit worker->sig_registerConnection();
    EXPECT_EQ(registry.registrations, 1);
    worker.reset();
    EXPECT_EQ(registry.unregistrations, 1);
}

// A test process that ends without its destructors (a death test's child that fails, a sanitizer's report)
// takes its socat with it: a socat left running keeps the death test's pipe open and its parent waits forever.
TEST(SerialPtyPairTest, SocatEndsWithTheProcessThatStartedIt)
{
    // The child ends without its destructors: its pair's folder is made in one of this process's, which goes
    // with what the child left in it.
    QTemporaryDir childTemp;
    ASSERT_TRUE(childTemp.isValid());
    int pidPipe[2];
    ASSERT_EQ(::pipe(pidPipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pidPipe[0]);
        qputenv("TMPDIR", QFile::encodeName(childTemp.path()));
        SerialPtyPair pair;
        const qint64 pid = pair.ready() ? pair.socatPid() : 0;
        [[maybe_unused]] const ssize_t written = ::write(pidPipe[1], &pid, sizeof pid);
        ::_exit(0);
    }
    ::close(pidPipe[1]);
    qint64 socat = 0;
    const ssize_t got = ::read(pidPipe[0], &socat, sizeof socat);
    ::close(pidPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof socat));
    ASSERT_GT(socat, 0);
    // Gone, or a zombie that nobody has reaped yet.
    const auto ended = [socat] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(socat));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close < 0 || line.mid(close + 2, 1) == "Z";
    };
    const bool socatEnded = QTest::qWaitFor(ended, 5000);
    if (!socatEnded)
        ::kill(static_cast<pid_t>(socat), SIGKILL);
    EXPECT_TRUE(socatEnded);
}

} // namespace
} // namespace berthtest
