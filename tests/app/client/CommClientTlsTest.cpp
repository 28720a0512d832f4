// The TLS of the controller client over loopback against simulated controllers: TLS settings that cannot be used
// stop the connection with their reason (never a connection without a client certificate, never a plain one),
// only forward-secret cipher suites are offered, the controller's certificate must name the fixed peer name, and a
// flight of the client's side of the handshake that leaves in several writes counts once.
#include "ClientLoopback.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/socket.h>

#include <functional>
#include <vector>

namespace {

struct UnusableCase {
    const char* name;
    std::function<void(ClientTlsSettings&, const QString& folder)> spoil;
    // A part of the reason the connection reports.
    const char* reason;
};

QString writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    file.close();
    file.setPermissions(permissions);
    return path;
}

// A loopback port in front of a controller, with a small receive buffer, that passes the bytes of its first
// connection both ways, but stops reading the client once the controller has begun to answer the client's hello, until
// it is let go: the client's next flight then waits in the client's socket.
struct ClientHoldingRelay {
    explicit ClientHoldingRelay(quint16 controllerPort) : itsControllerPort(controllerPort)
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            if (client)
                return;
            client = server.nextPendingConnection();
            // Read by the relay a few kilobytes at a time: what it holds stays in the system's buffers.
            client->setReadBufferSize(4096);
            controller = new QTcpSocket(client);
            QObject::connect(client, &QTcpSocket::readyRead, [this] { fromClient(); });
            QObject::connect(controller, &QTcpSocket::connected, [this] { fromClient(); });
            QObject::connect(controller, &QTcpSocket::readyRead, [this] {
                const QByteArray bytes = controller->readAll();
                controllerBytes += bytes.size();
                if (!released)
                    holding = true;
                client->write(bytes);
            });
            controller->connectToHost(QHostAddress::LocalHost, itsControllerPort);
        });
    }
    ~ClientHoldingRelay() { delete client; }

    bool listen()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        // Taken over by the connections it accepts.
        const int size = 4096;
        return ::setsockopt(static_cast<int>(server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size)
               == 0;
    }
    void release()
    {
        released = true;
        holding = false;
        fromClient();
    }
    void fromClient()
    {
        if (holding || !client || !controller || controller->state() != QAbstractSocket::ConnectedState)
            return;
        controller->write(client->readAll());
    }

    QTcpServer server;
    quint16 itsControllerPort;
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> controller;
    qint64 controllerBytes = 0;
    bool holding = false;
    bool released = false;
};

// A client certificate of the suite's CA for the client's key that carries some 60 KB of its own, in folder; empty
// (and a test failure) when openssl fails.
QString largeClientCertificate(const QString& folder, const QString& suiteFolder)
{
    const QString extensions = folder + QStringLiteral("/large.ext");
    writeFile(extensions, "1.2.3.4 = ASN1:UTF8String:" + QByteArray(60000, 'k') + "\n", QFile::ReadOwner);
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    const QString certificate = folder + QStringLiteral("/large-client.crt");
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                   suiteFolder + QStringLiteral("/client.csr"), QStringLiteral("-CA"),
                   suiteFolder + QStringLiteral("/ca.crt"), QStringLiteral("-CAkey"),
                   suiteFolder + QStringLiteral("/ca.key"), QStringLiteral("-set_serial"), QStringLiteral("4242"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), extensions,
                   QStringLiteral("-out"), certificate});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        ADD_FAILURE() << "openssl: " << openssl.readAll().toStdString();
        return QString();
    }
    return certificate;
}

} // namespace

using CommClientTls = ClientLoopback;

// The client's second flight (its certificate of some 60 KB and the rest) is larger than a small send buffer and
// the controller's small receive buffer take: it leaves in several writes, as the controller reads it. It is one
// flight all the same: the handshake went on at its first write, and a controller that reads it slowly gains no time
// by each write (the connection's time-out runs from there). The session starts after it as ever.
TEST_F(CommClientTls, AFlightLeavingInSeveralWritesCountsOnceFromItsFirstWrite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ClientTlsSettings settings = tlsSettings();
    settings.certificateFile = largeClientCertificate(folder.path(),
                                                      QFileInfo(certificates()->caCertificate).absolutePath());
    ASSERT_FALSE(settings.certificateFile.isEmpty());
    client->setTlsSettings(settings);
    SimulatedController controller;
    listenTls(controller);
    ClientHoldingRelay relay(controller.port());
    ASSERT_TRUE(relay.listen());

    QSignalSpy started(client.get(), &CommClient::startSessionAck);
    client->connection(QStringLiteral("127.0.0.1:%1").arg(relay.server.serverPort()), 0, true, -1);
    QSslSocket* socket = client->socket();
    ASSERT_NE(socket, nullptr);
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    // The writes of the flight that answers the controller's first one, after the client's own (its clock starts
    // after the client's at the first one); at the last, both clocks.
    int writes = 0;
    QElapsedTimer sinceFirstWrite;
    qint64 sinceFirstAtTheLast = -1;
    qint64 handshakeAtTheLast = -1;
    // Gone before what it reads, while the socket lives on to the fixture's end.
    QObject watching;
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, &watching, [&] {
        if (relay.controllerBytes == 0 || sinceFirstAtTheLast >= 0)
            return;
        if (writes++ == 0)
            sinceFirstWrite.start();
        if (socket->encryptedBytesToWrite() == 0) {
            sinceFirstAtTheLast = sinceFirstWrite.elapsed();
            handshakeAtTheLast = client->msSinceHandshakeWentOn();
        }
    });
    ASSERT_TRUE(waitFor([&] { return writes > 0 && socket->encryptedBytesToWrite() > 0; }))
        << "the client's flight did not wait in its socket";
    // Read on a while after its first write.
    ASSERT_TRUE(waitFor([&] { return sinceFirstWrite.elapsed() >= 100; }));
    relay.release();
    ASSERT_TRUE(waitFor([&] { return started.count() > 0; }));
    EXPECT_GT(writes, 1);
    ASSERT_GE(sinceFirstAtTheLast, 100);
    EXPECT_GE(handshakeAtTheLast, sinceFirstAtTheLast) << "the handshake went on again at a later write of the flight";
}

// With the plain fall-back allowed, so that neither a plain connection nor one without a client certificate can
// hide the fault.
TEST_F(CommClientTls, UnusableSettingsStopTheConnectionWithTheirReason)
{
    QFile original(tlsSettings().passPhraseFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray phrase = original.readAll();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const std::vector<UnusableCase> cases = {
        {"pass phrase file open to the group",
         [&](ClientTlsSettings& s, const QString& folder) {
             s.passPhraseFile = writeFile(folder + "/pass", phrase, ownerOnly | QFile::ReadGroup);
         },
         "closed to others"},
        {"pass phrase file open to everyone",
         [&](ClientTlsSettings& s, const QString& folder) {
             s.passPhraseFile = writeFile(folder + "/pass", phrase, ownerOnly | QFile::ReadOther);
         },
         "closed to others"},
        {"wrong pass phrase",
         [&](ClientTlsSettings& s, const QString& folder) {
             s.passPhraseFile = writeFile(folder + "/pass", "not the phrase\n", ownerOnly);
         },
         "key does not open"},
        {"no pass phrase for an encrypted key", [](ClientTlsSettings& s, const QString&) { s.passPhraseFile.clear(); },
         "key does not open"},
        {"missing key", [](ClientTlsSettings& s, const QString& folder) { s.keyFile = folder + "/absent.key"; },
         "key file cannot be read"},
        {"missing CA",
         [](ClientTlsSettings& s, const QString& folder) { s.caCertificateFile = folder + "/absent.crt"; },
         "CA certificate file cannot be read"},
        {"missing certificate",
         [](ClientTlsSettings& s, const QString& folder) { s.certificateFile = folder + "/absent.crt"; },
         "certificate file cannot be read"},
        {"nothing set",
         [](ClientTlsSettings& s, const QString&) {
             s = ClientTlsSettings();
             s.allowPlainFallback = true;
         },
         "certificate file cannot be read"},
    };
    for (const UnusableCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        SimulatedController tls;
        listenTls(tls);
        SimulatedController plain;
        ASSERT_TRUE(plain.listenPlain());
        ClientTlsSettings settings = tlsSettings();
        settings.allowPlainFallback = true;
        row.spoil(settings, folder.path());
        CommClient client(nullptr);
        client.setTlsSettings(settings);
        client.setDefaultPorts(tls.port(), plain.port());
        // A reconnection, which no refusal may bring, comes soon enough to be seen.
        client.setReconnectionDelays(20, 160);
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        QSignalSpy warned(&client, &CommClient::clientSSLWarning);
        client.connection(QStringLiteral("127.0.0.1"), 0, true, -1);
        // The error comes from the event loop, not from within connection().
        EXPECT_EQ(failed.count(), 0);
        ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
        ASSERT_TRUE(reconnectionHadItsTurn(client)) << "no timer served";
        EXPECT_EQ(client.socketsMade(), 1u) << "connected again after the refusal";
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::SslInvalidUserDataError);
        const QString reason = failed.at(0).at(0).toString();
        EXPECT_TRUE(reason.contains(QLatin1String(row.reason))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QString::fromLatin1(phrase.trimmed())));
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(warned.count(), 0);
        EXPECT_EQ(tls.acceptedConnections(), 0);
        EXPECT_EQ(plain.acceptedConnections(), 0);
        EXPECT_EQ(client.connectionState(), CommClient::DisconnectedState);
    }
}

// The suites offered are all forward-secret, so is the one agreed; a controller that takes only suites of
// a static RSA key exchange finds none in common.
TEST_F(CommClientTls, OnlyForwardSecretSuitesAreOffered)
{
    QSslConfiguration configuration;
    QString error;
    ASSERT_TRUE(tlsSettings().applyTo(configuration, error)) << error.toStdString();
    ASSERT_FALSE(configuration.ciphers().isEmpty());
    for (const QSslCipher& cipher : configuration.ciphers()) {
        EXPECT_TRUE(cipher.keyExchangeMethod() == QLatin1String("ECDH")
                    || cipher.keyExchangeMethod() == QLatin1String("DH"))
            << cipher.name().toStdString();
    }
    // The defaults hold suites without forward secrecy, which the filter drops.
    int staticSuites = 0;
    for (const QSslCipher& cipher : QSslConfiguration::defaultConfiguration().ciphers())
        staticSuites += cipher.keyExchangeMethod() == QLatin1String("RSA") ? 1 : 0;
    EXPECT_GT(staticSuites, 0);
    for (const QSslCipher& cipher :
         ClientTlsSettings::forwardSecretCiphers(QSslConfiguration::defaultConfiguration().ciphers()))
        EXPECT_TRUE(ClientTlsSettings::isForwardSecret(cipher)) << cipher.name().toStdString();

    SimulatedController controller;
    listenTls(controller);
    startSession(controller);
    const QSslCipher agreed = client->socket()->sessionCipher();
    EXPECT_TRUE(agreed.name().startsWith(QLatin1String("ECDHE-")) || agreed.name().startsWith(QLatin1String("DHE-")))
        << agreed.name().toStdString();
    for (const QSslCipher& cipher : client->socket()->sslConfiguration().ciphers())
        EXPECT_TRUE(ClientTlsSettings::isForwardSecret(cipher)) << cipher.name().toStdString();
    client->disconnectCommClient(false);

    SimulatedController staticRsa;
    staticRsa.setTlsCiphers(QStringLiteral("AES128-GCM-SHA256:AES256-GCM-SHA384:AES128-SHA256:AES256-SHA"));
    listenTls(staticRsa);
    QSignalSpy started(client.get(), &CommClient::startSessionAck);
    QSignalSpy failed(client.get(), &CommClient::clientError);
    client->connection(QStringLiteral("127.0.0.1:%1").arg(staticRsa.port()), 0, true, -1);
    ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
    EXPECT_EQ(started.count(), 0);
    // The controller ends the handshake, with an alert or without a word.
    const auto socketError = failed.at(0).at(1).value<QAbstractSocket::SocketError>();
    EXPECT_TRUE(socketError == QAbstractSocket::SslHandshakeFailedError
                || socketError == QAbstractSocket::RemoteHostClosedError)
        << socketError;
    EXPECT_EQ(staticRsa.countReceived(1), 0);
}

struct PeerNameCase {
    const char* name;
    const char* peerName; // the setting; empty: the address is the name to check
    bool accepted;
};

// The controller's certificate (signed by the CA, common name "kelvo-controller") must name the fixed peer
// name; a refusal is never followed by a plain connection, and is reported once with its reason.
TEST_F(CommClientTls, PeerNameIsChecked)
{
    const std::vector<PeerNameCase> cases = {
        {"the certificate's name", ControllerCertificates::kPeerName, true},
        {"another name", "another-controller", false},
        {"no name: the address", "", false},
    };
    for (const PeerNameCase& row : cases) {
        SCOPED_TRACE(row.name);
        SimulatedController tls;
        listenTls(tls);
        SimulatedController plain;
        ASSERT_TRUE(plain.listenPlain());
        ClientTlsSettings settings = tlsSettings();
        settings.peerName = QString::fromLatin1(row.peerName);
        settings.allowPlainFallback = true;
        CommClient client(nullptr);
        client.setTlsSettings(settings);
        client.setDefaultPorts(tls.port(), plain.port());
        // A reconnection, which no refusal may bring, comes soon enough to be seen.
        client.setReconnectionDelays(20, 160);
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        QSignalSpy warned(&client, &CommClient::clientSSLWarning);
        client.connection(QStringLiteral("127.0.0.1"), 0, true, -1);
        ASSERT_TRUE(waitFor([&] { return started.count() + failed.count() > 0; }));
        if (row.accepted) {
            EXPECT_TRUE(client.socket()->isEncrypted());
            EXPECT_EQ(tls.countReceived(1), 1);
            continue;
        }
        ASSERT_TRUE(reconnectionHadItsTurn(client)) << "no timer served";
        EXPECT_EQ(client.socketsMade(), 1u) << "connected again after the refusal";
        EXPECT_EQ(started.count(), 0);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(1).value<QAbstractSocket::SocketError>(), QAbstractSocket::SslHandshakeFailedError);
        const QString reason = failed.at(0).at(0).toString();
        EXPECT_TRUE(reason.contains(QStringLiteral("host name"), Qt::CaseInsensitive)) << reason.toStdString();
        EXPECT_EQ(warned.count(), 0);
        EXPECT_EQ(tls.countReceived(1), 0);
        EXPECT_EQ(plain.acceptedConnections(), 0);
    }
}
