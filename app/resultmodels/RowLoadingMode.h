// RowLoadingMode: what one load of the row-building thread does: its mode (an interval of query rows into a
// gap of the model, the next results from where the query stands, or everything left), how many displayed
// results it delivers, where it positions the row query and where the results go in the model, and the page it
// reports.
// Not thread-safe: a plain value, passed by value (also through queued connections).
#pragma once

#include <QMetaType>
#include <QtGlobal>

struct RowLoadingMode {
    enum Mode : quint8 {
        // Position the query on firstQueryRow, insert rowCount displayed results at firstModelRow; reports page.
        MODE_INTERVAL = 0,
        // rowCount results from the query's current position; reports page.
        MODE_NEXT = 1,
        // As MODE_NEXT; reports the model as updated (the first page of a query).
        MODE_FIRST_PAGE = 2,
        // As MODE_NEXT; reports the missing results as loaded.
        MODE_MISSING = 3,
        // As MODE_NEXT; reports page (a page beyond the page table).
        MODE_NEXT_PAGE = 4,
        // Everything left: position the query on firstQueryRow unless it is -1, read to the end; reports page.
        MODE_ALL = 5
    };

    Mode mode = MODE_FIRST_PAGE;
    int rowCount = 0;
    // Reading starts with the result after the one at this position among the query's results (rows that give
    // no result of the view take no place); -1 positions before the first row.
    int firstQueryRow = 0;
    int firstModelRow = 0;
    int page = 0;

    RowLoadingMode() = default;
    RowLoadingMode(quint8 loadMode, int rows, int queryRow, int modelRow, int reportedPage)
        : mode(static_cast<Mode>(loadMode)),
          rowCount(rows),
          firstQueryRow(queryRow),
          firstModelRow(modelRow),
          page(reportedPage)
    {
    }
};

Q_DECLARE_METATYPE(RowLoadingMode)
