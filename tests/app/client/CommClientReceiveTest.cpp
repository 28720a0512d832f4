// The receive loop of the controller client against a misbehaving simulated controller: frames delivered
// slowly or byte by byte, a bad frame followed by a good one, streams that cannot be cut into frames (garbage,
// wrong lengths, a header without version) and frames cut by a closed connection.
#include "ClientLoopback.h"

#include "protocol/AcknowledgeData.h"
#include "protocol/Kelvo3FrameHeader.h"

#include <vector>

namespace {

QByteArray acknowledgement(const SimulatedController& controller, int frameId)
{
    return controller.frameBytes(101, [&](Kelvo3FrameData* payload) {
        auto* data = static_cast<AcknowledgeData*>(payload);
        data->setIStatus(1);
        data->setIAcknowledgedFrameId(frameId);
    });
}

QList<int> acknowledgedFrames(const QSignalSpy& spy)
{
    QList<int> frames;
    for (const QList<QVariant>& arguments : spy)
        frames << arguments.at(1).toInt();
    return frames;
}

} // namespace

using CommClientReceive = ClientLoopback;

TEST_F(CommClientReceive, SlowAndPiecewiseDeliveryGivesTheSignalsOfWholeFrames)
{
    const std::vector<std::pair<const char*, SimulatedController::Behaviour>> cases = {
        {"one write", SimulatedController::Normal},
        {"pieces of 7 bytes", SimulatedController::Slow},
        {"byte by byte", SimulatedController::ByteByByte},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        SimulatedController controller;
        listenTls(controller);
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        QSignalSpy started(&client, &CommClient::startSessionAck);
        client.connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
        QSignalSpy acks(&client, &CommClient::ack);
        QSignalSpy errors(&client, &CommClient::deserialisationError);
        controller.setBehaviour(row.second);
        controller.sendBytes(acknowledgement(controller, 102) + acknowledgement(controller, 103)
                             + acknowledgement(controller, 104));
        ASSERT_TRUE(waitFor([&] { return acks.count() == 3; }));
        EXPECT_EQ(acknowledgedFrames(acks), (QList<int>{102, 103, 104}));
        EXPECT_EQ(errors.count(), 0);
        EXPECT_EQ(client.connectionState(), CommClient::ConnectedState);
    }
}

// A frame whose payload cannot be decoded is reported and dropped; the frames behind it in the buffer are
// handled at once, without waiting for more bytes.
TEST_F(CommClientReceive, GoodFrameAfterABadOneIsDispatched)
{
    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    QSignalSpy acks(client.get(), &CommClient::ack);
    QSignalSpy errors(client.get(), &CommClient::deserialisationError);
    QSignalSpy states(client.get(), &CommClient::sg_connectionStateChange);
    // Frame 74 has no payload class on receipt; the acknowledgement's status field is not a number.
    QByteArray unknown = controller.frameBytes(74);
    Kelvo3FrameHeader header;
    header.setSenderId(2);
    header.setClientId(3);
    header.setProtocolVersion(10);
    header.setFrameId(74);
    const QByteArray payload("x\x10", 2);
    unknown = QByteArray(header.encode(payload.size()).c_str()) + payload;
    controller.sendBytes(unknown + acknowledgement(controller, 102));
    ASSERT_TRUE(waitFor([&] { return acks.count() == 1; }));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 74);
    EXPECT_EQ(acknowledgedFrames(acks), (QList<int>{102}));
    EXPECT_EQ(states.count(), 0);
}

struct BrokenStreamCase {
    const char* name;
    SimulatedController::Behaviour behaviour;
    QByteArray raw; // sent as it is when not empty
};

// A stream that cannot be cut into frames drops the connection; the client comes back after a wait that
// doubles with each broken stream (no loop at once), without reporting an error, and the first wait again once
// a session runs.
TEST_F(CommClientReceive, BrokenStreamsReconnectAfterAGrowingDelay)
{
    const std::vector<BrokenStreamCase> cases = {
        {"garbage", SimulatedController::Garbage, QByteArray()},
        {"negative length", SimulatedController::WrongLength, QByteArray()},
        {"frame id 0", SimulatedController::Normal, QByteArray("000200030010000000000000      ")},
        {"version 0", SimulatedController::Normal, QByteArray("000200030000010100000000      ")},
    };
    for (const BrokenStreamCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController controller;
        listenTls(controller);
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        client.setReconnectionDelays(20, 80);
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        client.connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
        ASSERT_EQ(client.nextReconnectionDelay(), 20);

        // Every later frame of the controller is broken too, so each new session breaks at once.
        controller.setBehaviour(row.behaviour);
        controller.sendBytes(row.raw.isEmpty() ? acknowledgement(controller, 102) : row.raw);
        if (!row.raw.isEmpty())
            controller.setBehaviour(SimulatedController::Garbage);
        ASSERT_TRUE(waitFor([&] { return controller.acceptedConnections() >= 4; }));
        // Three broken streams so far at least: the waits were 20, 40, 80, then stay at 80.
        EXPECT_EQ(client.nextReconnectionDelay(), 80);
        EXPECT_EQ(started.count(), 1);
        EXPECT_EQ(failed.count(), 0);

        controller.setBehaviour(SimulatedController::Normal);
        ASSERT_TRUE(waitFor([&] { return started.count() == 2; }));
        EXPECT_EQ(client.nextReconnectionDelay(), 20);
        EXPECT_EQ(client.connectionState(), CommClient::ConnectedState);
    }
}

TEST_F(CommClientReceive, FrameCutByAClosedConnectionIsNeverDispatched)
{
    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    QSignalSpy acks(client.get(), &CommClient::ack);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    controller.setBehaviour(SimulatedController::CutMidFrame);
    controller.sendBytes(acknowledgement(controller, 102));
    ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
    EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    EXPECT_EQ(acks.count(), 0);
    EXPECT_EQ(client->connectionState(), CommClient::DisconnectedState);
}

TEST_F(CommClientReceive, ControllerDroppingEveryConnectionGivesAnError)
{
    SimulatedController controller;
    listenTls(controller);
    controller.setBehaviour(SimulatedController::DropOnConnect);
    QSignalSpy started(client.get(), &CommClient::startSessionAck);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    client->connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
    ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(controller.acceptedConnections(), 1);
}
