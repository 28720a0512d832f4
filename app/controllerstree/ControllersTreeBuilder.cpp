#include "controllerstree/ControllersTreeBuilder.h"

#include "controllerstree/ControllersTree.h"
#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

const char* const kBuilderUnit = "ControllersTree";

const QString kStatements[] = {
    QStringLiteral("SELECT fact_name, fact_description FROM Factory_table"),
    QStringLiteral("SELECT as_name, as_description FROM AssemblyLine_table WHERE as_factory=:factory"),
    QStringLiteral("SELECT wka_name, wka_description FROM WorkingArea_table WHERE wka_factory=:factory AND "
                   "wka_assemblyLine=:asLine"),
    QStringLiteral("SELECT ctrl_name, ctrl_MAC, ctrl_serial, ctrl_type, ctrl_IP, ctrl_softVers, ctrl_isWorkgroup, "
                   "ctrl_uniqueIdentifier, ctrl_displayOrder "
                   "FROM Controllers_table WHERE ctrl_factory=:factory AND ctrl_assemblyLine=:asLine AND "
                   "ctrl_workingArea=:workingArea ORDER BY ctrl_displayOrder ASC"),
    QStringLiteral("SELECT tUnint_ID, tUnint_name FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=:cId"),
    QStringLiteral("SELECT DISTINCT ctools_spindleID, ctools_spindleSerial FROM ControllerTool_table "
                   "WHERE ctools_cUniqueIdentifier=:cid AND ctools_tuID=:tuID ORDER BY ctools_spindleID ASC"),
    QStringLiteral("SELECT DISTINCT res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, Pset_name,"
                   "Pset_version, Pset_nbStep, Pset_date FROM Result_table "
                   "LEFT OUTER JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
                   "res_psetGUIDSecondPart=Pset_GUIDSecondPart "
                   "WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID ORDER BY res_psetNum ASC, Pset_date ASC, "
                   "res_date ASC")};

QString sqlErrorText(const QSqlQuery* query)
{
    return QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
}

// A row that cannot be read ends its level's rows early: the parent keeps those read before.
#define LOG_READ_FAILURE(query)                                                                                   \
    do {                                                                                                        \
        if ((query)->lastError().isValid())                                                                     \
            APP_CRITICAL(kBuilderUnit, sqlErrorText(query));                                                    \
    } while (false)

// A new item under parent with the values in order; column count 1.
FilteredTreeItem* newItem(FilteredTreeItem* parent, std::initializer_list<std::pair<const char*, QVariant>> values)
{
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

} // namespace

ControllersTreeBuilder::ControllersTreeBuilder(FilteredTreeItem* root) : itsRoot(root)
{
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
}

ControllersTreeBuilder::~ControllersTreeBuilder()
{
    if (itsOwnsRoot)
        delete itsRoot;
}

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

void ControllersTreeBuilder::buildFor(QThread* target)
{
    build();
    if (itsRoot && target && itsRoot->thread() != target)
        itsRoot->moveToThread(target);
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
    itsRoot->m_itemData.insert(ControllersTree::kSystemKey,
                               QCoreApplication::translate("ControllersTree", "DCT_MOT_SYSTEM"));
    itsRoot->m_columnCount = 1;
    // Without a database no statement can be prepared: the tree is its root alone.
    if (prepareQueries()) {
        QSqlQuery* factories = itsQueries[Q_FACTORIES];
        if (!run(Q_FACTORIES)) {
            APP_CRITICAL(kBuilderUnit, sqlErrorText(factories));
        } else {
            while (!stopAsked() && factories->next()) {
                progress(ELT_FACTORY);
                FilteredTreeItem* factory = newItem(itsRoot, {{"ItemType", int(ItemFactory)},
                                                              {"fact_name", factories->value(0)},
                                                              {"description", factories->value(1)}});
                setupAssemblyLines(factory);
            }
            LOG_READ_FAILURE(factories);
        }
    }
    // The connection keeps and later deletes the statements; their reads end here so that writes can lock.
    for (QSqlQuery*& query : itsQueries) {
        if (query)
            query->finish();
        query = nullptr;
    }
}

bool ControllersTreeBuilder::prepareQueries()
{
    Datas* datas = Datas::getInstance();
    for (int handle = 0; handle < Q_COUNT; ++handle) {
        itsQueries[handle] = datas->createQuery(true);
        if (!itsQueries[handle])
            return false;
    }
    bool prepared = true;
    for (int handle = 0; handle < Q_COUNT; ++handle) {
        if (!itsQueries[handle]->prepare(kStatements[handle])) {
            APP_CRITICAL(kBuilderUnit, sqlErrorText(itsQueries[handle]));
            prepared = false;
        }
    }
    return prepared;
}

bool ControllersTreeBuilder::run(Query handle)
{
    return execSqlQuery(itsQueries[handle], QStringLiteral("ControllersTreeBuilder"));
}

void ControllersTreeBuilder::progress(TypeEltCtrlProgression kind)
{
    emit sg_loadedElementsProgression(kind, ++itsLoadedCount[kind]);
}

bool ControllersTreeBuilder::stopAsked() const
{
    return QThread::currentThread()->isInterruptionRequested();
}

bool ControllersTreeBuilder::readRows(Query handle, int columns, QList<QVariantList>& rows)
{
    QSqlQuery* query = itsQueries[handle];
    if (!run(handle)) {
        APP_CRITICAL(kBuilderUnit, sqlErrorText(query));
        return false;
    }
    // The rows are read before the caller descends, so that this statement's read has ended when the levels
    // below run.
    while (query->next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row.append(query->value(column));
        rows.append(row);
    }
    LOG_READ_FAILURE(query);
    query->finish();
    return true;
}

void ControllersTreeBuilder::setupAssemblyLines(FilteredTreeItem* factory)
{
    QSqlQuery* query = itsQueries[Q_ASSEMBLY_LINES];
    query->bindValue(QStringLiteral(":factory"), of(factory, "fact_name"));
    QList<QVariantList> rows;
    if (!readRows(Q_ASSEMBLY_LINES, 2, rows))
        return;
    for (const QVariantList& row : rows) {
        if (stopAsked())
            return;
        progress(ELT_ASSEMBLY_LINE);
        FilteredTreeItem* line = newItem(factory, {{"ItemType", int(ItemAssemblyLine)},
                                                   {"AssemblyLineName", row.at(0)},
                                                   {"description", row.at(1)},
                                                   {"as_factory", of(factory, "fact_name")}});
        setupWorkingAreas(line);
    }
}

void ControllersTreeBuilder::setupWorkingAreas(FilteredTreeItem* line)
{
    QSqlQuery* query = itsQueries[Q_WORKING_AREAS];
    query->bindValue(QStringLiteral(":factory"), of(line, "as_factory"));
    query->bindValue(QStringLiteral(":asLine"), of(line, "AssemblyLineName"));
    QList<QVariantList> rows;
    if (!readRows(Q_WORKING_AREAS, 2, rows))
        return;
    for (const QVariantList& row : rows) {
        if (stopAsked())
            return;
        progress(ELT_WORKING_AREA);
        FilteredTreeItem* area = newItem(line, {{"ItemType", int(ItemWorkingArea)},
                                                {"wka_name", row.at(0)},
                                                {"description", row.at(1)},
                                                {"wka_factory", of(line, "as_factory")},
                                                {"wka_assemblyLine", of(line, "AssemblyLineName")}});
        setupControllers(area);
    }
}

void ControllersTreeBuilder::setupControllers(FilteredTreeItem* area)
{
    QSqlQuery* query = itsQueries[Q_CONTROLLERS];
    query->bindValue(QStringLiteral(":factory"), of(area, "wka_factory"));
    query->bindValue(QStringLiteral(":asLine"), of(area, "wka_assemblyLine"));
    query->bindValue(QStringLiteral(":workingArea"), of(area, "wka_name"));
    QList<QVariantList> rows;
    if (!readRows(Q_CONTROLLERS, 9, rows))
        return;
    for (const QVariantList& row : rows) {
        if (stopAsked())
            return;
        progress(ELT_CONTROLLER);
        FilteredTreeItem* controller =
            newItem(area, {{"ItemType", int(ItemController)},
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
        const int type = row.at(3).toInt();
        if (type != ControllersTree::kBatteryControllerType &&
            type != ControllersTree::kStandaloneBatteryControllerType)
            setupTU(controller);
    }
}

void ControllersTreeBuilder::setupTU(FilteredTreeItem* controller)
{
    QSqlQuery* query = itsQueries[Q_UNITS];
    query->bindValue(QStringLiteral(":cId"), of(controller, "Controller_Identifier"));
    QList<QVariantList> rows;
    if (!readRows(Q_UNITS, 2, rows))
        return;
    for (const QVariantList& row : rows) {
        FilteredTreeItem* unit = newItem(controller, {{"ItemType", int(ItemTighteningUnit)},
                                                      {"TU_ID_inController", row.at(0)},
                                                      {"TU_Name", row.at(1)},
                                                      {"Controller_Identifier", of(controller, "Controller_Identifier")},
                                                      {"ctrl_factory", of(controller, "ctrl_factory")},
                                                      {"ctrl_workingArea", of(controller, "ctrl_workingArea")},
                                                      {"ctrl_assemblyLine", of(controller, "ctrl_assemblyLine")}});
        auto* tools = new FilteredTreeItem(unit);
        tools->copyData(unit);
        tools->m_itemData.insert(ControllersTree::kItemTypeKey, int(ItemToolsFolder));
        auto* psets = new FilteredTreeItem(unit);
        psets->copyData(unit);
        psets->m_itemData.insert(ControllersTree::kItemTypeKey, int(ItemPsetsFolder));
        setupSpindle(tools, row.at(0).toInt() >= ControllersTree::kFirstBatteryUnit);
        setupPset(psets);
    }
}

void ControllersTreeBuilder::setupSpindle(FilteredTreeItem* toolsFolder, bool isBattery)
{
    QSqlQuery* query = itsQueries[Q_SPINDLES];
    query->bindValue(QStringLiteral(":cid"), of(toolsFolder, "Controller_Identifier"));
    query->bindValue(QStringLiteral(":tuID"), of(toolsFolder, "TU_ID_inController"));
    if (!run(Q_SPINDLES)) {
        APP_CRITICAL(kBuilderUnit, sqlErrorText(query));
        return;
    }
    FilteredTreeItem* spindle = nullptr;
    FilteredTreeItem* history = nullptr;
    int previous = 0;
    const QString serialColumn = QStringLiteral("ctools_spindleSerial");
    while (query->next()) {
        const QVariant spindleId = query->value(0);
        const int number = spindleId.toInt();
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
        newItem(history, {{"ItemType", int(ItemTool)},
                          {"spindleSerial", query->value(serialColumn)},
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
    LOG_READ_FAILURE(query);
    query->finish();
}

void ControllersTreeBuilder::setupPset(FilteredTreeItem* psetsFolder)
{
    QSqlQuery* query = itsQueries[Q_PSETS];
    query->bindValue(QStringLiteral(":cid"), of(psetsFolder, "Controller_Identifier"));
    query->bindValue(QStringLiteral(":tuID"), of(psetsFolder, "TU_ID_inController"));
    if (!run(Q_PSETS)) {
        APP_CRITICAL(kBuilderUnit, sqlErrorText(query));
        return;
    }
    QHash<int, FilteredTreeItem*> parents;
    while (query->next()) {
        if (query->value(0).isNull())
            continue;
        const int number = query->value(2).toInt();
        auto found = parents.find(number);
        if (found == parents.end()) {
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
                continue;
            }
            found = parents.insert(number, newItem(numberItem, numberValues));
        } else if (number == -1) {
            continue;
        }
        newItem(found.value(), {{"ItemType", int(ItemPset)},
                                {"psetIDGUID1", query->value(0)},
                                {"psetIDGUID2", query->value(1)},
                                {"psetID", number},
                                {"psetName", query->value(3)},
                                {"psetVers", query->value(4)},
                                {"psetNbStep", query->value(5)},
                                {"psetDate", query->value(6)},
                                {"Controller_Identifier", of(psetsFolder, "Controller_Identifier")},
                                {"TU_ID_inController", of(psetsFolder, "TU_ID_inController")},
                                {"Controller_MAC_Address", of(psetsFolder, "Controller_MAC_Address")},
                                {"Controller_Serial_Number", of(psetsFolder, "Controller_Serial_Number")}});
    }
    LOG_READ_FAILURE(query);
    query->finish();
}
