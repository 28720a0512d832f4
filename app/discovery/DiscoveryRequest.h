// DiscoveryRequest: the bytes of the signed discovery request. The body (answer port, then the discoverer's
// product, name, version and serial number, each cut to at most 30 bytes of UTF-8) is built once; each request
// for a local address is the fixed prefix, the body, the HMAC-SHA1 of the body followed by the address text as
// 40 lowercase hexadecimal digits in a signature element, and the root end tag.
// Not thread-safe: a value built and used on one thread.
#pragma once

#include <QByteArray>
#include <QString>

class DiscoveryRequest {
public:
    // The longest value of a body element, in bytes of UTF-8.
    static constexpr int kMaxValueBytes = 30;
    static const char* const kPrefix;
    static const char* const kSuffix;

    DiscoveryRequest(const QByteArray& key, int answerPort, const QString& product, const QString& version,
                     const QString& serialNumber);

    const QByteArray& body() const { return itsBody; }
    void setKey(const QByteArray& key) { itsKey = key; }
    // The 40 hexadecimal digits of the signature for a local address text.
    QByteArray signature(const QString& addressText) const;
    // The whole datagram for a local address text.
    QByteArray build(const QString& addressText) const;

    // The text cut to at most kMaxValueBytes bytes of UTF-8, never inside a character.
    static QString cutValue(const QString& value);

private:
    QByteArray itsKey;
    QByteArray itsBody;
};
