// TransferKelvo3DBImport: the steps of an import run.
#include "transfer/TransferKelvo3DBImport.h"

#include "database/Kelvo3ParamsDataBase.h"
#include "database/Kelvo3ResultsDataBase.h"
#include "storage/StorageStack.h"
#include "transferbase/ETransferAction.h"
#include "transferbase/RequestObject.h"
#include "transferbase/TransferPayload.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSet>

#include <algorithm>

namespace {
// Carries out an import run, one request at a time. processRequest() screens the request kind; the
// controller step stores or updates the controller, gathers the tightening units from both export
// databases and requests the first unit. A table request then filters the names of one unit and
// either emits them with the open connection or reports that there is nothing to retrieve. The
// steps share the first entry of m_controllerToRetrieve, so that list has to be filled and both
// databases loaded before the run starts.
const char* const kTransferKelvo3DBImportUnit = "TransferKelvo3DBImport";

// The form of a table name of each kind but PSets; the first capture is the tightening-unit number.
const QRegularExpression& tablePattern(int requestKind)
{
    // Nine digits at most keep the captured number within an int: 999999999 fits, so toInt() on it
    // cannot overflow. The anchors refuse a name with text before or after the form.
    static const QRegularExpression results(QStringLiteral("^TightResults_TU([0-9]{1,9})$"));
    static const QRegularExpression apResults(QStringLiteral("^APResults_TU([0-9]{1,9})$"));
    // OK and NOK sit in a non-capturing group, so the unit stays capture 1 as in the other two
    // patterns: "CurvesNOK_TU2_TOOL1" gives 2.
    static const QRegularExpression curves(QStringLiteral("^Curves(?:OK|NOK)_TU([0-9]{1,9})_TOOL[A-Za-z0-9_]*$"));
    switch (requestKind) {
    case TransferKelvo3DBImport::REQUEST_RESULT_TABLES:
        return results;
    case TransferKelvo3DBImport::REQUEST_AP_RESULT_TABLES:
        return apResults;
    default:
        return curves;
    }
}

// The unit of a PSet table: a plain name holding "PSet", whose number follows its first "_TU" up to the end
// or the next "_TU"; -1 for any other name.
int psetTableUnit(const QString& table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const int at = table.indexOf(QLatin1String("_TU"));
    if (at < 0 || !table.contains(QLatin1String("PSet")) || !plain.match(table).hasMatch())
        return -1;
    // Skips the three characters of "_TU". "PSet_TU2_TU1" leaves "2_TU1", which is cut at the next
    // "_TU" to "2"; "PSet_TU2_x" leaves "2_x", which is no number and gives -1.
    QString number = table.mid(at + 3);
    const int next = number.indexOf(QLatin1String("_TU"));
    if (next >= 0)
        number = number.left(next);
    return digits.match(number).hasMatch() ? number.toInt() : -1;
}
} // namespace

TransferKelvo3DBImport::TransferKelvo3DBImport(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, ItemRetriever** retrievers, QObject* parent)
    : Transfer(communicationStack, context, storageStack, retrievers, parent)
{
    m_storageObject.eSource = STORAGE_SOURCE_CONTROLLER_DATABASE;
}

TransferKelvo3DBImport::~TransferKelvo3DBImport() = default;

bool TransferKelvo3DBImport::isReady()
{
    // Tests that both database objects exist, not that their content is valid; validity is the
    // result of loadDatabase().
    return Transfer::isReady() && m_paramDatabase && m_resultDatabase;
}

void TransferKelvo3DBImport::doTransfer()
{
    // An export describes a single controller, so the count is fixed and is announced before the
    // base starts the run.
    emit sg_controllerCount(1);
    Transfer::doTransfer();
}

void TransferKelvo3DBImport::transferFinished()
{
    // The base ends the run while the databases are still open. After the release isReady() is
    // false until another load.
    Transfer::transferFinished();
    releaseDatabases();
}

// Units are compared as numbers, not as text. For REQUEST_RESULT_TABLES and unit 3,
// "TightResults_TU3" and "TightResults_TU03" are kept, while "TightResults_TU4" and
// "APResults_TU3" are dropped. The order of the list is preserved.
QStringList TransferKelvo3DBImport::tablesOfUnit(int requestKind, int tu, const QStringList& tables)
{
    QStringList kept;
    const QRegularExpression& pattern = tablePattern(requestKind);
    for (const QString& table : tables) {
        bool ofUnit = false;
        if (requestKind == REQUEST_PSET_TABLES) {
            ofUnit = psetTableUnit(table) == tu;
        } else {
            const QRegularExpressionMatch match = pattern.match(table);
            ofUnit = match.hasMatch() && match.captured(1).toInt() == tu;
        }
        // Names come from the imported file, so the log takes at most 64 characters of a rejected
        // one.
        if (ofUnit)
            kept << table;
        else
            APP_WARNING(kTransferKelvo3DBImportUnit, QStringLiteral("table ignored: ") + table.left(64));
    }
    return kept;
}

// With PSet units 2 and 1 and result tables for units 5, 1 and 3, the list is 2, 1, 3, 5.
QList<int> TransferKelvo3DBImport::exportUnits() const
{
    QList<int> units;
    const auto addUnits = [&units](int kind, const QMap<int, QStringList>& tables) {
        // A unit already listed, from the PSets or an earlier kind, is skipped before its names
        // are filtered, so it is not added twice.
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            if (!units.contains(it.key()) && !tablesOfUnit(kind, it.key(), it.value()).isEmpty())
                units << it.key();
    };
    if (m_paramDatabase) {
        const QMap<int, QStringList> psets = m_paramDatabase->getPsetTables();
        // A unit without an entry in the map gets an empty list from value() and is left out.
        for (int unit : m_paramDatabase->getTighteningUnits())
            if (!tablesOfUnit(REQUEST_PSET_TABLES, unit, psets.value(unit)).isEmpty())
                units << unit;
    }
    if (m_resultDatabase) {
        // Marks where the units known from results alone begin, so that the sort leaves the PSet
        // order in front untouched.
        const int first = units.size();
        addUnits(REQUEST_RESULT_TABLES, m_resultDatabase->getTighteningResultTables());
        addUnits(REQUEST_AP_RESULT_TABLES, m_resultDatabase->getApResultTables());
        addUnits(REQUEST_CURVE_TABLES, m_resultDatabase->getCurveTables());
        std::sort(units.begin() + first, units.end());
    }
    return units;
}

void TransferKelvo3DBImport::processRequest(RequestObject* request)
{
    const int kind = request->getKind();
    APP_DEBUG(kTransferKelvo3DBImportUnit, QStringLiteral("request kind ") + QString::number(kind));
    switch (kind) {
    case REQUEST_NEXT_CONTROLLER:
    case REQUEST_TIGHTENING_UNIT:
    case REQUEST_RESULT_TABLES:
    case REQUEST_PSET_TABLES:
    case REQUEST_AP_RESULT_TABLES:
    case REQUEST_CURVE_TABLES:
        break;
    // These kinds are dropped silently, whereas a kind listed nowhere is logged as critical.
    case 1:
    case 2:
    case 3:
    case 11:
    case 13:
    case 16:
    case 19:
    case 21:
        return;
    default:
        APP_CRITICAL(kTransferKelvo3DBImportUnit, QStringLiteral("Case not managed"));
        return;
    }
    // The steps below call first() on this list, which is not allowed on an empty one.
    if (m_controllerToRetrieve.isEmpty()) {
        APP_CRITICAL(kTransferKelvo3DBImportUnit, QStringLiteral("No controller to import"));
        pushError(ERROR_CONTROLLER);
        return;
    }
    switch (kind) {
    case REQUEST_NEXT_CONTROLLER: {
        APP_DEBUG(kTransferKelvo3DBImportUnit, QStringLiteral("Request connection to controller"));
        m_storageObject.iId = -1;
        m_storageObject.iTuId = -1;
        pushStorage(STORAGE_NEXT_CONTROLLER, m_controllerToRetrieve.first().m_address.toUtf8());
        connectController();
        break;
    }
    case REQUEST_TIGHTENING_UNIT:
        storeCurrentTighteningUnit();
        break;
    // For the table kinds the value of the request is the tightening unit.
    default:
        processTableRequest(kind, request->getValue());
        break;
    }
}

// A stored controller is updated and a new one inserted; the acknowledgement and the units follow
// once that succeeded. Each early return ends the step before them.
void TransferKelvo3DBImport::connectController()
{
    // The configuration window's look-up may have been given up for a file another program held: taken as it was,
    // it would have the stored controller stored again as a new one.
    if (!readWhetherStored())
        return;
    ControllerInfo& controller = m_controllerToRetrieve.first();
    if (controller.m_retrieveConfiguration.bUpdate) {
        QStringList path;
        // Relies on the row id that readWhetherStored() has just set. When the place cannot be
        // read the path stays empty and is posted that way.
        getOldControllerPath(path);
        QByteArray payload;
        stringListToPayload(path, &payload);
        pushStorage(STORAGE_CONTROLLER_PATH_STORED, payload);
        // With the address left empty the stored row keeps its address; only name, version and type change.
        const QString address = controller.m_address;
        controller.m_address.clear();
        // The address is put back before the result is tested, so the record holds it again after
        // a failed update too.
        const bool updated = updateCurrentController(QString());
        m_controllerToRetrieve.first().m_address = address;
        if (!updated)
            return;
        const ControllerInfo& current = m_controllerToRetrieve.first();
        pushStorage(STORAGE_CONTROLLER_BEGIN, current.m_controllerName.toUtf8());
        pushStorage(STORAGE_CONTROLLER_ADDRESS, current.m_address.toUtf8());
    } else {
        if (!storeNewController())
            return;
        pushStorage(STORAGE_CONTROLLER_BEGIN, m_controllerToRetrieve.first().m_controllerName.toUtf8());
    }
    emit sg_connectionAck();
    retrieveTighteningUnits();
}

void TransferKelvo3DBImport::retrieveTighteningUnits()
{
    ControllerInfo& controller = m_controllerToRetrieve.first();
    for (int unit : exportUnits())
        controller.m_tighteningUnits.append(ControllerInfo::TighteningUnit(unit, QString()));
    QByteArray payload;
    // The count is posted before the placeholder below is added: without units, 0 is posted
    // although the list then holds one entry, unit -1.
    intToPayload(controller.m_tighteningUnits.size(), payload);
    pushStorage(STORAGE_TU_COUNT, payload);
    if (controller.m_tighteningUnits.isEmpty()) {
        controller.m_tighteningUnits.append(ControllerInfo::TighteningUnit(-1, QString()));
        pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
        return;
    }
    // Queues the first unit's request alone; the other units wait in the controller record.
    const ControllerInfo::TighteningUnit& first = controller.m_tighteningUnits.first();
    pushRequest(REQUEST_TIGHTENING_UNIT, first.first, first.second, QString());
}

// A request ends in one of two ways: one signal carrying the tables, or pushRetrieveFinished()
// with the action of its kind.
void TransferKelvo3DBImport::processTableRequest(int kind, int tu)
{
    ControllerExportDataBase* database = nullptr;
    QMap<int, QStringList> tables;
    int action = TRANSFER_ACTION_CURVES;
    switch (kind) {
    case REQUEST_RESULT_TABLES:
        database = m_resultDatabase.get();
        if (m_resultDatabase)
            tables = m_resultDatabase->getTighteningResultTables();
        action = TRANSFER_ACTION_TIGHTENING_RESULTS;
        break;
    case REQUEST_PSET_TABLES:
        database = m_paramDatabase.get();
        if (m_paramDatabase)
            tables = m_paramDatabase->getPsetTables();
        action = TRANSFER_ACTION_PSETS;
        break;
    case REQUEST_AP_RESULT_TABLES:
        database = m_resultDatabase.get();
        if (m_resultDatabase)
            tables = m_resultDatabase->getApResultTables();
        action = TRANSFER_ACTION_AP_RESULTS;
        break;
    // Curves are the default here, in tablePattern() and in the emit below. A new table kind needs
    // its own case in these places, or it would be treated as curves.
    default:
        database = m_resultDatabase.get();
        if (m_resultDatabase)
            tables = m_resultDatabase->getCurveTables();
        break;
    }
    // A missing database and a unit without tables both give an empty list and leave through the
    // branch below, so database is not null once that branch is passed.
    const QStringList kept = database ? tablesOfUnit(kind, tu, tables.value(tu)) : QStringList();
    if (kept.isEmpty()) {
        if (kind == REQUEST_CURVE_TABLES)
            APP_DEBUG(kTransferKelvo3DBImportUnit,
                      QStringLiteral("table name not found for tu ") + QString::number(tu));
        pushRetrieveFinished(action);
        return;
    }
    const ControllerInfo info = m_controllerToRetrieve.first();
    // A copied QSqlDatabase still refers to the same connection, so receivers read from the
    // database that transferFinished() closes. The controller record, in contrast, is a separate
    // copy.
    const QSqlDatabase connection = *database->getDataBase();
    switch (kind) {
    case REQUEST_RESULT_TABLES:
        emit sg_TighteningResultAnswer(kept, info, connection);
        break;
    case REQUEST_PSET_TABLES:
        emit sg_psetAnswer(kept, info, connection);
        break;
    case REQUEST_AP_RESULT_TABLES:
        emit sg_APResultAnswer(kept, info, connection);
        break;
    default:
        emit sg_CurveAnswer(kept, info, connection);
        break;
    }
}

#include "moc_TransferKelvo3DBImport.cpp"
