/*
 * Converts an old SQLite results database into the current one, controller by controller and
 * tightening unit by tightening unit. openDataBase only notes the file; doTransfer opens it,
 * checks its version, copies the places, reads the controller rows and starts the base's run. From
 * there processRequest does each step, while processRetrieveFinished and processError choose the
 * next retriever, unit or controller. m_controllers and m_iController say where the walk stands,
 * and the first entry of m_controllerToRetrieve is the controller in work. isUpdatable is a
 * separate check that opens the file read-only and closes it again.
 */
#include "transfer/TransferOldDB.h"

#include "database/OldDatabaseStatements.h"
#include "database/Datas.h"
#include "database/StatementRun.h"
#include "storage/ItemRetriever.h"
#include "storage/StorageStack.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char* const kTransferOldDBUnit = "TransferOldDB";
const QString kDriver = QStringLiteral("QSQLITE");

// The request kinds this transfer answers.
enum EOldDBRequest : int { REQUEST_RESULTS = 12, REQUEST_PSETS = 15, REQUEST_AP_RESULTS = 18, REQUEST_CURVES = 20 };

// Tells the errors that cost only the current tightening unit from those that cost the whole
// controller. The range includes both ends: 15, 18 and 22 all match. processError asks this first,
// so a type that also lies in its controller range still counts as a unit error.
bool isTighteningUnitError(int type)
{
    return type == Transfer::ERROR_TIGHTENING_UNIT || type == 12 || type == 13 || (type >= 15 && type <= 22);
}

} // namespace

// The old database gets an empty name here; no file is opened before isUpdatable or doTransfer.
TransferOldDB::TransferOldDB(CommunicationStack* communicationStack, TransferContext* context,
                             StorageStack* storageStack, ItemRetriever** retrievers, QObject* parent)
    : Transfer(communicationStack, context, storageStack, retrievers, parent),
      m_oldDataBase(new GenericDataBase(QString(), kDriver))
{
    // The source stays the same for the life of the transfer, while the ids in the same object are
    // reset for each controller.
    m_storageObject.eSource = STORAGE_SOURCE_CONTROLLER_DATABASE;
}

TransferOldDB::~TransferOldDB()
{
    // The query goes before the members are destroyed, since a QSqlQuery should not outlive the
    // connection it was made on.
    m_tighteningUnitsQuery.reset();
}

bool TransferOldDB::update1005To1006(GenericDataBase& database)
{
    return OldResultsDatabase::update1005To1006(database);
}

// Brings the walk back to its start and lets go of the file. It runs before a file is opened or
// checked and again at the end of a run, so no row or index of one file reaches the next.
void TransferOldDB::closeOldDataBase()
{
    m_controllers.clear();
    m_iController = 0;
    // The query is dropped before the connection it belongs to is taken down.
    m_tighteningUnitsQuery.reset();
    m_oldDataBase->disconnection();
}

// Opens nothing and answers true for any name: a file that can't be opened shows only in
// doTransfer, which then ends the run with an error. A later isUpdatable on another file leaves
// this name as it is.
bool TransferOldDB::openDataBase(const QString& fileName)
{
    APP_DEBUG(kTransferOldDBUnit, fileName);
    m_sOldFileName = fileName;
    return true;
}

void TransferOldDB::openNamedDataBase()
{
    closeOldDataBase();
    m_oldDataBase->setReadOnly(false);
    // A failure is not reported from here; doTransfer notices it because the database is not open.
    if (m_oldDataBase->loadDataBase(m_sOldFileName) && !m_oldDataBase->connection())
        m_oldDataBase->closeConnection();
}

// Fills m_version, which the column checks and the choice of conversion read, so it has to succeed
// before either.
bool TransferOldDB::getDBVersion()
{
    return OldResultsDatabase::readVersion(*m_oldDataBase->getDataBase(), m_version);
}

bool TransferOldDB::isUpdatable(const QString& fileName)
{
    APP_DEBUG(kTransferOldDBUnit, QStringLiteral("File name :") + fileName);
    // Drops the rows, the query and the connection left from an earlier file before another is
    // loaded.
    closeOldDataBase();
    // The check only reads the file.
    m_oldDataBase->setReadOnly(true);
    if (!m_oldDataBase->loadDataBase(fileName)) {
        APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("Can't load database"));
        return false;
    }
    bool result = false;
    if (!m_oldDataBase->connection()) {
        APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("Can't connect to database"));
    } else {
        bool listed = false;
        const QStringList tables = OldResultsDatabase::tableNames(*m_oldDataBase->getDataBase(), listed);
        // The import reads the file's tables by name: a file with triggers or views of its own is not taken.
        QStringList foreign;
        // A list that can't be read refuses the file just as a list with entries does.
        if (!Datas::foreignObjectsOf(*m_oldDataBase->getDataBase(), foreign) || !foreign.isEmpty()) {
            APP_CRITICAL(kTransferOldDBUnit,
                         QStringLiteral("Database holds triggers or views of its own : ") + fileName);
        } else if (listed && tables.contains(QStringLiteral("BDDVersion_table"))) {
            if (!getDBVersion()) {
                APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("can't get database version"));
            } else {
                // Every check runs, so that the log names each missing part.
                const bool controllers = checkControllersTable(tables);
                const bool units = checkTighteningUnitsTable(tables);
                const bool curves = checkCurvesTable(tables);
                const bool results = checkResultsTable(tables);
                const bool psets = checkPsetsTable(tables);
                result = controllers && units && curves && results && psets;
                // The conversion reads the columns of the versions below 1.0.0.5, and 1.0.0.5 only needs its
                // schema step; a newer file is the start-up's own business, not an import.
                if (result && m_version.number() > OldResultsDatabase::kUniqueIdentifierVersion) {
                    APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("Database version too recent for an import : ")
                                                         + QString::number(m_version.number()));
                    result = false;
                }
            }
        }
    }
    // Reached by each path once the file has been loaded, also after a failed connection, so the
    // check does not keep the file open.
    m_oldDataBase->closeConnection();
    return result;
}

// This check and the four below pass the version to hasRequiredColumns, as the columns asked for
// depend on it; getDBVersion has to come first.
bool TransferOldDB::checkControllersTable(const QStringList& tables)
{
    return OldResultsDatabase::hasRequiredColumns(*m_oldDataBase->getDataBase(), tables,
                                                  QStringLiteral("Controllers_table"), m_version.number());
}

bool TransferOldDB::checkTighteningUnitsTable(const QStringList& tables)
{
    return OldResultsDatabase::hasRequiredColumns(*m_oldDataBase->getDataBase(), tables,
                                                  QStringLiteral("TighteningUnits_table"), m_version.number());
}

bool TransferOldDB::checkCurvesTable(const QStringList& tables)
{
    return OldResultsDatabase::hasRequiredColumns(*m_oldDataBase->getDataBase(), tables,
                                                  QStringLiteral("CurvesResults_table"), m_version.number());
}

bool TransferOldDB::checkResultsTable(const QStringList& tables)
{
    return OldResultsDatabase::hasRequiredColumns(*m_oldDataBase->getDataBase(), tables, QStringLiteral("Result_table"),
                                                  m_version.number());
}

bool TransferOldDB::checkPsetsTable(const QStringList& tables)
{
    return OldResultsDatabase::hasRequiredColumns(*m_oldDataBase->getDataBase(), tables,
                                                  QStringLiteral("PsetInfo_table"), m_version.number());
}

void TransferOldDB::doTransfer()
{
    openNamedDataBase();
    // The transfer lives as long as the program: the last controller of an earlier take-over is no part of this one.
    clearControllerList();
    // The import's rows and kept query stay on the file loaded at its start, as the storage's.
    Datas::getInstance()->holdThreadConnection();
    const auto release = qScopeGuard([] { Datas::getInstance()->releaseThreadConnection(); });
    m_query = Datas::getInstance()->createQuery(true);
    QSqlDatabase& old = *m_oldDataBase->getDataBase();
    // Made anew for each run, because closeOldDataBase has just dropped the last one;
    // getTighteningUnits uses it without a test for null.
    m_tighteningUnitsQuery.reset(new QSqlQuery(old));

    // A file that openNamedDataBase could not open is caught by the first test, and its version is
    // then not read.
    if (!old.isOpen() || !getDBVersion()) {
        endUnconverted(QStringLiteral("can't get database version"));
        return;
    }
    const int version = m_version.number();
    if (version == OldResultsDatabase::kUniqueIdentifierVersion) {
        if (!update1005To1006(*m_oldDataBase)) {
            endUnconverted(QStringLiteral("Error while updating ") + m_sOldFileName);
            return;
        }
        transferFinished();
        return;
    }
    if (version > OldResultsDatabase::kUniqueIdentifierVersion) {
        // Its tables name controllers and PSets in a way the conversion does not read.
        endUnconverted(QStringLiteral("Database version too recent for an import : ") + QString::number(version));
        return;
    }
    // Waits for a results file another program holds, as the statements of the walk do.
    QSqlError cleared;
    if (!waitingForTheFile(
            [&cleared] {
                // Each try starts with an empty error, so the last function handed to the wait
                // reports the latest try and not an earlier one.
                cleared = QSqlError();
                return Datas::getInstance()->deleteAllFactory(&cleared);
            },
            STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit), QString(), [&cleared] { return cleared; })) {
        const QString cause = QStringLiteral("Can't clear the factories of the results database : ") + cleared.text();
        // A stop by the user ends the run as a stop; a wait given up has told its own cause (and stopped the run).
        if (m_context->isCanceled()) {
            APP_WARNING(kTransferOldDBUnit, cause);
            transferFinished();
            return;
        }
        // The converted hierarchy would land beside the one that could not be cleared.
        endUnconverted(cause);
        return;
    }
    // The order goes from the outer place to the inner one: an assembly line names its factory,
    // and a working area names both.
    updateFactoriesUnderVers1006();
    updateAssemblyLinesUnderVers1006();
    updateWorkingAreasUnderVers1006();
    bool read = false;
    // Two answers are needed: read is false when a statement failed, which is an error, while read
    // true with no controller is an old file that is simply empty and ends the run normally.
    const bool hasController = getControllersCount(read);
    // Sent before the tests below, so listeners get a count in each case; it is 0 when the count
    // itself could not be read.
    emit sg_controllerCount(m_iControllerCount);
    if (!read) {
        endUnconverted(QStringLiteral("no record found"));
        return;
    }
    if (!hasController) {
        // Nothing to walk: the run ends here instead of reading a controller from no row.
        APP_WARNING(kTransferOldDBUnit, QStringLiteral("no controller to convert"));
        transferFinished();
        return;
    }
    Transfer::doTransfer();
}

// Ends a run that could not convert the file. The error is added to the context before
// transferFinished, because that call closes the run.
void TransferOldDB::endUnconverted(const QString& cause)
{
    // Told in the run's summary as the other stops of a run are: what the old file holds was not stored.
    APP_CRITICAL(kTransferOldDBUnit, cause);
    m_context->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_NOT_STORED, -1,
                                             m_context->getCurrentControllerName(),
                                             m_context->getCurrentControllerAddress(), cause));
    transferFinished();
}

// Copies one table of places from the old file to the results database. The two lists run in
// parallel and need the same length: value i is read from column i and bound to parameter i. For
// the factories, fact_name goes to :fact and fact_description to :comment. A failed read or
// prepare is logged and leaves the method, but does not end the run.
void TransferOldDB::copyPlaceTable(const QString& select, const QString& insert, const QStringList& parameters,
                                   const QStringList& columns)
{
    // Read whole and ended before the first insert: an insert that waits for the results file keeps no lock of the
    // old one.
    QList<QVariantList> values;
    {
        QSqlQuery rows(*m_oldDataBase->getDataBase());
        rows.setForwardOnly(true);
        if (!rows.exec(select)) {
            StatementRun::logFailure(rows, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit));
            return;
        }
        while (rows.next()) {
            // Values are taken by column name, so the order of the columns in the select statement
            // does not matter.
            QVariantList row;
            for (const QString& column : columns)
                row << rows.value(column);
            values << row;
        }
    }
    if (!m_query->prepare(insert)) {
        StatementRun::logFailure(*m_query, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit));
        return;
    }
    for (const QVariantList& row : values) {
        // A run ended (a wait for the results file given up) writes no more of the old file: the next take-over
        // clears and copies the places again.
        if (m_context->isCanceled())
            break;
        // Binding is part of the repeated step, so each new try sets its own values before it
        // executes.
        const auto insertRow = [&] {
            for (int i = 0; i < parameters.size(); ++i)
                m_query->bindValue(parameters.at(i), row.at(i));
            return m_query->exec();
        };
        // A row that fails does not end the copy: the loop goes on to the next one unless the run
        // has been canceled meanwhile.
        waitingForTheFile(insertRow, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit), QString());
    }
    // The query is kept for the rest of the run, so its statement is ended here rather than left
    // open on the results database.
    m_query->finish();
}

void TransferOldDB::updateFactoriesUnderVers1006()
{
    APP_DEBUG(kTransferOldDBUnit, QStringLiteral("updateFactoriesUnderVers1006"));
    copyPlaceTable(OldDatabaseStatements::factories(), OldDatabaseStatements::insertFactory(),
                   {QStringLiteral(":fact"), QStringLiteral(":comment")},
                   {QStringLiteral("fact_name"), QStringLiteral("fact_description")});
}

void TransferOldDB::updateAssemblyLinesUnderVers1006()
{
    APP_DEBUG(kTransferOldDBUnit, QStringLiteral("updateAssemblyLinesUnderVers1006"));
    copyPlaceTable(OldDatabaseStatements::assemblyLines(), OldDatabaseStatements::insertAssemblyLine(),
                   {QStringLiteral(":fact"), QStringLiteral(":assLine"), QStringLiteral(":comment")},
                   {QStringLiteral("as_factory"), QStringLiteral("as_name"), QStringLiteral("as_description")});
}

void TransferOldDB::updateWorkingAreasUnderVers1006()
{
    APP_DEBUG(kTransferOldDBUnit, QStringLiteral("updateWorkingAreasUnderVers1006"));
    copyPlaceTable(OldDatabaseStatements::workingAreas(), OldDatabaseStatements::insertWorkingArea(),
                   {QStringLiteral(":fact"), QStringLiteral(":assLine"), QStringLiteral(":workingArea"),
                    QStringLiteral(":comment")},
                   {QStringLiteral("wka_factory"), QStringLiteral("wka_assemblyLine"), QStringLiteral("wka_name"),
                    QStringLiteral("wka_description")});
}

// Loads the controller rows for the walk and tells whether there are any. The number from the
// count statement is the one announced to listeners, while the walk itself is bounded by the size
// of m_controllers. read becomes true only after both statements have run, which lets doTransfer
// tell an empty table from a failed read.
bool TransferOldDB::getControllersCount(bool& read)
{
    read = false;
    m_iControllerCount = 0;
    m_controllers.clear();
    m_iController = 0;
    QSqlQuery query(*m_oldDataBase->getDataBase());
    query.setForwardOnly(true);
    if (!query.exec(OldDatabaseStatements::controllerCount())) {
        StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit));
        return false;
    }
    if (!query.next()) {
        APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("no record found"));
        return false;
    }
    m_iControllerCount = query.value(0).toInt();
    if (!query.exec(OldDatabaseStatements::controllers())) {
        StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit));
        return false;
    }
    // Read whole: the run stores each controller in the results file, which may wait for another program.
    while (query.next())
        m_controllers << query.record();
    read = true;
    return !m_controllers.isEmpty();
}

// Turns the current row into a ControllerInfo, makes it the controller in work and stores it in
// the results database. The answer is that of the store.
bool TransferOldDB::storeCurrentController()
{
    // Guards the access below. With no row left, the error notice goes to processError, and the
    // caller stops there.
    if (m_iController >= m_controllers.size()) {
        pushError(ERROR_CONTROLLER);
        return false;
    }
    const QSqlRecord& row = m_controllers.at(m_iController);
    ControllerInfo controller;
    controller.m_controllerName = row.value(QStringLiteral("ctrl_name")).toString();
    controller.m_address = row.value(QStringLiteral("ctrl_IP")).toString();
    controller.m_iType = row.value(QStringLiteral("ctrl_type")).toInt();
    // indexOf gives -1 when the old file has no such column, and the controller then counts as not
    // being a workgroup.
    controller.m_bWorkgroup = row.indexOf(QStringLiteral("ctrl_isWorkgroup")) >= 0
                              && row.value(QStringLiteral("ctrl_isWorkgroup")).toBool();
    // The old rows name the controller by the MAC text as it was stored; the record keeps the six pairs only.
    controller.m_previousMacAddress = row.value(QStringLiteral("ctrl_MAC")).toString();
    controller.setMacAddress(controller.m_previousMacAddress);
    controller.m_serialNumber = row.value(QStringLiteral("ctrl_serial")).toString();
    controller.m_previousSerialNumber = controller.m_serialNumber;
    controller.m_softwareVersion = row.value(QStringLiteral("ctrl_softVers")).toString();
    controller.m_retrieveConfiguration.iSource = STORAGE_SOURCE_CONTROLLER_DATABASE;
    setControllerLocation({row.value(QStringLiteral("ctrl_factory")).toString(),
                           row.value(QStringLiteral("ctrl_assemblyLine")).toString(),
                           row.value(QStringLiteral("ctrl_workingArea")).toString()});
    // The list is empty at this point, as doTransfer clears it and nextController removes the
    // controller just done, so the new one becomes the first entry, which the other steps read.
    m_controllerToRetrieve.append(controller);
    const bool stored = storeNewController();
    // A read left open on the results database would keep the storage thread from committing.
    m_query->finish();
    // The workgroup mark follows the store and is left out when the store failed.
    if (stored && controller.m_bWorkgroup)
        pushStorage(STORAGE_CONTROLLER_WORKGROUP, QByteArray());
    return stored;
}

// Fills the unit list of the controller in work from the old file. A controller without units is
// no failure: the answer is true and the list stays empty, which processRequest handles. False
// means that there is no controller or that the statement failed.
bool TransferOldDB::getTighteningUnits()
{
    if (m_controllerToRetrieve.isEmpty()) {
        APP_DEBUG(kTransferOldDBUnit, QStringLiteral("controller list is empty"));
        return false;
    }
    QSqlQuery& query = *m_tighteningUnitsQuery;
    query.prepare(OldDatabaseStatements::tighteningUnits());
    const QSqlRecord& row = m_controllers.at(m_iController);
    // The MAC and the serial number are bound as the old row holds them, not as ControllerInfo
    // keeps them after setMacAddress, because the unit rows are matched against the old text.
    query.bindValue(QStringLiteral(":cMAC"), row.value(QStringLiteral("ctrl_MAC")));
    query.bindValue(QStringLiteral(":cSerial"), row.value(QStringLiteral("ctrl_serial")));
    if (!query.exec()) {
        StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kTransferOldDBUnit));
        return false;
    }
    // Each unit is a pair of number and text; the same pair later travels as the value and first
    // parameter of a unit request.
    QList<ControllerInfo::TighteningUnit>& units = m_controllerToRetrieve.first().m_tighteningUnits;
    while (query.next())
        units << ControllerInfo::TighteningUnit(query.value(0).toInt(), query.value(1).toString());
    query.finish();
    return true;
}

// Does one step of the walk for each request. A controller request stores the controller and asks
// for its first unit, a unit request stores the unit and reports it done, and a data request hands
// the old database to the retriever of its kind. A step that succeeds pushes what leads to the
// next one; a step that fails returns without it.
void TransferOldDB::processRequest(RequestObject* request)
{
    const int kind = request->getKind();
    APP_DEBUG(kTransferOldDBUnit, QStringLiteral("processRequest ") + QString::number(kind));
    switch (kind) {
    case REQUEST_NEXT_CONTROLLER: {
        APP_DEBUG(kTransferOldDBUnit, QStringLiteral("Request connection to controller"));
        // Clears the ids of the controller and unit before, so that nothing pushed from here on
        // carries them.
        m_storageObject.iId = -1;
        m_storageObject.iTuId = -1;
        pushStorage(STORAGE_NEXT_CONTROLLER,
                    QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_SYSTEM").toUtf8());
        if (!storeCurrentController())
            return;
        if (m_controllerToRetrieve.isEmpty()) {
            pushError(ERROR_CONTROLLER);
            return;
        }
        ControllerInfo& controller = m_controllerToRetrieve.first();
        pushStorage(STORAGE_CONTROLLER_BEGIN, controller.m_controllerName.toUtf8());
        pushStorage(STORAGE_CONTROLLER_ADDRESS, controller.m_address.toUtf8());
        emit sg_connectionAck();
        if (!getTighteningUnits()) {
            pushError(ERROR_CONTROLLER);
            return;
        }
        QByteArray count;
        // The count is taken before the placeholder below is added, so a controller without units
        // is announced with 0 and not 1.
        intToPayload(controller.m_tighteningUnits.size(), count);
        pushStorage(STORAGE_TU_COUNT, count);
        if (controller.m_tighteningUnits.isEmpty()) {
            // The placeholder lets a controller without units pass through the retrievers once,
            // with -1 as its unit. As it is the only entry, processRetrieveFinished then goes on
            // to the next controller.
            controller.m_tighteningUnits << ControllerInfo::TighteningUnit(-1, QString());
            pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
        } else {
            const ControllerInfo::TighteningUnit& first = controller.m_tighteningUnits.first();
            pushRequest(REQUEST_TIGHTENING_UNIT, first.first, first.second);
        }
        break;
    }
    case REQUEST_TIGHTENING_UNIT: {
        // The done notice is pushed only after a successful store; processRetrieveFinished then
        // starts the first retriever for this unit.
        const bool stored = storeNewTighteningUnit(request->getValue(), request->getFirstParameter().toString());
        m_query->finish();
        if (stored)
            pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
        break;
    }
    case REQUEST_RESULTS:
    case REQUEST_PSETS:
    case REQUEST_AP_RESULTS:
    case REQUEST_CURVES: {
        static const QMap<int, QString> texts = {
            {REQUEST_RESULTS, QStringLiteral("Resquest tightening result information for TU : ")},
            {REQUEST_PSETS, QStringLiteral("Resquest pset information for TU : ")},
            {REQUEST_AP_RESULTS, QStringLiteral("Resquest AP result information for TU : ")},
            {REQUEST_CURVES, QStringLiteral("Resquest Curve information for TU : ")}};
        QString line = texts.value(kind) + QString::number(request->getValue());
        if (kind == REQUEST_CURVES)
            line += QStringLiteral(" for tool :") + request->getFirstParameter().toString();
        APP_DEBUG(kTransferOldDBUnit, line);
        // With no controller in work there is nothing to read, and the request is dropped.
        if (m_controllerToRetrieve.isEmpty())
            break;
        const ControllerInfo controller = m_controllerToRetrieve.first();
        // A copied QSqlDatabase refers to the same connection, so the retriever reads the file
        // that doTransfer opened. The retriever slots linked to these signals do the reading.
        const QSqlDatabase database = *m_oldDataBase->getDataBase();
        if (kind == REQUEST_RESULTS)
            emit sg_resultRetrieve(controller, database);
        else if (kind == REQUEST_PSETS)
            emit sg_psetRetrieve(controller, database);
        else if (kind == REQUEST_AP_RESULTS)
            emit sg_APRetrieve(controller, database);
        else
            emit sg_curveRetrieve(controller, database);
        break;
    }
    // These kinds need no work here; they are listed so that the critical line below is kept for
    // kinds the switch does not know.
    case 1:
    case 2:
    case 3:
    case 11:
    case 13:
    case 16:
    case 19:
    case 21:
        break;
    default:
        APP_CRITICAL(kTransferOldDBUnit, QStringLiteral("Case not managed"));
        break;
    }
}

// Moves the walk to the next controller row, or ends the run when there is none or the run has
// been canceled. With three rows, index 0 moves to 1 and 1 to 2; at 2 the test 3 < 3 fails and the
// run ends. dueToError changes only the log line.
void TransferOldDB::nextController(bool dueToError)
{
    if (m_iController + 1 < m_controllers.size() && !m_context->isCanceled()) {
        ++m_iController;
        // The finished controller leaves the list before the next is requested, since
        // storeCurrentController appends and the other steps read the first entry.
        if (!m_controllerToRetrieve.isEmpty())
            m_controllerToRetrieve.removeFirst();
        if (dueToError)
            APP_WARNING(kTransferOldDBUnit, QStringLiteral("Go to next Controller due to error"));
        else
            APP_DEBUG(kTransferOldDBUnit, QStringLiteral("Go to next Controller"));
        pushRequest(REQUEST_NEXT_CONTROLLER);
        return;
    }
    transferFinished();
}

// Chooses what follows a finished step: the next retriever for the same unit, else the next unit,
// else the next controller. With units 1 and 2, the retrievers run for 1, then 1 is removed and 2
// is requested, and after its last retriever nextController is called. A canceled run skips the
// first two choices, and nextController then ends it.
void TransferOldDB::processRetrieveFinished(RetrieveFinishedObject* notice)
{
    const int action = notice->getAction();
    ItemRetriever* next = nexTransferActionFrom(static_cast<ETransferAction>(action));
    // A notice that arrives after transferFinished has cleared the list finds nothing to go on
    // with and is dropped.
    if (m_controllerToRetrieve.isEmpty()) {
        APP_DEBUG(kTransferOldDBUnit, QStringLiteral("controller list is empty"));
        return;
    }
    ControllerInfo& controller = m_controllerToRetrieve.first();
    if (next && !m_context->isCanceled()) {
        // Unit -1 stands for no unit, as in the placeholder made by processRequest.
        const int tu = controller.m_tighteningUnits.isEmpty() ? -1 : controller.m_tighteningUnits.first().first;
        next->init(m_storageObject.iId, tu, &controller.m_retrieveConfiguration, &m_retrieveParameters);
        next->start();
        return;
    }
    // The first entry is the unit just finished, so at least two are needed for another to follow.
    if (controller.m_tighteningUnits.size() >= 2 && !m_context->isCanceled()) {
        controller.m_tighteningUnits.removeFirst();
        APP_DEBUG(kTransferOldDBUnit, QStringLiteral("Go to next Tightening Unit"));
        const ControllerInfo::TighteningUnit& unit = controller.m_tighteningUnits.first();
        pushRequest(REQUEST_TIGHTENING_UNIT, unit.first, unit.second);
        return;
    }
    nextController(false);
}

// Keeps the walk going after a failure by leaving out as little as possible: a unit error skips to
// the next unit, and a controller error, or a unit error on the last unit, to the next controller.
// An error outside both groups is logged and does not move the walk.
void TransferOldDB::processError(ErrorObject* notice)
{
    const int type = notice->getErrorType();
    APP_WARNING(kTransferOldDBUnit, QStringLiteral("Error type : ") + QString::number(type));
    if (isTighteningUnitError(type)) {
        if (m_controllerToRetrieve.isEmpty()) {
            APP_DEBUG(kTransferOldDBUnit, QStringLiteral("controller list is empty"));
            return;
        }
        QList<ControllerInfo::TighteningUnit>& units = m_controllerToRetrieve.first().m_tighteningUnits;
        // The failed unit is still the first entry, so one more has to stand behind it; the
        // remaining retrievers of the failed unit are not run.
        if (units.size() > 1 && !m_context->isCanceled()) {
            units.removeFirst();
            APP_WARNING(kTransferOldDBUnit, QStringLiteral("Go to next Tightening Unit due to error"));
            pushRequest(REQUEST_TIGHTENING_UNIT, units.first().first, units.first().second);
            return;
        }
        nextController(true);
    } else if (type >= ERROR_CONTROLLER && type <= ERROR_TIGHTENING_UNIT_LIST) {
        nextController(true);
    }
}

// The old file is closed before the base ends the run, so whoever hears of the end finds it
// released.
void TransferOldDB::transferFinished()
{
    closeOldDataBase();
    Transfer::transferFinished();
    // What stops the next run before it reads a controller of its own is told of none, not of this run's last.
    clearControllerList();
}

#include "moc_TransferOldDB.cpp"
