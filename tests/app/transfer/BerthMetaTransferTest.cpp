// The meta transfer headless against simulated docking stations, through the real discovery (its serial ports
// named by the extra-ports variable), the real client and connection: the results of tools of several interface
// versions land once in the results database of a temporary data folder (a battery tool's results come without
// curves) and a second run stores nothing new; a long read from a tool with a low battery asks first, and each answer is kept; each misbehaviour
// of a tool ends its part of the run with the error the transfer records for it, and the run ends. Tools added
// through the configuration window are run headless and again on a real display, where the question is a box.
#include "BTRecordBytes.h"
#include "BTSeedModel.h"
#include "BerthConnectionsQuit.h"
#include "DesktopSession.h"
#include "DockedTools.h"
#include "HeldStep.h"
#include "EthernetManagerRun.h"
#include "QuestionBoxesOnDisplay.h"
#include "SanitizedBuild.h"
#include "SmallDisk.h"
#include "StorageStepFill.h"
#include "StandInApplication.h"
#include "TimeZone.h"
#include "../../libKelvo3core/batterytool/SessionLogRecords.h"

#include "base/RhpBinary.h"
#include "batterytool/BerthLibTimings.h"
#include "berth/BerthClient.h"
#include "berth/berthDiscovery.h"
#include "database/StoredForms.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "framework/OXF.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "paths/AppFolders.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningStepResultBySpindle.h"
#include "storage/RetrieverBerthTighteningResult.h"
#include "storage/StorageThread.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"
#include "transferbase/ContextErrorTexts.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <algorithm>

#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace {

using dockedtest::DockedTool;
using dockedtest::DockedTools;

class BerthMetaTransferTest : public ethernettest::EthernetManagerRun {
protected:
    void SetUp() override
    {
        EthernetManagerRun::SetUp();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        Settings::getInstance()->changeNumberToRetrieve(1000);
        m_tools.reset(new DockedTools);
    }
    void TearDown() override
    {
        m_meta.reset();
        if (m_discovery)
            quitBerthConnections(*m_discovery, m_tools->ports());
        m_discovery.reset();
        m_tools.reset();
        EthernetManagerRun::TearDown();
        OXF::end();
    }

    // A discovery that has scanned the stations' ports, each port's tool reported connected (but those of
    // unlinked).
    void scan(const QStringList& unlinked = QStringList())
    {
        m_discovery.reset(new berthDiscovery);
        m_discovery->scanComPort();
        QStringList ports = m_tools->ports();
        for (const QString& port : unlinked)
            ports.removeAll(port);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& port : ports) {
                    if (berthOf(port).m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT)
                        return false;
                }
                return true;
            },
            berthtest::kBatteryToolWaitMs));
    }

    berthInfo berthOf(const QString& port) const
    {
        berthInfo info;
        m_discovery->getBerthInfo(info, port);
        return info;
    }

    // A run of a fresh meta manager over every docked tool, as the tests name them; the number of ends told
    // before the run's guard against a hang (a minute) ran out.
    int run()
    {
        std::vector<ControllerInfo> entries;
        for (const auto& docked : m_tools->tools())
            entries.push_back(berthtest::stationEntry(docked->port, docked->serial));
        return runEntries(entries);
    }
    // The entry of a station as the configuration window's scan list makes it, from what the discovery read of
    // the tool on the port.
    ControllerInfo scannedEntry(const QString& port) const
    {
        const berthInfo berth = berthOf(port);
        ControllerInfo entry;
        entry.m_address = port;
        entry.m_controllerName = berth.m_sToolName;
        entry.m_serialNumber = berth.m_sToolSerialNumber;
        entry.m_iType = berth.m_bWirelessMode ? 51 : 50;
        entry.m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
        entry.m_retrieveConfiguration.iMaxCount = -1;
        return entry;
    }

    // Two tools of one model (interface version 57, four results each from the seeds given), serial numbers 0001
    // and 0002, on two stations, scanned unless told otherwise; false when either could not be docked.
    bool twoToolsOfOneModel(int firstSeed, int secondSeed, DockedTool*& first, DockedTool*& second, bool scanned = true,
                            bool standalone = false)
    {
        SimulatedToolPopulation::Tool setup;
        setup.version = 57;
        setup.standalone = standalone;
        setup.results = 4;
        setup.seed = firstSeed;
        setup.serial = "0001";
        first = m_tools->add(setup);
        setup.seed = secondSeed;
        setup.serial = "0002";
        second = m_tools->add(setup);
        if (!first || !second)
            return false;
        if (scanned)
            scan();
        return true;
    }

    // The two tools of the window tests (standalone, not scanned yet) and a place for them that the window offers.
    bool twoToolsOnAPlace(DockedTool*& first, DockedTool*& second)
    {
        if (!twoToolsOfOneModel(53, 54, first, second, false, true))
            return false;
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('Factory', '')"),
             QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Factory', 'Assembly line', '')"),
             QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Assembly line', 'Working area', '')")});
        return true;
    }
    // The application's meta manager over a discovery made now, before the stations are scanned, as the window
    // finds them in the application.
    MetaTransferManager* applicationManager()
    {
        MetaTransferManager* meta = MetaTransferManager::getInstance();
        meta->initConnections();
        m_discovery.reset(new berthDiscovery);
        meta->setBerthDiscovery(m_discovery.get());
        return meta;
    }
    // "Add a battery tool system" shown anew, and the entry of the port chosen once its tool is ready there.
    static QComboBox* chooseEntry(ConfWindow& window, const QString& port)
    {
        window.newConfiguration(2, {});
        QComboBox* ports = window.form()->cbxCOMPort;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const int index = ports->findData(port, ConfWindow::kPortRole);
                return index >= 0 && ports->itemData(index, ConfWindow::kReadyRole).toBool();
            },
            berthtest::kBatteryToolWaitMs));
        ports->setCurrentIndex(ports->findData(port, ConfWindow::kPortRole));
        return ports;
    }
    // Select, and the run it starts waited for.
    static void select(ConfWindow& window, MetaTransferManager* meta)
    {
        QSignalSpy finished(meta, &MetaTransferManager::sg_retrieveFinished);
        window.form()->pBtnFromCOMSelect->click();
        EXPECT_TRUE(finished.wait(60000));
    }

    // A run of a fresh meta manager over the entries given; beforeStart, when given, sees the manager just before
    // the run starts.
    int runEntries(const std::vector<ControllerInfo>& entries,
                   const std::function<void(MetaTransferManager&)>& beforeStart = {})
    {
        freshManager(entries);
        if (beforeStart)
            beforeStart(*m_meta);
        QSignalSpy finished(m_meta.get(), &MetaTransferManager::sg_retrieveFinished);
        QElapsedTimer took;
        took.start();
        m_meta->start();
        // The run's end, waited for as long as it goes on: a loaded machine may take more than a minute over a long
        // read, and only a run that stores nothing for a minute is taken as hung.
        for (int stored = -1; !finished.wait(60000);) {
            const int now = count(QStringLiteral("Result_table"));
            if (now == stored)
                break;
            stored = now;
        }
        QTest::qWait(200);
        m_lastRunMs = took.elapsed();
        return finished.count();
    }

    // A fresh meta manager over the discovery and the entries given, not started.
    void freshManager(const std::vector<ControllerInfo>& entries)
    {
        m_meta.reset(new MetaTransferManager);
        m_meta->initConnections();
        m_meta->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        m_meta->setBerthDiscovery(m_discovery.get());
        for (const ControllerInfo& entry : entries)
            EXPECT_TRUE(m_meta->addController(entry));
    }

    // For each run, the tools of the cases as the case's runs hold them (the results, the records spoilt and the
    // reads refused; null where a case has no such run), all docked, then scanned. The tools of a case share a
    // seed and a serial number, the cases' following those given; empty when a tool could not be docked.
    template <typename Case, std::size_t N>
    std::vector<std::vector<DockedTool*>> dockRuns(const Case (&cases)[N], std::size_t runs, uint32_t seed, int serial)
    {
        std::vector<std::vector<DockedTool*>> tools(runs);
        for (const Case& c : cases) {
            SimulatedToolPopulation::Tool setup;
            setup.version = 57;
            setup.seed = ++seed;
            setup.serial = QStringLiteral("%1").arg(++serial, 4, 10, QLatin1Char('0')).toStdString();
            for (std::size_t run = 0; run < runs; ++run) {
                DockedTool* docked = nullptr;
                if (run < c.runs.size()) {
                    setup.results = c.runs[run].results;
                    setup.faults.corruptedAt = c.runs[run].spoilt;
                    setup.faults.refusedAt = c.runs[run].refused;
                    docked = m_tools->add(setup);
                    if (!docked) {
                        ADD_FAILURE() << c.name;
                        return {};
                    }
                }
                tools[run].push_back(docked);
            }
        }
        scan();
        return tools;
    }
    // One run over the tools given (null ones left out), each entry as the scan list makes it.
    void runTools(const std::vector<DockedTool*>& tools,
                  const std::function<void(MetaTransferManager&)>& beforeStart = {})
    {
        std::vector<ControllerInfo> entries;
        for (DockedTool* docked : tools)
            if (docked)
                entries.push_back(scannedEntry(docked->port));
        EXPECT_EQ(runEntries(entries, beforeStart), 1);
    }
    // The results stored for the tool of the serial number; a result stored twice is a failure.
    int storedOf(const QString& serial)
    {
        const QString tool = QStringLiteral("c.ctrl_serial = '%1'").arg(serial);
        const int stored = count(QStringLiteral("Result_table r JOIN Controllers_table c ON "
                                                "r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier"),
                                 tool);
        EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart FROM Result_table r"
                                       " JOIN Controllers_table c ON r.res_cUniqueIdentifier ="
                                       " c.ctrl_uniqueIdentifier WHERE %1)")
                            .arg(tool)),
                  stored);
        return stored;
    }

    // Per stored tool (by serial number), its results and its curves.
    QStringList stored()
    {
        QStringList out;
        for (const QVariant& serial : column(QStringLiteral("SELECT ctrl_serial FROM Controllers_table ORDER BY "
                                                            "ctrl_serial"))) {
            const QString id = QStringLiteral("(SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial"
                                              " = '%1')")
                                   .arg(serial.toString());
            out << QStringLiteral("%1: %2 results, %3 curves")
                       .arg(serial.toString())
                       .arg(count(QStringLiteral("Result_table"), QStringLiteral("res_cUniqueIdentifier = ") + id))
                       .arg(count(QStringLiteral("CurvesResults_table"),
                                  QStringLiteral("curve_cUniqueIdentifier = ") + id));
        }
        return out;
    }
    // The tool tip of the results cells on the information dialog's rows of the station on port: where the
    // records that could not be read are named.
    static QString resultsTip(const QString& port)
    {
        InfoModel* model = LoadInfoDialog::getInstance()->infoModel();
        QString tips;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, InfoModel::COLUMN_ADDRESS), Qt::DisplayRole).toString() == port)
                tips += model->data(model->index(r, InfoModel::COLUMN_RESULTS), Qt::ToolTipRole).toString();
        return tips;
    }
    QList<int> errorCodes()
    {
        QList<int> out;
        for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors())
            out << e.getCode();
        return out;
    }

    std::unique_ptr<DockedTools> m_tools;
    std::unique_ptr<berthDiscovery> m_discovery;
    std::unique_ptr<MetaTransferManager> m_meta;
    qint64 m_lastRunMs = 0;
};

TEST_F(BerthMetaTransferTest, ToolsOfSeveralVersionsLandOnceAndASecondRunStoresNothingNew)
{
    const struct {
        int version;
        uint32_t seed;
        int results;
    } setups[] = {{33, 3, 6}, {41, 5, 7}, {45, 8, 5}, {57, 13, 9}};
    QStringList expected;
    for (const auto& s : setups) {
        DockedTool* docked = m_tools->add(s.version, s.seed, s.results);
        ASSERT_NE(docked, nullptr) << s.version;
        // The transfer reads a battery tool's results alone: no curve comes with them.
        expected << QStringLiteral("%1: %2 results, 0 curves").arg(docked->serial).arg(s.results);
    }
    expected.sort();
    scan();

    EXPECT_EQ(run(), 1);
    const qint64 firstRunMs = m_lastRunMs;
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(errorCodes(), QList<int>());
    EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM "
                                   "Result_table)")),
              6 + 7 + 5 + 9);
    EXPECT_EQ(count(QStringLiteral("Controllers_table"), QStringLiteral("ctrl_type = 50 AND ctrl_MAC = ''")), 4);
    EXPECT_EQ(count(QStringLiteral("TighteningUnits_table"), QStringLiteral("tUnint_ID = -1")), 4);
    EXPECT_TRUE(StandInApplication::instance()->questions().isEmpty());

    // The same tools again: each is known and the update is accepted. The simulated tools number their results
    // out of order, so the update may read results again; each is found stored and only reported so (17).
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), expected);
    for (int code : errorCodes())
        EXPECT_EQ(code, 17);
    EXPECT_EQ(StandInApplication::instance()->questions().size(), 4);
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 4);
    EXPECT_EQ(count(QStringLiteral("TighteningUnits_table")), 4);
    // The update reads the same tools, each question answered at once: it takes about as long as the first run
    // (no wait of its own for each tool).
    if (!kSanitizedBuild) {
        EXPECT_LT(m_lastRunMs, 2 * firstRunMs) << "the first run took " << firstRunMs << " ms";
    }
}

// A standalone tool's results are dated when they are stored, in the form of every other source's dates: in UTC
// with its "Z", so that SQLite's date functions, on which the filters and sorts by date stand, read the moment
// stored whatever the machine's time zone.
TEST_F(BerthMetaTransferTest, AToolsResultsAreDatedInTheFormOfEverySourcesDates)
{
    const TimeZone zone("KST-9");
    SimulatedToolPopulation::Tool setup;
    setup.version = 57;
    setup.standalone = true;
    setup.results = 3;
    setup.seed = 61;
    ASSERT_NE(m_tools->add(setup), nullptr);
    scan();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    EXPECT_EQ(run(), 1);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    const QVariantList dates = column(QStringLiteral("SELECT res_date || ' ' || datetime(res_date) FROM Result_table"));
    ASSERT_EQ(dates.size(), 3);
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));
    for (const QVariant& row : dates) {
        const QString stored = row.toString().section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(form.match(stored).hasMatch()) << stored.toStdString();
        const QDateTime read = QDateTime::fromString(row.toString().section(QLatin1Char(' '), 1),
                                                     QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QDateTime moment(read.date(), read.time(), Qt::UTC);
        EXPECT_TRUE(moment >= before && moment <= after)
            << row.toString().toStdString() << " read by SQLite, stored between "
            << before.toString(Qt::ISODate).toStdString() << " and " << after.toString(Qt::ISODate).toStdString();
    }
}

// Two tools of one model (the same model text, the same system name) on two ports, told apart by their serial
// numbers: the second is a system of its own, stored without a question, after the first was transferred
// alone; the first met again is the known system, and the question comes as before.
TEST_F(BerthMetaTransferTest, ASecondToolOfTheSameModelIsASystemOfItsOwn)
{
    DockedTool* first = nullptr;
    DockedTool* second = nullptr;
    ASSERT_TRUE(twoToolsOfOneModel(51, 52, first, second));
    ASSERT_EQ(berthOf(first->port).m_sToolName, berthOf(second->port).m_sToolName);
    StandInApplication* app = StandInApplication::instance();
    app->clearQuestions();

    EXPECT_EQ(runEntries({scannedEntry(first->port)}), 1);
    EXPECT_EQ(runEntries({scannedEntry(second->port)}), 1);
    EXPECT_EQ(app->questions(), QStringList());
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("0001: 4 results, 0 curves"), QStringLiteral("0002: 4 results, 0 curves")}));
    EXPECT_EQ(errorCodes(), QList<int>());

    // The first tool again: the known system, and the question names its place and the tool as the tree does.
    // Refused, the tool is left unread and the run says so; accepted, the system is updated. Neither makes a new
    // system.
    const berthInfo tool = berthOf(first->port);
    const QString place = QStringLiteral("F>L>W>") + tool.m_sToolName
                          + (tool.m_bWirelessMode ? QStringLiteral(" - Standalone - ") : QStringLiteral(" - "))
                          + QStringLiteral("0001");
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        app->clearQuestions();
        app->setAnswer(true, accept);
        EXPECT_EQ(runEntries({scannedEntry(first->port)}), 1);
        EXPECT_EQ(app->questions(), QStringList{place});
        EXPECT_EQ(errorCodes(), accept ? QList<int>() : QList<int>{TRANSFER_ERROR_SKIPPED_BY_USER});
        EXPECT_EQ(count(QStringLiteral("Controllers_table")), 2);
        EXPECT_EQ(stored(), (QStringList{QStringLiteral("0001: 4 results, 0 curves"),
                                         QStringLiteral("0002: 4 results, 0 curves")}));
    }
}

// The same two tools through the windows, as a user adds them: "Add a battery tool system", the tool's port,
// Select, each on its own. The second tool, never transferred, is stored without a question, in the place the
// window names; the first met again there is asked about, by its own name, and a refusal adds no system.
TEST_F(BerthMetaTransferTest, ASecondToolAddedThroughTheWindowIsStoredWithoutAQuestion)
{
    DockedTool* first = nullptr;
    DockedTool* second = nullptr;
    ASSERT_TRUE(twoToolsOnAPlace(first, second));
    StandInApplication* app = StandInApplication::instance();
    app->clearQuestions();
    // Every question is refused: a refusal leaves no system behind. The window starts the application's meta
    // manager; both are put back after.
    app->setAnswer(true, false);
    struct Restored {
        ~Restored()
        {
            MetaTransferManager::deleteInstance();
            StandInApplication::instance()->setAnswer(true, true);
        }
    } restored;
    // The window is there before the stations are scanned, as in the application.
    MetaTransferManager* meta = applicationManager();
    ConfWindow window(m_discovery.get(), nullptr);
    auto add = [&](const QString& port) {
        QComboBox* ports = chooseEntry(window, port);
        // The entry names the tool read on the port as the tree names its system.
        const berthInfo tool = berthOf(port);
        EXPECT_EQ(ports->currentText(), tool.m_sToolName + QStringLiteral(" - Standalone - ") + tool.m_sToolSerialNumber
                                            + QStringLiteral(" (") + port + QLatin1Char(')'));
        select(window, meta);
        QTest::qWait(200);
    };
    const QString place = QStringLiteral("Factory>Assembly line>Working area>");

    add(first->port);
    add(second->port);
    EXPECT_EQ(app->questions(), QStringList());
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("0001: 4 results, 0 curves"), QStringLiteral("0002: 4 results, 0 curves")}));

    add(first->port);
    EXPECT_EQ(app->questions(),
              QStringList{place + berthOf(first->port).m_sToolName + QStringLiteral(" - Standalone - 0001")});
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 2);

    // Both stored tools in one run, neither marked as an update: each is asked about by its own name.
    app->clearQuestions();
    const QString model = place + berthOf(first->port).m_sToolName + QStringLiteral(" - Standalone - ");
    EXPECT_EQ(runEntries({scannedEntry(first->port), scannedEntry(second->port)}), 1);
    EXPECT_EQ(app->questions(), (QStringList{model + QStringLiteral("0001"), model + QStringLiteral("0002")}));
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 2);
    window.onCancel();
}

// The same road on a real display with openbox, the question a real box: this test program runs itself again on an
// X server of its own, where the child adds the tools through the window and answers the box with Return. The
// second tool brings no box and no empty system; the first tool again brings one box, which names it and stands
// above the progress dialog, itself above the disabled main window, and once the box is closed the progress dialog
// has the keyboard again. The screenshots (the port list, the box, the dialog after it) go to the build tree's
// artifacts.
const char* const kWindowShotsVariable = "KELVO_BERTH_WINDOW_SHOTS";
const QStringList kWindowShots{"berth-port-list.png", "berth-question-shown.png", "berth-question-answered.png"};

using BerthWindowsOnDisplayChild = BerthMetaTransferTest;

TEST_F(BerthWindowsOnDisplayChild, ASecondToolAddedThroughTheWindowIsStoredWithoutAQuestion)
{
    if (qEnvironmentVariableIsEmpty(kWindowShotsVariable))
        GTEST_SKIP() << "run by BerthWindowsOnDisplay on an X display of its own";
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    DockedTool* first = nullptr;
    DockedTool* second = nullptr;
    ASSERT_TRUE(twoToolsOnAPlace(first, second));
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
    AppContext::setMainWindow(&main);
    main.showMaximized();
    ASSERT_TRUE(XvfbTest::exposed(&main));
    LoaderWindow* loader = LoaderWindow::getInstance();
    // The question as the application asks it, in a real box over the main window. Once it is answered, and
    // before the transfer goes on, the stacking order and the keyboard are looked at.
    UserAsker boxes;
    QString afterBox = QStringLiteral("no box");
    StandInApplication* app = StandInApplication::instance();
    app->clearQuestions();
    app->askThrough([&](const QString& place) {
        const bool yes = boxes.askYesNo(&main, QStringLiteral("Information"),
                                        QStringLiteral("This system already exists:\n") + place
                                            + QStringLiteral("\nDo you want to update it?"),
                                        true);
        EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &main));
        afterBox = XvfbTest::misstacked(probe, {&main, loader}) + XvfbTest::keyboardAt(probe, loader);
        EXPECT_TRUE(XvfbTest::saveScreen(kWindowShotsVariable, kWindowShots.at(2)));
        return yes;
    });
    struct Restored {
        ~Restored()
        {
            StandInApplication::instance()->askThrough(nullptr);
            MetaTransferManager::deleteInstance();
            AppContext::setMainWindow(nullptr);
        }
    } restored;
    MetaTransferManager* meta = applicationManager();
    ConfWindow window(m_discovery.get(), nullptr);
    // "Add a battery tool system", the tool's entry, Select; the summary closed once the run has ended.
    auto add = [&](const QString& port, std::unique_ptr<XvfbTest::BoxAnswer> answer) {
        QComboBox* ports = chooseEntry(window, port);
        if (answer) {
            // The list open, each entry naming its tool.
            EXPECT_TRUE(XvfbTest::exposed(&window));
            ports->showPopup();
            QRect list;
            EXPECT_TRUE(EventWait::until([&] { return !(list = probe.openComboLists().value(0)).isEmpty(); },
                                         XvfbTest::kWaitMs));
            EXPECT_TRUE(XvfbTest::saveScreen(kWindowShotsVariable, kWindowShots.at(0), list));
            ports->hidePopup();
        }
        select(window, meta);
        LoadInfoDialog* summary = LoadInfoDialog::getInstance();
        EXPECT_TRUE(QTest::qWaitFor([summary] { return summary->isVisible(); }, 5000));
        summary->accept();
        return answer;
    };
    const QString place = QStringLiteral("Factory>Assembly line>Working area>");

    add(first->port, nullptr);
    add(second->port, nullptr);
    EXPECT_EQ(app->questions(), QStringList());
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("0001: 4 results, 0 curves"), QStringLiteral("0002: 4 results, 0 curves")}));

    const QString named = place + berthOf(first->port).m_sToolName + QStringLiteral(" - Standalone - 0001");
    const auto answer = add(first->port,
                            std::make_unique<XvfbTest::BoxAnswer>(probe, kWindowShotsVariable, kWindowShots.at(1),
                                                                  QList<const QWidget*>{&main, loader}));
    EXPECT_EQ(app->questions(), QStringList{named});
    EXPECT_EQ(answer->misplaced, QString()) << "the box";
    EXPECT_EQ(answer->keyboard, QString()) << "the box";
    EXPECT_TRUE(answer->saved);
    EXPECT_TRUE(answer->text.contains(named)) << answer->text.toStdString();
    EXPECT_EQ(afterBox, QString()) << "after the box";
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 2);
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("0001: 4 results, 0 curves"), QStringLiteral("0002: 4 results, 0 curves")}));
    window.onCancel();
}

TEST(BerthWindowsOnDisplay, ASecondToolAddedThroughTheWindowIsStoredWithoutAQuestion)
{
    if (!qEnvironmentVariableIsEmpty(kWindowShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("BerthWindowsOnDisplayChild.*"),
                                                       kWindowShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       kWindowShots, 110000);
    for (int i = 0; i < kWindowShots.size(); ++i)
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 9)) << kWindowShots.at(i).toStdString();
}

// A battery tool's angles go through its gear ratio: the station serves the parameters its records were made
// with, and each stored tightening's angles are those the tool's conversion gives for its record, not 0; the
// conversion's warning of a tool without gear ratio never comes.
TEST_F(BerthMetaTransferTest, ABatteryToolsAnglesAreStoredAsItsGearRatioConvertsThem)
{
    SimulatedToolPopulation::Tool setup;
    setup.version = 57;
    setup.seed = 29;
    setup.results = 12;
    DockedTool* docked = m_tools->add(setup);
    ASSERT_NE(docked, nullptr);
    // The angles of the tightening records as the tool's conversion gives them: each tool row's last angle.
    QList<double> expected;
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(setup.version));
    for (const std::vector<uint8_t>& record : SimulatedToolPopulation::records(docked->setup).results) {
        ToolParameters tool = BTSeedModel::batteryTool();
        Result result;
        int32_t corrupted = 0;
        ASSERT_EQ(adapter.extractFrameResult(result, BTRecordBytes::binaryOf(record), tool, 1, 1, corrupted), 0);
        if (const TighteningResult* tightening = result.getTighteningResult()) {
            for (const auto& step : tightening->getItsLastExecutedStepResultBySpindle())
                expected << static_cast<double>(step.second->getItsSpindleActionResult().getRAngle());
        }
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](double angle) { return angle != 0.0; }));
    scan();

    SessionLogRecords log;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errorCodes(), QList<int>());
    // A battery tool's tightenings are stored without tool rows: their angles are those of the stored results.
    QList<double> angles;
    for (const QVariant& markup : column(QStringLiteral("SELECT res_markup FROM Result_table WHERE res_type = 1"))) {
        const QByteArray bytes = uncompressBounded(markup.toByteArray());
        RhpBinary binary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size()));
        Enum_SerializationType type = SERIALIZATION_BINARY;
        Result stored;
        ASSERT_TRUE(stored.unserialize(binary, type));
        ASSERT_NE(stored.getTighteningResult(), nullptr);
        for (const auto& step : stored.getTighteningResult()->getItsLastExecutedStepResultBySpindle())
            angles << static_cast<double>(step.second->getItsSpindleActionResult().getRAngle());
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, expected);
    EXPECT_EQ(log.count("rGearRatio set to 0"), 0);
    EXPECT_EQ(log.count("rCalibValue or rGearRatio set to 0"), 0);
}

// Two tools that give out the same result GUIDs (the same seed): the second tool's results are another
// system's. None is stored twice, and the run tells how many of the second tool's results were not stored: when
// both are read in one run, and again when the second is met later as a known system.
TEST_F(BerthMetaTransferTest, ToolsGivingOutTheSameResultsTellWhatWasNotStored)
{
    DockedTool* first = nullptr;
    DockedTool* second = nullptr;
    ASSERT_TRUE(twoToolsOfOneModel(61, 61, first, second));
    StandInApplication::instance()->setAnswer(true, true);
    const QStringList expected{QStringLiteral("0001: 4 results, 0 curves"),
                               QStringLiteral("0002: 0 results, 0 curves")};
    auto told = [this](const QString& port) {
        int count = 0;
        for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors())
            if (e.getCode() == TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM && e.getControllerAddress() == port)
                count += e.getValue().toInt();
        return count;
    };

    SessionLogRecords log;
    EXPECT_EQ(runEntries({scannedEntry(first->port), scannedEntry(second->port)}), 1);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(told(first->port), 0);
    EXPECT_EQ(told(second->port), 4);
    // The log tells it once, then once more with the count as the transfer ends.
    int warnings = 0;
    for (const SessionLogRecords::Record& record : log.records())
        warnings += record.level <= Loggable::WARNING
                    && record.text.find("already stored under another system") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(log.count("Result already stored under another system (4 times)"), 1);

    EXPECT_EQ(runEntries({scannedEntry(second->port)}), 1);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(errorCodes(), QList<int>{TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM});
    EXPECT_EQ(told(second->port), 4);
}

// Pairs of tools read in one run, each tool 60 results, the first tool's 30 newest given out by the second as its
// 30 oldest, with the same GUIDs under other numbers: the second tool's shared results are looked up while the
// first's may still wait in the storage queue, and none is stored twice: 90 rows a pair, the 30 told as stored
// under another system, as when the two are read one after the other.
TEST_F(BerthMetaTransferTest, ToolsOfOneRunGivingOutTheSameResultsStoreEachOnce)
{
    const int pairs = 2;
    std::vector<DockedTool*> tools;
    for (int pair = 0; pair < pairs; ++pair) {
        SimulatedToolPopulation::Tool setup;
        setup.version = 57;
        setup.results = 30;
        setup.thenResults = 30;
        setup.seed = static_cast<uint32_t>(100 + pair);
        setup.thenSeed = static_cast<uint32_t>(200 + pair);
        setup.serial = "A" + std::to_string(pair);
        tools.push_back(m_tools->add(setup));
        setup.seed = static_cast<uint32_t>(200 + pair);
        setup.thenSeed = static_cast<uint32_t>(300 + pair);
        setup.numberShift = 1000;
        setup.serial = "B" + std::to_string(pair);
        tools.push_back(m_tools->add(setup));
        ASSERT_TRUE(tools[tools.size() - 2] && tools.back());
    }
    scan();
    std::vector<ControllerInfo> entries;
    for (DockedTool* docked : tools)
        entries.push_back(scannedEntry(docked->port));
    EXPECT_EQ(runEntries(entries), 1);

    QStringList expected;
    for (int pair = 0; pair < pairs; ++pair)
        expected << QStringLiteral("A%1: 60 results, 0 curves").arg(pair)
                 << QStringLiteral("B%1: 30 results, 0 curves").arg(pair);
    expected.sort();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 90 * pairs);
    EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart FROM Result_table)")),
              90 * pairs);
    for (DockedTool* docked : tools) {
        int told = 0;
        for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors()) {
            EXPECT_EQ(e.getCode(), TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM);
            if (e.getControllerAddress() == docked->port)
                told += e.getValue().toInt();
        }
        EXPECT_EQ(told, docked->serial.startsWith(QLatin1Char('B')) ? 30 : 0) << docked->serial.toStdString();
    }
}

// Records that a tool cannot read while it answers around them (a wrong CRC, a read refused with a task status),
// in a new tool, in an update over the holes an earlier read left, and around the newest stored result: each run
// stores every readable result of the tool once, names each record it could not read once (code 25, never
// "connection refused"), and ends; a tool whose records all fail ends too, after a bounded number of requests.
// Each case is one tool (its serial number) met in turn as it held its records at each run; the runs read the
// cases' tools together. The information dialog names the records on the tool's row.
TEST_F(BerthMetaTransferTest, RecordsThatCannotBeReadAreToldOnceAndTheRestIsStoredInOneRun)
{
    struct State {
        int results;
        std::set<int> spoilt;
        std::set<int> refused;
        int stored; // the tool's results stored after the run
        QList<int> told; // the records named in the run, ascending
        int alreadyStored; // told as already stored (17) in the run
    };
    struct Case {
        const char* name;
        std::vector<State> runs;
    };
    auto range = [](int first, int last) {
        std::set<int> out;
        for (int i = first; i <= last; ++i)
            out.insert(i);
        return out;
    };
    auto offsets = [](const std::set<int>& set) { return QList<int>(set.begin(), set.end()); };
    const Case cases[] = {
        {"a new tool, records 10 and 25 spoilt, the read of 33 refused", {{40, {10, 25}, {33}, 37, {10, 25, 33}, 0}}},
        {"an update over a hole", {{25, {10}, {}, 24, {10}, 0}, {40, {10, 25}, {33}, 37, {10, 25, 33}, 0}}},
        {"nine unreadable records at the boundary",
         {{30, {}, {}, 30, {}, 0}, {40, range(21, 29), {}, 40, offsets(range(21, 29)), 0}}},
        {"every record spoilt, a new tool", {{12, range(0, 11), {}, 0, offsets(range(0, 11)), 0}}},
        {"every record spoilt, a stored tool",
         {{10, {}, {}, 10, {}, 0}, {20, range(0, 19), {}, 10, offsets(range(0, 19)), 0}}},
    };
    const std::size_t runs = 2;
    // The tools of each run, by case; null where a case has no such run.
    const std::vector<std::vector<DockedTool*>> tools = dockRuns(cases, runs, 70, 0);
    ASSERT_EQ(tools.size(), runs);

    for (std::size_t run = 0; run < runs; ++run) {
        runTools(tools[run]);
        const QList<ContextError> errors = m_meta->berthManager()->context()->getTransferErrors();
        // Per tool of the run: its records, whether all of them fail, and the requests its station took.
        std::vector<std::tuple<int, bool, int>> requests;
        for (std::size_t i = 0; i < tools[run].size(); ++i) {
            DockedTool* docked = tools[run][i];
            if (!docked)
                continue;
            const State& expected = cases[i].runs[run];
            requests.emplace_back(expected.results, static_cast<int>(expected.spoilt.size()) == expected.results,
                                  docked->requests());
            SCOPED_TRACE(std::string(cases[i].name) + ", run " + std::to_string(run + 1));
            const int stored = storedOf(docked->serial);
            std::printf("%s, run %d: %d results stored, %d requests\n", cases[i].name, static_cast<int>(run + 1),
                        stored, docked->requests());
            EXPECT_EQ(stored, expected.stored);
            QList<int> told;
            int alreadyStored = 0;
            for (const ContextError& e : errors) {
                if (e.getControllerAddress() != docked->port)
                    continue;
                if (e.getCode() == TRANSFER_ERROR_RECORD_NOT_READ)
                    told << e.getValue().toInt();
                else if (e.getCode() == TRANSFER_ERROR_RESULTS_ALREADY_EXIST)
                    alreadyStored += e.getValue().toInt();
                else
                    ADD_FAILURE() << "code " << e.getCode();
            }
            // Each record once, in the order met; compared ascending.
            QList<int> sorted = told;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, expected.told);
            EXPECT_EQ(QSet<int>(told.begin(), told.end()).size(), told.size());
            EXPECT_EQ(alreadyStored, expected.alreadyStored);
            if (!expected.told.isEmpty()) {
                QVariantList values;
                for (int record : expected.told)
                    values << record;
                const QString tip = resultsTip(docked->port);
                EXPECT_TRUE(tip.contains(transferErrorText(TRANSFER_ERROR_RECORD_NOT_READ, values)))
                    << tip.toStdString();
            }
        }
        // A tool whose every record fails is given up within fewer requests than twice those of a tool of the same
        // run that holds more records and reads them.
        for (const auto& failing : requests) {
            if (!std::get<1>(failing))
                continue;
            int reference = 0;
            for (const auto& other : requests)
                if (!std::get<1>(other) && std::get<0>(other) >= std::get<0>(failing))
                    reference = std::max(reference, std::get<2>(other));
            EXPECT_GT(reference, 0);
            EXPECT_LT(std::get<2>(failing), 2 * reference) << std::get<0>(failing) << " records";
        }
    }
}

// Records that a run could not read (a wrong CRC, a refused read) are asked again in the runs after it while the
// tool holds them, each run naming those still unread, until they are read; the search for the newest stored
// record and the read ask the tool for each record at most once in a run. Each case is one tool met in turn as it
// held its records at each run, the runs reading the cases' tools together; the records of each tool are counted
// by the selections its station took.
TEST_F(BerthMetaTransferTest, RecordsNotReadInOneRunAreAskedAgainInTheNextAndEachIsReadOnceARun)
{
    struct State {
        int results;
        std::set<int> spoilt;
        std::set<int> refused;
        int stored; // the tool's results stored after the run
        std::set<int> told; // the records named in the run
    };
    struct Case {
        const char* name;
        std::vector<State> runs;
    };
    auto range = [](int first, int last, std::set<int> out = {}) {
        for (int i = first; i <= last; ++i)
            out.insert(i);
        return out;
    };
    const std::set<int> spoilt = range(15, 22, {0, 59});
    const Case cases[] = {
        {"spoilt and refused records, all readable in the next run",
         {{60, spoilt, {30, 45}, 48, range(15, 22, {0, 30, 45, 59})}, {70, {}, {}, 70, {}}, {70, {}, {}, 70, {}}}},
        {"a record spoilt again in the next run",
         {{40, {5, 12}, {20}, 37, {5, 12, 20}}, {50, {12}, {}, 49, {12}}, {50, {}, {}, 50, {}}}},
        {"stored records spoilt at the boundary", {{30, {}, {}, 30, {}}, {40, range(21, 29), {}, 40, range(21, 29)}}},
        {"a stored tool, nothing new", {{20, {}, {}, 20, {}}, {20, {}, {}, 20, {}}}},
    };
    const std::size_t runs = 3;
    const std::vector<std::vector<DockedTool*>> tools = dockRuns(cases, runs, 90, 20);
    ASSERT_EQ(tools.size(), runs);

    for (std::size_t run = 0; run < runs; ++run) {
        runTools(tools[run]);
        const QList<ContextError> errors = m_meta->berthManager()->context()->getTransferErrors();
        for (std::size_t i = 0; i < tools[run].size(); ++i) {
            DockedTool* docked = tools[run][i];
            if (!docked)
                continue;
            const State& expected = cases[i].runs[run];
            SCOPED_TRACE(std::string(cases[i].name) + ", run " + std::to_string(run + 1));
            const int stored = storedOf(docked->serial);
            EXPECT_EQ(stored, expected.stored);
            std::set<int> told;
            for (const ContextError& e : errors) {
                if (e.getControllerAddress() == docked->port && e.getCode() == TRANSFER_ERROR_RECORD_NOT_READ) {
                    EXPECT_TRUE(told.insert(e.getValue().toInt()).second) << e.getValue().toInt();
                }
            }
            EXPECT_EQ(told, expected.told);
            // The records the station was asked for, each selection once.
            const int selection = docked->tool->number("AccessStoredData");
            std::map<int, int> reads;
            for (const SimulatedStation::Request& request : docked->station->requests())
                if (request.task == 27 && request.key == selection && request.words.size() >= 4 && request.words[0] == 0
                    && request.words[1] == 2 && request.words[2] == 82)
                    ++reads[request.words[3]];
            int total = 0;
            for (const auto& read : reads) {
                EXPECT_EQ(read.second, 1) << "record " << read.first;
                total += read.second;
            }
            std::printf("%s, run %d: %d results stored, %d records read\n", cases[i].name, static_cast<int>(run + 1),
                        stored, total);
            // What a later run asks again is what this one left unread.
            const QVariantList kept = column(QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name = "
                                                            "'UnreadRecords ' || (SELECT ctrl_uniqueIdentifier FROM "
                                                            "Controllers_table WHERE ctrl_serial = '%1')")
                                                 .arg(docked->serial));
            std::set<int> left;
            for (const QVariant& value : kept)
                for (const QString& offset :
                     value.toString().section(QLatin1Char(';'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    left.insert(offset.toInt());
            EXPECT_EQ(left, expected.told);
        }
    }
}

// A result that a run read but did not store (its record could not be read, its look-up or its stored form failed)
// is told in that run and read by a later one, whether the run goes to its end or is stopped once newer results of
// the tool have landed. The stop comes from the storage thread as it takes a given result, so that it meets the
// same part of the run on any machine. An update that cannot load the records kept to read again stores nothing
// of the tool and leaves their list as it was. Where a run counts them, the writes of the tool's list into the
// results file are counted there. Each case is one tool, its results numbered from 1001, as its runs find it.
TEST_F(BerthMetaTransferTest, AResultNotStoredIsToldAndReadByALaterRunWhereverTheRunEnds)
{
    using Step = RetrieverBerthTighteningResult::ECheckedStep;
    struct Run {
        int results;
        std::set<int> spoilt; // records the tool cannot give out
        Step step; // the step that fails for the results numbered in failing
        std::set<quint32> failing;
        int stopAfter; // the run stopped as the storage takes this many results; -1: not stopped
        int stored; // the tool's results stored after the run
        int told; // records not read, results not looked up or not saved, told in the run
        int writes = -1; // the tool's list of records to read again written in the run; -1: not counted
    };
    struct Case {
        const char* name;
        std::vector<Run> runs;
    };
    const Step lookUp = RetrieverBerthTighteningResult::STEP_LOOK_UP;
    const Step storedForm = RetrieverBerthTighteningResult::STEP_STORED_FORM;
    // The load of the list is checked with an empty result, numbered 0.
    const Step loadList = RetrieverBerthTighteningResult::STEP_LOAD_UNREAD;
    const Run first = {20, {}, lookUp, {}, -1, 20, 0};
    const Run last = {40, {}, lookUp, {}, -1, 40, 0};
    const auto numbers = [](quint32 from, quint32 to) {
        std::set<quint32> out;
        for (quint32 n = from; n <= to; ++n)
            out.insert(n);
        return out;
    };
    const Case cases[] = {
        {"a record not read, a new tool stopped once newer results landed", {{40, {10}, lookUp, {}, 20, 20, 1}, last}},
        {"no stored form, a new tool stopped once newer results landed",
         {{40, {}, storedForm, {1011}, 20, 20, 1}, last}},
        {"no stored form, an update read to its end", {first, {40, {}, storedForm, {1026}, -1, 39, 1}, last}},
        {"no look-up, an update stopped once newer results landed", {first, {40, {}, lookUp, {1031}, 15, 35, 1}, last}},
        {"no look-up in the search of an update", {first, {40, {}, lookUp, {1001}, -1, 20, 1}, last}},
        {"no look-up for ten results of an update's read, the list written once",
         {first, {40, {}, lookUp, numbers(1026, 1035), -1, 30, 10, 1}, last}},
        {"the list not loaded in an update",
         {{40, {10}, lookUp, {}, -1, 39, 1, 1},
          {50, {45}, loadList, {0}, -1, 39, 1, 0},
          {50, {}, lookUp, {}, -1, 50, 0}}},
    };
    int serial = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<DockedTool*> tools;
        for (const Run& r : c.runs) {
            SimulatedToolPopulation::Tool setup;
            setup.version = 57;
            setup.seed = 400 + serial;
            setup.serial = QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0')).toStdString();
            setup.firstNumber = 1001;
            setup.results = r.results;
            setup.faults.corruptedAt = r.spoilt;
            tools.push_back(m_tools->add(setup));
            ASSERT_NE(tools.back(), nullptr);
        }
        ++serial;
        scan();
        // Every write of a tool's list, counted in the file.
        sql({QStringLiteral("CREATE TABLE ListWrites (n INTEGER)"), QStringLiteral("INSERT INTO ListWrites VALUES (0)"),
             QStringLiteral("CREATE TRIGGER ListWritten AFTER INSERT ON InfoBase_table WHEN new.info_name LIKE "
                            "'UnreadRecords %' BEGIN UPDATE ListWrites SET n = n + 1; END")});
        int writtenBefore = 0;
        for (std::size_t run = 0; run < c.runs.size(); ++run) {
            const Run& r = c.runs[run];
            SCOPED_TRACE("run " + std::to_string(run + 1));
            RetrieverBerthTighteningResult::setStepHook(
                [step = r.step, failing = r.failing](Step asked, Result& result) {
                    return asked != step || !failing.count(result.getUiIdRes());
                });
            runTools({tools[run]}, [&r](MetaTransferManager& meta) {
                if (r.stopAfter < 0)
                    return;
                StorageThread* storage = meta.berthManager()->storageThread();
                TransferContext* context = meta.berthManager()->context();
                auto taken = std::make_shared<int>(0);
                QObject::connect(
                    storage, &StorageThread::sg_resultRetrieveCount, storage,
                    [context, taken, stopAfter = r.stopAfter](int) {
                        if (++*taken == stopAfter)
                            context->stopFirst();
                    },
                    Qt::DirectConnection);
            });
            RetrieverBerthTighteningResult::setStepHook({});
            const QString port = tools[run]->port;
            EXPECT_EQ(storedOf(tools[run]->serial), r.stored);
            const int written = column(QStringLiteral("SELECT n FROM ListWrites")).value(0).toInt();
            if (r.writes >= 0) {
                EXPECT_EQ(written - writtenBefore, r.writes);
            }
            writtenBefore = written;
            // Each told where the summary counts the tool's results (the numbers of one kind in one text).
            const TransferContext* context = m_meta->berthManager()->context();
            std::map<int, QVariantList> numbered;
            QStringList texts;
            for (const ContextError& e : context->getTransferErrors())
                if (e.getControllerAddress() == port
                    && (e.getCode() == TRANSFER_ERROR_RECORD_NOT_READ
                        || e.getCode() == TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP))
                    numbered[e.getCode()] << e.getValue();
            int told = 0;
            for (const auto& kind : numbered) {
                told += kind.second.size();
                texts << transferErrorText(kind.first, kind.second);
            }
            for (const ContextError& e : context->getStorageErrors())
                if (e.getControllerAddress() == port && e.getCode() == STORAGE_ERROR_CANT_SAVE_RESULT) {
                    ++told;
                    texts << storageErrorText(e.getCode());
                }
            EXPECT_EQ(told, r.told) << texts.join(QLatin1Char('\n')).toStdString();
            for (const QString& text : texts)
                EXPECT_TRUE(resultsTip(port).contains(text)) << resultsTip(port).toStdString();
        }
    }
}

// More than 1000 results to read: the battery is looked at first; at 25 percent the read goes on, at 24 the user
// is asked, and a refusal leaves the tool stored without its results until a later run is accepted.
TEST_F(BerthMetaTransferTest, ALongReadFromALowBatteryAsksFirstAndKeepsTheAnswer)
{
    Settings::getInstance()->changeNumberToRetrieve(1001);
    DockedTool* low = m_tools->add(57, 21, 1001);
    DockedTool* enough = m_tools->add(45, 22, 1001);
    ASSERT_TRUE(low && enough);
    low->setBatteryLevel(24);
    enough->setBatteryLevel(25);
    scan();
    StandInApplication* app = StandInApplication::instance();
    app->clearLowBatteryQuestions();
    app->setLowBatteryAnswer(true, false);

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app->lowBatteryQuestions(), QStringList{low->port});
    EXPECT_EQ(stored(), (QStringList{enough->serial + QStringLiteral(": 1001 results, 0 curves"),
                                     low->serial + QStringLiteral(": 0 results, 0 curves")}));
    EXPECT_EQ(count(QStringLiteral("TighteningUnits_table")), 2);
    EXPECT_EQ(errorCodes(), QList<int>());

    app->setLowBatteryAnswer(true, true);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app->lowBatteryQuestions(), (QStringList{low->port, low->port}));
    EXPECT_EQ(stored(), (QStringList{enough->serial + QStringLiteral(": 1001 results, 0 curves"),
                                     low->serial + QStringLiteral(": 1001 results, 0 curves")}));
    EXPECT_EQ(errorCodes(), QList<int>());
}

// One tool per misbehaviour in one run: each ends its own part of the run with the error recorded for it and
// keeps what was read before (or, for a record the tool answers around, names it and reads the others), the run
// goes on with the next tool and ends. Two halves, so that each run stays short.
using Faults = SimulatedToolFaults::Settings;
struct Misbehaviour {
    const char* name;
    std::function<void(Faults&)> choose;
    bool acceptedVersion;
    int stored;
    QList<int> codes;
};

class BerthMisbehaviourTest : public BerthMetaTransferTest {
protected:
    void runEach(const std::vector<Misbehaviour>& cases)
    {
        std::vector<DockedTool*> tools;
        uint32_t seed = 30;
        for (const Misbehaviour& c : cases) {
            SimulatedToolPopulation::Tool setup;
            setup.version = 57;
            setup.seed = ++seed;
            setup.results = 6;
            c.choose(setup.faults);
            tools.push_back(m_tools->add(setup, c.acceptedVersion));
            ASSERT_NE(tools.back(), nullptr) << c.name;
        }
        scan();

        // The run ends by its own end, each tool's part by the error its misbehaviour gives (the run's wait for its
        // end is only a guard against a hang).
        EXPECT_EQ(run(), 1);
        const QList<ContextError> errors = m_meta->berthManager()->context()->getTransferErrors();
        const QStringList rows = dialogRows();
        for (std::size_t i = 0; i < tools.size(); ++i) {
            const Misbehaviour& c = cases[i];
            SCOPED_TRACE(c.name);
            QList<int> codes;
            for (const ContextError& e : errors)
                if (e.getControllerAddress() == tools[i]->port)
                    codes << e.getCode();
            EXPECT_EQ(codes, c.codes);
            EXPECT_EQ(count(QStringLiteral("Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = "
                                           "c.ctrl_uniqueIdentifier"),
                            QStringLiteral("c.ctrl_serial = '%1'").arg(tools[i]->serial)),
                      c.stored);
            // The information dialog shows on the tool's row what it stored and the error's text.
            const QStringList row = rows.filter(QStringLiteral("(") + tools[i]->port + QStringLiteral(")"));
            EXPECT_EQ(row.size(), 1) << rows.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(row.value(0).section(QLatin1Char('|'), 3, 3).toInt(), c.stored);
            for (int code : c.codes) {
                // The records not read are named in the results cell's tip.
                if (code == TRANSFER_ERROR_RECORD_NOT_READ) {
                    EXPECT_TRUE(resultsTip(tools[i]->port).contains(transferErrorText(code, {3})));
                    continue;
                }
                // Code 21 names the tool's version.
                const QString text = transferErrorText(code, {QStringLiteral("4.3.9")});
                EXPECT_FALSE(text.isEmpty());
                EXPECT_FALSE(
                    rows.filter(QStringLiteral("(") + tools[i]->port + QStringLiteral(")")).filter(text).isEmpty())
                    << rows.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
};

TEST_F(BerthMisbehaviourTest, EachFailedResultReadEndsOrStepsPastWithItsErrorAndTheRunEnds)
{
    runEach({
        {"a read not answered", [](Faults& f) { f.silentAt = 3; }, true, 3, {2}},
        // The tool answers around these two: the record is named, and the others are read.
        {"a read refused", [](Faults& f) { f.refusedAt = {3}; }, true, 5, {25}},
        {"a record with a wrong CRC", [](Faults& f) { f.corruptedAt = {3}; }, true, 5, {25}},
        {"the tool lifted off", [](Faults& f) { f.liftedOffAt = 3; }, true, 3, {2}},
    });
}

TEST_F(BerthMisbehaviourTest, ARefusedCountModeOrVersionEndsItsToolWithItsErrorAndTheRunEnds)
{
    runEach({
        {"the count refused", [](Faults& f) { f.countRefusedFrom = 0; }, true, 0, {2}},
        {"the maintenance mode refused", [](Faults& f) { f.entryRefused = true; }, true, 0, {2}},
        // Leaving maintenance mode is the tool's own business once it is off the station.
        {"the maintenance exit refused", [](Faults& f) { f.exitRefused = true; }, true, 6, {}},
        {"a version below the gate", [](Faults&) {}, false, 0, {21}},
    });
}

// Stations whose tool never links (the station silent, its frames corrupted): the transfer looks for each once
// more, then gives it up when the connection time runs out, and goes on.
TEST_F(BerthMetaTransferTest, AToolThatNeverLinksEndsWithTheConnectionTimeOutAndTheRunGoesOn)
{
    Settings::getInstance()->changeTimeOut(1500);
    DockedTool* silent = m_tools->add(57, 41, 3);
    DockedTool* garbled = m_tools->add(57, 42, 3);
    DockedTool* good = m_tools->add(45, 44, 4);
    ASSERT_TRUE(silent && garbled && good);
    silent->station->setBehaviour(SimulatedStation::silent);
    garbled->station->setBehaviour(SimulatedStation::badChecksums);
    scan({silent->port, garbled->port});

    EXPECT_EQ(run(), 1);
    QStringList codes;
    for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors())
        codes << QStringLiteral("%1 %2").arg(e.getControllerAddress()).arg(e.getCode());
    EXPECT_EQ(codes, (QStringList{silent->port + QStringLiteral(" 1"), garbled->port + QStringLiteral(" 1")}));
    EXPECT_EQ(stored(), QStringList{good->serial + QStringLiteral(": 4 results, 0 curves")});
}

// The program's quit: once the event loop has ended, the manager is deleted on the GUI thread, which cancels the
// run and waits for the transfer's thread without serving events. The transfer's call into the discovery (held
// until then, so that it comes in that instant on any machine) is given up as a failed connection: the quit ends
// every thread of the run and nothing of the tool is stored.
TEST_F(BerthMetaTransferTest, AQuitAsTheTransferCallsTheDiscoveryEndsTheRun)
{
    DockedTool* tool = m_tools->add(57, 45, 4);
    ASSERT_NE(tool, nullptr);
    scan();
    const auto held = std::make_shared<HeldStep>();
    const auto first = std::make_shared<std::atomic<bool>>(true);
    BerthClient::setDiscoveryCallHook([held, first] {
        if (first->exchange(false))
            held->hold();
    });
    freshManager({scannedEntry(tool->port)});
    m_meta->start();
    const bool entered = held->entered();
    BerthClient::setDiscoveryCallHook({});
    ASSERT_TRUE(entered);
    // From here this thread serves no event until the manager is gone.
    EXPECT_TRUE(held->open());
    m_meta.reset();
    EXPECT_EQ(storedOf(tool->serial), 0);
}

// Stations that keep sending unsolicited frames (of several lengths, about 20 KB/s) while their tool never answers
// its identification: the stack gives each connection up and ends its layers, while the station's bytes go on
// arriving on the open port. None of them reaches an ended layer; each such station ends with the connection
// time-out, and the run goes on to the good tool.
TEST_F(BerthMetaTransferTest, StationsChatteringAfterTheStackGaveThemUpEndWithTheConnectionTimeOut)
{
    Settings::getInstance()->changeTimeOut(1500);
    const int lengths[] = {20, 300, 1000};
    std::vector<DockedTool*> chattering;
    QStringList expected;
    for (const int bytes : lengths) {
        SimulatedToolPopulation::Tool setup;
        setup.version = 57;
        setup.seed = static_cast<uint32_t>(60 + bytes);
        setup.results = 3;
        setup.faults.chatterBytes = bytes;
        DockedTool* docked = m_tools->add(setup);
        ASSERT_NE(docked, nullptr) << bytes;
        docked->station->dropReplies(1 << 30);
        chattering.push_back(docked);
        expected << docked->port + QStringLiteral(" 1");
    }
    DockedTool* good = m_tools->add(45, 64, 4);
    ASSERT_NE(good, nullptr);
    QStringList unlinked;
    for (DockedTool* docked : chattering)
        unlinked << docked->port;
    scan(unlinked);
    // Each chattering station has taken, unanswered, every request the stack sends before it gives the
    // connection up (the last one's time-out gives it up).
    using berthLib_ImplementationPkg::BerthLibTimings;
    const int triesBeforeGivingUp = BerthLibTimings::ms(BerthLibTimings::LinkLossResends);
    for (DockedTool* docked : chattering)
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return docked->requests() >= triesBeforeGivingUp; }, berthtest::kBatteryToolWaitMs))
            << docked->port.toStdString() << ": " << docked->requests() << " requests";

    EXPECT_EQ(run(), 1);
    QStringList codes;
    for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors())
        codes << QStringLiteral("%1 %2").arg(e.getControllerAddress()).arg(e.getCode());
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(stored(), QStringList{good->serial + QStringLiteral(": 4 results, 0 curves")});
    for (DockedTool* docked : chattering)
        EXPECT_GT(docked->station->chatteredFrames(), 10) << docked->port.toStdString();
}

// An archive that moves every result of one tool and the oldest of another, then an update through the stations,
// asked by the question as a known tool is, or with a limit as the controllers tree hands it over: only the
// results each tool made since are stored, none of the archived ones again, and no result is in both files. The
// tools number their results one after the other.
TEST_F(BerthMetaTransferTest, AnUpdateAfterAnArchiveThatEmptiedAToolStoresOnlyTheNewResults)
{
    for (const bool withLimit : {false, true}) {
        SCOPED_TRACE(withLimit ? "with a limit" : "asked");
        TearDown();
        SetUp();
        // Each tool as the two runs find it: six results, then three more.
        const struct {
            uint32_t firstNumber;
            std::string serial;
        } tools[] = {{1001, withLimit ? "0041" : "0031"}, {5001, withLimit ? "0042" : "0032"}};
        std::vector<DockedTool*> runs[2];
        for (const auto& t : tools) {
            SimulatedToolPopulation::Tool setup;
            setup.version = 57;
            setup.seed = t.firstNumber + (withLimit ? 7 : 0);
            setup.serial = t.serial;
            setup.firstNumber = t.firstNumber;
            for (int run = 0; run < 2; ++run) {
                setup.results = run == 0 ? 6 : 9;
                DockedTool* docked = m_tools->add(setup);
                ASSERT_NE(docked, nullptr);
                runs[run].push_back(docked);
            }
        }
        scan();
        runTools(runs[0]);
        ASSERT_EQ(count(QStringLiteral("Result_table")), 12);
        const auto idOf = [this](const std::string& serial) {
            return column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial = '%1'")
                              .arg(QString::fromStdString(serial)))
                .value(0)
                .toInt();
        };
        const int emptied = idOf(tools[0].serial);
        const int kept = idOf(tools[1].serial);

        // Every result of the first tool and the three oldest of the second are old.
        sql({QStringLiteral("UPDATE Result_table SET res_date = '2020-01-01T00:00:00' WHERE res_cUniqueIdentifier = "
                            "%1 OR (res_cUniqueIdentifier = %2 AND res_resNum <= 5003)")
                 .arg(emptied)
                 .arg(kept)});
        const QString file = m_folder.file(QStringLiteral("Archive_docked.db"));
        // The archive starts from the program's template, which the stations' folder of item tables lacks.
        bool moved = false;
        {
            berthtest::ResourceFolderScope programs{QString()};
            moved = OptnDbArchiveMove(QDateTime(QDate(2021, 1, 1), QTime(0, 0))).moveOldResults({emptied, kept}, file);
        }
        AppFolders::setResourceFolder(dockedtest::tablesParentFolder());
        ASSERT_TRUE(moved);
        ASSERT_EQ(count(QStringLiteral("Result_table")), 3);

        StandInApplication::instance()->clearQuestions();
        if (withLimit) {
            std::vector<ControllerInfo> entries;
            for (std::size_t i = 0; i < 2; ++i) {
                ControllerInfo entry = scannedEntry(runs[1][i]->port);
                entry.m_iId = idOf(tools[i].serial);
                entry.m_retrieveConfiguration.bUpdate = true;
                entry.m_retrieveConfiguration.iMaxCount = 100;
                ASSERT_TRUE(Datas::getInstance()->getLastControllerResults(entry.m_iId,
                                                                           entry.m_retrieveConfiguration.lastResults));
                entries.push_back(entry);
            }
            EXPECT_EQ(runEntries(entries), 1);
        } else {
            runTools(runs[1]);
            EXPECT_EQ(StandInApplication::instance()->questions().size(), 2);
        }
        // By the tool's serial number: each file numbers its systems itself.
        const auto numbersOf = [](const std::string& serial, const QString& in) {
            QStringList numbers;
            for (const QVariant& v : apptest::selectColumn(
                     in, QStringLiteral("SELECT res_resNum FROM Result_table JOIN Controllers_table ON "
                                        "res_cUniqueIdentifier = ctrl_uniqueIdentifier WHERE ctrl_serial = '%1' "
                                        "ORDER BY 1")
                             .arg(QString::fromStdString(serial))))
                numbers << v.toString();
            return numbers.join(QLatin1Char(' '));
        };
        const QString results = Datas::getInstance()->getDatabaseLocation();
        EXPECT_EQ(numbersOf(tools[0].serial, results), QStringLiteral("1007 1008 1009"));
        EXPECT_EQ(numbersOf(tools[1].serial, results), QStringLiteral("5004 5005 5006 5007 5008 5009"));
        EXPECT_EQ(numbersOf(tools[0].serial, file), QStringLiteral("1001 1002 1003 1004 1005 1006"));
        EXPECT_EQ(numbersOf(tools[1].serial, file), QStringLiteral("5001 5002 5003"));
        const auto guids = [](const QString& in) {
            QSet<QString> out;
            for (const QVariant& v : apptest::selectColumn(in, QStringLiteral("SELECT res_GUIDFirstPart || '/' || "
                                                                              "res_GUIDSecondPart FROM Result_table")))
                out.insert(v.toString());
            return out;
        };
        EXPECT_EQ(guids(results).intersect(guids(file)), QSet<QString>());
        EXPECT_FALSE(errorCodes().contains(TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP));
    }
}

// The results file on a small disk of its own that another program fills during a tool's update, at several
// moments, and frees at several others (or only after the run): whatever SQLite refused or the storage stopped
// before, the records not stored stay to be read again, nothing of the tool lands above them, the summary counts
// what the file holds and names the full disk, and the next update, with room again, brings each result once.
class BerthOnAFullDisk : public BerthMetaTransferTest {
protected:
    void SetUp() override
    {
        m_disk = std::make_unique<apptest::SmallDisk>(AppFolders::dataBasesFolder(),
                                                      StorageThread::kDiskMarginBytes + (48LL << 20));
        if (!m_disk->mounted())
            GTEST_SKIP() << m_disk->reason().toStdString();
        BerthMetaTransferTest::SetUp();
    }
    void TearDown() override
    {
        if (m_disk->mounted())
            BerthMetaTransferTest::TearDown();
        m_disk.reset();
    }
    int dialogResults(const QString& port)
    {
        int results = 0;
        for (const QString& row : dialogRows())
            if (row.section(QLatin1Char('|'), 0, 0).contains(port))
                results += row.section(QLatin1Char('|'), 3, 3).toInt();
        return results;
    }
    std::unique_ptr<apptest::SmallDisk> m_disk;
};

TEST_F(BerthOnAFullDisk, AnUpdateOnADiskThatFillsKeepsWhatWasNotStoredToBeReadAgain)
{
    struct State {
        int results;
        std::set<int> spoilt;
        std::set<int> refused;
    };
    // The disk fills at a step of the update's storage (a result or a curve it took), so that each case meets the
    // same part of the update whatever the machine's speed.
    struct Case {
        const char* name;
        std::vector<State> runs;
        int fillAtStep; // -1: before the update
        qint64 leftBytes;
        int freeAtMs; // after the fill; -1: after the run
    };
    const qint64 short_ = StorageThread::kDiskMarginBytes - (1 << 20);
    const std::vector<State> runs = {{100, {}, {}}, {400, {}, {}}, {400, {}, {}}};
    const Case all[] = {
        {"full before the update", runs, -1, 0, -1},        {"full early", runs, 0, 0, -1},
        {"full later, freed soon", runs, 120, 0, 200},      {"full later still", runs, 250, 0, -1},
        {"full half-way, freed at once", runs, 150, 0, 20}, {"short of room, freed soon", runs, 60, short_, 300}};
    int serial = 60;
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Case one[] = {c};
        const std::vector<std::vector<DockedTool*>> tools = dockRuns(one, 3, 300 + serial, serial);
        serial += 2;
        ASSERT_EQ(tools.size(), 3u);
        const QString serialNumber = tools[0][0]->serial;
        runTools(tools[0]);
        ASSERT_EQ(storedOf(serialNumber), 100);

        // The fill on the storage thread, before it takes the next step; the room is given back on this thread.
        apptest::StorageStepFill filling(*m_disk, c.fillAtStep, c.leftBytes, c.freeAtMs);
        if (c.fillAtStep < 0) {
            ASSERT_TRUE(m_disk->fill(c.leftBytes));
        }
        runTools(tools[1], [&](MetaTransferManager& meta) { filling.watch(meta.berthManager()->storageThread()); });
        filling.stopWatching();
        QTest::qWait(c.freeAtMs + 50);
        filling.stopFreeing();
        m_disk->free();
        const int stored = storedOf(serialNumber) - 100;
        std::printf("%s: filled at step %d (of %d), %d of 300 stored\n", c.name, c.fillAtStep, filling.steps(), stored);
        EXPECT_EQ(dialogResults(tools[1][0]->port), stored);
        const bool told = errorCodes().contains(TRANSFER_ERROR_RESULTS_NOT_STORED);
        EXPECT_EQ(told, stored < 300);
        // The dialog names the full disk where the tool's results are counted.
        const QString tip = resultsTip(tools[1][0]->port);
        EXPECT_EQ(tip.contains(QRegularExpression(QStringLiteral("the disk is full in|The transfer needs"))), told)
            << tip.toStdString();

        runTools(tools[2]);
        EXPECT_EQ(storedOf(serialNumber), 400);
        EXPECT_EQ(dialogResults(tools[2][0]->port), 300 - stored);
        EXPECT_FALSE(errorCodes().contains(TRANSFER_ERROR_RESULTS_NOT_STORED));
    }
}

// A disk full before the run, over a station whose tool never links: the storage stops before the transfer
// reaches the tool, and the stop is told of the station the run was to read, beside its connection error.
TEST_F(BerthOnAFullDisk, ADiskFullBeforeTheToolLinksIsToldOfItsStation)
{
    Settings::getInstance()->changeTimeOut(1500);
    DockedTool* silent = m_tools->add(57, 91, 3);
    ASSERT_NE(silent, nullptr);
    silent->station->setBehaviour(SimulatedStation::silent);
    scan({silent->port});
    ASSERT_TRUE(m_disk->fill(0));
    runTools({silent});
    m_disk->free();
    QStringList stops;
    for (const ContextError& e : m_meta->berthManager()->context()->getTransferErrors())
        if (e.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
            stops << e.getControllerAddress();
    EXPECT_EQ(stops, QStringList{silent->port});
    EXPECT_TRUE(resultsTip(silent->port).contains(QStringLiteral("The transfer needs")))
        << resultsTip(silent->port).toStdString();
}

} // namespace
