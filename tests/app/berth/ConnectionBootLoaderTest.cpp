// The connection's boot-mode frames written straight on a serial port (the peer end of a pty pair reads them and
// plays the tool's boot loader), and its boot-loader version rules.
#include "AppTestSupport.h"
#include "BerthConnectionFixture.h"
#include "ScriptedBerthLib.h"
#include "SerialPtyPair.h"

#include "berth/BerthPortCall.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthConnection.h"
#include "berth/SerialPort.h"
#include "tarn/LinkFrame.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace connectionbootloadertest {

using berthtest::SerialPtyPair;

using berthtest::ConnectionUnderTest;
using berthtest::ScriptedBerthLib;

// The link frame of a packet as the device stack's link layer builds it.
QByteArray frameOf(std::vector<uint8_t> packet)
{
    uint8_t out[64];
    const uint16_t n = TarnStackImplementationPkg::LinkFrame::encode(packet.data(),
                                                                     static_cast<uint16_t>(packet.size()), out, 64);
    return QByteArray(reinterpret_cast<const char*>(out), n);
}

const QByteArray kDisplayGoToBoot = frameOf({0x33, 0x0A, 0x03, 0x11, 0x00, 0x04, 0x08, 0x00, 0x02, 0x00});
const QByteArray kMainGoToBoot = frameOf({0x33, 0x02, 0x09, 0x11, 0x00, 0x04, 0x08, 0x00, 0x00, 0x00});
const QByteArray kCommInfoRequest = frameOf({0x2D, 0x02, 0x02, 0xC0});
const QByteArray kBootModeAnswer = QByteArray::fromHex("c000e10000cc00");

// A connection that never started, over the station end of a pty pair whose port lives on a thread of its own
// (as the serial thread holds it in the program).
class BootModeFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        ASSERT_TRUE(pty.ready());
        portThread.start();
        pPort = new SerialPort(pty.stationPath());
        pPort->moveToThread(&portThread);
        connection = std::make_unique<ConnectionUnderTest>(pty.stationPath(), false, pPort);
    }
    void TearDown() override
    {
        // The connection deletes the port it still holds: on this thread, so the port comes back first.
        QThread* pHere = QThread::currentThread();
        QMetaObject::invokeMethod(
            pPort, [this, pHere]() { pPort->moveToThread(pHere); }, Qt::BlockingQueuedConnection);
        portThread.quit();
        portThread.wait();
        connection.reset();
    }

    // Opens the port and waits until it holds the bytes the peer wrote.
    void stationReceives(const QByteArray& baBytes)
    {
        connection->OpenSerialPort();
        pty.writePeer(baBytes);
        BerthPortCall port(pPort);
        QDeadlineTimer deadline(5000);
        while (port.bytesAvailable() < baBytes.size() && !deadline.hasExpired())
            QThread::msleep(5);
        ASSERT_EQ(port.bytesAvailable(), baBytes.size());
    }

    SerialPtyPair pty;
    QThread portThread;
    SerialPort* pPort = nullptr;
    std::unique_ptr<ConnectionUnderTest> connection;
};

TEST_F(BootModeFrames, SilentToolGetsSixRequestsAndOneMainBoardBootFrameOnlyWhenAsked)
{
    struct Case {
        bool bGoFastToBoot;
        QByteArray baExpected;
    };
    const QByteArray baFiveRequests = kCommInfoRequest.repeated(5);
    const std::vector<Case> cases = {
        {true, kCommInfoRequest + kMainGoToBoot + baFiveRequests},
        {false, kCommInfoRequest + baFiveRequests},
    };
    BerthTimings::ScopedFast fast(1);
    for (const Case& c : cases) {
        QSignalSpy off(connection.get(), &CBerthConnection::sig_disconnectSerialPort);
        QSignalSpy on(connection.get(), &CBerthConnection::sig_connectSerialPort);
        EXPECT_FALSE(connection->IsBootModeActivated(c.bGoFastToBoot));
        EXPECT_EQ(pty.readPeer(c.baExpected.size()).toHex(), c.baExpected.toHex()) << c.bGoFastToBoot;
        // Nothing more follows.
        EXPECT_TRUE(pty.readPeer(1, 100).isEmpty());
        // The link is switched off once around the whole exchange, the inner boot frame included.
        EXPECT_EQ(off.count(), 1);
        EXPECT_EQ(on.count(), 1);
    }
}

TEST_F(BootModeFrames, TheWholeAnswerAnywhereInTheBytesReadIsBootMode)
{
    struct Case {
        QByteArray baReceived;
        bool bBootMode;
    };
    const std::vector<Case> cases = {
        {kBootModeAnswer, true},
        {QByteArray::fromHex("0102") + kBootModeAnswer + QByteArray::fromHex("ff"), true},
        // The first byte of the answer alone, and the answer cut short.
        {QByteArray::fromHex("c0c0c0"), false},
        {kBootModeAnswer.left(6), false},
    };
    BerthTimings::ScopedFast fast(1);
    for (const Case& c : cases) {
        stationReceives(c.baReceived);
        EXPECT_EQ(connection->IsBootModeActivated(true), c.bBootMode) << c.baReceived.toHex().constData();
        // The first look found bytes; without the answer the next, silent one sends the main board to boot and
        // every silent look asks again.
        const QByteArray baExpected = c.bBootMode ? kCommInfoRequest
                                                  : kCommInfoRequest + kMainGoToBoot + kCommInfoRequest.repeated(4);
        EXPECT_EQ(pty.readPeer(baExpected.size()).toHex(), baExpected.toHex());
        EXPECT_TRUE(pty.readPeer(1, 100).isEmpty());
    }
}

TEST_F(BootModeFrames, GoFastToBootWritesTheDisplayBoardFrameFirstWhenAsked)
{
    BerthTimings::ScopedFast fast(1);
    connection->OpenSerialPort();
    QSignalSpy off(connection.get(), &CBerthConnection::sig_disconnectSerialPort);

    connection->goFastToBootMode(false, false);
    EXPECT_EQ(pty.readPeer(kMainGoToBoot.size()).toHex(), kMainGoToBoot.toHex());
    EXPECT_EQ(off.count(), 0);

    connection->goFastToBootMode(true, true);
    const QByteArray baBoth = kDisplayGoToBoot + kMainGoToBoot;
    EXPECT_EQ(pty.readPeer(baBoth.size()).toHex(), baBoth.toHex());
    EXPECT_EQ(off.count(), 1);
    EXPECT_TRUE(pty.readPeer(1, 100).isEmpty());
}

TEST(BootModeWithoutPort, NothingIsWrittenAndTheLinkStaysOn)
{
    ConnectionUnderTest connection;
    QSignalSpy off(&connection, &CBerthConnection::sig_disconnectSerialPort);
    EXPECT_FALSE(connection.IsBootModeActivated(true));
    connection.goFastToBootMode(true, true);
    connection.OpenSerialPort();
    EXPECT_EQ(off.count(), 0);
}

// A connection that is given the tool's parameters as a parameter read leaves them.
class ToolConnection : public ConnectionUnderTest {
public:
    using CBerthConnection::adoptToolParameters;
};

// Boot-loader versions over a scripted library object: the tool has no display unless the test gives it one.
class BootLoaderVersions : public ::testing::Test {
protected:
    void SetUp() override { pLib = connection.adoptLibrary(new ScriptedBerthLib); }
    // The block of a board whose short version is the three bytes given (the long form goes on with 04 05 06).
    void setVersion(int iAddress, const char* sShortHex, int iStatus = 0)
    {
        pLib->setCommInfo(iAddress,
                          QByteArray::fromHex("00") + QByteArray::fromHex(sShortHex) + QByteArray::fromHex("04050607"),
                          iStatus);
    }

    // A tool with a display board (family 6) and its application version 1.12.305.
    void giveToolWithDisplay()
    {
        auto* pTool = new ToolParameters();
        pTool->getItsToolCharacteristics().setTToolFamily(6);
        ToolIdentification& identification = pTool->getItsToolIdentification();
        identification.setUsApplicationVersion(1);
        identification.setUsApplicationRevision(12);
        identification.setUsApplicationBuild(305);
        connection.adoptToolParameters(pTool);
    }

    berthtest::ResourceFolderScope resources;
    berthtest::RecordingWarningPresenter presenter;
    ToolConnection connection;
    ScriptedBerthLib* pLib = nullptr;
};

TEST_F(BootLoaderVersions, ShortAndLongFormsAndAFailedReadLeavingTheVersion)
{
    const auto eMain = static_cast<Enum_FixAddressType>(2);
    setVersion(2, "000301");
    QByteArray baVersion;
    EXPECT_TRUE(connection.ReadBootLoaderVersion(eMain, baVersion, false));
    EXPECT_EQ(baVersion.toHex(), QByteArray("000301"));
    EXPECT_TRUE(connection.ReadBootLoaderVersion(eMain, baVersion, true));
    EXPECT_EQ(baVersion.toHex(), QByteArray("030104050607"));
    EXPECT_EQ(pLib->itsCalls.back(), "commInfo 2 15");

    setVersion(2, "000262", 4);
    EXPECT_FALSE(connection.ReadBootLoaderVersion(eMain, baVersion, false));
    EXPECT_EQ(baVersion.toHex(), QByteArray("030104050607"));
}

TEST_F(BootLoaderVersions, CheckTaskIsSentOnlyAboveMainBoardVersion262)
{
    struct Case {
        const char* sMain;
        int iReadStatus;
        int iResult;
        bool bSent;
    };
    const auto eDisplay = static_cast<Enum_FixAddressType>(10);
    for (const Case& c : {Case{"000262", 0, 0, false}, Case{"000263", 0, 4, true}, Case{"000301", 0, 4, true},
                          Case{"00026a", 0, 0, false}, Case{"000301", 1, 1, false}}) {
        pLib->itsCalls.clear();
        pLib->script({4});
        setVersion(2, c.sMain, c.iReadStatus);
        EXPECT_EQ(connection.sendCheckTask(eDisplay, 3), c.iResult) << c.sMain;
        const bool bSent = std::find(pLib->itsCalls.begin(), pLib->itsCalls.end(), "checkTask 10 3")
                           != pLib->itsCalls.end();
        EXPECT_EQ(bSent, c.bSent) << c.sMain;
    }
}

TEST_F(BootLoaderVersions, ToolWithoutDisplayNeedsTheMainBoardOnly)
{
    bool bUnread = false;
    setVersion(2, "000301", 1);
    EXPECT_FALSE(connection.CheckBootLoader(bUnread));
    EXPECT_TRUE(bUnread);
    EXPECT_TRUE(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(2)).isEmpty());

    pLib->itsCalls.clear();
    setVersion(2, "000301");
    EXPECT_TRUE(connection.CheckBootLoader(bUnread));
    EXPECT_FALSE(bUnread);
    EXPECT_EQ(pLib->itsCalls, std::vector<std::string>{"commInfo 2 15"});
    EXPECT_EQ(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(2)), QStringLiteral("0.3.1"));
    EXPECT_TRUE(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(10)).isEmpty());
    EXPECT_TRUE(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(5)).isEmpty());
}

TEST_F(BootLoaderVersions, TheDisplayBoardsBootLoaderMustFitTheMainBoards)
{
    struct Case {
        const char* sMain;
        const char* sDisplay;
        int iDisplayStatus;
        bool bFits;
    };
    giveToolWithDisplay();
    const std::vector<Case> cases = {
        {"000301", "000301", 0, true},  {"000263", "000301", 0, true},  {"000262", "000300", 0, true},
        {"000301", "000300", 0, false}, {"000262", "000301", 0, false}, {"000261", "000300", 0, false},
        {"000261", "000301", 0, false}, {"00030a", "000301", 0, false}, {"000301", "000301", 4, false},
    };
    for (const Case& c : cases) {
        setVersion(2, c.sMain);
        setVersion(10, c.sDisplay, c.iDisplayStatus);
        bool bUnread = true;
        EXPECT_EQ(connection.CheckBootLoader(bUnread), c.bFits) << c.sMain << " " << c.sDisplay;
        EXPECT_FALSE(bUnread);
        // What was read is kept for the version texts; a failed read leaves its board empty.
        EXPECT_EQ(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(10)).isEmpty(),
                  c.iDisplayStatus != 0);
    }
    setVersion(10, "000301");
    bool bUnread = true;
    EXPECT_TRUE(connection.CheckBootLoader(bUnread));
    EXPECT_EQ(connection.GetBootLoaderVersionText(static_cast<Enum_FixAddressType>(10)), QStringLiteral("0.3.1"));
}

TEST_F(BootLoaderVersions, ApplicationVersionIsTheToolsVersionRevisionAndBuild)
{
    EXPECT_EQ(connection.GetApplicationVersion(), QString());
    giveToolWithDisplay();
    EXPECT_EQ(connection.GetApplicationVersion(), QStringLiteral("1.12.305"));
}

TEST_F(BootLoaderVersions, DisplayBoardCheckAndLinkSettingsAddressTheirBoards)
{
    pLib->script({0, 4, 0, 0});
    EXPECT_TRUE(connection.CheckDisplayBoard());
    EXPECT_FALSE(connection.CheckDisplayBoard());
    EXPECT_EQ(connection.sendSetCommunicationSpeed(static_cast<Enum_BTCommInfoType>(3)), 0);
    EXPECT_EQ(connection.sendInitSynchronisation(), 0);
    const std::string sBank = "readBank 10 0 " + std::to_string(0x08010040) + " 10";
    EXPECT_EQ(pLib->itsCalls, (std::vector<std::string>{sBank, sBank, "setComm 2 3", "initSynchronisation 2"}));
}

TEST(BootLoaderVersionNumber, SixHexDigitsReadAsDecimal)
{
    struct Case {
        const char* sHex;
        int iNumber;
    };
    for (const Case& c :
         {Case{"000301", 301}, Case{"000262", 262}, Case{"000263", 263}, Case{"00030a", 0}, Case{"0a0000", 0}}) {
        EXPECT_EQ(CBerthConnection::bootLoaderVersionNumber(QByteArray::fromHex(c.sHex)), c.iNumber) << c.sHex;
    }
}

} // namespace connectionbootloadertest
