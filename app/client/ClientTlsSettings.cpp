/*
 * Loads and saves the TLS settings of one INI group and turns the files they name into a ready
 * socket configuration. applyTo() reads certificate, CA, pass phrase and key in that order, stops
 * at the first failure with a text naming the file, and then narrows the cipher suites. The
 * configuration is changed after all checks have passed, so a failed call leaves it as it was.
 * File contents are read at each applyTo() and not kept in the settings object.
 */
#include "client/ClientTlsSettings.h"

#include "settings/Configuration.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>

#include <unistd.h>

const char* const ClientTlsSettings::kGroup = "ControllerTls";

namespace {

// An empty path counts as unreadable. On failure bytes keeps its former content, so callers must
// check the result before using it.
bool readFile(const QString& path, const char* what, QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 file cannot be read: %2").arg(QLatin1String(what), path);
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Tries PEM, then DER, and gives a null certificate when neither parses. Of a PEM file with
// several certificates the first is used and the rest are ignored, so the wanted one must come
// first.
QSslCertificate firstCertificate(const QByteArray& bytes)
{
    QList<QSslCertificate> list = QSslCertificate::fromData(bytes, QSsl::Pem);
    if (list.isEmpty())
        list = QSslCertificate::fromData(bytes, QSsl::Der);
    return list.isEmpty() ? QSslCertificate() : list.first();
}

} // namespace

QString ClientTlsSettings::filePath()
{
    return Configuration::configFolder() + QStringLiteral("/KelvoAnalyzer.ini");
}

ClientTlsSettings ClientTlsSettings::load()
{
    return load(filePath());
}

ClientTlsSettings ClientTlsSettings::load(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    ClientTlsSettings settings;
    settings.certificateFile = ini.value(QStringLiteral("CertificateFile")).toString();
    settings.keyFile = ini.value(QStringLiteral("KeyFile")).toString();
    settings.passPhraseFile = ini.value(QStringLiteral("KeyPassPhraseFile")).toString();
    settings.caCertificateFile = ini.value(QStringLiteral("CaCertificateFile")).toString();
    settings.peerName = ini.value(QStringLiteral("PeerName")).toString();
    settings.allowPlainFallback = ini.value(QStringLiteral("AllowPlainFallback"), false).toBool();
    return settings;
}

// Empty values are written too; keys of other groups in the file stay.
void ClientTlsSettings::save(const QString& iniPath) const
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    ini.setValue(QStringLiteral("CertificateFile"), certificateFile);
    ini.setValue(QStringLiteral("KeyFile"), keyFile);
    ini.setValue(QStringLiteral("KeyPassPhraseFile"), passPhraseFile);
    ini.setValue(QStringLiteral("CaCertificateFile"), caCertificateFile);
    ini.setValue(QStringLiteral("PeerName"), peerName);
    ini.setValue(QStringLiteral("AllowPlainFallback"), allowPlainFallback);
    ini.sync();
}

bool ClientTlsSettings::readPassPhrase(QByteArray& passPhrase, QString& error) const
{
    // Cleared first, so that success without a file means an empty pass phrase, as for a key that
    // is not encrypted.
    passPhrase.clear();
    if (passPhraseFile.isEmpty())
        return true;
    const QFileInfo info(passPhraseFile);
    // One bit set for group or others is enough to refuse the file: mode 0600 passes, 0640 fails
    // on ReadGroup. A missing file or a directory fails at isFile() with the same message.
    const QFile::Permissions open = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther;
    if (!info.isFile() || info.ownerId() != ::getuid() || (info.permissions() & open) != 0) {
        error = QStringLiteral("pass phrase file must belong to the user and be closed to others: %1")
                    .arg(passPhraseFile);
        return false;
    }
    if (!readFile(passPhraseFile, "pass phrase", passPhrase, error))
        return false;
    // Text editors end a file with a line break that is not part of the pass phrase: "abc\r\n"
    // becomes "abc". Spaces are kept.
    while (passPhrase.endsWith('\n') || passPhrase.endsWith('\r'))
        passPhrase.chop(1);
    return true;
}

bool ClientTlsSettings::applyTo(QSslConfiguration& configuration, QString& error) const
{
    QByteArray bytes;
    if (!readFile(certificateFile, "certificate", bytes, error))
        return false;
    const QSslCertificate certificate = firstCertificate(bytes);
    if (certificate.isNull()) {
        error = QStringLiteral("certificate does not parse: %1").arg(certificateFile);
        return false;
    }
    if (!readFile(caCertificateFile, "CA certificate", bytes, error))
        return false;
    const QSslCertificate ca = firstCertificate(bytes);
    if (ca.isNull()) {
        error = QStringLiteral("CA certificate does not parse: %1").arg(caCertificateFile);
        return false;
    }
    QByteArray passPhrase;
    // The pass phrase is checked before the key file is opened, and is wiped here as well because
    // it may have been read when the key file fails.
    if (!readPassPhrase(passPhrase, error) || !readFile(keyFile, "key", bytes, error)) {
        passPhrase.fill('\0');
        return false;
    }
    // The key is tried as DER, then as PEM. A wrong pass phrase, a damaged file and a key that is
    // not RSA all end in a null key and the same error.
    QSslKey key(bytes, QSsl::Rsa, QSsl::Der, QSsl::PrivateKey, passPhrase);
    if (key.isNull())
        key = QSslKey(bytes, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, passPhrase);
    // Wiped after the second attempt, which still needs both buffers, and before the null check,
    // so that both outcomes pass here.
    passPhrase.fill('\0');
    bytes.fill('\0');
    if (key.isNull()) {
        error = QStringLiteral("key does not open: %1").arg(keyFile);
        return false;
    }
    // A configuration without suites of its own stands for the TLS library's defaults.
    const QList<QSslCipher> ciphers = forwardSecretCiphers(configuration.ciphers().isEmpty()
                                                               ? QSslConfiguration::defaultConfiguration().ciphers()
                                                               : configuration.ciphers());
    // Refused rather than set: an empty list would stand for the library's defaults again and undo
    // the restriction.
    if (ciphers.isEmpty()) {
        error = QStringLiteral("the TLS library offers no forward-secret cipher suite");
        return false;
    }
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Replaces the list instead of adding to it, so the controller's certificate must lead to this
    // CA and the system's own CAs do not count.
    configuration.setCaCertificates({ca});
    configuration.setCiphers(ciphers);
    return true;
}

// Both names must match exactly. ECDHE-RSA-AES256-GCM-SHA384 reports ECDH and RSA and is kept;
// AES256-SHA exchanges keys by RSA and is dropped; an anonymous DH suite fails on its
// authentication.
bool ClientTlsSettings::isForwardSecret(const QSslCipher& cipher)
{
    const QString exchange = cipher.keyExchangeMethod();
    const QString authentication = cipher.authenticationMethod();
    return (exchange == QLatin1String("ECDH") || exchange == QLatin1String("DH"))
           && (authentication == QLatin1String("RSA") || authentication == QLatin1String("ECDSA"));
}

// The order of the list is kept, as it is the order of preference in the handshake.
QList<QSslCipher> ClientTlsSettings::forwardSecretCiphers(const QList<QSslCipher>& ciphers)
{
    QList<QSslCipher> kept;
    for (const QSslCipher& cipher : ciphers)
        if (isForwardSecret(cipher))
            kept << cipher;
    return kept;
}
