// Datas: the controller hierarchy (factories, assembly lines, working areas and the place of each controller).
#include "database/Datas.h"

#include "database/HeldFileWait.h"
#include "database/SqlStatements.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <memory>

namespace {
// Keeps the tree of factories, assembly lines, working areas and controllers, in which each table
// repeats the names of the levels above it instead of pointing to them by id. A rename or move
// therefore rewrites several tables, and does so as a list of steps run by runChange inside
// changeInTransaction, so that the tables never disagree. Paths are string lists ordered factory,
// assembly line, working area. Reads go through selectTexts and readChildNames, inserts through
// insertRow. When a write runs under writeAtOnce, noteRefusal records on the thread that a lock
// stopped it, and the caller learns from the held flag that it can try again.
const char* const kDatasHierarchyUnit = "Datas";

// Whether a write of writeAtOnce runs on this thread, and whether one of its statements was refused for a lock.
thread_local bool t_atOnce = false;
thread_local bool t_refusedForLock = false;

// The text is looked up at each call, in the translation context "Datas"; without a matching
// translation Qt gives back the key itself.
QString hierarchyText(const char* key)
{
    return QCoreApplication::translate("Datas", key);
}

// The path element i, empty when the path is shorter.
QString at(const QStringList& path, int i)
{
    // value() gives a default string for an index past the end, where at() or operator[] would
    // assert or read out of bounds.
    return path.value(i);
}

// The steps are used by index. Element 0 changes the table that defines the item and is the one
// that has to match a row; the others carry the new name to the tables that repeat it. A new table
// holding the factory name needs a step here and in changeFactoryName.
const QString SQL_RENAME_FACTORY[] = {
    QStringLiteral("UPDATE Factory_table SET fact_name=:newName WHERE fact_name=:oldName"),
    QStringLiteral("UPDATE AssemblyLine_table SET as_factory=:newName WHERE as_factory=:oldName"),
    QStringLiteral("UPDATE WorkingArea_table SET wka_factory=:newName WHERE wka_factory=:oldName"),
    QStringLiteral("UPDATE Controllers_table SET ctrl_factory=:newName WHERE ctrl_factory=:oldName")};
// A line name identifies a line only together with its factory, so the factory is part of each
// condition: renaming L1 of factory A leaves an L1 of factory B alone.
const QString SQL_RENAME_ASSEMBLY_LINE[] = {
    QStringLiteral("UPDATE AssemblyLine_table SET as_name=:newName WHERE as_name=:oldName AND as_factory=:factName"),
    QStringLiteral("UPDATE WorkingArea_table SET wka_assemblyLine=:newName WHERE wka_assemblyLine=:oldName AND "
                   "wka_factory=:factName"),
    QStringLiteral("UPDATE Controllers_table SET ctrl_assemblyLine=:newName WHERE ctrl_assemblyLine=:oldName AND "
                   "ctrl_factory=:factName")};
// An area is identified by factory, line and name together, so areas of the same name under other
// lines keep theirs.
const QString SQL_RENAME_STATION[] = {
    QStringLiteral("UPDATE WorkingArea_table SET wka_name=:newName WHERE wka_name=:oldName AND "
                   "wka_assemblyLine=:asName AND wka_factory=:factName"),
    QStringLiteral("UPDATE Controllers_table SET ctrl_workingArea=:newName WHERE ctrl_workingArea=:oldName AND "
                   "ctrl_assemblyLine=:asName AND ctrl_factory=:factName")};
// The line keeps its name and its areas and controllers follow it; only the factory column changes
// in the three tables.
const QString SQL_MOVE_ASSEMBLY_LINE[] = {
    QStringLiteral(
        "UPDATE AssemblyLine_table SET as_factory=:nFactory WHERE as_factory=:oldFactory AND as_name=:asLine"),
    QStringLiteral("UPDATE WorkingArea_table SET wka_factory=:nFactory WHERE wka_factory=:oldFactory AND "
                   "wka_assemblyLine=:asLine"),
    QStringLiteral("UPDATE Controllers_table SET ctrl_factory=:nFactory WHERE ctrl_assemblyLine=:asLine AND "
                   "ctrl_factory=:oldFactory")};
// Both parent columns are written, as the target line may belong to another factory.
const QString SQL_MOVE_STATION[] = {
    QStringLiteral("UPDATE WorkingArea_table SET wka_assemblyLine=:nAsLine, wka_factory=:nFactory  WHERE "
                   "wka_assemblyLine=:oldAsLine AND wka_factory=:oldFactory AND wka_name=:staName"),
    QStringLiteral("UPDATE Controllers_table SET ctrl_assemblyLine=:nAsLine, ctrl_factory=:nFactory WHERE "
                   "ctrl_assemblyLine=:oldAsLine AND ctrl_factory=:oldFactory AND ctrl_workingArea=:staName")};
// The display order is set to -1 as a mark for the controller in transit. It keeps the row out of
// the renumbering of the target area and lets SQL_PLACE_MOVED_CONTROLLER find it afterwards.
const QString SQL_MOVE_CONTROLLER = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_displayOrder=-1, ctrl_assemblyLine=:nAsLine, ctrl_factory=:nFactory, "
    "ctrl_workingArea=:nStation WHERE ctrl_assemblyLine=:oldAsLine AND ctrl_factory=:oldFactory AND "
    "ctrl_workingArea=:oldStation AND ctrl_MAC=:cMac AND ctrl_serial=:cSn");
// Runs once the controller has left the area. With orders 0, 1, 2, 3 and the controller at 1 taken
// out, 0, 2, 3 become 0, 1, 2.
const QString SQL_CLOSE_ORDER_GAP = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_displayOrder=ctrl_displayOrder-1 WHERE ctrl_assemblyLine=:oldAsLine AND "
    "ctrl_factory=:oldFactory AND ctrl_workingArea=:oldStation AND ctrl_displayOrder>=:iOrder");
// Makes room at the new position: with orders 0, 1, 2 and :iOrder 1 the rows become 0, 2, 3. The
// moved controller, still at -1, is not shifted. The :old placeholders are bound to the target
// area here.
const QString SQL_OPEN_ORDER_GAP = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_displayOrder=ctrl_displayOrder+1 WHERE ctrl_assemblyLine=:oldAsLine AND "
    "ctrl_factory=:oldFactory AND ctrl_workingArea=:oldStation AND ctrl_displayOrder>=:iOrder");
// Finds the row by its -1 within the target area, not by MAC or serial, so it has to follow
// SQL_MOVE_CONTROLLER in the same transaction.
const QString SQL_PLACE_MOVED_CONTROLLER = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_displayOrder=:iOrder WHERE ctrl_assemblyLine=:oldAsLine AND "
    "ctrl_factory=:oldFactory AND ctrl_workingArea=:oldStation AND ctrl_displayOrder=-1");
// Runs from the lowest level up, so that no area or line is left under a deleted parent between
// the steps. Controllers_table is not touched.
const QString SQL_DELETE_HIERARCHY[] = {QStringLiteral("DELETE FROM WorkingArea_table"),
                                        QStringLiteral("DELETE FROM AssemblyLine_table"),
                                        QStringLiteral("DELETE FROM Factory_table")};
} // namespace

// Prepares, binds and executes on the caller's query, and serves SELECT statements as well. On
// failure the error stays in that query, where the callers read it before using the query again.
bool Datas::runUpdate(QSqlQuery& query, const QString& statement, std::initializer_list<Binding> bindings)
{
    if (!query.prepare(statement))
        return false;
    for (const Binding& binding : bindings)
        query.bindValue(QString::fromLatin1(binding.name), binding.value);
    return query.exec();
}

// Runs the steps in order on one query and stops at the first that fails. It undoes nothing
// itself: steps already run are only taken back by the transaction around it, so call it from
// within changeInTransaction.
bool Datas::runChange(const char* function, std::initializer_list<Step> steps)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return false;
    for (const Step& step : steps) {
        // A step that ran without error can still fail the change: with mustMatch set, zero
        // changed rows means the item is gone or was renamed meanwhile. Steps without it may match
        // nothing, as for a factory that has no lines yet.
        const bool ran = runUpdate(*query, step.statement, step.bindings);
        if (!ran || (step.mustMatch && query->numRowsAffected() < 1)) {
            // The item the change names is not in the database as the caller knows it: nothing is changed.
            if (!ran && noteRefusal(query->lastError()))
                return false;
            // A statement that ran but matched nothing leaves no error text in the query, so the
            // log gets a text of its own.
            const QString error = ran ? QStringLiteral("no row matched") : query->lastError().text();
            APP_WARNING(kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error ")
                                                 + step.statement + QLatin1Char(' ') + error);
            return false;
        }
    }
    return true;
}

// Wraps a change in one transaction on this thread's connection. The change reports failure by
// returning false, and it must not commit or roll back itself.
bool Datas::changeInTransaction(const char* function, const std::function<bool()>& change)
{
    if (!getDataBase()->isOpen())
        return false;
    // Has to come before the transaction begins, so that no earlier read is still open on this
    // connection when the write asks for its lock.
    endKeptReads();
    // Nothing of a failed change stays applied; a commit that could not take the lock is undone at once, not
    // left to hold the lock against the other connections.
    // Within writeAtOnce a commit refused for the lock is expected, and tried again: the guard logs nothing.
    const TransactionGuard::Log log = TRANSACTION_STEP_LOG(
        Loggable::WARNING, kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error "));
    TransactionGuard transaction(*getDataBase(), t_atOnce ? TransactionGuard::Log{} : log);
    // The chain stops at the first failure: without a transaction the change is not run, and after
    // a failed change there is no commit, so the guard leaves scope uncommitted.
    const bool changed = transaction.began() && change() && transaction.commit();
    // Outside writeAtOnce the guard has already logged its own failures. Within it the guard is
    // silent, so an error of the transaction that is not a lock refusal is logged here. A change
    // that failed in a statement has already reported itself.
    if (!changed && !noteRefusal(transaction.lastError()) && t_atOnce
        && transaction.lastError().type() != QSqlError::NoError)
        APP_WARNING(kDatasHierarchyUnit, log.text + transaction.lastError().text());
    return changed;
}

// Runs the write without waiting for locks. On return, false with held true means another
// connection was in the way and the same write can be tried again; false with held false means a
// failure that a retry is not expected to cure, or no open database.
bool Datas::writeAtOnce(const std::function<bool()>& write, bool& held)
{
    held = false;
    // The connection is held for the write: a file loaded on another thread meanwhile would give the write's own
    // fetches a connection of its own, with the busy time-out, on that file, and this one would be gone by the time
    // its time-out is given back.
    holdThreadConnection();
    // Declared before the early return so that it covers that path too; on the normal path it runs
    // after the time-out has been restored.
    const auto release = qScopeGuard([this] { releaseThreadConnection(); });
    QSqlDatabase* db = getDataBase();
    if (!db || !db->isOpen())
        return false;
    const Loggable::QuietLockRefusals quiet;
    // With a time-out of 0 a locked database answers at once instead of blocking the thread. The
    // former value is kept and put back below, as the connection goes on being used by other code.
    const int own = GenericDataBase::swapBusyTimeout(*db, 0);
    const bool outer = t_atOnce;
    t_atOnce = true;
    t_refusedForLock = false;
    const bool passed = write();
    // A refusal counts only if the write failed. When a read inside it was refused but the write
    // still returned true, held stays false and nobody repeats a write that is already done.
    held = !passed && t_refusedForLock;
    // Restores the former value instead of false, so a call nested in another writeAtOnce leaves
    // the outer one in its mode.
    t_atOnce = outer;
    GenericDataBase::swapBusyTimeout(*db, own);
    return passed;
}

// Returns true when the caller should stay silent because the failure is a lock refusal that
// writeAtOnce will report through held. Outside writeAtOnce it returns false for every error, so
// lock errors are logged like the rest.
bool Datas::noteRefusal(const QSqlError& error)
{
    if (!t_atOnce || !HeldFileWait::isHeld(error))
        return false;
    t_refusedForLock = true;
    return true;
}

void Datas::endKeptReads()
{
    threadConnection()->endKeptReads();
}

// Collects the first column of each row. An empty list can mean no rows or a failed read; only the
// optional read flag tells them apart.
QStringList Datas::selectTexts(const char* function, const QString& statement, std::initializer_list<Binding> bindings,
                               bool* read)
{
    QStringList texts;
    if (read)
        *read = false;
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return texts;
    if (!runUpdate(*query, statement, bindings)) {
        if (!noteRefusal(query->lastError()))
            APP_DEBUG(kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error ") + statement
                                               + QLatin1Char(' ') + query->lastError().text());
        return texts;
    }
    while (query->next())
        texts << query->value(0).toString();
    // A step refused for a lock after the first rows ends the rows early.
    if (query->lastError().type() != QSqlError::NoError) {
        if (!noteRefusal(query->lastError()))
            APP_DEBUG(kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error ") + statement
                                               + QLatin1Char(' ') + query->lastError().text());
        // Rows already collected are dropped, so that a partial list is not taken for the whole
        // one.
        return {};
    }
    // Set only here, after the rows have ended without an error.
    if (read)
        *read = true;
    return texts;
}

// Returns 0 for a failed query as well as for an empty table, so a caller cannot take 0 as proof
// that nothing is stored.
int Datas::selectCount(const char* function, const QString& statement)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return 0;
    if (!query->exec(statement)) {
        APP_DEBUG(kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error ") + statement
                                           + QLatin1Char(' ') + query->lastError().text());
        return 0;
    }
    return query->next() ? query->value(0).toInt() : 0;
}

// Inserts one row and opens no transaction of its own. Several inserts in a row are therefore
// separate writes unless the caller groups them.
bool Datas::insertRow(const char* function, const QString& statement, std::initializer_list<Binding> bindings)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return false;
    endKeptReads();
    if (!runUpdate(*query, statement, bindings)) {
        if (noteRefusal(query->lastError()))
            return false;
        APP_WARNING(kDatasHierarchyUnit, QString::fromLatin1(function) + QStringLiteral(" SQL Error ") + statement
                                             + QLatin1Char(' ') + query->lastError().text());
        return false;
    }
    return true;
}

// Drops the result of the read, so a failure looks like an empty list here and in the two getters
// below. Use readChildNames where the difference matters.
QStringList Datas::getFactoryList()
{
    QStringList names;
    readChildNames({}, names);
    return names;
}

QStringList Datas::getAssemblyLineList(const QString& factory)
{
    QStringList names;
    readChildNames({factory}, names);
    return names;
}

QStringList Datas::getStationList(const QString& factory, const QString& assemblyLine)
{
    QStringList names;
    readChildNames({factory, assemblyLine}, names);
    return names;
}

// The length of parent chooses the level: no name lists the factories, {F} the lines of F, {F, L}
// the areas of line L in F. The list is replaced, not appended to, and the return value says
// whether it was read completely.
bool Datas::readChildNames(const QStringList& parent, QStringList& names)
{
    bool read = false;
    switch (parent.size()) {
    case 0:
        names = selectTexts("getFactoryList", QStringLiteral("SELECT fact_name FROM Factory_table"), {}, &read);
        break;
    case 1:
        names = selectTexts("getAssemblyLineList",
                            QStringLiteral("SELECT as_name FROM AssemblyLine_table WHERE as_factory=:fact"),
                            {{":fact", parent.at(0)}}, &read);
        break;
    case 2:
        names = selectTexts(
            "getStationList",
            QStringLiteral(
                "SELECT wka_name FROM WorkingArea_table WHERE wka_factory=:fact AND wka_assemblyLine=:asLine"),
            {{":fact", parent.at(0)}, {":asLine", parent.at(1)}}, &read);
        break;
    // A path of three names or more has no children in these tables: controllers are not listed
    // here, and the result is false with an empty list.
    default:
        names.clear();
        break;
    }
    return read;
}

// Keeps factories without lines and lines without areas, which readFactoryTree leaves out.
// checkControllerPath depends on these empty entries to see where a path is incomplete. It runs
// one query per factory and one per line.
Datas::HierarchyMap Datas::getHierarchyMap()
{
    HierarchyMap map;
    for (const QString& factory : getFactoryList()) {
        QMap<QString, QStringList> lines;
        for (const QString& line : getAssemblyLineList(factory))
            lines.insert(line, getStationList(factory, line));
        map.insert(factory, lines);
    }
    return map;
}

// Does not pass on a failed read, so the tree may then hold only the factories read before it;
// readFactoryTree reports this.
Datas::HierarchyMap Datas::getFactoryTree()
{
    HierarchyMap tree;
    readFactoryTree(tree);
    return tree;
}

// Fills the tree with complete branches only and returns false at the first failed read, when the
// tree may already hold some factories and should not be used as the full picture.
bool Datas::readFactoryTree(HierarchyMap& tree)
{
    tree.clear();
    QStringList factories;
    if (!readChildNames({}, factories))
        return false;
    for (const QString& factory : factories) {
        QStringList lineNames;
        if (!readChildNames({factory}, lineNames))
            return false;
        QMap<QString, QStringList> lines;
        for (const QString& line : lineNames) {
            QStringList areas;
            if (!readChildNames({factory, line}, areas))
                return false;
            // A line without areas is left out, and so is a factory left without lines: F with L1
            // holding area W and L2 holding nothing becomes F, L1, W.
            if (!areas.isEmpty())
                lines.insert(line, areas);
        }
        if (!lines.isEmpty())
            tree.insert(factory, lines);
    }
    return true;
}

// Also false when the count could not be read.
bool Datas::hasWorkingAreas()
{
    return selectCount("hasWorkingAreas", QStringLiteral("SELECT COUNT(*) FROM WorkingArea_table")) > 0;
}

int Datas::controllerCount()
{
    return selectCount("controllerCount", QStringLiteral("SELECT COUNT(*) FROM Controllers_table"));
}

// The values are given without column names, so they must follow the column order of the table.
// The signal goes out only after a successful insert and carries the path from the factory down to
// the new item, as in the two methods below.
bool Datas::addFactory(const QString& name, const QString& description)
{
    if (!insertRow("addFactory", QStringLiteral("INSERT INTO Factory_table VALUES(:factory, :descript)"),
                   {{":factory", name}, {":descript", description}}))
        return false;
    emit controllersTreeUpdated(LEVEL_FACTORY, QVariantList{name});
    return true;
}

bool Datas::addAssemblyLine(const QString& factory, const QString& name, const QString& description)
{
    if (!insertRow("addAssemblyLine",
                   QStringLiteral("INSERT INTO AssemblyLine_table VALUES(:factory, :name, :descript)"),
                   {{":factory", factory}, {":name", name}, {":descript", description}}))
        return false;
    emit controllersTreeUpdated(LEVEL_ASSEMBLY_LINE, QVariantList{factory, name});
    return true;
}

bool Datas::addStation(const QString& factory, const QString& assemblyLine, const QString& name,
                       const QString& description)
{
    if (!insertRow("addStation",
                   QStringLiteral("INSERT INTO WorkingArea_table VALUES(:factory, :asLine, :name, :descript)"),
                   {{":factory", factory}, {":asLine", assemblyLine}, {":name", name}, {":descript", description}}))
        return false;
    emit controllersTreeUpdated(LEVEL_WORKING_AREA, QVariantList{factory, assemblyLine, name});
    return true;
}

bool Datas::changeFactoryName(const QStringList& path, const QString& newName)
{
    // One binding list serves all steps, since each statement uses the same placeholders. It has
    // to stay a named local: an initializer_list does not own its elements, and the steps refer to
    // it until runChange returns.
    const std::initializer_list<Binding> b{{":newName", newName}, {":oldName", at(path, 0)}};
    return runChange("changeFactoryName", {{SQL_RENAME_FACTORY[0], b, true},
                                           {SQL_RENAME_FACTORY[1], b},
                                           {SQL_RENAME_FACTORY[2], b},
                                           {SQL_RENAME_FACTORY[3], b}});
}

// The old name is element 1 of the path; element 0 limits the change to its factory.
bool Datas::changeAssemblyLineName(const QStringList& path, const QString& newName)
{
    const std::initializer_list<Binding> b{
        {":newName", newName}, {":oldName", at(path, 1)}, {":factName", at(path, 0)}};
    return runChange(
        "changeAssemblyLineName",
        {{SQL_RENAME_ASSEMBLY_LINE[0], b, true}, {SQL_RENAME_ASSEMBLY_LINE[1], b}, {SQL_RENAME_ASSEMBLY_LINE[2], b}});
}

bool Datas::changeStationName(const QStringList& path, const QString& newName)
{
    const std::initializer_list<Binding> b{
        {":newName", newName}, {":oldName", at(path, 2)}, {":asName", at(path, 1)}, {":factName", at(path, 0)}};
    return runChange("changeStationName", {{SQL_RENAME_STATION[0], b, true}, {SQL_RENAME_STATION[1], b}});
}

// Gives each level its own transaction, so the name changes in all its tables or in none.
// Controllers have no rename here: that level, like an unknown one, returns false without touching
// the database.
bool Datas::renameTreeItem(int level, const QStringList& path, const QString& newName)
{
    switch (level) {
    case LEVEL_FACTORY:
        return changeInTransaction("renameTreeItem", [&] { return changeFactoryName(path, newName); });
    case LEVEL_ASSEMBLY_LINE:
        return changeInTransaction("renameTreeItem", [&] { return changeAssemblyLineName(path, newName); });
    case LEVEL_WORKING_AREA:
        return changeInTransaction("renameTreeItem", [&] { return changeStationName(path, newName); });
    default:
        return false;
    }
}

// Only the factory of newPath is used; the line name comes separately because it stays the same.
bool Datas::changeAssemblyLinePath(const QStringList& oldPath, const QStringList& newPath, const QString& assemblyLine)
{
    const std::initializer_list<Binding> b{
        {":nFactory", at(newPath, 0)}, {":oldFactory", at(oldPath, 0)}, {":asLine", assemblyLine}};
    return runChange(
        "changeAssemblyLinePath",
        {{SQL_MOVE_ASSEMBLY_LINE[0], b, true}, {SQL_MOVE_ASSEMBLY_LINE[1], b}, {SQL_MOVE_ASSEMBLY_LINE[2], b}});
}

bool Datas::changeStationPath(const QStringList& oldPath, const QStringList& newPath, const QString& station)
{
    const std::initializer_list<Binding> b{{":nFactory", at(newPath, 0)},
                                           {":oldFactory", at(oldPath, 0)},
                                           {":nAsLine", at(newPath, 1)},
                                           {":oldAsLine", at(oldPath, 1)},
                                           {":staName", station}};
    return runChange("changeStationPath", {{SQL_MOVE_STATION[0], b, true}, {SQL_MOVE_STATION[1], b}});
}

// Moves a single row, chosen by old area, MAC and serial, and fails if it is not there. It leaves
// the display order at -1, which reorderMovedController replaces.
bool Datas::changeControllerPath(const QStringList& oldPath, const QStringList& newPath, const QString& mac,
                                 const QString& serial)
{
    const std::initializer_list<Binding> b{{":nFactory", at(newPath, 0)},
                                           {":nAsLine", at(newPath, 1)},
                                           {":nStation", at(newPath, 2)},
                                           {":oldFactory", at(oldPath, 0)},
                                           {":oldAsLine", at(oldPath, 1)},
                                           {":oldStation", at(oldPath, 2)},
                                           {":cMac", mac},
                                           {":cSn", serial}};
    return runChange("changeControllerPath", {{SQL_MOVE_CONTROLLER, b, true}});
}

// Second half of a move with a position; changeControllerPath must have run just before in the
// same transaction. Moving order 1 of an area 0, 1, 2 to position 1 of another area 0, 1 leaves
// the old area at 0, 1 and gives 0, 2 in the new one, with the controller placed at 1.
bool Datas::reorderMovedController(const QStringList& oldPath, const QStringList& newPath, const int& oldOrder,
                                   const int& newOrder)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return false;
    // All three names are compared, as the same area name may exist under another line or factory.
    // Within one area closing the gap is skipped: moving order 3 to 1 in 0, 1, 2, 3 parks the row,
    // shifts 1 and 2 to 2 and 3, and places it at 1.
    const bool otherArea = at(oldPath, 0) != at(newPath, 0) || at(oldPath, 1) != at(newPath, 1)
                           || at(oldPath, 2) != at(newPath, 2);
    const std::initializer_list<Binding> place{{":oldAsLine", at(newPath, 1)},
                                               {":oldFactory", at(newPath, 0)},
                                               {":oldStation", at(newPath, 2)},
                                               {":iOrder", newOrder}};
    const bool ok = (!otherArea
                     || runUpdate(*query, SQL_CLOSE_ORDER_GAP,
                                  {{":oldAsLine", at(oldPath, 1)},
                                   {":oldFactory", at(oldPath, 0)},
                                   {":oldStation", at(oldPath, 2)},
                                   {":iOrder", oldOrder}}))
                    && runUpdate(*query, SQL_OPEN_ORDER_GAP, place)
                    && runUpdate(*query, SQL_PLACE_MOVED_CONTROLLER, place);
    // The chain stopped at the first failure, so the shared query still holds the statement and
    // error of the step that failed.
    if (!ok && !noteRefusal(query->lastError())) {
        APP_WARNING(kDatasHierarchyUnit, QStringLiteral("reorderMovedController SQL Error ") + query->lastQuery()
                                             + QLatin1Char(' ') + query->lastError().text());
    }
    return ok;
}

// For a line or an area item holds its name; for a controller it holds the MAC and then the
// serial. Factories are the top level and cannot be moved.
bool Datas::moveTreeItem(int level, const QStringList& item, const QStringList& oldPath, const QStringList& newPath)
{
    switch (level) {
    case LEVEL_ASSEMBLY_LINE:
        return changeInTransaction("moveTreeItem",
                                   [&] { return changeAssemblyLinePath(oldPath, newPath, item.value(0)); });
    case LEVEL_WORKING_AREA:
        return changeInTransaction("moveTreeItem", [&] { return changeStationPath(oldPath, newPath, item.value(0)); });
    case LEVEL_CONTROLLER:
        return changeInTransaction(
            "moveTreeItem", [&] { return changeControllerPath(oldPath, newPath, item.value(0), item.value(1)); });
    default:
        return false;
    }
}

bool Datas::moveTreeItemWithOrder(int level, const QStringList& item, const QStringList& oldPath,
                                  const QStringList& newPath, int& oldOrder, int& newOrder)
{
    if (level != LEVEL_CONTROLLER)
        return moveTreeItem(level, item, oldPath, newPath);
    // A move whose new position cannot be given is undone whole; the controller is not left at -1.
    return changeInTransaction("moveTreeItemWithOrder", [&] {
        // The order of the two calls matters: the second looks for the -1 that the first one
        // writes, in the area the first one moved the controller to.
        return changeControllerPath(oldPath, newPath, item.value(0), item.value(1))
               && reorderMovedController(oldPath, newPath, oldOrder, newOrder);
    });
}

// Empties the three tables in one transaction, so either all go or none. When error is given, it
// is filled for a failure to begin, to delete or to commit, but not when no query could be
// created.
bool Datas::deleteAllFactory(QSqlError* error)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query) {
        APP_WARNING(kDatasHierarchyUnit, QStringLiteral("deleteAllFactory no results database"));
        return false;
    }
    endKeptReads();
    TransactionGuard transaction(*getDataBase(), TRANSACTION_STEP_LOG(Loggable::WARNING, kDatasHierarchyUnit,
                                                                      QStringLiteral("deleteAllFactory SQL Error ")));
    if (!transaction.began()) {
        if (error)
            *error = transaction.lastError();
        return false;
    }
    for (const QString& statement : SQL_DELETE_HIERARCHY) {
        if (!query->exec(statement)) {
            APP_WARNING(kDatasHierarchyUnit, QStringLiteral("SQL Error ") + statement + query->lastError().text());
            if (error)
                *error = query->lastError();
            // The guard was declared after the query and would be destroyed first, so the query is
            // released by hand before the rollback. Its error has to be read before this.
            query.reset();
            return false;
        }
    }
    // Closes the last statement before the commit, so that none is still open on the connection.
    query.reset();
    const bool committed = transaction.commit();
    if (!committed && error)
        *error = transaction.lastError();
    return committed;
}

// Success means that the statement ran; the number of changed rows is not looked at, so an id
// without a controller also gives true.
bool Datas::setWorkgroupFlag(const int& controllerId, const bool& isWorkgroup)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query) {
        APP_WARNING(kDatasHierarchyUnit, QStringLiteral("setWorkgroupFlag no results database"));
        return false;
    }
    // The transfer's identification may have left its read of the controller open on this connection.
    endKeptReads();
    query->prepare(SQL_UPDATE_WORKGROUP_FLAG);
    query->bindValue(QStringLiteral(":cuid"), controllerId);
    query->bindValue(QStringLiteral(":isWkgrp"), isWorkgroup);
    if (!query->exec()) {
        APP_WARNING(kDatasHierarchyUnit, QStringLiteral("setWorkgroupFlag SQL Error ") + query->lastQuery()
                                             + QLatin1Char(' ') + query->lastError().text());
        return false;
    }
    return true;
}

// Makes sure that at least one complete path of factory, line and area exists, adding only the
// levels that are lacking. It sends no controllersTreeUpdated, unlike the add methods.
void Datas::checkControllerPath()
{
    const HierarchyMap map = getHierarchyMap();
    // The default names are stored as translated at this moment; a later change of language does
    // not alter the rows.
    const QString factoryName = hierarchyText("DCT_MOT_FACTORY");
    const QString lineName = hierarchyText("DCT_MOT_ASSEMBLY_LINE");
    const QString areaName = hierarchyText("DCT_MOT_WORKING_AREA");
    const QString insertFactory = QStringLiteral("INSERT INTO Factory_table values(:fact, :comment)");
    const QString insertLine = QStringLiteral("INSERT INTO AssemblyLine_table values(:fact, :assLine, :comment)");
    const QString insertArea = QStringLiteral(
        "INSERT INTO WorkingArea_table values(:fact, :assLine, :workingArea, :comment)");
    const auto insert = [this](const QString& statement, std::initializer_list<Binding> bindings) {
        return insertRow("checkControllerPath", statement, bindings);
    };
    if (map.isEmpty()) {
        // Each level is inserted only if the one above it succeeded. These are separate writes: if
        // the line fails after the factory was added, the next call finds a factory without lines
        // and goes on from there.
        if (insert(insertFactory, {{":fact", factoryName}, {":comment", QString()}})
            && insert(insertLine, {{":fact", factoryName}, {":assLine", lineName}, {":comment", QString()}}))
            insert(
                insertArea,
                {{":fact", factoryName}, {":assLine", lineName}, {":workingArea", areaName}, {":comment", QString()}});
        return;
    }
    // The rating tells how complete a factory is: 1 without lines, 2 with lines but no areas, and
    // 2 plus the number of lines that have areas otherwise. Two lines of which one has areas give
    // 3.
    int best = 0;
    QString chosenFactory;
    QString chosenLine;
    for (auto factory = map.constBegin(); factory != map.constEnd(); ++factory) {
        int rating = 1;
        if (!factory.value().isEmpty()) {
            rating = 2;
            for (const QStringList& areas : factory.value())
                if (!areas.isEmpty())
                    ++rating;
        }
        // Only a higher rating replaces the choice, so among equals the first factory in key order
        // is kept.
        if (rating > best) {
            best = rating;
            chosenFactory = factory.key();
            // lastKey() must not be called on an empty map. For a rating of 2 this picks the last
            // line in key order, which will receive the new area.
            chosenLine = factory.value().isEmpty() ? QString() : factory.value().lastKey();
        }
        // Above 2 a complete path exists, so neither branch below applies and nothing is inserted.
        if (best > 2)
            break;
    }
    // The best factory has no lines, so both a line and an area are added under it.
    if (best == 1) {
        if (insert(insertLine, {{":fact", chosenFactory}, {":assLine", lineName}, {":comment", QString()}}))
            insert(insertArea, {{":fact", chosenFactory},
                                {":assLine", lineName},
                                {":workingArea", areaName},
                                {":comment", QString()}});
    } else if (best == 2) {
        insert(
            insertArea,
            {{":fact", chosenFactory}, {":assLine", chosenLine}, {":workingArea", areaName}, {":comment", QString()}});
    }
}
