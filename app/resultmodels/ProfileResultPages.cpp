/*
 * Works out, from the caller's page table alone, how displayed results fall into pages and what a
 * page move has to load. reorganize() writes the table and the other functions read it.
 * loadPage(), previousPage() and lastPage() hand their target to moveTo(), which answers either
 * that the page is there or with the rows to load, placed by insertPosition(). nextPage() does the
 * same inside the table and builds its own load past the end.
 */
#include "resultmodels/ProfileResultPages.h"

// For 25 results in pages of 10 the table becomes (0, 10), (10, 10), (20, 5) and 5 is returned; 20
// results give two full pages and 0.
int ProfileResultPages::reorganize(PageTable& table, int displayedCount, int pageSize)
{
    if (pageSize < 1)
        return 0;
    table.clear();
    const int fullPages = displayedCount / pageSize;
    for (int i = 0; i < fullPages; ++i)
        table.append(qMakePair(i * pageSize, pageSize));
    const int rest = displayedCount % pageSize;
    if (rest > 0) {
        table.append(qMakePair(fullPages * pageSize, rest));
        return pageSize - rest;
    }
    if (!table.isEmpty())
        return 0;
    table.append(qMakePair(0, 0));
    return pageSize;
}

int ProfileResultPages::pageCount(bool allLoaded, int tableSize, int recordCount, int pageSize)
{
    if (allLoaded)
        return tableSize;
    if (pageSize < 1 || recordCount <= 0)
        return 0;
    return (recordCount + pageSize - 1) / pageSize;
}

int ProfileResultPages::lastLoadedPage(const PageTable& table)
{
    for (int p = table.size() - 1; p >= 0; --p)
        if (table.at(p).first != -1)
            return p;
    return -1;
}

// Holes behind the last loaded page do not count, as loading can simply go on there.
bool ProfileResultPages::hasHolePage(const PageTable& table)
{
    for (int p = 1; p < table.size(); ++p)
        if (table.at(p).first != -1 && table.at(p - 1).first == -1)
            return true;
    return false;
}

// Scans from the current page towards the target, so the loaded page nearest the target decides.
// With pages of 10, page 0 at position 0, page 5 at 10 and holes between, page 3 goes to 10 from
// either side: before page 5, or behind page 0 (0 + 10).
int ProfileResultPages::insertPosition(const PageTable& table, int page, int currentPage, int pageSize)
{
    if (currentPage < 0 || currentPage >= table.size())
        return 0;
    int position = 0;
    if (page < currentPage) {
        position = table.at(currentPage).first;
        for (int p = currentPage - 1; p > page; --p)
            if (p < table.size() && table.at(p).first != -1)
                position = table.at(p).first;
    } else {
        position = table.at(currentPage).first + pageSize;
        for (int p = currentPage + 1; p < page; ++p)
            if (p < table.size() && table.at(p).first != -1)
                position = table.at(p).first + pageSize;
    }
    // A hole as current page (the first page moved to while nothing is loaded) places at the start.
    return position < 0 ? 0 : position;
}

bool ProfileResultPages::isLoadingPageEmpty(const PageTable& table, int loadingPage)
{
    if (loadingPage >= 0 && loadingPage < table.size())
        return table.at(loadingPage).second == 0;
    if (loadingPage - 1 >= 0 && loadingPage - 1 < table.size())
        return table.at(loadingPage - 1).second == 0;
    return true;
}

bool ProfileResultPages::pageExists(const PageTable& table, int page)
{
    return page >= 0 && page < table.size() && table.at(page).first != -1 && table.at(page).second != 0;
}

ProfileResultPages::Move ProfileResultPages::moveTo(const PageTable& table, int page, int currentPage, int pageSize,
                                                    bool firstOnly)
{
    Move move;
    if (page < 0 || page >= table.size())
        return move;
    move.valid = true;
    move.page = page;
    // nextPage() accepts a loaded page that holds no result; the other moves load such a page
    // again.
    move.exists = firstOnly ? table.at(page).first != -1 : pageExists(table, page);
    if (move.exists)
        return move;
    move.mode = 0;
    move.rowCount = pageSize;
    // The row before the page's first one: page 2 of size 10 gives 19, page 0 gives -1.
    move.firstQueryRow = page * pageSize - 1;
    move.firstModelRow = insertPosition(table, page, currentPage, pageSize);
    return move;
}

ProfileResultPages::Move ProfileResultPages::loadPage(const PageTable& table, int page, int currentPage, int pageSize)
{
    return moveTo(table, page, currentPage, pageSize, false);
}

ProfileResultPages::Move ProfileResultPages::nextPage(const PageTable& table, int currentPage, int pageSize)
{
    const int page = currentPage + 1;
    if (page < table.size())
        return moveTo(table, page, currentPage, pageSize, true);
    Move move;
    if (table.isEmpty())
        return move;
    move.valid = true;
    move.beyondTable = true;
    move.page = page;
    move.mode = 4;
    move.rowCount = pageSize;
    move.firstQueryRow = 0;
    move.firstModelRow = insertPosition(table, page, currentPage, pageSize);
    return move;
}

ProfileResultPages::Move ProfileResultPages::previousPage(const PageTable& table, int currentPage, int pageSize)
{
    if (currentPage <= 0)
        return Move();
    return moveTo(table, currentPage - 1, currentPage, pageSize, false);
}

ProfileResultPages::Move ProfileResultPages::lastPage(const PageTable& table, int currentPage, int pageSize)
{
    if (table.isEmpty())
        return Move();
    return moveTo(table, table.size() - 1, currentPage, pageSize, false);
}
