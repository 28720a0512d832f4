// The application's wiring of the configuration window: the command line that starts a transfer of a typed
// address (its checks and the one transfer it starts), and the controllers panel's requests that open the window
// through the main window.
#include "DatasFixture.h"
#include "RecordingAsker.h"
#include "TransferSingletons.h"

#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerInfoDialogForm.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/ControllerTreePanel.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/KelvoAnalyzerApp.h"
#include "shell/MainWindow.h"
#include "transfer/Transfer.h"
#include "transfer/TransferManagerEthernet.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/AppContext.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// The Ethernet manager of the meta manager, which records the controllers of each run instead of connecting.
class RecordingEthernetManager : public TransferManagerEthernet {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the manager.
    explicit RecordingEthernetManager(QList<QList<ControllerInfo>>& runs) : m_runs(runs) {}
    void start(bool) override
    {
        // Stores a copy of the list as it is at the start, so later changes to the transfer do not
        // alter what was recorded.
        m_runs << transfer()->controllers();
        // Reports the end at once, so a run completes without any network and the next one can
        // start.
        emit sg_retrieveFinished();
    }

private:
    QList<QList<ControllerInfo>>& m_runs;
};

// SetUp puts the recording manager and the asker in place before the window is built, so no test
// starts a real Ethernet transfer or shows a box. TearDown delivers the pending events while the
// asker is still set, then removes the window before the singletons.
class ConfigurationWiringTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        // The starting number that the command line cases expect to find again when nothing
        // changes it.
        Settings::getInstance()->changeNumberToRetrieve(5);
        MetaTransferManager::getInstance()->setEthernetManager(new RecordingEthernetManager(runs));
        AppContext::setUserAsker(&asked);
        window = std::make_unique<ConfWindow>(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The boxes a test left to be shown later are recorded here, not shown in the next test.
        QCoreApplication::sendPostedEvents();
        AppContext::setUserAsker(nullptr);
        // The window goes while the transfer managers, the information dialog and the settings
        // still exist.
        window.reset();
        apptest::deleteTransferSingletons();
        ControllerInfoDialog::deleteInstance();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }

    // One entry per started transfer, each holding the controllers of that run; filled through the
    // reference held by the recording manager.
    QList<QList<ControllerInfo>> runs;
    RecordingAsker asked;
    std::unique_ptr<ConfWindow> window;
};

// Words before the first option are dropped. Words after an option are joined without a space, so
// "10.0." and "0.7" give 10.0.0.7. A repeated option starts afresh: -nb ends as 20, not 320.
TEST_F(ConfigurationWiringTest, OptionsAreParsedInOrderAndTheLastOfARepeatedOneWins)
{
    const QMap<QString, QString> options = KelvoAnalyzerApp::parseOptions(
        {"program", "stray", "-ip", "10.0.", "0.7", "-nb", "3", "-nb", "20", "-x"});
    // A QMap returns its keys sorted, so this list shows which options were kept, not their order
    // on the command line.
    EXPECT_EQ(options.keys(), QStringList({"-ip", "-nb", "-x"}));
    EXPECT_EQ(options.value("-ip"), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(options.value("-nb"), QStringLiteral("20"));
    // value() returns the same empty string for an absent key, so it is the key list above that
    // proves -x was kept without a value.
    EXPECT_EQ(options.value("-x"), QString());
}

TEST_F(ConfigurationWiringTest, CommandLineStartsOneTransferOfTheTypedAddressOrSaysWhatIsWrong)
{
    // A number needs an address and -db needs -nb as well, otherwise there are too few arguments;
    // all three together are incompatible. An unknown option alone, or no argument, is neither an
    // error nor a transfer. A refused line changes nothing: the number stays 5 even where -nb 20
    // was given.
    const struct Case {
        QStringList args;
        const char* error;
        const char* address; // of the one transfer started; null for none
        int number; // results to retrieve afterwards
    } cases[] = {
        {{"-ip", "10.0.0.7"}, "", "10.0.0.7", 5},
        {{"-ip", "10.0.0.8", "-nb", "20"}, "", "10.0.0.8", 20},
        {{"-nb", "0", "-ip", "10.0.0.7"}, "Bad arguments", nullptr, 5},
        {{"-ip", "10.0.0.300"}, "Bad arguments", nullptr, 5},
        {{"-ip", "host"}, "Bad arguments", nullptr, 5},
        {{"-nb", "20"}, "Too few arguments", nullptr, 5},
        {{"-ip", "10.0.0.7", "-db", "other.db"}, "Too few arguments", nullptr, 5},
        {{"-ip", "10.0.0.7", "-nb", "20", "-db", "other.db"}, "Incompatible arguments", nullptr, 5},
        {{"-other", "value"}, "", nullptr, 5},
        {{}, "", nullptr, 5},
    };
    for (const Case& c : cases) {
        runs.clear();
        // The second case leaves 20 behind, so both the setting and the window's number go back to
        // 5 before each case.
        Settings::getInstance()->changeNumberToRetrieve(5);
        window->setResultsNumber(5);
        EXPECT_EQ(KelvoAnalyzerApp::runArguments(c.args, window.get()), QString::fromLatin1(c.error))
            << c.args.join(' ').toStdString();
        if (c.address) {
            // Stops here when no transfer was recorded, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(runs.size(), 1) << c.args.join(' ').toStdString();
            ASSERT_EQ(runs.first().size(), 1);
            EXPECT_EQ(runs.first().first().m_address, QString::fromLatin1(c.address));
            EXPECT_EQ(runs.first().first().m_retrieveConfiguration.iSource, 0);
            // A started transfer also makes its address the last one used in the settings.
            EXPECT_EQ(Settings::getInstance()->getLastIp(), QString::fromLatin1(c.address));
        } else {
            EXPECT_TRUE(runs.isEmpty()) << c.args.join(' ').toStdString();
        }
        EXPECT_EQ(Settings::getInstance()->getNumberToRetrieve(), static_cast<uint>(c.number));
        // The command line works through the window without ever showing it.
        EXPECT_FALSE(window->isVisible());
    }
}

// The controllers panel's actions of a result window reach the configuration window through the main window.
TEST_F(ConfigurationWiringTest, ControllerPanelActionsOpenTheWindowOnTheirPage)
{
    MainWindow mainWindow(nullptr);
    // Must come before any action is triggered: it joins the panel's requests to the configuration
    // window.
    KelvoAnalyzerApp::connectWindows(&mainWindow, window.get(), ControllerInfoDialog::getInstance());
    // The test opens no result window itself, so it checks that one exists before taking the
    // first.
    ASSERT_FALSE(mainWindow.resultWindows().isEmpty());
    ControllerTreePanel* panel = mainWindow.resultWindows().at(0)->getControllerTreePanel();
    const auto trigger = [panel](const char* name) {
        QAction* action = panel->findChild<QAction*>(QLatin1String(name));
        // A failed assertion leaves only this lambda, not the test; the checks after each call
        // then fail as well, because the window stays hidden.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    };
    // Both actions lead to page 0 of the main stack and differ by the page of the inner stack. The
    // titles are translation keys passed through tr(), so the comparison holds in whichever
    // language is active.
    const struct Case {
        const char* action;
        int page;
        const char* title;
    } cases[] = {{"actionAddController", 1, "DCT_MOT_ADD_SYSTEM"}, {"actionAddTamsel", 2, "DCT_MOT_ADD_TAMSEL"}};
    for (const Case& c : cases) {
        // Hidden before each action, so that a visible window afterwards is the work of this
        // action alone.
        window->hide();
        trigger(c.action);
        EXPECT_TRUE(window->isVisible()) << c.action;
        EXPECT_EQ(window->windowTitle(), ConfWindow::tr(c.title));
        EXPECT_EQ(window->form()->stkWdgMain->currentIndex(), 0);
        EXPECT_EQ(window->form()->stkWdgInterface->currentIndex(), c.page);
    }
    window->hide();
    trigger("actionControllerFromKelvo3DB");
    EXPECT_TRUE(window->isVisible());
    // This action selects the other page of the main stack, so the inner stack does not matter
    // here.
    EXPECT_EQ(window->form()->stkWdgMain->currentIndex(), 1);
    EXPECT_EQ(window->windowTitle(), ConfWindow::tr("DCT_MOT_RESULTS_FROM_KELVO3_DATABASE"));
}

// One dialog serves all cases, shown again for each. A new address is saved and announced when the
// dialog closes; an unchanged or refused one, or an item that is not a controller, leaves both the
// database and the listeners alone.
TEST_F(ConfigurationWiringTest, InformationDialogAnnouncesAChangedControllerAddressOnly)
{
    ControllerInfoDialog* dialog = ControllerInfoDialog::getInstance();
    EXPECT_EQ(ControllerInfoDialog::getInstance(), dialog);
    EXPECT_EQ(ControllerInfoDialog::instance(), dialog);
    QSignalSpy changed(dialog, &ControllerInfoDialog::controllerIPChanged);
    // The serial number and MAC address are those given to the shown item below, so the row and
    // the item describe the same controller.
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_serial, ctrl_MAC, ctrl_name, "
                        "ctrl_IP) VALUES (3, 'SN-3', 'AA:BB:CC:DD:EE:03', 'Press', '10.0.0.5')")});
    FilteredTreeItem root;
    auto* shown = new FilteredTreeItem(&root);
    const struct Case {
        int type;
        const char* typed;
        const char* announced; // null for nothing
    } cases[] = {{4, "10.0.0.9:8443", "10.0.0.9:8443"},
                 {4, "10.0.0.5", nullptr},
                 {4, "10.0.0.9:80", nullptr},
                 {4, "010.0.0.9", "10.0.0.9"},
                 {3, "10.0.0.9", nullptr}};
    for (const Case& c : cases) {
        changed.clear();
        sql({QStringLiteral("UPDATE Controllers_table SET ctrl_IP = '10.0.0.5'")});
        // Replaces the whole data of the item, so nothing from the previous case stays in it.
        shown->m_itemData = {{QStringLiteral("ItemType"), c.type},
                             {QStringLiteral("Name"), QStringLiteral("Press")},
                             {QStringLiteral("IP_Address"), QStringLiteral("10.0.0.5")},
                             {QStringLiteral("Serial_Number"), QStringLiteral("SN-3")},
                             {QStringLiteral("MAC_Address"), QStringLiteral("AA:BB:CC:DD:EE:03")}};
        dialog->showItemInfo(shown);
        // Compares two conditions: the controller page must be shown for type 4 and must not be
        // shown for any other type.
        EXPECT_EQ(dialog->form()->stackedWidget->currentWidget() == dialog->form()->pageController, c.type == 4);
        dialog->form()->lEdtIPAddress->setText(QString::fromLatin1(c.typed));
        // Closing the dialog saves what a controller's field holds.
        dialog->reject();
        EXPECT_FALSE(dialog->isVisible());
        if (!c.announced) {
            EXPECT_EQ(changed.count(), 0) << c.typed;
            EXPECT_EQ(column(QStringLiteral("SELECT ctrl_IP FROM Controllers_table")).value(0).toString(),
                      QStringLiteral("10.0.0.5"));
            continue;
        }
        ASSERT_EQ(changed.count(), 1) << c.typed;
        // The signal carries the selection as the controllers tree would describe this item; only
        // its type is compared.
        EXPECT_EQ(changed.first().at(0).value<sSelectionItem>().iType, ControllersTree::getSelectionItem(shown).iType);
        EXPECT_EQ(changed.first().at(1).toString(), QString::fromLatin1(c.announced));
        // The stored and the announced address must be the same text, so listeners never receive
        // the raw typed form when it was normalised.
        EXPECT_EQ(column(QStringLiteral("SELECT ctrl_IP FROM Controllers_table")).value(0).toString(),
                  QString::fromLatin1(c.announced));
    }
    // Deleted here to check that hasInstance() turns false; TearDown then calls deleteInstance()
    // again with none left.
    ControllerInfoDialog::deleteInstance();
    EXPECT_FALSE(ControllerInfoDialog::hasInstance());
}

} // namespace
