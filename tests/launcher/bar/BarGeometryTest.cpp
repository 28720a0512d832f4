/*
 * Checks where the launcher's bar stands on a screen, how large its parts are and which pixels it
 * draws, for each of the four edges. The tables of screens and edges are shared: some tests
 * compare with places worked out by hand, others check rules that must hold on every screen. The
 * sizes are pinned in one test, and the place tests take barSize from the code under test, so a
 * wrong size shows up there first. Further tests tie the slide to its two end places and make sure
 * that unknown edge codes give empty results.
 */
#include "BarGeometry.h"
#include "LauncherTestSupport.h"

#include <ostream>

// Lets failures print rectangles readably; beside QRect, where the printer looks for it.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

namespace {

// Indexed by the edge code itself, so the names must stay in the order of the codes, starting at
// 0.
const char* const kEdgeNames[] = {"right", "left", "top", "bottom"};
const int kEdges[] = {BarGeometry::Right, BarGeometry::Left, BarGeometry::Top, BarGeometry::Bottom};

// A plain screen, one to the right of another, one above and left of the first (negative origin), one
// whose free space does not halve evenly, and one shorter than the bar.
const QRect kScreens[] = {
    {0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, -200, 1280, 1024}, {0, 0, 1921, 1081}, {0, 0, 640, 240},
};

// A screen and an edge with the expected top-left corners of the bar, docked and folded. The size
// is left out, as it depends on the edge alone.
struct PlaceCase {
    QRect screen;
    int edge;
    QPoint docked;
    QPoint folded;
};

// On the first screen at the right edge, x is 1920 - 110 = 1810 and y is (1080 - 320) / 2 = 380.
// Folding moves the bar by the panel's depth of 70 to 1880, which leaves the tab's 40 pixels on
// the screen. The other screens add their origin: on the third, y is -200 + 352 = 152.
const PlaceCase kPlaces[] = {
    {kScreens[0], BarGeometry::Right, {1810, 380}, {1880, 380}},
    {kScreens[0], BarGeometry::Left, {0, 380}, {-70, 380}},
    {kScreens[0], BarGeometry::Top, {800, 0}, {800, -70}},
    {kScreens[0], BarGeometry::Bottom, {800, 970}, {800, 1040}},

    {kScreens[1], BarGeometry::Right, {3090, 352}, {3160, 352}},
    {kScreens[1], BarGeometry::Left, {1920, 352}, {1850, 352}},
    {kScreens[1], BarGeometry::Top, {2400, 0}, {2400, -70}},
    {kScreens[1], BarGeometry::Bottom, {2400, 914}, {2400, 984}},

    {kScreens[2], BarGeometry::Right, {-110, 152}, {-40, 152}},
    {kScreens[2], BarGeometry::Left, {-1280, 152}, {-1350, 152}},
    {kScreens[2], BarGeometry::Top, {-800, -200}, {-800, -270}},
    {kScreens[2], BarGeometry::Bottom, {-800, 714}, {-800, 784}},

    // Half of an odd free space is rounded down.
    {kScreens[3], BarGeometry::Right, {1811, 380}, {1881, 380}},
    {kScreens[3], BarGeometry::Top, {800, 0}, {800, -70}},
    {kScreens[3], BarGeometry::Bottom, {800, 971}, {800, 1041}},

    // Centred still: the bar's ends stand out past the screen's.
    {kScreens[4], BarGeometry::Right, {530, -40}, {600, -40}},
    {kScreens[4], BarGeometry::Left, {0, -40}, {-70, -40}},
    {kScreens[4], BarGeometry::Top, {160, 0}, {160, -70}},
    {kScreens[4], BarGeometry::Bottom, {160, 130}, {160, 200}},
};

TEST(BarGeometry, DockedAndFoldedPlacesOnEachEdge)
{
    for (const PlaceCase& c : kPlaces) {
        // The traces add the edge and the screen to a failure's message, which a loop over a table
        // would not show otherwise.
        SCOPED_TRACE(kEdgeNames[c.edge]);
        SCOPED_TRACE(testing::PrintToString(c.screen));
        const QSize size = BarGeometry::barSize(c.edge);
        EXPECT_EQ(BarGeometry::dockedRect(c.screen, c.edge, false), QRect(c.docked, size));
        EXPECT_EQ(BarGeometry::dockedRect(c.screen, c.edge, true), QRect(c.folded, size));
    }
}

TEST(BarGeometry, SizesOnEachEdge)
{
    // The bar's depth is that of tab and panel together, 40 + 70 = 110. A folded panel loses its
    // depth but keeps its length of 320. The top and bottom edges swap width and height.
    struct Case {
        int edge;
        QSize bar;
        QSize tab;
        QSize panel;
        QSize foldedPanel;
    };
    const Case cases[] = {
        {BarGeometry::Right, {110, 320}, {40, 100}, {70, 320}, {0, 320}},
        {BarGeometry::Left, {110, 320}, {40, 100}, {70, 320}, {0, 320}},
        {BarGeometry::Top, {320, 110}, {100, 40}, {320, 70}, {320, 0}},
        {BarGeometry::Bottom, {320, 110}, {100, 40}, {320, 70}, {320, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kEdgeNames[c.edge]);
        EXPECT_EQ(BarGeometry::barSize(c.edge), c.bar);
        EXPECT_EQ(BarGeometry::tabSize(c.edge), c.tab);
        EXPECT_EQ(BarGeometry::panelSize(c.edge, false), c.panel);
        EXPECT_EQ(BarGeometry::panelSize(c.edge, true), c.foldedPanel);
    }
}

// Docked, the whole bar is on the screen against its edge; folded, only the tab's depth of it is.
TEST(BarGeometry, DockedBarTouchesTheEdgeAndFoldedBarShowsOnlyTheTab)
{
    for (const QRect& screen : kScreens) {
        SCOPED_TRACE(testing::PrintToString(screen));
        for (int edge : kEdges) {
            SCOPED_TRACE(kEdgeNames[edge]);
            const QRect docked = BarGeometry::dockedRect(screen, edge, false);
            // Only the depth is compared with the screen, not the length: on the screen of 640x240
            // a bar 320 long at the right or left edge is cut off at both ends.
            const QRect shown = docked & screen;
            const QRect folded = BarGeometry::dockedRect(screen, edge, true) & screen;
            const QSize tab = BarGeometry::tabSize(edge);
            switch (edge) {
            case BarGeometry::Right:
                // QRect::right() is the last column inside, x + width - 1, and so is the same for
                // both: 1810 + 110 - 1 = 1919 on the first screen. bottom() works likewise.
                EXPECT_EQ(docked.right(), screen.right());
                EXPECT_EQ(shown.width(), docked.width());
                EXPECT_EQ(folded.width(), tab.width());
                break;
            case BarGeometry::Left:
                EXPECT_EQ(docked.left(), screen.left());
                EXPECT_EQ(shown.width(), docked.width());
                EXPECT_EQ(folded.width(), tab.width());
                break;
            case BarGeometry::Top:
                EXPECT_EQ(docked.top(), screen.top());
                EXPECT_EQ(shown.height(), docked.height());
                EXPECT_EQ(folded.height(), tab.height());
                break;
            // Bottom, the only edge of kEdges left.
            default:
                EXPECT_EQ(docked.bottom(), screen.bottom());
                EXPECT_EQ(shown.height(), docked.height());
                EXPECT_EQ(folded.height(), tab.height());
                break;
            }
        }
    }
}

TEST(BarGeometry, TheSlideEndsAtTheDockedAndFoldedPlaces)
{
    for (const QRect& screen : kScreens) {
        SCOPED_TRACE(testing::PrintToString(screen));
        for (int edge : kEdges) {
            SCOPED_TRACE(kEdgeNames[edge]);
            // A panel of full depth has to give the docked place and one of no depth the folded
            // place, so that the bar does not jump when a slide starts or ends.
            for (bool folded : {false, true})
                EXPECT_EQ(BarGeometry::slideRect(screen, edge, BarGeometry::panelSize(edge, folded)),
                          BarGeometry::dockedRect(screen, edge, folded))
                    << (folded ? "folded" : "unfolded");
        }
    }
}

TEST(BarGeometry, PartWayThroughTheSlideTheHiddenPartOfThePanelIsBeyondTheEdge)
{
    struct Case {
        QRect screen;
        int edge;
        QSize panel;
        QPoint place;
    };
    // The bar is shifted beyond the edge by the part of the panel's 70 pixels that is not shown.
    // At the right edge a panel of 35 hides 35, so x is 1810 + 35 = 1845; at the bottom one of 10
    // hides 60, so y is 970 + 60 = 1030.
    const Case cases[] = {
        {kScreens[0], BarGeometry::Right, {35, 320}, {1845, 380}},
        {kScreens[0], BarGeometry::Left, {30, 320}, {-40, 380}},
        {kScreens[0], BarGeometry::Top, {320, 25}, {800, -45}},
        {kScreens[0], BarGeometry::Bottom, {320, 10}, {800, 1030}},
        {kScreens[1], BarGeometry::Right, {1, 320}, {3159, 352}},
        {kScreens[1], BarGeometry::Left, {69, 320}, {1919, 352}},
        {kScreens[2], BarGeometry::Top, {320, 40}, {-800, -230}},
        {kScreens[2], BarGeometry::Bottom, {320, 40}, {-800, 744}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kEdgeNames[c.edge]);
        SCOPED_TRACE(testing::PrintToString(c.screen));
        // The rectangle keeps the full bar size during the slide; only its place changes.
        EXPECT_EQ(BarGeometry::slideRect(c.screen, c.edge, c.panel), QRect(c.place, BarGeometry::barSize(c.edge)));
    }
}

TEST(BarGeometry, CodesOfNoEdgeGiveNoGeometry)
{
    // -1 and 4 lie just outside the codes 0 to 3.
    for (int code : {-1, 4, 9}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(BarGeometry::isEdge(code));
        // QSize counts as invalid only when a side is negative, so a size of 0 x 0 would not pass
        // here. This keeps "no edge" apart from a folded panel, whose zero depth is valid.
        EXPECT_FALSE(BarGeometry::barSize(code).isValid());
        EXPECT_FALSE(BarGeometry::tabSize(code).isValid());
        EXPECT_FALSE(BarGeometry::panelSize(code, false).isValid());
        EXPECT_TRUE(BarGeometry::dockedRect(kScreens[0], code, false).isNull());
        EXPECT_TRUE(BarGeometry::slideRect(kScreens[0], code, QSize(70, 320)).isNull());
    }
    for (int edge : kEdges)
        EXPECT_TRUE(BarGeometry::isEdge(edge)) << kEdgeNames[edge];
}

// What the bar draws: its tab and its panel, with the two corners of each that face away from the edge
// rounded, and nothing else.
TEST(BarGeometry, VisibleRegionIsTheTabAndThePanelWithTheirOuterCornersRounded)
{
    // Tab and panel are given in the bar's own coordinates. At the right edge the tab takes
    // columns 0 to 39 and the panel 40 to 109, with the tab centred at (320 - 100) / 2 = 110. The
    // two never overlap, so each corner is decided by the rounding of its own part.
    const struct {
        int edge;
        QRect tab;
        QRect panel;
        // Corners rounded: top-left, top-right, bottom-left, bottom-right.
        bool rounded[4];
    } cases[] = {
        {BarGeometry::Right, {0, 110, 40, 100}, {40, 0, 70, 320}, {true, false, true, false}},
        {BarGeometry::Left, {70, 110, 40, 100}, {0, 0, 70, 320}, {false, true, false, true}},
        {BarGeometry::Top, {110, 70, 100, 40}, {0, 0, 320, 70}, {false, false, true, true}},
        {BarGeometry::Bottom, {110, 0, 100, 40}, {0, 40, 320, 70}, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kEdgeNames[c.edge]);
        const QRegion region = BarGeometry::visibleRegion(c.edge, c.tab, c.panel);
        const QRegion drawn = QRegion(c.tab).united(c.panel);
        EXPECT_TRUE(region.subtracted(drawn).isEmpty()) << "nothing beside the tab and the panel";
        for (const QRect& part : {c.tab, c.panel}) {
            // The width tells the two parts apart in a failure: 40 or 70 at the sides, 100 or 320
            // at the top and bottom.
            SCOPED_TRACE(part.width());
            // QRect's corners are pixels inside the rectangle, so a corner that is not rounded
            // must be contained in the region.
            const QPoint corners[4] = {part.topLeft(), part.topRight(), part.bottomLeft(), part.bottomRight()};
            // One pixel in from the corner along both sides: inside the rounding.
            const QPoint inward[4] = {{2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
            // These points bound the rounding. For the tab at the right edge, pixel (0,110) is cut
            // away, while (2,112) on the diagonal and (6,110) along the side are drawn.
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(region.contains(corners[i]), !c.rounded[i]) << "corner " << i;
                EXPECT_TRUE(region.contains(corners[i] + inward[i])) << "corner " << i;
                EXPECT_TRUE(region.contains(corners[i] + QPoint(inward[i].x() * 3, 0))) << "side at corner " << i;
            }
            EXPECT_TRUE(region.contains(part.center()));
        }
        // Folded: the panel has no depth left, and only the tab is drawn.
        EXPECT_EQ(BarGeometry::visibleRegion(c.edge, c.tab, QRect()),
                  BarGeometry::visibleRegion(c.edge, c.tab, QRect(40, 0, 0, 320)));
        // Subtracted and not compared for equality, because the tab's rounded corners are missing
        // from the region.
        EXPECT_TRUE(BarGeometry::visibleRegion(c.edge, c.tab, QRect()).subtracted(QRegion(c.tab)).isEmpty());
    }
    // A code of no edge gives an empty region even when tab and panel have a size.
    EXPECT_TRUE(BarGeometry::visibleRegion(7, {0, 0, 40, 100}, {40, 0, 70, 320}).isEmpty());
}

}
