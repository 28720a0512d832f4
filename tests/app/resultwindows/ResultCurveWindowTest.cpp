// The curve window: its start mode, and the export of selected rows that it never offers.
#include "ResultsWindowFixture.h"

#include "controllerstree/ControllersTree.h"
#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"
#include "resultwindows/ResultCurveWindow.h"
#include "resultwindows/CurveResultPanel.h"
#include "resultwindows/ResultCurveWindowForm.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTest>

namespace resultswindowtest {

namespace {

class ResultCurveWindowTest : public WindowFixture {};

TEST_F(ResultCurveWindowTest, StartsOnTheDefaultProfileAndNeverOffersTheSelectionExport)
{
    std::unique_ptr<ResultCurveWindow> w = built(std::make_unique<ResultCurveWindow>(nullptr, nullptr), false);
    ResultsWindow& window = *w;
    ProfilePanel* profile = w->form()->pageProfile;
    EXPECT_EQ(window.getWindowType(), 2);
    EXPECT_TRUE(profile->form()->cBoSelectProfile->isEnabled());
    EXPECT_EQ(profile->form()->stckWdgNormalView->currentIndex(), 0);
    EXPECT_EQ(profile->currentProfileIndex(), 0);
    EXPECT_EQ(w->form()->pageResults->viewMode(), VIEW_MODE_PROFILE_TREE);
    EXPECT_NE(window.getControllersTree(), nullptr);
    // A page of the controller's results arrives in the panel: still nothing for the selection export.
    ControllersTree* tree = window.getControllersTree();
    QModelIndex controller = tree->index(0, 0);
    for (int level = 0; level < 3; ++level)
        controller = tree->index(0, 0, controller);
    ASSERT_TRUE(controller.isValid());
    emit w->form()->pagePlantLine->itemSelected(tree->getSelectionItem(controller));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->form()->pageResults->hasSelectedRows(); }, 20000));
    window.setCSVEnable(true);
    EXPECT_TRUE(window.isCSVEnabled());
    EXPECT_FALSE(window.isCSVExportPossible());
}

} // namespace

} // namespace resultswindowtest
