/*
 * Builds and runs deletions limited to a factory, an assembly line, a working area or one
 * controller. init() picks the clause for its type and creates the next node with the same values,
 * so one call builds everything below; at the working area the tree branches into one chain per
 * controller. count() and doDelete() both finish the children before running this node's own
 * statement, which prepare() assembles from the table name, the clause and the bindings. count()
 * must run before doDelete(), because the figure emitted at the end is the one it stored.
 */
#include "database/OptnDbDeleteTableSelection.h"

#include "database/ArchivedNewest.h"
#include "database/CtxtOptnDbDeleteTable.h"
#include "database/OptnDbDeleteTableCtrlList.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kSelectionUnit = "OptnDbDeleteTable";

// The controller filter and the next table of the controller chain, for the types 4 to 11.
struct ChainStep {
    const char* column;
    int next;
};
// Indexed by type minus DeleteController, so the rows must stay in the order of the enum values.
// The second field leads from the controller's own row down to its results, where -1 ends the
// chain; since children are deleted first, the rows go in the reverse order, results before the
// controller.
const ChainStep kDeleteChain[] = {
    {"ctrl_uniqueIdentifier", DeleteTighteningUnits},
    {"tUnint_cUniqueIdentifier", DeleteControllerTools},
    {"ctools_cUniqueIdentifier", DeleteAssemblyProcessResults},
    {"ap_cUniqueIdentifier", DeletePsets},
    {"Pset_cUniqueIdentifier", DeleteCurves},
    {"curve_cUniqueIdentifier", DeleteTools},
    {"tools_cUniqueIdentifier", DeleteResults},
    {"res_cUniqueIdentifier", -1},
};
} // namespace

OptnDbDeleteTableSelection::OptnDbDeleteTableSelection(QSqlDatabase* database, QObject* parent)
    : OptnDbDeleteTable(database, parent)
{
}

void OptnDbDeleteTableSelection::addBinding(const char* placeholder, const QVariantList& values, int position)
{
    // A position past the end binds a null, and in SQL a comparison with null is never true: such
    // a clause matches no row.
    m_bindings << qMakePair(QString::fromLatin1(placeholder),
                            position < values.size() ? values.at(position) : QVariant());
}

bool OptnDbDeleteTableSelection::init(Enum_DeleteType type, QVariantList& values)
{
    const int n = values.size();
    int child = -1;
    switch (int(type)) {
    case DeleteFactory:
        m_sWhere = QStringLiteral("WHERE fact_name=:factName");
        addBinding(":factName", values, 0);
        child = DeleteAssemblyLine;
        break;
    case DeleteAssemblyLine:
        // The number of values tells how deep the selection goes. With {F} every line of factory F
        // is selected; with {F, L} only line L of it. The working area below adds its third
        // condition in the same way.
        if (n == 1 || n == 2) {
            m_sWhere = QStringLiteral("WHERE as_factory=:factName");
            addBinding(":factName", values, 0);
        }
        if (n == 2) {
            m_sWhere += QStringLiteral(" AND as_name=:asName");
            addBinding(":asName", values, 1);
        }
        child = DeleteWorkingArea;
        break;
    case DeleteWorkingArea:
        if (n >= 1 && n <= 3) {
            m_sWhere = QStringLiteral("WHERE wka_factory=:factName");
            addBinding(":factName", values, 0);
        }
        if (n == 2 || n == 3) {
            m_sWhere += QStringLiteral(" AND wka_assemblyLine=:asName");
            addBinding(":asName", values, 1);
        }
        if (n == 3) {
            m_sWhere += QStringLiteral(" AND wka_name=:staName");
            addBinding(":staName", values, 2);
        }
        // child stays -1 here: the working area's child is a controller list, created after the
        // switch, and not a plain selection node.
        break;
    case 3:
        return true;
    default:
        if (type < DeleteController || type > DeleteResults) {
            APP_CRITICAL(kSelectionUnit, QStringLiteral("Unknown delete type %1").arg(int(type)));
            return true;
        }
        // Every table of the chain is filtered by the controller identifier alone, each under its
        // own column name, so the factory, line and area values play no part from here down.
        m_sWhere = QStringLiteral("WHERE %1=:cid").arg(QLatin1String(kDeleteChain[type - DeleteController].column));
        // This is the only binding of a chain type, which is why doDelete() can take the first
        // binding as the controller identifier.
        addBinding(":cid", values, 3);
        child = kDeleteChain[type - DeleteController].next;
        break;
    }
    m_sTableName = QLatin1String(deleteTypeTable(type));
    // This comes last because the list's init() may lengthen values, while the cases above choose
    // their clauses by its size.
    if (type == DeleteWorkingArea) {
        auto* list = new OptnDbDeleteTableCtrlList(m_pDatabase, this);
        list->init(values);
    } else if (child >= 0) {
        auto* node = new OptnDbDeleteTableSelection(m_pDatabase, this);
        node->init(Enum_DeleteType(child), values);
    }
    return true;
}

bool OptnDbDeleteTableSelection::prepare(QSqlQuery& query, const QString& verb) const
{
    const QString statement = verb + m_sTableName + QLatin1Char(' ') + m_sWhere;
    // An empty table name fails before any SQL is prepared. The values are bound by name and only
    // after a successful prepare, as the placeholders belong to the prepared statement.
    bool ok = !m_sTableName.isEmpty() && query.prepare(statement);
    if (ok) {
        for (const auto& binding : m_bindings)
            query.bindValue(binding.first, binding.second);
    } else {
        APP_CRITICAL(kSelectionUnit,
                     QStringLiteral("SQL Error : ") + statement + QStringLiteral(" : ") + query.lastError().text());
    }
    return ok;
}

bool OptnDbDeleteTableSelection::count(const std::atomic<bool>& abort, int& total)
{
    bool result = true;
    m_countError = QSqlError();
    for (OptnDbDeleteTable* child : childNodes()) {
        // An abort is no failure: the result is true, and total holds only what was counted until
        // then.
        if (abort)
            return true;
        result = child->count(abort, total);
        if (!result) {
            // The error is copied up level by level, so the caller finds it on the root whichever
            // node failed.
            m_countError = child->countError();
            break;
        }
    }
    if (abort || !result)
        return result;
    QSqlQuery query(*m_pDatabase);
    if (!prepare(query, QStringLiteral("SELECT COUNT(*) FROM ")))
        return false;
    if (!query.exec()) {
        m_countError = query.lastError();
        APP_CRITICAL(kSelectionUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                         + query.lastError().text());
        return false;
    }
    if (!query.next()) {
        APP_WARNING(kSelectionUnit, QStringLiteral("SQL no next record on count : ") + query.lastQuery());
        return false;
    }
    m_iRowCount = query.value(0).toInt();
    // total is shared by the whole tree: with 5 rows counted below and 2 here, it leaves this node
    // as 7.
    total += m_iRowCount;
    return result;
}

bool OptnDbDeleteTableSelection::deleteChildren(CtxtOptnDbDeleteTable& context, bool& aborted)
{
    bool result = true;
    aborted = false;
    for (OptnDbDeleteTable* child : childNodes()) {
        // Checked before each child, so an abort lets the running child return and starts no
        // further one. The true result only means that nothing failed; aborted tells the caller
        // that the children are not all done.
        if (context.aborted()) {
            aborted = true;
            return true;
        }
        result = child->doDelete(context);
        if (!result)
            break;
    }
    // Read once more, as the abort may have come during the last child, after the loop's own
    // check.
    aborted = context.aborted();
    return result;
}

bool OptnDbDeleteTableSelection::doDelete(CtxtOptnDbDeleteTable& context)
{
    // The context hears of the table on the way down, before anything beneath it is deleted; when
    // it answers false, the whole subtree is left alone.
    if (!context.processTable(m_sTableName, true))
        return false;
    bool aborted = false;
    const bool children = deleteChildren(context, aborted);
    // A failed child fails the node (see OptnDbDeleteTableFull::doDelete).
    if (aborted || !children)
        return children;
    QSqlQuery query(*m_pDatabase);
    if (!prepare(query, QStringLiteral("DELETE FROM ")))
        return false;
    // A deletion whose changes outgrow the cache writes them into the file before the commit, and waits for other
    // programs' reads as a commit does.
    if (!context.runWaitingForHeldFile([&query] { return query.exec(); }, [&query] { return query.lastError(); })) {
        APP_CRITICAL(kSelectionUnit, QStringLiteral("SQL Error : ") + query.lastQuery() + QStringLiteral(" : ")
                                         + query.lastError().text());
        return false;
    }
    // What an archive kept of the controller's units goes with them: the controller is new to a later transfer.
    if (m_sTableName == QLatin1String(deleteTypeTable(DeleteTighteningUnits)) && !m_bindings.isEmpty()
        && !ArchivedNewest::forget(*m_pDatabase, true, m_bindings.first().second))
        return false;
    // Reached only when the node's own statement succeeded; an abort or a failure returns earlier
    // and emits nothing for this node.
    emit sg_deleteDone(m_iRowCount);
    return true;
}

void OptnDbDeleteTableSelection::myTrace(int indent)
{
    APP_DEBUG(kSelectionUnit, QString(indent, QLatin1Char(' ')) + m_sTableName
                                  + QStringLiteral("; count(%1)").arg(m_iRowCount) + QStringLiteral("; ") + m_sWhere);
}

#include "moc_OptnDbDeleteTableSelection.cpp"
