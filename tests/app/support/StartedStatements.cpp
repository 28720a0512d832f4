// Statements of a file that start: the function kelvo_started() on each connection, installed as SQLite opens it.
#include "StartedStatements.h"

#include <sqlite3.h>

#include <atomic>

namespace apptest {
namespace {

std::atomic<int> sg_started{0};

void started(sqlite3_context* context, int, sqlite3_value**)
{
    ++sg_started;
    sqlite3_result_error(context, "a statement of the file started", -1);
}

int addFunction(sqlite3* connection, const char**, const sqlite3_api_routines*)
{
    // Innocuous: callable from a trigger or a view also where the schema is not trusted (PRAGMA trusted_schema).
    return sqlite3_create_function_v2(connection, "kelvo_started", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, started,
                                      nullptr, nullptr, nullptr);
}

} // namespace

bool StartedStatements::install()
{
    static const bool installed = sqlite3_auto_extension(reinterpret_cast<void (*)()>(addFunction)) == SQLITE_OK;
    return installed;
}

int StartedStatements::take()
{
    return sg_started.exchange(0);
}

QString StartedStatements::endless()
{
    return QStringLiteral(
        "SELECT (WITH RECURSIVE c(x) AS (SELECT kelvo_started() UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c)");
}

} // namespace apptest
