#include "BarGeometry.h"
#include "BarTestSupport.h"

#include <QBoxLayout>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace kelvobardockingtest {

using LauncherTest::waitUntil;

namespace {

struct EdgeCase {
    const char* action;
    int code;
    QSize barSize;
    QSize tabSize;
    QPoint docked;
    QPoint folded;
    const char* arrangement;
    const char* tabStyleSheet;
    const char* panelStyleSheet;
};

// The bar on a 1920 x 1080 screen, as each edge gives it.
const EdgeCase kEdges[] = {
    {"actionRightPos",
     0,
     {110, 320},
     {40, 100},
     {1810, 380},
     {1880, 380},
     "QHBoxLayout[pBtnOpenClose,wdgBtnContainer] panel:QVBoxLayout",
     "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);border-top-left-radius: 5px;border-bottom-left-radius: 5px;}",
     "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);border-top-left-radius: 5px;border-bottom-left-radius: 5px;}"},
    {"actionLeftPos",
     1,
     {110, 320},
     {40, 100},
     {0, 380},
     {-70, 380},
     "QHBoxLayout[wdgBtnContainer,pBtnOpenClose] panel:QVBoxLayout",
     "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);border-top-right-radius: 5px;border-bottom-right-radius: 5px;}",
     "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);border-top-right-radius: 5px;border-bottom-right-radius: 5px;}"},
    {"actionTopPos",
     2,
     {320, 110},
     {100, 40},
     {800, 0},
     {800, -70},
     "QVBoxLayout[wdgBtnContainer,QHBoxLayout[spacer,pBtnOpenClose,spacer]] panel:QHBoxLayout",
     "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}",
     "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}"},
    {"actionBottomPos",
     3,
     {320, 110},
     {100, 40},
     {800, 970},
     {800, 1040},
     "QVBoxLayout[QHBoxLayout[spacer,pBtnOpenClose,spacer],wdgBtnContainer] panel:QHBoxLayout",
     "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);border-top-left-radius: 5px;border-top-right-radius: 5px;}",
     "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);border-top-left-radius: 5px;border-top-right-radius: 5px;}"},
};

QString describe(QLayoutItem* item)
{
    if (QWidget* widget = item->widget())
        return widget->objectName();
    if (item->spacerItem())
        return QStringLiteral("spacer");
    QLayout* layout = item->layout();
    QStringList parts;
    for (int i = 0; i < layout->count(); ++i)
        parts << describe(layout->itemAt(i));
    return QLatin1String(layout->metaObject()->className()) + QLatin1Char('[') + parts.join(QLatin1Char(','))
           + QLatin1Char(']');
}

class KelvoBarDockingTest : public KelvoBarTest {
protected:
    // The bar's and the panel's layouts, e.g. "QHBoxLayout[pBtnOpenClose,wdgBtnContainer] panel:QVBoxLayout".
    QString arrangement() const
    {
        QWidget* panel = child<QWidget>("wdgBtnContainer");
        QStringList buttons;
        for (int i = 0; i < panel->layout()->count(); ++i)
            buttons << describe(panel->layout()->itemAt(i));
        EXPECT_EQ(buttons,
                  QStringList({"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer", "pBtnKelvoNet", "pBtnFusion"}));
        return describe(bar->layout()) + QStringLiteral(" panel:")
               + QLatin1String(panel->layout()->metaObject()->className());
    }

    void clickTabAndWaitForTheSlide(const QPoint& expectedPlace)
    {
        QTest::mouseClick(button("pBtnOpenClose"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return bar->pos() == expectedPlace; })) << bar->pos().x() << "," << bar->pos().y();
    }
};

TEST_F(KelvoBarDockingTest, EachEdgeDocksFoldsAndUnfolds)
{
    for (const EdgeCase& edge : kEdges) {
        SCOPED_TRACE(edge.action);
        build();
        bar->show();
        action(edge.action)->trigger();
        EXPECT_EQ(bar->size(), edge.barSize);
        EXPECT_EQ(button("pBtnOpenClose")->size(), edge.tabSize);
        EXPECT_EQ(bar->pos(), edge.docked);
        EXPECT_EQ(arrangement(), QLatin1String(edge.arrangement));
        EXPECT_EQ(button("pBtnOpenClose")->styleSheet(), QLatin1String(edge.tabStyleSheet));
        EXPECT_EQ(child<QWidget>("wdgBtnContainer")->styleSheet(), QLatin1String(edge.panelStyleSheet));
        EXPECT_EQ(KelvoBarTest::stored("Position").toInt(), edge.code);
        EXPECT_TRUE(action(edge.action)->isChecked());

        clickTabAndWaitForTheSlide(edge.folded);
        EXPECT_TRUE(button("pBtnOpenClose")->isChecked());
        clickTabAndWaitForTheSlide(edge.docked);
        EXPECT_FALSE(button("pBtnOpenClose")->isChecked());
        bar.reset();
    }
}

// The offscreen desktop has no compositor: the bar is shaped to its tab and panel, and follows them.
TEST_F(KelvoBarDockingTest, WithoutACompositorTheBarIsShapedToItsTabAndPanel)
{
    for (const EdgeCase& edge : kEdges) {
        SCOPED_TRACE(edge.action);
        build();
        bar->show();
        action(edge.action)->trigger();
        QWidget* tab = button("pBtnOpenClose");
        QWidget* panel = child<QWidget>("wdgBtnContainer");
        ASSERT_TRUE(waitUntil(
            [&] { return bar->mask() == BarGeometry::visibleRegion(edge.code, tab->geometry(), panel->geometry()); }));
        const QRegion drawn = QRegion(tab->geometry()).united(panel->geometry());
        EXPECT_TRUE(bar->mask().contains(tab->geometry().center()));
        EXPECT_TRUE(bar->mask().contains(panel->geometry().center()));
        EXPECT_TRUE(bar->mask().subtracted(drawn).isEmpty());
        EXPECT_FALSE(QRegion(bar->rect()).subtracted(drawn).isEmpty()) << "the bar has parts beside the tab";

        clickTabAndWaitForTheSlide(edge.folded);
        EXPECT_TRUE(waitUntil([&] {
            return bar->mask() == BarGeometry::visibleRegion(edge.code, tab->geometry(), QRect());
        })) << "folded, only the tab is left";
        clickTabAndWaitForTheSlide(edge.docked);
        EXPECT_TRUE(waitUntil(
            [&] { return bar->mask() == BarGeometry::visibleRegion(edge.code, tab->geometry(), panel->geometry()); }));
        bar.reset();
    }
}

TEST_F(KelvoBarDockingTest, TheSlideMovesThePanelAgainstTheTab)
{
    build();
    bar->show();
    QWidget* panel = child<QWidget>("wdgBtnContainer");
    QWidget* tab = button("pBtnOpenClose");

    action("actionLeftPos")->trigger();
    panel->resize(30, 320);
    bar->onMoving(QVariant(QSize(30, 320)));
    EXPECT_EQ(bar->pos(), QPoint(-40, 380));
    EXPECT_EQ(panel->x(), tab->x() - 30);

    action("actionTopPos")->trigger();
    panel->resize(320, 25);
    bar->onMoving(QVariant(QSize(320, 25)));
    EXPECT_EQ(bar->pos(), QPoint(800, -45));
    EXPECT_EQ(panel->y(), tab->y() - 25);

    action("actionRightPos")->trigger();
    bar->onMoving(QVariant(QSize(35, 320)));
    EXPECT_EQ(bar->pos(), QPoint(1845, 380));

    action("actionBottomPos")->trigger();
    bar->onMoving(QVariant(QSize(320, 10)));
    EXPECT_EQ(bar->pos(), QPoint(800, 1080 - 40 - 10));
}

TEST_F(KelvoBarDockingTest, TopToLeftAndBackRebuildsToTheSameArrangement)
{
    build();
    bar->show();
    action("actionTopPos")->trigger();
    const QString top = arrangement();
    action("actionLeftPos")->trigger();
    EXPECT_EQ(arrangement(), QLatin1String(kEdges[1].arrangement));
    action("actionTopPos")->trigger();
    EXPECT_EQ(arrangement(), top);
    EXPECT_EQ(bar->size(), QSize(320, 110));
    EXPECT_EQ(bar->pos(), QPoint(800, 0));
    action("actionBottomPos")->trigger();
    action("actionRightPos")->trigger();
    EXPECT_EQ(arrangement(), QLatin1String(kEdges[0].arrangement));
    EXPECT_EQ(bar->pos(), QPoint(1810, 380));
}

TEST_F(KelvoBarDockingTest, ChoosingTheCurrentEdgeAgainUnfoldsInPlaceAndStoresAgain)
{
    build();
    bar->show();
    const QString before = arrangement();
    clickTabAndWaitForTheSlide(QPoint(1880, 380));
    {
        QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Position"), 7);
    }
    action("actionRightPos")->trigger();
    EXPECT_FALSE(button("pBtnOpenClose")->isChecked());
    EXPECT_EQ(bar->pos(), QPoint(1810, 380));
    EXPECT_EQ(arrangement(), before);
    EXPECT_EQ(KelvoBarTest::stored("Position").toInt(), 0);
}

TEST_F(KelvoBarDockingTest, AClickDuringASlideStartsTheOppositeSlideFromItsFullStart)
{
    build();
    bar->show();
    QTest::mouseClick(button("pBtnOpenClose"), Qt::LeftButton);
    QTest::mouseClick(button("pBtnOpenClose"), Qt::LeftButton);
    EXPECT_FALSE(button("pBtnOpenClose")->isChecked());
    EXPECT_EQ(bar->pos(), QPoint(1880, 380)) << "the unfolding starts from the folded place";
    ASSERT_TRUE(waitUntil([&] { return bar->pos() == QPoint(1810, 380); }));
    // The unfolding ran from the folded size: the panel is back at its full depth.
    EXPECT_EQ(child<QWidget>("wdgBtnContainer")->width(), 70);
}

TEST_F(KelvoBarDockingTest, ScreenChangeKeepsTheBarAtItsEdgeFoldedOrNot)
{
    build();
    bar->show();
    PrimaryScreen::setOverride(QRect(0, 0, 1280, 1024));
    bar->onScreenResize();
    EXPECT_EQ(bar->pos(), QPoint(1170, 352));

    PrimaryScreen::setOverride(QRect(0, 0, 1920, 1080));
    bar->onScreenResize();
    clickTabAndWaitForTheSlide(QPoint(1880, 380));
    PrimaryScreen::setOverride(QRect(0, 0, 1280, 1024));
    bar->onScreenResize();
    EXPECT_EQ(bar->pos(), QPoint(1240, 352)) << "folded, 70 pixels beyond the new right edge";

    struct Case {
        const char* action;
        QPoint unfolded;
    };
    const Case cases[] = {{"actionLeftPos", {0, 352}}, {"actionTopPos", {480, 0}}, {"actionBottomPos", {480, 914}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        action(c.action)->trigger();
        bar->onScreenResize();
        EXPECT_EQ(bar->pos(), c.unfolded);
    }
}

// A primary screen to the right of another one: the bar docks, folds and slides on that screen.
TEST_F(KelvoBarDockingTest, TheBarStaysOnAScreenAwayFromTheOrigin)
{
    build();
    bar->show();
    PrimaryScreen::setOverride(QRect(1920, 0, 1280, 1024));
    bar->onScreenResize();
    EXPECT_EQ(bar->pos(), QPoint(3090, 352));
    clickTabAndWaitForTheSlide(QPoint(3160, 352));
    bar->onMoving(QVariant(QSize(30, 320)));
    EXPECT_EQ(bar->pos(), QPoint(3130, 352));

    struct Case {
        const char* action;
        QPoint docked;
        QPoint folded;
    };
    const Case cases[] = {{"actionLeftPos", {1920, 352}, {1850, 352}},
                          {"actionTopPos", {2400, 0}, {2400, -70}},
                          {"actionBottomPos", {2400, 914}, {2400, 984}},
                          {"actionRightPos", {3090, 352}, {3160, 352}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        action(c.action)->trigger();
        EXPECT_EQ(bar->pos(), c.docked);
        clickTabAndWaitForTheSlide(c.folded);
        clickTabAndWaitForTheSlide(c.docked);
    }
}

TEST_F(KelvoBarDockingTest, ShowForegroundSwitchChangesTheFlagsAndTheStore)
{
    build();
    bar->show();
    action("actionShowForeground")->trigger();
    EXPECT_FALSE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(KelvoBarTest::stored("ShowForeground").toString(), QStringLiteral("false"));
    EXPECT_EQ(bar->windowFlags() & Qt::WindowType_Mask, Qt::Tool);

    action("actionShowForeground")->trigger();
    EXPECT_TRUE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(KelvoBarTest::stored("ShowForeground").toString(), QStringLiteral("true"));
}

TEST_F(KelvoBarDockingTest, OnEveryEdgeTheLaunchButtonsLieSideBySideWithinThePanel)
{
    for (const EdgeCase& edge : kEdges) {
        SCOPED_TRACE(edge.action);
        build();
        bar->show();
        action(edge.action)->trigger();
        QWidget* panel = child<QWidget>("wdgBtnContainer");
        bar->layout()->activate();
        panel->layout()->activate();
        QRegion covered;
        for (const char* name :
             {"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer", "pBtnKelvoNet", "pBtnFusion"}) {
            const QRect place = button(name)->geometry();
            EXPECT_TRUE(panel->rect().contains(place)) << name << " ends at " << place.right() << "," << place.bottom();
            EXPECT_FALSE(covered.intersects(place)) << name << " overlaps the button before it";
            covered += place;
        }
        bar.reset();
    }
}

}

} // namespace kelvobardockingtest
