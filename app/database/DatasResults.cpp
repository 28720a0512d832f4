// Datas: the last stored result number per tightening unit and the labels of the database columns.
#include "database/Datas.h"

#include "database/ArchivedNewest.h"

#include "utils/AppLog.h"

#include <QCoreApplication>
#include <mutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {
const char* const kDatasResultsUnit = "Datas";

// One translated label shared by several columns, so a key is looked up once however many columns
// carry it.
struct LabelRow {
    const char* key;
    // Only a view: the array behind it lives as long as the row it initialises. That holds for the
    // static table below; a copy must not outlive its source row.
    std::initializer_list<const char*> columns;
};

// Dictionary key -> the column names it labels; a null key gives an empty label.
const LabelRow kLabels[] = {
    {"DCT_MOT_RESULTS", {"GUID", "res_resNum", "tools_resNum"}},
    {"DCT_MOT_ASSEMBLY_LINE", {"as_name", "ctrl_assemblyLine"}},
    {"DCT_MOT_MAC_ADDRESS", {"ctrl_MAC", "tUnint_cMAC", "res_cMAC", "tools_cMAC", "curve_cMAC"}},
    {"DCT_MOT_SERIAL_NUMBER", {"ctrl_serial", "tUnint_cSerial", "res_cSerial", "tools_cSerial", "curve_cSerial"}},
    {"DCT_MOT_SYSTEM", {"ctrl_name"}},
    {"DCT_MOT_IP_ADDRESS", {"ctrl_IP"}},
    {"DCT_MOT_SYSTEM_TYPE", {"ctrl_type"}},
    {"DCT_MOT_SOFTWARE_VERSION", {"ctrl_softVers"}},
    {"DCT_MOT_WORKING_AREA", {"ctrl_workingArea"}},
    {"DCT_MOT_FACTORY", {"ctrl_factory"}},
    {"DCT_MOT_TIGHTENING_UNIT", {"tUnint_ID", "res_tuID", "tools_tuID", "curve_tuID"}},
    {"DCT_MOT_TIGHTENING_UNIT_NAME", {"tUnint_name"}},
    {"DCT_MOT_ASSEMBLY_PROCESS", {"ap_GUID", "ap_name", "ap_markup", "res_apNum"}},
    {"DCT_MOT_IDENTIFIERS_SZ15", {"ap_num"}},
    {"DCT_MOT_STATUS", {"ap_status", "res_status"}},
    {"DCT_MOT_TIME", {"ap_date", "Pset_date", "res_time"}},
    {"DCT_MOT_OFFSET", {"tools_lastTorqueOffset"}},
    {"DCT_MOT_PSET", {"Pset_GUID", "res_psetNum"}},
    {"DCT_MOT_STEPS", {"Pset_nbStep"}},
    {"DCT_MOT_PSET_VERSION", {"Pset_version"}},
    {"DCT_MOT_PSET_NAME", {"Pset_name"}},
    {"DCT_MOT_TIGHT_RESULTS", {"res_GUID", "curve_resGUID"}},
    {"DCT_MOT_DATE", {"res_date"}},
    {"DCT_MOT_MULTI_CURVES_SELECTION", {"curves_selection"}},
    {"DCT_MOT_RESULT_TYPE", {"res_type"}},
    {"DCT_MOT_STEP_NUMBER", {"res_lastStepNo"}},
    {"DCT_MOT_TOOL", {"tools_spindleID", "curve_spindleID"}},
    {"DCT_MOT_LAST_SPINDLE_STEP", {"tools_lastStepNo"}},
    {"DCT_MOT_TORQUE", {"tools_lastTorqueValue"}},
    {"DCT_MOT_ANGLE", {"tools_lastAngleValue"}},
    {"DCT_MOT_TORQUE_TREND", {"tools_lastTorqueTrend"}},
    {"DCT_MOT_ANGLE_TREND", {"tools_lastAngleTrend"}},
    {"DCT_MOT_SPINDLE_SERIAL", {"tools_spindleSerial"}},
    {"DCT_MOT_CURVES", {"curve_GUID"}},
    {"",
     {"Pset_markup", "res_psetGUID", "res_apGUID", "res_spindleCount", "res_markup", "tools_resGUID", "curve_markup"}},
};

const QString SQL_UNITS_OF_CONTROLLER = QStringLiteral(
    "SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=:cuid");
// Returns the controller's identifier beside each unit, because the maximum below is asked by that
// identifier and not by MAC and serial.
const QString SQL_UNITS_OF_MAC_SERIAL = QStringLiteral(
    "SELECT tUnint_ID, ctrl_uniqueIdentifier FROM TighteningUnits_table JOIN Controllers_table ON "
    "tUnint_cUniqueIdentifier=ctrl_uniqueIdentifier WHERE ctrl_MAC=:mac AND ctrl_serial=:serial");
// An aggregate without GROUP BY gives one row even when nothing matches. Its value is then NULL,
// which toUInt() reads as 0.
const QString SQL_MAX_RESULT_OF_UNIT = QStringLiteral(
    "SELECT MAX(res_resNum) FROM Result_table WHERE res_cUniqueIdentifier=:cUID AND res_tuID=:TuId");
} // namespace

// Walks the controller's units and asks the newest number of each. False means the map may lack
// units or be empty, so a missing unit then does not prove that it has no results.
bool Datas::getLastControllerResults(const int& controllerId, QMap<int, unsigned int>& lastResults, QSqlError* error)
{
    // Cleared before anything can fail, so that an early return leaves an empty map and not the
    // caller's earlier numbers.
    lastResults.clear();
    std::unique_ptr<QSqlQuery> units(createQuery(false));
    // A second query, since the first is still being walked while this one runs for each unit.
    std::unique_ptr<QSqlQuery> maximum(createQuery(false));
    if (!units || !maximum)
        return false;
    // Within writeAtOnce a refusal for a lock is noted for the caller's tries, and left out of the log.
    const auto failed = [error](const QSqlQuery& query) {
        // Each failure overwrites the one before, so after several failed units the caller sees
        // the last error.
        if (error)
            *error = query.lastError();
        if (!noteRefusal(query.lastError()))
            APP_DEBUG(kDatasResultsUnit,
                      QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
    };
    units->prepare(SQL_UNITS_OF_CONTROLLER);
    units->bindValue(QStringLiteral(":cuid"), controllerId);
    if (!units->exec()) {
        failed(*units);
        return false;
    }
    // Prepared once and run again for each unit with new bound values.
    maximum->prepare(SQL_MAX_RESULT_OF_UNIT);
    // A unit's newest result that an archive took away still bounds what the update asks for: without it the update
    // would fetch the archived results again.
    QMap<int, unsigned int> archived;
    QSqlError archivedError;
    // Read before the walk and given up on failure: numbers taken from the results table alone
    // could be too low.
    if (!ArchivedNewest::readNumbers(*getDataBase(), controllerId, archived, archivedError)) {
        if (error)
            *error = archivedError;
        noteRefusal(archivedError);
        return false;
    }
    bool complete = true;
    while (units->next()) {
        const QVariant unit = units->value(0);
        APP_DEBUG(kDatasResultsUnit, QStringLiteral("Tightening Unit ") + unit.toString());
        maximum->bindValue(QStringLiteral(":TuId"), unit);
        maximum->bindValue(QStringLiteral(":cUID"), controllerId);
        if (!maximum->exec()) {
            failed(*maximum);
            // The failed unit stays out of the map while the others are still gathered; the return
            // value tells of the gap.
            complete = false;
            continue;
        }
        // The higher number wins: 120 stored and 150 archived give 150. A unit with neither is
        // entered as 0, as a missing archive entry also counts as 0. Archived units that the units
        // table doesn't list are not added.
        if (maximum->next())
            lastResults[unit.toInt()] = std::max(maximum->value(0).toUInt(), archived.value(unit.toInt()));
    }
    // A walk that ended on an error is not the whole list of units either.
    if (units->lastError().isValid()) {
        failed(*units);
        complete = false;
    }
    return complete;
}

// The same search for a controller known by MAC and serial. Errors are only logged here, so an
// empty map can mean no match, no units or a failed query.
QMap<int, unsigned int> Datas::getLastControllerResults(const QString& mac, const QString& serial)
{
    QMap<int, unsigned int> lastResults;
    std::unique_ptr<QSqlQuery> units(createQuery(false));
    if (!units)
        return lastResults;
    units->prepare(SQL_UNITS_OF_MAC_SERIAL);
    units->bindValue(QStringLiteral(":mac"), mac);
    units->bindValue(QStringLiteral(":serial"), serial);
    if (!units->exec()) {
        APP_DEBUG(kDatasResultsUnit,
                  QStringLiteral("SQL Error ") + units->lastQuery() + QLatin1Char(' ') + units->lastError().text());
        return lastResults;
    }
    std::unique_ptr<QSqlQuery> maximum(createQuery(false));
    maximum->prepare(SQL_MAX_RESULT_OF_UNIT);
    while (units->next()) {
        const QVariant unit = units->value(0);
        const QVariant controller = units->value(1);
        APP_DEBUG(kDatasResultsUnit, QStringLiteral("Controller ") + controller.toString());
        APP_DEBUG(kDatasResultsUnit, QStringLiteral("Tightening Unit ") + unit.toString());
        maximum->bindValue(QStringLiteral(":TuId"), unit);
        maximum->bindValue(QStringLiteral(":cUID"), controller);
        if (!maximum->exec()) {
            APP_DEBUG(kDatasResultsUnit, QStringLiteral("SQL Error ") + maximum->lastQuery() + QLatin1Char(' ')
                                             + maximum->lastError().text());
            // The unit is left out of the map, which the caller can't tell from a unit that was
            // not found.
            continue;
        }
        // The archive is asked per row because the controller comes from the row. With no stored
        // result and 75 archived, the unit gets 75.
        if (maximum->next())
            lastResults[unit.toInt()] = std::max(
                maximum->value(0).toUInt(),
                ArchivedNewest::numbers(getDataBase(), controller.toInt()).value(unit.toInt()));
    }
    return lastResults;
}

// Looks the labels up through the translators installed at the time of the call, so labels follow
// a language change only when this runs again.
void Datas::CreateAttibuteTranslations()
{
    // Gathered locally first, so that the lock is held for the copying and not for the translation
    // lookups.
    QMap<QString, QString> labels;
    for (const LabelRow& row : kLabels) {
        const QString label = QCoreApplication::translate("Datas", row.key);
        for (const char* column : row.columns)
            labels.insert(QString::fromLatin1(column), label);
    }
    const QString identifiers = QCoreApplication::translate("Datas", "DCT_MOT_IDENTIFIERS_SZ15");
    // The numbered columns share one word and differ by suffix: n = 3 labels ap_tightCode3 and
    // res_tightCode3 with the identifiers label followed by " 3".
    for (int n = 1; n <= 10; ++n) {
        const QString suffix = QLatin1Char(' ') + QString::number(n);
        labels.insert(QStringLiteral("ap_tightCode%1").arg(n), identifiers + suffix);
        labels.insert(QStringLiteral("res_tightCode%1").arg(n), identifiers + suffix);
    }
    {
        // Inserting replaces a column's earlier label and keeps entries for columns not named
        // here.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
            m_attributeTranslations.insert(it.key(), it.value());
    }
    // Emitted after the lock's scope has closed: a directly connected slot that takes m_mutex
    // would otherwise block on its own thread.
    emit attributesTranslated();
}
