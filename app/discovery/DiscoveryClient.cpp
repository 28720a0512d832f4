#include "discovery/DiscoveryClient.h"

#include "utils/AppLog.h"

#include <QUdpSocket>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cerrno>
#include <cstring>
#endif

namespace {
const char* const kDiscoveryClientUnit = "DiscoveryClient";

#ifdef Q_OS_LINUX
// One datagram on the socket with the way out fixed: the interface index and the source address in IP_PKTINFO.
qint64 sendThroughInterface(qintptr descriptor, const QByteArray& message, const QHostAddress& localAddress,
                            int interfaceIndex, const QHostAddress& destination, quint16 port)
{
    sockaddr_in target;
    std::memset(&target, 0, sizeof target);
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(destination.toIPv4Address());
    iovec part;
    part.iov_base = const_cast<char*>(message.constData());
    part.iov_len = static_cast<size_t>(message.size());
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    std::memset(control, 0, sizeof control);
    msghdr header;
    std::memset(&header, 0, sizeof header);
    header.msg_name = &target;
    header.msg_namelen = sizeof target;
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* info = CMSG_FIRSTHDR(&header);
    info->cmsg_level = IPPROTO_IP;
    info->cmsg_type = IP_PKTINFO;
    info->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo way;
    std::memset(&way, 0, sizeof way);
    way.ipi_ifindex = interfaceIndex;
    way.ipi_spec_dst.s_addr = htonl(localAddress.toIPv4Address());
    std::memcpy(CMSG_DATA(info), &way, sizeof way);
    ssize_t sent;
    do {
        sent = ::sendmsg(static_cast<int>(descriptor), &header, 0);
    } while (sent < 0 && errno == EINTR);
    return sent;
}
#endif
} // namespace

DiscoveryClient::DiscoveryClient(int emitPort, QObject* parent) : QObject(parent), m_iEmitPort(emitPort) {}

DiscoveryClient::~DiscoveryClient()
{
    APP_DEBUG(kDiscoveryClientUnit, QStringLiteral("closing"));
    if (m_pSocket) {
        m_pSocket->close();
        delete m_pSocket;
    }
}

bool DiscoveryClient::isListening() const
{
    return m_pSocket && m_pSocket->state() == QAbstractSocket::BoundState;
}

bool DiscoveryClient::listen(int port)
{
    delete m_pSocket;
    m_pSocket = new QUdpSocket(this);
    const bool bound = port >= 0 && port <= 0xFFFF && m_pSocket->bind(QHostAddress::Any, static_cast<quint16>(port));
    if (!bound)
        APP_DEBUG(kDiscoveryClientUnit, QStringLiteral("bind failed: ") + m_pSocket->errorString());
    connect(m_pSocket, &QUdpSocket::readyRead, this, &DiscoveryClient::receive);
    return bound;
}

void DiscoveryClient::receive()
{
    APP_DEBUG(kDiscoveryClientUnit, QStringLiteral("datagram"));
    if (!m_pSocket)
        return;
    while (m_pSocket->hasPendingDatagrams()) {
        const qint64 size = m_pSocket->pendingDatagramSize();
        QByteArray datagram(static_cast<int>(qMax<qint64>(size, 0)), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = m_pSocket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        if (read < 0)
            continue;
        datagram.resize(static_cast<int>(read));
        APP_DEBUG(kDiscoveryClientUnit, QStringLiteral("sender ip:") + sender.toString()
                                            + QStringLiteral(", sender port:") + QString::number(senderPort));
        emit sg_datagramReceived(datagram, sender);
    }
}

bool DiscoveryClient::sendMessage(const QHostAddress& localAddress, const QByteArray& message, int interfaceIndex,
                                  const QHostAddress& destination, QString* failure)
{
    APP_DEBUG(kDiscoveryClientUnit, localAddress.toString());
    if (m_iEmitPort < 0 || m_iEmitPort > 0xFFFF) {
        const QString reason = QStringLiteral("port %1 is no UDP port").arg(m_iEmitPort);
        APP_WARNING(kDiscoveryClientUnit, QStringLiteral("failed to write datagram: ") + reason);
        if (failure)
            *failure = reason;
        return false;
    }
    const quint16 port = static_cast<quint16>(m_iEmitPort);
    QUdpSocket socket;
    // From the emit port when it is free; another program of this machine may hold it (a controller's
    // simulator, say): then from any port of the address, as the answers come to the answer port the request
    // names.
    if (!socket.bind(localAddress, port)) {
        APP_DEBUG(kDiscoveryClientUnit, QStringLiteral("emit port not bound (") + socket.errorString()
                                            + QStringLiteral("): sending from another port"));
        socket.bind(localAddress, 0);
    }
    qint64 written = -1;
    QString reason;
#ifdef Q_OS_LINUX
    if (socket.state() == QAbstractSocket::BoundState) {
        written = sendThroughInterface(socket.socketDescriptor(), message, localAddress, interfaceIndex, destination,
                                       port);
        if (written < 0)
            reason = QString::fromLocal8Bit(std::strerror(errno));
    } else
#else
    Q_UNUSED(interfaceIndex)
#endif
    {
        written = socket.writeDatagram(message, destination, port);
        if (written < 0)
            reason = socket.errorString();
    }
    if (written < 0) {
        APP_WARNING(kDiscoveryClientUnit, QStringLiteral("failed to write datagram: ") + reason);
        if (failure)
            *failure = reason;
        return false;
    }
    return true;
}

#include "moc_DiscoveryClient.cpp"
