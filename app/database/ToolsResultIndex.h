// ToolsResultIndex: brings the unique index of the tool rows by result (IDX_RESGUIDTOOLS) of the results
// database to its current definition when the stored one differs.
// GUI thread only: runs on the GUI thread's connection from Datas.
#pragma once

#include <QString>

class ToolsResultIndex {
public:
    // Reads the stored definition and, when it differs from the current one, drops the index and makes it again.
    // False when a statement failed; error then receives the statement and the database's text. True without an
    // open database, without the index or when it is already current.
    static bool update(QString& error);
};
