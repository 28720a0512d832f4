/*
 * Reads the system hierarchy from the results database into a tree of items, depth first, with one
 * prepared statement for each level. build does the reading on the calling thread; buildFor wraps
 * it for a worker, watching for a results file held by another program and passing the finished
 * items to the target thread before it emits sg_built. Each setup method binds its statement from
 * the data of the parent item, makes the children and descends into them. The parents of a level
 * share its statement, so its rows must be finished before it runs for the next parent.
 */
#include "controllerstree/ControllersTreeBuilder.h"

#include "controllerstree/ControllersTree.h"
#include "database/Datas.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QThread>

#include <utility>

namespace {

const char* const kBuilderUnit = "ControllersTree";

// A row that cannot be read ends its level's rows early: the parent keeps those read before.
#define LOG_READ_FAILURE(reader, level) \
    do { \
        if ((reader).failed(level)) \
            APP_CRITICAL(kBuilderUnit, (reader).errorText(level)); \
    } while (false)

// A new item under parent with the values in order; column count 1.
FilteredTreeItem* newItem(FilteredTreeItem* parent, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    // Passing the parent is what places the item, as no append follows; siblings therefore stand
    // in the order in which they are made.
    auto* item = new FilteredTreeItem(parent);
    item->m_columnCount = 1;
    for (const auto& value : values)
        item->m_itemData.insert(QLatin1String(value.first), value.second);
    return item;
}

QVariant of(const FilteredTreeItem* item, const char* key)
{
    return item->data(QLatin1String(key));
}

// One hook serves all builders of the program. A worker reads it without a lock, so it has to be
// set before a build is started.
std::function<void()>& workerHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

// A root given here stays the caller's, as with setupModelData, which passes the tree's own; with
// null, build makes a root that the builder owns until takeRoot.
ControllersTreeBuilder::ControllersTreeBuilder(FilteredTreeItem* root) : itsRoot(root), itsHeldWatch(kBuilderUnit)
{
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
}

ControllersTreeBuilder::~ControllersTreeBuilder()
{
    // This is the case of a build whose root was not taken, such as when the tree is destroyed
    // before the handover reaches it.
    if (itsOwnsRoot)
        delete itsRoot;
}

// Ownership passes to the caller, and a second call returns null. When the root was the caller's
// own from the start, the call merely makes the builder forget it.
FilteredTreeItem* ControllersTreeBuilder::takeRoot()
{
    FilteredTreeItem* root = itsRoot;
    itsRoot = nullptr;
    itsOwnsRoot = false;
    return root;
}

int ControllersTreeBuilder::loadedCount(TypeEltCtrlProgression kind) const
{
    return kind >= 0 && kind < ELT_COUNT ? itsLoadedCount[kind] : -1;
}

void ControllersTreeBuilder::setWorkerHook(std::function<void()> hook)
{
    workerHook() = std::move(hook);
}

// Runs on the worker. The watch must be set up before build, because opening the connection can
// already meet a lock, and the items must have changed thread before sg_built is emitted.
void ControllersTreeBuilder::buildFor(QThread* target)
{
    // An empty function tests false, so setting an empty hook switches it off.
    if (const std::function<void()>& hook = workerHook())
        hook();
    itsHeldWatch.setTell([this](bool held, quint64) { emit sg_fileHeld(held); });
    // A build dropped for a later one (or the program's end) stops waiting at the next look at the lock: its tree
    // joins the thread on the loop thread, which must not wait out the busy time-out with it. Once one wait has
    // outlasted the busy time-out, the tree is given up: the statements after it fail at once instead of each
    // waiting as long again.
    itsHeldWatch.setStopped([this] { return stopAsked() || itsHeldWatch.timedOut(); });
    // From the opening of this thread's connection on (a worker of its own for each build: its connection is new).
    itsHeldWatch.watchOpenings();
    itsHeldWatch.begin(1, Datas::getInstance()->getDatabaseLocation());
    build();
    // progress ends a told wait when a row arrives. A build that stopped or gave up during a wait
    // gets no further row, so the wait is ended here as well.
    itsHeldWatch.end();
    // Kept in a member, because the tree asks for it after the handover, when the watch has ended.
    itsGaveUpForHeldFile = itsHeldWatch.timedOut();
    HeldLockWatch::stopWatchingOpenings();
    // Qt lets an object be pushed to another thread only from the thread it lives in, so the move
    // has to be made here and not by the tree that receives it.
    if (itsRoot && target && itsRoot->thread() != target)
        itsRoot->moveToThread(target);
    // This comes last: the tree's slot joins this thread and takes the root, so nothing may touch
    // the items after it.
    emit sg_built();
}

void ControllersTreeBuilder::build()
{
    APP_DEBUG(kBuilderUnit, QString());
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
    if (!itsRoot) {
        itsRoot = new FilteredTreeItem(nullptr);
        itsOwnsRoot = true;
    }
    // The context is named in full because the builder's own tr would look under its own class;
    // this way the root gets the same translation as from ControllersTree::ensureRoot.
    itsRoot->m_itemData.insert(ControllersTree::kSystemKey,
                               QCoreApplication::translate("ControllersTree", "DCT_MOT_SYSTEM"));
    itsRoot->m_columnCount = 1;
    // The statements belong to this thread's connection, which deletes them when a file loaded meanwhile
    // replaces it: held to the end, the build and the counts beside it read the file the build began with.
    Datas* datas = Datas::getInstance();
    datas->holdThreadConnection();
    // The guard releases the connection on every way out, and after the two counts at the end,
    // which still need it.
    const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
    // Without a database no statement can be prepared: the tree is its root alone.
    if (itsReader.prepare()) {
        const Level factories = ControllersTreeReader::Factories;
        if (!run(factories)) {
            APP_CRITICAL(kBuilderUnit, itsReader.errorText(factories));
        } else {
            // The stop is tested first, so that a stopped build does not fetch another row. Unlike
            // the lower levels, this one may stay open while they run: its statement runs once in
            // a build, and no level below uses it again.
            while (!stopAsked() && itsReader.next(factories)) {
                progress(ELT_FACTORY);
                FilteredTreeItem* factory = newItem(itsRoot, {{"ItemType", int(ItemFactory)},
                                                              {"fact_name", itsReader.value(factories, 0)},
                                                              {"description", itsReader.value(factories, 1)}});
                setupAssemblyLines(factory);
            }
            LOG_READ_FAILURE(itsReader, factories);
        }
    }
    // The connection keeps and later deletes the statements; their reads end here so that writes can lock.
    itsReader.finishAll();
    // Counted on this thread's connection, so that the window that takes the tree reads nothing itself; not once
    // the tree's reads gave up waiting for another program, which would only make them wait as long again.
    const bool counted = !stopAsked() && !itsHeldWatch.timedOut();
    itsStoredControllers = counted ? datas->controllerCount() : 0;
    itsStoredWorkingAreas = counted && datas->hasWorkingAreas();
}

bool ControllersTreeBuilder::run(Level handle)
{
    return itsReader.run(handle);
}

// The index runs over the whole build and does not restart for each parent: with two factories of
// 2 and 3 lines, the lines are told as 0 to 4. The count starts at -1, so the increment before use
// makes the first one 0. Factories, lines, areas and controllers are told; the levels under a
// controller are not.
void ControllersTreeBuilder::progress(TypeEltCtrlProgression kind)
{
    // A row read: a wait told has ended.
    itsHeldWatch.end();
    emit sg_loadedElementsProgression(kind, ++itsLoadedCount[kind]);
}

// Asks the thread the build runs on: for startModelBuild that is the worker, which the tree's
// destructor interrupts.
bool ControllersTreeBuilder::stopAsked() const
{
    return QThread::currentThread()->isInterruptionRequested();
}

// False means that the statement could not run. A failure in the middle of the rows is logged and
// still gives true, with the rows read so far. The rows are appended, so the caller passes an
// empty list.
bool ControllersTreeBuilder::readRows(Level handle, int columns, QList<QVariantList>& rows)
{
    if (!run(handle)) {
        APP_CRITICAL(kBuilderUnit, itsReader.errorText(handle));
        return false;
    }
    // The rows are read before the caller descends, so that this statement's read has ended when the levels
    // below run.
    while (itsReader.next(handle)) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row.append(itsReader.value(handle, column));
        rows.append(row);
    }
    LOG_READ_FAILURE(itsReader, handle);
    // Ends the read, so that the same statement can be bound and run again for the next parent.
    itsReader.finish(handle);
    return true;
}

// When the statement cannot run, the parent simply stays without children and the build goes on
// with its siblings.
void ControllersTreeBuilder::placeRows(Level handle, int columns, TypeEltCtrlProgression kind,
                                       const std::function<void(const QVariantList&)>& place)
{
    QList<QVariantList> rows;
    if (!readRows(handle, columns, rows))
        return;
    for (const QVariantList& row : rows) {
        // Looked at before each row, so a stop leaves the items already placed and unwinds through
        // the levels above, which test it in the same way.
        if (stopAsked())
            return;
        // Told before the row is placed, since place descends: a line is announced ahead of its
        // areas.
        progress(kind);
        place(row);
    }
}

void ControllersTreeBuilder::setupAssemblyLines(FilteredTreeItem* factory)
{
    const Level level = ControllersTreeReader::AssemblyLines;
    // The binding replaces the one left by the factory before, as the statement is shared.
    itsReader.bind(level, QStringLiteral(":factory"), of(factory, "fact_name"));
    placeRows(level, 2, ELT_ASSEMBLY_LINE, [this, factory](const QVariantList& row) {
        // The factory's name is copied into the line, so that the line can be found by as_factory
        // and AssemblyLineName together, as addWorkingArea does, without climbing to its parent.
        FilteredTreeItem* line = newItem(factory, {{"ItemType", int(ItemAssemblyLine)},
                                                   {"AssemblyLineName", row.at(0)},
                                                   {"description", row.at(1)},
                                                   {"as_factory", of(factory, "fact_name")}});
        setupWorkingAreas(line);
    });
}

void ControllersTreeBuilder::setupWorkingAreas(FilteredTreeItem* line)
{
    const Level level = ControllersTreeReader::WorkingAreas;
    // Both names are bound, so that lines of the same name in two factories each get their own
    // areas.
    itsReader.bind(level, QStringLiteral(":factory"), of(line, "as_factory"));
    itsReader.bind(level, QStringLiteral(":asLine"), of(line, "AssemblyLineName"));
    placeRows(level, 2, ELT_WORKING_AREA, [this, line](const QVariantList& row) {
        FilteredTreeItem* area = newItem(line, {{"ItemType", int(ItemWorkingArea)},
                                                {"wka_name", row.at(0)},
                                                {"description", row.at(1)},
                                                {"wka_factory", of(line, "as_factory")},
                                                {"wka_assemblyLine", of(line, "AssemblyLineName")}});
        setupControllers(area);
    });
}

void ControllersTreeBuilder::setupControllers(FilteredTreeItem* area)
{
    const Level level = ControllersTreeReader::Controllers;
    itsReader.bind(level, QStringLiteral(":factory"), of(area, "wka_factory"));
    itsReader.bind(level, QStringLiteral(":asLine"), of(area, "wka_assemblyLine"));
    itsReader.bind(level, QStringLiteral(":workingArea"), of(area, "wka_name"));
    // The row is read by position, so these indexes must follow the column order of the statement;
    // a change there has to be repeated here.
    placeRows(level, 9, ELT_CONTROLLER, [this, area](const QVariantList& row) {
        // Column 6 is stored twice: as the second value of ctrl_type and alone as
        // ctrl_isWorkgroup. controllerTypeCode takes the first value of the list, which is column
        // 3.
        FilteredTreeItem* controller = newItem(area, {{"ItemType", int(ItemController)},
                                                      {"Name", row.at(0)},
                                                      {"MAC_Address", row.at(1)},
                                                      {"Serial_Number", row.at(2)},
                                                      {"ctrl_type", QVariantList{row.at(3), row.at(6)}},
                                                      {"IP_Address", row.at(4)},
                                                      {"ctrl_softVers", row.at(5)},
                                                      {"ctrl_isWorkgroup", row.at(6)},
                                                      {"Controller_Identifier", row.at(7)},
                                                      {"ctrl_displayOrder", row.at(8)},
                                                      {"ctrl_factory", of(area, "wka_factory")},
                                                      {"ctrl_workingArea", of(area, "wka_name")},
                                                      {"ctrl_assemblyLine", of(area, "wka_assemblyLine")}});
        // Types 50 and 51 stay leaves of the tree; for any other type the units are read.
        const int type = row.at(3).toInt();
        if (type != ControllersTree::kBatteryControllerType
            && type != ControllersTree::kStandaloneBatteryControllerType)
            setupTU(controller);
    });
}

// The loop does not look at stopAsked, nor do the spindle and PSet reads below it: a stop is
// noticed by the levels above, once this controller's units are done.
void ControllersTreeBuilder::setupTU(FilteredTreeItem* controller)
{
    const Level level = ControllersTreeReader::Units;
    itsReader.bind(level, QStringLiteral(":cId"), of(controller, "Controller_Identifier"));
    QList<QVariantList> rows;
    if (!readRows(level, 2, rows))
        return;
    for (const QVariantList& row : rows) {
        FilteredTreeItem* unit = newItem(controller,
                                         {{"ItemType", int(ItemTighteningUnit)},
                                          {"TU_ID_inController", row.at(0)},
                                          {"TU_Name", row.at(1)},
                                          {"Controller_Identifier", of(controller, "Controller_Identifier")},
                                          {"ctrl_factory", of(controller, "ctrl_factory")},
                                          {"ctrl_workingArea", of(controller, "ctrl_workingArea")},
                                          {"ctrl_assemblyLine", of(controller, "ctrl_assemblyLine")}});
        auto* tools = new FilteredTreeItem(unit);
        // The copy brings the unit's kind along, so the folder's own kind must be written after
        // it; the other way round the folder would be a second tightening unit.
        tools->copyData(unit);
        tools->m_itemData.insert(ControllersTree::kItemTypeKey, int(ItemToolsFolder));
        auto* psets = new FilteredTreeItem(unit);
        psets->copyData(unit);
        psets->m_itemData.insert(ControllersTree::kItemTypeKey, int(ItemPsetsFolder));
        // Unit 49 gives false and unit 50 true; a null number reads as 0 and gives false.
        setupSpindle(tools, row.at(0).toInt() >= ControllersTree::kFirstBatteryUnit);
        setupPset(psets);
    }
}

// Relies on the rows of one spindle coming one after another: numbers 1, 1, 2 make two spindles,
// the first with two tools, while 1, 2, 1 would make three. No other statement runs inside the
// loop, so the rows are used as they are read.
void ControllersTreeBuilder::setupSpindle(FilteredTreeItem* toolsFolder, bool isBattery)
{
    const Level level = ControllersTreeReader::Spindles;
    itsReader.bind(level, QStringLiteral(":cid"), of(toolsFolder, "Controller_Identifier"));
    itsReader.bind(level, QStringLiteral(":tuID"), of(toolsFolder, "TU_ID_inController"));
    if (!run(level)) {
        APP_CRITICAL(kBuilderUnit, itsReader.errorText(level));
        return;
    }
    FilteredTreeItem* spindle = nullptr;
    FilteredTreeItem* history = nullptr;
    int previous = 0;
    const QString serialColumn = QStringLiteral("ctools_spindleSerial");
    while (itsReader.next(level)) {
        const QVariant spindleId = itsReader.value(level, 0);
        const int number = spindleId.toInt();
        // The null test covers the first row: previous starts at 0, so a first spindle numbered 0
        // would otherwise pass for one already made.
        if (!spindle || number != previous) {
            spindle = newItem(toolsFolder, {{"ItemType", int(ItemSpindle)},
                                            {"spindleID", spindleId},
                                            {"MAC_Address", of(toolsFolder, "Controller_MAC_Address")},
                                            {"Serial_Number", of(toolsFolder, "Controller_Serial_Number")},
                                            {"TU_ID_inController", of(toolsFolder, "TU_ID_inController")},
                                            {"Controller_Identifier", of(toolsFolder, "Controller_Identifier")},
                                            {"ctrl_factory", of(toolsFolder, "ctrl_factory")},
                                            {"ctrl_workingArea", of(toolsFolder, "ctrl_workingArea")},
                                            {"ctrl_assemblyLine", of(toolsFolder, "ctrl_assemblyLine")},
                                            {"isBT", isBattery}});
            // The history has its parent's kind on purpose: that is how isToolHistory tells it
            // from the spindle.
            history = newItem(spindle, {{"ItemType", int(ItemSpindle)},
                                        {"spindleID", spindleId},
                                        {"Serial_Number", of(spindle, "Controller_Serial_Number")},
                                        {"MAC_Address", of(spindle, "Controller_MAC_Address")},
                                        {"TU_ID_inController", of(spindle, "TU_ID_inController")},
                                        {"Controller_Identifier", of(spindle, "Controller_Identifier")},
                                        {"ctrl_factory", of(spindle, "ctrl_factory")},
                                        {"ctrl_workingArea", of(spindle, "ctrl_workingArea")},
                                        {"ctrl_assemblyLine", of(spindle, "ctrl_assemblyLine")}});
            previous = number;
        }
        // Reached for each row, the one that opened the spindle included, so a history holds at
        // least one tool.
        newItem(history, {{"ItemType", int(ItemTool)},
                          {"spindleSerial", itsReader.value(level, serialColumn)},
                          {"Serial_Number", of(spindle, "Controller_Serial_Number")},
                          {"MAC_Address", of(spindle, "Controller_MAC_Address")},
                          {"TU_ID_inController", of(spindle, "TU_ID_inController")},
                          {"spindleID", of(spindle, "spindleID")},
                          {"isBT", isBattery},
                          {"Controller_Identifier", of(spindle, "Controller_Identifier")},
                          {"ctrl_factory", of(spindle, "ctrl_factory")},
                          {"ctrl_workingArea", of(spindle, "ctrl_workingArea")},
                          {"ctrl_assemblyLine", of(spindle, "ctrl_assemblyLine")}});
    }
    LOG_READ_FAILURE(itsReader, level);
    itsReader.finish(level);
}

// Unlike the spindles, the PSets are grouped through a hash, so the rows of a number may come
// apart: 1, 2, 1 still makes two numbers, the first with two PSets. The hash holds the item that
// receives the PSets, which is the history and not the number item above it.
void ControllersTreeBuilder::setupPset(FilteredTreeItem* psetsFolder)
{
    const Level level = ControllersTreeReader::Psets;
    itsReader.bind(level, QStringLiteral(":cid"), of(psetsFolder, "Controller_Identifier"));
    itsReader.bind(level, QStringLiteral(":tuID"), of(psetsFolder, "TU_ID_inController"));
    if (!run(level)) {
        APP_CRITICAL(kBuilderUnit, itsReader.errorText(level));
        return;
    }
    QHash<int, FilteredTreeItem*> parents;
    while (itsReader.next(level)) {
        // A row without its first identifier makes nothing; a number that has no other rows does
        // not appear at all.
        if (itsReader.value(level, 0).isNull())
            continue;
        const int number = itsReader.value(level, 2).toInt();
        auto found = parents.find(number);
        if (found == parents.end()) {
            // The same values serve the number item and its history, so both have kind 10 and
            // isPsetHistory recognises the lower one by its parent.
            const std::initializer_list<std::pair<const char*, QVariant>> numberValues = {
                {"ItemType", int(ItemPsetNumber)},
                {"psetID", number},
                {"TU_ID_inController", of(psetsFolder, "TU_ID_inController")},
                {"Controller_MAC_Address", of(psetsFolder, "Controller_MAC_Address")},
                {"Controller_Serial_Number", of(psetsFolder, "Controller_Serial_Number")},
                {"Controller_Identifier", of(psetsFolder, "Controller_Identifier")},
                {"ctrl_factory", of(psetsFolder, "ctrl_factory")},
                {"ctrl_workingArea", of(psetsFolder, "ctrl_workingArea")},
                {"ctrl_assemblyLine", of(psetsFolder, "ctrl_assemblyLine")}};
            FilteredTreeItem* numberItem = newItem(psetsFolder, numberValues);
            if (number == -1) {
                // The run-reverse entry: no history, no PSets.
                parents.insert(number, numberItem);
                // The entry is kept in the hash although it receives no PSet: a later row with -1
                // is then found and skipped instead of making a second entry.
                continue;
            }
            // insert returns the place of the new history, so that the row which opened the number
            // also goes on to add its own PSet below.
            found = parents.insert(number, newItem(numberItem, numberValues));
        } else if (number == -1) {
            continue;
        }
        newItem(found.value(), {{"ItemType", int(ItemPset)},
                                {"psetIDGUID1", itsReader.value(level, 0)},
                                {"psetIDGUID2", itsReader.value(level, 1)},
                                {"psetID", number},
                                {"psetName", itsReader.value(level, 3)},
                                {"psetVers", itsReader.value(level, 4)},
                                {"psetNbStep", itsReader.value(level, 5)},
                                {"psetDate", itsReader.value(level, 6)},
                                {"Controller_Identifier", of(psetsFolder, "Controller_Identifier")},
                                {"TU_ID_inController", of(psetsFolder, "TU_ID_inController")},
                                {"Controller_MAC_Address", of(psetsFolder, "Controller_MAC_Address")},
                                {"Controller_Serial_Number", of(psetsFolder, "Controller_Serial_Number")}});
    }
    LOG_READ_FAILURE(itsReader, level);
    // The statement has to be finished here, as the next tightening unit binds and runs it again.
    itsReader.finish(level);
}

#include "moc_ControllersTreeBuilder.cpp"
