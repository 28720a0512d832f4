// SimulatedControllerServer: the listening side of the simulated controller: each accepted connection becomes
// a server-side QSslSocket, encrypted with the server certificate and asking for the client's certificate
// (verified against the CA) when TLS is on, left plain otherwise.
// Loop thread only.
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class SimulatedControllerServer : public QTcpServer {
    Q_OBJECT
public:
    explicit SimulatedControllerServer(QObject* parent = nullptr) : QTcpServer(parent) {}

    // TLS with these; without a certificate the connections stay plain.
    void setTls(const QSslCertificate& certificate, const QSslKey& key, const QSslCertificate& ca);
    void setPlain();
    // The TLS cipher suites it accepts, their names separated by ":" (empty: the TLS library's defaults).
    void setCiphers(const QString& ciphers) { itsCiphers = ciphers; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    bool itsTls = false;
    QSslCertificate itsCertificate;
    QSslKey itsKey;
    QSslCertificate itsCa;
    QString itsCiphers;
};
