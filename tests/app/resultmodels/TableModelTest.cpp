// TableModel over a results database made from the template: rows, headers and flags under
// QAbstractItemModelTester, column filters and sorting re-running the statement, a failed statement, the
// language change, and the switch to another database file (the model's own query made again on the new
// connection). CurveSelectionDelegate: the toggle rules, and a click through a real table view.
#include "FactoryTestSupport.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "database/Datas.h"
#include "resultmodels/CurveSelectionDelegate.h"
#include "resultmodels/TableModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace tablemodeltest {

// Answers every text of the context "Datas" with "<key>"; installed for the life of the object.
class BracketTranslator : public QTranslator {
public:
    // Installing needs an application object, and Qt keeps a bare pointer to the translator, so
    // the destructor has to take it out again before the object goes. Copying is off because a
    // copy would not be the installed object.
    BracketTranslator() { QCoreApplication::installTranslator(this); }
    ~BracketTranslator() override { QCoreApplication::removeTranslator(this); }
    BracketTranslator(const BracketTranslator&) = delete;
    BracketTranslator& operator=(const BracketTranslator&) = delete;
    // No translation file is loaded here, so the base class would report itself empty, and
    // installTranslator sends its language change event only for a translator that is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string means "no answer here": Qt then asks the next installed translator and in
        // the end shows the source text. Texts of other contexts therefore stay as they are.
        if (QLatin1String(context) != QLatin1String("Datas"))
            return QString();
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }
};

// Counts the calls of queryUpdated, which lets a test tell a statement that ran again from one
// that was left alone, even where the rows come out the same. The override replaces the base
// handler and does not call it.
class CountingModel : public TableModel {
public:
    using TableModel::TableModel;
    void queryUpdated() override { ++updates; }
    int updates = 0;
};

class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = factorytest::loadedSampleResults();
        // A fatal failure in SetUp skips the test body but still runs TearDown, which copes with
        // the model and tester not made yet, since resetting an empty pointer does nothing.
        ASSERT_TRUE(Datas::getInstance()->getDataBase() && Datas::getInstance()->getDataBase()->isOpen());
        Datas* datas = Datas::getInstance();
        m_model.reset(new CountingModel(nullptr, *datas->getDataBase()));
        // The tester stays connected to the model for the whole test and checks it at every change
        // it signals. In Fatal mode a broken rule of the item-model contract ends the process
        // instead of failing one expectation.
        m_tester.reset(
            new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    void TearDown() override
    {
        // Taken down in the reverse order of making: the tester watches the model, the model holds
        // a query on the connection of Datas, and Datas works on files in the folder.
        m_tester.reset();
        m_model.reset();
        Datas::deleteInstance();
        m_folder.reset();
    }

    // Installs "SELECT res_resNum, res_status, res_date FROM Result_table WHERE res_tuID=:tuID" for unit 1.
    void installUnitOne(const QStringList& sortColumns = {"res_resNum"})
    {
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        query.prepare("SELECT res_resNum, res_status, res_date FROM Result_table WHERE res_tuID=:tuID");
        // The unit is bound, not written into the text, so each later run of the statement by a
        // filter or sort has to carry this value along. If it were lost, the row checks of the
        // tests would fail.
        query.bindValue(":tuID", 1);
        EXPECT_TRUE(m_model->setQueryWithTranslation(query, sortColumns, true, true, true));
    }
    // The cells of a column from top to bottom as the model shows them, so comparisons check the
    // order too. Values go through toInt, which makes NULL and text that is no number read as 0:
    // use it for number columns.
    QVariantList column(int c) const
    {
        QVariantList values;
        for (int row = 0; row < m_model->rowCount(); ++row)
            values << m_model->data(m_model->index(row, c)).toInt();
        return values;
    }

    std::unique_ptr<apptest::DataFolder> m_folder;
    std::unique_ptr<CountingModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// The value and its operator are matched by the shared key "Value"; both maps need the entry.
// statusIs(0) stands for the condition that the status equals 0.
Filter statusIs(int status)
{
    Filter filter;
    filter.values["Value"] = status;
    filter.operators["Value"] = "=";
    return filter;
}

TEST_F(TableModelTest, ShowsTheRowsWithTranslatedHeaders)
{
    installUnitOne();
    // Number 2 is absent because it belongs to another unit; it appears in the filter test below
    // once the statement has no unit condition.
    EXPECT_EQ(column(0), (QVariantList{1, 3, 4, 10, 11}));
    EXPECT_EQ(m_model->columnCount(), 3);
    EXPECT_EQ(m_model->updates, 1);
    const struct {
        int column;
        const char* key;
        const char* header;
    } headers[] = {
        {0, "res_resNum", "DCT_MOT_RESULTS"}, {1, "res_status", "DCT_MOT_STATUS"}, {2, "res_date", "DCT_MOT_DATE"}};
    // UserRole keeps the column's name in the database while DisplayRole gives its label. With no
    // translator installed the label is its own key, which is why plain DCT_ texts are expected.
    for (const auto& h : headers) {
        EXPECT_EQ(m_model->headerData(h.column, Qt::Horizontal, Qt::UserRole).toString(), h.key);
        EXPECT_EQ(m_model->headerData(h.column, Qt::Horizontal, Qt::DisplayRole).toString(), h.header);
        EXPECT_EQ(m_model->headerKey(h.column), h.key);
    }
    // Comparing the whole number catches a flag that was added as well as one that was lost. An
    // invalid index has no flags, not even enabled.
    EXPECT_EQ(int(m_model->flags(m_model->index(0, 0))), 113);
    EXPECT_EQ(int(m_model->flags(QModelIndex())), 0);
}

TEST_F(TableModelTest, FiltersAndSortsByRunningTheStatementAgain)
{
    installUnitOne();
    m_model->addFilter("res_status", statusIs(0));
    EXPECT_EQ(column(0), (QVariantList{4}));
    EXPECT_EQ(m_model->updates, 2);
    // A column the statement does not select: the statement runs unfiltered by it.
    Filter type;
    type.values["Value"] = 9;
    type.operators["Value"] = "=";
    m_model->addFilter("res_type", type);
    EXPECT_EQ(column(0), (QVariantList{4}));
    m_model->removeFilter("res_type");
    m_model->removeFilter("res_tuID");
    // The count by steps: installing gives 1, the status filter 2, the res_type filter 3 although
    // it changes no row, and its removal 4. No filter was set on res_tuID, so that call adds
    // nothing.
    EXPECT_EQ(m_model->updates, 4) << "removing an absent filter does not run the statement";
    // A second filter on the same column replaces the first. If both applied, a status would have
    // to be 0 and 1 at once and no row would be left.
    m_model->addFilter("res_status", statusIs(1));
    EXPECT_EQ(column(0), (QVariantList{1, 3, 10, 11}));
    m_model->sort(2, Qt::DescendingOrder);
    EXPECT_EQ(column(0), (QVariantList{11, 10, 3, 1}));
    EXPECT_TRUE(m_model->query().lastQuery().endsWith(" ORDER BY res_date DESC"))
        << m_model->query().lastQuery().toStdString();
    m_model->removeFilter("res_status");
    EXPECT_EQ(column(0), (QVariantList{11, 10, 4, 3, 1})) << "the sort survives the filter change";
    // A new base query keeps the filters unless told to reset them, and takes its own sort columns.
    m_model->addFilter("res_status", statusIs(0));
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    query.prepare("SELECT res_resNum, res_status FROM Result_table");
    m_model->setQueryWithTranslation(query, {"res_status", "res_resNum"}, false, false, false);
    // Number 2 shows that the unit condition went with the old statement, and the absence of
    // status 1 rows that the filter stayed. Both rows have status 0, so res_resNum decides, and 4
    // before 2 is the descending direction of the last sort call.
    EXPECT_EQ(column(0), (QVariantList{4, 2}));
    m_model->sort(0, Qt::AscendingOrder);
    EXPECT_TRUE(m_model->query().lastQuery().endsWith(" ORDER BY res_resNum ASC")) << "one sort column replaces all";
}

TEST_F(TableModelTest, SortsByTheColumnAsTheStatementQualifiesIt)
{
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    // The alias and the blank before the comma are deliberate input: the sort has to find the
    // column's text in the select list and repeat it with its "r." prefix, without stray blanks.
    query.prepare("SELECT r.res_resNum , r.res_date FROM Result_table AS r WHERE r.res_tuID=:tuID");
    query.bindValue(":tuID", 1);
    m_model->setQueryWithTranslation(query, {}, true, true, true);
    m_model->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(column(0), (QVariantList{11, 10, 4, 3, 1}));
    EXPECT_TRUE(m_model->query().lastQuery().endsWith(" ORDER BY r.res_date DESC"))
        << m_model->query().lastQuery().toStdString();
}

TEST_F(TableModelTest, AFailedStatementKeepsThePreviousRows)
{
    installUnitOne();
    QueryFilterFactory filters;
    filters.addFilter("res_status", statusIs(1));
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    EXPECT_TRUE(m_model->setQueryWithTranslation("SELECT res_resNum, res_status FROM Result_table WHERE res_tuID=:tuID",
                                                 query, filters, true))
        << "no value bound for :tuID gives no row, but runs";
    EXPECT_FALSE(
        m_model->setQueryWithTranslation("SELECT res_resNum, no_such_column FROM Result_table", query, filters, false));
    EXPECT_EQ(m_model->columnCount(), 2);
    query.prepare("SELECT res_resNum, res_status FROM Result_table WHERE res_tuID=:tuID");
    query.bindValue(":tuID", 1);
    // The text is passed on its own and the query supplies the bound unit. This run after the
    // failure shows that the model still accepts a good statement.
    EXPECT_TRUE(m_model->setQueryWithTranslation(query.lastQuery(), query, filters, true));
    QVariantList rows = column(0);
    // This overload is given no sort columns, and SQL promises no row order without ORDER BY, so
    // the rows are sorted before the comparison. Number 4 is missing because the filter asks for
    // status 1.
    std::sort(rows.begin(), rows.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(rows, (QVariantList{1, 3, 10, 11}));
}

TEST_F(TableModelTest, HeadersFollowTheLanguage)
{
    installUnitOne();
    m_model->setHeaderData(1, Qt::Horizontal, "kept", Qt::EditRole);
    {
        BracketTranslator translator;
        // The labels are built by this call, so the translator has to be installed before it. The
        // headers change without the statement being set again.
        Datas::getInstance()->CreateAttibuteTranslations();
        EXPECT_EQ(m_model->headerData(0, Qt::Horizontal).toString(), "<DCT_MOT_RESULTS>");
        EXPECT_EQ(m_model->headerData(2, Qt::Horizontal).toString(), "<DCT_MOT_DATE>");
    }
    // The translator went out of scope with the block, so building the labels again brings back
    // the plain keys.
    Datas::getInstance()->CreateAttibuteTranslations();
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal).toString(), "DCT_MOT_RESULTS");
}

TEST_F(TableModelTest, ColumnsWithoutLabelKeepTheirHeaderAndTablesAreLabelledToo)
{
    QSqlQuery query(*Datas::getInstance()->getDataBase());
    query.prepare("SELECT res_resNum, res_stopReason FROM Result_table");
    m_model->setQueryWithTranslation(query, {}, true, true, false);
    EXPECT_EQ(m_model->headerData(1, Qt::Horizontal).toString(), "res_stopReason");
    // res_stopReason has no label to be refreshed with, so a header set by hand on it must outlive
    // the language change, while column 0 beside it is relabelled.
    m_model->setHeaderData(1, Qt::Horizontal, "kept", Qt::EditRole);
    {
        BracketTranslator translator;
        Datas::getInstance()->CreateAttibuteTranslations();
        EXPECT_EQ(m_model->headerData(0, Qt::Horizontal).toString(), "<DCT_MOT_RESULTS>");
        EXPECT_EQ(m_model->headerData(1, Qt::Horizontal).toString(), "kept");
    }
    Datas::getInstance()->CreateAttibuteTranslations();
    // From here the model shows a whole table instead of a statement of its own, and select() has
    // to follow setTable to read the rows. Columns 6 and 11 are positions in the table itself: the
    // first has a label, the second falls back to its field name.
    m_model->setTable("Controllers_table");
    ASSERT_TRUE(m_model->select());
    EXPECT_EQ(m_model->rowCount(), 4);
    EXPECT_EQ(m_model->headerKey(6), "ctrl_name");
    EXPECT_EQ(m_model->headerData(6, Qt::Horizontal).toString(), "DCT_MOT_SYSTEM");
    EXPECT_EQ(m_model->headerData(11, Qt::Horizontal).toString(), "ctrl_displayOrder");
}

TEST_F(TableModelTest, FollowsTheResultsDatabaseToAnotherFile)
{
    installUnitOne();
    m_model->addFilter("res_status", statusIs(1));
    ASSERT_EQ(column(0), (QVariantList{1, 3, 10, 11}));
    const QString other = m_folder->file("other.db");
    apptest::copyTemplate(other);
    // Three rows tell the conditions apart: 70 and 80 belong to unit 1 with status 1 and 0, and 90
    // to unit 2. Seeing 70 and 80 below means that the status filter is gone and the bound unit
    // came along to the new connection.
    apptest::runSql(other, {"INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_tuID, "
                            "res_status) VALUES ('7', '7', 70, 1, 1), ('8', '8', 80, 1, 0), ('9', '9', 90, 2, 1)"});
    // Loaded without a change signal: the next filter change runs on the new file.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    m_model->removeFilter("res_status");
    EXPECT_EQ(column(0), (QVariantList{70, 80}));
    // Back on the first file, announced: the model shows its rows at once, filters kept.
    m_model->addFilter("res_status", statusIs(0));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(Datas::defaultDataBasePath()));
    Datas::getInstance()->emitDataBaseChange();
    // Lets work queued by the announcement run before the rows are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(column(0), (QVariantList{4}));
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal, Qt::UserRole).toString(), "res_resNum");
}

// A table of more rows than one fetch, shown in both modes, while another connection holds the write lock and then
// commits (a transfer's storage): an edit of the hierarchy on the GUI thread's connection waits for that commit and
// is kept, and the commit is not kept waiting by a read the model left open.
TEST_F(TableModelTest, ATableOfManyRowsLeavesNoReadThatRefusesAnEditOrHoldsAnotherCommit)
{
    // The recursion starts at 1 and adds rows while x is below 600, giving F1 to F600. F1 and F2
    // are the rows renamed below.
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(),
                    {"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 600) INSERT INTO "
                     "Factory_table (fact_name) SELECT 'F' || x FROM n"});
    // The rows as a view asks for them (the tester fetches every row itself).
    m_tester.reset();
    // The hold outlasts the waits only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(20000);
    for (const bool tableMode : {false, true}) {
        SCOPED_TRACE(tableMode ? "table" : "statement");
        if (tableMode) {
            m_model->setTable("Factory_table");
            ASSERT_TRUE(m_model->select());
        } else {
            QSqlQuery query(*Datas::getInstance()->getDataBase());
            query.prepare("SELECT fact_name FROM Factory_table");
            ASSERT_TRUE(m_model->setQueryWithTranslation(query, {}, true, true, false));
        }
        // At least 600, as the table may hold other factories. Counting them all means that the
        // rows were read to the end; a SELECT stopped halfway would keep its read lock in SQLite.
        EXPECT_GE(m_model->rowCount(), 600);
        // Each pass renames a row of its own, because F1 no longer has that name after the first.
        const QString name = tableMode ? QStringLiteral("F2") : QStringLiteral("F1");
        apptest::HeldWriteTransaction write(apptest::HeldWriteTransaction::kUntilFinished);
        write.take();
        std::atomic<bool> committed{false};
        // The commit needs its own thread: the rename below blocks this one until the write lock
        // is released, so finishing the transaction after it would never be reached in time.
        std::thread committer([&] { committed = write.finish(); });
        const bool renamed = Datas::getInstance()->renameTreeItem(Datas::LEVEL_FACTORY, {name}, name + "-renamed");
        // Joined before the flag is read and before the transaction and flag, captured by
        // reference, go out of scope.
        committer.join();
        EXPECT_TRUE(renamed);
        EXPECT_TRUE(committed);
        // Two rows mean that both writes are in the file: the renamed factory and the row 'Held'
        // of the other connection. That row is deleted afterwards so that the next pass counts
        // from the same start.
        EXPECT_EQ(apptest::selectColumn(Datas::getInstance()->getDatabaseLocation(),
                                        QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name IN ('%1', "
                                                       "'Held')")
                                            .arg(name + "-renamed"))
                      .value(0)
                      .toInt(),
                  2);
        apptest::runSql(Datas::getInstance()->getDatabaseLocation(),
                        {"DELETE FROM Factory_table WHERE fact_name = 'Held'"});
    }
}

TEST_F(TableModelTest, WithoutDatabaseTheQueryIsMissing)
{
    installUnitOne();
    // The model outlives the open database here; changing a filter must then end in a log line,
    // not in a run of the statement.
    Datas::getInstance()->closeDataBase();
    LogLevelScope level(Loggable::DEBUG1);
    LogCapture log;
    m_model->addFilter("res_status", statusIs(0));
    EXPECT_TRUE(log.contains("Query is NULL")) << log.text();
}

// The check state of a cell after one event of the kind at the position, given its state before and flags.
TEST(CurveSelectionDelegateTest, TogglesOnPressAndDoubleClickInsideEnabledCells)
{
    factorytest::ensureApplication();
    const struct {
        const char* name;
        QVariant before;
        bool enabled;
        QEvent::Type type;
        QPoint position;
        QVariant after;
    } cases[] = {
        {"press on checked", Qt::Checked, true, QEvent::MouseButtonPress, {5, 5}, Qt::Unchecked},
        {"press on unchecked", Qt::Unchecked, true, QEvent::MouseButtonPress, {5, 5}, Qt::Checked},
        {"press on partly checked", Qt::PartiallyChecked, true, QEvent::MouseButtonPress, {5, 5}, Qt::Checked},
        {"double-click", Qt::Unchecked, true, QEvent::MouseButtonDblClick, {5, 5}, Qt::Checked},
        {"release does nothing", Qt::Unchecked, true, QEvent::MouseButtonRelease, {5, 5}, Qt::Unchecked},
        {"press outside the cell", Qt::Unchecked, true, QEvent::MouseButtonPress, {50, 5}, Qt::Unchecked},
        {"press on a disabled cell", Qt::Unchecked, false, QEvent::MouseButtonPress, {5, 5}, Qt::Unchecked},
    };
    // Only Checked turns into Unchecked; the other two states turn into Checked. The cell is a
    // square of 20 at the origin, so x = 5 lies inside it and x = 50 to its right.
    for (const auto& c : cases) {
        QStandardItemModel model(1, 1);
        auto* item = new QStandardItem;
        item->setCheckable(true);
        item->setData(c.before, Qt::CheckStateRole);
        item->setEnabled(c.enabled);
        model.setItem(0, 0, item);
        CurveSelectionDelegate delegate(nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 20, 20);
        QMouseEvent event(c.type, QPointF(c.position), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // True is expected in every case, also where nothing toggles: it tells a view that the
        // event has been handled.
        EXPECT_TRUE(delegate.editorEvent(&event, &model, option, model.index(0, 0))) << c.name;
        EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), c.after.toInt()) << c.name;
    }
}

TEST(CurveSelectionDelegateTest, AClickInAViewTogglesTheCell)
{
    factorytest::ensureApplication();
    // Widgets need a QApplication, and a process can have one application object at a time, so a
    // plain core application cannot be exchanged for it here.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "another test of this process made a core application first";
    QStandardItemModel model(2, 2);
    for (int row = 0; row < 2; ++row) {
        auto* item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.setItem(row, 1, item);
    }
    QTableView view;
    view.setModel(&model);
    // The view does not take ownership of a delegate set for a column, so making it a child of the
    // view is what frees it.
    view.setItemDelegateForColumn(1, new CurveSelectionDelegate(&view));
    view.resize(300, 200);
    view.show();
    // Asked for after show(), when the view is laid out. The rectangle is in viewport coordinates,
    // which is why the click goes to the viewport and not to the view.
    const QRect cell = view.visualRect(model.index(1, 1));
    // A quarter of the width right of the centre: in a cell 100 wide the click lands near 75. It
    // sends a press and a release, so a release that toggled too would leave the cell unchecked
    // again.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center() + QPoint(cell.width() / 4, 0));
    EXPECT_EQ(model.item(1, 1)->checkState(), Qt::Checked) << "a click away from the box still toggles";
    EXPECT_EQ(model.item(0, 1)->checkState(), Qt::Unchecked);
}

} // namespace tablemodeltest
