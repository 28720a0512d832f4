/*
 * Reads and prints IPv4 texts with an optional port, ranks addresses and restricts ports to the
 * lists in allowedPorts(). The parser, setPort() and the validator pattern all draw on those
 * lists, so a port added to one type must go into the ALL_PORTS list as well. fromString() either
 * fills the whole object or leaves it reset, and m_valid then decides what toString() and
 * compare() make of it. A port of 0 stands for no port.
 */
#include "utils/IPAddressUtils.h"

#include "utils/AppLog.h"

#include <QStringList>

QList<int> allowedPorts(IPAddressUtils::PORT_TYPE type)
{
    switch (type) {
    case IPAddressUtils::TLS_PORTS:
        return {443, 8443, 63443};
    case IPAddressUtils::PLAIN_PORTS:
        return {63130};
    case IPAddressUtils::ALL_PORTS:
        return {443, 8443, 63443, 63130};
    }
    return {};
}

bool isAllowedPort(int port, IPAddressUtils::PORT_TYPE type)
{
    return allowedPorts(type).contains(port);
}

QString ipRegExpPattern(IPAddressUtils::PORT_TYPE type)
{
    const QString octet = QStringLiteral("([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    QString pattern = QStringLiteral("(") + octet + QStringLiteral("\\.){3}") + octet + QStringLiteral("(");
    // Each port adds "|:port", so the group opens with an empty alternative: PLAIN_PORTS gives
    // "(|:63130)?", and a type without ports gives "()?", which matches an address alone.
    for (int port : allowedPorts(type))
        pattern += QStringLiteral("|:") + QString::number(port);
    return pattern + QStringLiteral(")?");
}

void IPAddressUtils::reset()
{
    for (uint16_t& octet : m_octets)
        octet = 0;
    m_port = 0;
    m_valid = false;
}

bool IPAddressUtils::fromString(QString text, PORT_TYPE type)
{
    reset();
    m_allowedPorts = allowedPorts(type);
    bool ok = !text.isEmpty();
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (ok && (parts.size() > 2 || parts.at(0).isEmpty()))
        ok = false;
    uint32_t port = 0;
    if (ok && parts.size() == 2) {
        port = parts.at(1).toUInt(&ok, 10);
        if (ok && port != 0 && !m_allowedPorts.contains(static_cast<int>(port)))
            ok = false;
    }
    uint16_t octets[4] = {0, 0, 0, 0};
    if (ok) {
        const QStringList numbers = parts.at(0).split(QLatin1Char('.'), Qt::KeepEmptyParts);
        ok = numbers.size() == 4;
        for (int i = 0; ok && i < 4; ++i) {
            const int value = numbers.at(i).toInt(&ok, 10);
            ok = ok && value <= 255 && value >= (i == 0 ? 1 : 0);
            if (ok)
                octets[i] = static_cast<uint16_t>(value);
        }
    }
    if (!ok) {
        // No address at all (none stored yet, an empty field) is no error; a text that does not parse is
        // the user's or a stored value's, not the program's fault.
        if (text.isEmpty())
            APP_DEBUG("IPAddressUtils", QStringLiteral("no IP Address"));
        else
            APP_WARNING("IPAddressUtils", QStringLiteral("invalid IP Address \"") + text + QLatin1Char('"'));
        reset();
        m_allowedPorts.clear();
        return false;
    }
    for (int i = 0; i < 4; ++i)
        m_octets[i] = octets[i];
    m_port = port;
    m_valid = true;
    return true;
}

QString IPAddressUtils::toString(bool withPort, const QString& fallback) const
{
    if (!m_valid)
        return fallback;
    QString text = QStringLiteral("%1.%2.%3.%4").arg(m_octets[0]).arg(m_octets[1]).arg(m_octets[2]).arg(m_octets[3]);
    if (withPort && m_port != 0)
        text += QLatin1Char(':') + QString::number(m_port);
    return text;
}

bool IPAddressUtils::setPort(int port)
{
    // Port 0 is in no list, so this call cannot clear a port; the type given to fromString() plays
    // no part here.
    if (!isAllowedPort(port, ALL_PORTS))
        return false;
    m_port = static_cast<uint32_t>(port);
    return true;
}

int IPAddressUtils::compare(const IPAddressUtils& other) const
{
    if (m_valid != other.m_valid)
        return m_valid ? 1 : -1;
    for (int i = 0; i < 4; ++i)
        if (m_octets[i] != other.m_octets[i])
            return m_octets[i] > other.m_octets[i] ? 1 : -1;
    if (m_port != other.m_port)
        return m_port > other.m_port ? 1 : -1;
    return 0;
}
