// The forms of the tightening, curve and report windows: one widget tree, a left dock with the selection pages in
// a tool box and a right dock with the window's result panel; what differs between the three; texts that follow
// the language, found by page.
#include "ResultsWindowFixture.h"

#include "controllerstree/ControllerTreePanel.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"
#include "resultwindows/ResultCurveWindow.h"
#include "resultwindows/ResultReportWindow.h"
#include "resultwindows/ResultTighteningWindow.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QToolBox>
#include <QTranslator>

namespace resultswindowtest {

namespace {

// Builds result windows by type number, finds their child widgets by object name and compares them
// with literal values. make() picks the class and hands the window to built(), so a test starts
// once the controllers tree is there or the wait for it has run out. One test walks a table of
// expected forms, one reorders the tool box pages before a language change, and one resizes a
// shown window and measures its docks. The tests share no window: each makes its own and destroys
// it at the end of its scope.
class ResultsWindowForm : public WindowFixture {
protected:
    // Any number other than 2 or 4 becomes a tightening window, which also receives the number, so
    // 0 and 1 give the same class with different window types.
    std::unique_ptr<ResultsWindow> make(int type)
    {
        ResultsWindow* window = nullptr;
        if (type == 2)
            window = new ResultCurveWindow(nullptr, nullptr);
        else if (type == 4)
            window = new ResultReportWindow(nullptr, nullptr);
        else
            window = new ResultTighteningWindow(type, nullptr, nullptr);
        // Passing false means no tree was copied, so built() waits up to 20 seconds for a missing
        // one; a time-out is recorded as a failure, but the window is still returned.
        return built(std::unique_ptr<ResultsWindow>(window), false);
    }
};

TEST_F(ResultsWindowForm, EachWindowKindBuildsTheSharedTreeWithItsDifferences)
{
    // The name serves twice, as the window's object name and as the context its texts are
    // translated in. The pages stand in tool box order.
    const struct {
        int type;
        const char* name;
        QSize size;
        int maxWidth;
        Qt::DockWidgetAreas areas;
        QStringList pages;
        const char* resultsTitle;
    } cases[] = {
        {0,
         "ResultTighteningWindow",
         {800, 600},
         360,
         Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
         {"pagePlantLine", "pageProfile", "pageFilter"},
         "DCT_MOT_RESULTS"},
        {1,
         "ResultTighteningWindow",
         {800, 600},
         360,
         Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
         {"pagePlantLine", "pageProfile", "pageFilter"},
         "DCT_MOT_RESULTS"},
        {2,
         "ResultCurveWindow",
         {800, 600},
         360,
         Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
         {"pagePlantLine", "pageProfile", "pageFilter"},
         "DCT_MOT_RESULTS"},
        {4,
         "ResultReportWindow",
         {686, 515},
         400,
         Qt::LeftDockWidgetArea,
         {"pagePlantLine", "pageFilter"},
         "DCT_MOT_REPORT"},
    };
    const QMap<QString, const char*> itemKeys{{QStringLiteral("pagePlantLine"), "DCT_MOT_FACTORY"},
                                              {QStringLiteral("pageProfile"), "DCT_MOT_PROFILE"},
                                              {QStringLiteral("pageFilter"), "DCT_MOT_FILTER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<ResultsWindow> w = make(c.type);
        // Without an installed translator, translate() gives back the key itself, and the
        // comparisons below then run on keys.
        const auto tr = [&](const char* key) { return QCoreApplication::translate(c.name, key); };
        EXPECT_EQ(w->getWindowType(), c.type);
        EXPECT_EQ(w->objectName(), QLatin1String(c.name));
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(w->windowTitle(), tr("MainWindow"));
        EXPECT_EQ(w->contextMenuPolicy(), Qt::NoContextMenu);

        QWidget* central = w->centralWidget();
        // A failed ASSERT leaves the whole test, not just this round, so later window kinds go
        // unchecked; it is kept for pointers used right after.
        ASSERT_NE(central, nullptr);
        EXPECT_EQ(central->objectName(), QStringLiteral("centralwidget"));
        EXPECT_EQ(central->maximumSize(), QSize(0, 0));
        // For a child, isHidden() is true only when it was hidden explicitly; isVisible() would be
        // false for every child here, as the window is not shown.
        EXPECT_TRUE(central->isHidden());

        auto* controllers = w->findChild<QDockWidget*>(QStringLiteral("dWdgControllers"));
        auto* results = w->findChild<QDockWidget*>(QStringLiteral("dWdgResults"));
        ASSERT_NE(controllers, nullptr);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(w->dockWidgetArea(controllers), Qt::LeftDockWidgetArea);
        EXPECT_EQ(w->dockWidgetArea(results), Qt::RightDockWidgetArea);
        EXPECT_EQ(controllers->minimumSize(), QSize(150, 178));
        EXPECT_EQ(controllers->maximumSize(), QSize(c.maxWidth, 524287));
        EXPECT_EQ(controllers->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        EXPECT_EQ(controllers->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(controllers->features(), QDockWidget::NoDockWidgetFeatures);
        EXPECT_EQ(controllers->allowedAreas(), c.areas);
        EXPECT_EQ(controllers->windowTitle(), tr("DCT_MOT_FACTORY"));
        EXPECT_EQ(results->features(), QDockWidget::NoDockWidgetFeatures);
        EXPECT_EQ(results->allowedAreas(), Qt::RightDockWidgetArea);
        EXPECT_EQ(results->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(results->windowTitle(), tr(c.resultsTitle));
        ASSERT_NE(results->widget(), nullptr);
        EXPECT_EQ(results->widget()->objectName(), QStringLiteral("pageResults"));

        auto* box = controllers->findChild<QToolBox*>(QStringLiteral("toolBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->property("toolBx").toString(), tr("toolBxMenu"));
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_EQ(box->layout()->spacing(), 2);
        QStringList pages;
        for (int i = 0; i < box->count(); ++i) {
            QWidget* page = box->widget(i);
            pages << page->objectName();
            EXPECT_EQ(page->property("wdgType").toString(), tr("dialogWidget"));
            // The expected title is looked up by page name, so a page in the wrong place fails
            // only in the list comparison after the loop.
            EXPECT_EQ(box->itemText(i), tr(itemKeys.value(page->objectName())));
            EXPECT_TRUE(box->itemIcon(i).isNull());
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(box->widget(0), w->getControllerTreePanel());
        // The filter page comes last in every kind: index 2 of three pages, index 1 in the report
        // window, which has no profile page.
        EXPECT_NE(qobject_cast<FilterConfigPanel*>(box->widget(box->count() - 1)), nullptr);
        if (c.pages.size() == 3) {
            EXPECT_NE(qobject_cast<ProfilePanel*>(box->widget(1)), nullptr);
        }
    }
}

TEST_F(ResultsWindowForm, ALanguageChangeRetranslatesByPageAndRetitlesTheResultsDock)
{
    QTranslator english;
#ifndef KELVO_APP_QM
    GTEST_SKIP() << "no translation file";
#else
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
#endif
    for (int type : {0, 2, 4}) {
        SCOPED_TRACE(type);
        std::unique_ptr<ResultsWindow> w = make(type);
        auto* box = w->findChild<QToolBox*>(QStringLiteral("toolBox"));
        // The pages change places: each keeps its own text.
        QWidget* filter = box->widget(box->count() - 1);
        // removeItem() does not delete the page, so the pointer stays valid for the insertion.
        // Plant, profile, filter becomes filter, plant, profile.
        box->removeItem(box->count() - 1);
        box->insertItem(0, filter, QStringLiteral("stale"));
        QCoreApplication::installTranslator(&english);
        // The window was built before the translator was installed, so English texts can come only
        // from handling this change. sendEvent() delivers it before the checks run.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w.get(), &change);
        EXPECT_EQ(box->itemText(0), QStringLiteral("Filter"));
        EXPECT_EQ(box->itemText(1), QStringLiteral("Factory"));
        if (type != 4) {
            EXPECT_EQ(box->itemText(2), QStringLiteral("Profile"));
        }
        EXPECT_EQ(w->findChild<QDockWidget*>(QStringLiteral("dWdgControllers"))->windowTitle(),
                  QStringLiteral("Factory"));
        EXPECT_EQ(w->findChild<QDockWidget*>(QStringLiteral("dWdgResults"))->windowTitle(),
                  type == 4 ? QStringLiteral("Report") : QStringLiteral("Results"));
        // Removed in each round so that the next window is again built without English.
        QCoreApplication::removeTranslator(&english);
    }
}

TEST_F(ResultsWindowForm, TheCentralWidgetNeverTakesSpace)
{
    std::unique_ptr<ResultsWindow> w = make(0);
    auto* controllers = w->findChild<QDockWidget*>(QStringLiteral("dWdgControllers"));
    auto* results = w->findChild<QDockWidget*>(QStringLiteral("dWdgResults"));
    w->show();
    // At 1300 px the docks must reach 1280 together; the left one stops at 360, so the results
    // dock has to grow to at least 920.
    for (const QSize size : {QSize(900, 640), QSize(1300, 700)}) {
        w->resize(size);
        // Delivers the pending layout requests, and activate() then settles the layout, so the
        // widths are read without running an event loop.
        QCoreApplication::sendPostedEvents();
        w->layout()->activate();
        EXPECT_LE(w->centralWidget()->width(), 0);
        // The two docks share the whole width between them.
        EXPECT_GE(controllers->width() + results->width(), size.width() - 20) << size.width();
    }
}

} // namespace

} // namespace resultswindowtest
