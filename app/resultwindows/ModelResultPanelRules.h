// ModelResultPanelRules: the paging tool bar's rules of the paged result panel, as pure functions: the page
// sizes offered, the selection kind of a controllers-tree item type, whether a new selection only updates the
// previous model, the result-count text, and the enabled states of the paging controls after each event.
// Pure functions: any thread.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace ModelResultPanelRules {

// The sizes of the page-size selector, in order; entry 0 is the starting size.
QList<int> pageSizes();

// The selection kind that the models maker builds for, from the controllers-tree item type: 1 to 0, 2 to 1,
// 3 to 2, 4 to 3, 5 to 4, 6 to 5, 8 to 6, 10 to 7, 11 to 8; -1 for any other type. Kinds 0 to 2 (factory,
// assembly line, working area) show no results.
int selectionKindOfTreeType(int iTreeType);
// Whether a model is built for a selection kind (a controller and below).
bool kindShowsResults(int iKind);

// A new selection only updates the model before it: the same key values (element-wise) and the same kind.
bool isSameSelection(const QList<QVariant>& oldPath, int iOldKind, const QList<QVariant>& newPath, int iNewKind);

// The text of the result count: two blanks, then the count in decimal.
QString resultCountText(int iCount);
// The same place's text while the count is under way: two blanks, then the word that says so.
QString resultCountUnderWayText(const QString& word);

// The enabled states of the paging controls and the page shown.
struct PagingState {
    bool first = false;
    bool previous = false;
    // The page combo's action; it doubles as the flag that the number of pages is known.
    bool combo = false;
    bool next = false;
    bool last = false;
    bool loadAll = false;
    // The page combo and page-size combo widgets themselves.
    bool pageComboWidget = false;
    bool pageSizeWidget = true;
    bool countVisible = false;
    int pageCount = 0;
    // Index of the page shown in the page combo (-1: none).
    int current = -1;

    bool operator==(const PagingState& other) const;
};

// No model: every navigation control and load all off, the count hidden; the page-size combo unchanged.
PagingState noModel(PagingState state);
// A model was added: load all on.
PagingState modelAdded(PagingState state);
// The views report the number of pages, page 0 shown.
PagingState pageCount(PagingState state, int iPageCount, bool bEnableCombo);
// The views report the number of pages and the page shown.
PagingState pageCount(PagingState state, int iPageCount, int iCurrent, bool bEnableCombo);
// The page combo and last page made usable or not.
PagingState enableCombo(PagingState state, bool bEnable);
// Every row is loaded: load all off, the page combo and last page usable.
PagingState allLoaded(PagingState state);
// The user picked page iPage in the page combo.
PagingState pagePicked(PagingState state, int iPage);
// The program shows page iPage (next, previous, first, last); a page outside the list changes nothing.
PagingState pageShown(PagingState state, int iPage);
// The result count shown or hidden.
PagingState resultCount(PagingState state, bool bVisible);

} // namespace ModelResultPanelRules
