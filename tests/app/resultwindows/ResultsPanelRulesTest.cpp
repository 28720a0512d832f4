// The results panel's detail rules as tables: dock titles and their rebuilding, dock colours, the part of the
// controllers tree a removed item covers, what a selection in an assembly-process results tree shows (item types
// to the kind shown), identifiers, the PSet panel's tool rows, and the thumbnail's families, limits and style.
#include "resultwindows/ResultsPanelRules.h"

#include <QDateTime>
#include <QPalette>
#include <QString>
#include <QVariantList>

#include <limits>

#include "TimeZone.h"

#include <gtest/gtest.h>

namespace resultspanelrulestest {

namespace {

namespace Rules = ResultsPanelRules;

TEST(ResultsPanelRules, TheEndOfATreeResultInLocalTime)
{
    TimeZone zone("Europe/Paris");
    const struct {
        QVariant stored;
        const char* local; // "" for none
    } rows[] = {
        {QStringLiteral("20260101000100"), "2026-01-01T01:01:00"},
        {QStringLiteral("20260701235959"), "2026-07-02T01:59:59"},
        {QString(), ""},
        {QStringLiteral("2026010100010"), ""},
        {QStringLiteral("20261301000100"), ""},
        {QStringLiteral("2026-01-01T00:01:00"), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored.toString().toStdString());
        const QDateTime end = Rules::treeEndTime(row.stored);
        if (*row.local == 0) {
            EXPECT_FALSE(end.isValid());
            continue;
        }
        ASSERT_TRUE(end.isValid());
        EXPECT_EQ(end.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(end.toString(Qt::ISODate), QLatin1String(row.local));
    }
}

TEST(ResultsPanelRules, DockTitlesAndTheirRebuilding)
{
    const struct {
        int result;
        int spindle;
        int resultType;
        int step;
        const char* title;
    } rows[] = {
        {12, 0, 1, 2, "DCT_MOT_RESULT-12\t\tDCT_MOT_TOOL-1\t\tDCT_MOT_STEP-2"},
        {12, 3, 2, 1, "DCT_MOT_RESULT-12\t\tDCT_MOT_TOOL-4"},
        // Spindle -1: no tool part, but a tightening still gets its step.
        {7, -1, 1, 3, "DCT_MOT_RESULT-7\t\tDCT_MOT_STEP-3"},
        {7, -1, 3, 0, "DCT_MOT_RESULT-7"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        EXPECT_EQ(Rules::rowDockTitle(r.result, r.spindle, r.resultType, r.step), QString::fromLatin1(r.title));
    }

    // Rebuilt from the numbers after the first "-" of each part.
    const struct {
        const char* before;
        const char* after;
    } titles[] = {
        {"Ergebnis-12", "DCT_MOT_RESULT-12"},
        {"Ergebnis-12\t\tWerkzeug-4", "DCT_MOT_RESULT-12\t\tDCT_MOT_TOOL-4"},
        {"R-12\t\tT-4\t\tS-2", "DCT_MOT_RESULT-12\t\tDCT_MOT_TOOL-4\t\tDCT_MOT_STEP-2"},
        // The number keeps what follows the first dash.
        {"R-A-1", "DCT_MOT_RESULT-A-1"},
        // Without separator and dash: the result part with an empty number.
        {"Information", "DCT_MOT_RESULT-"},
        // Four parts: no title.
        {"R-1\t\tT-2\t\tS-3\t\tX-4", ""},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.before);
        EXPECT_EQ(Rules::retranslatedDockTitle(QString::fromLatin1(t.before)), QString::fromLatin1(t.after));
    }
}

TEST(ResultsPanelRules, DockColoursForResultsAndBatches)
{
    const struct {
        int kind;
        bool ok;
        bool batch;
        QColor window;
        QColor text;
    } cases[] = {
        {1, true, false, Qt::green, Qt::white}, {1, false, false, Qt::red, Qt::white},
        {2, false, false, Qt::red, Qt::white},  {3, true, true, QColor(), Qt::black},
        {4, false, true, QColor(), Qt::black},  {6, true, true, QColor(), Qt::black},
        {7, true, false, Qt::green, Qt::white},
    };
    QPalette base;
    base.setColor(QPalette::Window, Qt::blue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Rules::isBatchRow(c.kind), c.batch);
        const QPalette palette = Rules::dockPalette(base, Rules::isBatchRow(c.kind), c.ok);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(palette.color(group, QPalette::WindowText), c.text);
            if (c.batch) {
                EXPECT_EQ(palette.color(group, QPalette::Base), QColor(Qt::white));
                EXPECT_EQ(palette.color(group, QPalette::Window), QColor(Qt::blue)); // left as it was
            } else {
                EXPECT_EQ(palette.color(group, QPalette::Window), c.window);
            }
        }
    }
}

TEST(ResultsPanelRules, RemovedTreeItemCoversTheSelectionByItsType)
{
    const QVariantList selection{QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 4, 1};
    const struct {
        int type;
        QVariantList path;
        int compared;
        bool covers;
    } cases[] = {
        {0, {QStringLiteral("F")}, 1, true},
        {1, {QStringLiteral("F"), QStringLiteral("other")}, 1, true},
        {1, {QStringLiteral("G")}, 1, false},
        {2, {QStringLiteral("F"), QStringLiteral("L")}, 2, true},
        {2, {QStringLiteral("F"), QStringLiteral("M")}, 2, false},
        {3, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")}, 3, true},
        {4, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 4, 1}, 5, true},
        {4, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 5, 1}, 5, false},
        // A controller path shorter than the five compared elements covers nothing.
        {4, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 4}, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Rules::comparedPathElements(c.type), c.compared);
        EXPECT_EQ(Rules::coversSelection(c.type, c.path, selection), c.covers);
    }
    // A selection shorter than the compared elements: no effect.
    EXPECT_FALSE(Rules::coversSelection(3, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")},
                                        {QStringLiteral("F"), QStringLiteral("L")}));
}

Rules::TreeLeaf treeLeaf(int type, quintptr parent, int parentType, int stepId, int spindle, const char* guid,
                         int strategy = 0)
{
    Rules::TreeLeaf leaf;
    leaf.itemType = type;
    leaf.parent = parent;
    leaf.parentType = parentType;
    leaf.parentStepId = stepId;
    leaf.spindleId = spindle;
    leaf.curveGuid = QString::fromLatin1(guid);
    leaf.strategy = strategy;
    return leaf;
}

TEST(ResultsPanelRules, TreeSelectionsToWhatTheDockShows)
{
    using D = Rules::TreeDetails;
    // Two steps (parents 1 and 2) of two spindles each, the tools folder (3) with two tools, a loosening.
    const Rules::TreeLeaf s0a = treeLeaf(3, 1, 1, 0, 0, "a0", 5);
    const Rules::TreeLeaf s0b = treeLeaf(3, 1, 1, 0, 1, "b0", 5);
    const Rules::TreeLeaf s1a = treeLeaf(3, 2, 1, 1, 0, "a1", 0);
    const Rules::TreeLeaf s1b = treeLeaf(3, 2, 1, 1, 1, "b1", 0);
    const Rules::TreeLeaf t0 = treeLeaf(4, 3, 2, 0, 0, "t0", 2);
    const Rules::TreeLeaf t1 = treeLeaf(4, 3, 2, 0, 1, "t1", 2);
    const Rules::TreeLeaf loose = treeLeaf(6, 4, 5, 0, 0, "l0", 1);
    const struct {
        const char* name;
        QVector<Rules::TreeLeaf> leaves;
        bool currentIsResult;
        int display;
        int kind;
        int number;
        int curveStep;
        QList<int> stepLeaves;
        QMap<int, QString> curves;
    } cases[] = {
        // The result row: every leaf; per-step table, the whole curve of each spindle (first GUID wins).
        {"result",
         {s0a, s0b, s1a, s1b},
         true,
         D::DISPLAY_STEPS,
         0,
         42,
         -1,
         {0, 2},
         {{0, QStringLiteral("a0")}, {1, QStringLiteral("b0")}}},
        // A step row: its spindles; the step from 1, the curve step from 0.
        {"step",
         {s1a, s1b},
         false,
         D::DISPLAY_TOOLS,
         1,
         2,
         1,
         {0},
         {{0, QStringLiteral("a1")}, {1, QStringLiteral("b1")}}},
        // The tools folder: two tools, no step parent.
        {"tools",
         {t0, t1},
         false,
         D::DISPLAY_TOOLS,
         1,
         1,
         0,
         {},
         {{0, QStringLiteral("t0")}, {1, QStringLiteral("t1")}}},
        // One spindle leaf: the spindle panel, the number is its strategy.
        {"spindle", {s0b}, false, D::DISPLAY_SPINDLE, 2, 5, 0, {0}, {{1, QStringLiteral("b0")}}},
        // Two leaves of the same spindle in one step: one curve, the first GUID.
        {"same spindle",
         {s1a, treeLeaf(3, 2, 1, 1, 0, "later")},
         false,
         D::DISPLAY_TOOLS,
         1,
         2,
         1,
         {0},
         {{0, QStringLiteral("a1")}}},
        // A loosening leaf keeps kind 3 and the number before; the spindle panel shows it.
        {"loosening", {loose}, false, D::DISPLAY_SPINDLE, 3, 9, 8, {}, {{0, QStringLiteral("l0")}}},
        {"loosening from result", {loose}, true, D::DISPLAY_SPINDLE, 3, 9, -1, {}, {{0, QStringLiteral("l0")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const D details = Rules::treeDetails(c.leaves, c.currentIsResult, 42, 9);
        EXPECT_EQ(details.display, c.display);
        EXPECT_EQ(details.kind, c.kind);
        EXPECT_EQ(details.number, c.number);
        EXPECT_EQ(details.curveStep, c.curveStep);
        EXPECT_EQ(details.stepLeaves, c.stepLeaves);
        EXPECT_EQ(details.curves, c.curves);
        EXPECT_EQ(details.lastLeaf, c.leaves.size() - 1);
    }
}

TEST(ResultsPanelRules, IdentifiersAndToolRows)
{
    QString codes[10];
    QString names[10];
    codes[0] = QStringLiteral("VIN-1");
    names[0] = QStringLiteral("VIN");
    codes[3] = QStringLiteral("X4");
    names[5] = QStringLiteral("orphan name");
    QStringList outCodes{QStringLiteral("stale")};
    QStringList outNames;
    Rules::identifierLists(codes, names, 10, outCodes, outNames);
    EXPECT_EQ(outCodes, (QStringList{QStringLiteral("VIN-1"), QStringLiteral("X4")}));
    EXPECT_EQ(outNames, (QStringList{QStringLiteral("VIN"), QStringLiteral("DCT_MOT_IDENTIFIER 4")}));

    const struct {
        int type;
        int spindle;
        Rules::ToolRowsShown shown;
    } rows[] = {
        {3, -1, {true, true, true, true}}, {50, -1, {true, false, false, false}}, {51, -1, {true, false, false, false}},
        {3, 2, {true, true, true, true}},  {3, 50, {true, true, true, false}},    {50, 2, {true, false, true, false}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " spindle " << r.spindle);
        EXPECT_EQ(Rules::toolRowsShown(r.type, r.spindle), r.shown);
    }
}

TEST(ResultsPanelRules, ThumbnailFamiliesLimitsAndStyle)
{
    for (int family = 0; family <= 12; ++family) {
        SCOPED_TRACE(family);
        const bool never = family == 4 || family == 6 || family == 7 || family == 9 || family == 11;
        EXPECT_EQ(Rules::familyShowsThumbnail(family), !never);
    }
    const struct {
        int family;
        int strategy;
        QPointF min;
        QPointF max;
    } limits[] = {
        {8, 11, {0.0, 5.0}, {99999.0, 9.0}},
        {8, 0, {10.0, 5.0}, {90.0, 9.0}},
        {1, 11, {10.0, 5.0}, {90.0, 9.0}},
    };
    for (const auto& l : limits) {
        SCOPED_TRACE(testing::Message() << l.family << "/" << l.strategy);
        QPointF min(10.0, 5.0);
        QPointF max(90.0, 9.0);
        Rules::thumbnailLimits(l.family, l.strategy, min, max);
        EXPECT_EQ(min, l.min);
        EXPECT_EQ(max, l.max);
    }
    // Axes without limits are not bounded; axes with limits keep them.
    const double open = std::numeric_limits<double>::max();
    const struct {
        QPointF min;
        QPointF max;
        QPointF openedMax;
    } missing[] = {
        {{0.0, 0.0}, {0.0, 0.0}, {open, open}},
        {{10.0, 5.0}, {90.0, 9.0}, {90.0, 9.0}},
        {{10.0, 5.0}, {0.0, 9.0}, {open, 9.0}},
        {{10.0, 5.0}, {90.0, 5.0}, {90.0, open}},
    };
    for (const auto& m : missing) {
        QPointF min = m.min;
        QPointF max = m.max;
        Rules::openMissingLimits(min, max);
        EXPECT_EQ(min, m.min);
        EXPECT_EQ(max, m.openedMax);
    }
    EXPECT_EQ(Rules::previewStyleSheet(true),
              QStringLiteral("background-color: rgb(255, 255,255);color: black;font-weight:bold;font: 25px;"));
    EXPECT_EQ(Rules::previewStyleSheet(false),
              QStringLiteral("background-color: red;color: white;font-weight:bold;font: 25px;"));
}

} // namespace

} // namespace resultspanelrulestest
