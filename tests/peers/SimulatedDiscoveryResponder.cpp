/*
 * Receives signed discovery requests over UDP and replies with an XML description of the current
 * identity. Each datagram passes through onReadyRead, which has verify check it, records it
 * whatever the verdict and, when it is valid and names a usable port, sends what answer() builds.
 * Nothing arrives until listen has bound the socket, and an identity set later shows from the next
 * answer on.
 */
#include "SimulatedDiscoveryResponder.h"

#include "SimulatedControllerData.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUdpSocket>
#include <QXmlStreamWriter>

namespace {
const char kPrefix[] = "<?xml version=\"1.0\"?><discoveryrequest>";
const char kSignatureStart[] = "<signature>";
const char kSignatureEnd[] = "</signature></discoveryrequest>";
} // namespace

SimulatedDiscoveryResponder::SimulatedDiscoveryResponder(const QByteArray& key, QObject* parent)
    : QObject(parent), itsKey(key)
{
}

SimulatedDiscoveryResponder::~SimulatedDiscoveryResponder() = default;

// Calling it again drops the earlier socket and its binding, while the recorded requests and the
// counters stay.
bool SimulatedDiscoveryResponder::listen(const QHostAddress& address, quint16 emitPort)
{
    delete itsSocket;
    itsSocket = new QUdpSocket(this);
    connect(itsSocket, &QUdpSocket::readyRead, this, &SimulatedDiscoveryResponder::onReadyRead);
    return itsSocket->bind(address, emitPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

// Product, module, workgroup role and address keep the defaults of Identity.
SimulatedDiscoveryResponder::Identity SimulatedDiscoveryResponder::identityOf(const SimulatedControllerData& data,
                                                                              quint16 port)
{
    Identity identity;
    const Kelvo3ParamForDll& description = data.description();
    identity.name = QString::fromUtf8(description.getSTighteningSystemDescription().c_str());
    identity.serialNumber = QString::fromUtf8(description.getSSerialNumber().c_str());
    identity.macAddress = QString::fromUtf8(description.getSMacAddress().c_str());
    identity.version = QString::fromUtf8(description.getSSoftVersion().c_str());
    identity.tighteningUnits = static_cast<int>(data.unitIds().size());
    identity.communicationPort = port;
    return identity;
}

// The request is cut by byte positions, not parsed, so its opening and closing must match the
// constants exactly. With the 39-byte prefix and a body of 100 bytes, the signature tag is at 139
// and the digits start at 150; a request of 221 bytes less the 31 closing bytes leaves 40 digits,
// the length of a SHA-1 in hexadecimal.
bool SimulatedDiscoveryResponder::verify(const QByteArray& request, const QString& senderAddress, const QByteArray& key)
{
    const int prefix = static_cast<int>(sizeof kPrefix - 1);
    if (!request.startsWith(kPrefix) || !request.endsWith(kSignatureEnd))
        return false;
    const int signatureAt = request.lastIndexOf(kSignatureStart);
    // Also covers -1, when there is no signature tag.
    if (signatureAt < prefix)
        return false;
    const QByteArray body = request.mid(prefix, signatureAt - prefix);
    const int digitsAt = signatureAt + static_cast<int>(sizeof kSignatureStart - 1);
    const QByteArray digits = request.mid(digitsAt,
                                          request.size() - static_cast<int>(sizeof kSignatureEnd - 1) - digitsAt);
    QMessageAuthenticationCode code(QCryptographicHash::Sha1, key);
    code.addData(body);
    code.addData(senderAddress.toUtf8());
    // toHex gives lower-case digits, so a signature written in upper case does not match.
    return code.result().toHex() == digits;
}

QByteArray SimulatedDiscoveryResponder::answer() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("discoveryanswer"));
    writer.writeStartElement(QStringLiteral("device"));
    writer.writeTextElement(QStringLiteral("name"), itsIdentity.name);
    writer.writeTextElement(QStringLiteral("product"), itsIdentity.product);
    writer.writeTextElement(QStringLiteral("fmmodule"), itsIdentity.module);
    writer.writeTextElement(QStringLiteral("serialnumber"), itsIdentity.serialNumber);
    writer.writeTextElement(QStringLiteral("version"), itsIdentity.version);
    writer.writeTextElement(QStringLiteral("workgroupactualrole"), itsIdentity.workgroupRole);
    writer.writeTextElement(QStringLiteral("networktype"), QStringLiteral("0"));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("tighteningunit"));
    writer.writeTextElement(QStringLiteral("number"), QString::number(itsIdentity.tighteningUnits));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("network"));
    if (itsIdentity.communicationPort > 0)
        writer.writeTextElement(QStringLiteral("communicationport"), QString::number(itsIdentity.communicationPort));
    writer.writeStartElement(QStringLiteral("ethernetinterface"));
    writer.writeTextElement(QStringLiteral("ipaddress"), itsIdentity.address.toString());
    writer.writeTextElement(QStringLiteral("macaddress"), itsIdentity.macAddress);
    writer.writeTextElement(QStringLiteral("networktype"), QStringLiteral("0"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

void SimulatedDiscoveryResponder::onReadyRead()
{
    // One readyRead may stand for several datagrams, so the loop empties the queue.
    while (itsSocket->hasPendingDatagrams()) {
        Request request;
        // pendingDatagramSize can give -1, which must not become a buffer size.
        request.bytes.resize(static_cast<int>(qMax<qint64>(itsSocket->pendingDatagramSize(), 0)));
        const qint64 read = itsSocket->readDatagram(request.bytes.data(), request.bytes.size(), &request.sender,
                                                    &request.senderPort);
        if (read < 0)
            continue;
        // Cut to the bytes really read, since verify looks for the closing tags at the very end.
        request.bytes.resize(static_cast<int>(read));
        bool isIPv4 = false;
        // An IPv4 sender may be reported in IPv6-mapped form; the conversion gives the plain
        // dotted text that the signature covers. A sender with no IPv4 form counts as refused.
        const QHostAddress sender(request.sender.toIPv4Address(&isIPv4));
        request.signatureValid = isIPv4 && verify(request.bytes, sender.toString(), itsKey);
        itsRequests.append(request);
        if (!request.signatureValid) {
            ++itsRefused;
        } else {
            static const QRegularExpression answerPort(QStringLiteral("<answerport>([0-9]{1,5})</answerport>"));
            const QRegularExpressionMatch match = answerPort.match(QString::fromUtf8(request.bytes));
            // Five digits can exceed a port number: 99999 matches the pattern but fails the range
            // check below, and 0 stands for no port. Such a request, though valid, raises neither
            // counter.
            const int port = match.hasMatch() ? match.captured(1).toInt() : 0;
            if (port > 0 && port <= 0xFFFF) {
                // A socket of its own, bound to the identity's address with a port the system
                // picks, because the listening socket may be bound to another address.
                QUdpSocket from;
                if (from.bind(itsIdentity.address, 0)
                    && from.writeDatagram(answer(), sender, static_cast<quint16>(port)) >= 0)
                    ++itsAnswered;
            }
        }
        // Emitted for refused requests too, after the list and counters are updated, so a directly
        // connected slot sees this request as the last one.
        emit requestReceived();
    }
}
