/*
 * Wraps the descriptor of each accepted connection in a QSslSocket owned by the server and queues
 * it as a pending connection. The settings are read as a connection arrives, so setTls, setPlain
 * and setCiphers leave sockets already made as they are.
 */
#include "SimulatedControllerServer.h"

#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>

void SimulatedControllerServer::setTls(const QSslCertificate& certificate, const QSslKey& key,
                                       const QSslCertificate& ca)
{
    itsTls = true;
    itsCertificate = certificate;
    itsKey = key;
    itsCa = ca;
}

void SimulatedControllerServer::setPlain()
{
    itsTls = false;
}

void SimulatedControllerServer::incomingConnection(qintptr handle)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    if (itsTls) {
        QSslConfiguration configuration = socket->sslConfiguration();
        configuration.setLocalCertificate(itsCertificate);
        configuration.setPrivateKey(itsKey);
        configuration.setCaCertificates({itsCa});
        // On a server socket Qt's default mode asks for the client's certificate but does not
        // insist on a valid one; VerifyPeer makes the handshake fail without it.
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        configuration.setProtocol(QSsl::TlsV1_2OrLater);
        if (!itsCiphers.isEmpty()) {
            QList<QSslCipher> ciphers;
            for (const QString& name : itsCiphers.split(QLatin1Char(':'), Qt::SkipEmptyParts))
                ciphers << QSslCipher(name);
            configuration.setCiphers(ciphers);
        }
        socket->setSslConfiguration(configuration);
        // Only starts the handshake, so the socket is queued below before it is encrypted.
        socket->startServerEncryption();
    }
    addPendingConnection(socket);
}
