// The TLS of the controller client over loopback against simulated controllers: TLS settings that cannot be used
// stop the connection with their reason (never a connection without a client certificate, never a plain one),
// only forward-secret cipher suites are offered, and the controller's certificate must name the fixed peer name.
#include "ClientLoopback.h"

#include <QFile>
#include <QFileInfo>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>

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

} // namespace

using CommClientTls = ClientLoopback;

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
        QSignalSpy started(&client, &CommClient::startSessionAck);
        QSignalSpy failed(&client, &CommClient::clientError);
        QSignalSpy warned(&client, &CommClient::clientSSLWarning);
        client.connection(QStringLiteral("127.0.0.1"), 0, true, -1);
        // The error comes from the event loop, not from within connection().
        EXPECT_EQ(failed.count(), 0);
        ASSERT_TRUE(waitFor([&] { return failed.count() > 0; }));
        QTest::qWait(200);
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
        QTest::qWait(200);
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
