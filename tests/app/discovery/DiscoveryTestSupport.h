// Helpers of the LAN discovery tests: a test signing key, OpenSSL's HMAC-SHA1 of a request, free UDP ports on
// loopback, the two loopback "interfaces" the requests leave from, discovery answers written as text and a peer
// that answers with them.
#pragma once

#include "discovery/DiscoveryLocalAddress.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QUdpSocket>

namespace discoverytest {

// Sets XDG_CONFIG_HOME for the life of the object and gives the one before back after.
class ScopedConfigHome {
public:
    explicit ScopedConfigHome(const QString& folder) : itsOld(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }
    ~ScopedConfigHome()
    {
        if (itsOld.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", itsOld);
    }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

private:
    QByteArray itsOld;
};

// The scan time of the scans that wait for answers: long enough for the peers on a loaded machine.
constexpr int kAnswerScanMs = 1500;

inline QByteArray testKey()
{
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f001122334");
}

// HMAC-SHA1 as 40 lowercase hexadecimal digits, computed by OpenSSL.
inline QByteArray opensslHmacHex(const QByteArray& key, const QByteArray& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.constData(), key.size(), reinterpret_cast<const unsigned char*>(message.constData()),
         static_cast<size_t>(message.size()), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex();
}

// A UDP port that is free on loopback now.
inline quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

inline int loopbackIndex()
{
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        if (networkInterface.flags() & QNetworkInterface::IsLoopBack)
            return networkInterface.index();
    }
    return 0;
}

// The requests leave from 127.0.0.1 and 127.0.0.2; the peers listen on 127.0.0.3 in place of the broadcast.
inline QList<DiscoveryLocalAddress> twoLoopbackAddresses()
{
    const int index = loopbackIndex();
    return {{QStringLiteral("lo"), index, QHostAddress(QStringLiteral("127.0.0.1"))},
            {QStringLiteral("lo"), index, QHostAddress(QStringLiteral("127.0.0.2"))}};
}

inline QHostAddress peerAddress()
{
    return QHostAddress(QStringLiteral("127.0.0.3"));
}

struct Answer {
    QString name = QStringLiteral("Line 4 ctrl");
    QString product = QStringLiteral("KELVO3 VISION");
    QString module;
    QString serial = QStringLiteral("SN-100");
    QString version = QStringLiteral("3.4.0");
    QString role;
    QString activeType = QStringLiteral("0");
    QString port; // empty: no communicationport element
    QString units = QStringLiteral("2"); // empty: no tighteningunit element
    // ipaddress, macaddress, networktype (empty type: no element)
    QList<QStringList> interfaces = {
        {QStringLiteral("127.0.0.1"), QStringLiteral("00:0A:0B:0C:0D:0E"), QStringLiteral("0")}};

    QByteArray xml() const
    {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<discoveryanswer>\n <device>\n");
        text += QStringLiteral("  <name>%1</name>\n  <product>%2</product>\n  <fmmodule>%3</fmmodule>\n")
                    .arg(name, product, module);
        text += QStringLiteral("  <serialnumber>%1</serialnumber>\n  <version>%2</version>\n").arg(serial, version);
        text += QStringLiteral("  <workgroupactualrole>%1</workgroupactualrole>\n  <networktype>%2</networktype>\n")
                    .arg(role, activeType);
        text += QStringLiteral(" </device>\n");
        if (!units.isEmpty())
            text += QStringLiteral(" <tighteningunit><number>%1</number></tighteningunit>\n").arg(units);
        text += QStringLiteral(" <network>\n");
        if (!port.isEmpty())
            text += QStringLiteral("  <communicationport>%1</communicationport>\n").arg(port);
        for (const QStringList& i : interfaces) {
            text += QStringLiteral("  <ethernetinterface><ipaddress>%1</ipaddress><macaddress>%2</macaddress>")
                        .arg(i.value(0), i.value(1));
            if (!i.value(2).isEmpty())
                text += QStringLiteral("<networktype>%1</networktype>").arg(i.value(2));
            text += QStringLiteral("</ethernetinterface>\n");
        }
        text += QStringLiteral(" </network>\n</discoveryanswer>\n");
        return text.toUtf8();
    }
};

// A peer on 127.0.0.3 that answers the first request it gets with its canned answers, each sent from its own
// address to the request's sender and answer port.
class CannedPeer : public QObject {
public:
    CannedPeer(quint16 emitPort, QList<QPair<QHostAddress, QByteArray>> answers) : itsAnswers(std::move(answers))
    {
        EXPECT_TRUE(itsSocket.bind(peerAddress(), emitPort));
        connect(&itsSocket, &QUdpSocket::readyRead, this, [this] {
            while (itsSocket.hasPendingDatagrams()) {
                QByteArray bytes(static_cast<int>(itsSocket.pendingDatagramSize()), '\0');
                QHostAddress sender;
                itsSocket.readDatagram(bytes.data(), bytes.size(), &sender);
                if (itsDone)
                    continue;
                itsDone = true;
                const QRegularExpressionMatch port = QRegularExpression(
                                                         QStringLiteral("<answerport>(\\d+)</answerport>"))
                                                         .match(QString::fromUtf8(bytes));
                for (const auto& answer : itsAnswers) {
                    QUdpSocket from;
                    from.bind(answer.first, 0);
                    from.writeDatagram(answer.second, sender, static_cast<quint16>(port.captured(1).toInt()));
                }
            }
        });
    }

private:
    QUdpSocket itsSocket;
    QList<QPair<QHostAddress, QByteArray>> itsAnswers;
    bool itsDone = false;
};

} // namespace discoverytest
