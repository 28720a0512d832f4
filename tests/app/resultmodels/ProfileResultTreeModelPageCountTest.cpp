// The number of pages and the result count of the paged result model against figures counted straight in the
// file: batch decrements take a line only in developer mode, batch aborts and resets never, so the count, the
// pages and the last page leave out what the list does not hold.
#include "PagedModelSupport.h"
#include "SimulatedControllerAnswers.h"

#include "base/RhpBinary.h"
#include "results/Result.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>


namespace profileresulttreemodelpagecounttest {

using pagedmodeltest::PagedModelFixture;

class ProfileResultTreeModelPageCountTest : public PagedModelFixture {
protected:
    // Stores the result number of unit tuId anew as a result of kind (4 batch decrement, 5 batch abort, 6 batch
    // reset), as the storage writes such a result.
    void storeAsKind(int tuId, int number, int kind)
    {
        SimulatedControllerAnswers::ensureSerializers();
        Result result;
        if (kind == 4)
            result.newItsBatchDecrementResult();
        else if (kind == 5)
            result.newItsBatchAbortResult();
        else
            result.newItsBatchResetResult();
        RhpBinary bytes;
        ASSERT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
        const QByteArray markup =
            qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())), 9);
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(QStringLiteral("UPDATE Result_table SET res_type=:kind, res_status=-2, res_markup=:markup "
                                         "WHERE res_tuID=:tu AND res_resNum=:number"));
            query.bindValue(QStringLiteral(":kind"), kind);
            query.bindValue(QStringLiteral(":markup"), markup);
            query.bindValue(QStringLiteral(":tu"), tuId);
            query.bindValue(QStringLiteral(":number"), number);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
            ASSERT_EQ(query.numRowsAffected(), 1);
        }
        QSqlDatabase::removeDatabase(name);
    }
    int count(const QString& statement) const { return column(statement).value(0).toInt(); }
    QList<int> numbers(const QString& statement) const
    {
        QList<int> list;
        for (const QVariant& value : column(statement))
            list << value.toInt();
        return list;
    }
    // The result numbers of a unit, in ascending order.
    QList<int> unitNumbers(int tuId) const
    {
        return numbers(QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_tuID=%1 ORDER BY res_resNum").arg(tuId));
    }
    static int pagesOf(int count, int pageSize) { return (count + pageSize - 1) / pageSize; }
};

TEST_F(ProfileResultTreeModelPageCountTest, PagesAndCountLeaveOutWhatTakesNoLine)
{
    // Of 26 results, 7 batch decrements, an abort and a reset: 17 lines without developer mode (2 pages, the
    // count of every stored row would give 3), 24 with it (3 pages).
    const QList<int> units = numbers(QStringLiteral("SELECT DISTINCT res_tuID FROM Result_table ORDER BY 1"));
    ASSERT_EQ(units.size(), 2);
    const QList<int> first = unitNumbers(units.at(0));
    const QList<int> second = unitNumbers(units.at(1));
    ASSERT_EQ(first.size(), 13);
    ASSERT_EQ(second.size(), 13);
    for (int i : {0, 3, 6, 9})
        storeAsKind(units.at(0), first.at(i), 4);
    for (int i : {1, 7, 12})
        storeAsKind(units.at(1), second.at(i), 4);
    storeAsKind(units.at(0), first.at(4), 5);
    storeAsKind(units.at(1), second.at(5), 6);
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), 26);

    struct Case {
        const char* name;
        int controllerType;
        bool developerMode;
    };
    const Case cases[] = {
        {"controller", 2, false},
        {"controller, developer mode", 2, true},
        // A battery tool system: its tool list shows the same results.
        {"battery tool system", 51, false},
        {"battery tool system, developer mode", 51, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql({QStringLiteral("UPDATE Controllers_table SET ctrl_type=%1").arg(c.controllerType)});
        const int lines = count(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type BETWEEN 1 AND %1")
                                    .arg(c.developerMode ? 4 : 3));
        ASSERT_EQ(lines, c.developerMode ? 24 : 17);
        const int pages = pagesOf(lines, 10);

        ProfileResultTreeModel model;
        model.setDeveloperMode(c.developerMode);
        model.setProfileFromModelMaker(profile());
        EXPECT_EQ(handOver(model, 3, controllerSelection()), lines);
        QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
        ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
        EXPECT_EQ(model.pageCount(), pages);
        EXPECT_EQ(model.pageTable().size(), pages);
        ASSERT_TRUE(counts.count() > 0 || counts.wait(5000));
        EXPECT_EQ(counts.last().at(1).toInt(), lines) << "the count shown";

        // The last page is full up to what is left.
        ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
        EXPECT_EQ(model.currentPage(), pages - 1);
        EXPECT_EQ(model.rowCount(), lines - (pages - 1) * 10);

        // The pages between, then everything: the list holds as many results as the count told, in as many
        // pages.
        for (int page = pages - 2; page > 0; --page)
            ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.previousPage(); }));
        if (!model.isAllLoaded()) {
            ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAll(); }));
        }
        EXPECT_TRUE(model.isAllLoaded());
        EXPECT_EQ(model.displayedResultCount(), lines);
        EXPECT_EQ(model.pageCount(), pages);
        EXPECT_EQ(model.rowMaker()->recordCount(), lines);
        EXPECT_EQ(counts.last().at(1).toInt(), model.displayedResultCount());
    }
}

} // namespace profileresulttreemodelpagecounttest
