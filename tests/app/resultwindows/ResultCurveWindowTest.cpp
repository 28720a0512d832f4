// The curve window: its start mode, and the export of selected rows that it never offers.
#include "ResultsWindowFixture.h"

#include "filtermenus/ProfilePanel.h"
#include "filtermenus/ProfilePanelForm.h"
#include "resultwindows/ResultCurveWindow.h"
#include "resultwindows/ResultCurveWindowForm.h"

#include <QComboBox>
#include <QStackedWidget>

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
    EXPECT_NE(window.getControllersTree(), nullptr);
    window.setCSVEnable(true);
    EXPECT_TRUE(window.isCSVEnabled());
    EXPECT_FALSE(window.isCSVExportPossible());
}

} // namespace

} // namespace resultswindowtest
