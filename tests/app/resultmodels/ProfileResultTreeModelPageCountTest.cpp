// The number of pages and the result count of the paged result model against figures counted straight in the
// file: batch decrements take a line only in developer mode, batch aborts and resets never, so the count, the
// pages and the last page leave out what the list does not hold; a filter profile (SQL-side filters) counts
// what it shows, so its last page can be reached, whether the filter came with the build or after the first
// page.
#include "PagedModelSupport.h"
#include "SimulatedControllerAnswers.h"

#include "base/RhpBinary.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/ModelsMakerThread.h"
#include "results/Result.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <utility>

namespace profileresulttreemodelpagecounttest {

using pagedmodeltest::PagedModelFixture;

class ProfileResultTreeModelPageCountTest : public PagedModelFixture {
protected:
    // Stores the result number of unit tuId anew as a result of kind (4 batch decrement, 5 batch abort, 6 batch
    // reset), as the storage writes such a result (without tool rows).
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
        const QByteArray markup = qCompress(
            QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())), 9);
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
            // A batch action names no tool: the storage writes no tool row for it.
            query.prepare(QStringLiteral("DELETE FROM Tools_table WHERE tools_tuID=:tu AND tools_resNum=:number"));
            query.bindValue(QStringLiteral(":tu"), tuId);
            query.bindValue(QStringLiteral(":number"), number);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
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
        return numbers(
            QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_tuID=%1 ORDER BY res_resNum").arg(tuId));
    }
    static int pagesOf(int count, int pageSize) { return (count + pageSize - 1) / pageSize; }
};

TEST_F(ProfileResultTreeModelPageCountTest, PagesAndCountLeaveOutWhatTakesNoLine)
{
    // Of 26 results, 7 batch decrements, an abort and a reset: 17 lines without developer mode (2 pages, the
    // count of every stored row would give 3), 24 with it (3 pages); a tool's list holds no batch action.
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

    // The first tool of the file, as the tree selects it (kind 6), and the condition of its results.
    const auto tool = [this](const char* column) {
        return this
            ->column(QStringLiteral("SELECT %1 FROM Tools_table ORDER BY rowid LIMIT 1").arg(QLatin1String(column)))
            .value(0);
    };
    const QList<QVariant> toolSelection{QVariant(),
                                        QVariant(),
                                        QVariant(),
                                        tool("tools_cUniqueIdentifier"),
                                        tool("tools_tuID"),
                                        tool("tools_spindleID"),
                                        tool("tools_spindleSerial")};
    const QString ofTheTool
        = QStringLiteral(
              " AND EXISTS (SELECT 1 FROM Tools_table WHERE tools_resGUIDFirstPart=res_GUIDFirstPart AND "
              "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum AND "
              "tools_cUniqueIdentifier=%1 AND tools_tuID=%2 AND tools_spindleID=%3 AND tools_spindleSerial='%4')")
              .arg(toolSelection.at(3).toInt())
              .arg(toolSelection.at(4).toInt())
              .arg(toolSelection.at(5).toInt())
              .arg(toolSelection.at(6).toString());

    struct Case {
        const char* name;
        int controllerType;
        bool developerMode;
        bool toolList;
    };
    const Case cases[] = {
        {"controller", 2, false, false},
        {"controller, developer mode", 2, true, false},
        // A battery tool system, and the list of its tool.
        {"battery tool system", 51, false, false},
        {"battery tool system, developer mode", 51, true, false},
        {"battery tool", 51, false, true},
        {"battery tool, developer mode", 51, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql({QStringLiteral("UPDATE Controllers_table SET ctrl_type=%1").arg(c.controllerType)});
        const int lines = count(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type BETWEEN 1 AND %1")
                                    .arg(c.developerMode ? 4 : 3)
                                + (c.toolList ? ofTheTool : QString()));
        if (!c.toolList) {
            ASSERT_EQ(lines, c.developerMode ? 24 : 17);
        }
        ASSERT_GT(lines, 0);
        const int pages = pagesOf(lines, 10);
        const int kind = c.toolList ? ResultToolRowHybridFilterFactory::SELECTION_TOOL
                                    : ResultToolRowHybridFilterFactory::SELECTION_CONTROLLER;

        ProfileResultTreeModel model;
        model.setDeveloperMode(c.developerMode);
        model.setProfileFromModelMaker(profile());
        EXPECT_EQ(handOver(model, kind, c.toolList ? toolSelection : controllerSelection()), lines);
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

TEST_F(ProfileResultTreeModelPageCountTest, TheLastPageOfAFilterProfileIsReached)
{
    const QVariant controller = controllerSelection().value(3);
    const int unit = column(QStringLiteral("SELECT MIN(res_tuID) FROM Result_table")).value(0).toInt();
    const QList<QVariant> selection{QVariant(), QVariant(), QVariant(), controller, unit};
    const QList<int> all = unitNumbers(unit);
    ASSERT_EQ(all.size(), 13);
    // A column of the unit's result at position i of its numbers.
    const auto stored = [&](const QString& what, int i) {
        return column(QStringLiteral("SELECT %1 FROM Result_table WHERE res_tuID=%2 AND res_resNum=%3")
                          .arg(what)
                          .arg(unit)
                          .arg(all.at(i)))
            .value(0)
            .toString();
    };
    // Bounds taken from the stored times and days, in either order.
    QTime from = QTime::fromString(stored(QStringLiteral("time(res_date)"), 2), QStringLiteral("HH:mm:ss"));
    QTime to = QTime::fromString(stored(QStringLiteral("time(res_date)"), 11), QStringLiteral("HH:mm:ss"));
    if (to < from)
        std::swap(from, to);
    QDate firstDay = QDate::fromString(stored(QStringLiteral("date(res_date)"), 1), Qt::ISODate);
    QDate lastDay = QDate::fromString(stored(QStringLiteral("date(res_date)"), 12), Qt::ISODate);
    if (lastDay < firstDay)
        std::swap(firstDay, lastDay);
    ASSERT_TRUE(from.isValid() && to.isValid() && firstDay.isValid() && lastDay.isValid());

    struct Case {
        const char* name;
        Enum_ProfileColumn column;
        QVariant configuration;
        // The same condition, written straight.
        QString condition;
    };
    const QList<Case> cases{
        {"status OK", PROFILE_COL_RESULT_STATUS, 1, QStringLiteral("res_status=1")},
        {"PSets 1 to 2", PROFILE_COL_PSET_NUMBER, QStringLiteral("1-2"), QStringLiteral("res_psetNum BETWEEN 1 AND 2")},
        {"time", PROFILE_COL_RESULT_TIME, QVariantList{from, to},
         QStringLiteral("time(res_date) BETWEEN '%1' AND '%2'")
             .arg(from.toString(QStringLiteral("HH:mm:ss")), to.toString(QStringLiteral("HH:mm:ss")))},
        {"date", PROFILE_COL_RESULT_DATE, QVariantList{firstDay, lastDay},
         QStringLiteral("date(res_date) BETWEEN '%1' AND '%2'")
             .arg(firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate))},
    };
    const int pageSize = 3;
    for (const Case& c : cases) {
        const QList<int> expected = numbers(
            QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_cUniqueIdentifier=%1 AND res_tuID=%2 "
                           "AND res_type BETWEEN 1 AND 3 AND %3 ORDER BY res_resNum")
                .arg(controller.toInt())
                .arg(unit)
                .arg(c.condition));
        const int pages = pagesOf(expected.size(), pageSize);
        // The roads of a filter to the model: saved with the build (counted before the first page), applied
        // after the first page (counted after it, on the row thread), and a count told after the first page.
        for (const char* road : {"saved with the build", "applied after the first page", "count told late"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + road);
            ASSERT_GT(pages, 1) << "the filter leaves one page";
            struct_FilterConfiguration configuration;
            configuration.value = c.configuration;
            const QMap<Enum_ProfileColumn, struct_FilterConfiguration> profileFilters{{c.column, configuration}};
            sCustomViewProfile view = profile();
            view.sSortColumn = QStringLiteral("res_resNum");
            view.bSortAscending = true;

            // The panel's road: the models-maker thread builds, the view asks for the first page.
            ModelsMakerThread maker;
            ProfileResultTreeModel& model = *maker.model();
            model.setPageSize(pageSize);
            QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
            QSignalSpy told(&model, qOverload<int, int, bool>(&ProfileResultTreeModel::sg_pageCount));
            if (qstrcmp(road, "count told late") == 0) {
                // The first page under a stand-in count of one page, then the count.
                model.setProfileFromModelMaker(view);
                model.setFilters(makeFilters(profileFilters));
                handOver(model, ResultToolRowHybridFilterFactory::SELECTION_UNIT, selection, pageSize);
                ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
                EXPECT_EQ(model.pageTable().size(), 1);
                told.clear();
                model.setRecordCount(expected.size());
                ASSERT_EQ(told.count(), 1);
                EXPECT_EQ(told.last().at(0).toInt(), pages);
                EXPECT_EQ(told.last().at(1).toInt(), 0);
                EXPECT_TRUE(told.last().at(2).toBool()) << "the last page offered";
            } else {
                const bool withTheBuild = qstrcmp(road, "saved with the build") == 0;
                maker.setProfile(view);
                maker.setSelection(ResultToolRowHybridFilterFactory::SELECTION_UNIT, selection);
                if (withTheBuild)
                    maker.setFilters(profileFilters);
                QSignalSpy built(&maker, &ModelsMakerThread::sendCustomModels);
                maker.start(VIEW_MODE_PROFILE_TREE, false);
                ASSERT_TRUE(built.count() > 0 || built.wait(20000));
                ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
                if (!withTheBuild) {
                    counts.clear();
                    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] {
                        model.addFilter(c.column, makeFilters(profileFilters).value(c.column), true);
                    }));
                }
                // The count of the filtered list, whenever it comes.
                for (int i = 0; i < 100 && (counts.isEmpty() || counts.last().at(1).toInt() != expected.size()); ++i)
                    counts.wait(100);
                ASSERT_FALSE(counts.isEmpty());
                EXPECT_EQ(counts.last().at(1).toInt(), expected.size());
            }
            EXPECT_FALSE(model.filterFactory()->isFiltered()) << "the filter is an SQL-side one";
            EXPECT_EQ(pageNumbers(model), expected.mid(0, pageSize));
            // (The row thread's count, which pageCount() reads, is the stand-in on the road of the late count.)
            if (qstrcmp(road, "count told late") != 0) {
                EXPECT_EQ(model.pageCount(), pages);
            }
            EXPECT_EQ(model.pageTable().size(), pages);
            ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
            EXPECT_EQ(model.currentPage(), pages - 1);
            EXPECT_EQ(pageNumbers(model), expected.mid((pages - 1) * pageSize));
        }
    }
}

} // namespace profileresulttreemodelpagecounttest
