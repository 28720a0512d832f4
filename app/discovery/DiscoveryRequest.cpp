#include "discovery/DiscoveryRequest.h"

#include <QMessageAuthenticationCode>
#include <QXmlStreamWriter>

const char* const DiscoveryRequest::kPrefix = "<?xml version=\"1.0\"?><discoveryrequest>";
const char* const DiscoveryRequest::kSuffix = "</discoveryrequest>";

DiscoveryRequest::DiscoveryRequest(const QByteArray& key, int answerPort, const QString& product,
                                   const QString& version, const QString& serialNumber)
    : itsKey(key)
{
    QXmlStreamWriter writer(&itsBody);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("reply"));
    writer.writeTextElement(QStringLiteral("answerport"), cutValue(QString::number(answerPort)));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("discoverer"));
    writer.writeTextElement(QStringLiteral("product"), cutValue(product));
    writer.writeTextElement(QStringLiteral("name"), cutValue(product));
    writer.writeTextElement(QStringLiteral("version"), cutValue(version));
    writer.writeTextElement(QStringLiteral("serialnumber"), cutValue(serialNumber));
    writer.writeEndElement();
}

QString DiscoveryRequest::cutValue(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    if (bytes.size() <= kMaxValueBytes)
        return value;
    int end = kMaxValueBytes;
    // Back off the continuation bytes of a character that does not fit whole.
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

QByteArray DiscoveryRequest::signature(const QString& addressText) const
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha1, itsKey);
    code.addData(itsBody);
    code.addData(addressText.toUtf8());
    return code.result().toHex();
}

QByteArray DiscoveryRequest::build(const QString& addressText) const
{
    QByteArray signatureElement;
    {
        QXmlStreamWriter writer(&signatureElement);
        writer.setAutoFormatting(false);
        writer.writeTextElement(QStringLiteral("signature"), QString::fromLatin1(signature(addressText)));
    }
    return QByteArray(kPrefix) + itsBody + signatureElement + QByteArray(kSuffix);
}
