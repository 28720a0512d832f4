#include "DatasFixture.h"

#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"
#include "maintenance/OptnDbDelete.h"
#include "utils/ThreadJoin.h"

#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace {

// Sends a controller list by a queued signal, as the archive does.
class ListSender : public QObject {
    Q_OBJECT
signals:
    void sg_processController(ListInt p_ctrlList);
};

// Brings a worker's end signal to the test's thread, where a spy may watch it.
class Relay : public QObject {
    Q_OBJECT
signals:
    void sg_done(bool success);
};

// Keeps the lists it receives, and their parents, on its own thread; tells the test's thread after each.
class ListReceiver : public QObject {
    Q_OBJECT
public:
    QList<QList<int>> received;
    QList<QObject*> parents;
    QThread* receivedOn = nullptr;
signals:
    void sg_done(bool success);
public slots:
    void onList(ListInt list)
    {
        received << list;
        parents << list.parent();
        receivedOn = QThread::currentThread();
        emit sg_done(true);
    }
};

// Results of controllers 1, 2 and 3 a second either side of 10:00:00, each with one tool row.
const char* const kDates[] = {"2026-03-01T09:59:59", "2026-03-01T10:00:00", "2026-03-01T10:00:01"};

QStringList resultRows()
{
    QStringList sql;
    for (int ctrl = 1; ctrl <= 3; ++ctrl)
        for (int i = 0; i < 3; ++i) {
            sql << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                  "res_cUniqueIdentifier, res_date) VALUES ('g%1', 'h%2', %2, %1, '%3')")
                       .arg(ctrl)
                       .arg(i)
                       .arg(QLatin1String(kDates[i]));
            sql << QStringLiteral(
                       "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                       "tools_resNum, tools_cUniqueIdentifier, tools_spindleID) VALUES ('g%1', 'h%2', %2, %1, 1)")
                       .arg(ctrl)
                       .arg(i);
        }
    return sql;
}

QDateTime at(const char* text, int milliseconds = 0)
{
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate).addMSecs(milliseconds);
}

class OptnDbDeleteTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        registerMaintenanceMetaTypes();
        loaded();
        sql(resultRows());
    }

    // Runs one deletion as the archive does: the job on a worker thread, the list sent by a queued signal.
    // Returns the reported outcome. The job is deleted here once its thread has ended (a deletion in the
    // thread's end would come after the end the join can see, and it disconnects the relay on this stack).
    bool run(const QDateTime& limit, const QList<int>& controllers, bool stopFirst = false)
    {
        auto* thread = new QThread;
        ThreadJoin::markEnd(*thread);
        auto* job = new OptnDbDelete;
        job->setLimitDate(limit);
        job->moveToThread(thread);
        Relay relay;
        QObject::connect(job, &OptnDbDelete::sg_deleteTerminated, &relay, &Relay::sg_done);
        QObject::connect(&relay, &Relay::sg_done, thread, &QThread::quit);
        QSignalSpy terminated(&relay, &Relay::sg_done);
        ListSender sender;
        QObject::connect(&sender, &ListSender::sg_processController, job, &OptnDbDelete::onDeleteResults);
        if (stopFirst)
            job->onStopRequest();
        thread->start();
        ListInt list(&sender);
        list.append(controllers);
        emit sender.sg_processController(list);
        EXPECT_TRUE(terminated.wait(10000));
        EXPECT_TRUE(ThreadJoin::join(*thread));
        delete job;
        delete thread;
        return terminated.count() == 1 && terminated.first().first().toBool();
    }

    // The results left, as "controller/number", and the tool rows left in the same form.
    QStringList results() const { return texts("res_cUniqueIdentifier || '/' || res_resNum FROM Result_table"); }
    QStringList tools() const { return texts("tools_cUniqueIdentifier || '/' || tools_resNum FROM Tools_table"); }
    QStringList texts(const char* from) const
    {
        QStringList out;
        for (const QVariant& v :
             column(QStringLiteral("SELECT ") + QLatin1String(from) + QStringLiteral(" ORDER BY 1")))
            out << v.toString();
        return out;
    }
};

const QStringList kAll{"1/0", "1/1", "1/2", "2/0", "2/1", "2/2", "3/0", "3/1", "3/2"};

struct DeletionCase {
    const char* name;
    QDateTime limit;
    QList<int> controllers;
    QStringList left;
};

TEST_F(OptnDbDeleteTest, DeletesResultsBeforeTheLimitOfListedControllersOnlyWithTheirToolRows)
{
    const QList<DeletionCase> cases{
        {"limit on a result's second: that result stays",
         at("2026-03-01T10:00:00"),
         {1},
         {"1/1", "1/2", "2/0", "2/1", "2/2", "3/0", "3/1", "3/2"}},
        {"milliseconds of the limit do not move it",
         at("2026-03-01T10:00:00", 999),
         {1, 3},
         {"1/1", "1/2", "2/0", "2/1", "2/2", "3/1", "3/2"}},
        {"a second later the limit's own result goes",
         at("2026-03-01T10:00:01"),
         {2},
         {"1/0", "1/1", "1/2", "2/2", "3/0", "3/1", "3/2"}},
        {"a controller without results", at("2026-03-02T00:00:00"), {9}, kAll},
        {"an empty list", at("2026-03-02T00:00:00"), {}, kAll},
    };
    for (const DeletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table")});
        sql(resultRows());
        // Read from a connection of the test's own: the deletion was committed.
        EXPECT_TRUE(run(c.limit, c.controllers));
        EXPECT_EQ(results(), c.left);
        EXPECT_EQ(tools(), c.left);
    }
}

TEST_F(OptnDbDeleteTest, AFailingControllerRollsTheWholeRunBack)
{
    // Controller 2's results cannot be deleted; its tool rows and controller 1's deletions went before.
    sql({QStringLiteral("CREATE TRIGGER keep2 BEFORE DELETE ON Result_table WHEN old.res_cUniqueIdentifier = 2 "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END")});
    EXPECT_FALSE(run(at("2026-03-02T00:00:00"), {1, 2, 3}));
    EXPECT_EQ(results(), kAll);
    EXPECT_EQ(tools(), kAll);

    // Inside no transaction, the failed controller does not keep the next one from being processed.
    {
        OptnDbDelete job;
        job.setLimitDate(at("2026-03-02T00:00:00"));
        EXPECT_FALSE(job.deleteOldResults({2, 3}));
    }
    EXPECT_EQ(results(), (QStringList{"1/0", "1/1", "1/2", "2/0", "2/1", "2/2"}));
    EXPECT_EQ(tools(), (QStringList{"1/0", "1/1", "1/2"}));
    sql({QStringLiteral("DROP TRIGGER keep2"), QStringLiteral("DELETE FROM Result_table"),
         QStringLiteral("DELETE FROM Tools_table")});
    sql(resultRows());

    // Without the failure the same run deletes them all.
    EXPECT_TRUE(run(at("2026-03-02T00:00:00"), {1, 2, 3}));
    EXPECT_TRUE(results().isEmpty());
    EXPECT_TRUE(tools().isEmpty());
}

TEST_F(OptnDbDeleteTest, CurvesAndAssemblyProcessesThatOnlyOldResultsNameLeaveWithThem)
{
    // Controller 1 (listed) and 2 (not), the limit at 10:00:00. Result "c" has an old and a kept row under one
    // GUID; "d" has no date, so it is not old. Each result names the assembly process given beside it.
    struct Row {
        const char* guid;
        int number;
        int controller;
        const char* date;
        const char* process;
    };
    const Row rows[] = {{"a", 0, 1, "2026-03-01T09:59:59", "p1"}, {"a2", 0, 1, "2026-03-01T09:59:59", "p2"},
                        {"b", 0, 1, "2026-03-01T10:00:01", "p2"}, {"c", 0, 1, "2026-03-01T09:59:59", "p3"},
                        {"c", 1, 1, "2026-03-01T10:00:01", "p3"}, {"d", 0, 1, nullptr, "p4"},
                        {"e", 0, 2, "2026-03-01T09:59:59", "p5"}};
    QStringList statements{QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table")};
    for (const Row& row : rows)
        statements << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                     "res_cUniqueIdentifier, res_date, res_apGUIDFirstPart, res_apGUIDSecondPart, "
                                     "res_apNum) VALUES ('%1', 'x', %2, %3, %4, '%5', 'x', 7)")
                          .arg(QLatin1String(row.guid))
                          .arg(row.number)
                          .arg(row.controller)
                          .arg(row.date ? QStringLiteral("'%1'").arg(QLatin1String(row.date)) : QStringLiteral("NULL"))
                          .arg(QLatin1String(row.process));
    // A curve for each result GUID and one whose result is not stored; one assembly process of each name and one
    // that no result names ("p6").
    for (const char* guid : {"a", "a2", "b", "c", "d", "e", "z"})
        statements << QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                                     "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier) "
                                     "VALUES ('k%1', 'x', '%1', 'x', %2)")
                          .arg(QLatin1String(guid))
                          .arg(QLatin1String(guid) == QLatin1String("e") ? 2 : 1);
    for (int p = 1; p <= 6; ++p)
        statements << QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, ap_GUIDSecondPart, "
                                     "ap_num, ap_cUniqueIdentifier) VALUES ('p%1', 'x', 7, %2)")
                          .arg(p)
                          .arg(p == 5 ? 2 : 1);
    sql(statements);

    EXPECT_TRUE(run(at("2026-03-01T10:00:00"), {1}));
    EXPECT_EQ(texts("res_GUIDFirstPart || res_resNum FROM Result_table"), (QStringList{"b0", "c1", "d0", "e0"}));
    EXPECT_EQ(texts("curve_GUIDFirstPart FROM CurvesResults_table"), (QStringList{"kb", "kc", "kd", "ke", "kz"}));
    EXPECT_EQ(texts("ap_GUIDFirstPart FROM AssemblyProcessResults_table"), (QStringList{"p2", "p3", "p4", "p5", "p6"}));
}

TEST_F(OptnDbDeleteTest, ACurveOrAssemblyProcessThatOldResultsOfTwoListedControllersNameLeavesWithTheLast)
{
    // Result "s" is stored under controller 1 and under controller 2, both old; its curve and its assembly process
    // belong to controller 1. Result "t" the same with a kept row under controller 3 (not listed): its curve and
    // assembly process stay. In either order of the list, nothing is left without a result that names it.
    for (const QList<int>& order : {QList<int>{1, 2}, QList<int>{2, 1}}) {
        SCOPED_TRACE(order.first());
        QStringList statements{QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table"),
                               QStringLiteral("DELETE FROM CurvesResults_table"),
                               QStringLiteral("DELETE FROM AssemblyProcessResults_table")};
        const struct {
            const char* guid;
            int controller;
            const char* date;
        } rows[] = {{"s", 1, "2026-03-01T09:00:00"},
                    {"s", 2, "2026-03-01T09:30:00"},
                    {"t", 1, "2026-03-01T09:00:00"},
                    {"t", 2, "2026-03-01T09:30:00"},
                    {"t", 3, "2026-03-01T09:30:00"}};
        for (const auto& row : rows)
            statements << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                         "res_resNum, res_cUniqueIdentifier, res_date, res_apGUIDFirstPart, "
                                         "res_apGUIDSecondPart, res_apNum) VALUES ('%1', 'x', %2, %2, '%3', 'p%1', "
                                         "'x', 7)")
                              .arg(QLatin1String(row.guid))
                              .arg(row.controller)
                              .arg(QLatin1String(row.date));
        for (const char* guid : {"s", "t"}) {
            statements << QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                                         "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier) "
                                         "VALUES ('k%1', 'x', '%1', 'x', 1)")
                              .arg(QLatin1String(guid));
            statements << QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, "
                                         "ap_GUIDSecondPart, ap_num, ap_cUniqueIdentifier) VALUES ('p%1', 'x', 7, 1)")
                              .arg(QLatin1String(guid));
        }
        sql(statements);

        EXPECT_TRUE(run(at("2026-03-01T10:00:00"), order));
        EXPECT_EQ(texts("res_GUIDFirstPart || res_cUniqueIdentifier FROM Result_table"), QStringList{"t3"});
        EXPECT_EQ(texts("curve_GUIDFirstPart FROM CurvesResults_table"), QStringList{"kt"});
        EXPECT_EQ(texts("ap_GUIDFirstPart FROM AssemblyProcessResults_table"), QStringList{"pt"});
    }
}

TEST_F(OptnDbDeleteTest, AStoppedJobDeletesNothingMore)
{
    EXPECT_TRUE(run(at("2026-03-02T00:00:00"), {1, 2}, true));
    EXPECT_EQ(results(), kAll);
}

TEST(ListIntTest, CrossesThreadsInAQueuedSignalAsACopyWithoutParent)
{
    apptest::application();
    registerMaintenanceMetaTypes();
    EXPECT_EQ(QMetaType::type("ListInt"), qMetaTypeId<ListInt>());
    EXPECT_EQ(QMetaType::type("qlist_int"), qMetaTypeId<ListInt>());

    QThread thread;
    ThreadJoin::markEnd(thread);
    ListReceiver receiver;
    receiver.moveToThread(&thread);
    ListSender sender;
    QObject::connect(&sender, &ListSender::sg_processController, &receiver, &ListReceiver::onList);
    auto owner = std::make_unique<QObject>();
    {
        ListInt list(owner.get());
        list << 4 << 7 << 2;
        // The receiver's thread has not started: the event and its copy of the list wait.
        emit sender.sg_processController(list);
        EXPECT_EQ(owner->children().size(), 1);
    }
    // The owner goes before the waiting copy is delivered and destroyed on the receiver's thread.
    owner.reset();
    Relay relay;
    QObject::connect(&receiver, &ListReceiver::sg_done, &relay, &Relay::sg_done);
    QSignalSpy done(&relay, &Relay::sg_done);
    thread.start();
    const bool delivered = done.wait(10000);
    thread.quit();
    ASSERT_TRUE(ThreadJoin::join(thread));
    ASSERT_TRUE(delivered);
    EXPECT_EQ(receiver.receivedOn, &thread);
    EXPECT_EQ(receiver.received, (QList<QList<int>>{{4, 7, 2}}));
    EXPECT_EQ(receiver.parents, (QList<QObject*>{nullptr}));
}

TEST(ListIntTest, AssignmentCopiesTheListAndKeepsTheParent)
{
    QObject a, b;
    ListInt source(&a);
    source << 1 << 2;
    ListInt target(&b);
    target << 9;
    target = source;
    EXPECT_EQ(static_cast<const QList<int>&>(target), (QList<int>{1, 2}));
    EXPECT_EQ(target.parent(), &b);
    const ListInt copy(source);
    EXPECT_EQ(static_cast<const QList<int>&>(copy), (QList<int>{1, 2}));
    EXPECT_EQ(copy.parent(), nullptr);
}

} // namespace

#include "OptnDbDeleteTest.moc"
