// A sort by each column of a profile that shows them all, over a made factory of two controllers in two places whose
// results tie in every column and leave some of them empty: each column whose title sorts (role 258) shows every
// result of the factory, both ways, in the order computed here from the plain stored values (SQLite's order of
// NULL, numbers and texts; ties in the order of the rows, as the list breaks them); a column whose title does not
// sort (the PSet name, a name of the PSets' table) starts no query and leaves the sort as it is.
#include "PagedModelSupport.h"

#include "database/Datas.h"
#include "resultmodels/ProfileColumns.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <vector>

namespace profileresulttreemodelcolumnsorttest {

using pagedmodeltest::PagedModelFixture;

// A stored value as SQLite orders it: NULL first, then numbers by their value, then texts by their bytes.
struct StoredValue {
    int rank = 0;
    double number = 0;
    QByteArray text;

    static StoredValue of(const QVariant& value)
    {
        StoredValue stored;
        if (value.isNull())
            return stored;
        switch (value.userType()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            stored.rank = 1;
            stored.number = value.toDouble();
            break;
        default:
            stored.rank = 2;
            stored.text = value.toString().toUtf8();
        }
        return stored;
    }
    bool operator<(const StoredValue& other) const
    {
        if (rank != other.rank)
            return rank < other.rank;
        return rank == 1 ? number < other.number : text < other.text;
    }
};

class ProfileResultTreeModelColumnSortTest : public PagedModelFixture {
protected:
    ResultsDatabaseMaker::Sizes madeSizes() const override
    {
        ResultsDatabaseMaker::Sizes sizes = PagedModelFixture::madeSizes();
        sizes.controllers = 2;
        sizes.places = 2;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 7);
        return sizes;
    }

    void SetUp() override
    {
        PagedModelFixture::SetUp();
        sql({// Assembly processes and PSets that repeat, and some of none.
             QStringLiteral("UPDATE Result_table SET res_apNum = CASE WHEN rowid % 4 = 0 THEN NULL ELSE rowid % 3 END, "
                            "res_psetNum = CASE WHEN rowid % 7 = 0 THEN NULL ELSE res_psetNum END"),
             // Identifiers empty, missing, and texts that sort apart from their numbers ("10" before "9").
             QStringLiteral("UPDATE Result_table SET res_tightCode1 = CASE rowid % 5 WHEN 0 THEN NULL WHEN 1 THEN '' "
                            "WHEN 2 THEN 'B' WHEN 3 THEN 'a' ELSE '10' END, res_tightCode3 = CASE WHEN rowid % 2 = 1 "
                            "THEN '9' ELSE '10' END"),
             // Results at the same date and time as the one stored before them.
             QStringLiteral("UPDATE Result_table SET res_date = (SELECT before.res_date FROM Result_table AS before "
                            "WHERE before.rowid = Result_table.rowid - 1) WHERE rowid % 6 = 0"),
             // The first controller of no MAC address, the second of no IP address.
             QStringLiteral("UPDATE Controllers_table SET ctrl_MAC = '' WHERE ctrl_uniqueIdentifier = (SELECT "
                            "MIN(ctrl_uniqueIdentifier) FROM Controllers_table)"),
             QStringLiteral("UPDATE Controllers_table SET ctrl_IP = NULL WHERE ctrl_uniqueIdentifier = (SELECT "
                            "MAX(ctrl_uniqueIdentifier) FROM Controllers_table)")});
    }

    // Every column a profile can show whose order the list may have to give.
    static sCustomViewProfile everyColumn()
    {
        sCustomViewProfile shown = profile();
        shown.bShowFactory = shown.bShowAssemblyLine = shown.bShowStation = true;
        shown.bShowControllerName = shown.bShowControllerMAC = shown.bShowControllerIP = true;
        shown.bShowControllerSerial = shown.bShowAPID = shown.bShowResultDateTime = true;
        std::fill(std::begin(shown.bShowTightCodes), std::end(shown.bShowTightCodes), true);
        return shown;
    }

    // The factory's results of the views' types, each "GUID half|GUID half|number", in the order of the plain value
    // of the column key (a date by its day, then the stored text; a time of day by its hours), ties by row.
    QStringList expectedOrder(const QString& key, bool ascending) const
    {
        QString value = key;
        if (key == QLatin1String("res_time") || key == QLatin1String("res_date_time"))
            value = QStringLiteral("res_date");
        struct Row {
            StoredValue day, value;
            qlonglong row;
            QString shown;
        };
        std::vector<Row> rows;
        std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
        EXPECT_TRUE(query->exec(
            QStringLiteral("SELECT Result_table.rowid, res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, %1 FROM "
                           "Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier WHERE "
                           "res_type BETWEEN 1 AND 4")
                .arg(value)));
        while (query->next()) {
            QVariant stored = query->value(4);
            StoredValue day;
            if (key == QLatin1String("res_date"))
                day = StoredValue::of(stored.toString().left(10));
            else if (key == QLatin1String("res_time"))
                stored = stored.toString().mid(11, 8);
            rows.push_back(
                {day, StoredValue::of(stored), query->value(0).toLongLong(),
                 QStringLiteral("%1|%2|%3")
                     .arg(query->value(1).toString(), query->value(2).toString(), query->value(3).toString())});
        }
        std::sort(rows.begin(), rows.end(), [ascending](const Row& a, const Row& b) {
            const Row& first = ascending ? a : b;
            const Row& second = ascending ? b : a;
            if (first.day < second.day || second.day < first.day)
                return first.day < second.day;
            if (first.value < second.value || second.value < first.value)
                return first.value < second.value;
            return first.row < second.row;
        });
        QStringList shown;
        for (const Row& row : rows)
            shown << row.shown;
        return shown;
    }
};

TEST_F(ProfileResultTreeModelColumnSortTest, EachSortingTitleOrdersTheListAndTheOthersLeaveItAsItIs)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    model.setProfileFromModelMaker(everyColumn());
    const QVariant factory = column(QStringLiteral("SELECT ctrl_factory FROM Controllers_table")).value(0);
    ASSERT_EQ(column(QStringLiteral("SELECT COUNT(DISTINCT ctrl_workingArea) FROM Controllers_table")).value(0), 2);
    handOver(model, ResultToolRowHybridFilterFactory::SELECTION_FACTORY, {factory});
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));

    QStringList sorted;
    QStringList unsorted;
    for (int section = 0; section < model.columnCount(); ++section) {
        const QString key = model.headerData(section, Qt::Horizontal, ProfileResultTreeModel::HeaderKeyRole).toString();
        SCOPED_TRACE(key.toStdString());
        if (!model.headerData(section, Qt::Horizontal, ProfileResultTreeModel::HeaderFilterableRole).toBool()) {
            // No query, no word of a sort: the list keeps its order.
            const QString before = model.profile().sSortColumn;
            QSignalSpy told(&model, &ProfileResultTreeModel::sg_updatesortProfile);
            QSignalSpy updated(&model, &ProfileResultTreeModel::updated);
            EXPECT_FALSE(model.sortData(section, Qt::AscendingOrder));
            EXPECT_EQ(told.count(), 0);
            EXPECT_EQ(model.profile().sSortColumn, before);
            EXPECT_FALSE(updated.wait(50));
            unsorted << key;
            continue;
        }
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const bool ascending = order == Qt::AscendingOrder;
            SCOPED_TRACE(ascending ? "ascending" : "descending");
            ASSERT_TRUE(
                waitFor(model, &ProfileResultTreeModel::updated, [&] { EXPECT_TRUE(model.sortData(section, order)); }));
            const QStringList expected = expectedOrder(key, ascending);
            ASSERT_EQ(expected.size(), 28);
            EXPECT_EQ(shownResults(model, true), expected);
        }
        sorted << key;
    }
    // Every column of role 258 that the profile shows, and the PSet name, the type and the status among those that
    // do not sort.
    EXPECT_EQ(sorted.size(), 23) << sorted.join(QLatin1Char(' ')).toStdString();
    for (const char* key : {"PsetName", "res_type", "res_status"})
        EXPECT_TRUE(unsorted.contains(QLatin1String(key)))
            << key << ": " << unsorted.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

} // namespace profileresulttreemodelcolumnsorttest
