// The LAN discovery on loopback: the requests leave from 127.0.0.1 and 127.0.0.2 and reach peers on 127.0.0.3
// (in place of the limited broadcast). The bytes of the requests against their layout, with the signature checked
// by OpenSSL; the answers of peers turned into found devices (dedupe, sender check, progress, end of scan).
#include "DiscoveryTestSupport.h"

#include "discovery/DiscoveryDevice.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoveryRequest.h"

#include "SimulatedDiscoveryResponder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <memory>

using namespace discoverytest;

namespace {

struct Received {
    QByteArray bytes;
    QHostAddress sender;
    quint16 port = 0;
};

// Reads what reaches a socket until count datagrams came or the time is over.
QList<Received> readDatagrams(QUdpSocket& socket, int count, int timeoutMs = 5000)
{
    QList<Received> received;
    QElapsedTimer clock;
    clock.start();
    while (received.size() < count && clock.elapsed() < timeoutMs) {
        if (!socket.hasPendingDatagrams()) {
            socket.waitForReadyRead(50);
            continue;
        }
        Received one;
        one.bytes.resize(static_cast<int>(socket.pendingDatagramSize()));
        socket.readDatagram(one.bytes.data(), one.bytes.size(), &one.sender, &one.port);
        received.append(one);
    }
    return received;
}

// The bytes waiting in the receive queues of the UDP sockets (IPv4 and IPv6) bound to port on this machine, as the
// system counts them (-1: no such socket).
qint64 udpBytesWaiting(quint16 port)
{
    qint64 waiting = -1;
    for (const char* path : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile table(QString::fromLatin1(path));
        if (!table.open(QIODevice::ReadOnly))
            continue;
        table.readLine();
        while (!table.atEnd()) {
            const QStringList fields = QString::fromLatin1(table.readLine()).simplified().split(QLatin1Char(' '));
            if (fields.size() < 5 || fields[1].section(QLatin1Char(':'), 1).toUInt(nullptr, 16) != port)
                continue;
            waiting = qMax<qint64>(waiting, 0) + fields[4].section(QLatin1Char(':'), 1).toLongLong(nullptr, 16);
        }
    }
    return waiting;
}

class DiscoveryManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        emitPort = freeUdpPort();
        do {
            answerPort = freeUdpPort();
        } while (answerPort == emitPort);
    }
    std::unique_ptr<DiscoveryManager> manager(int timeoutMs, const QByteArray& key = testKey(),
                                              const QString& version = QStringLiteral("3.1.0"),
                                              const QString& serial = QString())
    {
        auto m = std::make_unique<DiscoveryManager>(nullptr, emitPort, answerPort, timeoutMs,
                                                    QStringLiteral("KELVOVIEWER"), version, serial, key);
        m->setAddressProvider(&twoLoopbackAddresses);
        m->setDestination(peerAddress());
        return m;
    }
    // Runs one scan to its end; the devices found, owned by the test.
    std::vector<std::unique_ptr<DiscoveryDevice>> scan(DiscoveryManager& m)
    {
        std::vector<std::unique_ptr<DiscoveryDevice>> devices;
        QObject::connect(&m, &DiscoveryManager::sg_deviceFound,
                         [&devices](DiscoveryDevice* device) { devices.emplace_back(device); });
        m.startScan();
        // The progress is not clamped and may pass 100 before the scan time is over: the end is the timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m.isScanning(); }, 10000));
        QObject::disconnect(&m, &DiscoveryManager::sg_deviceFound, nullptr, nullptr);
        return devices;
    }

    quint16 emitPort = 0;
    quint16 answerPort = 0;
};

TEST_F(DiscoveryManagerTest, OneRequestFromEachLocalAddressSignedOverTheBodyAndThatAddress)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(peerAddress(), emitPort));
    auto m = manager(3000, testKey(), QStringLiteral("3.1 \"beta\" & <x>"));
    m->startScan();
    const QList<Received> requests = readDatagrams(peer, 2);
    ASSERT_EQ(requests.size(), 2);

    const QByteArray body = "<reply><answerport>" + QByteArray::number(answerPort)
                            + "</answerport></reply><discoverer><product>KELVOVIEWER</product>"
                              "<name>KELVOVIEWER</name><version>3.1 &quot;beta&quot; &amp; &lt;x&gt;</version>"
                              "<serialnumber></serialnumber></discoverer>";
    EXPECT_EQ(m->request().body(), body);
    QSet<QString> senders;
    QSet<QByteArray> signatures;
    for (const Received& request : requests) {
        bool isIPv4 = false;
        const QString from = QHostAddress(request.sender.toIPv4Address(&isIPv4)).toString();
        ASSERT_TRUE(isIPv4);
        senders.insert(from);
        // The source port is the emit port; the answers are awaited on the other one.
        EXPECT_EQ(request.port, emitPort);
        const QByteArray signature = opensslHmacHex(testKey(), body + from.toUtf8());
        EXPECT_EQ(signature.size(), 40);
        EXPECT_EQ(request.bytes, "<?xml version=\"1.0\"?><discoveryrequest>" + body + "<signature>" + signature
                                     + "</signature></discoveryrequest>");
        EXPECT_FALSE(request.bytes.contains('\n'));
        EXPECT_FALSE(request.bytes.contains('\0'));
        signatures.insert(signature);
    }
    EXPECT_EQ(senders, (QSet<QString>{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}));
    EXPECT_EQ(signatures.size(), 2);
    m->onTimeout();
}

TEST_F(DiscoveryManagerTest, ValuesAreCutToThirtyBytesOfUtf8AndTheSignatureCoversTheCutText)
{
    const QString eAcute = QString::fromUtf8("\xc3\xa9");
    const struct {
        QString version;
        QString serial;
        QByteArray version_written;
        QByteArray serial_written;
    } cases[] = {
        {QString(40, QLatin1Char('v')), QStringLiteral("S1"), QByteArray(30, 'v'), "S1"},
        {QStringLiteral("1"), QString(31, QLatin1Char('s')), "1", QByteArray(30, 's')},
        // Two-byte characters: 15 fit; one that would straddle the 30th byte is left out whole.
        {QStringLiteral("2"), eAcute.repeated(20), "2", eAcute.repeated(15).toUtf8()},
        {QStringLiteral("3"), QString(29, QLatin1Char('s')) + eAcute, "3", QByteArray(29, 's')},
        {QString(30, QLatin1Char('x')), QString(), QByteArray(30, 'x'), ""},
    };
    for (const auto& c : cases) {
        const DiscoveryRequest request(testKey(), 1234, QStringLiteral("KELVOVIEWER"), c.version, c.serial);
        const QByteArray body = "<reply><answerport>1234</answerport></reply><discoverer><product>KELVOVIEWER"
                                "</product><name>KELVOVIEWER</name><version>"
                                + c.version_written + "</version><serialnumber>" + c.serial_written
                                + "</serialnumber></discoverer>";
        EXPECT_EQ(request.body(), body) << c.version.toStdString();
        EXPECT_EQ(request.signature(QStringLiteral("10.0.0.9")), opensslHmacHex(testKey(), body + "10.0.0.9"));
    }
}

TEST_F(DiscoveryManagerTest, SignedAnswersOfTheResponderBecomeOneDeviceThoughBothAddressesAsked)
{
    SimulatedDiscoveryResponder responder(testKey());
    ASSERT_TRUE(responder.listen(peerAddress(), emitPort));
    SimulatedDiscoveryResponder::Identity identity;
    identity.communicationPort = 4545;
    identity.tighteningUnits = 3;
    responder.setIdentity(identity);
    auto m = manager(kAnswerScanMs);
    QSignalSpy done(m.get(), &DiscoveryManager::sg_broadcastDone);
    QSignalSpy progress(m.get(), &DiscoveryManager::sg_sendProgress);
    auto devices = scan(*m);
    EXPECT_EQ(responder.requests().size(), 2);
    EXPECT_EQ(responder.answered(), 2);
    EXPECT_EQ(responder.refused(), 0);
    ASSERT_EQ(devices.size(), 1u);
    const DiscoveryDevice& d = *devices.front();
    EXPECT_TRUE(d.bValid);
    EXPECT_EQ(d.sName, QStringLiteral("SimCtrl"));
    EXPECT_EQ(d.eControllerType, 1);
    EXPECT_EQ(d.sSerialNumber, QStringLiteral("SIM0001"));
    EXPECT_EQ(d.iNbTU, 3);
    EXPECT_EQ(d.activeAddress(), QStringLiteral("127.0.0.1:4545"));
    EXPECT_EQ(d.mapNetworkInterfaces.value(0).sMacAddress, QStringLiteral("00:11:22:33:44:55"));
    // The end: once, then 100.
    EXPECT_EQ(done.count(), 1);
    ASSERT_GE(progress.count(), 3);
    EXPECT_EQ(progress.first().at(0).toInt(), 2);
    EXPECT_EQ(progress.at(1).at(0).toInt(), 4);
    EXPECT_EQ(progress.last().at(0).toInt(), 100);
    EXPECT_FALSE(m->isScanning());

    // A later scan reports the controller again.
    EXPECT_EQ(scan(*m).size(), 1u);
}

TEST_F(DiscoveryManagerTest, AResponderOnEveryAddressOfThisMachineAtTheEmitPortIsFound)
{
    // As a simulated controller started beside the analyzer listens: on the any-address and the emit port.
    SimulatedDiscoveryResponder responder(testKey());
    // A port free on the loopback address may be held on another address by a test running beside this one: the
    // emit port is the first one the responder can hold on the any-address.
    bool listening = responder.listen(QHostAddress::AnyIPv4, emitPort);
    for (int attempt = 0; attempt < 20 && !listening; ++attempt) {
        do {
            emitPort = freeUdpPort();
        } while (emitPort == answerPort);
        listening = responder.listen(QHostAddress::AnyIPv4, emitPort);
    }
    ASSERT_TRUE(listening);
    auto m = manager(kAnswerScanMs);
    QSignalSpy notSent(m.get(), &DiscoveryManager::sg_requestNotSent);
    const auto devices = scan(*m);
    ASSERT_EQ(responder.requests().size(), 2);
    for (const SimulatedDiscoveryResponder::Request& request : responder.requests())
        EXPECT_TRUE(request.signatureValid) << "sent from " << request.sender.toString().toStdString();
    EXPECT_EQ(responder.answered(), 2);
    EXPECT_EQ(devices.size(), 1u);
    EXPECT_TRUE(notSent.isEmpty());
}

TEST_F(DiscoveryManagerTest, RequestsSignedWithAnotherKeyGetNoAnswer)
{
    SimulatedDiscoveryResponder responder(QByteArray(20, '\x42'));
    ASSERT_TRUE(responder.listen(peerAddress(), emitPort));
    auto m = manager(400);
    EXPECT_TRUE(scan(*m).empty());
    EXPECT_EQ(responder.refused(), 2);
    EXPECT_EQ(responder.answered(), 0);
}

TEST_F(DiscoveryManagerTest, AnAnswerCountsOnlyFromAnAddressItListsAndOncePerKeyInterface)
{
    Answer listed;
    listed.name = QStringLiteral("listed");
    listed.port = QStringLiteral("63130");
    listed.interfaces = {{QStringLiteral("127.0.0.2"), QStringLiteral("AA:00:00:00:00:01"), QStringLiteral("0")}};
    Answer elsewhere;
    elsewhere.name = QStringLiteral("elsewhere");
    elsewhere.interfaces = {{QStringLiteral("10.1.2.3"), QStringLiteral("AA:00:00:00:00:02"), QStringLiteral("0")}};
    Answer repeated = listed;
    repeated.name = QStringLiteral("repeated");
    // No interface of network type 0: two such controllers share the empty key; only the first counts.
    Answer serviceOnly;
    serviceOnly.name = QStringLiteral("service one");
    serviceOnly.activeType = QStringLiteral("6");
    serviceOnly.interfaces = {{QStringLiteral("127.0.0.1"), QStringLiteral("AA:00:00:00:00:03"), QStringLiteral("6")}};
    Answer serviceOther = serviceOnly;
    serviceOther.name = QStringLiteral("service two");
    serviceOther.interfaces = {{QStringLiteral("127.0.0.1"), QStringLiteral("AA:00:00:00:00:04"), QStringLiteral("6")}};
    const QHostAddress one(QStringLiteral("127.0.0.1"));
    const QHostAddress two(QStringLiteral("127.0.0.2"));
    CannedPeer peer(emitPort, {{two, listed.xml()},
                               {one, elsewhere.xml()},
                               {one, QByteArray("<discoveryanswer><device><name>broken</name>")},
                               {one, listed.xml()},
                               {two, repeated.xml()},
                               {one, serviceOnly.xml()},
                               {one, serviceOther.xml()}});
    auto m = manager(kAnswerScanMs);
    QSignalSpy log(m.get(), &DiscoveryManager::sg_displayComLog);
    auto devices = scan(*m);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0]->sName, QStringLiteral("listed"));
    EXPECT_EQ(devices[0]->activeAddress(), QStringLiteral("127.0.0.2:63130"));
    EXPECT_EQ(devices[1]->sName, QStringLiteral("service one"));
    EXPECT_TRUE(devices[1]->mapNetworkInterfaces.contains(0));
    EXPECT_EQ(devices[1]->mapNetworkInterfaces.value(0).iNetworkType, -1);
    QStringList texts;
    for (const QList<QVariant>& line : log)
        texts << line.at(0).toString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Error to decode controller xml answer !!")));
    EXPECT_EQ(texts.filter(QStringLiteral("does not list that address")).size(), 3);
}

TEST_F(DiscoveryManagerTest, AScanThatCannotStartEndsAtOnceAndAgainAtTheTimeout)
{
    const quint16 freeEmitPort = emitPort;
    const struct {
        QByteArray key;
        bool addresses;
        int emitPort;
        const char* message;
        const char* notSent; // the reason given to the user, or none
        bool noSuchInterface = false; // the addresses name an interface the system does not have
    } cases[] = {
        {QByteArray(), true, freeEmitPort, "DiscoveryManager::startScan(): error -> no signing key", nullptr},
        {testKey(), false, freeEmitPort, "DiscoveryManager::startScan(): error -> no valid network interface",
         "no valid network interface"},
        // No port to send to: neither request leaves, and each address says why.
        {testKey(), true, 0x10000,
         "DiscoveryManager::startScan(): error -> failed to send the request from 127.0.0.1: port 65536 is no UDP "
         "port; from 127.0.0.2: port 65536 is no UDP port",
         "failed to send the request from 127.0.0.1: port 65536 is no UDP port; from 127.0.0.2: port 65536 is no UDP "
         "port"},
        // The system refuses to send through an interface it does not have: its own words are told.
        {testKey(), true, freeEmitPort,
         "DiscoveryManager::startScan(): error -> failed to send the request from 127.0.0.1: No such device; from "
         "127.0.0.2: No such device",
         "failed to send the request from 127.0.0.1: No such device; from 127.0.0.2: No such device", true}};
    for (const auto& c : cases) {
        auto m = std::make_unique<DiscoveryManager>(nullptr, c.emitPort, answerPort, 200, QStringLiteral("KELVOVIEWER"),
                                                    QStringLiteral("3.1.0"), QString(), c.key);
        m->setAddressProvider(&twoLoopbackAddresses);
        if (c.noSuchInterface)
            m->setAddressProvider([] {
                QList<DiscoveryLocalAddress> addresses = twoLoopbackAddresses();
                for (DiscoveryLocalAddress& address : addresses)
                    address.iInterfaceIndex = 999999;
                return addresses;
            });
        m->setDestination(peerAddress());
        if (!c.addresses)
            m->setAddressProvider([] {
                // Only IPv6 and unset addresses: nothing to send from.
                return QList<DiscoveryLocalAddress>{
                    {QStringLiteral("lo"), 1, QHostAddress(QHostAddress::LocalHostIPv6)},
                    {QStringLiteral("x"), 0, QHostAddress(QStringLiteral("0.0.0.0"))}};
            });
        QSignalSpy done(m.get(), &DiscoveryManager::sg_broadcastDone);
        QSignalSpy log(m.get(), &DiscoveryManager::sg_displayComLog);
        QSignalSpy progress(m.get(), &DiscoveryManager::sg_sendProgress);
        QSignalSpy notSent(m.get(), &DiscoveryManager::sg_requestNotSent);
        m->startScan();
        EXPECT_EQ(done.count(), 1) << c.message;
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last().at(0).toString(), QLatin1String(c.message));
        ASSERT_EQ(notSent.count(), c.notSent != nullptr ? 1 : 0) << c.message;
        if (c.notSent != nullptr) {
            EXPECT_EQ(notSent.first().at(0).toString(), QLatin1String(c.notSent));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() == 2; }, 5000));
        EXPECT_EQ(progress.last().at(0).toInt(), 100);
    }
}

// An answer that came within the scan time but was not read yet when the scan's timer is handled (the program
// held up, or the answer in the socket just after the event loop looked): read before the end is told.
TEST_F(DiscoveryManagerTest, AnAnswerWaitingInTheSocketAtTheScansEndIsRead)
{
    auto m = manager(60000);
    QStringList told;
    std::vector<std::unique_ptr<DiscoveryDevice>> devices;
    QObject::connect(m.get(), &DiscoveryManager::sg_deviceFound, [&](DiscoveryDevice* device) {
        devices.emplace_back(device);
        told << QStringLiteral("found");
    });
    QObject::connect(m.get(), &DiscoveryManager::sg_broadcastDone, [&]() { told << QStringLiteral("done"); });
    m->startScan();
    QUdpSocket answering;
    answering.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    answering.writeDatagram(Answer().xml(), QHostAddress(QStringLiteral("127.0.0.1")), answerPort);
    // In the socket's queue (as the system counts it), with no event handled since.
    QElapsedTimer clock;
    clock.start();
    while (udpBytesWaiting(answerPort) <= 0 && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_GT(udpBytesWaiting(answerPort), 0);
    m->onTimeout();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.front()->sSerialNumber, QStringLiteral("SN-100"));
    EXPECT_EQ(told, (QStringList{QStringLiteral("found"), QStringLiteral("done")}));
    EXPECT_FALSE(m->isScanning());
}

// A scan started while one runs goes on with the running one's socket: an answer to the first request still
// waiting in it is read, and a controller answering only the second request is found too.
TEST_F(DiscoveryManagerTest, AScanStartedWhileOneRunsReadsTheAnswersWaitingForTheFirst)
{
    auto m = manager(60000);
    std::vector<std::unique_ptr<DiscoveryDevice>> devices;
    QObject::connect(m.get(), &DiscoveryManager::sg_deviceFound,
                     [&](DiscoveryDevice* device) { devices.emplace_back(device); });
    Answer second;
    second.serial = QStringLiteral("SN-200");
    second.interfaces = {{QStringLiteral("127.0.0.1"), QStringLiteral("00:0A:0B:0C:0D:0F"), QStringLiteral("0")}};
    QUdpSocket answering;
    answering.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    const auto answer = [&](const QByteArray& xml) {
        const qint64 before = qMax<qint64>(udpBytesWaiting(answerPort), 0);
        answering.writeDatagram(xml, QHostAddress(QStringLiteral("127.0.0.1")), answerPort);
        // In the socket's queue (as the system counts it), with no event handled since.
        QElapsedTimer clock;
        clock.start();
        while (udpBytesWaiting(answerPort) <= before && clock.elapsed() < 5000)
            QThread::msleep(1);
        return udpBytesWaiting(answerPort) > before;
    };
    m->startScan();
    ASSERT_TRUE(answer(Answer().xml()));
    m->startScan();
    EXPECT_TRUE(m->isScanning());
    ASSERT_TRUE(answer(second.xml()));
    m->onTimeout();
    QStringList serials;
    for (const std::unique_ptr<DiscoveryDevice>& device : devices)
        serials << device->sSerialNumber;
    EXPECT_EQ(serials, (QStringList{QStringLiteral("SN-100"), QStringLiteral("SN-200")}));
}

TEST_F(DiscoveryManagerTest, AnAnswerAfterTheTimeoutIsNotRead)
{
    auto m = manager(150);
    std::vector<std::unique_ptr<DiscoveryDevice>> devices;
    QObject::connect(m.get(), &DiscoveryManager::sg_deviceFound,
                     [&devices](DiscoveryDevice* device) { devices.emplace_back(device); });
    QSignalSpy done(m.get(), &DiscoveryManager::sg_broadcastDone);
    m->startScan();
    ASSERT_TRUE(done.wait(5000));
    // The scan let go of its socket: the answer port binds without sharing, and the late answer comes here, where
    // the manager cannot read it.
    QUdpSocket port;
    ASSERT_TRUE(port.bind(QHostAddress::Any, answerPort, QUdpSocket::DontShareAddress))
        << "the answer port is still held after the scan: " << port.errorString().toStdString();
    QUdpSocket late;
    late.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    late.writeDatagram(Answer().xml(), QHostAddress(QStringLiteral("127.0.0.1")), answerPort);
    EXPECT_TRUE(QTest::qWaitFor([&] { return port.hasPendingDatagrams(); }, 5000));
    EXPECT_TRUE(devices.empty());
}

} // namespace
