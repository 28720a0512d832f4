// The watch on the answers of an open session against simulated controllers over loopback TLS: a controller that
// goes silent, stops half-way through a frame, lets its bytes trickle or only answers the echo ends the session
// with a time-out once the time-out has passed; a reply that does not decode, or comes under an unknown frame id,
// is reported at once; answered requests and an idle session are never cut off.
#include "ClientLoopback.h"
#include "EarlierTimers.h"
#include "SanitizedBuild.h"
#include "TestTimeScale.h"

#include <QElapsedTimer>
#include <QTimer>

#include <vector>

namespace {

constexpr int kTimeoutMs = 800;

struct MisbehaviourCase {
    const char* name;
    SimulatedController::Behaviour behaviour;
    // From the first byte on (the start of the session is not answered either), or from the first request on.
    bool fromTheStart;
    // The frame id reported as not decoding; 0: the session ends with a time-out.
    int undecodedFrame;
    // The controller answers the echo but not the request.
    bool echoesOnly = false;
};

} // namespace

using CommClientReplyTimeout = ClientLoopback;

TEST_F(CommClientReplyTimeout, MisbehavingControllersEndWithTheirErrorWithinTheTimeOut)
{
    const std::vector<MisbehaviourCase> cases = {
        {"silent after connecting", SimulatedController::Silent, true, 0},
        {"silent after the session start", SimulatedController::Silent, false, 0},
        {"truncated frame", SimulatedController::Truncated, false, 0},
        {"truncated start of session", SimulatedController::Truncated, true, 0},
        {"slow bytes", SimulatedController::Trickle, false, 0},
        {"slow bytes from the start", SimulatedController::Trickle, true, 0},
        {"answers only the echo", SimulatedController::Normal, false, 0, true},
        {"reply that does not decode", SimulatedController::Undecodable, false, 204},
        {"unknown frame id", SimulatedController::UnknownFrameId, false, 74},
    };
    for (const MisbehaviourCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController controller;
        listenTls(controller);
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        client.setReconnectionDelays(20, 160);
        // A reply that does not decode is reported without waiting for a time-out: the time-out is then longer
        // than the test waits, and the report alone ends the wait.
        client.setReplyTimeout(row.undecodedFrame != 0 ? 2 * kWaitMs : kTimeoutMs);
        // Echoes go out and are answered all along the wait.
        client.setEchoIntervals(50, 100);
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        QSignalSpy undecoded(&client, &CommClient::deserialisationError);
        if (row.fromTheStart)
            controller.setBehaviour(row.behaviour);
        // The time-out's own length as this run's event loop keeps it: a timer of the same length started with
        // the watch, when it fired.
        QElapsedTimer clock;
        qint64 ownMs = -1;
        QTimer own;
        own.setSingleShot(true);
        QObject::connect(&own, &QTimer::timeout, &own, [&] { ownMs = clock.elapsed(); });
        // When the session ended with its error, from the watch's start (told while the timer lives).
        qint64 failedMs = -1;
        QObject::connect(&client, &CommClient::clientError, &own, [&] {
            if (failedMs < 0)
                failedMs = clock.elapsed();
        });
        clock.start();
        own.start(kTimeoutMs);
        client.connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        if (!row.fromTheStart) {
            ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
            if (row.echoesOnly)
                controller.ignore(203);
            else
                controller.setBehaviour(row.behaviour);
            clock.restart();
            own.start(kTimeoutMs);
            client.ctrlGenParamReading();
        }
        if (row.undecodedFrame != 0) {
            // The echoes' answers go out spoilt in the same way: one may be reported before the reply, or with it
            // when a loaded machine looks late. The reply is reported at once, not at a time-out.
            const auto replyReported = [&] {
                for (const QList<QVariant>& report : undecoded) {
                    if (report.at(0).toInt() == row.undecodedFrame)
                        return true;
                }
                return false;
            };
            ASSERT_TRUE(waitFor([&] { return replyReported() || failed.count() > 0; }));
            EXPECT_TRUE(replyReported());
            EXPECT_EQ(failed.count(), 0);
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return failed.count() + undecoded.count() > 0 && ownMs >= 0; }));
        const qint64 elapsed = failedMs;
        EXPECT_EQ(started.count(), row.fromTheStart ? 0 : 1);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
        EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("no answer")))
            << failed.at(0).at(0).toString().toStdString();
        // Not before the time-out (timers may fire a little early), and within another time-out of the moment
        // when the run's own timer of that length fired (outside the sanitized builds).
        EXPECT_GE(elapsed, kTimeoutMs * 9 / 10);
        if (!kSanitizedBuild) {
            EXPECT_LT(elapsed, ownMs + kTimeoutMs) << "the run's own timer fired after " << ownMs << " ms";
        }
        // The session is over for good: no socket, no reconnection.
        EXPECT_EQ(client.connectionState(), CommClient::DisconnectedState);
        EXPECT_EQ(client.socket(), nullptr);
        EXPECT_EQ(client.awaitedReplies(), 0);
        // A reconnection armed by now has had its turn once a timer of the next reconnection delay has fired.
        const quint64 sockets = client.socketsMade();
        ASSERT_TRUE(earlierTimersFired(client.nextReconnectionDelay(), kWaitMs));
        EXPECT_EQ(client.socketsMade(), sockets) << "reconnected after the time-out";
        EXPECT_EQ(controller.acceptedConnections(), 1);
        if (row.echoesOnly) {
            EXPECT_TRUE(waitFor([&] { return controller.countReceived(5) >= 2; }));
        }
    }
}

// Requests answered, however many are sent at once, are no reason to end a session; once nothing is awaited,
// an idle session stays open however long it lasts.
TEST_F(CommClientReplyTimeout, AnsweredRequestsAndIdleSessionsAreNeverCutOff)
{
    // The watch is on from the connection: the start of the session waits for the TLS handshake, whose both ends
    // run in this one thread. On a loaded machine the first handshake of a process (the TLS library set up, the
    // certificates read) took up to 300 ms, and the first answer to the nine requests up to 160 ms: the time-out
    // that answered requests must never reach stands well above both.
    constexpr int kShortMs = 1000 * kTestTimeScale;
    SimulatedController controller;
    listenTls(controller);
    client->setReplyTimeout(kShortMs);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    startSession(controller);
    EXPECT_EQ(client->awaitedReplies(), 0);
    QSignalSpy general(client.get(), &CommClient::ctrlGenParamReply);
    QSignalSpy network(client.get(), &CommClient::networkConfigReply);
    QSignalSpy workgroup(client.get(), &CommClient::workgroupInfoReadingReply);
    for (int round = 0; round < 3; ++round) {
        client->ctrlGenParamReading();
        client->networkConfigReading();
        client->workingGroupInfoRequest();
    }
    EXPECT_EQ(client->awaitedReplies(), 9);
    ASSERT_TRUE(waitFor([&] { return workgroup.count() == 3; }));
    EXPECT_EQ(general.count(), 3);
    EXPECT_EQ(network.count(), 3);
    EXPECT_EQ(client->awaitedReplies(), 0);
    QTest::qWait(kShortMs * 3);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(client->connectionState(), CommClient::ConnectedState);
}
