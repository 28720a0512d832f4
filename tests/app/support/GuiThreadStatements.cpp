// Every SQL statement that runs on the GUI thread: a trace on each connection, installed as SQLite opens it.
#include "GuiThreadStatements.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <sqlite3.h>

namespace apptest {
namespace {

// Guards the count and the texts together, as take() may run on another thread than the
// statements.
QMutex sg_guard;
int sg_count = 0;
QStringList sg_texts;

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// SQLite calls this on the thread that runs the statement, also at the start of a trigger, which
// counts once more under the outer statement's text.
int onStatement(unsigned, void*, void* statement, void*)
{
    if (!onGuiThread())
        return 0;
    const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    QMutexLocker lock(&sg_guard);
    ++sg_count;
    // Past the limit only the count grows: 25 statements give a count of 25 and 20 texts.
    if (sg_texts.size() < GuiThreadStatements::kKeptTexts)
        sg_texts << QString::fromUtf8(text ? text : "");
    return 0;
}

// Any result but SQLITE_OK would make the opening of the connection fail.
int traceConnection(sqlite3* connection, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, nullptr);
    return SQLITE_OK;
}

} // namespace

void GuiThreadStatements::install()
{
    static const bool installed = [] {
        // SQLite takes the entry point as a plain void function but calls it with the three
        // arguments of traceConnection, hence the cast.
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection)) == SQLITE_OK;
    }();
    (void)installed;
}

int GuiThreadStatements::take(QStringList* texts)
{
    QMutexLocker lock(&sg_guard);
    const int count = sg_count;
    if (texts)
        *texts = sg_texts;
    // Reset under the same lock as the reading, so no statement is lost or counted twice between
    // two calls.
    sg_count = 0;
    sg_texts.clear();
    return count;
}

} // namespace apptest
