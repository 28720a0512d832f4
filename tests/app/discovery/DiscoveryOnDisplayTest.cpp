// The configuration window's scan page on a real X display with a window manager (this program runs itself again
// on an X server of its own with openbox): a scan over loopback finds four controllers, one of them known to the
// results database, two selected; the screenshot stays in the build tree's artifacts.
#include "DatasFixture.h"
#include "DesktopSession.h"
#include "DiscoveryTestSupport.h"
#include "TransferSingletons.h"

#include "berth/berthDiscovery.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoverySigningKey.h"
#include "discovery/DiscoveryTableModelAnalyzer.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "client/ClientTlsSettings.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace discoveryondisplaytest {

using namespace discoverytest;

// This variable splits the program into two roles. While it is empty, only the outer test does its
// work. When it is set, it holds the folder the child saves its picture in, and the outer test
// skips itself.
const char* const kShotsVariable = "KELVO_DISCOVERY_SHOTS";
const char* const kScanShot = "discovery-scan-page.png";

// No docking station on this machine: the port scan ends at once.
class NoStations : public berthDiscovery {
public:
    bool getBerthInfo(berthInfo&, const QString&) const override { return false; }
    // The signal goes out before scanComPort() returns, so a listener has to be connected before
    // the call.
    void scanComPort() override { emit sg_scanTerminated(); }
};

class DiscoveryOnDisplayChild : public DatasFixture {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp before the base fixture is set up, so a plain run of the program
        // builds no test data for this class.
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by DiscoveryOnDisplay on an X display of its own";
        DatasFixture::SetUp();
        loaded();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp skipped. The same condition therefore guards
        // both, or the base fixture would be torn down without having been set up.
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            return;
        // What the test created goes first, while the base fixture is still in place.
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }
};

TEST_F(DiscoveryOnDisplayChild, ScanPageWithFoundControllers)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    // Serial and MAC are the ones the "Assembly 1" answer below carries, which makes it the
    // controller that the database knows.
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_serial, ctrl_MAC, ctrl_name) "
                        "VALUES (7, 'SN-7', 'AA:BB:CC:DD:EE:01', 'Assembly 1')")});
    Settings::getInstance()->load();
    const quint16 emitPort = freeUdpPort();
    quint16 answerPort = freeUdpPort();
    // Two separate requests may return the same number, so it asks again until the ports differ.
    while (answerPort == emitPort)
        answerPort = freeUdpPort();
    // The loaded instance is dropped before the table changes; the load after the update then
    // reads the new ports and timeout into a fresh one.
    Settings::deleteInstance();
    apptest::runSql(Settings::dataBasePath(),
                    {QStringLiteral("UPDATE EthernetParameters SET ethernet_EmitPort = %1, ethernet_AnswerPort = %2, "
                                    "ethernet_timeout = %3")
                         .arg(emitPort)
                         .arg(answerPort)
                         .arg(discoverytest::kAnswerScanMs)});
    Settings::getInstance()->load();
    // The key must be on disk before the scan starts, because a scan without one ends at once and
    // finds nothing.
    DiscoverySigningKey::save(ClientTlsSettings::filePath(), testKey());

    const QHostAddress one(QStringLiteral("127.0.0.1"));
    const QHostAddress two(QStringLiteral("127.0.0.2"));
    Answer known;
    known.name = QStringLiteral("Assembly 1");
    known.serial = QStringLiteral("SN-7");
    known.port = QStringLiteral("4545");
    known.interfaces = {{QStringLiteral("127.0.0.1"), QStringLiteral("AA:BB:CC:DD:EE:01"), QStringLiteral("0")}};
    Answer station;
    station.name = QStringLiteral("Station 2");
    station.product = QStringLiteral("SARNET-X");
    station.version = QStringLiteral("2.11.3");
    station.interfaces = {{QStringLiteral("127.0.0.2"), QStringLiteral("AA:BB:CC:DD:EE:02"), QStringLiteral("0")}};
    Answer primary;
    primary.name = QStringLiteral("Workgroup 3");
    primary.product = QStringLiteral("ORVIK");
    primary.module = QStringLiteral("PYXEL-SW");
    primary.role = QStringLiteral("primary");
    primary.interfaces = {{QStringLiteral("127.0.0.2"), QStringLiteral("AA:BB:CC:DD:EE:03"), QStringLiteral("0")}};
    Answer unknown;
    unknown.name = QStringLiteral("Node 4");
    unknown.product = QStringLiteral("KELVO3 NODE");
    unknown.interfaces = {{QStringLiteral("127.0.0.1"), QStringLiteral("AA:BB:CC:DD:EE:04"), QStringLiteral("0")}};
    // Each answer is paired with the loopback address that its own interface names. The selection
    // below relies on the rows coming in this order: 0 known, 1 station, 2 primary, 3 unknown.
    CannedPeer peer(emitPort, {{one, known.xml()}, {two, station.xml()}, {two, primary.xml()}, {one, unknown.xml()}});

    // Declared before the window, which gets a pointer to it, so it is destroyed after the window.
    NoStations stations;
    ConfWindow window(&stations, nullptr);
    NetworkControllerScanWidget* list = window.form()->wdgNetworkControllerScan;
    // Addresses and destination are replaced before the window is configured and shown, so that
    // its scan stays on loopback.
    list->discoveryManager()->setAddressProvider(&twoLoopbackAddresses);
    list->discoveryManager()->setDestination(peerAddress());
    window.move(60, 60);
    window.resize(900, 620);
    window.newConfiguration(0, {});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    // The wait also succeeds if no scan is running at all; the count of four that follows shows
    // that one really took place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->discoveryManager()->isScanning(); }, 10000));
    ASSERT_EQ(list->getResultCount(), 4);
    list->onControllersSelected(list->model()->index(0, 4));
    list->onControllersSelected(list->model()->index(1, 4));
    // The unknown product cannot be selected.
    list->onControllersSelected(list->model()->index(3, 4));
    EXPECT_EQ(window.form()->lblSelectNumber->text(), QStringLiteral("2"));
    // Only the end of the text is compared, so the translated words before the number do not
    // matter.
    EXPECT_TRUE(window.form()->lblStatus->text().endsWith(QStringLiteral(" : 4")));
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kScanShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(DiscoveryOnDisplay, ScanPageWithFoundControllers)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("DiscoveryOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kScanShot)},
                                                       120000);
    // This has to stop the test on failure, since at(0) below needs an element.
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    // A picture can load and still be blank, so its colours are checked as well.
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace discoveryondisplaytest
