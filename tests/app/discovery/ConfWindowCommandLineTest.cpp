// The typed address of the configuration window against a simulated controller on loopback TLS, driven the way
// the command line's "-ip" and "-nb" drive it: the address and the number of results are set, then the connection
// asked for at once. Exactly one transfer runs, to that address, and the results land in the per-user database
// of a temporary XDG_DATA_HOME.
#include "AppTestSupport.h"
#include "PerUserDatabase.h"
#include "TransferSingletons.h"

#include "database/Datas.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/TransferDialogLink.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"

#include "LoopbackTls.h"
#include "SimulatedControllerData.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace confwindowcommandlinetest {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : itsName(name), itsOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (itsOld.isNull())
            qunsetenv(itsName);
        else
            qputenv(itsName, itsOld);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* itsName;
    QByteArray itsOld;
};

class ConfWindowCommandLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loopbacktls::certificates(); }
    void SetUp() override
    {
        ASSERT_TRUE(loopbacktls::certificates() != nullptr);
        ASSERT_NO_FATAL_FAILURE(discoverytest::loadPerUserDatabase());
        Settings::getInstance()->changeTimeOut(3000);
        Settings::getInstance()->changeLastIp(QStringLiteral("10.9.9.9"));
        loopbacktls::tlsSettings().save(ClientTlsSettings::filePath());

        SimulatedControllerData::Sizes sizes;
        sizes.units = 1;
        sizes.toolsPerUnit = 1;
        sizes.resultsPerUnit = 6;
        sizes.psetsPerUnit = 1;
        sizes.assemblyProcessResultsPerUnit = 0;
        controller.setData(std::make_unique<SimulatedControllerData>(21u, sizes));
        loopbacktls::listenTls(controller);

        TransferDialogLink::install();
        meta = MetaTransferManager::getInstance();
        meta->initConnections();
        // The controller listens on a port of its own, which the address field refuses: the client's default
        // port points at it, as the controller's own TLS port would be.
        auto* ethernet = qobject_cast<TransferManagerEthernet*>(meta->ethernetManager());
        ASSERT_NE(ethernet, nullptr);
        ethernet->ethernetTransfer()->getCommClient()->setDefaultPorts(controller.port(), 1);
    }
    void TearDown() override
    {
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        Datas::deleteInstance();
    }
    QString resultsFile() const { return AppFolders::dataBasesFolder() + QStringLiteral("/datas.db"); }
    int count(const char* table) const
    {
        return apptest::selectColumn(resultsFile(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value(0)
            .toInt();
    }

    QTemporaryDir home;
    ScopedVariable dataHome{"XDG_DATA_HOME", (home.path() + "/share").toUtf8()};
    ScopedVariable configHome{"XDG_CONFIG_HOME", (home.path() + "/config").toUtf8()};
    ScopedVariable noDataDir{"KELVO_DATA_DIR", QByteArray()};
    SimulatedController controller;
    MetaTransferManager* meta = nullptr;
};

TEST_F(ConfWindowCommandLineTest, TypedAddressStartsExactlyOneTransferOverTlsToThatAddress)
{
    ConfWindow window(nullptr, nullptr);
    QSignalSpy counts(meta, &MetaTransferManager::sg_controllerCount);
    QSignalSpy finished(meta, &MetaTransferManager::sg_retrieveFinished);
    // "-ip 127.0.0.1 -nb 4".
    window.setIPAddress(QStringLiteral("127.0.0.1"));
    window.setResultsNumber(4);
    window.startManualConnection();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(finished.wait(60000));
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 1);
    EXPECT_EQ(controller.acceptedConnections(), 1);
    EXPECT_FALSE(window.form()->pBtnFromIPSelect->isChecked());
    EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), 4u);
    EXPECT_EQ(count("Controllers_table"), 1);
    EXPECT_EQ(count("Result_table"), 4);
}

// An unfinished or refused address starts nothing at all: no connection reaches the controller, nothing is
// stored and the window stays open on the typed-address page with the reason; ticking and unticking the
// button by hand starts nothing either.
TEST_F(ConfWindowCommandLineTest, UnfinishedAddressOrUntickingReachesNoController)
{
    ConfWindow window(nullptr, nullptr);
    QSignalSpy counts(meta, &MetaTransferManager::sg_controllerCount);
    for (const char* typed : {"127.0.0.", "127.0.0.1:", "127.0.0.1:80"}) {
        window.newConfiguration(1, {});
        window.form()->lEdIPAddress->setText(QString::fromLatin1(typed));
        window.startManualConnection();
        EXPECT_TRUE(window.isVisible()) << typed;
        EXPECT_FALSE(window.form()->lblIPAddressRefused->isHidden()) << typed;
        EXPECT_EQ(window.form()->stkWdgInterface->currentWidget(), window.form()->pageManual) << typed;
    }
    window.form()->lEdIPAddress->setText(QStringLiteral("127.0.0.1"));
    window.onSetManual(false);
    EXPECT_TRUE(window.isVisible());
    QTest::qWait(300);
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(meta->loadingWheel(), nullptr);
    EXPECT_EQ(controller.acceptedConnections(), 0);
    EXPECT_EQ(Settings::getInstance()->getLastIp(), QStringLiteral("10.9.9.9"));
    EXPECT_EQ(count("Controllers_table"), 0);
    window.onCancel();
}

} // namespace confwindowcommandlinetest
