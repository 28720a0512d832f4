// Runs of the Ethernet manager, headless, over loopback TLS against simulated controllers: results, tools, PSets
// and curves land in the results database of a temporary data folder and in the transfer dialogs; a second run
// stores nothing new; the update question; cancellation; controllers that misbehave or stop answering end with
// their error in the information dialog and the run goes on.
#include "settings/Settings.h"
#include "EthernetManagerRun.h"

#include "database/LoadingDBThread.h"
#include "database/StoredForms.h"
#include "paths/AppFolders.h"
#include "storage/StorageThread.h"
#include "transferbase/ContextErrorTexts.h"

#include "HeldWriteTransaction.h"
#include "SanitizedBuild.h"
#include "SevereLogRecorder.h"
#include "SimulatedControllerData.h"

#include "discovery/LoaderWindow.h"
#include "discovery/LoaderWindowForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>

namespace {

using namespace ethernettest;

Identity identity(int n)
{
    Identity who;
    who.name = QStringLiteral("Press %1").arg(n);
    who.serial = QStringLiteral("SN%1").arg(n);
    who.mac = QStringLiteral("00:1B:C5:00:00:%1").arg(n, 2, 10, QLatin1Char('0'));
    who.units = {{1, QStringLiteral("Unit 1")}, {2, QStringLiteral("Unit 2")}};
    return who;
}

class TransferManagerEthernetTest : public EthernetManagerRun {
protected:
    void SetUp() override
    {
        EthernetManagerRun::SetUp();
        manager = std::make_unique<TransferManagerEthernet>();
        manager->initConnections();
        manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        prepare(*manager);
    }
    void TearDown() override
    {
        manager.reset();
        EthernetManagerRun::TearDown();
    }

    void add(const SimulatedController& controller, const QString& mac, const QString& serial)
    {
        EXPECT_TRUE(manager->addController(listed(controller, mac, serial)));
    }
    void add(const LoadedController& press) { EXPECT_TRUE(manager->addController(listed(press))); }

    // One run to its end; false when it hangs.
    bool run(int limitMs = 60000)
    {
        LoadInfoDialog::getInstance()->clearInfo();
        QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start();
        const bool ended = finished.wait(limitMs);
        QCoreApplication::processEvents();
        LoadInfoDialog::getInstance()->showInfo();
        return ended && !manager->isRunning();
    }

    std::unique_ptr<TransferManagerEthernet> manager;
};

// Two controllers stored whole while the storage thread and the transfer write at the same time; then the
// update question for each on a second run, and a "no".
TEST_F(TransferManagerEthernetTest, TwoControllersLandInTheDatabaseAndASecondRunStoresNothingNew)
{
    LoadedController first(identity(1), 1, 3);
    LoadedController second(identity(2), 2, 3);
    listenTls(first.controller);
    listenTls(second.controller);
    add(first);
    add(second);
    EXPECT_EQ(manager->controllerCount(), 2);
    EXPECT_EQ(manager->retriever(TRANSFER_ACTION_AP_RESULTS), nullptr);

    QSignalSpy acknowledged(manager.get(), &TransferManagerEthernet::sg_connectionAck);
    ASSERT_TRUE(run());
    EXPECT_EQ(acknowledged.count(), 2);
    EXPECT_EQ(count("Controllers_table"), 2);
    EXPECT_EQ(count("TighteningUnits_table"), 4);
    EXPECT_EQ(count("Result_table"), 12);
    EXPECT_EQ(count("CurvesResults_table"), 12);
    EXPECT_EQ(count("PsetInfo_table"), 1);
    EXPECT_EQ(count("ControllerTool_table"), 4);
    // No assembly-process request ever leaves over the network.
    for (const LoadedController* press : {&first, &second}) {
        EXPECT_EQ(press->controller.countReceived(271) + press->controller.countReceived(275), 0);
        EXPECT_GT(press->controller.countReceived(219), 0);
    }
    EXPECT_EQ(dialogRows(), QStringList({"Press 1 (" + addressOf(first.controller) + ")|||6|6",
                                         "Press 2 (" + addressOf(second.controller) + ")|||6|6"}));
    EXPECT_EQ(LoaderWindow::getInstance()->getSource(), LoaderWindow::SOURCE_NETWORK);

    // The same controllers again: the user is asked for each, says yes, and nothing new is stored.
    StandInApplication::instance()->clearQuestions();
    manager->clearControllerList();
    add(first);
    add(second);
    ASSERT_TRUE(run());
    EXPECT_EQ(StandInApplication::instance()->questions(), QStringList({"F>L>W>Press 1", "F>L>W>Press 2"}));
    EXPECT_EQ(count("Result_table"), 12);
    EXPECT_EQ(count("CurvesResults_table"), 12);
    EXPECT_EQ(count("PsetInfo_table"), 1);
    EXPECT_EQ(count("Controllers_table"), 2);
    EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());

    // A "no" leaves a controller out.
    StandInApplication::instance()->setAnswer(true, false);
    manager->clearControllerList();
    add(first);
    ASSERT_TRUE(run());
    EXPECT_EQ(first.controller.countReceived(240), 4);
}

// Another file loaded while a run goes from its first controller to its second (the storage thread and the
// transfer each between two of their statements): the whole run lands in the file it began with, told as it was
// stored, and the file loaded meanwhile gets none of it.
TEST_F(TransferManagerEthernetTest, AnotherFileLoadedDuringARunLeavesTheRunInTheFileItBeganWith)
{
    const QString begun = Datas::getInstance()->getDatabaseLocation();
    const QString other = AppFolders::dataBasesFolder() + QStringLiteral("/other.db");
    apptest::copyTemplate(other);
    LoadedController first(identity(1), 1, 3);
    LoadedController second(identity(2), 2, 3);
    for (LoadedController* press : {&first, &second}) {
        listenTls(press->controller);
        add(*press);
    }
    int controllers = 0;
    QObject::connect(
        manager->storageThread(), &StorageThread::sg_setNextController, manager->storageThread(),
        [&controllers, &other] {
            if (++controllers != 2)
                return;
            Datas::getInstance()->loadUserDataBaseInBackground(other);
            Datas::getInstance()->getLoadingDBThread()->wait();
        },
        Qt::DirectConnection);
    ASSERT_TRUE(run());
    ASSERT_EQ(controllers, 2);
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());
    struct Stored {
        const char* table;
        int begun;
    };
    for (const Stored& stored : {Stored{"Controllers_table", 2}, Stored{"TighteningUnits_table", 4},
                                 Stored{"Result_table", 12}, Stored{"CurvesResults_table", 12}}) {
        const QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(stored.table);
        EXPECT_EQ(apptest::selectColumn(begun, statement), (QVariantList{stored.begun})) << stored.table;
        EXPECT_EQ(apptest::selectColumn(other, statement), (QVariantList{0})) << stored.table;
    }
    EXPECT_EQ(dialogRows(), QStringList({"Press 1 (" + addressOf(first.controller) + ")|||6|6",
                                         "Press 2 (" + addressOf(second.controller) + ")|||6|6"}));
}

// Controllers generated from seeds, as the simulator serves them: everything they hold is stored once.
TEST_F(TransferManagerEthernetTest, SeededControllersLandWholeAndOnce)
{
    SimulatedControllerData::Sizes sizes;
    sizes.units = 2;
    sizes.toolsPerUnit = 2;
    sizes.resultsPerUnit = 10;
    sizes.psetsPerUnit = 3;
    sizes.assemblyProcessResultsPerUnit = 2;
    SimulatedController controllers[2];
    int results = 0;
    int curves = 0;
    QSet<QString> psets;
    for (int i = 0; i < 2; ++i) {
        controllers[i].setData(std::make_unique<SimulatedControllerData>(static_cast<uint32_t>(11 + i), sizes));
        listenTls(controllers[i]);
        const SimulatedControllerData& data = controllers[i].data();
        for (uint32_t unit : data.unitIds()) {
            for (const Result* result : data.results(unit, data.firstResultId(unit), data.lastResultId(unit))) {
                ++results;
                psets << QString::fromStdString(
                    SimulatedControllerData::guidText(*result->getTighteningResult()->getItsUid_PsetPar()));
            }
            for (uint32_t tool : data.toolIds(unit))
                curves += static_cast<int>(data.curveGuids(unit, tool).size());
        }
        add(controllers[i], QString::fromUtf8(data.description().getSMacAddress().c_str()),
            QString::fromUtf8(data.description().getSSerialNumber().c_str()));
    }
    ASSERT_EQ(results, 40);
    ASSERT_TRUE(run());
    EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());
    EXPECT_EQ(count("Controllers_table"), 2);
    EXPECT_EQ(count("TighteningUnits_table"), 4);
    EXPECT_EQ(count("Result_table"), results);
    EXPECT_EQ(count("CurvesResults_table"), curves);
    EXPECT_EQ(count("PsetInfo_table"), psets.size());
    EXPECT_EQ(count("ControllerTool_table"), 8);
    EXPECT_EQ(count("AssemblyProcessResults_table"), 0);
    EXPECT_EQ(dialogRows().size(), 2);

    // New results on one unit: the second run reads only those.
    ASSERT_TRUE(controllers[0].data().addResults(controllers[0].data().unitIds().front(), 3));
    manager->clearControllerList();
    for (SimulatedController& controller : controllers)
        add(controller, QString::fromUtf8(controller.data().description().getSMacAddress().c_str()),
            QString::fromUtf8(controller.data().description().getSSerialNumber().c_str()));
    ASSERT_TRUE(run());
    EXPECT_EQ(count("Result_table"), results + 3);
    EXPECT_EQ(count("CurvesResults_table"), curves + 6);
    EXPECT_EQ(count("PsetInfo_table"), psets.size());
    EXPECT_EQ(column(QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM "
                  "Result_table)")),
              QVariantList{results + 3});
}

// A controller of an old software version has the single unit 0 and no unit list: the transfer reads that unit's
// parameters instead and stores everything it holds, as for a recent one. Neither run tells a critical line.
TEST_F(TransferManagerEthernetTest, RecentAndOldSoftwareVersionsAreReadWholeWithoutCriticalLines)
{
    const struct {
        const char* version;
        QVariantList unitIds; // stored for the controller
        int unitListReads; // request 320
        int unitParameterReads; // request 205
    } cases[] = {
        {"2.4.1.0", {1, 2}, 1, 0},
        {"1.3.7", {0}, 0, 1},
    };
    uint32_t seed = 21;
    for (const auto& c : cases) {
        SimulatedControllerData::Sizes sizes; // two units asked for: an old controller keeps only unit 0
        sizes.resultsPerUnit = 6;
        sizes.softwareVersion = c.version;
        SimulatedController controller;
        controller.setData(std::make_unique<SimulatedControllerData>(seed++, sizes));
        listenTls(controller);
        const SimulatedControllerData& data = controller.data();
        int results = 0;
        int curves = 0;
        for (uint32_t unit : data.unitIds()) {
            results += static_cast<int>(data.results(unit, data.firstResultId(unit), data.lastResultId(unit)).size());
            for (uint32_t tool : data.toolIds(unit))
                curves += static_cast<int>(data.curveGuids(unit, tool).size());
        }
        const QString serial = QString::fromUtf8(data.description().getSSerialNumber().c_str());
        manager->clearControllerList();
        add(controller, QString::fromUtf8(data.description().getSMacAddress().c_str()), serial);
        const int storedBefore = count("Result_table");
        const int curvesBefore = count("CurvesResults_table");

        SevereLogRecorder severe;
        ASSERT_TRUE(run()) << c.version;
        const QStringList severeLines = severe.linesBesidesFailedDateReadings();
        EXPECT_TRUE(severeLines.isEmpty()) << c.version << ": " << severeLines.join('\n').toStdString();
        EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty()) << c.version;
        EXPECT_EQ(controller.countReceived(320), c.unitListReads) << c.version;
        EXPECT_EQ(controller.countReceived(205), c.unitParameterReads) << c.version;
        EXPECT_EQ(
            column(QStringLiteral("SELECT ctrl_softVers FROM Controllers_table WHERE ctrl_serial = '%1'").arg(serial)),
            QVariantList{QString::fromLatin1(c.version)});
        EXPECT_EQ(column(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = "
                                        "(SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_serial = "
                                        "'%1') ORDER BY tUnint_ID")
                             .arg(serial)),
                  c.unitIds)
            << c.version;
        ASSERT_EQ(results, 6 * c.unitIds.size()) << c.version;
        EXPECT_EQ(count("Result_table") - storedBefore, results) << c.version;
        EXPECT_EQ(count("CurvesResults_table") - curvesBefore, curves) << c.version;
        EXPECT_EQ(dialogRows().size(), 1) << c.version;
    }
}

TEST_F(TransferManagerEthernetTest, CancellingEndsTheRunWithWhatWasStored)
{
    LoadedController press(identity(1), 1, 40);
    listenTls(press.controller);
    add(press);
    press.beforeContent = [this](int frame) {
        if (frame == 243)
            manager->onCancel();
    };
    ASSERT_TRUE(run());
    EXPECT_TRUE(manager->context()->isCanceled());
    EXPECT_LT(count("Result_table"), 80);
    EXPECT_EQ(press.controller.countReceived(219), 0);
}

// The good controller's rows are written while the storage thread stores the misbehaving controller's last items.
TEST_F(TransferManagerEthernetTest, MisbehavingControllersEndWithTheirErrorAndTheRunGoesOn)
{
    struct Case {
        const char* what;
        SimulatedController::Behaviour behaviour;
        bool fromTheStart;
        QList<int> codes; // the transfer errors of the misbehaving controller
    };
    const Case cases[] = {
        {"slow", SimulatedController::Slow, true, {}},
        {"cut", SimulatedController::CutMidFrame, false, {TRANSFER_ERROR_CONNECTION_CLOSED}},
        {"garbage", SimulatedController::Garbage, false, {TRANSFER_ERROR_CONNECTION_LOST}},
        // Closed at once, before any handshake: told as a controller that may have no TLS.
        {"drop", SimulatedController::DropOnConnect, true, {TRANSFER_ERROR_NO_TLS}},
    };
    // The slow controller drips its bigger frames for a few seconds, near the settings' answer time of 3 s on a
    // loaded machine; what is checked here is how each misbehaviour ends, so the answer time is set well above it.
    Settings::getInstance()->changeTimeOut(15000);
    ASSERT_EQ(Settings::getInstance()->getConnectTimeOut(), 15000);
    int n = 10;
    for (const Case& c : cases) {
        n += 2;
        LoadedController bad(identity(n - 1), n - 1, 2);
        LoadedController good(identity(n), n, 2);
        listenTls(bad.controller);
        listenTls(good.controller);
        if (c.fromTheStart)
            bad.controller.setBehaviour(c.behaviour);
        else
            bad.beforeContent = [&bad, &c](int frame) {
                if (frame == 243)
                    bad.controller.setBehaviour(c.behaviour);
            };
        manager->clearControllerList();
        add(bad);
        add(good);
        ASSERT_TRUE(run()) << c.what;

        QList<int> codes;
        for (const ContextError& error : manager->context()->getTransferErrors()) {
            EXPECT_EQ(error.getControllerAddress(), addressOf(bad.controller)) << c.what;
            if (!codes.contains(error.getCode()))
                codes << error.getCode();
        }
        EXPECT_EQ(codes, c.codes) << c.what;
        const QStringList rows = dialogRows();
        ASSERT_EQ(rows.size(), 2) << c.what;
        const QString badRow = rows.filter(addressOf(bad.controller)).value(0);
        const QString goodRow = rows.filter(addressOf(good.controller)).value(0);
        for (const ContextError& error : manager->context()->getTransferErrors())
            EXPECT_TRUE(badRow.contains(transferErrorText(error.getCode(), {error.getValue()})))
                << c.what << ": " << badRow.toStdString();
        EXPECT_TRUE(goodRow.endsWith("|||4|4")) << c.what << ": " << goodRow.toStdString();
        if (c.codes.isEmpty()) {
            EXPECT_TRUE(badRow.endsWith("|||4|4")) << c.what << ": " << badRow.toStdString();
        }
    }
}

// A controller that stops answering in the middle of its results (silent, a frame that stops half-way, bytes
// that trickle) ends with "no response" once the connection time-out has passed without a whole frame; one whose
// answer does not decode (or comes under an unknown frame id) ends at once. The next controller is read whole.
TEST_F(TransferManagerEthernetTest, ControllersThatStopAnsweringEndWithNoResponseWithinTheTimeOut)
{
    constexpr int kTimeOutMs = 1000;
    Settings::getInstance()->changeTimeOut(kTimeOutMs);
    struct Case {
        const char* what;
        SimulatedController::Behaviour behaviour;
        bool waitsForTheTimeOut;
    };
    // Those that end at once first: the longest of their steps to the next controller is this run's own time for
    // what a step takes besides the time-out.
    const Case cases[] = {
        {"reply that does not decode", SimulatedController::Undecodable, false},
        {"unknown frame id", SimulatedController::UnknownFrameId, false},
        {"silent", SimulatedController::Silent, true},
        {"truncated frame", SimulatedController::Truncated, true},
        {"slow bytes", SimulatedController::Trickle, true},
    };
    qint64 stepMs = 0;
    qint64 shortestTimedOut = std::numeric_limits<qint64>::max();
    int n = 30;
    for (const Case& c : cases) {
        n += 2;
        LoadedController bad(identity(n - 1), n - 1, 2);
        LoadedController good(identity(n), n, 2);
        listenTls(bad.controller);
        listenTls(good.controller);
        QElapsedTimer clock;
        qint64 misbehaving = -1;
        qint64 next = -1;
        bad.beforeContent = [&](int frame) {
            if (frame == 243 && misbehaving < 0) {
                bad.controller.setBehaviour(c.behaviour);
                misbehaving = clock.elapsed();
            }
        };
        QObject::connect(&good.controller, &SimulatedController::connectionAccepted, &good.controller, [&] {
            if (next < 0)
                next = clock.elapsed();
        });
        manager->clearControllerList();
        add(bad);
        add(good);
        clock.start();
        ASSERT_TRUE(run()) << c.what;

        QList<int> codes;
        for (const ContextError& error : manager->context()->getTransferErrors()) {
            EXPECT_EQ(error.getControllerAddress(), addressOf(bad.controller)) << c.what;
            codes << error.getCode();
        }
        EXPECT_EQ(codes, QList<int>{TRANSFER_ERROR_NO_RESPONSE}) << c.what;
        ASSERT_GE(misbehaving, 0) << c.what;
        ASSERT_GE(next, 0) << c.what;
        const qint64 waited = next - misbehaving;
        if (c.waitsForTheTimeOut) {
            // Measured from the controller's side, which may see the request late on a loaded machine.
            EXPECT_GE(waited, kTimeOutMs / 2) << c.what;
            // The time-out waited once, not twice: within half a time-out more than this run's own step.
            if (!kSanitizedBuild) {
                EXPECT_LT(waited, kTimeOutMs * 3 / 2 + stepMs) << c.what << ", a step at once took " << stepMs << " ms";
            }
            shortestTimedOut = std::min(shortestTimedOut, waited);
        } else {
            stepMs = std::max(stepMs, waited);
        }
        std::cout << c.what << ": the next controller after " << waited << " ms" << std::endl;

        const QStringList rows = dialogRows();
        ASSERT_EQ(rows.size(), 2) << c.what;
        const QString badRow = rows.filter(addressOf(bad.controller)).value(0);
        const QString goodRow = rows.filter(addressOf(good.controller)).value(0);
        EXPECT_TRUE(badRow.contains(transferErrorText(TRANSFER_ERROR_NO_RESPONSE, {})))
            << c.what << ": " << badRow.toStdString();
        EXPECT_TRUE(goodRow.endsWith("|||4|4")) << c.what << ": " << goodRow.toStdString();
    }
    // An end at once comes before any end by the time-out of the same run.
    if (!kSanitizedBuild) {
        EXPECT_LT(stepMs, shortestTimedOut);
    }
}

// A controller without TLS: its TLS port closes the analyzer's connection at once, its plain port serves. With the
// plain fall-back allowed it is read whole over plain text, and the summary says that the run finished, shows what
// was stored and names the plain text as a warning, on the controller's row and below the run's state; without,
// nothing is read and its row says why in red, with what to set.
TEST_F(TransferManagerEthernetTest, APlainControllerIsReadThroughTheFallBackAsAWarningOrToldWhyNot)
{
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "fall-back allowed" : "fall-back not allowed");
        LoadedController press(identity(allowed ? 41 : 42), allowed ? 41 : 42, 3);
        ASSERT_TRUE(press.controller.listenPlain());
        SimulatedController tlsPort;
        tlsPort.setBehaviour(SimulatedController::DropOnConnect);
        ASSERT_TRUE(tlsPort.listenPlain());
        ClientTlsSettings tls = tlsSettings();
        tls.allowPlainFallback = allowed;
        CommClient* client = manager->ethernetTransfer()->getCommClient();
        client->setTlsSettings(tls);
        client->setDefaultPorts(tlsPort.port(), press.controller.port());
        manager->clearControllerList();
        ControllerInfo listed = EthernetManagerRun::listed(press);
        listed.m_address = addressOf(tlsPort);
        EXPECT_TRUE(manager->addController(listed));
        ASSERT_TRUE(run());

        const QList<ContextError> errors = manager->context()->getTransferErrors();
        ASSERT_EQ(errors.size(), 1);
        const int code = allowed ? TRANSFER_WARNING_PLAIN_FALLBACK : TRANSFER_ERROR_NO_TLS;
        EXPECT_EQ(errors.first().getCode(), code);
        EXPECT_FALSE(errors.first().getValue().toString().isEmpty());
        const QString told = transferErrorText(code, {errors.first().getValue()});
        LoadInfoDialog* dialog = LoadInfoDialog::getInstance();
        InfoModel* model = dialog->infoModel();
        const auto cell = [model](int row, int column, int role) {
            return model->data(model->index(row, column), role);
        };
        const auto red = [&](int row, int column) {
            return cell(row, column, Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red);
        };
        const QString address = addressOf(tlsPort);
        if (allowed) {
            EXPECT_EQ(dialogRows(), QStringList{press.identity.name + " (" + address + ")|" + told + "||6|6"});
            EXPECT_EQ(dialog->runStateText(), LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED") + "\n"
                                                  + press.identity.name + " (" + address + "): " + told);
            ASSERT_GT(model->rowCount(), 0);
            for (int row = 0; row < model->rowCount(); ++row) {
                EXPECT_FALSE(InfoModel::hasConnectionError(dialog->getInfoList().value(row))) << row;
                for (int column = 0; column < InfoModel::COLUMN_COUNT; ++column)
                    EXPECT_FALSE(red(row, column)) << row << ":" << column;
                EXPECT_TRUE(cell(row, InfoModel::COLUMN_NAME, Qt::DecorationRole).isValid()) << row;
            }
        } else {
            // The TLS attempt only: no plain connection.
            EXPECT_EQ(tlsPort.acceptedConnections(), 1);
            EXPECT_EQ(press.controller.acceptedConnections(), 0);
            ASSERT_GT(model->rowCount(), 0);
            for (int row = 0; row < model->rowCount(); ++row) {
                EXPECT_EQ(cell(row, InfoModel::COLUMN_TIGHTENING_UNIT, Qt::DisplayRole).toString(), told) << row;
                EXPECT_TRUE(red(row, InfoModel::COLUMN_TIGHTENING_UNIT)) << row;
                EXPECT_TRUE(InfoModel::hasConnectionError(dialog->getInfoList().value(row))) << row;
            }
            EXPECT_EQ(dialog->runStateText(), LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"));
        }
    }
}

} // namespace

namespace {

// Another program reading the results file, as a user's sqlite3 shell does: a read transaction begun and read in
// before the run, ended a given time after the run is seen waiting for it. Its shared lock keeps every commit out
// meanwhile, and a commit that waits for it keeps new reads out.
// With KELVO_TEST_FULL_BUSY_TIMEOUT set, the program's own busy time-out is kept: the shell holds its read 30 s and
// 120 s past that.
TEST_F(TransferManagerEthernetTest, AnotherProgramsLongReadOfTheResultsFileIsWaitedForAndTold)
{
    const int timeoutMs = qEnvironmentVariableIsSet("KELVO_TEST_FULL_BUSY_TIMEOUT") ? GenericDataBase::kBusyTimeoutMs
                                                                                    : 250;
    for (const int timeouts : {3, 12}) {
        SCOPED_TRACE(timeouts);
        apptest::BusyTimeoutScope busy(timeoutMs);
        LoadedController press(identity(50 + timeouts), 50 + timeouts, 20);
        listenTls(press.controller);
        manager->clearControllerList();
        add(press);
        const int before = count("Result_table");
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {Datas::getInstance()->getDatabaseLocation()});
        ASSERT_TRUE(shell.waitForStarted(10000));
        shell.write("BEGIN;\nSELECT COUNT(*) FROM Result_table;\n");
        // The count came: the shell holds its read.
        ASSERT_TRUE(shell.waitForReadyRead(10000));
        // The read ends that many time-outs after the run is seen waiting for it (a loaded machine may reach its
        // first commit later than a time counted from here).
        const QString held = LoaderWindow::tr("DCT_MOT_RESULTS_FILE_HELD");
        bool released = false;
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, &shell, [&shell, &released] {
            shell.write("COMMIT;\n");
            shell.closeWriteChannel();
            released = true;
        });
        // The steps the progress dialog showed, each once in a row.
        QStringList steps;
        QTimer sample;
        QObject::connect(&sample, &QTimer::timeout, &sample, [&] {
            const QString step = LoaderWindow::getInstance()->form().lblAction->text();
            if (steps.isEmpty() || steps.last() != step)
                steps << step;
            if (step == held && !released && !release.isActive())
                release.start(timeouts * timeoutMs);
        });
        sample.start(5);
        ASSERT_TRUE(run(60000 + timeouts * timeoutMs));
        sample.stop();
        QTRY_VERIFY_WITH_TIMEOUT(released, 20 * timeoutMs);
        EXPECT_TRUE(shell.state() == QProcess::NotRunning || shell.waitForFinished(10000));

        EXPECT_EQ(count("Result_table") - before, 40);
        EXPECT_TRUE(steps.contains(held)) << steps.join(QLatin1Char('|')).toStdString();
        EXPECT_NE(steps.last(), held);
        // Nothing failed: the only records are the waits, each of at least a second, per unit.
        QMap<int, QVariantList> waits;
        for (const ContextError& error : manager->context()->getTransferErrors()) {
            EXPECT_EQ(error.getCode(), TRANSFER_WARNING_RESULTS_FILE_HELD);
            EXPECT_GE(error.getValue().toInt(), 1);
            waits[error.getTighteningUnit()] << error.getValue();
        }
        EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
        ASSERT_FALSE(waits.isEmpty());
        LoadInfoDialog* dialog = LoadInfoDialog::getInstance();
        const QString state = dialog->runStateText();
        EXPECT_TRUE(state.startsWith(LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED") + "\n")) << state.toStdString();
        const QString controller = press.identity.name + " (" + addressOf(press.controller) + "): ";
        const QStringList rows = dialogRows();
        ASSERT_EQ(rows.size(), 1) << rows.join(QLatin1Char('\n')).toStdString();
        for (const QVariantList& values : waits) {
            const QString told = transferErrorText(TRANSFER_WARNING_RESULTS_FILE_HELD, values);
            EXPECT_TRUE(state.contains(controller + told)) << state.toStdString();
            EXPECT_TRUE(rows.first().contains(told)) << rows.first().toStdString();
        }
        EXPECT_TRUE(rows.first().endsWith("|40|40")) << rows.first().toStdString();
    }
}

// An update of a controller that went on working, beside another program's long read of the results file (a user's
// sqlite3 shell), begun at several packages of the update and held across several busy time-outs: the storage
// thread's commit, begun while the controller is slow with an answer, waits for the read and keeps new reads out
// meanwhile, so the transfer's look-ups wait too. Every result is stored once, none is dropped, and a later update
// with nothing held finds nothing new. With KELVO_TEST_FULL_BUSY_TIMEOUT set, the program's own busy time-out is kept:
// the shell holds its read for 120 s.
TEST_F(TransferManagerEthernetTest, AnUpdateBesideAnotherProgramsLongReadStoresEveryResultOnce)
{
    const int timeoutMs = qEnvironmentVariableIsSet("KELVO_TEST_FULL_BUSY_TIMEOUT") ? GenericDataBase::kBusyTimeoutMs
                                                                                    : 250;
    const int heldMs = 12 * timeoutMs;
    apptest::BusyTimeoutScope busy(timeoutMs);
    for (const int packages : {1, 9}) {
        SCOPED_TRACE(packages);
        LoadedController press(identity(60 + packages), 60 + packages, 20);
        listenTls(press.controller);
        manager->clearControllerList();
        add(press);
        ASSERT_TRUE(run());
        const QString ofPress = QStringLiteral("res_cUniqueIdentifier = (SELECT ctrl_uniqueIdentifier FROM "
                                               "Controllers_table WHERE ctrl_serial = '%1')")
                                    .arg(press.identity.serial);
        ASSERT_EQ(count("Result_table", ofPress), 40);

        press.addResults(21, 150);
        QProcess shell;
        bool released = false;
        int answers = 0;
        press.beforeContent = [&](int frame) {
            if (frame != 243 || ++answers != packages)
                return;
            shell.setProcessChannelMode(QProcess::MergedChannels);
            shell.start(QStringLiteral("sqlite3"), {Datas::getInstance()->getDatabaseLocation()});
            ASSERT_TRUE(shell.waitForStarted(10000));
            // The shell's read waits for a commit of the storage thread that is under way.
            shell.write(".timeout 10000\nBEGIN;\nSELECT COUNT(*) FROM Result_table;\n");
            // The count came: the shell holds its read.
            ASSERT_TRUE(shell.waitForReadyRead(10000));
            const QByteArray said = shell.readAll();
            ASSERT_FALSE(said.contains("Error")) << said.toStdString();
            QTimer::singleShot(heldMs, &shell, [&shell, &released] {
                shell.write("COMMIT;\n");
                shell.closeWriteChannel();
                released = true;
            });
            // The controller is slow with this answer: the storage thread, idle, commits what it holds, and its
            // commit waits for the shell's read.
            QThread::msleep(3 * StorageThread::kIdleCommitDelayMs);
        };
        manager->clearControllerList();
        add(press);
        ASSERT_TRUE(run(60000 + heldMs));
        QTRY_VERIFY_WITH_TIMEOUT(released, 4 * heldMs);
        EXPECT_TRUE(shell.state() == QProcess::NotRunning || shell.waitForFinished(10000));
        press.beforeContent = nullptr;
        EXPECT_EQ(count("Result_table", ofPress), 300);
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_tuID, res_resNum FROM "
                                        "Result_table WHERE %1)")
                             .arg(ofPress))
                      .value(0)
                      .toInt(),
                  300);
        // Nothing failed: the only records are the waits.
        const QList<ContextError> errors = manager->context()->getTransferErrors();
        EXPECT_FALSE(errors.isEmpty());
        for (const ContextError& error : errors)
            EXPECT_EQ(error.getCode(), TRANSFER_WARNING_RESULTS_FILE_HELD);

        manager->clearControllerList();
        add(press);
        ASSERT_TRUE(run());
        EXPECT_EQ(count("Result_table", ofPress), 300);
    }
}

// Result rows the file refuses for a constraint during an update (a unique index on the GUID that another row
// already holds, a trigger that aborts the insert, as a CHECK does): the other results of the update are stored,
// and each unit's results cell, and the controller's line with it, counts exactly the results the file gained.
// The refused rows are told in the cell (red). A refused result takes its curve with it (the curves are read
// after the unit's results, while those still wait to be written): no curve of the press is stored without its
// result, and the curves cells count the curves the file gained.
TEST_F(TransferManagerEthernetTest, RowsTheFileRefusesAreTakenOnceOffTheResultsShown)
{
    LoadedController press(identity(80), 80, 4);
    listenTls(press.controller);
    add(press);
    ASSERT_TRUE(run());
    const QString ofPress = QStringLiteral("res_cUniqueIdentifier = (SELECT ctrl_uniqueIdentifier FROM "
                                           "Controllers_table WHERE ctrl_serial = '%1')")
                                .arg(press.identity.serial);
    ASSERT_EQ(count("Result_table", ofPress), 8);
    const QString ofPressCurves = QStringLiteral("curve_cUniqueIdentifier = (SELECT ctrl_uniqueIdentifier FROM "
                                                 "Controllers_table WHERE ctrl_serial = '%1')")
                                      .arg(press.identity.serial);
    ASSERT_EQ(count("CurvesResults_table", ofPressCurves), 8);
    auto storedByUnit = [&](const char* table, const char* unitColumn, const QString& ofThePress) {
        QMap<int, int> stored;
        const QVariantList units = column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1")
                                              .arg(QLatin1String(unitColumn), QLatin1String(table), ofThePress));
        for (const QVariant& unit : units)
            ++stored[unit.toInt()];
        return stored;
    };
    const QMap<int, int> before = storedByUnit("Result_table", "res_tuID", ofPress);
    const QMap<int, int> curvesBefore = storedByUnit("CurvesResults_table", "curve_tuID", ofPressCurves);
    ASSERT_EQ(before.size(), 2);

    // Result 6 of the first unit meets a row of another source with its GUID; result 8 of every unit is refused by
    // the trigger.
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(storagetest::guidHex(6, static_cast<quint32>(press.identity.units.first().first), 80, 1), first, second);
    sql({QStringLiteral("CREATE UNIQUE INDEX one_row_a_guid ON Result_table (res_GUIDFirstPart, res_GUIDSecondPart)"),
         QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID) VALUES ('%1', '%2', 99, -1, 0)")
             .arg(first)
             .arg(second),
         QStringLiteral("CREATE TRIGGER refuse_eight BEFORE INSERT ON Result_table WHEN NEW.res_resNum = 8 BEGIN "
                        "SELECT RAISE(ABORT, 'result 8 refused'); END")});
    press.addResults(5, 9);
    manager->clearControllerList();
    add(press);
    ASSERT_TRUE(run());
    const QMap<int, int> after = storedByUnit("Result_table", "res_tuID", ofPress);
    const QMap<int, int> curvesAfter = storedByUnit("CurvesResults_table", "curve_tuID", ofPressCurves);
    const int gained = count("Result_table", ofPress) - 8;
    EXPECT_EQ(gained, 10 - 3);
    // Each curve of the press beside a result of the press with its GUID: the row of the other source that
    // holds result 6's GUID is not the curve's result.
    EXPECT_EQ(
        count("CurvesResults_table",
              ofPressCurves
                  + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Result_table WHERE res_GUIDFirstPart = "
                                   "curve_resGUIDFirstPart AND res_GUIDSecondPart = curve_resGUIDecondPart AND %1)")
                        .arg(ofPress)),
        0);
    const int curvesGained = count("CurvesResults_table", ofPressCurves) - 8;
    EXPECT_EQ(curvesGained, gained);

    InfoModel* model = LoadInfoDialog::getInstance()->infoModel();
    QMap<int, int> shown;
    QMap<int, int> shownCurves;
    for (int r = 0; r < model->rowCount(); ++r) {
        const int unit = model->data(model->index(r, InfoModel::COLUMN_TIGHTENING_UNIT)).toInt() - 1;
        const QModelIndex results = model->index(r, InfoModel::COLUMN_RESULTS);
        shown[unit] = model->data(results).toInt();
        EXPECT_TRUE(model->data(results, Qt::ForegroundRole).isValid()) << unit;
        shownCurves[unit] = model->data(model->index(r, InfoModel::COLUMN_CURVES)).toInt();
    }
    ASSERT_EQ(shown.keys(), after.keys());
    for (int unit : after.keys()) {
        EXPECT_EQ(shown.value(unit), after.value(unit) - before.value(unit)) << unit;
        EXPECT_EQ(shownCurves.value(unit), curvesAfter.value(unit) - curvesBefore.value(unit)) << unit;
    }
    const QStringList rows = dialogRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().section(QLatin1Char('|'), 3, 3).toInt(), gained) << rows.first().toStdString();
    EXPECT_EQ(rows.first().section(QLatin1Char('|'), 4, 4).toInt(), curvesGained) << rows.first().toStdString();
}

} // namespace
