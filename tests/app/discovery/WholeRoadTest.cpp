// The whole road, headless (from a typed address, and from the network scan): a per-user data folder under a
// temporary XDG_DATA_HOME with the databases made from their templates, the TLS settings in a temporary
// XDG_CONFIG_HOME, a simulated controller listening on loopback TLS; the configuration window's typed address
// starts the real Ethernet transfer of the meta transfer manager, which ends once, and the controller's results
// are in the per-user results database.
#include "AppTestSupport.h"
#include "DiscoveryTestSupport.h"
#include "PerUserDatabase.h"
#include "TransferSingletons.h"

#include "database/Datas.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/DiscoveryDeviceAnalyzer.h"
#include "discovery/DiscoveryManager.h"
#include "discovery/DiscoverySigningKey.h"
#include "discovery/DiscoveryTableModelAnalyzer.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TransferDialogLink.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"
#include "transfer/TransferManagerKelvo3DB.h"

#include "LoopbackTls.h"
#include "SimulatedControllerData.h"
#include "SimulatedDiscoveryResponder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets an environment variable for the life of the object and restores it after.
class ScopedEnv {
public:
    // A null value removes the variable, while an empty one that is not null sets it to empty.
    // Whether it was set is noted in the initialiser list, before the body changes anything.
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        // Read before the variable is overwritten, since the destructor has nothing else to
        // restore from.
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // A variable that was not set before is removed again and not left behind as an empty one,
    // which is why m_had is kept beside the old value.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Gives each test its own folders. Members are built in order and destroyed in reverse, so the
// variables point into the temporary folder only while it exists, and are restored before it is
// deleted.
class WholeRoadTest : public ::testing::Test {
protected:
    // Asks for the certificates once before the first test. The result is not checked here; the
    // tests that need it assert it themselves.
    static void SetUpTestSuite() { loopbacktls::certificates(); }

    // Must stay the first member, as the variables below are built from its path.
    QTemporaryDir home;
    ScopedEnv dataHome{"XDG_DATA_HOME", (home.path() + "/share").toUtf8()};
    ScopedEnv configHome{"XDG_CONFIG_HOME", (home.path() + "/config").toUtf8()};
    // The null value unsets the variable, so a setting of the surrounding shell cannot lead the
    // test to another data folder.
    ScopedEnv noDataDir{"KELVO_DATA_DIR", QByteArray()};
};

// Goes from the typed address to the rows in the database file. The order matters: folders and
// databases, then TLS settings, then the listening controller, then the managers, and only then
// the click.
TEST_F(WholeRoadTest, TypedAddressTransfersTheControllerResultsIntoThePerUserDatabase)
{
    ASSERT_TRUE(loopbacktls::certificates() != nullptr);
    // Checked before anything is written: if the data folder is not the temporary one, the test
    // ends here.
    ASSERT_EQ(AppFolders::dataFolder(), home.path() + QStringLiteral("/share/Kelvo"));
    // An ASSERT inside the helper only leaves the helper; this wrapper makes its failure end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(discoverytest::loadPerUserDatabase());
    // Comes after the helper, whose last step loads the settings.
    Settings::getInstance()->changeTimeOut(3000);
    loopbacktls::tlsSettings().save(ClientTlsSettings::filePath());

    SimulatedControllerData::Sizes sizes;
    sizes.units = 1;
    sizes.toolsPerUnit = 1;
    // With one unit, these 6 results are the 6 rows expected in the results table at the end.
    sizes.resultsPerUnit = 6;
    sizes.psetsPerUnit = 1;
    sizes.assemblyProcessResultsPerUnit = 0;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(7u, sizes));
    // The controller must be listening before its port is read for the client below.
    loopbacktls::listenTls(controller);

    TransferDialogLink::install();
    MetaTransferManager* meta = MetaTransferManager::getInstance();
    meta->initConnections();
    // The controller's port is not one of the address field's ports: the client's default port points at it.
    auto* ethernet = qobject_cast<TransferManagerEthernet*>(meta->ethernetManager());
    // The cast gives null if the manager is of another type, and the next line uses the pointer.
    ASSERT_NE(ethernet, nullptr);
    ethernet->ethernetTransfer()->getCommClient()->setDefaultPorts(controller.port(), 1);

    {
        ConfWindow window(nullptr, nullptr);
        window.newConfiguration(1, {});
        window.form()->lEdIPAddress->setText(QStringLiteral("127.0.0.1"));
        // Connected before the click, so that no end of the transfer can go uncounted.
        QSignalSpy finished(meta, &MetaTransferManager::sg_retrieveFinished);
        window.form()->pBtnFromIPSelect->click();
        EXPECT_FALSE(window.isVisible());
        ASSERT_TRUE(finished.wait(60000));
        // The wait returns at the first signal. The event loop then runs 200 ms longer, so that a
        // second end, if there were one, would show in the count.
        QTest::qWait(200);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("127.0.0.1"));
    }

    const QString file = AppFolders::dataBasesFolder() + QStringLiteral("/datas.db");
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), file);
    // value(0) gives an empty value for an empty list, so a query without a row reads as 0 and
    // fails the comparison instead of crashing.
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 6);
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(),
              1);

    // The transfer objects go before the settings and the database. This is done in the test's
    // body, while the variables still point to the temporary folder.
    apptest::deleteTransferSingletons();
    Settings::deleteInstance();
    Datas::deleteInstance();
}

// A typed address whose controller refuses the connection (a closed port), the connection time-out far longer than
// the test waits: the refusal ends the road at once, told in the summary by one row with the refusal alone.
TEST_F(WholeRoadTest, ARefusedConnectionIsToldAtOnceInOneRowOfTheSummary)
{
    ASSERT_NO_FATAL_FAILURE(discoverytest::loadPerUserDatabase());
    // Ten minutes, against the one minute the test waits: the signal can come in time only if the
    // refusal itself ends the run.
    Settings::getInstance()->changeTimeOut(600000);
    loopbacktls::tlsSettings().save(ClientTlsSettings::filePath());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Binding to a free port and closing it again gives a port where nothing listens. The number
    // is read before close(), after which the server no longer reports it.
    const quint16 closedPort = closed.serverPort();
    closed.close();

    TransferDialogLink::install();
    MetaTransferManager* meta = MetaTransferManager::getInstance();
    meta->initConnections();
    auto* ethernet = qobject_cast<TransferManagerEthernet*>(meta->ethernetManager());
    ASSERT_NE(ethernet, nullptr);
    ethernet->ethernetTransfer()->getCommClient()->setDefaultPorts(closedPort, 1);
    {
        ConfWindow window(nullptr, nullptr);
        window.newConfiguration(1, {});
        window.form()->lEdIPAddress->setText(QStringLiteral("127.0.0.1"));
        QSignalSpy finished(meta, &MetaTransferManager::sg_retrieveFinished);
        window.form()->pBtnFromIPSelect->click();
        ASSERT_TRUE(finished.wait(60000)) << "the refusal waited for the connection time-out";
        QTest::qWait(200);
        EXPECT_EQ(finished.count(), 1);
    }
    // The progress window gone, the summary is shown.
    EXPECT_FALSE(LoaderWindow::getInstance()->isVisible());
    EXPECT_TRUE(LoadInfoDialog::getInstance()->isVisible());
    const QList<sLoadInfo> rows = LoadInfoDialog::getInstance()->infoModel()->infoList();
    // Asserted before first() is used, which needs a list that is not empty.
    ASSERT_EQ(rows.size(), 1);
    // The refusal must be the only kind of error on the row, and the next line requires it to be
    // recorded once.
    EXPECT_EQ(rows.first().transferErrors.keys(), QList<int>{TRANSFER_ERROR_CONNECTION_REFUSED});
    EXPECT_EQ(rows.first().transferErrors.value(TRANSFER_ERROR_CONNECTION_REFUSED).size(), 1);
    // A controller that was never reached must not be stored.
    EXPECT_EQ(apptest::selectColumn(AppFolders::dataBasesFolder() + QStringLiteral("/datas.db"),
                                    QStringLiteral("SELECT COUNT(*) FROM Controllers_table"))
                  .value(0)
                  .toInt(),
              0);

    apptest::deleteTransferSingletons();
    Settings::deleteInstance();
    Datas::deleteInstance();
}

// The same road from the scan page: the simulated controller's discovery responder answers the signed requests
// sent from 127.0.0.1 and 127.0.0.2, the controller is listed with its TLS port, selected and transferred.
TEST_F(WholeRoadTest, AControllerFoundByTheScanIsTransferredOverTls)
{
    ASSERT_TRUE(loopbacktls::certificates() != nullptr);
    ASSERT_NO_FATAL_FAILURE(discoverytest::loadPerUserDatabase());
    // Both ports are only probed and free again afterwards, so the second call may return the
    // first number; the loop repeats until they differ.
    const quint16 emitPort = discoverytest::freeUdpPort();
    quint16 answerPort = discoverytest::freeUdpPort();
    while (answerPort == emitPort)
        answerPort = discoverytest::freeUdpPort();
    // The ports are changed in the settings database itself. The loaded instance is dropped first,
    // so that the load below reads the new values, as the assertion on the emit port confirms.
    Settings::deleteInstance();
    apptest::runSql(Settings::dataBasePath(),
                    {QStringLiteral("UPDATE EthernetParameters SET ethernet_EmitPort = %1, ethernet_AnswerPort = %2, "
                                    "ethernet_timeout = %3")
                         .arg(emitPort)
                         .arg(answerPort)
                         .arg(discoverytest::kAnswerScanMs)});
    Settings::getInstance()->load();
    ASSERT_EQ(Settings::getInstance()->getEmitPort(), emitPort);
    Settings::getInstance()->changeTimeOut(3000);
    loopbacktls::tlsSettings().save(ClientTlsSettings::filePath());
    // The responder below is given the same key, so the requests signed by the scan and its own
    // check agree.
    DiscoverySigningKey::save(ClientTlsSettings::filePath(), discoverytest::testKey());

    SimulatedControllerData::Sizes sizes;
    sizes.units = 1;
    sizes.toolsPerUnit = 1;
    sizes.resultsPerUnit = 4;
    sizes.psetsPerUnit = 1;
    sizes.assemblyProcessResultsPerUnit = 0;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(11u, sizes));
    loopbacktls::listenTls(controller);
    SimulatedDiscoveryResponder responder(discoverytest::testKey());
    ASSERT_TRUE(responder.listen(discoverytest::peerAddress(), emitPort));
    // The identity carries the controller's TLS port, so it can be built only after the controller
    // is listening.
    responder.setIdentity(SimulatedDiscoveryResponder::identityOf(controller.data(), controller.port()));

    TransferDialogLink::install();
    MetaTransferManager* meta = MetaTransferManager::getInstance();
    meta->initConnections();
    auto* ethernet = qobject_cast<TransferManagerEthernet*>(meta->ethernetManager());
    ASSERT_NE(ethernet, nullptr);
    ethernet->ethernetTransfer()->getCommClient()->setDefaultPorts(controller.port(), 1);

    {
        ConfWindow window(nullptr, nullptr);
        NetworkControllerScanWidget* list = window.form()->wdgNetworkControllerScan;
        // The addresses and the destination are set before newConfiguration(), which starts the
        // scan on its own; set later, they would miss it.
        list->discoveryManager()->setAddressProvider(&discoverytest::twoLoopbackAddresses);
        list->discoveryManager()->setDestination(discoverytest::peerAddress());
        window.newConfiguration(0, {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->discoveryManager()->isScanning(); }, 10000));
        // One request from each of the two addresses is answered, yet the list below holds a
        // single entry: answers from the same controller are merged.
        EXPECT_EQ(responder.answered(), 2);
        ASSERT_EQ(list->getResultCount(), 1);
        const QModelIndex action = list->model()->index(0, 4);
        // The expected text goes through the same translation as the shown one, so the check holds
        // with or without a translator.
        EXPECT_EQ(action.data().toString(), QCoreApplication::translate("DiscoveryTableModelAnalyzer", "DCT_MOT_ADD"));
        EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        list->onControllersSelected(action);
        EXPECT_EQ(window.form()->lblSelectNumber->text(), QStringLiteral("1"));
        // Clicking a disabled button does nothing, and the test would then wait the full minute
        // for a signal that cannot come.
        ASSERT_TRUE(window.form()->pBtnConnect->isEnabled());
        QSignalSpy finished(meta, &MetaTransferManager::sg_retrieveFinished);
        window.form()->pBtnConnect->click();
        EXPECT_FALSE(window.isVisible());
        ASSERT_TRUE(finished.wait(60000));
        QTest::qWait(200);
        EXPECT_EQ(finished.count(), 1);

        // The next scan finds the controller stored under the serial number and MAC address it answers with.
        window.newConfiguration(0, {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->discoveryManager()->isScanning(); }, 10000));
        ASSERT_EQ(list->getResultCount(), 1);
        EXPECT_EQ(list->model()->index(0, 4).data().toString(),
                  QCoreApplication::translate("DiscoveryTableModelAnalyzer", "DCT_MOT_UPDATE"));
        const QVariantList ids = apptest::selectColumn(
            AppFolders::dataBasesFolder() + QStringLiteral("/datas.db"),
            QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table"));
        ASSERT_EQ(ids.size(), 1);
        // The found entry must carry the id of the stored row, which ties the second scan to the
        // controller just transferred.
        EXPECT_EQ(list->model()->record(0)->iCtrlUniqueIdentifier, ids.at(0).toInt());
        // Leaves the second configuration without a transfer, so the counts below are those of the
        // first: 4 results and 1 controller.
        window.onCancel();
    }

    const QString file = AppFolders::dataBasesFolder() + QStringLiteral("/datas.db");
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 4);
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(),
              1);

    apptest::deleteTransferSingletons();
    Settings::deleteInstance();
    Datas::deleteInstance();
}

} // namespace
