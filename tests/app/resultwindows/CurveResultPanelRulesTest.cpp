// The curve result panel's bookkeeping rules: the free curve ids after a reset, taking and giving back ids, the
// curve-count label's text and colour, the curve-limit texts and the dock colour of a result status.
#include "resultwindows/CurveResultPanelRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace CurveResultPanelRules;

TEST(CurveResultPanelRules, FreeIdsAfterAResetCountUpToTheMaximum)
{
    const struct {
        int max;
        QList<int> ids;
    } cases[] = {{-1, {}}, {0, {}}, {1, {0}}, {3, {0, 1, 2}}, {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(freeCurveIds(c.max).ids(), c.ids) << c.max;
}

TEST(CurveResultPanelRules, IdsAreTakenFromTheFrontAndGivenBackAtTheEnd)
{
    FreeCurveIds ids = freeCurveIds(3);
    EXPECT_EQ(takeCurveId(ids), 0);
    EXPECT_EQ(takeCurveId(ids), 1);
    giveCurveIdBack(ids, 0);
    EXPECT_EQ(ids.ids(), (QList<int>{2, 0}));
    // An id is kept once, a missing one (-1) not at all.
    giveCurveIdBack(ids, 0);
    giveCurveIdBack(ids, -1);
    EXPECT_EQ(ids.ids(), (QList<int>{2, 0}));
    EXPECT_EQ(takeCurveId(ids), 2);
    EXPECT_EQ(takeCurveId(ids), 0);
    EXPECT_EQ(takeCurveId(ids), -1) << "none left";
    EXPECT_TRUE(ids.isEmpty());
}

// Maxima at the edges of the int, as a settings file may hold them: the ids are those of a small maximum, taken
// and given back alike, and none is listed ahead (a list of every id of the largest maximum does not fit).
TEST(CurveResultPanelRules, FreeIdsOfAMaximumAtTheEdgesOfItsType)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    const struct {
        int max;
        qint64 free;
        QList<int> taken; // the first three takes
    } cases[] = {{std::numeric_limits<int>::min(), 0, {-1, -1, -1}},
                 {-1, 0, {-1, -1, -1}},
                 {2, 2, {0, 1, -1}},
                 {kLargest - 1, kLargest - 1, {0, 1, 2}},
                 {kLargest, kLargest, {0, 1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        FreeCurveIds ids = freeCurveIds(c.max);
        EXPECT_EQ(ids.size(), c.free);
        EXPECT_EQ(ids.isEmpty(), c.free == 0);
        QList<int> taken;
        for (int i = 0; i < 3; ++i)
            taken << takeCurveId(ids);
        EXPECT_EQ(taken, c.taken);
        // Given back: behind the free ones, once, and none that was never taken or lies past the maximum.
        giveCurveIdBack(ids, 1);
        giveCurveIdBack(ids, 1);
        const qint64 left = ids.size();
        giveCurveIdBack(ids, 5);
        EXPECT_EQ(ids.size(), left + (c.max > 5 ? 0 : 1)) << "an id never taken is free already";
        if (c.max > 2) {
            EXPECT_EQ(left, c.free - 2);
            EXPECT_EQ(takeCurveId(ids), 3);
        }
    }
    FreeCurveIds last = freeCurveIds(kLargest);
    EXPECT_EQ(takeCurveId(last), 0);
    giveCurveIdBack(last, kLargest - 1);
    EXPECT_EQ(last.size(), kLargest - 1) << "the largest id is still free";
    giveCurveIdBack(last, -1);
    giveCurveIdBack(last, std::numeric_limits<int>::min());
    EXPECT_EQ(last.size(), kLargest - 1);
}

TEST(CurveResultPanelRules, OnlyAToolWithACurveGuidHasAStoredCurve)
{
    const struct {
        quint64 first;
        quint64 second;
        bool stored;
    } rows[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {0xffffffffffffffffULL, 42, true}};
    for (const auto& r : rows)
        EXPECT_EQ(CurveResultPanelRules::hasStoredCurve(r.first, r.second), r.stored) << r.first << " " << r.second;
}

TEST(CurveResultPanelRules, CountLabelAndLimit)
{
    const struct {
        int shown;
        int max;
        bool canAdd;
        const char* style;
    } cases[] = {
        {0, 0, false, "QLabel { color : red; }"}, // a maximum of 0 refuses every ticked curve
        {0, 2, true, "QLabel { color : black; }"},  {1, 2, true, "QLabel { color : black; }"},
        {2, 2, false, "QLabel { color : red; }"},   {9, 10, true, "QLabel { color : black; }"},
        {10, 10, false, "QLabel { color : red; }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 of %2").arg(c.shown).arg(c.max).toStdString());
        EXPECT_EQ(canAddCurve(c.shown, c.max), c.canAdd);
        EXPECT_EQ(curveCountStyle(c.shown, c.max), QLatin1String(c.style));
        EXPECT_EQ(curveCountText(QStringLiteral("Curves:"), c.shown), QStringLiteral("Curves: %1").arg(c.shown));
    }
}

TEST(CurveResultPanelRules, LimitTextsNameTheMaximum)
{
    EXPECT_EQ(curveLimitMessage(QStringLiteral("No more than %1 curves can be shown."), 10),
              QStringLiteral("No more than 10 curves can be shown."));
    EXPECT_EQ(curveLimitLogLine(0), QStringLiteral("Displayed results curves limit exceeded. Limit=0"));
    EXPECT_EQ(curveLimitLogLine(25), QStringLiteral("Displayed results curves limit exceeded. Limit=25"));
}

TEST(CurveResultPanelRules, DockColourFollowsTheGeneralStatus)
{
    const struct {
        int status;
        QColor colour;
    } cases[] = {{1, Qt::green}, {-1, Qt::red}, {-2, Qt::red}, {0, Qt::red}, {3, Qt::red}};
    for (const auto& c : cases)
        EXPECT_EQ(dockColour(c.status), c.colour) << c.status;
}

TEST(CurveResultPanelRules, ARemovedItemHoldsTheSelectionByItsLeadingPath)
{
    const QList<QVariant> unit = {1, 2, 3, 4, 5};
    const QList<QVariant> area = {1, 2, 3};
    const struct {
        int type;
        QList<QVariant> path;
        QList<QVariant> selection;
        bool holds;
    } cases[] = {
        {0, {1}, unit, true}, // the factory above
        {1, {1, 9}, unit, true}, // a line compares the factory only
        {2, {1, 2}, unit, true},
        {2, {1, 9}, unit, false},
        {3, {1, 2, 3}, unit, true},
        {3, {1, 2, 9}, unit, false},
        {4, {1, 2, 3, 4, 5}, unit, true}, // a controller or unit compares five values
        {4, {1, 2, 3, 4, 6}, unit, false},
        {4, {1, 2, 3, 4}, unit, false}, // a path too short
        {4, {1, 2, 3, 4, 5}, area, false}, // a selection too short
        {0, {}, area, false},
        {0, {1}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(itemHoldsSelection(c.type, c.path, c.selection), c.holds)
            << c.type << " " << c.path.size() << " " << c.selection.size();
}

// The docked curve pane keeps a readable plot while the table above it keeps its share; on a low panel the table
// is served first, down to the pane's floor. It first shows at half the panel, never below its least height.
TEST(CurveResultPanelRules, CurvePaneHeights)
{
    const struct {
        int panel;
        int least;
        int first;
    } cases[] = {
        {1000, kCurvePaneLeastHeight, 500},
        {1600, kCurvePaneLeastHeight, 800},
        {kCurvePaneLeastHeight + kTableLeastHeight, kCurvePaneLeastHeight, kCurvePaneLeastHeight},
        {500, 500 - kTableLeastHeight, 500 - kTableLeastHeight},
        {kTableLeastHeight + kCurvePaneFloor, kCurvePaneFloor, (kTableLeastHeight + kCurvePaneFloor) / 2},
        {200, kCurvePaneFloor, kCurvePaneFloor},
        {0, kCurvePaneFloor, kCurvePaneFloor},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(curvePaneLeastHeight(c.panel), c.least) << c.panel;
        EXPECT_EQ(curvePaneHeight(c.panel), c.first) << c.panel;
    }
}
