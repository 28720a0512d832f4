// The page box of the paged result panel against the count that comes after the first page: whether the next
// page is asked for before the count is heard or after it, and whether that page is already loaded or still to
// load, the box ends on the page the model shows, with the pages of the count; the count never puts the box back
// on the first page while the page asked for loads, and a page asked for that comes back empty leaves the box on
// the page shown.
#include "ModelResultPanelTestPanel.h"

#include "CountGate.h"

#include "resultmodels/ProfileResultPages.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

namespace modelresultpaneltest {

namespace {

using resulttreeviewtest::MadeResults;

class ModelResultPanelLateCountTest : public MadeResults {
protected:
    void TearDown() override
    {
        m_panel.reset();
        m_gate.reset();
        MadeResults::TearDown();
    }

    ProfileResultTreeModel* model() const { return m_panel->modelsMaker().model(); }
    QAction* action(ModelResultPanel::PagingAction position) const { return m_panel->pagingAction(position); }

    // A new panel on the controller's results in pages of pageSize, whose count m_gate holds on the row thread;
    // the first page is in when this returns.
    void showFirstPage(int pageSize)
    {
        m_panel.reset();
        m_gate = std::make_unique<CountGate>();
        m_panel = std::make_unique<ViewPanel>();
        m_panel->pageSizeCombo()->setCurrentIndex(m_panel->pageSizeCombo()->findData(pageSize));
        ASSERT_EQ(model()->pageSize(), pageSize);
        m_gate->install(*model()->rowMaker());
        const QVariant controller
            = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
        m_panel->onResultsFrom(sSelectionItem{4, {QVariant(), QVariant(), QVariant(), controller}, QString()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_panel->models.isEmpty(); }, 20000));
        // The rows of the first page were sent before the loop came to the count.
        ASSERT_TRUE(m_gate->entered());
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(model()->rowCount(), pageSize);
        // What the box shows each time the model has told the views a number of pages with the page shown
        // (connected after the view, so called after the panel heard it).
        m_boxAtCount.clear();
        QObject::connect(model(), qOverload<int, int, bool>(&ProfileResultTreeModel::sg_pageCount), m_panel.get(),
                         [this](int, int, bool) { m_boxAtCount << m_panel->pageCombo()->currentText(); });
    }

    // Until the row thread is idle and the model has placed what it sent (the panel hears the model at once);
    // not while the count is held.
    void settle()
    {
        do {
            model()->rowMaker()->waitForLoading();
            QCoreApplication::sendPostedEvents();
        } while (model()->rowMaker()->isLoading());
    }

    // The user's next page when the panel offers it, else the model's (before the count the panel offers one
    // page only).
    void next()
    {
        if (action(ModelResultPanel::kNextAction)->isEnabled())
            action(ModelResultPanel::kNextAction)->trigger();
        else
            model()->nextPage();
    }

    // What the model shows against what the box shows.
    std::string pages() const
    {
        const QComboBox* box = m_panel->pageCombo();
        return QStringLiteral("model on page %1 of %2, box on \"%3\" of %4")
            .arg(model()->currentPage() + 1)
            .arg(model()->pageTable().size())
            .arg(box->currentText())
            .arg(box->count())
            .toStdString();
    }

    void expectBoxOnModelPage()
    {
        EXPECT_EQ(m_panel->pageCombo()->currentText(), QString::number(model()->currentPage() + 1)) << pages();
        EXPECT_EQ(m_panel->pageCombo()->currentData().toInt(), model()->currentPage()) << pages();
    }

    std::unique_ptr<CountGate> m_gate;
    std::unique_ptr<ViewPanel> m_panel;
    QStringList m_boxAtCount;
};

TEST_F(ModelResultPanelLateCountTest, TheBoxFollowsTheModelsPageWhateverTheCountComesAfter)
{
    enum Count {
        // The count comes after the next page was asked for.
        kAfter,
        // The thread has counted and sent the count, which the model has not heard yet, while the views told the
        // thread's count already (the result view tells the thread's count when the first page is shown).
        kSentBefore,
        // The model heard the count before.
        kHeardBefore,
    };
    const struct {
        const char* name;
        Count count;
        // The next page is loaded when it is asked for.
        bool loaded;
    } cases[] = {
        {"the count comes while the page asked for loads", kAfter, false},
        {"the count comes after the page asked for (a first page of 20 shown in pages of 10)", kAfter, true},
        {"the box offers the next page before the model heard the count", kSentBefore, false},
        {"the count was heard, the page is still to load", kHeardBefore, false},
        {"the count was heard, the page was shown before", kHeardBefore, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A page already loaded before the count: the first page of 20, then pages of 10 hold it.
        const bool loadedEarly = c.loaded && c.count == kAfter;
        showFirstPage(loadedEarly ? 20 : 10);
        if (loadedEarly) {
            // Nothing to load (and the held count keeps the thread busy).
            m_panel->pageSizeCombo()->setCurrentIndex(m_panel->pageSizeCombo()->findData(10));
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(model()->pageTable().size(), 2);
        }
        expectBoxOnModelPage();
        if (c.count == kSentBefore) {
            m_gate->open();
            model()->rowMaker()->waitForLoading();
            emit model()->updated(model());
            ASSERT_GT(m_panel->pageCombo()->count(), 2) << pages();
            ASSERT_EQ(model()->pageTable().size(), 1);
        }
        if (c.count == kHeardBefore) {
            m_gate->open();
            settle();
            expectBoxOnModelPage();
            if (c.loaded) {
                next();
                settle();
                action(ModelResultPanel::kPreviousAction)->trigger();
                settle();
                ASSERT_EQ(model()->currentPage(), 0) << pages();
                expectBoxOnModelPage();
            }
        }
        const bool landsAtOnce = ProfileResultPages::pageExists(model()->pageTable(), 1);
        EXPECT_EQ(landsAtOnce, c.loaded);
        m_boxAtCount.clear();
        next();
        if (landsAtOnce) {
            EXPECT_EQ(model()->currentPage(), 1);
            expectBoxOnModelPage();
        }
        if (c.count == kAfter)
            m_gate->open();
        settle();
        EXPECT_EQ(model()->currentPage(), 1) << pages();
        expectBoxOnModelPage();
        // The pages of the count; the count told while the page asked for loaded left the box on it.
        const int count = model()->rowMaker()->recordCount();
        ASSERT_GT(count, 20) << "three pages of ten";
        EXPECT_EQ(m_panel->pageCombo()->count(), (count + 9) / 10) << pages();
        EXPECT_EQ(model()->pageCount(), (count + 9) / 10);
        for (const QString& box : m_boxAtCount)
            EXPECT_EQ(box, QStringLiteral("2")) << m_boxAtCount.join(QLatin1Char(',')).toStdString();
        // And the last page from there.
        ASSERT_TRUE(action(ModelResultPanel::kLastAction)->isEnabled()) << pages();
        action(ModelResultPanel::kLastAction)->trigger();
        settle();
        EXPECT_EQ(model()->currentPage(), (count + 9) / 10 - 1) << pages();
        expectBoxOnModelPage();
    }
}

TEST_F(ModelResultPanelLateCountTest, APageThatComesBackEmptyLeavesTheBoxOnThePageShown)
{
    showFirstPage(10);
    m_gate->open();
    settle();
    ASSERT_GT(m_panel->pageCombo()->count(), 2) << pages();
    // The results behind the first page are deleted after the count: the last page loads nothing.
    QStringList shown;
    for (int row = 0; row < model()->rowCount(); ++row)
        shown << QString::number(model()->getResultFromRow(row).commonResultData().resNum);
    sql({QStringLiteral("DELETE FROM Result_table WHERE res_resNum NOT IN (%1)").arg(shown.join(QLatin1Char(',')))});
    ASSERT_LE(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 20);
    action(ModelResultPanel::kLastAction)->trigger();
    settle();
    EXPECT_EQ(model()->currentPage(), 0) << pages();
    expectBoxOnModelPage();
    EXPECT_FALSE(action(ModelResultPanel::kFirstAction)->isEnabled()) << pages();
}

} // namespace

} // namespace modelresultpaneltest
