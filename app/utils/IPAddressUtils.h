// IPAddressUtils: an IPv4 address a.b.c.d with an optional port, parsed and printed, and the controller ports
// the system accepts.
// Not thread-safe: a plain value, copied freely.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class IPAddressUtils {
public:
    enum PORT_TYPE : int { TLS_PORTS = 1, PLAIN_PORTS = 2, ALL_PORTS = 3 };

    // Parses text; on failure the object is reset and false returned (with a critical log line).
    bool fromString(QString text, PORT_TYPE type);
    // The address ("a.b.c.d", with ":port" when withPort and a port was given), or fallback when not valid.
    QString toString(bool withPort, const QString& fallback) const;
    // Sets the port when it is one of ALL_PORTS.
    bool setPort(int port);
    // 1 when this address sorts after other, -1 before, 0 equal (valid after invalid, then octets, then port).
    int compare(const IPAddressUtils& other) const;

    bool isValid() const { return m_valid; }
    uint32_t port() const { return m_port; }
    const QList<int>& allowedPortList() const { return m_allowedPorts; }

private:
    void reset();

    uint16_t m_octets[4] = {0, 0, 0, 0};
    uint32_t m_port = 0;
    bool m_valid = false;
    QList<int> m_allowedPorts;
};

// The ports of a port type (TLS 443, 8443, 63443; plain 63130; all of them), none for another value.
QList<int> allowedPorts(IPAddressUtils::PORT_TYPE type);
bool isAllowedPort(int port, IPAddressUtils::PORT_TYPE type);
// Regular expression of an address with an optional allowed port, for a whole-text validator.
QString ipRegExpPattern(IPAddressUtils::PORT_TYPE type);
