#include "discovery/DiscoverySigningKey.h"

#include "client/ClientTlsSettings.h"

#include <QRegularExpression>
#include <QSettings>

const char* const DiscoverySigningKey::kGroup = "Discovery";
const char* const DiscoverySigningKey::kKey = "SigningKey";

DiscoverySigningKey DiscoverySigningKey::load()
{
    // The analyzer's own settings file, beside the TLS settings of the controller connections.
    return load(ClientTlsSettings::filePath());
}

DiscoverySigningKey DiscoverySigningKey::load(const QString& iniPath)
{
    DiscoverySigningKey result;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    const QString text = ini.value(QLatin1String(kKey)).toString().trimmed();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    if (text.isEmpty()) {
        result.itsError = QStringLiteral("no discovery signing key in %1 (%2/%3)")
                              .arg(iniPath, QLatin1String(kGroup), QLatin1String(kKey));
    } else if (text.size() != 2 * kKeyBytes || !hex.match(text).hasMatch()) {
        result.itsError = QStringLiteral("the discovery signing key in %1 is not %2 hexadecimal digits")
                              .arg(iniPath)
                              .arg(2 * kKeyBytes);
    } else {
        result.itsKey = QByteArray::fromHex(text.toLatin1());
    }
    return result;
}

void DiscoverySigningKey::save(const QString& iniPath, const QByteArray& key)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    ini.setValue(QLatin1String(kKey), QString::fromLatin1(key.toHex()));
    ini.sync();
}
