/*
 * Computes which paging controls are enabled, as functions that take a PagingState by value and
 * return the changed copy without touching a widget. ModelResultPanel reads the state from its
 * controls, passes it through one of them and applies the result. The other functions translate
 * tree item types into selection kinds, compare selections and build the count texts.
 */
#include "resultwindows/ModelResultPanelRules.h"

#include "controllerstree/ControllersTree.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

namespace ModelResultPanelRules {

QList<int> pageSizes()
{
    // The panel starts with the first entry, so its place in the list decides the initial page
    // size.
    return {10, 20, 50, 100, 200, 250};
}

int selectionKindOfTreeType(int iTreeType)
{
    using Factory = ResultToolRowHybridFilterFactory;
    switch (iTreeType) {
    case ItemFactory:
        return Factory::SELECTION_FACTORY;
    case ItemAssemblyLine:
        return Factory::SELECTION_ASSEMBLY_LINE;
    case ItemWorkingArea:
        return Factory::SELECTION_WORKING_AREA;
    case ItemController:
        return Factory::SELECTION_CONTROLLER;
    case ItemTighteningUnit:
        return Factory::SELECTION_UNIT;
    case ItemSpindle:
        return Factory::SELECTION_SPINDLE;
    case ItemTool:
        return Factory::SELECTION_TOOL;
    case ItemPsetNumber:
        return Factory::SELECTION_PSET_NUMBER;
    case ItemPset:
        return Factory::SELECTION_PSET;
    default:
        // Any other tree item gives -1, which kindShowsResults answers with false.
        return -1;
    }
}

bool kindShowsResults(int iKind)
{
    // Relies on the numeric order of the factory's SELECTION_ constants: renumbering them changes
    // which selections load results.
    return iKind > 2;
}

bool isSameSelection(const QList<QVariant>& oldPath, int iOldKind, const QList<QVariant>& newPath, int iNewKind)
{
    // The sizes are compared first, so that the loop's index is valid in both paths.
    if (iOldKind != iNewKind || oldPath.size() != newPath.size())
        return false;
    for (int i = 0; i < oldPath.size(); ++i)
        if (oldPath.at(i) != newPath.at(i))
            return false;
    return true;
}

QString resultCountText(int iCount)
{
    return QStringLiteral("  ") + QString::number(iCount);
}

QString resultCountUnderWayText(const QString& word)
{
    return QStringLiteral("  ") + word;
}

bool PagingState::operator==(const PagingState& other) const
{
    return first == other.first && previous == other.previous && combo == other.combo && next == other.next
           && last == other.last && loadAll == other.loadAll && pageComboWidget == other.pageComboWidget
           && pageSizeWidget == other.pageSizeWidget && countVisible == other.countVisible
           && pageCount == other.pageCount && current == other.current;
}

PagingState noModel(PagingState state)
{
    state.first = state.previous = state.combo = state.next = state.last = state.loadAll = false;
    // The page combo's widget follows its action.
    state.pageComboWidget = false;
    state.countVisible = false;
    return state;
}

PagingState modelAdded(PagingState state)
{
    state.loadAll = true;
    return state;
}

namespace {

// The widgets are usable while the page list has entries.
PagingState withWidgets(PagingState state)
{
    // The box can be usable while state.combo is false, which is why applyPagingState sets the
    // widget after its action.
    state.pageComboWidget = state.pageCount > 0;
    state.pageSizeWidget = state.pageCount > 0;
    return state;
}

} // namespace

PagingState pageCount(PagingState state, int iPageCount, bool bEnableCombo)
{
    state.pageCount = iPageCount > 0 ? iPageCount : 0;
    state.current = state.pageCount > 0 ? 0 : -1;
    // With 5 pages, bEnableCombo false and load all still offered, combo and last are off while
    // next is on: the count may still grow, so no last page is offered.
    state.combo = (bEnableCombo || !state.loadAll) && state.pageCount != 0;
    state.first = state.previous = false;
    state.next = state.pageCount > 1;
    state.last = state.pageCount > 1 && state.combo;
    return withWidgets(state);
}

PagingState pageCount(PagingState state, int iPageCount, int iCurrent, bool bEnableCombo)
{
    state.pageCount = iPageCount > 0 ? iPageCount : 0;
    // A page outside the list selects nothing: 5 of 5 pages gives -1, as the highest index is 4.
    state.current = iCurrent >= 0 && iCurrent < state.pageCount ? iCurrent : -1;
    state.combo = bEnableCombo || !state.loadAll;
    state.first = state.previous = iCurrent > 0;
    state.next = iCurrent < state.pageCount - 1;
    state.last = state.next && state.combo;
    return withWidgets(state);
}

PagingState enableCombo(PagingState state, bool bEnable)
{
    // Jumping to the last page needs a known number of pages just as the box does, so both switch
    // together.
    state.combo = state.last = bEnable;
    state.pageComboWidget = bEnable;
    return state;
}

PagingState allLoaded(PagingState state)
{
    state.loadAll = false;
    return enableCombo(state, true);
}

PagingState pagePicked(PagingState state, int iPage)
{
    // Taken unchecked, since it is the index the user picked in the box. Page 4 of 5 turns first
    // and previous on, next and last off.
    state.current = iPage;
    state.first = state.previous = iPage != 0;
    state.next = iPage != state.pageCount - 1;
    // The last page is only offered while the number of pages is known.
    state.last = state.next && state.combo;
    return state;
}

PagingState pageShown(PagingState state, int iPage)
{
    // Unlike a picked page, this one may be missing from the box; the -1 of a failed search
    // changes nothing.
    if (iPage < 0 || iPage >= state.pageCount)
        return state;
    state.current = iPage;
    state.first = state.previous = iPage != 0;
    state.next = iPage != state.pageCount - 1;
    state.last = state.next && state.combo;
    return state;
}

PagingState resultCount(PagingState state, bool bVisible)
{
    state.countVisible = bVisible;
    return state;
}

} // namespace ModelResultPanelRules
