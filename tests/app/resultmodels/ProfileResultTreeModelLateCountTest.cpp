// The count that comes after the first page: whatever the user asks for while it runs (or after it was sent and
// before the model heard it), the model ends with the count and the pages of the query it shows; a count of a
// query that was replaced is never told; a count that fails shows no count over the rows read.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "CountGate.h"
#include "LogCapture.h"
#include "PagedModelSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <functional>

namespace profileresulttreemodellatecounttest {

using pagedmodeltest::PagedModelFixture;

class ProfileResultTreeModelLateCountTest : public PagedModelFixture {
protected:
    void TearDown() override
    {
        m_model.reset();
        m_gate.reset();
        PagedModelFixture::TearDown();
    }

    // A new model on the controller's results (26, two units of 13), counted after its first page, which is in
    // when this returns; with hold, m_gate holds the count.
    void showFirstPage(bool hold, const QString& countStatement = QString())
    {
        // The thread of the model before goes first: its hook points to the gate before.
        m_model.reset();
        m_gate = std::make_unique<CountGate>();
        m_model = std::make_unique<ProfileResultTreeModel>();
        m_model->setProfileFromModelMaker(profile());
        m_told.clear();
        QObject::connect(m_model.get(), &ProfileResultTreeModel::sg_resultCount, m_model.get(),
                         [this](bool shown, int count) {
                             m_told << (shown ? QStringLiteral("count %1") : QStringLiteral("hidden %1")).arg(count);
                         });
        if (hold)
            m_gate->install(*m_model->rowMaker());
        handOverCountLater(*m_model, 3, controllerSelection(), countStatement);
        ASSERT_TRUE(waitFor(*m_model, &ProfileResultTreeModel::updated, [&] { m_model->rowMaker()->restart(); }));
    }

    // Waits until the model told a count, then until the thread is idle and the model has what it sent.
    bool settle(const QString& told)
    {
        QSignalSpy counts(m_model.get(), &ProfileResultTreeModel::sg_resultCount);
        while (!m_told.contains(told))
            if (!counts.wait(20000))
                return false;
        m_model->rowMaker()->waitForLoading();
        QCoreApplication::sendPostedEvents(m_model.get());
        return true;
    }

    // The last page holds what is left of the count.
    void expectLastPage(int count)
    {
        const int pageSize = m_model->pageSize();
        const int pages = (count + pageSize - 1) / pageSize;
        EXPECT_EQ(m_model->pageCount(), pages);
        ASSERT_TRUE(waitFor(*m_model, &ProfileResultTreeModel::refresh, [&] { m_model->lastPage(); }));
        m_model->rowMaker()->waitForLoading();
        QCoreApplication::sendPostedEvents(m_model.get());
        EXPECT_EQ(m_model->currentPage(), pages - 1);
        EXPECT_EQ(m_model->rowCount(), count - (pages - 1) * pageSize);
    }

    std::unique_ptr<CountGate> m_gate;
    std::unique_ptr<ProfileResultTreeModel> m_model;
    QStringList m_told;
};

TEST_F(ProfileResultTreeModelLateCountTest, AReloadBeforeTheCountEndsWithTheCountAndThePagesOfItsQuery)
{
    Filter range;
    range.values.insert(QStringLiteral("Begin"), 3);
    range.values.insert(QStringLiteral("End"), 5);
    struct Case {
        const char* name;
        std::function<void(ProfileResultTreeModel&)> reload;
        int count;
        int pageSize;
        // The reload loads everything.
        bool everything;
    };
    const QList<Case> cases{
        {"sort",
         [](ProfileResultTreeModel& model) {
             model.sortData(model.columnOfKey(QStringLiteral("res_resNum")), Qt::AscendingOrder);
         },
         26, 10, false},
        // A new query: the count of the one before (26) is never told.
        {"filter", [&](ProfileResultTreeModel& model) { model.addFilter(PROFILE_COL_RESULT_NUMBER, range, true); }, 6,
         10, false},
        {"smaller pages", [](ProfileResultTreeModel& model) { model.setPageSize(4); }, 26, 4, false},
        {"larger pages", [](ProfileResultTreeModel& model) { model.setPageSize(20); }, 26, 20, false},
        {"restart", [](ProfileResultTreeModel& model) { model.rowMaker()->restart(); }, 26, 10, false},
        {"next page", [](ProfileResultTreeModel& model) { model.nextPage(); }, 26, 10, false},
        {"result scan", [](ProfileResultTreeModel& model) { model.loadAllResultScan(); }, 26, 10, true},
    };
    // The count still running when the reload comes, or sent and not yet heard by the model.
    for (const bool running : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (running ? ", count running" : ", count sent"));
            showFirstPage(running);
            if (running)
                ASSERT_TRUE(m_gate->entered());
            else
                m_model->rowMaker()->waitForLoading();
            EXPECT_EQ(m_model->rowCount(), 10);
            m_told.clear();
            c.reload(*m_model);
            m_gate->open();
            // The views show no count over an SQL-side filter: the model tells it hidden.
            const QString told = (c.name == std::string("filter") ? QStringLiteral("hidden %1")
                                                                  : QStringLiteral("count %1"))
                                     .arg(c.count);
            ASSERT_TRUE(settle(told)) << m_told.join(QLatin1Char(',')).toStdString();
            // Only the count of the query shown is told.
            for (const QString& each : m_told)
                EXPECT_EQ(each, told) << m_told.join(QLatin1Char(',')).toStdString();
            EXPECT_EQ(m_model->rowMaker()->recordCount(), c.count);
            EXPECT_EQ(m_model->pageSize(), c.pageSize);
            if (c.everything) {
                EXPECT_TRUE(m_model->isAllLoaded());
                EXPECT_EQ(m_model->resultCount(), c.count);
                continue;
            }
            m_model->firstPage();
            EXPECT_EQ(m_model->rowCount(), qMin(c.count, c.pageSize));
            expectLastPage(c.count);
        }
    }
}

TEST_F(ProfileResultTreeModelLateCountTest, TheCountOfAReplacedQueryIsDropped)
{
    // The first query's count is made and sent while the second query is set: the model tells the second's only.
    Filter range;
    range.values.insert(QStringLiteral("Begin"), 3);
    range.values.insert(QStringLiteral("End"), 5);
    showFirstPage(true);
    ASSERT_TRUE(m_gate->entered());
    m_model->addFilter(PROFILE_COL_RESULT_NUMBER, range, true);
    m_gate->open();
    ASSERT_TRUE(settle(QStringLiteral("hidden 6"))) << m_told.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(m_told, QStringList{QStringLiteral("hidden 6")});

    // A count sent with the token of a request before the new query or before a stop is not told; one of a
    // request of the query now shown is, whatever requests of the same query came after it.
    ResultRowMakerThread* thread = m_model->rowMaker();
    const quint64 ofTheQuery = thread->currentToken();
    m_told.clear();
    ASSERT_TRUE(waitFor(*m_model, &ProfileResultTreeModel::refresh, [&] { m_model->lastPage(); }));
    thread->waitForLoading();
    QCoreApplication::sendPostedEvents(m_model.get());
    m_told.clear();
    emit thread->sg_recordCount(26, ofTheQuery - 1);
    EXPECT_TRUE(m_told.isEmpty());
    emit thread->sg_recordCount(6, ofTheQuery);
    EXPECT_EQ(m_told, QStringList{QStringLiteral("hidden 6")});
    thread->stopLoading();
    m_told.clear();
    emit thread->sg_recordCount(6, ofTheQuery);
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(ProfileResultTreeModelLateCountTest, ACountThatFailsShowsNoCountOverTheRowsRead)
{
    // The count statement prepares but fails as it runs; the rows of the first page are real.
    LogCapture capture;
    showFirstPage(false, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE abs(-9223372036854775807 - 1) > 0"));
    ASSERT_TRUE(settle(QStringLiteral("hidden 10")));
    EXPECT_EQ(m_told, QStringList{QStringLiteral("hidden 10")});
    EXPECT_EQ(m_model->rowCount(), 10);
    EXPECT_GE(m_model->rowMaker()->recordCount(), m_model->rowCount());
    EXPECT_FALSE(m_model->isAllLoaded());
    EXPECT_TRUE(capture.contains("SQL Error")) << capture.text();
    // The pages are those loaded, and the next one can still be read; no count is claimed after it.
    ASSERT_TRUE(waitFor(*m_model, &ProfileResultTreeModel::refresh, [&] { m_model->nextPage(); }));
    m_model->rowMaker()->waitForLoading();
    QCoreApplication::sendPostedEvents(m_model.get());
    EXPECT_EQ(m_model->currentPage(), 1);
    EXPECT_EQ(m_model->rowCount(), 10);
    EXPECT_EQ(m_told, QStringList{QStringLiteral("hidden 10")});
}

} // namespace profileresulttreemodellatecounttest
