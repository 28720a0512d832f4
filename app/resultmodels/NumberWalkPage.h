// NumberWalkPage: a page of a row statement in the order of the result numbers (then the row id) read after a row,
// where the statement would read every result of its window (a day on a date index, a time of day) and sort them
// before its first row: the same statement, each of its conditions kept, with its results taken only from the first
// of the file's results after that row on IDX_RESULT_NUM in the same order, a bounded number of them, each looked up
// by its row id. A row of the statement after the row stands before the page's last one in that order, so among
// those first results: where the bounded statement gives as many rows as the page asks for (with its OFFSET), they
// are the statement's own; where it gives fewer (the place's results thin among the file's, empty numbers, the end
// of the list) or does not run (a file without that index), the caller runs the statement itself. Its bind values are
// the page's own (the same row taken). Stateless.
#pragma once

#include "resultmodels/KeysetPages.h"

#include <QSqlRecord>
#include <QString>

class NumberWalkPage {
public:
    // The results walked on IDX_RESULT_NUM for a page of rows rows (its OFFSET counted in), of at most kMostRows
    // (a read farther on sorts the window: a walk past most of it would read more).
    static qint64 walkedFor(qint64 rows);
    static constexpr qint64 kMostRows = 1024;
    // The page statement (pageStatement: a KeysetPages statement after the row edge, its LIMIT not yet written) of
    // at most rows rows bounded so; binds: the values of its placeholders beside the page's own. Empty where the
    // statement is not such a page: another order, not of a factory's, line's or area's controllers (a controller's
    // or a unit's results walk their own index), not led by the results, a compound, no rows asked for or more.
    static QString statement(const QString& pageStatement, const QSqlRecord& edge, qint64 rows,
                             KeysetPages::Binds& binds);
};
