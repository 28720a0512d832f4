// ModelsMakerThread over results databases made by the results-database maker: a new build hands the model
// over and the row thread counts the selection after the first page (which comes first, and the count
// then tells the pages and the last page), an update counts what was stored since, view mode 0 only
// warns; with builds held at a step by the test: the latest request wins, a stop abandons the build, a reply
// of an earlier request is dropped, a switch of the results database builds again on the new file, and
// destruction stops a build in hand. Also the sort kept from the view, the model replaced with its page size,
// and a count that fails. Run under ThreadSanitizer with the worker tests.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "ExclusiveLock.h"
#include "FactoryTestSupport.h"
#include "LoadedSettings.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "resultmodels/ModelsMakerThread.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlDriver>

#include <gtest/gtest.h>

#include <atomic>

#include <sqlite3.h>

namespace modelsmakerthreadtest {

// Made before the data folder of the fixture, which would make a core application without widgets.
struct ModelsMakerApplication {
    ModelsMakerApplication() { factorytest::ensureApplication(); }
};

// Holds the first build that reaches a step until released, or until its request is no longer the latest.
class StepGate {
public:
    explicit StepGate(const char* step) : m_step(step) {}
    void install(ModelsMakerThread& thread)
    {
        ModelsMakerThread* target = &thread;
        thread.setStepHook([this, target](const char* step, quint64 token) {
            if (qstrcmp(step, m_step) != 0 || m_held.fetch_add(1) != 0)
                return;
            m_entered.release();
            while (!m_open.tryAcquire(1, 5))
                if (target->currentToken() != token)
                    return;
        });
    }
    // Waits until a build is held.
    bool entered() { return m_entered.tryAcquire(1, 10000); }
    void open() { m_open.release(); }

private:
    const char* m_step;
    std::atomic<int> m_held{0};
    QSemaphore m_entered;
    QSemaphore m_open;
};

class ModelsMaker : private ModelsMakerApplication, public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.reset(new apptest::DataFolder);
        m_settings.reset(new apptest::LoadedSettings());
        QDir().mkpath(AppFolders::dataBasesFolder());
        make(Datas::defaultDataBasePath(), 6);
        Datas* datas = Datas::getInstance();
        ASSERT_TRUE(datas->loadDataBase());
        ASSERT_TRUE(datas->connectDataBase());
        ASSERT_TRUE(datas->initialize());
        m_thread.reset(new ModelsMakerThread());
    }
    void TearDown() override
    {
        m_thread.reset();
        Datas::deleteInstance();
        m_settings.reset();
        m_folder.reset();
    }

    // Two controllers of two units each, resultsPerUnit tightening results a unit, no curves.
    static void make(const QString& path, uint32_t resultsPerUnit)
    {
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, resultsPerUnit);
        sizes.controller.curves = false;
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(path, 7, sizes, error)) << error.toStdString();
    }
    // The results of the views (tightenings, loosenings, batch increments and decrements) of a controller, and
    // of one of its units when unit is not negative, counted straight in the loaded file.
    static int expectedCount(int controller, int unit = -1)
    {
        QString statement = QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type BETWEEN 1 AND 4 AND "
                                           "res_cUniqueIdentifier = %1")
                                .arg(controller);
        if (unit >= 0)
            statement += QStringLiteral(" AND res_tuID = %1").arg(unit);
        return apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(), statement).value(0).toInt();
    }
    static int firstUnit(int controller)
    {
        return apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(),
                                     QStringLiteral("SELECT MIN(res_tuID) FROM Result_table WHERE "
                                                    "res_cUniqueIdentifier = %1")
                                         .arg(controller))
            .value(0)
            .toInt();
    }
    static QList<QVariant> controllerSelection(int controller)
    {
        return {QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1"), controller};
    }
    static QList<QVariant> unitSelection(int controller, int unit) { return controllerSelection(controller) << unit; }
    void build(int kind, const QList<QVariant>& selection, bool isUpdate = false)
    {
        m_thread->setSelection(kind, selection);
        m_thread->start(VIEW_MODE_PROFILE_TREE, isUpdate);
    }
    int recordCount() const { return m_thread->model()->rowMaker()->recordCount(); }
    // The count of the view handed over, once known: as the result view does with a new model, the first page
    // is asked for, and the row thread counts the view after it.
    int countedRecords()
    {
        ProfileResultTreeModel* model = m_thread->model();
        QSignalSpy counts(model, &ProfileResultTreeModel::sg_resultCount);
        model->rowMaker()->loadNext();
        EXPECT_TRUE(counts.count() > 0 || counts.wait(20000)) << "the count came";
        return recordCount();
    }

    std::unique_ptr<apptest::DataFolder> m_folder;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<ModelsMakerThread> m_thread;
};

TEST_F(ModelsMaker, ANewBuildHandsTheModelOverWithTheCountOfTheSelection)
{
    QAbstractItemModelTester tester(m_thread->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int unit = firstUnit(2);
    const struct {
        int kind;
        QList<QVariant> selection;
        int expected;
    } builds[] = {
        {ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1), expectedCount(1)},
        {ResultToolRowHybridFilterFactory::SELECTION_UNIT, unitSelection(2, unit), expectedCount(2, unit)},
    };
    ASSERT_GT(builds[0].expected, builds[1].expected);
    ASSERT_GT(builds[1].expected, 0);
    for (const auto& b : builds) {
        SCOPED_TRACE(b.kind);
        QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
        QSignalSpy screen(m_thread.get(), &ModelsMakerThread::sg_displayLoadingScreen);
        build(b.kind, b.selection);
        EXPECT_TRUE(m_thread->isLoading());
        ASSERT_TRUE(models.wait(10000));
        EXPECT_EQ(qvariant_cast<ProfileResultTreeModel*>(models.at(0).at(0)), m_thread->model());
        EXPECT_FALSE(models.at(0).at(1).toBool());
        ASSERT_EQ(screen.count(), 1);
        EXPECT_TRUE(screen.at(0).at(0).toBool());
        EXPECT_EQ(countedRecords(), b.expected);
        // The model's factory keeps what the statement was written for.
        ResultToolRowHybridFilterFactory* factory = m_thread->model()->filterFactory();
        EXPECT_EQ(factory->selectionKind(), b.kind);
        EXPECT_FALSE(factory->lastStatement().isEmpty());
        EXPECT_FALSE(models.wait(100)) << "one model a build";
    }
}

TEST_F(ModelsMaker, TheFirstPageComesBeforeTheCountWhichThenTellsThePagesAndTheLastPage)
{
    const int pageSize = 5;
    emit m_thread->sg_pageSizeChange(pageSize);
    const int expected = expectedCount(1);
    ASSERT_GT(expected, 2 * pageSize);
    const int pages = (expected + pageSize - 1) / pageSize;
    ProfileResultTreeModel* model = m_thread->model();
    // What the views hear from the model, in order.
    QStringList heard;
    QObject::connect(model, &ProfileResultTreeModel::updated, [&heard] { heard << QStringLiteral("page"); });
    QObject::connect(model, &ProfileResultTreeModel::sg_resultCount,
                     [&heard](bool, int count) { heard << QStringLiteral("count %1").arg(count); });
    QObject::connect(model, qOverload<int, int, bool>(&ProfileResultTreeModel::sg_pageCount),
                     [&heard](int count, int, bool) { heard << QStringLiteral("pages %1").arg(count); });
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(models.wait(10000));
    EXPECT_TRUE(heard.isEmpty()) << heard.join(QLatin1Char(',')).toStdString();
    // Waits for the last thing the count brings, the number of pages, however the threads run meanwhile.
    const QString pagesTold = QStringLiteral("pages %1").arg(pages);
    QSignalSpy pageCounts(model, qOverload<int, int, bool>(&ProfileResultTreeModel::sg_pageCount));
    model->rowMaker()->loadNext();
    while (!heard.contains(pagesTold))
        ASSERT_TRUE(pageCounts.wait(20000)) << heard.join(QLatin1Char(',')).toStdString();
    const QString told = heard.join(QLatin1Char(','));
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.first(), QStringLiteral("page")) << told.toStdString();
    EXPECT_EQ(heard.count(QStringLiteral("page")), 1) << told.toStdString();
    const int countAt = heard.indexOf(QStringLiteral("count %1").arg(expected));
    EXPECT_GT(countAt, 0) << told.toStdString();
    EXPECT_GT(heard.indexOf(QStringLiteral("pages %1").arg(pages), countAt), countAt) << told.toStdString();
    EXPECT_EQ(recordCount(), expected);
    EXPECT_EQ(model->pageCount(), pages);
    EXPECT_EQ(model->pageTable().size(), pages);

    // The last page holds what is left.
    QSignalSpy refreshed(model, &ProfileResultTreeModel::refresh);
    model->lastPage();
    while (model->currentPage() != pages - 1)
        ASSERT_TRUE(refreshed.wait(20000));
    EXPECT_EQ(model->currentPage(), pages - 1);
    EXPECT_EQ(model->rowCount(), expected - (pages - 1) * pageSize);
    EXPECT_EQ(model->pageCount(), pages);
}

TEST_F(ModelsMaker, AnUpdateCountsTheResultsStoredSince)
{
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(models.wait(10000));
    const int before = countedRecords();
    // Three more results of controller 1, as copies under new numbers and GUIDs.
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(),
                    {QStringLiteral("CREATE TEMP TABLE copies AS SELECT * FROM Result_table WHERE "
                                    "res_cUniqueIdentifier = 1 AND res_type = 1 LIMIT 3"),
                     QStringLiteral("UPDATE copies SET res_resNum = res_resNum + 100000, "
                                    "res_GUIDFirstPart = res_GUIDFirstPart || 'x'"),
                     QStringLiteral("INSERT INTO Result_table SELECT * FROM copies")});
    QSignalSpy screen(m_thread.get(), &ModelsMakerThread::sg_displayLoadingScreen);
    models.clear();
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1), true);
    ASSERT_TRUE(models.wait(10000));
    EXPECT_TRUE(models.at(0).at(1).toBool());
    EXPECT_EQ(screen.count(), 0);
    EXPECT_EQ(countedRecords(), before + 3);
    EXPECT_EQ(recordCount(), expectedCount(1));
}

// A build whose first connection another program's lock keeps out tells the wait while it lasts, and its end before
// the model comes: then the view counts as without the lock.
TEST_F(ModelsMaker, AWaitForAHeldFileIsToldUntilTheModelComes)
{
    const int expected = expectedCount(1);
    ASSERT_GT(expected, 0);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    QSignalSpy told(m_thread.get(), &ModelsMakerThread::sg_fileHeld);
    {
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
        ASSERT_TRUE(told.wait(20000));
        // Told while the file is still held: no model yet.
        EXPECT_TRUE(told.at(0).at(0).toBool());
        EXPECT_EQ(models.count(), 0);
        ASSERT_TRUE(lock.release());
    }
    ASSERT_TRUE(models.count() > 0 || models.wait(20000));
    ASSERT_EQ(told.count(), 2);
    EXPECT_FALSE(told.at(1).at(0).toBool());
    EXPECT_EQ(countedRecords(), expected);
}

TEST_F(ModelsMaker, ViewModeZeroOnlyWarns)
{
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    QSignalSpy screen(m_thread.get(), &ModelsMakerThread::sg_displayLoadingScreen);
    QSignalSpy stopped(m_thread.get(), &ModelsMakerThread::sg_stopLoading);
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture capture;
    m_thread->setSelection(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    m_thread->start(VIEW_MODE_ASSEMBLY_PROCESS, false);
    m_thread->wait();
    EXPECT_FALSE(models.wait(100));
    EXPECT_TRUE(capture.contains("View mode unknown")) << capture.text();
    EXPECT_EQ(screen.count(), 0);
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_TRUE(m_thread->model()->filterFactory()->lastStatement().isEmpty()) << "the model stays as it was";
}

// The statements of a build are prepared on the thread's connection only: the GUI thread's sees none (SQLite
// asks a connection's authorizer about every statement it prepares), whether a new selection or an update.
TEST_F(ModelsMaker, ABuildPreparesNoStatementOnTheGuiThreadsConnection)
{
    const QVariant handle = Datas::getInstance()->getDataBase()->driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* gui = *static_cast<sqlite3* const*>(handle.constData());
    int prepared = 0;
    const auto count = [](void* counter, int, const char*, const char*, const char*, const char*) {
        ++*static_cast<int*>(counter);
        return SQLITE_OK;
    };
    for (bool isUpdate : {false, true}) {
        SCOPED_TRACE(isUpdate);
        prepared = 0;
        QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
        sqlite3_set_authorizer(gui, count, &prepared);
        build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1), isUpdate);
        sqlite3_set_authorizer(gui, nullptr, nullptr);
        EXPECT_EQ(prepared, 0);
        ASSERT_TRUE(models.wait(10000));
        EXPECT_EQ(countedRecords(), expectedCount(1));
    }
}

TEST_F(ModelsMaker, TheLatestRequestWins)
{
    StepGate gate("row");
    gate.install(*m_thread);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(gate.entered());
    const int unit = firstUnit(1);
    build(ResultToolRowHybridFilterFactory::SELECTION_UNIT, unitSelection(1, unit));
    gate.open();
    ASSERT_TRUE(models.wait(10000));
    EXPECT_FALSE(models.wait(200)) << "the first build hands nothing over";
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(countedRecords(), expectedCount(1, unit));
    EXPECT_EQ(m_thread->model()->filterFactory()->selectionKind(),
              int(ResultToolRowHybridFilterFactory::SELECTION_UNIT));
}

TEST_F(ModelsMaker, AStopAbandonsTheBuildInHand)
{
    StepGate gate("count");
    gate.install(*m_thread);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    QSignalSpy stopped(m_thread.get(), &ModelsMakerThread::sg_stopLoading);
    QSignalSpy aborted(m_thread->model()->rowMaker(), &ResultRowMakerThread::sg_aborted);
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(gate.entered());
    // The build has a connection of its own, given back when the thread ends.
    QStringList opened = QSqlDatabase::connectionNames();
    for (const QString& name : connectionsBefore)
        opened.removeAll(name);
    EXPECT_EQ(opened.size(), 1) << opened.join(QLatin1Char(' ')).toStdString();
    const int abortedBefore = aborted.count();
    m_thread->stopLoading();
    for (const QString& name : opened)
        EXPECT_FALSE(QSqlDatabase::connectionNames().contains(name)) << name.toStdString();
    EXPECT_FALSE(m_thread->isRunning());
    EXPECT_FALSE(m_thread->isLoading());
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_GT(aborted.count(), abortedBefore) << "the stop reaches the row thread";
    EXPECT_FALSE(models.wait(200));
    EXPECT_EQ(m_thread->model()->rowCount(), 0);
    EXPECT_EQ(recordCount(), 0) << "nothing was handed to the row thread";
}

TEST_F(ModelsMaker, TheReplyOfAnEarlierRequestIsDropped)
{
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture capture;
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    // The first build ends and its reply waits in the event queue while the second request is made.
    m_thread->wait();
    const int unit = firstUnit(2);
    build(ResultToolRowHybridFilterFactory::SELECTION_UNIT, unitSelection(2, unit));
    ASSERT_TRUE(models.wait(10000));
    EXPECT_FALSE(models.wait(200));
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(countedRecords(), expectedCount(2, unit));
    EXPECT_TRUE(capture.contains("reply of an earlier request dropped")) << capture.text();
}

TEST_F(ModelsMaker, ASwitchOfTheResultsDatabaseBuildsAgainOnTheNewFile)
{
    const QString other = m_folder->file(QStringLiteral("other.db"));
    make(other, 9);
    StepGate gate("count");
    gate.install(*m_thread);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(gate.entered());
    const int before = expectedCount(1);
    Datas* datas = Datas::getInstance();
    ASSERT_TRUE(datas->loadUserDataBase(other));
    datas->emitDataBaseChange();
    gate.open();
    ASSERT_TRUE(models.wait(10000));
    EXPECT_FALSE(models.wait(200));
    EXPECT_EQ(models.count(), 1);
    EXPECT_GT(expectedCount(1), before);
    EXPECT_EQ(countedRecords(), expectedCount(1)) << "counted in the new file";
}

TEST_F(ModelsMaker, DestructionStopsTheBuildInHand)
{
    StepGate gate("count");
    gate.install(*m_thread);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    QSignalSpy stopped(m_thread.get(), &ModelsMakerThread::sg_stopLoading);
    QPointer<ProfileResultTreeModel> model(m_thread->model());
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(gate.entered());
    m_thread.reset();
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_TRUE(model.isNull()) << "the model goes with the thread";
    EXPECT_EQ(models.count(), 0);
    QCoreApplication::sendPostedEvents();
}

TEST_F(ModelsMaker, ASortChosenInTheViewStaysForTheNextBuild)
{
    emit m_thread->model()->sg_updatesortProfile(QStringLiteral(" res_date"), true);
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(models.wait(10000));
    const QString statement = m_thread->model()->filterFactory()->lastStatement();
    EXPECT_TRUE(statement.endsWith(QStringLiteral(" ORDER BY  res_date ASC,Result_table.rowid ASC")))
        << statement.toStdString();
    EXPECT_EQ(m_thread->model()->profile().sSortColumn, QStringLiteral(" res_date"));
}

TEST_F(ModelsMaker, AResetModelKeepsThePageSizeAndTheRelays)
{
    QPointer<ProfileResultTreeModel> old(m_thread->model());
    emit m_thread->sg_pageSizeChange(25);
    EXPECT_EQ(old->pageSize(), 25);
    m_thread->resetModel();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(m_thread->model(), nullptr);
    EXPECT_EQ(m_thread->model()->pageSize(), 25);
    emit m_thread->sg_pageSizeChange(40);
    EXPECT_EQ(m_thread->model()->pageSize(), 40);
    // The new model's relays and its row thread's stop.
    QSignalSpy relayed(m_thread.get(), &ModelsMakerThread::sg_allIsLoaded);
    emit m_thread->model()->sg_AllIsLoaded();
    EXPECT_EQ(relayed.count(), 1);
    QSignalSpy aborted(m_thread->model()->rowMaker(), &ResultRowMakerThread::sg_aborted);
    m_thread->stopLoading();
    EXPECT_EQ(aborted.count(), 1);
    // And it builds.
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(2));
    ASSERT_TRUE(models.wait(10000));
    EXPECT_EQ(countedRecords(), expectedCount(2));
}

TEST_F(ModelsMaker, ACountThatFailsStillHandsTheModelOverEmpty)
{
    const QString file = Datas::getInstance()->getDatabaseLocation();
    // Between the row statement and the count, the unit table goes away.
    m_thread->setStepHook([file](const char* step, quint64) {
        if (qstrcmp(step, "count") == 0)
            apptest::runSql(file, {QStringLiteral("ALTER TABLE TighteningUnits_table RENAME TO gone_table")});
    });
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture capture;
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(models.wait(10000));
    EXPECT_EQ(countedRecords(), 0);
    EXPECT_EQ(m_thread->model()->rowCount(), 0);
    EXPECT_TRUE(capture.contains("SQL Error")) << capture.text();
}

TEST_F(ModelsMaker, AnUpdateWithoutAnEarlierBuildHandsOverNothingButTheModel)
{
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture capture;
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1), true);
    ASSERT_TRUE(models.wait(10000));
    EXPECT_TRUE(models.at(0).at(1).toBool());
    EXPECT_EQ(recordCount(), 0);
    EXPECT_TRUE(capture.contains("pQuery is null.")) << capture.text();
}

TEST_F(ModelsMaker, TheSavedColumnFiltersNarrowTheCount)
{
    struct_FilterConfiguration numbers;
    numbers.value = QStringLiteral("1-3");
    m_thread->setFilters({{PROFILE_COL_RESULT_NUMBER, numbers}});
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER, controllerSelection(1));
    ASSERT_TRUE(models.wait(10000));
    EXPECT_TRUE(m_thread->model()->filterFactory()->hasFilter(PROFILE_COL_RESULT_NUMBER));
    const int expected = apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(),
                                               QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type "
                                                              "BETWEEN 1 AND 4 AND res_cUniqueIdentifier = 1 AND "
                                                              "res_resNum BETWEEN 1 AND 3"))
                             .value(0)
                             .toInt();
    ASSERT_GT(expected, 0);
    ASSERT_LT(expected, expectedCount(1));
    EXPECT_EQ(countedRecords(), expected);
}

// A spindle's list names the index of its tool rows: on a file without it, the list is built and counted all the
// same.
TEST_F(ModelsMaker, ASpindleOfAFileWithoutItsToolRowsIndexIsShownAndCounted)
{
    const int unit = firstUnit(1);
    const QList<QVariant> spindle = unitSelection(1, unit) << 1;
    QSignalSpy models(m_thread.get(), &ModelsMakerThread::sendCustomModels);
    build(ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, spindle);
    ASSERT_TRUE(models.wait(10000));
    const int expected = countedRecords();
    ASSERT_GT(expected, 0);
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(), {QStringLiteral("DROP INDEX IDX_TOOLS_SPINDLE_NUM")});
    build(ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, spindle);
    ASSERT_TRUE(models.wait(10000));
    EXPECT_EQ(countedRecords(), expected);
}

} // namespace modelsmakerthreadtest
