// The watch on the answers when the handling of one answer holds the client's thread past the time-out of the next
// request and runs the event loop meanwhile (as a box or a wait does), while the client's next bytes stay unread:
// an answer waiting when the time-out fires came in time, is handled once after that handling, and the session
// goes on; without one the time-out stands, and the session ends without its socket going from under the handling.
// Over TLS and plain.
#include "ClientLoopback.h"
#include "EarlierTimers.h"
#include "HeldThread.h"

#include "protocol/AcknowledgeData.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

constexpr int kHeldTimeoutMs = 100;
constexpr int kNetworkConfigRequest = 209;

struct HeldCase {
    const char* name;
    bool tls;
    bool answered;
};

// What the client, in its thread, told, and what the controller received; read across the threads.
struct Told {
    std::atomic<int> started{0};
    std::atomic<int> errors{0};
    std::atomic<int> timeouts{0};
    std::atomic<int> general{0};
    std::atomic<int> network{0};
    // -1 while the handling holds the thread; then whether the peer's part and an outcome came.
    std::atomic<int> held{-1};
    std::mutex mutex;
    std::condition_variable requestReceived;
    bool received = false;
};

} // namespace

using CommClientHeldThread = ClientLoopback;

TEST_F(CommClientHeldThread, AnAnswerWaitingWhenTheTimeOutFiresCameInTime)
{
    const std::vector<HeldCase> cases = {
        {"TLS, answered", true, true},
        {"plain, answered", false, true},
        {"TLS, not answered", true, false},
        {"plain, not answered", false, false},
    };
    for (const HeldCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController controller;
        if (row.tls)
            listenTls(controller);
        else
            ASSERT_TRUE(controller.listenPlain());
        Told told;
        if (!row.answered)
            controller.ignore(kNetworkConfigRequest);
        QObject::connect(&controller, &SimulatedController::frameReceived, &controller, [&](int frame) {
            if (frame != kNetworkConfigRequest)
                return;
            std::unique_lock<std::mutex> lock(told.mutex);
            told.received = true;
            told.requestReceived.notify_all();
        });
        QThread thread;
        QObject inThread;
        inThread.moveToThread(&thread);
        thread.start();
        CommClient* held = nullptr;
        HeldThread::runIn(inThread, [&] {
            held = new CommClient(nullptr);
            held->setTlsSettings(tlsSettings());
            held->setDefaultPorts(controller.port(), controller.port());
            // The watch from the held request on only: the start of the session and a first answer take their
            // time on a loaded machine.
            held->setReplyTimeout(0);
            // No echo: the only bytes the controller sends are the answers.
            held->setEchoIntervals(10 * kWaitMs, 10 * kWaitMs);
            // A reconnection, which neither outcome may bring, comes soon enough to be seen.
            held->setReconnectionDelays(20, 160);
            QObject::connect(held, &CommClient::startSessionAck, [&] { ++told.started; });
            QObject::connect(held, &CommClient::clientError, [&](const QString&, QAbstractSocket::SocketError e) {
                ++told.errors;
                if (e == QAbstractSocket::SocketTimeoutError)
                    ++told.timeouts;
            });
            QObject::connect(held, &CommClient::networkConfigReply, [&] { ++told.network; });
            // The handling of the first answer sends the next request under the watch and holds the thread
            // until the controller has its part done (answered, or received the request it leaves unanswered)
            // and the time-out has come due; then it runs the event loop until the answer is taken in, or the
            // watch has ended the session.
            QObject::connect(held, &CommClient::ctrlGenParamReply, [&] {
                ++told.general;
                QElapsedTimer clock;
                clock.start();
                held->setReplyTimeout(kHeldTimeoutMs);
                held->networkConfigReading();
                QAbstractSocket& socket = *held->socket();
                bool peerDone = false;
                if (row.answered) {
                    peerDone = HeldThread::waitForBytes(socket);
                } else {
                    std::unique_lock<std::mutex> lock(told.mutex);
                    peerDone = told.requestReceived.wait_for(lock, std::chrono::milliseconds(HeldThread::kLimitMs),
                                                             [&] { return told.received; });
                }
                const bool outcome = peerDone && HeldThread::holdPastTimeOut(clock, 0, kHeldTimeoutMs, [&] {
                                         return told.errors > 0
                                                || (held->socket() && held->socket()->bytesAvailable() > 0);
                                     });
                told.held = outcome ? 1 : 0;
            });
            held->connection(QStringLiteral("127.0.0.1"), 0, row.tls, -1);
        });
        ASSERT_TRUE(waitFor([&] { return told.started == 1 || told.errors > 0; }));
        ASSERT_EQ(told.errors, 0);
        HeldThread::runIn(
            inThread, [&] { held->ctrlGenParamReading(); }, false);
        ASSERT_TRUE(waitFor([&] { return told.held >= 0; }));
        EXPECT_EQ(told.held, 1) << "the controller's part did not come, or neither an answer nor an error was told";
        EXPECT_TRUE(waitFor([&] { return told.network + told.errors > 0; }));
        EXPECT_EQ(told.general, 1);
        int awaited = -1;
        bool socketLeft = true;
        CommClient::Enum_ConnectionState state = CommClient::DisconnectedState;
        HeldThread::runIn(inThread, [&] {
            awaited = held->awaitedReplies();
            state = held->connectionState();
            socketLeft = held->socket() != nullptr;
        });
        EXPECT_EQ(awaited, 0);
        if (row.answered) {
            // Handled once, as in time, and the session goes on, on its first connection.
            EXPECT_EQ(told.network, 1);
            EXPECT_EQ(told.errors, 0) << "a controller that answered in time was told as not answering";
            EXPECT_EQ(state, CommClient::ConnectedState);
            EXPECT_EQ(controller.openConnections(), 1);
        } else {
            // The time-out stands: told once, the session over for good.
            EXPECT_EQ(told.network, 0);
            EXPECT_EQ(told.errors, 1);
            EXPECT_EQ(told.timeouts, 1);
            EXPECT_EQ(state, CommClient::DisconnectedState);
            EXPECT_FALSE(socketLeft);
        }
        // A reconnection armed by now has had its turn once a timer of the next reconnection delay has fired in
        // the client's thread: the session had its one socket.
        bool reconnectionTurn = false;
        quint64 sockets = 0;
        HeldThread::runIn(inThread, [&] {
            reconnectionTurn = earlierTimersFired(held->nextReconnectionDelay(), kWaitMs);
            sockets = held->socketsMade();
        });
        EXPECT_TRUE(reconnectionTurn) << "the client's thread served no timer";
        EXPECT_EQ(sockets, 1u) << "reconnected after the outcome";
        EXPECT_EQ(controller.acceptedConnections(), 1);
        HeldThread::runIn(inThread, [&] {
            delete held;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        thread.quit();
        thread.wait();
    }
}

namespace {

// The controller listens with TLS, or plain.
bool listenAs(SimulatedController& controller, bool tls)
{
    if (!tls)
        return controller.listenPlain();
    loopbacktls::listenTls(controller, false, QHostAddress::LocalHost);
    return controller.port() > 0;
}

// Connects without a watch on the answers and without echo: the only bytes the controller sends are the answers.
void connectQuietly(CommClient& client, const SimulatedController& controller, bool tls)
{
    client.setDefaultPorts(controller.port(), controller.port());
    client.setReplyTimeout(0);
    client.setEchoIntervals(10 * HeldThread::kLimitMs, 10 * HeldThread::kLimitMs);
    client.connection(QStringLiteral("127.0.0.1"), 0, tls, -1);
}

} // namespace

// A handler that runs the event loop while the client connects again: the new session's first bytes, read
// meanwhile, are handled once that handling is over (no further bytes come to announce them), and the session goes
// on. Over TLS and plain.
TEST_F(CommClientHeldThread, ASessionMadeAgainWhileAFrameIsHandledIsTakenIn)
{
    int general = 0;
    QObject::connect(client.get(), &CommClient::ctrlGenParamReply, [&] { ++general; });
    for (const bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        SimulatedController controller;
        ASSERT_TRUE(listenAs(controller, tls));
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        general = 0;
        connectQuietly(*client, controller, tls);
        ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
        // The first answer's handling connects again and runs the event loop until the new socket holds the start
        // of its session.
        bool held = false;
        const QMetaObject::Connection again = QObject::connect(client.get(), &CommClient::ctrlGenParamReply, [&] {
            QObject::disconnect(again);
            client->connection(QStringLiteral("127.0.0.1"), 0, tls, -1);
            held = waitFor([&] { return client->socket() && client->socket()->bytesAvailable() > 0; });
        });
        client->ctrlGenParamReading();
        ASSERT_TRUE(waitFor([&] { return general == 1; }));
        EXPECT_TRUE(held) << "the new session's start did not come while the handler ran the event loop";
        EXPECT_TRUE(waitFor([&] { return started.count() == 2; })) << "the new session's start was left unread";
        EXPECT_EQ(client->connectionState(), CommClient::ConnectedState);
        client->ctrlGenParamReading();
        EXPECT_TRUE(waitFor([&] { return general == 2; }));
        EXPECT_EQ(controller.acceptedConnections(), 2);
        client->disconnectCommClient(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A handler that runs the event loop while the controller's next answer comes in: its bytes, read from the system
// meanwhile (TLS records among them), are handled once that handling is over, without another byte from the
// controller (no watch, no echo here). Over TLS and plain.
TEST_F(CommClientHeldThread, AnAnswerReadWhileAFrameIsHandledIsHandledAfterIt)
{
    int network = 0;
    QObject::connect(client.get(), &CommClient::networkConfigReply, [&] { ++network; });
    for (const bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        SimulatedController controller;
        ASSERT_TRUE(listenAs(controller, tls));
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        connectQuietly(*client, controller, tls);
        ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
        network = 0;
        bool received = false;
        QObject::connect(&controller, &SimulatedController::frameReceived,
                         [&](int frame) { received = received || frame == kNetworkConfigRequest; });
        // The first answer's handling sends the next request and runs the event loop until the answer's bytes
        // came and were read from the system (poll tells nothing more to read).
        bool held = false;
        const QMetaObject::Connection next = QObject::connect(client.get(), &CommClient::ctrlGenParamReply, [&] {
            QObject::disconnect(next);
            client->networkConfigReading();
            bool came = false;
            held = waitFor([&] {
                pollfd peer{static_cast<int>(client->socket()->socketDescriptor()), POLLIN, 0};
                const bool readable = ::poll(&peer, 1, 0) == 1;
                came = came || (received && readable);
                return came && !readable;
            });
        });
        client->ctrlGenParamReading();
        ASSERT_TRUE(waitFor([&] { return held; })) << "the next answer did not come while the handler ran the loop";
        EXPECT_TRUE(waitFor([&] { return network == 1; })) << "the answer read meanwhile was left unhandled";
        EXPECT_EQ(client->connectionState(), CommClient::ConnectedState);
        client->disconnectCommClient(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

struct WaitingBytesCase {
    const char* name;
    QByteArray bytes;
    bool answered;
};

QByteArray headerText(int version, int frameId, int length)
{
    return QByteArray::number(2).rightJustified(4, '0') + QByteArray::number(3).rightJustified(4, '0')
           + QByteArray::number(version).rightJustified(4, '0') + QByteArray::number(frameId).rightJustified(4, '0')
           + QByteArray::number(length).rightJustified(version <= 3 ? 6 : 8, '0')
           + QByteArray(version <= 3 ? 8 : 6, ' ');
}

} // namespace

// What waits unread when the watch fires while a frame is being handled, looked at before the loop takes it: a
// whole answer behind many echo answers came in time and is handled after; bytes that hold no whole answer (a
// header that does not decode, a length past its version's or at it with the payload missing, echo answers only, a
// cut answer) leave the time-out standing, told once.
TEST_F(CommClientHeldThread, WhatWaitsWhenTheTimeOutFiresInAHandlerIsJudgedByWholeFrames)
{
    SimulatedController controller;
    ASSERT_TRUE(controller.listenPlain());
    const QByteArray answer = controller.frameBytes(101, [](Kelvo3FrameData* payload) {
        auto* data = static_cast<AcknowledgeData*>(payload);
        data->setIStatus(1);
        data->setIAcknowledgedFrameId(102);
    });
    const QByteArray echoes = controller.frameBytes(6).repeated(2000);
    const std::vector<WaitingBytesCase> cases = {
        {"many echo answers, then an answer", echoes + answer, true},
        {"a header that does not decode", QByteArray(30, 'Z') + answer, false},
        {"a length past its version's", headerText(10, 101, 99999999 + 1) + answer, false},
        {"a length past its version's, version 3", headerText(3, 101, 999999 + 1) + answer, false},
        {"a length at its version's, payload missing", headerText(10, 101, 99999999) + answer, false},
        {"echo answers only", echoes, false},
        {"a cut answer", echoes + answer.left(answer.size() - 1), false},
    };
    for (const WaitingBytesCase& row : cases) {
        SCOPED_TRACE(row.name);
        QSignalSpy started(client.get(), &CommClient::startSessionAck);
        QSignalSpy acks(client.get(), &CommClient::ack);
        QSignalSpy errors(client.get(), &CommClient::clientError);
        connectQuietly(*client, controller, false);
        ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
        controller.ignore(kNetworkConfigRequest);
        // The first answer's handling has the bytes sent and waits until all are unread in the client; then it
        // sends a request under the watch and holds the thread past its time-out before it runs the event loop.
        bool held = false;
        const QMetaObject::Connection next = QObject::connect(client.get(), &CommClient::ctrlGenParamReply, [&] {
            QObject::disconnect(next);
            controller.sendBytes(row.bytes);
            if (!waitFor([&] { return client->socket()->bytesAvailable() >= row.bytes.size(); }))
                return;
            QElapsedTimer clock;
            clock.start();
            client->setReplyTimeout(kHeldTimeoutMs);
            client->networkConfigReading();
            held = HeldThread::holdPastTimeOut(clock, 0, kHeldTimeoutMs, [] { return true; });
        });
        client->ctrlGenParamReading();
        ASSERT_TRUE(waitFor([&] { return held; })) << "the bytes did not come while the handler ran";
        if (row.answered) {
            EXPECT_TRUE(waitFor([&] { return acks.count() == 1; }));
            EXPECT_EQ(errors.count(), 0) << "an answer that had come was told as missing";
            EXPECT_EQ(client->awaitedReplies(), 0);
            EXPECT_EQ(client->connectionState(), CommClient::ConnectedState);
        } else {
            ASSERT_TRUE(waitFor([&] { return errors.count() > 0; }));
            EXPECT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
            EXPECT_EQ(acks.count(), 0);
            EXPECT_EQ(client->connectionState(), CommClient::DisconnectedState);
        }
        controller.ignore(kNetworkConfigRequest, false);
        client->disconnectCommClient(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
