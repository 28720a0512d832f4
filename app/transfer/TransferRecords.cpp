// The rows of the current controller and tightening unit in the results database.
#include "transfer/Transfer.h"

#include "database/ControllerRowStatements.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/SqlStatements.h"
#include "storage/StorageStack.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kTransferRecordsUnit = "Transfer";

// Texts are bound as empty texts rather than NULL, so that the row just inserted is found again by equality.
QVariant text(const QString& value)
{
    // In SQL a comparison with NULL is not true, so a row inserted with a NULL name would be
    // missed by a later select on that name. A text that is empty but not null is passed on as it
    // is.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}
} // namespace

// Runs one attempt on the results database through HeldFileWait, reports the time spent waiting
// and logs a final failure. The attempt may run more than once, so it must be repeatable from its
// start. Without a lastError function the error is taken from m_query, which must then exist;
// runStatement and readFirstRow test it before they come here.
bool Transfer::waitingForTheFile(const std::function<bool()>& attempt, const StatementRun::Log& log,
                                 const QString& detail, const std::function<QSqlError()>& lastError)
{
    // Copies of a QSqlDatabase refer to the same connection, so the rollback below acts on the
    // connection the attempt used. Without a database an invalid object stands in, which avoids
    // reading through a null pointer.
    QSqlDatabase* own = Datas::getInstance()->getDataBase();
    QSqlDatabase db = own ? *own : QSqlDatabase();
    // Filled in by the wait; as long as it stays 0 nothing is reported to the context.
    qint64 waitedMs = 0;
    // A write refused at its commit leaves the transaction it began open: that one is undone before the write is
    // tried again. A transaction the caller holds stays the caller's.
    const bool callersTransaction = GenericDataBase::isInTransaction(db);
    const bool passed = HeldFileWait::run(
        db, attempt, lastError ? lastError : [this] { return m_query->lastError(); }, m_context->resultsFileWatch(),
        waitedMs,
        [callersTransaction, &db] {
            if (!callersTransaction && GenericDataBase::isInTransaction(db))
                db.rollback();
        });
    // The wait is reported whether or not the attempt passed in the end. The controller pointer is
    // followed only after a null test or when hasCurrentTighteningUnit is true, which implies a
    // first controller; without a unit the report carries -1.
    if (waitedMs > 0) {
        const ControllerInfo* controller = m_controllerToRetrieve.isEmpty() ? nullptr : &m_controllerToRetrieve.first();
        m_context->addResultsFileWait(
            waitedMs, hasCurrentTighteningUnit() ? controller->m_tighteningUnits.first().first : -1,
            controller ? controller->m_controllerName : QString(), controller ? controller->m_address : QString());
    }
    // The final failure is logged from the same source the wait was judged by: the caller's error
    // where one is supplied, otherwise m_query.
    if (!passed && lastError)
        StatementRun::logText(log, QStringLiteral("SQL Error : ") + lastError().text() + detail);
    else if (!passed)
        StatementRun::logFailure(*m_query, log, detail);
    return passed;
}

// Fills the current controller's last results for an update run. m_storageObject.iId must already
// hold the row id of that controller, as doesCurrentControllerAlreadyExist or
// updateCurrentController leaves it.
bool Transfer::readLastResultsForUpdate()
{
    if (m_controllerToRetrieve.isEmpty()) {
        pushError(ERROR_CONTROLLER);
        return false;
    }
    // A reference into the controller entry, so the read writes straight into its retrieve
    // configuration and nothing has to be copied back.
    QMap<int, unsigned int>& lastResults = m_controllerToRetrieve.first().m_retrieveConfiguration.lastResults;
    QSqlError error;
    const bool read = waitingForTheFile(
        [&] {
            // Reset at each attempt, so that the error of a refused attempt is not taken for the
            // outcome of the next one.
            error = QSqlError();
            return Datas::getInstance()->getLastControllerResults(m_storageObject.iId, lastResults, &error);
        },
        STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit), QString(), [&error] { return error; });
    if (!read) {
        // A read that failed midway may have left some entries; they are dropped so that no
        // partial set is taken for the stored state.
        lastResults.clear();
        addStorageError(STORAGE_ERROR_CANT_TEST_SYSTEM, -1);
        pushError(ERROR_CONTROLLER);
    }
    return read;
}

bool Transfer::runStatement(const QString& statement, StatementRun::Bindings bindings, const StatementRun::Log& log,
                            const QString& detail)
{
    // Tested before the wait, because both the attempt and the default error source go through
    // m_query.
    if (!m_query) {
        StatementRun::logText(log, QStringLiteral("SQL Error : no results database") + detail);
        return false;
    }
    return waitingForTheFile([&] { return StatementRun::run(*m_query, statement, bindings); }, log, detail);
}

// True means that the statement ran, not that it found something: no match gives true with an
// empty row, a failed statement gives false. Callers have to test both.
bool Transfer::readFirstRow(const QString& statement, StatementRun::Bindings bindings, QVariantList& row,
                            const StatementRun::Log& log)
{
    // Emptied first, so that an early return cannot leave the row of an earlier statement;
    // storeNewController uses one list for two reads.
    row.clear();
    if (!m_query) {
        StatementRun::logText(log, QStringLiteral("SQL Error : no results database"));
        return false;
    }
    // Finished after: left active, the statement would keep its read lock on the results database until m_query
    // runs the next one, and the storage thread could commit nothing meanwhile (on the docking road the next one
    // may only come with the next tool).
    return waitingForTheFile([&] { return StatementRun::readFirstRow(*m_query, statement, bindings, row); }, log,
                             QString());
}

// Takes the first controller without a test, so callers make sure that the list is not empty. An
// iTUId of -1 stands for an error not tied to a particular tightening unit.
void Transfer::addStorageError(int code, int iTUId)
{
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    m_context->addStorageError(ContextError(code, iTUId, controller.m_controllerName, controller.m_address));
}

bool Transfer::hasCurrentTighteningUnit() const
{
    return !m_controllerToRetrieve.isEmpty() && !m_controllerToRetrieve.first().m_tighteningUnits.isEmpty();
}

// Announces the current controller in a fixed order: its type, the place given for this transfer,
// then the begin message. It needs a first controller, and m_storageObject.iId should be settled
// before the call, as both callers do.
void Transfer::pushControllerBegin()
{
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    QByteArray payload;
    intToPayload(controller.m_iType, payload);
    pushStorage(STORAGE_CONTROLLER_TYPE, payload);
    payload.clear();
    stringListToPayload(m_controllerLocation, &payload);
    pushStorage(STORAGE_CONTROLLER_PATH_GIVEN, payload);
    // Drops the unit of the preceding controller; the id stays -1 until a tightening unit is
    // stored or updated.
    m_storageObject.iTuId = -1;
    // A controller without a name is announced by its address.
    const QString& shown = controller.m_controllerName.isEmpty() ? controller.m_address : controller.m_controllerName;
    pushStorage(STORAGE_CONTROLLER_BEGIN, shown.toUtf8());
}

// Has three outcomes: false when the lookup failed, true with bFound false for a new controller,
// and true with bFound true for a stored one. Only in the last case are the path, the stored
// address and the ids filled in. The lookup uses the previous MAC address and serial number, not
// the current pair that storeNewController writes.
bool Transfer::doesCurrentControllerAlreadyExist(bool& bFound, QString& sPath, QString& sStoredAddress)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    bFound = false;
    if (m_controllerToRetrieve.isEmpty()) {
        pushError(ERROR_CONTROLLER);
        return false;
    }
    ControllerInfo& controller = m_controllerToRetrieve.first();
    QVariantList row;
    if (!readFirstRow(SQL_SELECT_CONTROLLER_BY_MAC_SERIAL,
                      {{":mac", controller.m_previousMacAddress}, {":sn", controller.m_previousSerialNumber}}, row,
                      STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit))) {
        addStorageError(STORAGE_ERROR_CANT_TEST_SYSTEM, -1);
        pushError(ERROR_CONTROLLER);
        return false;
    }
    if (row.isEmpty())
        return true;

    bFound = true;
    // The columns are taken by position: 0 id, 1 name, 2 working area, 3 assembly line, 4 factory,
    // 5 address. A change to the column order of the select must be repeated here.
    const QString name = row.at(1).toString();
    const QString area = row.at(2).toString();
    const QString line = row.at(3).toString();
    const QString factory = row.at(4).toString();
    sStoredAddress = row.at(5).toString();
    const int id = row.at(0).toInt();
    APP_DEBUG(kTransferRecordsUnit, QStringLiteral("Controller ") + controller.m_address
                                        + QStringLiteral("already exist in database as ") + sStoredAddress);
    // Appended, not assigned, so the caller should pass an empty path. Factory F, line L, area A
    // and name C give "F>L>A>C".
    sPath += factory + QLatin1Char('>') + line + QLatin1Char('>') + area + QLatin1Char('>') + name;
    // Both ids are set because both are used later: the unit statements bind m_storageObject.iId,
    // while updateCurrentController binds the controller's own m_iId.
    m_storageObject.iId = id;
    controller.m_iId = m_storageObject.iId;
    QByteArray payload;
    stringListToPayload(QStringList{factory, line, area, name}, &payload);
    pushStorage(STORAGE_CONTROLLER_PATH_STORED, payload);
    return true;
}

// Inserts the current controller at the end of its working area, then finds its row id by
// selecting the values just inserted.
bool Transfer::storeNewController()
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    // A new controller needs its whole place: factory, assembly line and working area.
    if (m_controllerLocation.size() < 3 || m_controllerToRetrieve.isEmpty()) {
        pushError(ERROR_CONTROLLER);
        return false;
    }
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    const QVariant factory = text(m_controllerLocation.at(0));
    const QVariant line = text(m_controllerLocation.at(1));
    const QVariant area = text(m_controllerLocation.at(2));

    // The new controller goes after the highest display order of its place: a highest order of 4
    // gives 5. No row keeps 0, while a row holding NULL converts to 0 and gives 1. A failed read
    // is only logged as a warning, since the order is not worth refusing the controller for.
    int order = 0;
    QVariantList row;
    if (readFirstRow(SQL_SELECT_MAX_DISPLAY_ORDER, {{":fact", factory}, {":asline", line}, {":workingArea", area}}, row,
                     STATEMENT_LOG(Loggable::WARNING, kTransferRecordsUnit))) {
        if (!row.isEmpty())
            order = row.at(0).toInt() + 1;
    }

    // One set of bindings serves both the insert and the select that reads the id back, so the two
    // cannot drift apart. The texts go through text() for the same reason.
    const StatementRun::Bindings values = {{":fact", factory},
                                           {":asline", line},
                                           {":workingArea", area},
                                           {":mac", text(controller.m_macAddress)},
                                           {":sn", text(controller.m_serialNumber)},
                                           {":name", text(controller.m_controllerName)},
                                           {":ip", text(controller.m_address)},
                                           {":type", controller.m_iType},
                                           {":softVersion", text(controller.m_softwareVersion)},
                                           {":isWkgrp", controller.m_bWorkgroup},
                                           {":iorder", order}};
    bool result = true;
    if (!runStatement(SQL_INSERT_CONTROLLER, values, STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit))) {
        // An id of -1 replaces that of an earlier controller, so later statements cannot attach
        // units to the wrong row.
        m_storageObject.iId = -1;
        addStorageError(STORAGE_ERROR_CANT_STORE_SYSTEM, -1);
        pushError(ERROR_CONTROLLER);
        result = false;
    } else {
        APP_DEBUG(kTransferRecordsUnit,
                  QStringLiteral("Controller ") + controller.m_address + QStringLiteral("inserted in database"));
        if (!readFirstRow(SQL_SELECT_CONTROLLER_ID, values, row,
                          STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit))) {
            m_storageObject.iId = -1;
            addStorageError(STORAGE_ERROR_CANT_STORE_SYSTEM, -1);
            pushError(ERROR_CONTROLLER);
            result = false;
        } else if (!row.isEmpty()) {
            m_storageObject.iId = row.at(0).toInt();
        } else {
            APP_WARNING(kTransferRecordsUnit,
                        QStringLiteral("No valid result for the last inserted controler id query"));
            m_storageObject.iId = -1;
        }
    }
    // Written through the list because the reference above is const. The controller and
    // m_storageObject now agree on the id, -1 after a failure included.
    m_controllerToRetrieve.first().m_iId = m_storageObject.iId;
    pushControllerBegin();
    return result;
}

// Refreshes a stored controller with one of three statements, chosen by the kind of run and by the
// address. The stored address comes from doesCurrentControllerAlreadyExist, which also sets the id
// bound here.
bool Transfer::updateCurrentController(const QString& sStoredAddress)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    if (m_controllerToRetrieve.isEmpty()) {
        pushError(ERROR_CONTROLLER);
        return false;
    }
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    // An update run at an unchanged or unknown stored address leaves place and address alone, so
    // it needs no location. If the stored address is A and the controller now has B, the row is
    // rewritten with its place, and three location entries are required.
    const bool shortUpdate = controller.m_retrieveConfiguration.bUpdate
                             && (sStoredAddress.isEmpty() || sStoredAddress == controller.m_address);
    if (!shortUpdate && m_controllerLocation.size() < 3) {
        // Moving the row needs the whole place of this transfer.
        pushError(ERROR_CONTROLLER);
        return false;
    }
    bool ok;
    if (shortUpdate) {
        // The row is addressed by its id; only name, software version and type are bound as new
        // values.
        ok = runStatement(SQL_UPDATE_CONTROLLER_BY_ID,
                          {{":name", text(controller.m_controllerName)},
                           {":softVersion", text(controller.m_softwareVersion)},
                           {":type", controller.m_iType},
                           {":cid", controller.m_iId}},
                          STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit));
    } else if (controller.m_address.isEmpty()) {
        // No address is bound here, so a controller that comes without one does not blank the
        // stored address. This statement and the next are given the MAC address and serial number
        // instead of the row id.
        ok = runStatement(SQL_UPDATE_CONTROLLER_WITHOUT_IP,
                          {{":fact", text(m_controllerLocation.at(0))},
                           {":asline", text(m_controllerLocation.at(1))},
                           {":workingArea", text(m_controllerLocation.at(2))},
                           {":name", text(controller.m_controllerName)},
                           {":softVersion", text(controller.m_softwareVersion)},
                           {":type", controller.m_iType},
                           {":mac", controller.m_macAddress},
                           {":sn", controller.m_serialNumber}},
                          STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit));
    } else {
        ok = runStatement(SQL_UPDATE_CONTROLLER_WITH_IP,
                          {{":fact", text(m_controllerLocation.at(0))},
                           {":asline", text(m_controllerLocation.at(1))},
                           {":workingArea", text(m_controllerLocation.at(2))},
                           {":name", text(controller.m_controllerName)},
                           {":ip", controller.m_address},
                           {":softVersion", text(controller.m_softwareVersion)},
                           {":type", controller.m_iType},
                           {":mac", controller.m_macAddress},
                           {":sn", controller.m_serialNumber}},
                          STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit));
    }
    if (!ok) {
        m_storageObject.iId = -1;
        addStorageError(STORAGE_ERROR_CANT_UPDATE_SYSTEM, -1);
        pushError(ERROR_CONTROLLER);
    } else {
        APP_DEBUG(kTransferRecordsUnit,
                  QStringLiteral("Controller ") + controller.m_address + QStringLiteral("updated in database"));
        m_storageObject.iId = controller.m_iId;
    }
    // Pushed after success and failure alike, once m_storageObject.iId holds either the row id or
    // -1.
    pushControllerBegin();
    return ok;
}

// The return value tells whether the lookup worked, bFound whether the unit is stored. The unit is
// looked up by its place within the controller of m_storageObject.iId, so the controller has to be
// stored first.
bool Transfer::doesCurrentTighteningUnitAlreadyExist(const int& iTUId, bool& bFound)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    bFound = false;
    QVariantList row;
    if (readFirstRow(SQL_COUNT_TIGHTENING_UNIT, {{":cIdentifier", m_storageObject.iId}, {":place", iTUId}}, row,
                     STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit))) {
        // value(0) on an empty list yields an invalid variant, which converts to 0: no row counts
        // as not found, without an index error.
        if (row.value(0).toInt() > 0) {
            bFound = true;
            APP_DEBUG(kTransferRecordsUnit, QStringLiteral("Tightening unit ") + QString::number(iTUId)
                                                + QStringLiteral("already exist in database"));
        }
        return true;
    }
    // The failure is still pushed without a current controller, but the storage error needs one
    // for its name and address.
    if (!m_controllerToRetrieve.isEmpty())
        addStorageError(STORAGE_ERROR_CANT_TEST_TIGHTENING_UNIT, iTUId);
    pushError(ERROR_TIGHTENING_UNIT);
    return false;
}

bool Transfer::storeNewTighteningUnit(int iTUId, const QString& sTUName)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    if (!hasCurrentTighteningUnit()) {
        APP_CRITICAL(kTransferRecordsUnit, QStringLiteral("Can't access controllers informations"));
        pushError(ERROR_TIGHTENING_UNIT);
        return false;
    }
    ControllerInfo& controller = m_controllerToRetrieve.first();
    // The name is put into the controller entry first, because the message pushed at the end takes
    // its text from there.
    controller.m_tighteningUnits.first().second = sTUName;
    bool ok = runStatement(
        SQL_INSERT_TIGHTENING_UNIT,
        {{":cIdentifier", m_storageObject.iId}, {":idInController", iTUId}, {":name", text(sTUName)}},
        STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit),
        QStringLiteral(":cIdentifier") + QString::number(m_storageObject.iId) + QStringLiteral(" , iTUId:")
            + QString::number(iTUId) + QStringLiteral(" , sTUName:") + sTUName
            + QStringLiteral(" , m_controllerToRetrieve[0].m_controllerName:") + controller.m_controllerName
            + QStringLiteral(" , m_controllerToRetrieve[0].m_address") + controller.m_address);
    if (!ok) {
        addStorageError(STORAGE_ERROR_CANT_STORE_TIGHTENING_UNIT, -1);
        pushError(ERROR_TIGHTENING_UNIT);
    }
    // The unit id is set before the message is pushed, replacing the -1 left by
    // pushControllerBegin.
    m_storageObject.iTuId = controller.m_tighteningUnits.first().first;
    pushStorage(STORAGE_NEW_TU, controller.m_tighteningUnits.first().second.toUtf8());
    return ok;
}

// Renames a unit that is already stored, found by controller id and place, and makes it the
// current one of m_storageObject.
bool Transfer::updateCurrentTighteningUnit(int iTUId, const QString& sTUName)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    const bool ok = runStatement(SQL_UPDATE_TIGHTENING_UNIT_NAME,
                                 {{":name", text(sTUName)}, {":cIdentifier", m_storageObject.iId}, {":place", iTUId}},
                                 STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit),
                                 QStringLiteral(" - iTUId:") + QString::number(iTUId) + QStringLiteral(" - sTUName:")
                                     + sTUName);
    if (!ok) {
        if (!m_controllerToRetrieve.isEmpty())
            addStorageError(STORAGE_ERROR_CANT_CREATE_TIGHTENING_UNIT, -1);
        pushError(ERROR_TIGHTENING_UNIT);
    }
    // Stays empty when there is no current unit; the message is then pushed without a name and
    // iTuId keeps its value.
    QByteArray payload;
    if (hasCurrentTighteningUnit()) {
        const ControllerInfo::TighteningUnit& unit = m_controllerToRetrieve.first().m_tighteningUnits.first();
        m_storageObject.iTuId = unit.first;
        payload = unit.second.toUtf8();
    } else {
        APP_CRITICAL(kTransferRecordsUnit, QStringLiteral("Can't access controllers informations"));
    }
    pushStorage(STORAGE_UPDATED_TU, payload);
    return ok;
}

// Stores the first tightening unit of the first controller: looks it up, then renames or inserts
// it. The controller's row must be settled before, since the statements bind its id.
void Transfer::storeCurrentTighteningUnit()
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    if (!hasCurrentTighteningUnit())
        return;
    // A copy, because storeNewTighteningUnit writes the name into the very list entry that a
    // reference would point to.
    const ControllerInfo::TighteningUnit unit = m_controllerToRetrieve.first().m_tighteningUnits.first();
    // The storage thread may still be writing the previous unit: it commits and waits while this row is written,
    // instead of this thread waiting until it has stored everything queued.
    m_context->setTransferWriteWaiting(true);
    bool found = false;
    bool stored = false;
    // If the lookup itself fails, nothing is written: inserting without knowing whether the unit
    // exists could store it twice.
    if (doesCurrentTighteningUnitAlreadyExist(unit.first, found))
        stored = found ? updateCurrentTighteningUnit(unit.first, unit.second)
                       : storeNewTighteningUnit(unit.first, unit.second);
    // Withdrawn on success and failure alike and before the notice below, so that the storage
    // thread is not held back longer than the row's own statements need.
    m_context->setTransferWriteWaiting(false);
    // The end of the unit is announced only when its row was written; otherwise the methods called
    // above have already pushed ERROR_TIGHTENING_UNIT.
    if (stored)
        pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
}

// Leaves sPath and iType untouched when the read fails or finds no row, so the caller has to give
// both a starting value and cannot tell the two cases apart.
void Transfer::getControllerPath(const int& iControllerId, QString& sPath, int& iType)
{
    APP_DEBUG(kTransferRecordsUnit, QString());
    QVariantList row;
    if (!readFirstRow(ControllerRowStatements::controllerPath(), {{":cIdentifier", iControllerId}}, row,
                      STATEMENT_LOG(Loggable::CRITICAL, kTransferRecordsUnit)))
        return;
    if (row.isEmpty())
        return;
    // Assigned, unlike the path in doesCurrentControllerAlreadyExist, so earlier content is
    // replaced. Columns 0 to 3 form the path in the order selected, and column 4 is the type.
    sPath = row.at(0).toString() + QLatin1Char('>') + row.at(1).toString() + QLatin1Char('>') + row.at(2).toString()
            + QLatin1Char('>') + row.at(3).toString();
    iType = row.at(4).toInt();
}
