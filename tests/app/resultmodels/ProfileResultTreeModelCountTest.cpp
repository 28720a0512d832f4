// The record count of the paged result model: a sort or a filter asked for on the GUI thread hands the count to
// the row thread and returns while another connection holds the file locked; the first page reaches the model
// before the count; the count of a request that was superseded never arrives.
#include "PagedModelSupport.h"
#include "SanitizedBuild.h"

#include "database/GenericDataBase.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace profileresulttreemodelcounttest {

using pagedmodeltest::PagedModelFixture;

// A connection of its own that holds the file's exclusive lock (no other connection reads) until released.
class FileLock {
public:
    explicit FileLock(const QString& file) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        m_locked = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~FileLock()
    {
        release();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isLocked() const { return m_locked; }
    void release()
    {
        if (m_locked)
            QSqlQuery(QSqlDatabase::database(m_name)).exec(QStringLiteral("COMMIT"));
        m_locked = false;
    }

private:
    QString m_name;
    bool m_locked = false;
};

// Whether a read on a connection of its own that waits for no lock fails (the lock really keeps readers out).
bool readerIsKeptOut(const QString& file)
{
    const QString name = QUuid::createUuid().toString();
    bool keptOut = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        keptOut = db.open() && !QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM Result_table"));
    }
    QSqlDatabase::removeDatabase(name);
    return keptOut;
}

class ProfileResultTreeModelCountTest : public PagedModelFixture {
protected:
    void SetUp() override
    {
        PagedModelFixture::SetUp();
        m_model = std::make_unique<ProfileResultTreeModel>();
        m_model->setProfileFromModelMaker(profile());
        handOver(*m_model, 3, controllerSelection());
        ASSERT_TRUE(waitFor(*m_model, &ProfileResultTreeModel::updated, [&] { m_model->rowMaker()->restart(); }));
        m_numberColumn = m_model->columnOfKey(QStringLiteral("res_resNum"));
        ASSERT_GE(m_numberColumn, 0);
        // What the model tells, in the order it tells it.
        QObject::connect(m_model.get(), &ProfileResultTreeModel::updated, m_model.get(),
                         [this] { m_events << QStringLiteral("page"); });
        QObject::connect(m_model.get(), &ProfileResultTreeModel::sg_resultCount, m_model.get(),
                         [this](bool, int count) { m_events << QStringLiteral("count %1").arg(count); });
    }
    void TearDown() override
    {
        m_model.reset();
        PagedModelFixture::TearDown();
    }

    // Waits until the model told its count (or times out).
    bool waitForCount()
    {
        QSignalSpy counts(m_model.get(), &ProfileResultTreeModel::sg_resultCount);
        for (int i = 0; i < 200 && !m_events.join(QLatin1Char(' ')).contains(QStringLiteral("count")); ++i)
            counts.wait(100);
        return m_events.join(QLatin1Char(' ')).contains(QStringLiteral("count"));
    }

    std::unique_ptr<ProfileResultTreeModel> m_model;
    int m_numberColumn = -1;
    QStringList m_events;
};

TEST_F(ProfileResultTreeModelCountTest, SortAndFilterReturnWhileTheFileIsLockedAndThePageComesBeforeTheCount)
{
    struct Case {
        const char* name;
        std::function<void(ProfileResultTreeModel&, int)> request;
        int expectedCount;
    };
    Filter range;
    range.values.insert(QStringLiteral("Begin"), 3);
    range.values.insert(QStringLiteral("End"), 5);
    const QList<Case> cases{
        {"sort", [](ProfileResultTreeModel& model, int column) { model.sortData(column, Qt::AscendingOrder); }, 26},
        // Results 3 to 5 of each of the two units.
        {"filter", [&](ProfileResultTreeModel& model, int) { model.addFilter(PROFILE_COL_RESULT_NUMBER, range, true); },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_events.clear();
        FileLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.isLocked());
        ASSERT_TRUE(readerIsKeptOut(Datas::getInstance()->getDatabaseLocation()));
        // A count on the GUI thread would wait here for the lock (the busy timeout, ten seconds): the request
        // returns before half of it, the connections' own figure (a sanitizer's build is too slow and uneven to be
        // timed).
        QElapsedTimer timer;
        timer.start();
        c.request(*m_model, m_numberColumn);
        if (!kSanitizedBuild) {
            EXPECT_LT(timer.elapsed(), GenericDataBase::busyTimeoutMs() / 2) << "the request waited for the file";
        }
        EXPECT_TRUE(m_events.isEmpty()) << m_events.join(QLatin1Char(',')).toStdString();
        lock.release();
        ASSERT_TRUE(waitForCount());
        EXPECT_EQ(m_events, (QStringList{QStringLiteral("page"), QStringLiteral("count %1").arg(c.expectedCount)}));
        EXPECT_EQ(m_model->rowMaker()->recordCount(), c.expectedCount);
        EXPECT_EQ(m_model->pageCount(), (c.expectedCount + 9) / 10);
    }
}

TEST_F(ProfileResultTreeModelCountTest, CountOfASupersededRequestIsDropped)
{
    // The sort's load waits for the lock; the filter that follows makes its reply and its count stale.
    Filter range;
    range.values.insert(QStringLiteral("Begin"), 3);
    range.values.insert(QStringLiteral("End"), 5);
    {
        FileLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.isLocked());
        m_model->sortData(m_numberColumn, Qt::AscendingOrder);
        m_model->addFilter(PROFILE_COL_RESULT_NUMBER, range, true);
    }
    ASSERT_TRUE(waitForCount());
    // Whatever else the thread still sends is in by now.
    m_model->rowMaker()->waitForLoading();
    QSignalSpy late(m_model.get(), &ProfileResultTreeModel::sg_resultCount);
    late.wait(200);
    EXPECT_EQ(m_events, (QStringList{QStringLiteral("page"), QStringLiteral("count 6")}));
    EXPECT_EQ(m_model->rowMaker()->recordCount(), 6);

    // The thread's count with an older token is not told; with the current one it is.
    m_events.clear();
    emit m_model->rowMaker()->sg_recordCount(99, m_model->rowMaker()->currentToken() - 1);
    EXPECT_TRUE(m_events.isEmpty());
    emit m_model->rowMaker()->sg_recordCount(6, m_model->rowMaker()->currentToken());
    EXPECT_EQ(m_events, QStringList{QStringLiteral("count 6")});
}

} // namespace profileresulttreemodelcounttest
