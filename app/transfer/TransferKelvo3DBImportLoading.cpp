// TransferKelvo3DBImport: loading an export and describing the controller that made it.
#include "transfer/TransferKelvo3DBImport.h"

#include "database/ControllerRowStatements.h"
#include "database/Datas.h"
#include "database/StatementRun.h"
#include "database/Kelvo3ParamsDataBase.h"
#include "database/Kelvo3ResultsDataBase.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Loads an export and works out which controller made it and whether that controller is already
// stored. loadDatabase() comes first: it drops the previous load, extracts the archive and creates
// the two database objects that the status, comparison and description methods read. The
// description is built on first demand and kept in m_controllerToRetrieve until the next load.
// During the run, readWhetherStored() renews its stored id and address, and getOldControllerPath()
// uses that id.
const char* const kTransferKelvo3DBImportLoadingUnit = "TransferKelvo3DBImport";
// The address of a controller read from its export: the export names none.
const QString kNoAddress = QStringLiteral("0.0.0.0");

// No object gives the same status as a missing file, so a caller can ask before a load or after
// one that stopped early.
int statusOf(const ControllerExportDataBase* database)
{
    return database ? database->getErrorCode() : 1;
}
} // namespace

// The whole name is compared, ignoring case: "KELVO3 TWIN" gives 2, "kelvo3 twin 2" gives -1. A
// listed name may also give -1, so that result does not prove the name is absent from the table.
int TransferKelvo3DBImport::controllerTypeFromName(const QString& name)
{
    // Two names give 4; no name gives 3, 5 or 7.
    static const struct {
        const char* name;
        int type;
    } kTypes[] = {{"kelvo3 function", 0}, {"kelvo3 vision", 1}, {"kelvo3 twin", 2},
                  {"kelvo3 station", 4},  {"sarnet-w", 4},      {"sarnet-x", 6},
                  {"sarnet-D", 9},        {"kelvo3 multi", -1}, {"orvik", 8}};
    for (const auto& entry : kTypes)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    return -1;
}

bool TransferKelvo3DBImport::loadDatabase(const QString& sZipFile, const std::function<bool()>& stopped)
{
    APP_DEBUG(kTransferKelvo3DBImportLoadingUnit, QStringLiteral(": sZipFile =") + sZipFile);
    // The kept description belongs to the previous export; left in place, getControllerInfo()
    // would return it for the new one.
    m_controllerToRetrieve.clear();
    releaseDatabases();
    const ExportArchive::EStatus status = m_archive.extract(sZipFile, stopped);
    // On these three outcomes no database object is created, so both statuses read 1 and isReady()
    // stays false.
    if (status == ExportArchive::ARCHIVE_NOT_OPENED || status == ExportArchive::ARCHIVE_NO_FOLDER
        || status == ExportArchive::ARCHIVE_STOPPED)
        return false;
    // Both are loaded even when the archive was refused: the missing files then read as status 1.
    const QString folder = m_archive.folder();
    // Each result goes into its own variable because a direct && would skip the second load after
    // a failed first one. The results database would then have no object, its status would read 1
    // whatever its file holds, and the refusal below would use a null pointer.
    const bool params = loadParamDatabase(folder);
    const bool results = loadResultDatabase(folder);
    // An entry refused for its size is no missing file: it reads as a database that cannot be used.
    if (status == ExportArchive::ARCHIVE_ENTRY_TOO_LARGE) {
        if (m_archive.refusedEntry() == ExportArchive::PARAMS_ENTRY)
            m_paramDatabase->refuseAsTooLarge();
        else
            m_resultDatabase->refuseAsTooLarge();
    }
    return params && results;
}

bool TransferKelvo3DBImport::loadParamDatabase(const QString& folder)
{
    // The old object is destroyed before the new one is built. With the assignment alone, the new
    // one would be constructed while the old one still existed.
    m_paramDatabase.reset();
    m_paramDatabase = std::make_unique<Kelvo3ParamsDataBase>(folder);
    return m_paramDatabase->isValid();
}

bool TransferKelvo3DBImport::loadResultDatabase(const QString& folder)
{
    m_resultDatabase.reset();
    m_resultDatabase = std::make_unique<Kelvo3ResultsDataBase>(folder);
    return m_resultDatabase->isValid();
}

int TransferKelvo3DBImport::getParamDatabaseStatus() const
{
    return statusOf(m_paramDatabase.get());
}

int TransferKelvo3DBImport::getResultDatabaseStatus() const
{
    return statusOf(m_resultDatabase.get());
}

bool TransferKelvo3DBImport::loadParamControllerInfos()
{
    return m_paramDatabase && m_paramDatabase->loadControllerInfos();
}

bool TransferKelvo3DBImport::loadResultControllerInfos()
{
    return m_resultDatabase && m_resultDatabase->loadControllerInfos();
}

bool TransferKelvo3DBImport::isSameController() const
{
    // With either database absent there is nothing to compare, and the answer is no.
    if (!m_paramDatabase || !m_resultDatabase)
        return false;
    return m_paramDatabase->getMacAddress() == m_resultDatabase->getMacAddress()
           && m_paramDatabase->getSerialNumber() == m_resultDatabase->getSerialNumber();
}

void TransferKelvo3DBImport::releaseDatabases()
{
    // The databases go before the folder, because their files lie in it and an open file can
    // prevent its removal on some platforms. The controller description is left in place.
    m_paramDatabase.reset();
    m_resultDatabase.reset();
    m_archive.removeFolder();
}

ControllerInfo TransferKelvo3DBImport::getControllerInfo(const HeldFileWait::Watch* held, bool* lookUpFailed)
{
    // A description already present short-circuits the look-up, so held is then unused. If a first
    // call fails its look-up, it reports so but keeps the description; a second call returns that
    // description and reports no failure.
    const bool lookedUp = !m_controllerToRetrieve.isEmpty() || createControllerInfo(held);
    if (lookUpFailed)
        *lookUpFailed = !lookedUp;
    return m_controllerToRetrieve.isEmpty() ? ControllerInfo() : m_controllerToRetrieve.first();
}

bool TransferKelvo3DBImport::createControllerInfo(const HeldFileWait::Watch* held)
{
    if (!m_paramDatabase || !m_resultDatabase) {
        APP_CRITICAL(kTransferKelvo3DBImportLoadingUnit, QStringLiteral("Kelvo3 dabase NULL"));
        // No look-up ran, so none failed. The list stays empty and getControllerInfo() returns a
        // default record.
        return true;
    }
    ControllerInfo info;
    info.m_address = kNoAddress;
    info.m_retrieveConfiguration.iSource = STORAGE_SOURCE_CONTROLLER_DATABASE;
    info.m_controllerName = m_paramDatabase->getControllerName();
    info.m_iType = controllerTypeFromName(m_paramDatabase->getControllerType());
    info.setMacAddress(m_paramDatabase->getMacAddress());
    info.m_serialNumber = m_paramDatabase->getSerialNumber();
    info.m_softwareVersion = m_paramDatabase->getControllerVersion();
    // The look-up writes straight into the record. When no row matches, the address set above
    // remains, bUpdate is false and the id is -1.
    const bool lookedUp = doesCurrentControllerAlreadyExist(info.m_macAddress, info.m_serialNumber, info.m_address,
                                                            info.m_retrieveConfiguration.bUpdate, info.m_iId, held);
    // Added even after a failed look-up, so the window has something to show; the run reads the
    // stored state again in readWhetherStored().
    m_controllerToRetrieve.append(info);
    return lookedUp;
}

// The return value tells whether the query ran, and exists whether a row was found. Both outputs
// are reset first, so a failure reads as not stored; ip changes only when a row is found.
bool TransferKelvo3DBImport::doesCurrentControllerAlreadyExist(const QString& mac, const QString& serial, QString& ip,
                                                               bool& exists, int& id, const HeldFileWait::Watch* held)
{
    APP_DEBUG(kTransferKelvo3DBImportLoadingUnit, QString());
    exists = false;
    id = -1;
    Datas* datas = Datas::getInstance();
    std::unique_ptr<QSqlQuery> query(datas->createQuery(false));
    QSqlDatabase* db = datas->getDataBase();
    if (!query || !db) {
        APP_CRITICAL(kTransferKelvo3DBImportLoadingUnit, QStringLiteral("SQL Error : no results database"));
        return false;
    }
    // The statement and its values are wrapped together so that the wait can run the whole of it
    // again after a try that met a held file.
    const auto read = [&] {
        return StatementRun::run(*query, ControllerRowStatements::controllerIdAndAddress(),
                                 {{":mac", mac}, {":sn", serial}});
    };
    const auto error = [&] { return query->lastError(); };
    qint64 waitedMs = 0;
    if (!(held ? HeldFileWait::run(*db, read, error, *held, waitedMs) : read())) {
        StatementRun::logFailure(*query, STATEMENT_LOG(Loggable::CRITICAL, kTransferKelvo3DBImportLoadingUnit));
        return false;
    }
    if (query->next()) {
        exists = true;
        APP_DEBUG(kTransferKelvo3DBImportLoadingUnit, QStringLiteral("Controller ") + mac + QLatin1Char(' ') + serial
                                                          + QStringLiteral("] already exist in database"));
        id = query->value(0).toInt();
        ip = query->value(1).toString();
    }
    return true;
}

// Needs a current controller, which processRequest() has checked. On failure the record keeps the
// id, address and bUpdate it had.
bool TransferKelvo3DBImport::readWhetherStored()
{
    ControllerInfo& controller = m_controllerToRetrieve.first();
    QVariantList row;
    if (!readFirstRow(ControllerRowStatements::controllerIdAndAddress(),
                      {{":mac", controller.m_macAddress}, {":sn", controller.m_serialNumber}}, row,
                      STATEMENT_LOG(Loggable::CRITICAL, kTransferKelvo3DBImportLoadingUnit))) {
        m_context->addStorageError(
            ContextError(STORAGE_ERROR_CANT_TEST_SYSTEM, -1, controller.m_controllerName, controller.m_address));
        pushError(ERROR_CONTROLLER);
        return false;
    }
    // A successful read without a match is no error: a row with id and address means stored, an
    // empty one means new.
    controller.m_retrieveConfiguration.bUpdate = row.size() >= 2;
    if (controller.m_retrieveConfiguration.bUpdate) {
        controller.m_iId = row.at(0).toInt();
        controller.m_address = row.at(1).toString();
    } else {
        // The look-up at load may have found a row that has since gone; its id and address must
        // not stay in a controller about to be stored as new.
        controller.m_iId = -1;
        controller.m_address = kNoAddress;
    }
    return true;
}

// Adds three entries or none: a missing query, an empty controller list, a failed read and a short
// row each leave path as it was.
void TransferKelvo3DBImport::getOldControllerPath(QStringList& path)
{
    APP_DEBUG(kTransferKelvo3DBImportLoadingUnit, QString());
    if (!m_query || m_controllerToRetrieve.isEmpty())
        return;
    // Read and finished at once: the import keeps this query for its whole run.
    QVariantList row;
    if (readFirstRow(ControllerRowStatements::controllerPlace(), {{":id", m_controllerToRetrieve.first().m_iId}}, row,
                     STATEMENT_LOG(Loggable::CRITICAL, kTransferKelvo3DBImportLoadingUnit))
        && row.size() >= 3)
        path << row.at(0).toString() << row.at(1).toString() << row.at(2).toString();
}
