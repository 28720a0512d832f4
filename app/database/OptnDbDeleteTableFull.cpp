#include "database/OptnDbDeleteTableFull.h"

#include "database/CtxtOptnDbDeleteTable.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kFullUnit = "OptnDbDeleteTable";
}

OptnDbDeleteTableFull::OptnDbDeleteTableFull(QSqlDatabase* database, QObject* parent)
    : OptnDbDeleteTable(database, parent)
{
}

bool OptnDbDeleteTableFull::init(Enum_DeleteType type, QVariantList& values)
{
    if (type < DeleteFactory || type > DeleteResults || type == 3) {
        APP_CRITICAL(kFullUnit, QStringLiteral("Unknown delete type %1").arg(int(type)));
        return true;
    }
    m_sTableName = QLatin1String(deleteTypeTable(type));
    if (type != DeleteResults) {
        auto* node = new OptnDbDeleteTableFull(m_pDatabase, this);
        node->init(Enum_DeleteType(type == DeleteWorkingArea ? DeleteController : type + 1), values);
    }
    return true;
}

bool OptnDbDeleteTableFull::count(const std::atomic<bool>& abort, int& total)
{
    for (OptnDbDeleteTable* child : childNodes())
        if (!abort && !child->count(abort, total))
            return false;
    if (m_sTableName.isEmpty())
        return true;
    QSqlQuery query(*m_pDatabase);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + m_sTableName) || !query.next()) {
        APP_CRITICAL(kFullUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                    + query.lastError().text());
        return false;
    }
    m_iRowCount = query.value(0).toInt();
    total += m_iRowCount;
    return true;
}

bool OptnDbDeleteTableFull::doDelete(CtxtOptnDbDeleteTable& context)
{
    bool result = true;
    for (QObject* child : children()) {
        if (context.aborted())
            return true;
        auto* node = qobject_cast<OptnDbDeleteTable*>(child);
        if (!node) {
            APP_WARNING(kFullUnit, QStringLiteral("OptnDbDeleteTable is null."));
            continue;
        }
        result = node->doDelete(context);
        if (!result)
            break;
    }
    // A failed child fails the node: its own table is left for the rollback, and the failure is not hidden by
    // the success of a later statement.
    if (context.aborted() || !result)
        return result;
    if (m_sTableName.isEmpty())
        return false;
    // The whole table at once (SQLite clears its pages, far faster than a deletion row by row), inside the run's
    // transaction: the freed pages are not written over (secure_delete is FAST for the run), so the journal stays
    // small and another connection reads until the commit.
    QSqlQuery query(*m_pDatabase);
    if (!query.exec(QStringLiteral("DELETE FROM ") + m_sTableName)) {
        APP_CRITICAL(kFullUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                    + query.lastError().text());
        return false;
    }
    emit sg_deleteDone(m_iRowCount);
    return true;
}

void OptnDbDeleteTableFull::myTrace(int indent)
{
    APP_DEBUG(kFullUnit,
              QString(indent, QLatin1Char(' ')) + m_sTableName + QStringLiteral("; count(%1)").arg(m_iRowCount));
}

#include "moc_OptnDbDeleteTableFull.cpp"
