// A sort on the date column of the paged result model over a made results database whose results stand on two
// days at times in another order than they were stored: the model shows them as the sqlite3 program orders the
// same statement, and that is the order of the whole stored date and time, newest and oldest first.
#include "PagedModelSupport.h"
#include "ResultRowQueryTestSupport.h"

#include <gtest/gtest.h>

namespace profileresulttreemodeldatesorttest {

using pagedmodeltest::PagedModelFixture;
using resultrowquerytest::rowsViaSqlite3;

class ProfileResultTreeModelDateSortTest : public PagedModelFixture {
protected:
    void SetUp() override
    {
        PagedModelFixture::SetUp();
        // Every other result on the next day; within a day, minutes that neither the storage order nor the
        // result numbers follow (17 and 97 are coprime: no two results share a time).
        sql({QStringLiteral("UPDATE Result_table SET res_date = strftime('%Y-%m-%dT%H:%M:%S.000Z', '2026-03-01', "
                            "'+' || (rowid % 2) || ' days', '+' || ((rowid * 17) % 97) || ' minutes')")});
    }

    // "unit|number" of each row sqlite3 gives for the statement, from its columns unit and number.
    QStringList viaSqlite3(const QString& statement, const ResultToolRowHybridFilterFactory::Binds& binds, int unit,
                           int number) const
    {
        QMap<QString, QVariant> values;
        for (const auto& bind : binds)
            values.insert(bind.first, bind.second);
        QStringList rows;
        for (const QString& row : rowsViaSqlite3(Datas::getInstance()->getDatabaseLocation(), statement, values)) {
            const QStringList cells = row.split(QLatin1Char('|'));
            rows << cells.value(unit) + QLatin1Char('|') + cells.value(number);
        }
        return rows;
    }
};

TEST_F(ProfileResultTreeModelDateSortTest, TheDateColumnOrdersByTheWholeDateAndTimeBothWays)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    model.setProfileFromModelMaker(profile());
    handOver(model, 3, controllerSelection());
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
    const int dateColumn = model.columnOfKey(QStringLiteral("res_date"));
    ASSERT_GE(dateColumn, 0);
    const QVariant controller = controllerSelection().value(3);

    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        const bool ascending = order == Qt::AscendingOrder;
        SCOPED_TRACE(ascending ? "oldest first" : "newest first");
        ASSERT_TRUE(
            waitFor(model, &ProfileResultTreeModel::updated, [&] { EXPECT_TRUE(model.sortData(dateColumn, order)); }));
        const QStringList shown = shownResults(model);
        ASSERT_EQ(shown.size(), 26);

        // The row statement the model's factory writes for this sort, run by sqlite3 (unit at 0, number at 4).
        const ResultToolRowHybridFilterFactory::Statement statement = model.filterFactory()->rowStatement(
            3, controllerSelection(), false, model.profile().sSortColumn, model.profile().bSortAscending);
        EXPECT_EQ(shown, viaSqlite3(statement.text, statement.binds(), 0, 4)) << statement.text.toStdString();

        // The whole stored date and time decides, not the day alone.
        const QString byDateAndTime
            = QStringLiteral("SELECT res_tuID, res_resNum FROM Result_table WHERE res_cUniqueIdentifier=:cid ORDER BY "
                             "res_date ")
              + (ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
        EXPECT_EQ(shown, viaSqlite3(byDateAndTime, {{QStringLiteral(":cid"), controller}}, 0, 1));
    }
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

} // namespace profileresulttreemodeldatesorttest
