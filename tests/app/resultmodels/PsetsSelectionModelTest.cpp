// PsetsSelectionModel over a results database made from the template, its PSets stored by the storage's own
// insert: the cells per column and role (read through the view path and straight from the query), the markup
// cell announced on every request, the check-box list of row numbers with its two signals, select-all and
// clear, headers, the filters, and the item-model checks with a view attached.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "FactoryTestSupport.h"
#include "LoadedSettings.h"
#include "ResultModelsTestApplication.h"
#include "StoredPsetsFixture.h"
#include "TimeZone.h"

#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "resultmodels/PsetsSelectionModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <gtest/gtest.h>

namespace psetsselectionmodeltest {

using resultmodelstest::ContextKeyTranslator;

const QString kPsetsSelectionStatement = QStringLiteral(
    "SELECT Pset_GUIDFirstPart AS Pset_GUID, Pset_name, Pset_version, Pset_date, Pset_markup FROM PsetInfo_table");

// Made before the data folder of the fixture, which would make a core application without widgets.
struct PsetsSelectionApplication {
    PsetsSelectionApplication() { factorytest::ensureApplication(); }
};

class PsetsSelection : private PsetsSelectionApplication, public StoredPsetsFixture {
protected:
    void SetUp() override
    {
        StoredPsetsFixture::SetUp();
        m_zone.reset(new TimeZone("CET-1"));
    }
    void TearDown() override
    {
        m_model.reset();
        m_zone.reset();
        StoredPsetsFixture::TearDown();
    }

    // Stores count PSets named "P1", "P2", ... as the storage thread does (its insert, the halves as unsigned
    // 64-bit numbers, the date as a UTC date-time, the markup compressed).
    void store(int count)
    {
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(query.prepare(SQL_INSERT_PSET)) << query.lastError().text().toStdString();
            query.bindValue(QStringLiteral(":cId"), 1);
            query.bindValue(QStringLiteral(":tuId"), 1);
            query.bindValue(QStringLiteral(":num"), i);
            query.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(0xF000000000000000ull + i));
            query.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(i));
            query.bindValue(QStringLiteral(":psetVers"), QString::number(10 + i));
            query.bindValue(QStringLiteral(":stepNum"), 3);
            query.bindValue(QStringLiteral(":psetName"), QStringLiteral("P%1").arg(i));
            query.bindValue(QStringLiteral(":pDate"), QDateTime::fromSecsSinceEpoch(1700000000 + 3600 * i).toUTC());
            query.bindValue(QStringLiteral(":markup"), markupOf(i));
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
    }
    static QByteArray markupOf(int i) { return compressMarkup(QStringLiteral("<Cycle>%1</Cycle>\n").arg(i)); }

    // A model over the statement, sorted by name, with the item-model checks attached.
    PsetsSelectionModel& install()
    {
        m_tester.reset();
        m_model.reset(new PsetsSelectionModel(nullptr, *Datas::getInstance()->getDataBase()));
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        query.prepare(kPsetsSelectionStatement);
        m_model->setQueryWithTranslation(query, {QStringLiteral("Pset_name")}, true, true, false);
        m_tester.reset(
            new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return *m_model;
    }

    std::unique_ptr<TimeZone> m_zone;
    std::unique_ptr<PsetsSelectionModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(PsetsSelection, CellsByColumnAndRoleThroughTheViewAndStraightFromTheQuery)
{
    store(3);
    PsetsSelectionModel& model = install();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 5);
    model.setData(model.index(1, 1), Qt::Checked, Qt::CheckStateRole);

    const QString guid = QString::number(0xF000000000000002ull);
    // Row 1 (P2): its date is 1700007200 s, stored 2023-11-15T00:13:20Z, 01:13:20 in the zone one hour east.
    struct Cell {
        int column;
        int role;
        QVariant data; // through data()
        QVariant cellValue; // straight from the query
    };
    const QVariant none;
    const Cell cells[] = {
        {0, Qt::DisplayRole, guid, guid},    {1, Qt::DisplayRole, "P2", "P2"},
        {2, Qt::DisplayRole, "12", "12"},    {3, Qt::DisplayRole, "15/11/2023 01:13:20", "2023-11-15T00:13:20.000Z"},
        {4, Qt::DisplayRole, none, none},    {1, Qt::CheckStateRole, int(Qt::Checked), int(Qt::Checked)},
        {0, Qt::CheckStateRole, none, none}, {2, Qt::CheckStateRole, none, none},
        {1, Qt::DecorationRole, none, none}, {3, Qt::ToolTipRole, none, none},
        {1, Qt::EditRole, none, none},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "column " << cell.column << " role " << cell.role);
        const QVariant data = model.data(model.index(1, cell.column), cell.role);
        const QVariant value = model.cellValue(1, cell.column, cell.role);
        EXPECT_EQ(data.isValid(), cell.data.isValid());
        EXPECT_EQ(value.isValid(), cell.cellValue.isValid());
        if (cell.data.isValid()) {
            EXPECT_EQ(data.toString(), cell.data.toString());
        }
        if (cell.cellValue.isValid()) {
            EXPECT_EQ(value.toString(), cell.cellValue.toString());
        }
    }
    // Row 0 is not ticked.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(model.cellValue(0, 1, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The icon sits on column 0 only, both ways.
    for (const QVariant& icon :
         {model.data(model.index(1, 0), Qt::DecorationRole), model.cellValue(1, 0, Qt::DecorationRole)}) {
        ASSERT_TRUE(icon.canConvert<QIcon>());
        EXPECT_FALSE(qvariant_cast<QIcon>(icon).availableSizes().isEmpty());
    }
    // Beyond the rows of the query, or without a query: nothing.
    EXPECT_FALSE(model.cellValue(3, 1, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.cellValue(-1, 1, Qt::DisplayRole).isValid());
    PsetsSelectionModel empty(nullptr, *Datas::getInstance()->getDataBase());
    EXPECT_FALSE(empty.cellValue(0, 0, Qt::DecorationRole).isValid());
}

TEST_F(PsetsSelection, EveryRequestOfTheMarkupCellIsAnnounced)
{
    store(2);
    PsetsSelectionModel& model = install();
    QSignalSpy visible(&model, &PsetsSelectionModel::psetVisible);
    EXPECT_FALSE(model.data(model.index(1, 4), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 4), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 4), Qt::ToolTipRole).isValid());
    ASSERT_EQ(visible.count(), 2) << "once per display request, not once per row";
    for (const QList<QVariant>& signal : visible) {
        EXPECT_EQ(signal.at(0).toInt(), 1);
        EXPECT_EQ(signal.at(1).toByteArray(), markupOf(2));
    }
    // A view that paints the table asks for it too.
    visible.clear();
    QTableView view;
    view.setModel(&model);
    view.resize(600, 200);
    view.show();
    view.grab();
    EXPECT_GE(visible.count(), 2);
}

TEST_F(PsetsSelection, TicksAreRowNumbersInTheOrderTicked)
{
    store(3);
    PsetsSelectionModel& model = install();
    QSignalSpy all(&model, &PsetsSelectionModel::allIsSelected);
    QSignalSpy any(&model, &PsetsSelectionModel::hasSelection);
    const auto tick = [&](int row, int column, int state, int role = Qt::CheckStateRole) {
        EXPECT_TRUE(model.setData(model.index(row, column), state, role));
    };
    const auto ticked = [&] {
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row, 1), Qt::CheckStateRole).toInt() == Qt::Checked)
                rows << row;
        return rows;
    };
    const auto last = [](QSignalSpy& spy) { return spy.isEmpty() ? -1 : int(spy.last().at(0).toBool()); };

    // Any column of the row ticks it (views are told of the check box in column 1); other roles and other
    // states change nothing but still answer.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    tick(0, 0, Qt::Checked);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex(), model.index(0, 1));
    EXPECT_EQ(changed.last().at(1).toModelIndex(), model.index(0, 1));
    tick(2, 3, Qt::Checked);
    EXPECT_EQ(ticked(), (QList<int>{0, 2}));
    EXPECT_EQ(last(all), 0);
    EXPECT_EQ(last(any), 1);
    tick(1, 1, Qt::Checked, Qt::EditRole);
    EXPECT_EQ(all.count(), 2) << "a role other than the check state emits nothing";
    tick(1, 1, Qt::PartiallyChecked);
    EXPECT_EQ(ticked(), (QList<int>{0, 2}));
    // A row ticked twice counts twice: the list holds 3 entries for 3 rows although row 1 is not ticked.
    tick(2, 2, Qt::Checked);
    EXPECT_EQ(last(all), 1);
    EXPECT_EQ(ticked(), (QList<int>{0, 2}));
    // One untick leaves the repeated row ticked; the second clears it.
    tick(2, 1, Qt::Unchecked);
    EXPECT_EQ(ticked(), (QList<int>{0, 2}));
    EXPECT_EQ(last(all), 0);
    tick(2, 1, Qt::Unchecked);
    tick(0, 1, Qt::Unchecked);
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(last(any), 0);

    // The ticks are positions: a sort the other way keeps rows 0 and 1 ticked whatever they show now.
    tick(0, 1, Qt::Checked);
    tick(1, 1, Qt::Checked);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("P1"));
    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("P3"));
    EXPECT_EQ(ticked(), (QList<int>{0, 1}));

    all.clear();
    any.clear();
    model.clearSelection();
    EXPECT_TRUE(ticked().isEmpty());
    ASSERT_EQ(all.count(), 1);
    EXPECT_FALSE(all.last().at(0).toBool());
    ASSERT_EQ(any.count(), 1);
    EXPECT_FALSE(any.last().at(0).toBool());
}

TEST_F(PsetsSelection, SelectAllMarksEveryRowOfTheQuery)
{
    store(5);
    PsetsSelectionModel& model = install();
    QSignalSpy all(&model, &PsetsSelectionModel::allIsSelected);
    QSignalSpy any(&model, &PsetsSelectionModel::hasSelection);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.selectAll(true);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(model.data(model.index(row, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked)) << row;
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toModelIndex(), model.index(0, 1));
    EXPECT_EQ(changed.last().at(1).toModelIndex(), model.index(4, 1));
    ASSERT_EQ(any.count(), 1);
    EXPECT_TRUE(any.last().at(0).toBool());
    EXPECT_EQ(all.count(), 0);
    // A repeat does not list the rows twice.
    model.selectAll(true);
    model.setData(model.index(4, 1), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model.data(model.index(4, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Unticking all tells the views of the rows that were ticked (the item-model checks want valid indexes).
    changed.clear();
    any.clear();
    all.clear();
    model.selectAll(false);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(model.data(model.index(row, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << row;
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(1).toModelIndex(), model.index(4, 1));
    ASSERT_EQ(any.count(), 1);
    EXPECT_FALSE(any.last().at(0).toBool());
    EXPECT_EQ(all.count(), 0);

    // An empty result marks nothing.
    Filter none;
    none.values["Value"] = QStringLiteral("nobody");
    none.operators["Value"] = QStringLiteral("=");
    model.addFilter(QStringLiteral("Pset_name"), none);
    ASSERT_EQ(model.rowCount(), 0);
    changed.clear();
    any.clear();
    model.selectAll(true);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(any.count(), 1);
    EXPECT_FALSE(any.last().at(0).toBool());
    // Cleared filters: the next run shows every row again.
    QMap<QString, Filter> unused;
    model.clearFilters(unused);
    model.applyFilters();
    EXPECT_EQ(model.rowCount(), 5);
}

TEST_F(PsetsSelection, TheMarkupColumnIsHeadedStepsTheOthersByTheirFieldNames)
{
    store(1);
    ContextKeyTranslator translator;
    Datas::getInstance()->CreateAttibuteTranslations();
    PsetsSelectionModel& model = install();
    const char* const headers[] = {"<Datas:DCT_MOT_PSET>", "<Datas:DCT_MOT_PSET_NAME>", "<Datas:DCT_MOT_PSET_VERSION>",
                                   "<Datas:DCT_MOT_TIME>", "<PsetsSelectionModel:DCT_MOT_STEP>"};
    for (int section = 0; section < 5; ++section)
        EXPECT_EQ(model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString(), headers[section]) << section;
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("Pset_markup"));
    EXPECT_NE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
              QStringLiteral("<PsetsSelectionModel:DCT_MOT_STEP>"));
}

} // namespace psetsselectionmodeltest
