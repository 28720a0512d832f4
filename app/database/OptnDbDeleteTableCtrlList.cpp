/*
 * Turns a selection of one to four values into one deletion chain per matching controller. init()
 * reads the matching controller identifiers from the database while the tree is being built, and
 * hangs a DeleteController node under the list for each. Counting is inherited; doDelete() only
 * runs the chains, which remove the controller rows themselves.
 */
#include "database/OptnDbDeleteTableCtrlList.h"

#include "database/CtxtOptnDbDeleteTable.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kCtrlListUnit = "OptnDbDeleteTable";
}

OptnDbDeleteTableCtrlList::OptnDbDeleteTableCtrlList(QSqlDatabase* database, QObject* parent)
    : OptnDbDeleteTableSelection(database, parent)
{
}

bool OptnDbDeleteTableCtrlList::init(QVariantList& values)
{
    static const char* const kClauses[] = {"ctrl_factory=:factName", "ctrl_assemblyLine=:asName",
                                           "ctrl_workingArea=:staName", "ctrl_uniqueIdentifier=:cid"};
    static const char* const kPlaceholders[] = {":factName", ":asName", ":staName", ":cid"};
    m_sTableName = QStringLiteral("Controllers_table");
    const int n = values.size();
    if (n < 1 || n > 4) {
        APP_WARNING(kCtrlListUnit, QStringLiteral("No where clause is set."));
        return true;
    }
    // Two values give "WHERE ctrl_factory=:factName AND ctrl_assemblyLine=:asName": the clauses,
    // the placeholders and the values share one index, so their orders must match.
    for (int i = 0; i < n; ++i) {
        m_sWhere += (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + QLatin1String(kClauses[i]);
        addBinding(kPlaceholders[i], values, i);
    }
    if (n == 4) {
        auto* node = new OptnDbDeleteTableSelection(m_pDatabase, this);
        node->init(DeleteController, values);
        return true;
    }
    // The chain nodes bind the controller identifier from position 3, so shorter selections are
    // padded with nulls: {F, L} becomes {F, L, null}, then {F, L, null, id}.
    while (values.size() < 3)
        values << QVariant();
    QSqlQuery query(*m_pDatabase);
    if (!prepare(query, QStringLiteral("SELECT ctrl_uniqueIdentifier FROM ")))
        return false;
    if (!query.exec()) {
        APP_CRITICAL(kCtrlListUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                        + query.lastError().text());
        return false;
    }
    QVariantList identifiers;
    while (query.next())
        identifiers << query.value(0);
    for (const QVariant& identifier : identifiers) {
        values << identifier;
        auto* node = new OptnDbDeleteTableSelection(m_pDatabase, this);
        node->init(DeleteController, values);
        // The list is shared by all the chains: left in place, this identifier would stay at
        // position 3 and the next controller's chain would bind it again.
        values.removeLast();
    }
    return !identifiers.isEmpty();
}

bool OptnDbDeleteTableCtrlList::doDelete(CtxtOptnDbDeleteTable& context)
{
    bool aborted = false;
    // An abort also comes back as true, so it is not taken for a failure.
    const bool result = deleteChildren(context, aborted);
    return result;
}

void OptnDbDeleteTableCtrlList::myTrace(int indent)
{
    APP_DEBUG(kCtrlListUnit,
              QString(indent, QLatin1Char(' ')) + m_sTableName + QStringLiteral("; count(%1)").arg(m_iRowCount));
}

#include "moc_OptnDbDeleteTableCtrlList.cpp"
