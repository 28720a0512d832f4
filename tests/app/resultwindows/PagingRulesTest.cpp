// The paged result panel's rules as tables: the page sizes, the tree-type to selection-kind mapping, when a new
// selection only updates the model, the result-count text, and the paging controls' states through the events
// that the views and the user cause.
#include "resultwindows/ModelResultPanelRules.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pagingrulestest {

namespace {

namespace Rules = ModelResultPanelRules;
using Rules::PagingState;

TEST(PagingRules, PageSizesAndCountText)
{
    EXPECT_EQ(Rules::pageSizes(), (QList<int>{10, 20, 50, 100, 200, 250}));
    const struct {
        int count;
        const char* text;
    } cases[] = {{0, "  0"}, {7, "  7"}, {12345, "  12345"}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::resultCountText(c.count), QString::fromLatin1(c.text)) << c.count;
    // While the count is under way its word stands where the count will, behind the same blanks.
    EXPECT_EQ(Rules::resultCountUnderWayText(QStringLiteral("counting...")), QStringLiteral("  counting..."));
}

TEST(PagingRules, TreeTypesMapToSelectionKinds)
{
    const struct {
        int treeType;
        int kind;
        bool showsResults;
    } cases[] = {
        {1, 0, false}, {2, 1, false}, {3, 2, false},  {4, 3, true},   {5, 4, true},   {6, 5, true},    {8, 6, true},
        {10, 7, true}, {11, 8, true}, {0, -1, false}, {7, -1, false}, {9, -1, false}, {12, -1, false}, {-1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.treeType);
        EXPECT_EQ(Rules::selectionKindOfTreeType(c.treeType), c.kind);
        EXPECT_EQ(Rules::kindShowsResults(Rules::selectionKindOfTreeType(c.treeType)), c.showsResults);
    }
}

TEST(PagingRules, OnlyTheSameKeysOfTheSameKindUpdateTheModel)
{
    const QList<QVariant> controller{QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("A"), 7};
    const QList<QVariant> unit = controller + QList<QVariant>{1};
    const struct {
        QList<QVariant> oldPath;
        int oldKind;
        QList<QVariant> newPath;
        int newKind;
        bool same;
    } cases[] = {
        {controller, 3, controller, 3, true},
        // A tightening unit of the same controller: the key list differs.
        {controller, 3, unit, 4, false},
        {controller, 3, controller, 4, false},
        {controller, 3, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("A"), 8}, 3, false},
        // Element-wise variant equality: the number 7 and the text "7" are one key.
        {controller, 3, {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("7")}, 3, true},
        {{}, -1, {}, -1, true},
        {{}, -1, controller, 3, false},
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(Rules::isSameSelection(c.oldPath, c.oldKind, c.newPath, c.newKind), c.same) << "case " << i++;
}

// The states as letters: F first, P previous, C combo action, N next, L last, A load all, then the page widgets
// (p page combo, s page-size combo), the count (#) and "current/pages"; '.' where off.
std::string code(const PagingState& s)
{
    std::string out;
    out += s.first ? 'F' : '.';
    out += s.previous ? 'P' : '.';
    out += s.combo ? 'C' : '.';
    out += s.next ? 'N' : '.';
    out += s.last ? 'L' : '.';
    out += s.loadAll ? 'A' : '.';
    out += ' ';
    out += s.pageComboWidget ? 'p' : '.';
    out += s.pageSizeWidget ? 's' : '.';
    out += s.countVisible ? '#' : '.';
    out += ' ' + std::to_string(s.current) + '/' + std::to_string(s.pageCount);
    return out;
}

using Step = std::function<PagingState(PagingState)>;

Step noModel()
{
    return [](PagingState s) { return Rules::noModel(s); };
}
Step added()
{
    return [](PagingState s) { return Rules::modelAdded(s); };
}
Step pages(int n, bool enableCombo)
{
    return [=](PagingState s) { return Rules::pageCount(s, n, enableCombo); };
}
Step pagesAt(int n, int current, bool enableCombo)
{
    return [=](PagingState s) { return Rules::pageCount(s, n, current, enableCombo); };
}
Step picked(int page)
{
    return [=](PagingState s) { return Rules::pagePicked(s, page); };
}
Step shown(int page)
{
    return [=](PagingState s) { return Rules::pageShown(s, page); };
}
Step allLoaded()
{
    return [](PagingState s) { return Rules::allLoaded(s); };
}
Step combo(bool on)
{
    return [=](PagingState s) { return Rules::enableCombo(s, on); };
}
Step count(bool on)
{
    return [=](PagingState s) { return Rules::resultCount(s, on); };
}

TEST(PagingRules, ControlStatesFollowTheViewsAndTheUser)
{
    const struct {
        const char* name;
        std::vector<std::pair<Step, const char*>> steps;
    } cases[] = {
        {"a model loading its pages, then all loaded",
         {{noModel(), "...... .s. -1/0"},
          {added(), ".....A .s. -1/0"},
          {pages(3, false), "...N.A ps. 0/3"},
          {count(true), "...N.A ps# 0/3"},
          {shown(1), "FP.N.A ps# 1/3"},
          {shown(2), "FP...A ps# 2/3"},
          // Right after everything is loaded, last is usable whatever the page.
          {allLoaded(), "FPC.L. ps# 2/3"},
          {shown(0), "..CNL. ps# 0/3"},
          {picked(2), "FPC... ps# 2/3"}}},
        {"a single page: nothing to move to", {{added(), ".....A .s. -1/0"}, {pages(1, true), "..C..A ps. 0/1"}}},
        {"no page at all: both combos off, no navigation",
         {{added(), ".....A .s. -1/0"}, {pages(0, true), ".....A ... -1/0"}}},
        {"pages known (combo enabled) while loading: last is offered",
         {{added(), ".....A .s. -1/0"}, {pages(4, true), "..CNLA ps. 0/4"}}},
        {"no model to load all: the page count alone enables the combo",
         {{noModel(), "...... .s. -1/0"}, {pages(2, false), "..CNL. ps. 0/2"}}},
        {"the views report the page shown",
         {{added(), ".....A .s. -1/0"},
          {pagesAt(5, 2, false), "FP.N.A ps. 2/5"},
          {pagesAt(5, 4, true), "FPC..A ps. 4/5"},
          {pagesAt(5, 0, true), "..CNLA ps. 0/5"}}},
        {"a page outside the list changes nothing",
         {{added(), ".....A .s. -1/0"},
          {pages(2, false), "...N.A ps. 0/2"},
          {shown(2), "...N.A ps. 0/2"},
          {shown(-1), "...N.A ps. 0/2"}}},
        {"the views disable the combo again, then lose the model",
         {{added(), ".....A .s. -1/0"},
          {pages(3, true), "..CNLA ps. 0/3"},
          {combo(false), "...N.A .s. 0/3"},
          {combo(true), "..CNLA ps. 0/3"},
          {count(true), "..CNLA ps# 0/3"},
          // The page-size combo stays usable without a model.
          {noModel(), "...... .s. 0/3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PagingState state;
        int i = 0;
        for (const auto& step : c.steps) {
            state = step.first(state);
            EXPECT_EQ(code(state), step.second) << "step " << i++;
        }
    }
}

} // namespace

} // namespace pagingrulestest
