// ClientTlsSettings: the TLS settings of the controller connections, kept in the group "ControllerTls" of
// $XDG_CONFIG_HOME/Kelvo/KelvoAnalyzer.ini: the client certificate, its private key (RSA, DER or PEM), the file
// of the key's pass phrase, the CA certificate, the fixed peer name and the switch that allows a fall-back to a
// plain connection (off unless set) when a controller does not speak TLS at all. Nothing is built in. The pass phrase is read from its file only when the
// file belongs to the user and nobody else may read or write it; it is never kept in a setting or logged.
// Not thread-safe: a value object, loaded and used on the client's thread.
#pragma once

#include <QList>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QString>

class ClientTlsSettings {
public:
    static const char* const kGroup;

    // $XDG_CONFIG_HOME/Kelvo/KelvoAnalyzer.ini.
    static QString filePath();
    // The settings of that file (empty values and the switch off for missing keys).
    static ClientTlsSettings load();
    static ClientTlsSettings load(const QString& iniPath);
    // Writes the values under the group (the pass phrase file name, never a pass phrase).
    void save(const QString& iniPath) const;

    // Puts the certificates, the key and the forward-secret cipher suites into the configuration; false (and
    // why, with file names only) when a file is missing, unreadable or does not parse, the key does not open
    // with the pass phrase, or the pass phrase file is open to others.
    bool applyTo(QSslConfiguration& configuration, QString& error) const;
    // The suites of the list whose keys are agreed afresh for each session (ephemeral ECDH or DH) and whose
    // server shows a certificate: a key of the controller stolen later opens no recorded session.
    static QList<QSslCipher> forwardSecretCiphers(const QList<QSslCipher>& ciphers);
    static bool isForwardSecret(const QSslCipher& cipher);

    QString certificateFile;
    QString keyFile;
    QString passPhraseFile;
    QString caCertificateFile;
    QString peerName;
    bool allowPlainFallback = false;

private:
    // The pass phrase, empty without a file; false when the file may not be used.
    bool readPassPhrase(QByteArray& passPhrase, QString& error) const;
};
