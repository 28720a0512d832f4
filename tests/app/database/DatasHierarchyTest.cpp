/*
 * Exercises the tree of factories, assembly lines, working areas and controllers that Datas keeps
 * in SQLite tables. Each test starts from the small tree that SetUp inserts, edits it through
 * m_datas, and for the most part reads the tables back as sorted strings, so stored rows are
 * compared rather than what Datas reports of them. Within a test the edits build on one another: a
 * later call names places as the earlier ones left them. The tests with a second program also
 * depend on the order in which locks are taken, met and released.
 */
#include "DatasFixture.h"
#include "OtherProgramTransaction.h"

#include "database/GenericDataBase.h"

#include <sqlite3.h>

#include <functional>

namespace {

// Holds the starting tree and the helpers that turn table rows into comparable strings. The line
// L1 with an area W1 exists under both A and Z, so an edit that matched by name without the
// factory would show up in controller 7.
class Hierarchy : public DatasFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: loaded() and the inserts below work on what it
        // prepares.
        DatasFixture::SetUp();
        m_datas = loaded();
        // Two factories with a line of the same name; controllers ordered in W1 and W2.
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('A', ''), ('Z', '')"),
             QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('A', 'L1', ''), ('A', 'L2', ''), ('Z', 'L1', '')"),
             QStringLiteral("INSERT INTO WorkingArea_table VALUES ('A', 'L1', 'W1', ''), ('A', 'L1', 'W3', ''),"
                            " ('A', 'L2', 'W2', ''), ('Z', 'L1', 'W1', '')"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                            " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_displayOrder) VALUES"
                            " (1, 'A', 'L1', 'W1', 'M1', 'S1', 0), (2, 'A', 'L1', 'W1', 'M2', 'S2', 1),"
                            " (3, 'A', 'L1', 'W1', 'M3', 'S3', 2), (4, 'A', 'L1', 'W1', 'M4', 'S4', 3),"
                            " (5, 'A', 'L2', 'W2', 'M5', 'S5', 0), (6, 'A', 'L2', 'W2', 'M6', 'S6', 1),"
                            " (7, 'Z', 'L1', 'W1', 'M7', 'S7', 0)")});
    }
    // "id:factory/line/area@order" of every controller, by id.
    QStringList places()
    {
        QStringList out;
        // The ids are 1 to 7 without gaps and the sort is by id, so index = id - 1: places().at(6)
        // is controller 7, wherever it has been moved.
        for (
            const QVariant& v : column(QStringLiteral(
                "SELECT ctrl_uniqueIdentifier || ':' || ctrl_factory || '/' || ctrl_assemblyLine || '/' ||"
                " ctrl_workingArea || '@' || ctrl_displayOrder FROM Controllers_table ORDER BY ctrl_uniqueIdentifier")))
            out << v.toString();
        return out;
    }
    // Runs a one-column SELECT and gives its values as text in the order of the statement, so a
    // caller that compares whole lists needs an ORDER BY.
    QStringList rows(const QString& statement)
    {
        QStringList out;
        for (const QVariant& v : column(statement))
            out << v.toString();
        return out;
    }
    QStringList areas()
    {
        // ORDER BY 1 sorts by the joined path, not by insertion. A rename can therefore change an
        // entry's position: once L1 is N1, "B/N1/V1" comes after "B/L2/W2".
        return rows(QStringLiteral("SELECT wka_factory || '/' || wka_assemblyLine || '/' || wka_name FROM"
                                   " WorkingArea_table ORDER BY 1"));
    }
    QStringList lines()
    {
        return rows(QStringLiteral("SELECT as_factory || '/' || as_name FROM AssemblyLine_table ORDER BY 1"));
    }

    // Set by SetUp from loaded(); the tests use it but never delete it.
    Datas* m_datas = nullptr;
};

TEST_F(Hierarchy, ListsAndMap)
{
    EXPECT_EQ(m_datas->getFactoryList(), (QStringList{QStringLiteral("A"), QStringLiteral("Z")}));
    EXPECT_EQ(m_datas->getAssemblyLineList(QStringLiteral("A")),
              (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
    EXPECT_EQ(m_datas->getStationList(QStringLiteral("A"), QStringLiteral("L1")),
              (QStringList{QStringLiteral("W1"), QStringLiteral("W3")}));
    EXPECT_TRUE(m_datas->hasWorkingAreas());
    EXPECT_EQ(m_datas->controllerCount(), 7);
    // A factory without any line has to appear in the map with an empty value, which a map built
    // from the working areas alone would miss.
    ASSERT_TRUE(m_datas->addFactory(QStringLiteral("Empty"), QString()));
    const Datas::HierarchyMap map = m_datas->getHierarchyMap();
    EXPECT_EQ(map.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("Empty"), QStringLiteral("Z")}));
    EXPECT_TRUE(map.value(QStringLiteral("Empty")).isEmpty());
    // A/L1 holds W1 and W3, but Z/L1 must list W1 alone: lines of the same name are kept apart by
    // their factory.
    EXPECT_EQ(map.value(QStringLiteral("Z")).value(QStringLiteral("L1")), QStringList{QStringLiteral("W1")});
}

TEST_F(Hierarchy, AddingEmitsTheLevelAndPathOfTheNewItem)
{
    QSignalSpy updated(m_datas, &Datas::controllersTreeUpdated);
    const QString f = QStringLiteral("F");
    const QString l = QStringLiteral("L");
    const QString w = QStringLiteral("W");
    ASSERT_TRUE(m_datas->addFactory(f, QStringLiteral("desc")));
    ASSERT_TRUE(m_datas->addAssemblyLine(f, l, QString()));
    ASSERT_TRUE(m_datas->addStation(f, l, w, QString()));
    // This refused call comes before the signals are counted, so the count of 3 also shows that a
    // failed addition emits nothing.
    EXPECT_FALSE(m_datas->addFactory(f, QString())); // the name is taken
    // The level is 1 for a factory, 2 for a line and 3 for a working area, and the path has as
    // many names as the level, from the factory down.
    const struct {
        int level;
        QVariantList path;
    } expected[] = {{1, {f}}, {2, {f, l}}, {3, {f, l, w}}};
    // Must be an ASSERT: with fewer signals, at(i) in the loop would read past the end of the
    // spy's list.
    ASSERT_EQ(updated.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(updated.at(i).at(0).toInt(), expected[i].level);
        EXPECT_EQ(updated.at(i).at(1).toList(), expected[i].path);
    }
}

TEST_F(Hierarchy, RenamesChangeEveryRowOfThatPlaceAndNothingElse)
{
    // The arguments are the level, the full path of the item as it is now, and its new name. The
    // factory's name is also stored in the line, area and controller rows, so all four tables have
    // to change together.
    ASSERT_TRUE(m_datas->renameTreeItem(1, {QStringLiteral("A")}, QStringLiteral("B")));
    EXPECT_EQ(rows(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
              (QStringList{QStringLiteral("B"), QStringLiteral("Z")}));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("B/L1"), QStringLiteral("B/L2"), QStringLiteral("Z/L1")}));
    EXPECT_EQ(places().at(0), QStringLiteral("1:B/L1/W1@0"));
    EXPECT_EQ(places().at(6), QStringLiteral("7:Z/L1/W1@0"));

    // The path starts with B because the rename above is already applied. Z/L1 has the same line
    // name and has to stay as it is.
    ASSERT_TRUE(m_datas->renameTreeItem(2, {QStringLiteral("B"), QStringLiteral("L1")}, QStringLiteral("N1")));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("B/L2"), QStringLiteral("B/N1"), QStringLiteral("Z/L1")}));
    EXPECT_EQ(places().at(6), QStringLiteral("7:Z/L1/W1@0"));

    ASSERT_TRUE(m_datas->renameTreeItem(3, {QStringLiteral("B"), QStringLiteral("N1"), QStringLiteral("W1")},
                                        QStringLiteral("V1")));
    EXPECT_EQ(areas(), (QStringList{QStringLiteral("B/L2/W2"), QStringLiteral("B/N1/V1"), QStringLiteral("B/N1/W3"),
                                    QStringLiteral("Z/L1/W1")}));
    EXPECT_EQ(places().at(3), QStringLiteral("4:B/N1/V1@3"));
    // Level 4 stands for controllers, as in moveTreeItemWithOrder; renaming at that level is
    // refused.
    EXPECT_FALSE(m_datas->renameTreeItem(4, {QStringLiteral("B")}, QStringLiteral("C")));
}

TEST_F(Hierarchy, MovesCarryTheChildrenAlong)
{
    // Gives W3 a child before it is moved; without this the move would show nothing about
    // controllers following their area.
    sql({QStringLiteral("UPDATE Controllers_table SET ctrl_workingArea = 'W3' WHERE ctrl_uniqueIdentifier = 1")});
    // The arguments are the level, the item's own name, the path of its present parent and the
    // path of the new parent.
    ASSERT_TRUE(m_datas->moveTreeItem(3, {QStringLiteral("W3")}, {QStringLiteral("A"), QStringLiteral("L1")},
                                      {QStringLiteral("Z"), QStringLiteral("L1")}));
    EXPECT_EQ(areas(), (QStringList{QStringLiteral("A/L1/W1"), QStringLiteral("A/L2/W2"), QStringLiteral("Z/L1/W1"),
                                    QStringLiteral("Z/L1/W3")}));
    EXPECT_EQ(places().at(0), QStringLiteral("1:Z/L1/W3@0"));
    EXPECT_EQ(places().at(1), QStringLiteral("2:A/L1/W1@1"));

    // The line takes a whole subtree along: area W2 and controllers 5 and 6, whose display orders
    // 0 and 1 stay as they were.
    ASSERT_TRUE(m_datas->moveTreeItem(2, {QStringLiteral("L2")}, {QStringLiteral("A")}, {QStringLiteral("Z")}));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("A/L1"), QStringLiteral("Z/L1"), QStringLiteral("Z/L2")}));
    EXPECT_EQ(places().at(5), QStringLiteral("6:Z/L2/W2@1"));
    // A factory has no parent to be moved between, so level 1 is refused.
    EXPECT_FALSE(m_datas->moveTreeItem(1, {QStringLiteral("A")}, {}, {}));

    // A working area of that name is there already: the move fails and changes nothing.
    const QStringList before = places();
    EXPECT_FALSE(m_datas->moveTreeItem(3, {QStringLiteral("W1")}, {QStringLiteral("A"), QStringLiteral("L1")},
                                       {QStringLiteral("Z"), QStringLiteral("L1")}));
    EXPECT_EQ(places(), before);
    // The controllers alone would not reveal a second area row of the same name, so the areas are
    // counted too.
    EXPECT_EQ(areas().count(QStringLiteral("Z/L1/W1")), 1);
}

TEST_F(Hierarchy, ControllerMovesKeepTheDisplayOrders)
{
    const QStringList w1{QStringLiteral("A"), QStringLiteral("L1"), QStringLiteral("W1")};
    const QStringList w2{QStringLiteral("A"), QStringLiteral("L2"), QStringLiteral("W2")};
    int oldOrder = 2;
    int newOrder = 0;
    // M3 leaves position 2 of W1 for position 0 of W2. Behind it in W1, controller 4 closes up
    // from 3 to 2; in W2, controllers 5 and 6 make room, going from 0 and 1 to 1 and 2.
    ASSERT_TRUE(
        m_datas->moveTreeItemWithOrder(4, {QStringLiteral("M3"), QStringLiteral("S3")}, w1, w2, oldOrder, newOrder));
    EXPECT_EQ(places(),
              (QStringList{QStringLiteral("1:A/L1/W1@0"), QStringLiteral("2:A/L1/W1@1"), QStringLiteral("3:A/L2/W2@0"),
                           QStringLiteral("4:A/L1/W1@2"), QStringLiteral("5:A/L2/W2@1"), QStringLiteral("6:A/L2/W2@2"),
                           QStringLiteral("7:Z/L1/W1@0")}));
    // Within one working area the old position stays a gap.
    oldOrder = 2;
    newOrder = 0;
    // M4 goes from 2 to 0 within W1, so the controllers that stood before it shift up by one:
    // controller 1 from 0 to 1 and controller 2 from 1 to 2.
    ASSERT_TRUE(
        m_datas->moveTreeItemWithOrder(4, {QStringLiteral("M4"), QStringLiteral("S4")}, w1, w1, oldOrder, newOrder));
    EXPECT_EQ(places().mid(0, 4), (QStringList{QStringLiteral("1:A/L1/W1@1"), QStringLiteral("2:A/L1/W1@2"),
                                               QStringLiteral("3:A/L2/W2@0"), QStringLiteral("4:A/L1/W1@0")}));
}

// A change that fails at any of its statements leaves nothing of itself applied.
TEST_F(Hierarchy, AFailedChangeRollsBackWhole)
{
    // RAISE(ABORT) undoes just the statement that fired the trigger and leaves the transaction
    // open. Whatever earlier statements of the same edit changed goes away only if the edit itself
    // rolls back, which is what the comparisons below check.
    sql({QStringLiteral("CREATE TRIGGER refuse_rename BEFORE UPDATE OF ctrl_factory ON Controllers_table"
                        " WHEN NEW.ctrl_factory = 'Refused' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("CREATE TRIGGER refuse_order BEFORE UPDATE OF ctrl_displayOrder ON Controllers_table"
                        " WHEN NEW.ctrl_displayOrder = 9 BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON Factory_table"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    const QStringList before = places();
    const QStringList linesBefore = lines();
    const QStringList areasBefore = areas();
    EXPECT_FALSE(m_datas->renameTreeItem(1, {QStringLiteral("A")}, QStringLiteral("Refused")));
    EXPECT_FALSE(m_datas->moveTreeItem(2, {QStringLiteral("L1")}, {QStringLiteral("A")}, {QStringLiteral("Refused")}));
    int oldOrder = 0;
    // The value 9 is the one refuse_order rejects, so the move fails when it writes the
    // controller's new position.
    int newOrder = 9;
    EXPECT_FALSE(m_datas->moveTreeItemWithOrder(4, {QStringLiteral("M1"), QStringLiteral("S1")},
                                                {QStringLiteral("A"), QStringLiteral("L1"), QStringLiteral("W1")},
                                                {QStringLiteral("A"), QStringLiteral("L2"), QStringLiteral("W2")},
                                                oldOrder, newOrder));
    // No result is taken from this call; the unchanged factories, lines, areas and controllers
    // below are what shows that it failed whole.
    m_datas->deleteAllFactory();
    EXPECT_EQ(rows(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
              (QStringList{QStringLiteral("A"), QStringLiteral("Z")}));
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_EQ(areas(), areasBefore);
    EXPECT_EQ(places(), before);
    // The connection is usable for the next change.
    EXPECT_TRUE(m_datas->renameTreeItem(1, {QStringLiteral("Z")}, QStringLiteral("Y")));
    // The other two triggers may stay: they fire on updates of controllers, not on the deletion of
    // factories.
    sql({QStringLiteral("DROP TRIGGER refuse_delete")});
    m_datas->deleteAllFactory();
    EXPECT_TRUE(m_datas->getFactoryList().isEmpty());
    EXPECT_FALSE(m_datas->hasWorkingAreas());
    // Deleting the factories empties the tree but keeps the controller rows, all 7 of them.
    EXPECT_EQ(m_datas->controllerCount(), 7);
}

// Another program (the sqlite3 shell) inside a write transaction when an edit of the tree comes, on the GUI thread's
// connection: the edit waits for the file's write lock as its busy time-out lets it, and the other program, which
// commits at the edit's first look at the lock, has its write kept beside the edit's. Held past the busy time-out,
// the edit fails whole, nothing of it applied.
TEST_F(Hierarchy, AnEditBesideAnotherProgramsWriteTransactionWaitsForItsLock)
{
    const QString location = m_datas->getDatabaseLocation();
    QSqlDatabase& db = *m_datas->getDataBase();
    // One edit to be tried against the lock: a label for the trace, the call, a reader of the rows
    // it touches, and those rows as they must be once it has succeeded.
    struct Edit {
        const char* what;
        std::function<bool()> run;
        std::function<QStringList()> rowsOf;
        QStringList edited;
    };
    // Captured by reference in the controller move below, so they have to outlive the edits array.
    // Both are 0: M7 is alone in its area and W3 is empty.
    int oldOrder = 0;
    int newOrder = 0;
    // Each edit on the places the one before left.
    const Edit edits[] = {
        {"a rename",
         [this] { return m_datas->renameTreeItem(1, {QStringLiteral("Z")}, QStringLiteral("Y")); },
         [this] { return rows(QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")); },
         {QStringLiteral("A"), QStringLiteral("Other"), QStringLiteral("Y")}},
        {"a move of a line",
         [this] {
             return m_datas->moveTreeItem(2, {QStringLiteral("L2")}, {QStringLiteral("A")}, {QStringLiteral("Y")});
         },
         [this] { return lines(); },
         {QStringLiteral("A/L1"), QStringLiteral("Y/L1"), QStringLiteral("Y/L2")}},
        {"a move of a controller",
         [&] {
             return m_datas->moveTreeItemWithOrder(4, {QStringLiteral("M7"), QStringLiteral("S7")},
                                                   {QStringLiteral("Y"), QStringLiteral("L1"), QStringLiteral("W1")},
                                                   {QStringLiteral("A"), QStringLiteral("L1"), QStringLiteral("W3")},
                                                   oldOrder, newOrder);
         },
         [this] { return places().mid(6); },
         {QStringLiteral("7:A/L1/W3@0")}},
    };
    // At the edit's first look at the lock, the other program commits; then the edit waits on as SQLite's busy
    // time-out does (5 ms a look, about 10 s at most).
    struct CommitAtWait {
        apptest::OtherProgramTransaction* other;
        int looks = 0;
        bool committed = false;
        // Static, since SQLite takes a plain C function and hands the state back through the void
        // pointer. SQLite's own count, the second argument, is ignored: it starts again with each
        // lock that is met, while looks runs on over the whole edit.
        static int onBusy(void* self, int)
        {
            auto* wait = static_cast<CommitAtWait*>(self);
            if (wait->looks++ == 0)
                wait->committed = wait->other->end(QStringLiteral("COMMIT"));
            sqlite3_sleep(5);
            // Nonzero makes SQLite try the lock again; 0 makes the statement fail as busy, which
            // ends the wait at the 2000th look.
            return wait->looks < 2000 ? 1 : 0;
        }
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // The failing case has to come first. It leaves the tree untouched, so the same edit can
        // then succeed; the other way round, the rename would no longer find Z.
        for (const bool commits : {false, true}) {
            SCOPED_TRACE(commits ? "committed at the wait" : "held past the busy time-out");
            // The other program's row of the case before.
            sql({QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Other'")});
            // Read before the other program inserts its row, so this list never holds 'Other'.
            const QStringList before = edit.rowsOf();
            apptest::OtherProgramTransaction other(
                location, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')")},
                QStringLiteral("BEGIN IMMEDIATE"));
            // Without the lock really held, the edit would meet no obstacle and neither case would
            // show anything.
            ASSERT_TRUE(other.inside()) << other.said();
            CommitAtWait wait{&other};
            // 300 ms keeps the failing case short. The former value is kept so that it can be put
            // back after the edit.
            const int busyTimeoutMs = GenericDataBase::swapBusyTimeout(db, 300);
            // A connection has a single busy handler, and a time-out occupies that place too. The
            // handler must therefore be installed after the time-out is swapped, or it would be
            // replaced.
            if (commits)
                sqlite3_busy_handler(GenericDataBase::sqliteHandle(db), &CommitAtWait::onBusy, &wait);
            const bool edited = edit.run();
            // Has to happen before wait goes out of scope, as the connection would otherwise keep
            // a handler that points to a dead object.
            GenericDataBase::swapBusyTimeout(db, busyTimeoutMs);
            // In the failing case this frees the lock and discards the row 'Other', so the rows
            // can equal those read before. In the other case the transaction has already ended
            // with its COMMIT, and the result is ignored.
            other.end(QStringLiteral("ROLLBACK"));
            EXPECT_EQ(edited, commits);
            if (commits) {
                // Shows that the edit did meet the lock and that the commit during its wait went
                // through; the edit's success alone would not tell.
                EXPECT_TRUE(wait.committed);
                EXPECT_EQ(edit.rowsOf(), edit.edited);
            } else {
                EXPECT_EQ(edit.rowsOf(), before);
            }
        }
    }
}

// A write at once stays on the file it began on, without a busy time-out, when another file is loaded on another
// thread meanwhile: its statements neither go to the file loaded nor wait there for another program's lock, and the
// GUI thread goes over to the file loaded at its next request after the write.
TEST_F(Hierarchy, AWriteAtOnceStaysOnItsFileWhenAnotherIsLoadedMeanwhile)
{
    const QString location = m_datas->getDatabaseLocation();
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    // Another program holds the file loaded meanwhile: a write there would wait for it.
    apptest::OtherProgramTransaction holder(other, {QStringLiteral("INSERT INTO Factory_table VALUES ('Held', '')")},
                                            QStringLiteral("BEGIN IMMEDIATE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    // Starting values that the write must replace: -1 is no time-out read from the connection, and
    // held starts as true so that the false expected below has to come from the call.
    int busyTimeoutMs = -1;
    QString written;
    bool held = true;
    const bool passed = m_datas->writeAtOnce(
        [&] {
            // The other file is loaded after the write has begun, so the requests for the
            // connection that follow test whether the write keeps its first file.
            loadMeanwhile(other);
            QSqlDatabase* db = m_datas->getDataBase();
            busyTimeoutMs = GenericDataBase::busyTimeoutOf(*db);
            written = db->databaseName();
            return m_datas->addFactory(QStringLiteral("New"), QString());
        },
        held);
    EXPECT_TRUE(passed);
    EXPECT_FALSE(held);
    // With a time-out of 0 a locked file makes a statement fail at once instead of waiting.
    EXPECT_EQ(busyTimeoutMs, 0);
    EXPECT_EQ(written, location);
    // Read by file path rather than through m_datas, which by now may be on the other file.
    EXPECT_EQ(
        apptest::selectColumn(location, QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name = 'New'")),
        QVariantList{1});
    holder.end(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(
        apptest::selectColumn(other, QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name = 'New'")),
        QVariantList{0});
    // The same request inside the write still gave the first file.
    EXPECT_EQ(m_datas->getDataBase()->databaseName(), other);
}

TEST_F(Hierarchy, DefaultPlacesAreMadeOnlyWhereAChainIsMissing)
{
    const QStringList before = areas();
    // Each factory of the starting tree already has a line with a working area, so nothing may be
    // added.
    m_datas->checkControllerPath();
    EXPECT_EQ(areas(), before);
    m_datas->deleteAllFactory();
    m_datas->checkControllerPath();
    // With no factory left, all three levels are created under their default names.
    EXPECT_EQ(areas(), QStringList{QStringLiteral("DCT_MOT_FACTORY/DCT_MOT_ASSEMBLY_LINE/DCT_MOT_WORKING_AREA")});
    m_datas->deleteAllFactory();
    ASSERT_TRUE(m_datas->addFactory(QStringLiteral("A"), QString()));
    ASSERT_TRUE(m_datas->addFactory(QStringLiteral("B"), QString()));
    ASSERT_TRUE(m_datas->addAssemblyLine(QStringLiteral("B"), QStringLiteral("L"), QString()));
    m_datas->checkControllerPath();
    // Factory A has no line and B/L has no area. The one area that appears is below B/L, under the
    // names that exist there; A gets none.
    EXPECT_EQ(areas(), QStringList{QStringLiteral("B/L/DCT_MOT_WORKING_AREA")});
}

TEST_F(Hierarchy, WorkgroupFlagAndDatabaseType)
{
    m_datas->setWorkgroupFlag(5, true);
    // SetUp leaves this column out of its inserts, so a list of just 5 also shows that the flag
    // was set on no other controller.
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_isWorkgroup")),
              QVariantList{5});
    EXPECT_EQ(m_datas->getCurrentDbType(), TYPE_DATABASE_CURRENT);
}

} // namespace
