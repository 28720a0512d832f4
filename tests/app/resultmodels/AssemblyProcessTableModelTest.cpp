// AssemblyProcessTableModel over a results database made from the template: the same rows, headers and flags
// as the table model that ran its statement on the GUI thread, for plain, filtered, sorted and aliased
// statements; the statement run on the worker while the GUI thread goes on answering; the latest request
// winning over the ones still waiting or in hand; a failed statement leaving the rows; the announced switch to
// another file asking again.
#include "FactoryTestSupport.h"

#include "EventWait.h"

#include "database/Datas.h"
#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultmodels/TableModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace assemblyprocesstablemodeltest {

const QString kUnitStatement = QStringLiteral(
    "SELECT res_resNum, res_status, res_date FROM Result_table WHERE res_tuID=:tuID");

Filter statusIs(int status)
{
    Filter filter;
    filter.values["Value"] = status;
    filter.operators["Value"] = "=";
    return filter;
}

class AssemblyProcessTableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = factorytest::loadedSampleResults();
        ASSERT_TRUE(Datas::getInstance()->getDataBase() && Datas::getInstance()->getDataBase()->isOpen());
        m_model.reset(new AssemblyProcessTableModel);
        m_tester.reset(
            new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    void TearDown() override
    {
        m_tester.reset();
        m_model.reset();
        Datas::deleteInstance();
        m_folder.reset();
    }

    // Runs ask on the model and waits for its answer; false when none came or it showed no rows.
    bool answered(const std::function<void()>& ask)
    {
        QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
        ask();
        return arrived.wait(10000) && arrived.first().first().toBool();
    }
    void showUnitOne()
    {
        ASSERT_TRUE(answered([&] { m_model->setStatement(kUnitStatement, {{":tuID", 1}}, true); }));
        ASSERT_TRUE(answered([&] { m_model->sort(0, Qt::AscendingOrder); }));
    }
    static QVariantList column(const QAbstractItemModel& model, int c)
    {
        QVariantList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.data(model.index(row, c)).toInt();
        return values;
    }

    std::unique_ptr<apptest::DataFolder> m_folder;
    std::unique_ptr<AssemblyProcessTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Each case once through the table model, which runs it on the GUI thread's connection, and once through the
// worker: the same cells, headers and flags, and the same statement run.
TEST_F(AssemblyProcessTableModelTest, ShowsWhatTheTableModelShowed)
{
    struct Case {
        const char* name;
        QString statement;
        bool hasWhere;
        QMap<QString, QVariant> bound;
        QMap<QString, Filter> filters;
        int sortColumn; // -1: none
        Qt::SortOrder order;
        QVariantList firstColumn;
    };
    const QList<Case> cases = {
        {"plain", kUnitStatement, true, {{":tuID", 1}}, {}, -1, Qt::AscendingOrder, {1, 10, 11, 3, 4}},
        {"sorted", kUnitStatement, true, {{":tuID", 1}}, {}, 0, Qt::AscendingOrder, {1, 3, 4, 10, 11}},
        {"filtered", kUnitStatement, true, {{":tuID", 1}}, {{"res_status", statusIs(0)}}, -1, Qt::AscendingOrder, {4}},
        {"filtered and sorted",
         kUnitStatement,
         true,
         {{":tuID", 1}},
         {{"res_status", statusIs(1)}},
         2,
         Qt::DescendingOrder,
         {11, 10, 3, 1}},
        {"aliased and sorted",
         "SELECT r.res_resNum , r.res_date FROM Result_table AS r WHERE r.res_tuID=:tuID",
         true,
         {{":tuID", 1}},
         {},
         1,
         Qt::DescendingOrder,
         {11, 10, 4, 3, 1}},
        {"the assembly processes",
         "SELECT ap_num, ap_status, '' AS ap_GUID FROM AssemblyProcessResults_table",
         false,
         {},
         {},
         0,
         Qt::DescendingOrder,
         {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableModel before(nullptr, *Datas::getInstance()->getDataBase());
        QueryFilterFactory filters;
        for (auto it = c.filters.cbegin(); it != c.filters.cend(); ++it)
            filters.addFilter(it.key(), it.value());
        ASSERT_TRUE(before.setStatementWithTranslation(c.statement, c.bound, filters, c.hasWhere));
        if (c.sortColumn >= 0)
            before.sort(c.sortColumn, c.order);

        m_model.reset();
        m_tester.reset();
        m_model.reset(new AssemblyProcessTableModel);
        m_tester.reset(
            new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        ASSERT_TRUE(answered([&] { m_model->setStatement(c.statement, c.bound, c.hasWhere); }));
        for (auto it = c.filters.cbegin(); it != c.filters.cend(); ++it)
            ASSERT_TRUE(answered([&] { m_model->addFilter(it.key(), it.value()); }));
        if (c.sortColumn >= 0) {
            ASSERT_TRUE(answered([&] { m_model->sort(c.sortColumn, c.order); }));
        }

        EXPECT_EQ(column(*m_model, 0), c.firstColumn);
        EXPECT_EQ(column(before, 0), c.firstColumn);
        EXPECT_EQ(m_model->shownStatement(), before.query().lastQuery());
        ASSERT_EQ(m_model->rowCount(), before.rowCount());
        ASSERT_EQ(m_model->columnCount(), before.columnCount());
        for (int col = 0; col < before.columnCount(); ++col) {
            for (int role : {int(Qt::DisplayRole), int(Qt::UserRole)})
                EXPECT_EQ(m_model->headerData(col, Qt::Horizontal, role).toString(),
                          before.headerData(col, Qt::Horizontal, role).toString())
                    << col << " " << role;
            EXPECT_EQ(m_model->headerKey(col), before.headerKey(col)) << col;
            for (int row = 0; row < before.rowCount(); ++row) {
                EXPECT_EQ(m_model->data(m_model->index(row, col)), before.data(before.index(row, col)))
                    << row << " " << col;
                EXPECT_EQ(m_model->flags(m_model->index(row, col)), before.flags(before.index(row, col)));
            }
        }
    }
    EXPECT_EQ(int(m_model->flags(QModelIndex())), 0);
}

// While the worker holds the statement, the GUI thread keeps answering (a timer fires) and the model shows what
// it showed; the read runs on the worker's thread, never on the GUI thread.
TEST_F(AssemblyProcessTableModelTest, TheStatementRunsOnTheWorkerWhileTheGuiThreadAnswers)
{
    showUnitOne();
    QSemaphore entered;
    QSemaphore release;
    std::atomic<QThread*> readOn{nullptr};
    m_model->rowsThread()->setBeforeReadHook([&] {
        readOn = QThread::currentThread();
        entered.release();
        release.acquire();
    });
    QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
    m_model->addFilter("res_status", statusIs(0));
    ASSERT_TRUE(EventWait::until([&] { return entered.available() > 0; }, 10000));
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    EXPECT_TRUE(EventWait::until([&] { return fired; }, 5000)) << "the GUI thread waited for the read";
    EXPECT_TRUE(m_model->isLoading());
    EXPECT_EQ(column(*m_model, 0), (QVariantList{1, 3, 4, 10, 11})) << "the rows shown stay until the answer";
    release.release();
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(column(*m_model, 0), (QVariantList{4}));
    EXPECT_NE(readOn.load(), nullptr);
    EXPECT_NE(readOn.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(readOn.load(), m_model->rowsThread());
    EXPECT_FALSE(m_model->isLoading());
}

// Requests made while one is read: the one in hand and the ones replaced never reach the model, the last does.
TEST_F(AssemblyProcessTableModelTest, TheLatestRequestWinsAndStaleRepliesAreDropped)
{
    showUnitOne();
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> reads{0};
    m_model->rowsThread()->setBeforeReadHook([&] {
        if (reads++ == 0) {
            entered.release();
            release.acquire();
        }
    });
    QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->addFilter("res_status", statusIs(0));
    ASSERT_TRUE(EventWait::until([&] { return entered.available() > 0; }, 10000));
    m_model->sort(0, Qt::DescendingOrder);
    m_model->addFilter("res_status", statusIs(1));
    release.release();
    ASSERT_TRUE(arrived.wait(10000));
    QTest::qWait(200);
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(reads.load(), 2) << "the replaced request was never read";
    EXPECT_EQ(column(*m_model, 0), (QVariantList{11, 10, 3, 1}));
}

// Another selection's statement starts from no column filter and no sort, as the table's feed always did.
TEST_F(AssemblyProcessTableModelTest, ANewStatementDropsTheFiltersAndTheSort)
{
    showUnitOne();
    ASSERT_TRUE(answered([&] { m_model->addFilter("res_status", statusIs(0)); }));
    ASSERT_EQ(column(*m_model, 0), (QVariantList{4}));
    ASSERT_TRUE(answered([&] { m_model->setStatement(kUnitStatement, {{":tuID", 1}}, true); }));
    EXPECT_EQ(m_model->rowCount(), 5);
    EXPECT_EQ(m_model->shownStatement(), kUnitStatement);
}

TEST_F(AssemblyProcessTableModelTest, AFailedStatementLeavesTheRowsShown)
{
    showUnitOne();
    QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setStatement("SELECT res_resNum, no_such_column FROM Result_table", {}, false);
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_FALSE(arrived.first().first().toBool());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(m_model->columnCount(), 3);
    EXPECT_EQ(column(*m_model, 0), (QVariantList{1, 3, 4, 10, 11}));
}

TEST_F(AssemblyProcessTableModelTest, AnAnnouncedSwitchToAnotherFileAsksAgain)
{
    showUnitOne();
    const QString other = m_folder->file("other.db");
    apptest::copyTemplate(other);
    apptest::runSql(other, {"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_tuID, "
                            "res_status) VALUES ('7', '7', 70, 1, 1), ('8', '8', 80, 1, 0), ('9', '9', 90, 2, 1)"});
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    ASSERT_TRUE(answered([] { Datas::getInstance()->emitDataBaseChange(); }));
    EXPECT_EQ(column(*m_model, 0), (QVariantList{70, 80}));
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, Qt::UserRole).toString(), "res_resNum");
}

} // namespace assemblyprocesstablemodeltest
