// Ethernet runs that meet what is stored already, headless over loopback TLS against seeded simulated
// controllers: a controller typed by its address alone is recognised by what it says it is on every later run,
// a controller whose ring buffer production overwrites while its results are read hands no result twice and
// leaves every stored result with its tool rows, result numbers at the top of their unsigned 32-bit range are
// read whole in a first run and in a later one, and a counter that wrapped past that range is told, not read.
#include "EthernetManagerRun.h"

#include "database/ControllersTreeStore.h"
#include "maintenance/ListInt.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "transferbase/ContextErrorTexts.h"
#include "utils/ThreadJoin.h"

#include "SimulatedControllerData.h"

#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using namespace ethernettest;

class TransferEthernetRepeatedRuns : public EthernetManagerRun {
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

    // One run of the controller entries to its end; false when it hangs.
    bool run(const QList<ControllerInfo>& entries)
    {
        manager->clearControllerList();
        for (const ControllerInfo& entry : entries)
            EXPECT_TRUE(manager->addController(entry));
        LoadInfoDialog::getInstance()->clearInfo();
        QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start();
        const bool ended = finished.wait(60000);
        QCoreApplication::processEvents();
        return ended && !manager->isRunning();
    }
    bool run(const ControllerInfo& entry) { return run(QList<ControllerInfo>{entry}); }
    // An entry typed by hand: the address, nothing known of the controller.
    static ControllerInfo typed(const SimulatedController& controller)
    {
        ControllerInfo entry;
        entry.m_address = addressOf(controller);
        return entry;
    }
    // An entry that knows the controller by the MAC address and serial number it gives.
    static ControllerInfo known(SimulatedController& controller)
    {
        const Kelvo3ParamForDll& description = controller.data().description();
        return listed(controller, QString::fromUtf8(description.getSMacAddress().c_str()),
                      QString::fromUtf8(description.getSSerialNumber().c_str()));
    }
    static SimulatedControllerData::Sizes sizes(uint32_t units, uint32_t results)
    {
        auto sizes = SimulatedControllerData::Sizes::resultsOnly(units, 2, results);
        sizes.pointsPerCurve = 8;
        return sizes;
    }
    // Whether the run's records would mark the results column of the information dialog as failed.
    bool resultsMarkedFailed() const
    {
        TransferErrorMap transfer;
        StorageErrorMap storage;
        for (const ContextError& error : manager->context()->getTransferErrors())
            transfer[error.getCode()] << error.getValue();
        for (const ContextError& error : manager->context()->getStorageErrors())
            storage[error.getCode()] << error.getValue();
        return hasResultErrors(transfer, storage);
    }
    // Stored results without exactly one tool row per spindle.
    int resultsWithoutTheirToolRows()
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE (SELECT COUNT(*) FROM Tools_table t "
                                     "WHERE t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND "
                                     "t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = "
                                     "r.res_resNum) <> r.res_spindleCount"))
            .value(0)
            .toInt();
    }

    // How often each id was asked by the controller's result package requests, from its from-th one on.
    static std::map<quint32, int> askedIds(const SimulatedController& controller, int from = 0)
    {
        std::map<quint32, int> asked;
        int index = 0;
        for (const SimulatedController::ReceivedFrame& received : controller.received()) {
            if (received.frameId != 243 || index++ < from)
                continue;
            ResultListByIDReadingRequestData request;
            QByteArray payload = received.payload;
            EXPECT_EQ(request.decode(payload.data(), payload.size()), 0);
            // 64 bits: a range that ends at 4294967295 does not turn the loop round.
            for (qint64 id = request.getUiFirstResultId(); id <= request.getUiLastResultId(); ++id)
                ++asked[static_cast<quint32>(id)];
        }
        return asked;
    }
    // Each id from first to last once, and no other.
    static std::map<quint32, int> once(quint32 first, quint32 last)
    {
        std::map<quint32, int> ids;
        for (qint64 id = first; id <= last; ++id)
            ids[static_cast<quint32>(id)] = 1;
        return ids;
    }
    // The numbers of the stored results, ascending.
    std::vector<qint64> storedNumbers()
    {
        std::vector<qint64> stored;
        for (const QVariant& number : column(QStringLiteral("SELECT res_resNum FROM Result_table ORDER BY res_resNum")))
            stored.push_back(number.toLongLong());
        return stored;
    }
    // The numbers of each run of count numbers from its first, ascending.
    static std::vector<qint64> numbers(std::initializer_list<std::pair<quint32, quint32>> runs)
    {
        std::vector<qint64> all;
        for (const auto& run : runs)
            for (quint32 made = 0; made < run.second; ++made)
                all.push_back(static_cast<quint32>(run.first + made));
        std::sort(all.begin(), all.end());
        return all;
    }
    // After an update run without error: the controller's result package requests from its sent-th one on asked
    // the newest stored number (the check) and each number above it up to last, once.
    void expectAskedAbove(const SimulatedController& controller, int sent, quint32 newest, quint32 last)
    {
        EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
        EXPECT_FALSE(resultsMarkedFailed());
        std::map<quint32, int> expected = once(newest + 1, last);
        expected[newest] = 1;
        EXPECT_EQ(askedIds(controller, sent), expected) << newest;
    }
    // The results of the runs of numbers stored once each, with their tool rows and the curves of their two
    // tools, and psets PSets.
    void expectStoredOnce(std::initializer_list<std::pair<quint32, quint32>> runs, int psets)
    {
        const std::vector<qint64> expected = numbers(runs);
        EXPECT_EQ(storedNumbers(), expected);
        EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), static_cast<int>(expected.size()) * 2);
        EXPECT_EQ(count(QStringLiteral("PsetInfo_table")), psets);
        EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
    }
    // The results column's reasons of the information dialog's rows, one line each, without repeats.
    static QStringList resultReasons()
    {
        QStringList reasons;
        InfoModel* model = LoadInfoDialog::getInstance()->infoModel();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QString tip = model->data(model->index(row, InfoModel::COLUMN_RESULTS), Qt::ToolTipRole).toString();
            for (const QString& line : tip.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!reasons.contains(line))
                    reasons << line;
        }
        return reasons;
    }

    std::unique_ptr<TransferManagerEthernet> manager;
};

// Sends a move its work by a queued signal, as the archive run does.
class ArchiveSender : public QObject {
    Q_OBJECT
signals:
    void sg_processController(ListInt p_ctrlList, QString sDBFileName);
};

// Moves the results of the controller dated before keep into the archive file, as an archive run does; whether
// it succeeded.
bool archive(const QDateTime& keep, int controller, const QString& file)
{
    registerMaintenanceMetaTypes();
    ArchiveSender sender;
    QThread thread;
    auto* worker = new OptnDbArchiveMove(keep);
    worker->moveToThread(&thread);
    bool success = false;
    QObject::connect(worker, &OptnDbArchiveMove::controllerExportTerminated, &sender,
                     [&success](Enum_data_import_overwrite_status, bool ok) { success = ok; });
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(&sender, &ArchiveSender::sg_processController, worker, &OptnDbArchiveMove::onArchiveController);
    ThreadJoin::markEnd(thread);
    thread.start();
    ListInt list;
    list.append(controller);
    emit sender.sg_processController(list, file);
    QObject::disconnect(&sender, nullptr, nullptr, nullptr);
    EXPECT_TRUE(ThreadJoin::join(thread));
    QCoreApplication::sendPostedEvents();
    return success;
}

// An archive that takes every result of one unit and the oldest of another, then an update (asked by the
// question as a known controller is, or with a limit as the controllers tree hands it over): only the results
// the controller made since are stored, none of the archived ones again, and no result is in both files.
TEST_F(TransferEthernetRepeatedRuns, AnUpdateAfterAnArchiveThatEmptiedAUnitStoresOnlyTheNewResults)
{
    for (const bool withLimit : {false, true}) {
        SCOPED_TRACE(withLimit ? "with a limit" : "asked");
        sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table"),
             QStringLiteral("DELETE FROM CurvesResults_table"), QStringLiteral("DELETE FROM Controllers_table"),
             QStringLiteral("DELETE FROM TighteningUnits_table"), QStringLiteral("DELETE FROM ArchivedNewest_table")});
        SimulatedController controller;
        controller.setData(std::make_unique<SimulatedControllerData>(withLimit ? 43u : 41u, sizes(2, 12)));
        listenTls(controller);
        const std::vector<uint32_t> units = controller.data().unitIds();
        ASSERT_EQ(units.size(), 2u);
        ASSERT_TRUE(run(known(controller)));
        ASSERT_EQ(count(QStringLiteral("Result_table")), 24);
        const int id = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0).toInt();

        // Every result of the first unit and the six oldest of the second are old.
        sql({QStringLiteral("UPDATE Result_table SET res_date = '2020-01-01T00:00:00' WHERE res_tuID = %1 OR "
                            "(res_tuID = %2 AND res_resNum <= 6)")
                 .arg(units[0])
                 .arg(units[1])});
        const QString file = m_folder.file(QStringLiteral("Archive_update.db"));
        ASSERT_TRUE(archive(QDateTime(QDate(2021, 1, 1), QTime(0, 0)), id, file));
        ASSERT_EQ(count(QStringLiteral("Result_table")), 6);

        for (const uint32_t unit : units)
            ASSERT_TRUE(controller.data().addResults(unit, 3));
        StandInApplication::instance()->clearQuestions();
        if (withLimit) {
            ControllerInfo entry = known(controller);
            entry.m_iId = id;
            entry.m_retrieveConfiguration.bUpdate = true;
            entry.m_retrieveConfiguration.iMaxCount = 100;
            QList<unsigned int> numbers;
            ASSERT_TRUE(ControllersTreeStore::readLastNumbers(
                "test", ControllersTreeStore::LastNumber::TighteningResult, id, {units[0], units[1]}, numbers));
            EXPECT_EQ(numbers, (QList<unsigned int>{12u, 12u}));
            entry.m_retrieveConfiguration.lastResults = {{static_cast<int>(units[0]), numbers[0]},
                                                         {static_cast<int>(units[1]), numbers[1]}};
            ASSERT_TRUE(run(entry));
        } else {
            ASSERT_TRUE(run(known(controller)));
            EXPECT_EQ(StandInApplication::instance()->questions().size(), 1);
        }
        EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
        const auto numbersOf = [this](uint32_t unit, const QString& in) {
            QStringList stored;
            for (const QVariant& v : apptest::selectColumn(
                     in,
                     QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_tuID = %1 ORDER BY 1").arg(unit)))
                stored << v.toString();
            return stored.join(QLatin1Char(' '));
        };
        EXPECT_EQ(numbersOf(units[0], Datas::getInstance()->getDatabaseLocation()), QStringLiteral("13 14 15"));
        EXPECT_EQ(numbersOf(units[1], Datas::getInstance()->getDatabaseLocation()),
                  QStringLiteral("7 8 9 10 11 12 13 14 15"));
        EXPECT_EQ(numbersOf(units[0], file), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
        EXPECT_EQ(numbersOf(units[1], file), QStringLiteral("1 2 3 4 5 6"));
        EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 12 * 2);
        EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
        QFile::remove(file);
    }
}

// Three runs from the same typed address, with new results before the third: one controller row (the one the
// first run made, with the MAC address and serial number the controller gave), every result stored once under
// it, and the results already stored are nothing new, not an error.
TEST_F(TransferEthernetRepeatedRuns, RunsFromATypedAddressUpdateOneStoredController)
{
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(31u, sizes(2, 12)));
    listenTls(controller);
    const SimulatedControllerData& data = controller.data();
    const QString mac = QString::fromUtf8(data.description().getSMacAddress().c_str());
    const QString serial = QString::fromUtf8(data.description().getSSerialNumber().c_str());

    ASSERT_TRUE(run(typed(controller)));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    ASSERT_EQ(count(QStringLiteral("Controllers_table")), 1);
    const int id = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0).toInt();
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_MAC FROM Controllers_table")), QVariantList{mac});
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_serial FROM Controllers_table")), QVariantList{serial});
    EXPECT_EQ(count(QStringLiteral("Result_table")), 24);

    StandInApplication::instance()->clearQuestions();
    ASSERT_TRUE(run(typed(controller)));
    // The stored controller is offered for update, as for a listed one.
    EXPECT_EQ(StandInApplication::instance()->questions().size(), 1);
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 1);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 24);

    ASSERT_TRUE(controller.data().addResults(data.unitIds().front(), 3));
    ASSERT_TRUE(run(typed(controller)));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    EXPECT_EQ(count(QStringLiteral("Controllers_table")), 1);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 27);
    EXPECT_EQ(count(QStringLiteral("Result_table"), QStringLiteral("res_cUniqueIdentifier = %1").arg(id)), 27);
    EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 27 * 2);
    EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
}

// A unit whose ring buffer production overwrites while its packages are read: each package read first adds
// results and drops as many of the oldest, so a package comes back without its first ids. Nothing is asked
// twice, every stored result keeps its tool rows, and no storage error is shown.
TEST_F(TransferEthernetRepeatedRuns, ARingBufferOverwrittenDuringTheTransferKeepsEveryResultsToolRows)
{
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(37u, sizes(1, 80)));
    const uint32_t unit = controller.data().unitIds().front();
    controller.data().setRingBuffer(unit, 80, 5);
    listenTls(controller);

    ASSERT_TRUE(run(known(controller)));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_FALSE(resultsMarkedFailed());
    const int stored = count(QStringLiteral("Result_table"));
    EXPECT_GT(stored, 40);
    EXPECT_EQ(
        column(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_resNum FROM Result_table)")).value(0).toInt(),
        stored);
    EXPECT_EQ(resultsWithoutTheirToolRows(), 0);
    EXPECT_EQ(count(QStringLiteral("Tools_table")), stored * 2);
    // Each package read overwrote 5 results: the packages did not ask any id again.
    EXPECT_EQ(controller.data().lastResultId(unit), 80u + 5u * static_cast<uint32_t>(controller.countReceived(243)));
    EXPECT_EQ(controller.countReceived(243), 5);
}

// Result numbers unsigned to their top: one controller's cross 2147483647, the other's end at 4294967295. The first
// run asks each number once and stores every result, curve and PSet once; after new results a later run asks the
// newest stored number to check it, then each new number once, and stores the new ones only. A range that ends at
// 4294967295 ends there: nothing is asked past it.
TEST_F(TransferEthernetRepeatedRuns, ResultNumbersUpTo4294967295AreEachReadOnce)
{
    const struct {
        uint32_t seed;
        quint32 firstResult;
    } presses[] = {{41u, 2147483648u - 20u}, {43u, 4294967296u - 40u}};
    constexpr uint32_t kResults = 25;
    constexpr uint32_t kAdded = 15;
    std::vector<std::unique_ptr<SimulatedController>> controllers;
    QList<ControllerInfo> entries;
    for (const auto& press : presses) {
        auto made = sizes(1, kResults);
        made.firstResultId = press.firstResult;
        controllers.push_back(std::make_unique<SimulatedController>());
        controllers.back()->setData(std::make_unique<SimulatedControllerData>(press.seed, made));
        listenTls(*controllers.back());
        entries << known(*controllers.back());
    }

    ASSERT_TRUE(run(entries));
    EXPECT_TRUE(manager->context()->getStorageErrors().isEmpty());
    EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const SimulatedController& controller = *controllers[i];
        EXPECT_EQ(askedIds(controller), once(presses[i].firstResult, presses[i].firstResult + kResults - 1)) << i;
        // Several results an answer.
        EXPECT_LT(controller.countReceived(243), 5) << i;
    }
    expectStoredOnce({{presses[0].firstResult, kResults}, {presses[1].firstResult, kResults}}, 2 * 3);

    QList<int> sent;
    for (auto& controller : controllers) {
        sent << controller->countReceived(243);
        ASSERT_TRUE(controller->data().addResults(controller->data().unitIds().front(), kAdded));
    }
    ASSERT_TRUE(run(entries));
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const quint32 newest = presses[i].firstResult + kResults - 1;
        expectAskedAbove(*controllers[i], sent.at(static_cast<int>(i)), newest, newest + kAdded);
    }
    expectStoredOnce({{presses[0].firstResult, kResults + kAdded}, {presses[1].firstResult, kResults + kAdded}}, 2 * 3);
}

// A first run that ends after its first package of numbers up to 4294967295 (the controller no longer answers):
// the run after it asks the newest stored number to check it and then each number above it once, and every
// result, curve and PSet is stored once.
TEST_F(TransferEthernetRepeatedRuns, ARunInterruptedBelow4294967295IsResumedAboveTheNewestStored)
{
    auto made = sizes(1, 40);
    made.firstResultId = 4294967296u - 40u;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(53u, made));
    QObject::connect(&controller, &SimulatedController::frameReceived, &controller, [&controller](int frame) {
        if (frame == 243)
            controller.ignore(243);
    });
    listenTls(controller);

    ASSERT_TRUE(run(known(controller)));
    ASSERT_EQ(storedNumbers(), numbers({{4294967256u, 16}}));

    QObject::disconnect(&controller, &SimulatedController::frameReceived, nullptr, nullptr);
    controller.ignore(243, false);
    const int sent = controller.countReceived(243);
    ASSERT_TRUE(run(known(controller)));
    expectAskedAbove(controller, sent, 4294967271u, 4294967295u);
    expectStoredOnce({{4294967256u, 40}}, 3);
}

// A counter that wrapped past 4294967295: the controller's first number lies above its last. Nothing of it is
// asked or stored, as of a unit without results, but the run says why, in the results column and in its summary.
TEST_F(TransferEthernetRepeatedRuns, AWrappedResultCounterIsNotReadAndSaysWhy)
{
    auto made = sizes(1, 20);
    made.firstResultId = 4294967296u - 10u;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(47u, made));
    const uint32_t unit = controller.data().unitIds().front();
    ASSERT_EQ(controller.data().firstResultId(unit), 4294967286u);
    ASSERT_EQ(controller.data().lastResultId(unit), 9u);
    listenTls(controller);

    ASSERT_TRUE(run(known(controller)));
    EXPECT_EQ(controller.countReceived(240), 1);
    EXPECT_EQ(controller.countReceived(243), 0);
    EXPECT_EQ(count(QStringLiteral("Result_table")), 0);
    EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 0);
    EXPECT_TRUE(resultsMarkedFailed());
    // The reason names the numbers the controller gave.
    const QList<ContextError> errors = manager->context()->getTransferErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_RESULT_COUNTER_WRAPPED);
    EXPECT_EQ(errors.first().getValue().toString(), QStringLiteral("first 4294967286, last 9"));
    EXPECT_EQ(resultReasons(), QStringList{transferErrorText(TRANSFER_ERROR_RESULT_COUNTER_WRAPPED,
                                                             {QStringLiteral("first 4294967286, last 9")})});
    LoadInfoDialog::getInstance()->showInfo();
    EXPECT_TRUE(LoadInfoDialog::getInstance()->runStateText().startsWith(
        LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS")));
}

} // namespace

#include "TransferEthernetRepeatedRunsTest.moc"
