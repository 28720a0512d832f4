// ProfileResultPages: the page arithmetic of the paged result model, on its page table. Entry p of the table is
// page p: first is the displayed-result position of the page's first result, or -1 while the page is not loaded
// (a hole), second the number of results in the page. The navigation functions say where a page move lands:
// on a page that is there, or on a load of the row-building thread (mode and rows, as RowLoadingMode holds them).
// Thread-safe: pure functions of their arguments.
#pragma once

#include <QList>
#include <QPair>

class ProfileResultPages {
public:
    using PageTable = QList<QPair<int, int>>;

    // The load a page move asks the row-building thread for; exists: the page is there, nothing is loaded.
    struct Move {
        bool valid = false;
        bool exists = false;
        int page = 0;
        int mode = 0;
        int rowCount = 0;
        int firstQueryRow = 0;
        int firstModelRow = 0;
        // The page lies beyond the table ("missing page").
        bool beyondTable = false;
    };

    ProfileResultPages() = delete;

    // Rebuilds the table for displayedCount results in pages of pageSize: the full pages, then the rest; an
    // empty model has the one page (0, 0). Returns the number of results missing in the last page (the page
    // size for an empty model, 0 when the last page is full). A page size below 1 leaves the table as it was
    // and returns 0.
    static int reorganize(PageTable& table, int displayedCount, int pageSize);
    // The number of pages: the table's size when everything is loaded, else the record count in pages of
    // pageSize, rounded up (0 for a page size below 1).
    static int pageCount(bool allLoaded, int tableSize, int recordCount, int pageSize);
    // The highest loaded page, -1 when none is.
    static int lastLoadedPage(const PageTable& table);
    // A page from 1 on is loaded while the page before it is not.
    static bool hasHolePage(const PageTable& table);
    // The displayed-result position at which page is placed when it is loaded while currentPage is shown.
    static int insertPosition(const PageTable& table, int page, int currentPage, int pageSize);
    // The loading page holds no result yet (or, when it is not in the table yet, the page before it).
    static bool isLoadingPageEmpty(const PageTable& table, int loadingPage);
    // A page that can be shown as it stands: in the table, loaded and not empty.
    static bool pageExists(const PageTable& table, int page);

    // Page moves from currentPage; an invalid move (outside the table) does nothing.
    static Move loadPage(const PageTable& table, int page, int currentPage, int pageSize);
    static Move nextPage(const PageTable& table, int currentPage, int pageSize);
    static Move previousPage(const PageTable& table, int currentPage, int pageSize);
    static Move lastPage(const PageTable& table, int currentPage, int pageSize);

private:
    static Move moveTo(const PageTable& table, int page, int currentPage, int pageSize, bool firstOnly);
};
