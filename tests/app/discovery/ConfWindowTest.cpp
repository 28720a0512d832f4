// The configuration window over a results database of a temporary data folder: the places offered and selected,
// the pages and their titles, the typed address and its validator, the docking-station port list, the scan page
// over the network and docking-station lists, the records the lists hand to the transfer manager, and the window's
// reads of the results file while another program holds it.
#include "DatasFixture.h"
#include "DiscoveryTestSupport.h"
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "RecordedLog.h"
#include "RecordingAsker.h"
#include "TransferSingletons.h"

#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"
#include "berth/berthDiscovery.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "client/ClientTlsSettings.h"
#include "discovery/DiscoveryDevice.h"
#include "discovery/DiscoveryDeviceAnalyzer.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoveryTableModelAnalyzer.h"
#include "discovery/DiscoverySigningKey.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TamselControllerScanWidget.h"
#include "transfer/AnalyzerTransferManager.h"
#include "settings/Settings.h"
#include "transfer/Transfer.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/AppContext.h"
#include "widgets/HeldEditRetry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValidator>

#include <functional>
#include <optional>

namespace {

berthInfo station(const QString& port, const QString& serial, int family, int state = 1, bool wireless = false)
{
    berthInfo info;
    info.m_sPortName = port;
    info.m_sToolName = QStringLiteral("Station ") + serial;
    info.m_sToolSerialNumber = serial;
    info.m_iToolFamily = family;
    info.m_iDeviceState = state;
    info.m_bWirelessMode = wireless;
    return info;
}

// A discovery that knows the stations a test gives it and announces them at each scan.
class ListedDiscovery : public berthDiscovery {
public:
    bool getBerthInfo(berthInfo& info, const QString& port) const override
    {
        if (!stations.contains(port))
            return false;
        info = stations.value(port);
        return true;
    }
    void scanComPort() override
    {
        ++scans;
        for (const berthInfo& info : stations)
            emit sg_addBerth(info);
        emit sg_scanTerminated();
    }
    QMap<QString, berthInfo> stations;
    int scans = 0;
};

class ConfWindowTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        window = std::make_unique<ConfWindow>(&discovery, nullptr);
        f = window->form();
    }
    void TearDown() override
    {
        window.reset();
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }
    // One place, a known docking station (42, last number 12 of unit 0) found on /dev/ttyUSB2, and a known network
    // controller (7, last number 30 of unit 3).
    void storePlaceAndKnownControllers()
    {
        sql({"INSERT INTO Factory_table VALUES('Plant', '')",
             "INSERT INTO AssemblyLine_table VALUES('Plant', 'Line', '')",
             "INSERT INTO WorkingArea_table VALUES('Plant', 'Line', 'Area', '')",
             "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
             "VALUES (42, 'Known', 'T2', '', 51), (7, 'Vision', 'SN-7', '00:0A:0B:0C:0D:07', 1)",
             "INSERT INTO TighteningUnits_table (tUnint_ID, tUnint_name, tUnint_cUniqueIdentifier) VALUES (0, 'U', 42), "
             "(3, 'V', 7)",
             "INSERT INTO Result_table (res_cUniqueIdentifier, res_tuID, res_resNum) VALUES (42, 0, 12), (7, 3, 30)"});
        discovery.stations.insert("/dev/ttyUSB2", station("/dev/ttyUSB2", "T2", 6));
    }
    // The network scan finds the known network controller.
    void findKnownNetworkController()
    {
        QMap<int, DiscoveryNetworkInterface> interfaces;
        interfaces.insert(0, {0, QStringLiteral("127.0.0.1:1"), QStringLiteral("00:0A:0B:0C:0D:07")});
        f->wdgNetworkControllerScan->model()->addDevice(
            new DiscoveryDevice(QStringLiteral("Vision"), QStringLiteral("KELVO3 VISION"), QString(),
                                QStringLiteral("1.0"), QStringLiteral("SN-7"), interfaces, 0, 1, false, true));
    }
    // The texts of the box's entries, or their data of another role.
    QStringList items(QComboBox* box, int role = Qt::DisplayRole) const
    {
        QStringList values;
        for (int i = 0; i < box->count(); ++i)
            values << box->itemData(i, role).toString();
        return values;
    }
    QStringList place() const
    {
        return {f->cBoFactory->currentText(), f->cBoAssemblyLine->currentText(), f->cBoStation->currentText()};
    }
    // The docking-station records the transfer manager holds.
    QList<ControllerInfo> listedStations() const
    {
        return MetaTransferManager::getInstance()->berthManager()->transfer()->controllers();
    }

    ListedDiscovery discovery;
    std::unique_ptr<ConfWindow> window;
    ConfWindowForm* f = nullptr;
};

TEST_F(ConfWindowTest, OffersOnlyPlacesThatLeadToAWorkingAreaAndSelectsTheGivenOne)
{
    sql({"DELETE FROM WorkingArea_table", "DELETE FROM AssemblyLine_table", "DELETE FROM Factory_table",
         "INSERT INTO Factory_table VALUES('Plant B', '')", "INSERT INTO Factory_table VALUES('Plant A', '')",
         "INSERT INTO Factory_table VALUES('Empty', '')",
         "INSERT INTO AssemblyLine_table VALUES('Plant B', 'Line 2', '')",
         "INSERT INTO AssemblyLine_table VALUES('Plant B', 'Line 1', '')",
         "INSERT INTO AssemblyLine_table VALUES('Plant B', 'Bare', '')",
         "INSERT INTO AssemblyLine_table VALUES('Plant A', 'Line 9', '')",
         "INSERT INTO AssemblyLine_table VALUES('Empty', 'Bare', '')",
         "INSERT INTO WorkingArea_table VALUES('Plant B', 'Line 1', 'Area Z', '')",
         "INSERT INTO WorkingArea_table VALUES('Plant B', 'Line 1', 'Area A', '')",
         "INSERT INTO WorkingArea_table VALUES('Plant B', 'Line 2', 'Area 2', '')",
         "INSERT INTO WorkingArea_table VALUES('Plant A', 'Line 9', 'Area 9', '')"});
    const Datas::HierarchyMap tree = Datas::getInstance()->getFactoryTree();
    EXPECT_EQ(tree.keys(), QStringList({"Plant A", "Plant B"}));
    EXPECT_EQ(tree.value("Plant B").keys(), QStringList({"Line 1", "Line 2"}));

    const struct Case {
        QStringList path;
        QStringList place;
    } cases[] = {
        {{}, {"Plant A", "Line 9", "Area 9"}},
        {{"Plant B"}, {"Plant B", "Line 1", "Area A"}},
        {{"Plant B", "Line 2"}, {"Plant B", "Line 2", "Area 2"}},
        {{"Plant B", "Line 1", "Area Z"}, {"Plant B", "Line 1", "Area Z"}},
        // A name that matches nothing leaves its box as it is; the later names are still looked up.
        {{"Plant B", "Nowhere", "Area Z"}, {"Plant B", "Line 1", "Area Z"}},
        {{"plant b"}, {"Plant A", "Line 9", "Area 9"}},
        {{"Empty", "Bare"}, {"Plant A", "Line 9", "Area 9"}},
    };
    for (const Case& c : cases) {
        window->newConfiguration(1, c.path);
        EXPECT_EQ(items(f->cBoFactory), QStringList({"Plant A", "Plant B"}));
        EXPECT_EQ(place(), c.place) << c.path.join('/').toStdString();
    }
    // Working areas come in the order the database gives them.
    window->newConfiguration(1, {"Plant B", "Line 1"});
    EXPECT_EQ(items(f->cBoStation), Datas::getInstance()->getStationList("Plant B", "Line 1"));
    EXPECT_EQ(f->cBoStation->count(), 2);
}

TEST_F(ConfWindowTest, EachPageHasItsTitleAndOnlyTheScanAndPortPagesSearch)
{
    const struct Case {
        int page;
        const char* title;
        int shownPage;
        int scans;
    } cases[] = {
        {1, "DCT_MOT_ADD_SYSTEM", 1, 0},
        {7, "DCT_MOT_ADD_SYSTEM", 1, 0}, // an unknown page keeps the title and searches nothing
        {2, "DCT_MOT_ADD_TAMSEL", 2, 1},
        {0, "DCT_MOT_SCAN_FOR_SYSTEMS", 0, 1},
    };
    for (const Case& c : cases) {
        discovery.scans = 0;
        window->newConfiguration(c.page, {});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), ConfWindow::tr(c.title)) << c.page;
        EXPECT_EQ(f->stkWdgMain->currentIndex(), 0);
        if (c.page != 7) {
            EXPECT_EQ(f->stkWdgInterface->currentIndex(), c.shownPage);
        }
        EXPECT_EQ(discovery.scans, c.scans) << c.page;
        EXPECT_FALSE(f->pBtnConnect->isEnabled());
    }
    // The port page waits for a station; with none ready its animation runs until the timer stops it.
    window->newConfiguration(2, {});
    EXPECT_FALSE(f->lblGif->isHidden());
    EXPECT_FALSE(f->pBtnFromCOMSelect->isEnabled());
    window->stopGIFAnimation();
    EXPECT_TRUE(f->lblGif->isHidden());
    window->onCancel();
}

TEST_F(ConfWindowTest, TypedAddressIsKeptInNormalFormAndOnlyTheControllerPortsPass)
{
    // A stored address that is refused stays as it was given, with Select disabled and the reason shown; only a
    // missing one brings the default address.
    const struct Case {
        const char* stored;
        const char* shown;
        bool accepted;
    } stored[] = {{"10.0.0.9:8443", "10.0.0.9:8443", true},
                  {"10.0.0.9", "10.0.0.9", true},
                  {"010.0.0.9", "10.0.0.9", true},
                  {"not an address", "not an address", false},
                  {"10.0.0.9:80", "10.0.0.9:80", false},
                  {"127.0.0.1:9999", "127.0.0.1:9999", false},
                  {"", "192.168.5.212", true}};
    for (const Case& c : stored) {
        Settings::getInstance()->changeLastIp(QString::fromLatin1(c.stored));
        window->newConfiguration(1, {});
        EXPECT_EQ(f->lEdIPAddress->text(), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(f->pBtnFromIPSelect->isEnabled(), c.accepted) << c.stored;
        EXPECT_EQ(f->lblIPAddressRefused->isHidden(), c.accepted) << c.stored;
    }

    const struct Typed {
        const char* text;
        const char* address;
        bool acceptable;
    } typed[] = {{"10.0.0.5:63130", "10.0.0.5:63130", true},
                 {"10.0.0.5", "10.0.0.5", true},
                 {"10.0.0.5:443", "10.0.0.5:443", true},
                 {"10.0.0.5:8443", "10.0.0.5:8443", true},
                 {"10.0.0.5:63443", "10.0.0.5:63443", true},
                 {"10.0.0.5:80", "", false},
                 {"10.0.0.5:9999", "", false},
                 {"10.0.0.5:", "", false},
                 {"10.0.0.256", "", false},
                 {"10.0.0", "", false},
                 {"0.0.0.5", "", false},
                 {"host.example", "", false},
                 {"", "", false}};
    for (const Typed& t : typed) {
        // Typed key by key: the field keeps every character, whether the address is accepted or not.
        f->lEdIPAddress->clear();
        QTest::keyClicks(f->lEdIPAddress, QString::fromLatin1(t.text));
        EXPECT_EQ(f->lEdIPAddress->text(), QString::fromLatin1(t.text)) << t.text;
        EXPECT_EQ(window->getIPAddress(), QString::fromLatin1(t.address)) << t.text;
        EXPECT_EQ(f->pBtnFromIPSelect->isEnabled(), t.acceptable) << t.text;
        EXPECT_EQ(f->lblIPAddressRefused->isHidden(), t.acceptable) << t.text;
        EXPECT_EQ(f->lblIPAddressRefused->text().isEmpty(), t.acceptable) << t.text;
    }
}

TEST_F(ConfWindowTest, RefusedAddressStartsNoTransferAndTheWindowStaysWithTheReason)
{
    Settings::getInstance()->changeLastIp(QStringLiteral("10.0.0.1"));
    window->newConfiguration(1, {});
    // The way the command line's "-ip" goes: the address is set, then the connection asked for at once.
    window->setIPAddress(QStringLiteral("127.0.0.1:9999"));
    window->startManualConnection();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(f->lEdIPAddress->text(), QStringLiteral("127.0.0.1:9999"));
    EXPECT_FALSE(f->lblIPAddressRefused->isHidden());
    EXPECT_FALSE(f->pBtnFromIPSelect->isChecked());
    // No run was started (a run shows its wait wheel) and the stored address is the last accepted one.
    EXPECT_EQ(MetaTransferManager::getInstance()->loadingWheel(), nullptr);
    EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("10.0.0.1"));
}

TEST_F(ConfWindowTest, NumberOfResultsGoesToTheSettings)
{
    window->setResultsNumber(20);
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 20u);
    f->spBxNumberToLoad->setValue(35);
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 35u);
    Settings::getInstance()->changeNumberToRetrieve(7);
    window->newConfiguration(1, {});
    EXPECT_EQ(f->spBxNumberToLoad->value(), 7);
}

TEST_F(ConfWindowTest, PortListKeepsStationsAndWirelessToolsOnly)
{
    window->newConfiguration(2, {});
    const struct Case {
        berthInfo info;
        QStringList ports;
        bool selectable;
    } cases[] = {
        {station("/dev/ttyUSB1", "T1", 4), {}, false}, // family 4 without its flag: never listed
        {station("/dev/ttyUSB0", "T0", 6, 5), {"/dev/ttyUSB0"}, false}, // a station not ready yet
        {station("/dev/ttyUSB0", "T0", 6, 1), {"/dev/ttyUSB0"}, true}, // ... becomes ready
        {station("/dev/ttyUSB2", "T2", 4, 1, true), {"/dev/ttyUSB0", "/dev/ttyUSB2"}, true},
        // A status change of a listed family-4 tool changes nothing there.
        {station("/dev/ttyUSB2", "T2", 4, 5, true), {"/dev/ttyUSB0", "/dev/ttyUSB2"}, true},
        {station("/dev/ttyUSB0", "T0", 6, 5), {"/dev/ttyUSB0", "/dev/ttyUSB2"}, false},
    };
    for (const Case& c : cases) {
        window->onAddBerth(c.info);
        EXPECT_EQ(items(f->cbxCOMPort, ConfWindow::kPortRole), c.ports) << c.info.m_sPortName.toStdString();
        EXPECT_EQ(f->pBtnFromCOMSelect->isEnabled(), c.selectable) << c.info.m_sPortName.toStdString();
    }
    EXPECT_TRUE(f->cbxCOMPort->itemData(1, ConfWindow::kReadyRole).toBool());
    EXPECT_TRUE(f->lblGif->isHidden());
}

// Each entry names the tool on its port as the controllers tree names its system, the port after it; the port
// alone while nothing was read from the tool. The entry follows what the discovery reads later.
TEST_F(ConfWindowTest, PortEntriesNameTheirToolAsTheTreeDoes)
{
    window->newConfiguration(2, {});
    berthInfo unread = station("/dev/pts/7", "", 6, 5);
    unread.m_sToolName.clear();
    const struct Case {
        berthInfo info;
        QStringList texts;
    } cases[] = {
        {unread, {"/dev/pts/7"}},
        {station("/dev/pts/7", "0001", 6), {"Station 0001 - 0001 (/dev/pts/7)"}},
        {station("/dev/pts/5", "0002", 4, 1, true),
         {"Station 0001 - 0001 (/dev/pts/7)", "Station 0002 - Standalone - 0002 (/dev/pts/5)"}},
        // Another tool docked on the first port.
        {station("/dev/pts/7", "0003", 6),
         {"Station 0003 - 0003 (/dev/pts/7)", "Station 0002 - Standalone - 0002 (/dev/pts/5)"}},
    };
    for (const Case& c : cases) {
        window->onAddBerth(c.info);
        EXPECT_EQ(items(f->cbxCOMPort), c.texts) << c.info.m_sToolSerialNumber.toStdString();
    }
    EXPECT_EQ(items(f->cbxCOMPort, ConfWindow::kPortRole), QStringList({"/dev/pts/7", "/dev/pts/5"}));
}

TEST_F(ConfWindowTest, ScanListsReadyStationsAndHandsTheirRecordsOnAsTheyAreToggled)
{
    sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
         "VALUES (42, 'Known', 'T2', '', 51)",
         "INSERT INTO TighteningUnits_table (tUnint_ID, tUnint_name, tUnint_cUniqueIdentifier) VALUES (0, 'U', 42)"});
    discovery.stations.insert("/dev/ttyUSB0", station("/dev/ttyUSB0", "T0", 6));
    discovery.stations.insert("/dev/ttyUSB1", station("/dev/ttyUSB1", "T1", 5));
    discovery.stations.insert("/dev/ttyUSB2", station("/dev/ttyUSB2", "T2", 6, 1, true));
    discovery.stations.insert("/dev/ttyUSB3", station("/dev/ttyUSB3", "T3", 6, 5));
    window->newConfiguration(0, {});
    TamselControllerScanWidget* list = f->wdgTamselControllerScan;
    QTableWidget* table = list->table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(f->lblStatus->text(), ConfWindow::tr("DCT_MOT_NUMBER_OF_RECEIVED_RESPONSES") + QStringLiteral(" : 2"));
    EXPECT_TRUE(f->pBtnSelectAll->isEnabled());
    auto button = [table](int row) { return qobject_cast<QPushButton*>(table->cellWidget(row, 2)); };
    EXPECT_EQ(button(0)->text(), TamselControllerScanWidget::tr("DCT_MOT_ADD"));
    EXPECT_EQ(button(1)->text(), TamselControllerScanWidget::tr("DCT_MOT_UPDATE"));

    QSignalSpy counts(list, &TamselControllerScanWidget::sg_ControllerSelectedCountChange);
    button(1)->setChecked(true);
    ASSERT_EQ(listedStations().size(), 1);
    const ControllerInfo known = listedStations().first();
    EXPECT_EQ(known.m_iType, 51);
    EXPECT_EQ(known.m_address, QStringLiteral("/dev/ttyUSB2"));
    EXPECT_TRUE(known.m_macAddress.isEmpty());
    EXPECT_TRUE(known.m_retrieveConfiguration.bUpdate);
    EXPECT_EQ(known.m_iId, 42);
    EXPECT_EQ(known.m_retrieveConfiguration.iSource, 1);
    EXPECT_EQ(known.m_retrieveConfiguration.lastResults.keys(), QList<int>({0}));
    EXPECT_EQ(f->lblSelectNumber->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->pBtnConnect->isEnabled());
    button(1)->setChecked(false);
    EXPECT_TRUE(listedStations().isEmpty());

    // A station that stops being ready keeps its row, its button is disabled; select all leaves it out.
    discovery.stations["/dev/ttyUSB0"].m_iDeviceState = 5;
    emit discovery.sg_berthStatusChanged(discovery.stations.value("/dev/ttyUSB0"));
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(button(0)->isEnabled());
    list->selectAll();
    ASSERT_EQ(listedStations().size(), 1);
    EXPECT_EQ(listedStations().first().m_iType, 51);
    list->unSelectAll();
    EXPECT_TRUE(listedStations().isEmpty());
    QList<int> reported;
    for (const QList<QVariant>& args : counts)
        reported << args.at(0).toInt();
    EXPECT_EQ(reported, QList<int>({1, 0, 1, 0}));

    // A port the discovery does not know gives an unchanged record, and a listed station the discovery has
    // forgotten since is handed on to no transfer when it is toggled.
    ControllerInfo record;
    list->getControllersInfo(QStringLiteral("/dev/ttyUSB9"), record);
    EXPECT_TRUE(record.m_address.isEmpty());
    const berthInfo gone = discovery.stations.take("/dev/ttyUSB2");
    button(1)->setChecked(true);
    EXPECT_TRUE(listedStations().isEmpty());
    EXPECT_TRUE(MetaTransferManager::getInstance()->ethernetManager()->transfer()->controllers().isEmpty());
    button(1)->setChecked(false);
    discovery.stations.insert("/dev/ttyUSB2", gone);

    discovery.stations.clear();
    window->startScan();
    EXPECT_EQ(f->lblStatus->text(), ConfWindow::tr("DCT_MOT_NO_RESULT"));
    EXPECT_FALSE(f->pBtnSelectAll->isEnabled());
}

// The scan page over both lists: network controllers answering on loopback beside a ready station, the status
// counting both, the select buttons acting on both, and the network records handed on only at the start.
TEST_F(ConfWindowTest, ScanPageCountsAndSelectsTheNetworkControllersBesideTheStations)
{
    QTemporaryDir config;
    const discoverytest::ScopedConfigHome configHome(config.path());
    DiscoverySigningKey::save(ClientTlsSettings::filePath(), discoverytest::testKey());
    const quint16 emitPort = discoverytest::freeUdpPort();
    quint16 answerPort = discoverytest::freeUdpPort();
    while (answerPort == emitPort)
        answerPort = discoverytest::freeUdpPort();
    window.reset();
    Settings::deleteInstance();
    apptest::runSql(Settings::dataBasePath(),
                    {QStringLiteral("UPDATE EthernetParameters SET ethernet_EmitPort = %1, ethernet_AnswerPort = %2, "
                                    "ethernet_timeout = %3")
                         .arg(emitPort)
                         .arg(answerPort)
                         .arg(discoverytest::kAnswerScanMs)});
    Settings::getInstance()->load();
    window = std::make_unique<ConfWindow>(&discovery, nullptr);
    f = window->form();
    NetworkControllerScanWidget* network = f->wdgNetworkControllerScan;
    network->discoveryManager()->setAddressProvider(&discoverytest::twoLoopbackAddresses);
    network->discoveryManager()->setDestination(discoverytest::peerAddress());
    discovery.stations.insert("/dev/ttyUSB0", station("/dev/ttyUSB0", "T0", 6));
    discoverytest::Answer vision;
    discoverytest::Answer twin;
    twin.name = QStringLiteral("Twin");
    twin.product = QStringLiteral("KELVO3 TWIN");
    twin.interfaces = {{QStringLiteral("127.0.0.2"), QStringLiteral("00:0A:0B:0C:0D:0F"), QStringLiteral("0")}};
    discoverytest::CannedPeer peer(emitPort, {{QHostAddress(QStringLiteral("127.0.0.1")), vision.xml()},
                                              {QHostAddress(QStringLiteral("127.0.0.2")), twin.xml()}});

    window->newConfiguration(0, {});
    // The station list has ended at once; the window waits for the network list.
    EXPECT_EQ(f->lblStatus->text(), ConfWindow::tr("DCT_MOT_PLEASE_WAIT"));
    EXPECT_FALSE(f->pBtnStartScan->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !network->discoveryManager()->isScanning(); }, 10000));
    EXPECT_EQ(network->getResultCount(), 2);
    EXPECT_EQ(f->lblStatus->text(), ConfWindow::tr("DCT_MOT_NUMBER_OF_RECEIVED_RESPONSES") + QStringLiteral(" : 3"));
    EXPECT_TRUE(f->pBtnStartScan->isEnabled());
    EXPECT_EQ(f->progressBar->value(), 100);
    // The product column is hidden; the station list takes the network list's column widths.
    EXPECT_TRUE(network->findChild<QTableView*>(QStringLiteral("tvResult"))->isColumnHidden(2));

    f->pBtnSelectAll->click();
    EXPECT_EQ(f->lblSelectNumber->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->pBtnConnect->isEnabled());
    // Stations are handed on as they are selected, network controllers only at the start.
    EXPECT_EQ(listedStations().size(), 1);
    const Transfer* ethernet = MetaTransferManager::getInstance()->ethernetManager()->transfer();
    EXPECT_TRUE(ethernet->controllers().isEmpty());
    network->addSelectedControllers();
    ASSERT_EQ(ethernet->controllers().size(), 2);
    EXPECT_EQ(ethernet->controllers().at(1).m_controllerName, QStringLiteral("Twin"));
    EXPECT_EQ(ethernet->controllers().at(1).m_address, QStringLiteral("127.0.0.2"));
    f->pBtnDeSelectAll->click();
    EXPECT_EQ(f->lblSelectNumber->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->pBtnConnect->isEnabled());
    window.reset();
}

// Starting from the scan page keeps the last accepted address: an unfinished one in the typed-address field is
// not stored as an empty address. Unticking the typed address starts nothing and keeps the window open.
TEST_F(ConfWindowTest, StartFromTheScanPageKeepsTheLastAcceptedAddressAndUntickingStartsNothing)
{
    Settings::getInstance()->changeLastIp(QStringLiteral("10.0.0.1"));
    discovery.stations.insert("/dev/ttyUSB0", station("/dev/ttyUSB0", "T0", 6));
    window->newConfiguration(1, {});
    f->lEdIPAddress->setText(QStringLiteral("10.0.0."));
    QSignalSpy starts(MetaTransferManager::getInstance(), &MetaTransferManager::sg_controllerCount);
    window->onSetManual(false);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(starts.count(), 0);
    f->lEdIPAddress->setText(QStringLiteral("10.0.0.2"));
    f->pBtnFromIPSelect->setChecked(true);
    window->onSetManual(false);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(MetaTransferManager::getInstance()->loadingWheel(), nullptr);
    EXPECT_TRUE(MetaTransferManager::getInstance()->ethernetManager()->transfer()->controllers().isEmpty());

    window->newConfiguration(0, {});
    f->lEdIPAddress->setText(QStringLiteral("10.0.0."));
    qobject_cast<QPushButton*>(f->wdgTamselControllerScan->table()->cellWidget(0, 2))->setChecked(true);
    ASSERT_TRUE(f->pBtnConnect->isEnabled());
    // The start is seen by the count the manager announces.
    f->pBtnConnect->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("10.0.0.1"));
}

// While another program locks the results file out, the window's reads wait from the event loop, told under the
// location boxes, and nothing is shown or handed on from them meanwhile: once the file is let go the places are
// offered and the asked one selected, a known station is handed on with its last stored number, the network
// controllers are handed on with theirs and the transfer starts; held past the bound, nothing is offered, handed on
// or started (nor later, without the places), the station is unselected, and that is told.
TEST_F(ConfWindowTest, TheReadsOfTheResultsFileWaitForAnotherProgramFromTheEventLoop)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const auto panelText = [](const char* key) { return QCoreApplication::translate("ControllerTreePanel", key); };
    // The note under the location boxes: shown while a read waits, hidden otherwise.
    const auto note = [this] { return window->findChild<QLabel*>(QStringLiteral("lblHeldFile")); };
    const auto noteHidden = [&note] { return !note() || note()->isHidden(); };
    storePlaceAndKnownControllers();
    const Transfer* ethernet = MetaTransferManager::getInstance()->ethernetManager()->transfer();
    QSignalSpy starts(MetaTransferManager::getInstance(), &MetaTransferManager::sg_controllerCount);
    QPushButton* stationButton = nullptr;
    const struct Case {
        const char* what;
        std::function<void()> before; // with the file free
        std::function<void()> ask; // with the file held
        std::function<bool()> nothingYet;
        std::function<bool()> done;
    } cases[] = {
        {"places", [] {},
         [&] {
             window->newConfiguration(1, {"Plant", "Line", "Area"});
         },
         [&] { return f->cBoFactory->count() == 0; },
         [&] {
             return place() == QStringList({"Plant", "Line", "Area"});
         }},
        {"station",
         [&] {
             window->newConfiguration(0, {});
             stationButton = qobject_cast<QPushButton*>(f->wdgTamselControllerScan->table()->cellWidget(0, 2));
         },
         [&] { stationButton->setChecked(true); }, [&] { return listedStations().isEmpty(); },
         [&] {
             return listedStations().size() == 1
                    && listedStations().first().m_retrieveConfiguration.lastResults == QMap<int, unsigned int>{{0, 12}};
         }},
        {"network controllers",
         [&] {
             window->newConfiguration(0, {});
             findKnownNetworkController();
             f->wdgNetworkControllerScan->selectAll();
             starts.clear();
         },
         [&] { window->onStartConnection(); },
         [&] { return ethernet->controllers().isEmpty() && starts.isEmpty() && window->isVisible(); },
         [&] {
             return !starts.isEmpty() && ethernet->controllers().size() == 1
                    && ethernet->controllers().first().m_retrieveConfiguration.lastResults
                           == QMap<int, unsigned int>{{3, 30}};
         }},
    };
    const QString title = panelText("DCT_MOT_RESULTS_FILE_READ");
    // The window the last box was asked over.
    const auto lastBoxWindow = [&asker]() -> QWidget* {
        const QWidget* parent = asker.boxParents.isEmpty() ? nullptr : asker.boxParents.last().data();
        return parent ? parent->window() : nullptr;
    };
    for (const bool letGo : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (letGo ? ", let go" : ", held past the bound"));
            MetaTransferManager::getInstance()->clearAllController();
            c.before();
            asker.criticals.clear();
            // The bound counts busy time-outs: a short one gives up within seconds.
            apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
            shelltest::ExclusiveLock lock(defaultPath());
            ASSERT_TRUE(lock.held()) << lock.said();
            bool told = false;
            bool nothingYet = false;
            QTimer::singleShot(0, window.get(), [&] {
                told = !noteHidden() && note()->text() == panelText("DCT_MOT_RESULTS_FILE_HELD_READ");
                nothingYet = c.nothingYet();
                if (letGo) {
                    EXPECT_TRUE(lock.release());
                }
            });
            c.ask();
            if (letGo) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.done() && noteHidden(); }, 60000));
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty() && noteHidden(); }, 60000));
            }
            EXPECT_TRUE(lock.release());
            QTest::qWait(0);
            EXPECT_TRUE(told);
            EXPECT_TRUE(nothingYet);
            if (letGo) {
                EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
                continue;
            }
            EXPECT_TRUE(c.nothingYet());
            EXPECT_EQ(asker.criticals,
                      QStringList{title + QStringLiteral(": ") + panelText("DCT_MOT_RESULTS_FILE_READ_HELD")});
            EXPECT_EQ(lastBoxWindow(), window.get()) << "the box does not stand over the window";
            if (std::string(c.what) == "places") {
                // Without the places, nothing starts.
                asker.criticals.clear();
                starts.clear();
                window->onStartConnection();
                QTest::qWait(0);
                EXPECT_TRUE(starts.isEmpty());
                EXPECT_EQ(asker.criticals,
                          QStringList{title + QStringLiteral(": ") + panelText("DCT_MOT_RESULTS_FILE_READ_FAILED")});
                EXPECT_EQ(lastBoxWindow(), window.get()) << "the box does not stand over the window";
            }
            if (stationButton && std::string(c.what) == "station") {
                EXPECT_FALSE(stationButton->isChecked());
                EXPECT_EQ(f->lblSelectNumber->text(), QStringLiteral("0"));
            }
        }
    }
    window->hide();
    AppContext::setUserAsker(nullptr);
}

// An edit of a tree that waits for another program does not leave the location boxes empty: the window's places
// wait behind it, told under the boxes and in the log as a read, and are read once it ended; held past the bound,
// both waits are given up and told, the boxes left empty.
TEST_F(ConfWindowTest, ThePlacesWaitBehindAnEditOfATreeThatWaitsForTheFile)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const auto panelText = [](const char* key) { return QCoreApplication::translate("ControllerTreePanel", key); };
    const auto note = [this] { return window->findChild<QLabel*>(QStringLiteral("lblHeldFile")); };
    storePlaceAndKnownControllers();
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go" : "held past the bound");
        asker.criticals.clear();
        apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
        shelltest::ExclusiveLock lock(defaultPath());
        ASSERT_TRUE(lock.held()) << lock.said();
        HeldEditRetry edit;
        bool edited = false;
        ASSERT_TRUE(edit.run([&] {
            Datas* datas = Datas::getInstance();
            Datas::HierarchyMap tree;
            bool held = false;
            if (!datas->writeAtOnce([&] { return datas->readFactoryTree(tree); }, held))
                return held ? HeldEditRetry::Held : HeldEditRetry::Failed;
            edited = true;
            return HeldEditRetry::Done;
        }));
        ASSERT_TRUE(edit.waits());
        LogCapture log;
        window->newConfiguration(1, {"Plant", "Line", "Area"});
        EXPECT_TRUE(window->readRetry()->waits());
        EXPECT_FALSE(note()->isHidden());
        EXPECT_EQ(note()->text(), panelText("DCT_MOT_RESULTS_FILE_HELD_READ"));
        if (letGo) {
            EXPECT_TRUE(lock.release());
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !edit.waits() && !window->readRetry()->waits(); }, 60000));
        EXPECT_TRUE(lock.release());
        QTest::qWait(0);
        const QString logged = QString::fromStdString(log.text());
        EXPECT_TRUE(note()->isHidden());
        if (letGo) {
            EXPECT_TRUE(edited);
            EXPECT_EQ(place(), QStringList({"Plant", "Line", "Area"}));
            EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
            EXPECT_EQ(logged.count(QStringLiteral("Wait of the edit of the tree for ")), 1) << log.text();
            EXPECT_EQ(logged.count(QStringLiteral("Wait of the read of the results file for ")), 1) << log.text();
            continue;
        }
        EXPECT_EQ(f->cBoFactory->count(), 0);
        // Each wait is bounded from its own start and given up at a try of its own, from the event loop: which of
        // the two comes first is up to their timers (on a loaded machine the read's try came first), not told.
        QStringList told = asker.criticals;
        QStringList both{panelText("DCT_MOT_TREE_EDIT") + QStringLiteral(": ") + panelText("DCT_MOT_TREE_EDIT_HELD"),
                         panelText("DCT_MOT_RESULTS_FILE_READ") + QStringLiteral(": ")
                             + panelText("DCT_MOT_RESULTS_FILE_READ_HELD")};
        told.sort();
        both.sort();
        EXPECT_EQ(told, both);
    }
    window->hide();
    AppContext::setUserAsker(nullptr);
}

// While another program locks the results file out, the scan lists look the found controllers up without waiting on
// the GUI thread: each row is listed at once as not read (neither to add nor to update, not selectable) and the wait
// is told above its list; once the file is let go the row shows the controller as known; held past the bound, that
// is told once and the row stays not read, never offered as a new controller.
TEST_F(ConfWindowTest, TheScansLookTheFoundControllersUpWithoutWaitingForAnotherProgram)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const auto panelText = [](const char* key) { return QCoreApplication::translate("ControllerTreePanel", key); };
    sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
         "VALUES (42, 'Known', 'T2', '', 51), (7, 'Vision', 'SN-7', '00:0A:0B:0C:0D:07', 1)"});
    discovery.stations.insert("/dev/ttyUSB2", station("/dev/ttyUSB2", "T2", 6));
    NetworkControllerScanWidget* network = f->wdgNetworkControllerScan;
    TamselControllerScanWidget* stations = f->wdgTamselControllerScan;
    const auto networkAction = [network] {
        return network->model()->data(network->model()->index(0, DiscoveryTableModel::COL_ACTION)).toString();
    };
    const auto stationButton = [stations] { return qobject_cast<QPushButton*>(stations->table()->cellWidget(0, 2)); };
    const struct Case {
        const char* what;
        std::function<void()> find; // with the file held
        QLabel* note;
        std::function<QString()> action; // the row's action text
        std::function<int()> id; // the row's stored id
        std::function<int()> selectable; // the rows that a select-all takes
    } cases[] = {
        {"network controller",
         [&] {
             network->clearResults();
             QMap<int, DiscoveryNetworkInterface> interfaces;
             interfaces.insert(0, {0, QStringLiteral("127.0.0.1:1"), QStringLiteral("00:0A:0B:0C:0D:07")});
             network->model()->addDevice(new DiscoveryDevice(QStringLiteral("Vision"), QStringLiteral("KELVO3 VISION"),
                                                             QString(), QStringLiteral("1.0"), QStringLiteral("SN-7"),
                                                             interfaces, 0, 1, false, true));
         },
         network->lookupHeldLabel(), networkAction,
         [network] {
             const DiscoveryDeviceAnalyzer* row = network->model()->record(0);
             return row && row->bIsInDataBase ? row->iCtrlUniqueIdentifier : -1;
         },
         [network] {
             network->selectAll();
             const int count = network->model()->getSelectedCount();
             network->unSelectAll();
             return count;
         }},
        {"docking station", [&] { stations->startScan(); }, stations->lookupHeldLabel(),
         [&] { return stationButton() ? stationButton()->text() : QString(); },
         [stations] {
             QTableWidgetItem* item = stations->table()->item(0, 0);
             return item ? item->data(Qt::UserRole).toInt() : -2;
         },
         [&] { return stationButton() && stationButton()->isEnabled() ? 1 : 0; }},
    };
    const QString unread = panelText("DCT_MOT_NOT_READ");
    const QString update = QCoreApplication::translate("DiscoveryTableModelAnalyzer", "DCT_MOT_UPDATE");
    for (const bool letGo : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (letGo ? ", let go" : ", held past the bound"));
            ASSERT_NE(c.note, nullptr);
            asker.criticals.clear();
            // The bound counts busy time-outs: a short one gives up within seconds.
            apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
            shelltest::ExclusiveLock lock(defaultPath());
            ASSERT_TRUE(lock.held()) << lock.said();
            // The GUI thread answers while the row waits: the row is listed, not read, and the wait is told.
            bool answered = false;
            bool told = false;
            QString actionMeanwhile;
            int selectableMeanwhile = -1;
            QTimer::singleShot(0, window.get(), [&] {
                answered = true;
                told = !c.note->isHidden() && c.note->text() == panelText("DCT_MOT_RESULTS_FILE_HELD_READ");
                actionMeanwhile = c.action();
                selectableMeanwhile = c.selectable();
                if (letGo) {
                    EXPECT_TRUE(lock.release());
                }
            });
            c.find();
            if (letGo) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return answered && c.id() > 0 && c.note->isHidden(); }, 60000));
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty() && c.note->isHidden(); }, 60000));
            }
            EXPECT_TRUE(lock.release());
            QTest::qWait(0);
            EXPECT_TRUE(answered);
            EXPECT_TRUE(told);
            EXPECT_EQ(actionMeanwhile, unread);
            EXPECT_EQ(selectableMeanwhile, 0);
            if (letGo) {
                EXPECT_EQ(c.action(), update);
                EXPECT_EQ(c.id(), std::string(c.what) == "docking station" ? 42 : 7);
                EXPECT_EQ(c.selectable(), 1);
                EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
                continue;
            }
            EXPECT_EQ(c.action(), unread);
            EXPECT_EQ(c.selectable(), 0);
            EXPECT_EQ(asker.criticals, QStringList{panelText("DCT_MOT_RESULTS_FILE_READ") + QStringLiteral(": ")
                                                   + panelText("DCT_MOT_RESULTS_FILE_READ_HELD")});
        }
    }
    AppContext::setUserAsker(nullptr);
}

// A look-up that fails otherwise than for the lock (the controllers' table gone) leaves the row not read and not to
// be chosen, told once for the list; a stored controller is offered for update with its id, an unknown one for adding.
TEST_F(ConfWindowTest, AFailedLookUpLeavesTheControllerNotReadInsteadOfNew)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const auto panelText = [](const char* key) { return QCoreApplication::translate("ControllerTreePanel", key); };
    const auto modelText = [](const char* key) {
        return QCoreApplication::translate("DiscoveryTableModelAnalyzer", key);
    };
    discovery.stations.insert("/dev/ttyUSB2", station("/dev/ttyUSB2", "T2", 6));
    discovery.stations.insert("/dev/ttyUSB3", station("/dev/ttyUSB3", "T3", 6));
    NetworkControllerScanWidget* network = f->wdgNetworkControllerScan;
    TamselControllerScanWidget* stations = f->wdgTamselControllerScan;
    const auto stationRow = [stations](const QString& port) {
        for (int r = 0; r < stations->table()->rowCount(); ++r)
            if (stations->table()->item(r, 1) && stations->table()->item(r, 1)->text() == port)
                return r;
        return -1;
    };
    struct Row {
        QString action;
        int id;
        bool selectable;
    };
    const struct Scan {
        const char* what;
        std::function<void()> find; // two controllers, the first one stored in a sound file
        std::function<Row(int)> row;
    } scans[] = {
        {"network controller",
         [&] {
             network->clearResults();
             for (const char* mac : {"00:0A:0B:0C:0D:07", "00:0A:0B:0C:0D:08"}) {
                 QMap<int, DiscoveryNetworkInterface> interfaces;
                 interfaces.insert(0, {0, QStringLiteral("127.0.0.1:1"), QString::fromLatin1(mac)});
                 network->model()->addDevice(
                     new DiscoveryDevice(QStringLiteral("Vision"), QStringLiteral("KELVO3 VISION"), QString(),
                                         QStringLiteral("1.0"), QStringLiteral("SN-7"), interfaces, 0, 1, false, true));
             }
         },
         [network](int i) {
             DiscoveryTableModelAnalyzer* model = network->model();
             const DiscoveryDeviceAnalyzer* row = model->record(i);
             const QModelIndex action = model->index(i, DiscoveryTableModel::COL_ACTION);
             model->setSelected(action, true);
             const bool selectable = row && row->isSelected();
             model->setSelected(action, false);
             return Row{model->data(action).toString(), row && row->bIsInDataBase ? row->iCtrlUniqueIdentifier : -1,
                        selectable};
         }},
        {"docking station", [&] { stations->startScan(); },
         [&](int i) {
             const int r = stationRow(i == 0 ? QStringLiteral("/dev/ttyUSB2") : QStringLiteral("/dev/ttyUSB3"));
             auto* button = r < 0 ? nullptr : qobject_cast<QPushButton*>(stations->table()->cellWidget(r, 2));
             if (!button)
                 return Row{QString(), -2, false};
             return Row{button->text(), stations->table()->item(r, 0)->data(Qt::UserRole).toInt(), button->isEnabled()};
         }},
    };
    const QString unread = panelText("DCT_MOT_NOT_READ");
    const QString add = modelText("DCT_MOT_ADD");
    const QString update = modelText("DCT_MOT_UPDATE");
    const struct File {
        const char* what;
        QStringList change;
        Row first; // the controller stored in the sound file
        Row second;
    } files[] = {
        {"empty", {}, {add, -1, true}, {add, -1, true}},
        {"sound",
         {"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
          "VALUES (42, 'Known', 'T2', '', 51), (7, 'Vision', 'SN-7', '00:0A:0B:0C:0D:07', 1)"},
         {update, 0, true},
         {add, -1, true}},
        {"controllers unreadable",
         {"ALTER TABLE Controllers_table RENAME TO Controllers_table_away"},
         {unread, -1, false},
         {unread, -1, false}},
    };
    for (const File& file : files) {
        if (!file.change.isEmpty())
            sql(file.change);
        for (const Scan& scan : scans) {
            SCOPED_TRACE(std::string(scan.what) + ", " + file.what + " file");
            asker.criticals.clear();
            RecordedLog log;
            setProcessLogOutput(&log);
            scan.find();
            if (!file.first.selectable) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty(); }, 10000));
            }
            QTest::qWait(0);
            setProcessLogOutput(nullptr);
            // Each failed look-up is logged with what SQLite said of it.
            EXPECT_EQ(log.count(Loggable::WARNING, QStringLiteral(" failed: no such table: Controllers_table")),
                      file.first.selectable ? 0 : 2);
            EXPECT_EQ(log.count(Loggable::WARNING, QStringLiteral("Parameter count mismatch")), 0);
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i);
                const Row row = scan.row(i);
                const Row& expected = i == 0 ? file.first : file.second;
                EXPECT_EQ(row.action, expected.action);
                const int storedId = std::string(scan.what) == "docking station" ? 42 : 7;
                EXPECT_EQ(row.id, expected.id == 0 ? storedId : expected.id);
                EXPECT_EQ(row.selectable, expected.selectable);
            }
            const QStringList told = file.first.selectable
                                         ? QStringList()
                                         : QStringList{panelText("DCT_MOT_RESULTS_FILE_READ") + QStringLiteral(": ")
                                                       + panelText("DCT_MOT_RESULTS_FILE_READ_FAILED")};
            EXPECT_EQ(asker.criticals, told);
        }
    }
    AppContext::setUserAsker(nullptr);
}

// The warning that names the known controllers left out comes once the window has gone: it stands over the main
// window, not over the hidden window it was asked from.
TEST_F(ConfWindowTest, TheControllersLeftOutAreToldOverTheMainWindow)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    QWidget main;
    AppContext::setMainWindow(&main);
    main.show();
    storePlaceAndKnownControllers();
    window->newConfiguration(0, {});
    findKnownNetworkController();
    f->wdgNetworkControllerScan->selectAll();
    // The stored numbers of the known controller cannot be read.
    sql({"ALTER TABLE TighteningUnits_table RENAME TO hidden"});
    window->onStartConnection();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.warnings.isEmpty(); }, 10000));
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(asker.boxParents.size(), 1);
    EXPECT_EQ(asker.boxParents.first().data(), &main);
    AppContext::setMainWindow(nullptr);
    AppContext::setUserAsker(nullptr);
}

// A read that waits for another program is dropped when the window is left or asked again: once the file is let go,
// what the request before asked for is neither handed on nor started, and the new request is served.
TEST_F(ConfWindowTest, AReadStillWaitingIsDroppedWhenTheWindowIsLeftOrAskedAgain)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    storePlaceAndKnownControllers();
    const Transfer* ethernet = MetaTransferManager::getInstance()->ethernetManager()->transfer();
    QSignalSpy starts(MetaTransferManager::getInstance(), &MetaTransferManager::sg_controllerCount);
    const auto note = [this] { return window->findChild<QLabel*>(QStringLiteral("lblHeldFile")); };
    const auto checkStation = [this] {
        qobject_cast<QPushButton*>(f->wdgTamselControllerScan->table()->cellWidget(0, 2))->setChecked(true);
    };
    const struct Case {
        const char* what;
        std::function<void()> ask; // with the file held
        std::function<void()> leave;
        bool placesAskedAgain;
    } cases[] = {
        {"start, cancelled", [&] { window->onStartConnection(); }, [&] { window->onCancel(); }, false},
        {"start, closed", [&] { window->onStartConnection(); }, [&] { window->reject(); }, false},
        {"station, asked again", checkStation,
         [&] {
             window->newConfiguration(1, {"Plant", "Line", "Area"});
         },
         true},
    };
    // Left while the read waits, or in the pass of the event loop between the end of its wait (the file let go, the
    // read passed) and what it was to hand on or start.
    for (const bool waitEnded : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (waitEnded ? ", once the wait ended" : ", while it waits"));
            window->newConfiguration(0, {});
            findKnownNetworkController();
            f->wdgNetworkControllerScan->selectAll();
            starts.clear();
            asker.criticals.clear();
            shelltest::ExclusiveLock lock(defaultPath());
            ASSERT_TRUE(lock.held()) << lock.said();
            c.ask();
            ASSERT_TRUE(window->readRetry()->waits());
            bool leftBeforeTheFollowUp = false;
            if (waitEnded) {
                auto* ended = new QObject(window.get());
                QObject::connect(window->readRetry(), &HeldEditRetry::sg_waits, ended, [&, ended](bool waiting) {
                    if (waiting)
                        return;
                    leftBeforeTheFollowUp = starts.isEmpty() && listedStations().isEmpty();
                    c.leave();
                    ended->deleteLater();
                });
            } else {
                c.leave();
                starts.clear();
            }
            EXPECT_TRUE(lock.release());
            // Once the file is let go, whatever still waited would be read and served from the event loop.
            if (c.placesAskedAgain) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return place() == QStringList({"Plant", "Line", "Area"}); }, 60000));
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->readRetry()->waits() && note()->isHidden(); }, 60000));
            QTest::qWait(0);
            EXPECT_TRUE(starts.isEmpty());
            EXPECT_TRUE(listedStations().isEmpty());
            EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
            // A read that passed has listed the network controllers it read (the next request clears them); nothing
            // of them started.
            if (waitEnded) {
                EXPECT_TRUE(leftBeforeTheFollowUp);
            } else {
                EXPECT_TRUE(ethernet->controllers().isEmpty());
            }
        }
    }
    window->hide();
    AppContext::setUserAsker(nullptr);
}

// The places asked again while their own read waits for another program (a refused address typed, the export's page
// asked from the tree) wait with that read rather than being refused: no box, the wait told until the file is let
// go, then the boxes filled once, the place asked last selected.
TEST_F(ConfWindowTest, ThePlacesAskedAgainWhileTheirReadWaitsWaitWithIt)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    storePlaceAndKnownControllers();
    sql({"INSERT INTO Factory_table VALUES('Works', '')", "INSERT INTO AssemblyLine_table VALUES('Works', 'Belt', '')",
         "INSERT INTO WorkingArea_table VALUES('Works', 'Belt', 'Cell', '')"});
    const auto note = [this] { return window->findChild<QLabel*>(QStringLiteral("lblHeldFile")); };
    const struct Case {
        const char* what;
        std::function<void()> askAgain;
        QStringList selected;
    } cases[] = {
        {"a refused address",
         [&] {
             window->setIPAddress(QStringLiteral("127.0.0.1:9999"));
             window->onSetManual(true);
         },
         {"Works", "Belt", "Cell"}},
        {"the export's page",
         [&] {
             window->loadKelvo3DB({"Plant", "Line", "Area"});
         },
         {"Plant", "Line", "Area"}},
    };
    // Held past the bound, the read asked twice is given up once: one box, the boxes left empty.
    for (const bool letGo : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (letGo ? ", let go" : ", held past the bound"));
            asker.criticals.clear();
            // The bound counts busy time-outs of the connections as they are at each try: the default one while the
            // checks of the wait are made, so that no stall of the machine ends it before them; held past the
            // bound, a short one afterwards gives up within seconds.
            std::optional<apptest::BusyTimeoutScope> shortBound;
            shelltest::ExclusiveLock lock(defaultPath());
            ASSERT_TRUE(lock.held()) << lock.said();
            window->newConfiguration(1, {"Works", "Belt", "Cell"});
            ASSERT_TRUE(window->readRetry()->waits());
            c.askAgain();
            QTest::qWait(0);
            EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
            EXPECT_TRUE(window->readRetry()->waits());
            EXPECT_FALSE(note()->isHidden());
            EXPECT_EQ(f->cBoFactory->count(), 0);
            if (letGo) {
                EXPECT_TRUE(lock.release());
            } else {
                shortBound.emplace(100);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->readRetry()->waits() && note()->isHidden(); }, 60000));
            EXPECT_TRUE(lock.release());
            QTest::qWait(0);
            if (!letGo) {
                EXPECT_EQ(asker.criticals,
                          QStringList{HeldEditRetry::text(HeldEditRetry::kRead.title) + QStringLiteral(": ")
                                      + HeldEditRetry::text(HeldEditRetry::kRead.held)});
                EXPECT_EQ(f->cBoFactory->count(), 0);
                continue;
            }
            EXPECT_EQ(items(f->cBoFactory), QStringList({"Plant", "Works"}));
            EXPECT_EQ(place(), c.selected);
            EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join('\n').toStdString();
        }
    }
    window->hide();
    AppContext::setUserAsker(nullptr);
}

// A ready-notice for a station already listed adds a second row for its port; a status change then refreshes
// the first row of that port only, and a selected row stays selected through it.
TEST_F(ConfWindowTest, StationListedTwiceIsRefreshedOnItsFirstRow)
{
    discovery.stations.insert("/dev/ttyUSB0", station("/dev/ttyUSB0", "T0", 6));
    window->newConfiguration(0, {});
    TamselControllerScanWidget* list = f->wdgTamselControllerScan;
    QTableWidget* table = list->table();
    ASSERT_EQ(table->rowCount(), 1);
    auto button = [table](int row) { return qobject_cast<QPushButton*>(table->cellWidget(row, 2)); };
    button(0)->setChecked(true);
    list->onAddBerth(discovery.stations.value("/dev/ttyUSB0"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(list->getAvailableCount(), 2);
    berthInfo renamed = discovery.stations.value("/dev/ttyUSB0");
    renamed.m_sToolName = QStringLiteral("Renamed");
    renamed.m_iDeviceState = 5;
    discovery.stations.insert("/dev/ttyUSB0", renamed);
    list->onBerthStatusChanged(renamed);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Station T0"));
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_TRUE(button(0)->isChecked());
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_EQ(table->item(0, 0)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(list->getAvailableCount(), 1);
    EXPECT_EQ(listedStations().size(), 1);
}

// The port page hands on the chosen port's station: its port name as the address, type 51 for a wireless tool,
// no MAC address, the docking-station connection; an empty port list starts nothing.
TEST_F(ConfWindowTest, PortPageStartsTheTransferOfTheChosenStation)
{
    QSignalSpy starts(MetaTransferManager::getInstance(), &MetaTransferManager::sg_controllerCount);
    window->newConfiguration(2, {});
    window->onSetTamselManual();
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(window->isVisible());

    discovery.stations.insert("/dev/ttyACM3", station("/dev/ttyACM3", "T3", 4, 1, true));
    window->newConfiguration(2, {});
    ASSERT_EQ(items(f->cbxCOMPort, ConfWindow::kPortRole), QStringList({"/dev/ttyACM3"}));
    ASSERT_TRUE(f->pBtnFromCOMSelect->isEnabled());
    f->spBxNumberToLoad->setValue(12);
    QList<ControllerInfo> handed;
    QObject::connect(MetaTransferManager::getInstance(), &MetaTransferManager::sg_controllerCount, window.get(),
                     [&] { handed = listedStations(); });
    f->pBtnFromCOMSelect->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.at(0).at(0).toInt(), 1);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.at(0).m_address, QStringLiteral("/dev/ttyACM3"));
    EXPECT_EQ(handed.at(0).m_iType, 51);
    EXPECT_EQ(handed.at(0).m_serialNumber, QStringLiteral("T3"));
    EXPECT_TRUE(handed.at(0).m_macAddress.isEmpty());
    EXPECT_EQ(handed.at(0).m_retrieveConfiguration.iSource, 1);
    EXPECT_EQ(handed.at(0).m_retrieveConfiguration.iMaxCount, -1);
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 12u);
}

TEST_F(ConfWindowTest, CancelHidesNothingItselfButAsksToClose)
{
    window->newConfiguration(1, {});
    QSignalSpy rejected(window.get(), &QDialog::rejected);
    f->pBtnCancelManual->click();
    EXPECT_EQ(rejected.count(), 1);
}

} // namespace
