// The session of the controller client against the simulated controller: the echo cadence and its frame,
// the client id and protocol version taken from received headers (both header layouts), the write token and
// the generic acknowledgement.
#include "ClientLoopback.h"

#include "LogCapture.h"

#include "protocol/AcknowledgeData.h"

#include <vector>

using CommClientSession = ClientLoopback;

// Runs on the fixture's own client: short echo intervals are set, the session starts, and the
// frames the controller recorded are compared byte for byte with the expected headers.
TEST_F(CommClientSession, EchoGoesOutAfterTheStartAndThenAtEachIntervalOfSilence)
{
    SimulatedController controller;
    listenTls(controller);
    client->setEchoIntervals(10, 25);
    startSession(controller);
    // Echoes written before the controller's first header carry client id 0; the later ones its id.
    const int before = controller.countReceived(5);
    // Counting from the echoes already there, three more are awaited, so that the last one was
    // written once the client id was known and not with id 0.
    ASSERT_TRUE(waitFor([&] { return controller.countReceived(5) >= before + 3; }));
    const SimulatedController::ReceivedFrame& last = controller.received().last();
    EXPECT_EQ(last.frameId, 5);
    // Sender 0, client id 3 from the controller's headers, version 10, echo, no payload.
    EXPECT_EQ(last.header, QByteArray("000000030010000500000000      "));
    EXPECT_TRUE(last.payload.isEmpty());
    // The start of the session is the first frame, with the client id and version of a client that has
    // received nothing yet.
    EXPECT_EQ(controller.received().first().header, QByteArray("000000000010000100000000      "));
}

// One controller header setting and what the client must make of it. The client follows the
// controller's version up to 10: 4 gives 4, but 12 gives 10.
struct HeaderCase {
    int controllerVersion;
    int controllerClientId;
    int clientVersion;
    const char* requestHeader; // of resultInfoReading(1), payload "1" and its separator
};

TEST_F(CommClientSession, RequestsCarryTheClientIdAndVersionOfTheLastReceivedHeader)
{
    // The headers are 30 characters in both layouts. Version 3 writes the payload length in six
    // digits and pads with eight spaces ("000002"), versions 4 and 10 in eight digits with six
    // spaces ("00000002"). The length is 2 because the separator after "1" counts.
    const std::vector<HeaderCase> cases = {
        {3, 7, 3, "0000000700030240000002        "},
        {10, 7, 10, "000000070010024000000002      "},
        {12, 9, 10, "000000090010024000000002      "},
        {4, 1, 4, "000000010004024000000002      "},
    };
    for (const HeaderCase& row : cases) {
        SCOPED_TRACE(row.controllerVersion);
        SimulatedController controller;
        listenTls(controller);
        controller.setProtocolVersion(row.controllerVersion);
        controller.setClientId(row.controllerClientId);
        // A new client for each row, so that no id or version learned in one row reaches the next.
        // Declared after the controller, it is destroyed before it.
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        QSignalSpy started(&client, &CommClient::startSessionAck);
        client.connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        // The request must wait for this signal: until a header has come in, the client has no id
        // or version of the controller's to put in its own.
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
        EXPECT_EQ(started.at(0).at(0).toInt(), row.controllerClientId);
        EXPECT_EQ(client.clientId(), row.controllerClientId);
        EXPECT_EQ(client.protocolVersion(), row.clientVersion);
        client.resultInfoReading(1);
        ASSERT_TRUE(waitFor([&] { return controller.countReceived(240) == 1; }));
        EXPECT_EQ(controller.received().last().header, QByteArray(row.requestHeader));
        EXPECT_EQ(controller.received().last().payload, QByteArray("1\x10"));
    }
}

struct TokenCase {
    const char* name;
    int refusal; // error code of the controller's refusal of the token request, 0 when it accepts
    bool release; // then release the token
    // Name of the last signal the row expects; it is only compared as text below, never used to
    // connect.
    const char* signal;
    bool tokenAfter;
};

TEST_F(CommClientSession, WriteTokenAnswers)
{
    const std::vector<TokenCase> cases = {
        {"taken", 0, false, "takeTokenOk", true},
        {"taken and released", 0, true, "releaseTokenOk", false},
        {"held by another client", 12, false, "sg_tokenAlreadyTaken", false},
        {"refused otherwise", 5, false, "deconnection", false},
    };
    for (const TokenCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController controller;
        listenTls(controller);
        controller.refuse(7, row.refusal);
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        QSignalSpy started(&client, &CommClient::startSessionAck);
        client.connection(QStringLiteral("127.0.0.1:%1").arg(controller.port()), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
        // Spied on only from here, so the counts leave out whatever the start of the session
        // emitted.
        QSignalSpy taken(&client, &CommClient::takeTokenOk);
        QSignalSpy released(&client, &CommClient::releaseTokenOk);
        QSignalSpy already(&client, &CommClient::sg_tokenAlreadyTaken);
        QSignalSpy refused(&client, &CommClient::deconnection);
        client.takeWriteToken();
        // Any of the three answers ends the wait, so a wrong one shows up in the counts below
        // instead of as a time-out.
        ASSERT_TRUE(waitFor([&] { return taken.count() + already.count() + refused.count() > 0; }));
        if (row.release) {
            client.releaseWriteToken();
            ASSERT_TRUE(waitFor([&] { return released.count() > 0; }));
        }
        // A std::string, because == between two const char* would compare addresses.
        const std::string signal = row.signal;
        // Judged by the refusal and not by the signal: the row that also releases the token names
        // releaseTokenOk, yet must have seen takeTokenOk once before.
        EXPECT_EQ(taken.count(), row.refusal == 0 ? 1 : 0);
        EXPECT_EQ(released.count(), signal == "releaseTokenOk" ? 1 : 0);
        EXPECT_EQ(already.count(), signal == "sg_tokenAlreadyTaken" ? 1 : 0);
        ASSERT_EQ(refused.count(), signal == "deconnection" ? 1 : 0);
        if (!refused.isEmpty()) {
            // In order: the client id, the error code of the refusal and the id of the refused
            // frame, here 3, 5 and 7.
            EXPECT_EQ(refused.at(0).at(0).toInt(), 3);
            EXPECT_EQ(refused.at(0).at(1).toInt(), 5);
            EXPECT_EQ(refused.at(0).at(2).toInt(), 7);
        }
        EXPECT_EQ(client.isWriteTokenTaken(), row.tokenAfter);
        // Without the token, a release sends nothing.
        if (!row.tokenAfter) {
            client.releaseWriteToken();
            // The echo is a marker: frames arrive in the order written, so once it is there, a
            // release written before it would have been counted too. The one release allowed is
            // that of the row which held the token.
            client.sendEcho();
            ASSERT_TRUE(waitFor([&] { return controller.countReceived(5) > 0; }));
            EXPECT_EQ(controller.countReceived(8), row.release ? 1 : 0);
        }
    }
}

TEST_F(CommClientSession, GenericAcknowledgementsGiveAckOrDeconnection)
{
    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    QSignalSpy acks(client.get(), &CommClient::ack);
    QSignalSpy refused(client.get(), &CommClient::deconnection);
    // Builds the bytes of a frame 101. The cast holds only because the payload made for that id is
    // an AcknowledgeData.
    const auto acknowledgement = [&](int status, int error, int frameId) {
        return controller.frameBytes(101, [&](Kelvo3FrameData* payload) {
            auto* data = static_cast<AcknowledgeData*>(payload);
            data->setIStatus(status);
            data->setIErrorId(error);
            data->setIAcknowledgedFrameId(frameId);
        });
    };
    // Both frames go out in one write, so the client may find them in a single read and must still
    // tell them apart. Status 1 becomes ack with the frame id 102; status 0 becomes deconnection
    // with error 9 and frame id 103.
    controller.sendBytes(acknowledgement(1, 0, 102) + acknowledgement(0, 9, 103));
    ASSERT_TRUE(waitFor([&] { return acks.count() + refused.count() == 2; }));
    ASSERT_EQ(acks.count(), 1);
    EXPECT_EQ(acks.at(0), (QList<QVariant>{3, 102}));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0), (QList<QVariant>{3, 9, 103}));
}

TEST_F(CommClientSession, NothingIsWrittenWhileNotConnected)
{
    QSignalSpy states(client.get(), &CommClient::sg_connectionStateChange);
    // Must exist before the two calls, whose refusal shows only in the log: no state change is
    // emitted and the client stays disconnected.
    LogCapture log;
    client->resultInfoReading(1);
    client->sendEcho();
    EXPECT_TRUE(log.contains(" cannot emit : Connection state != ConnectedState"));
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(client->connectionState(), CommClient::DisconnectedState);
}
