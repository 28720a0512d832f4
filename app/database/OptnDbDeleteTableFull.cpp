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

bool OptnDbDeleteTableFull::deleteSlices(CtxtOptnDbDeleteTable& context)
{
    // The results go with their tool rows and curves in each slice, so that a kill between two slices leaves none
    // of them without the other; the other tables go slice by slice of their own rows. Each slice is committed:
    // the rollback journal holds one slice's pages, and another connection reads between the slices.
    const bool results = m_sTableName == QLatin1String("Result_table");
    const QString bound = QStringLiteral("(SELECT MAX(rowid) FROM (SELECT rowid FROM ") + m_sTableName
                          + QStringLiteral(" ORDER BY rowid LIMIT %1))").arg(kSliceRows);
    QStringList statements;
    if (results)
        statements << QStringLiteral("DELETE FROM Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                     "tools_resNum) IN (SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM "
                                     "Result_table WHERE rowid <= ")
                          + bound + QLatin1Char(')')
                   << QStringLiteral("DELETE FROM CurvesResults_table WHERE (curve_resGUIDFirstPart, "
                                     "curve_resGUIDecondPart) IN (SELECT res_GUIDFirstPart, res_GUIDSecondPart FROM "
                                     "Result_table WHERE rowid <= ")
                          + bound + QLatin1Char(')');
    statements << QStringLiteral("DELETE FROM ") + m_sTableName + QStringLiteral(" WHERE rowid <= ") + bound;
    for (;;) {
        if (context.aborted())
            return true;
        int deleted = 0;
        for (const QString& statement : statements) {
            QSqlQuery query(*m_pDatabase);
            if (!query.exec(statement)) {
                APP_CRITICAL(kFullUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                            + query.lastError().text());
                return false;
            }
            deleted += query.numRowsAffected();
        }
        if (deleted == 0)
            return true;
        if (!context.commitSlice())
            return false;
        emit sg_deleteDone(deleted);
    }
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
    return deleteSlices(context);
}

void OptnDbDeleteTableFull::myTrace(int indent)
{
    APP_DEBUG(kFullUnit,
              QString(indent, QLatin1Char(' ')) + m_sTableName + QStringLiteral("; count(%1)").arg(m_iRowCount));
}

#include "moc_OptnDbDeleteTableFull.cpp"
