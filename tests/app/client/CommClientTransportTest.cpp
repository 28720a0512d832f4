// The connection of the controller client against simulated controllers over loopback, with real TLS: the
// choice of address and port, the state signals, the end of a session, TLS failures and the plain fall-back
// (only for a controller that does not speak TLS).
#include "ClientLoopback.h"

#include "LogCapture.h"
#include "LogLevelScope.h"
#include "RefusingPort.h"

#include <QFileInfo>
#include <QSslSocket>

#include <vector>

namespace {

struct AddressCase {
    const char* name;
    // %1 is the port of the TLS controller.
    const char* address;
    bool encrypt;
    // Which controller takes the session: 't' the TLS one, 'p' the plain one, 0 none (the client reports an
    // error).
    char reached;
};

} // namespace

using CommClientTransport = ClientLoopback;

// An address may name its port ("host:port", 1 to 65534), used only with TLS; without one TLS goes to the TLS
// port and plain to the plain port; anything else after ":" makes the whole text the host.
TEST_F(CommClientTransport, AddressAndPortTable)
{
    const std::vector<AddressCase> cases = {
        {"tls default port", "127.0.0.1", true, 't'},  {"plain default port", "127.0.0.1", false, 'p'},
        {"tls named port", "127.0.0.1:%1", true, 't'}, {"plain ignores named port", "127.0.0.1:%1", false, 'p'},
        {"port zero", "127.0.0.1:0", true, 0},         {"port 65535", "127.0.0.1:65535", true, 0},
        {"port not a number", "127.0.0.1:x", true, 0},
    };
    for (const AddressCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController tls;
        listenTls(tls);
        SimulatedController plain;
        ASSERT_TRUE(plain.listenPlain());
        SimulatedController other; // the TLS default when the address names the port
        listenTls(other);
        CommClient client(nullptr);
        client.setTlsSettings(tlsSettings());
        QString address = QString::fromLatin1(row.address);
        address.replace(QStringLiteral("%1"), QString::number(tls.port()));
        const bool named = address.contains(QLatin1Char(':'));
        client.setDefaultPorts(named ? other.port() : tls.port(), plain.port());
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        client.connection(address, 0, row.encrypt, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() + failed.count() > 0; }));
        EXPECT_EQ(client.ipAddress(), address);
        if (row.reached == 0) {
            EXPECT_EQ(started.count(), 0);
            EXPECT_EQ(tls.acceptedConnections() + plain.acceptedConnections() + other.acceptedConnections(), 0);
            continue;
        }
        ASSERT_EQ(started.count(), 1);
        SimulatedController& reached = row.reached == 't' ? tls : plain;
        EXPECT_EQ(reached.countReceived(1), 1);
        EXPECT_EQ(client.socket()->peerPort(), reached.port());
        EXPECT_EQ(client.socket()->isEncrypted(), row.encrypt);
        EXPECT_EQ(other.acceptedConnections(), 0);
    }
}

TEST_F(CommClientTransport, Ipv6LoopbackConnectsToTheDefaultPort)
{
    SimulatedController controller;
    listenTls(controller, false, QHostAddress::LocalHostIPv6);
    client->setDefaultPorts(controller.port(), 1);
    QSignalSpy started(client.get(), &CommClient::startSessionAck);
    client->connection(QStringLiteral("::1"), 0, true, -1);
    ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
    EXPECT_EQ(client->socket()->peerAddress(), QHostAddress(QHostAddress::LocalHostIPv6));
}

TEST_F(CommClientTransport, StatesFollowTheSocketAndDisconnectionEndsTheSession)
{
    SimulatedController controller;
    listenTls(controller);
    QSignalSpy states(client.get(), &CommClient::sg_connectionStateChange);
    QSignalSpy released(client.get(), &CommClient::releaseTokenOk);
    startSession(controller);
    ASSERT_GE(states.count(), 2);
    EXPECT_EQ(states.at(0).at(0).value<CommClient::Enum_ConnectionState>(), CommClient::ConnectingState);
    EXPECT_EQ(states.last().at(0).value<CommClient::Enum_ConnectionState>(), CommClient::ConnectedState);
    EXPECT_EQ(released.count(), 0);

    states.clear();
    client->disconnectCommClient(false);
    ASSERT_TRUE(waitFor([&] { return controller.countReceived(3) == 1; }));
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states.at(0).at(0).value<CommClient::Enum_ConnectionState>(), CommClient::DisconnectedState);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 3);
    EXPECT_EQ(client->socket(), nullptr);

    // Again: nothing left to close, nothing emitted, and no error told (a debug line only).
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture log;
    client->disconnectCommClient(false);
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_TRUE(log.contains("DEBUG1 | ") && log.contains("tcpSocketClient is NULL, nothing to close")) << log.text();
    EXPECT_FALSE(log.contains("CRITICAL | ") || log.contains("ERROR | ")) << log.text();
}

// What listens on the TLS port.
enum class TlsPeer {
    Foreign, // a TLS controller whose certificate is signed by a CA the client does not trust
    Refused, // nobody: the connection is refused
    ClosedAtOnce, // a controller that closes every connection at once
    PlainOnly, // a controller without TLS: it reads the TLS greeting as a broken frame and hangs up
    MissingKey // a good TLS controller, but the client has no usable key
};

struct TlsFailureCase {
    const char* name;
    TlsPeer peer;
    bool allowPlain; // the user's switch
    // The plain controller takes the session; otherwise the client reports this error.
    bool fallsBack;
    QAbstractSocket::SocketError error;
};

// A TLS failure is an error unless the controller does not speak TLS at all (its TLS port refuses or closes
// the connection at once) and the user allows the plain fall-back; a fall-back is never silent. A controller
// that speaks TLS but fails the verification, or TLS settings that cannot be used, never lead to plain.
TEST_F(CommClientTransport, TlsFailuresAndThePlainFallback)
{
    const std::vector<TlsFailureCase> cases = {
        {"untrusted controller, no fall-back", TlsPeer::Foreign, false, false,
         QAbstractSocket::SslHandshakeFailedError},
        {"untrusted controller, fall-back allowed", TlsPeer::Foreign, true, false,
         QAbstractSocket::SslHandshakeFailedError},
        {"refused, no fall-back", TlsPeer::Refused, false, false, QAbstractSocket::ConnectionRefusedError},
        {"refused, fall-back allowed", TlsPeer::Refused, true, true, QAbstractSocket::UnknownSocketError},
        {"closed at once, no fall-back", TlsPeer::ClosedAtOnce, false, false, QAbstractSocket::RemoteHostClosedError},
        {"closed at once, fall-back allowed", TlsPeer::ClosedAtOnce, true, true, QAbstractSocket::UnknownSocketError},
        {"controller without TLS, no fall-back", TlsPeer::PlainOnly, false, false,
         QAbstractSocket::RemoteHostClosedError},
        {"controller without TLS, fall-back allowed", TlsPeer::PlainOnly, true, true,
         QAbstractSocket::UnknownSocketError},
        {"client without key, no fall-back", TlsPeer::MissingKey, false, false,
         QAbstractSocket::SslInvalidUserDataError},
        {"client without key, fall-back allowed", TlsPeer::MissingKey, true, false,
         QAbstractSocket::SslInvalidUserDataError},
    };
    for (const TlsFailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController tls;
        if (row.peer == TlsPeer::PlainOnly)
            ASSERT_TRUE(tls.listenPlain());
        else
            listenTls(tls, row.peer == TlsPeer::Foreign);
        quint16 tlsPort = tls.port();
        if (row.peer == TlsPeer::Refused)
            tls.close();
        if (row.peer == TlsPeer::ClosedAtOnce)
            tls.setBehaviour(SimulatedController::DropOnConnect);
        SimulatedController plain;
        ASSERT_TRUE(plain.listenPlain());
        CommClient client(nullptr);
        ClientTlsSettings settings = tlsSettings();
        settings.allowPlainFallback = row.allowPlain;
        if (row.peer == TlsPeer::MissingKey)
            settings.keyFile = QFileInfo(certificates()->clientKey).absolutePath() + QStringLiteral("/absent.key");
        client.setTlsSettings(settings);
        client.setDefaultPorts(tlsPort, plain.port());
        // A reconnection, which no failure may bring, comes soon enough to be seen.
        client.setReconnectionDelays(20, 160);
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        QSignalSpy warned(&client, &CommClient::clientSSLWarning);
        client.connection(QStringLiteral("127.0.0.1"), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() + failed.count() > 0; }));
        if (row.fallsBack) {
            ASSERT_EQ(started.count(), 1);
            EXPECT_EQ(plain.countReceived(1), 1);
            EXPECT_FALSE(client.socket()->isEncrypted());
            EXPECT_EQ(client.plainRetries(), 0); // back to zero at the session start
            ASSERT_EQ(warned.count(), 1);
            EXPECT_TRUE(warned.last().at(0).toString().contains(QStringLiteral("retrying in standard mode")));
            continue;
        }
        ASSERT_TRUE(reconnectionHadItsTurn(client)) << "no timer served";
        EXPECT_EQ(client.socketsMade(), 1u) << "connected again after the failure";
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(plain.acceptedConnections(), 0);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), row.error);
        // One report, with its reason: no warning ahead of it, and no "Unknown error".
        EXPECT_EQ(warned.count(), 0);
        const QString reason = failed.at(0).at(0).toString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reason.contains(QStringLiteral("Unknown error"))) << reason.toStdString();
        if (row.peer == TlsPeer::Foreign) {
            EXPECT_TRUE(reason.contains(QStringLiteral("issuer"), Qt::CaseInsensitive)
                        || reason.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
                << reason.toStdString();
            EXPECT_EQ(tls.countReceived(1), 0);
        }
    }
}

// A TLS session that breaks (the controller spoke TLS) is an error, never resumed in plain.
TEST_F(CommClientTransport, BrokenTlsSessionIsNeverResumedInPlain)
{
    SimulatedController tls;
    listenTls(tls);
    SimulatedController plain;
    ASSERT_TRUE(plain.listenPlain());
    ClientTlsSettings settings = tlsSettings();
    settings.allowPlainFallback = true;
    client->setTlsSettings(settings);
    client->setDefaultPorts(tls.port(), plain.port());
    QSignalSpy started(client.get(), &CommClient::startSessionAck);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    client->connection(QStringLiteral("127.0.0.1"), 0, true, -1);
    ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
    tls.dropConnections();
    ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
    ASSERT_TRUE(reconnectionHadItsTurn(*client)) << "no timer served";
    EXPECT_EQ(client->socketsMade(), 1u) << "connected again after the break";
    EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(plain.acceptedConnections(), 0);
}

TEST_F(CommClientTransport, NatInformationIsNeverConfigured)
{
    QString address = QStringLiteral("x");
    int port = 7;
    EXPECT_FALSE(CommClient::getNATConnectionInfo(1, address, port));
    EXPECT_TRUE(address.isEmpty());
    EXPECT_EQ(port, -1);
}

// Plain fall-backs are counted from one session start to the next: after five, a TLS failure is an error.
TEST_F(CommClientTransport, AtMostFivePlainFallbacksBetweenSessionStarts)
{
    // A TLS port that closes every connection at once: a controller without TLS, each failure a fall-back.
    SimulatedController tls;
    listenTls(tls);
    tls.setBehaviour(SimulatedController::DropOnConnect);
    // The plain port refuses: bound without listening, so that no other test running beside this one can take
    // it and answer.
    const RefusingPort closed;
    ASSERT_NE(closed.port(), 0);
    const quint16 plainPort = closed.port();
    ClientTlsSettings settings = tlsSettings();
    settings.allowPlainFallback = true;
    client->setTlsSettings(settings);
    client->setDefaultPorts(tls.port(), plainPort);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    for (int attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        client->connection(QStringLiteral("127.0.0.1"), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return failed.count() == attempt; }));
        const auto error = failed.last().at(1).value<QAbstractSocket::SocketError>();
        if (attempt <= 5) {
            // The plain attempt was refused.
            EXPECT_EQ(error, QAbstractSocket::ConnectionRefusedError);
            EXPECT_EQ(client->plainRetries(), attempt);
        } else {
            EXPECT_EQ(error, QAbstractSocket::RemoteHostClosedError);
            EXPECT_EQ(client->plainRetries(), 5);
        }
    }
}

// A connected client ends its session when it is destroyed; one that never connected has nothing to close.
TEST_F(CommClientTransport, DestroyingAClientEndsItsSession)
{
    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    QSignalSpy states(client.get(), &CommClient::sg_connectionStateChange);
    client.reset();
    ASSERT_TRUE(waitFor([&] { return controller.countReceived(3) == 1; }));
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states.at(0).at(0).value<CommClient::Enum_ConnectionState>(), CommClient::DisconnectedState);

    CommClient never(nullptr);
    EXPECT_EQ(never.socket(), nullptr);
    EXPECT_EQ(never.senderId(), -1);
    EXPECT_EQ(never.ipAddress(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(never.port(), -1);
}
