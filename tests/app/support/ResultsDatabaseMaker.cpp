/*
 * Builds SQLite results databases for tests and benchmarks: copies the program's template database
 * and fills the copy with the data of simulated controllers. fillDatabase walks controllers,
 * units, PSets, results and curves and hands each to a MakerWriter, which inserts rows through
 * statements prepared once. PSets, results and curves are first serialized and read back, so that
 * the columns agree with the bytes stored beside them. A controller's row comes first, because the
 * others carry its id, and its tools come last, because they are gathered while its results are
 * written. Above this, keptFile keeps a finished file with a stamp and makes it again when the
 * stamp differs.
 */
#include "ResultsDatabaseMaker.h"

#include "SimulatedControllerAnswers.h"
#include "database/SqlStatements.h"
#include "database/StoredForms.h"
#include "paths/AppFolders.h"

#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "results/BatchIncrementResult.h"
#include "results/Curve.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <memory>

#ifndef KELVO_RESULTS_DB_DEFAULT_DIR
#define KELVO_RESULTS_DB_DEFAULT_DIR ""
#endif

namespace {

// Changed whenever what the maker writes changes, so that a kept million-result file is made again.
const char* const kResultsDatabaseMakerForm = "1";

// Keeps a GUID half as an unsigned 64-bit variant, so that a half of 2^63 or more does not turn
// negative.
QVariant makerU64(quint64 value)
{
    return QVariant(static_cast<qulonglong>(value));
}

// The object's binary form, or an empty array when serialize refuses; result and curve take an
// empty array as the failure.
template <typename T>
QByteArray makerBinary(const T& object)
{
    // makerReadBinary has no such call of its own: result and curve run makerBinary first, so this
    // has been done by the time they read back.
    SimulatedControllerAnswers::ensureSerializers();
    RhpBinary bytes;
    if (!object.serialize(bytes, SERIALIZATION_BINARY))
        return QByteArray();
    // The QByteArray constructor copies the bytes, so the returned array stays valid after the
    // local buffer is gone.
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// The reverse of makerBinary: false when the bytes do not read back into the object, which may
// then be partly filled and must not be used.
template <typename T>
bool makerReadBinary(const QByteArray& bytes, T& object)
{
    RhpBinary data(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size()));
    Enum_SerializationType type = SERIALIZATION_BINARY;
    return object.unserialize(data, type);
}

// Builds a named-placeholder insert: table T with columns a and b gives "INSERT INTO T (a, b)
// VALUES (:a, :b)". Each placeholder is the column's name after a colon, which is what
// MakerRow::write binds by. The names go into the statement as they are, so they must come from
// the code's own column lists.
QString makerInsert(const QString& table, const QStringList& columns)
{
    QStringList placeholders;
    for (const QString& name : columns)
        placeholders << QLatin1Char(':') + name;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

// One row of a table: its values by column, null until set.
class MakerRow {
public:
    // Keeps a reference to the column list, not a copy: the list passed in must outlive the row.
    explicit MakerRow(const QStringList& columns) : m_columns(columns), m_values(columns.size()) {}
    void set(const QString& name, const QVariant& value)
    {
        // A name that is not among the columns is dropped without a sign, so a misspelt name shows
        // only as a null in the table. Setting a name twice keeps the later value, which result
        // relies on to clear columns it has already filled.
        const int index = m_columns.indexOf(name);
        if (index >= 0)
            m_values[index] = value;
    }
    // The query must have been prepared by makerInsert from the same column list, or the
    // placeholder names do not match.
    bool write(QSqlQuery& query) const
    {
        // Binds every column, the unset ones as null. The query is reused from row to row, so a
        // column left out here would carry the value of the row before.
        for (int c = 0; c < m_columns.size(); ++c)
            query.bindValue(QLatin1Char(':') + m_columns.at(c), m_values.at(c));
        return query.exec();
    }

private:
    const QStringList& m_columns;
    QVector<QVariant> m_values;
};

// A tool as the results name it. The comparison covers all three fields: spindle 1 of unit 1 with
// serial A and later with serial B are two tools.
struct MakerTool {
    int tuId;
    int spindleId;
    QString serial;
    bool operator==(const MakerTool& other) const
    {
        return tuId == other.tuId && spindleId == other.spindleId && serial == other.serial;
    }
};

// The prepared statements of one fill and what they write.
class MakerWriter {
public:
    // The queries belong to the connection, so the writer has to be gone before the connection is
    // closed and removed; fillDatabase holds it as a local for that.
    explicit MakerWriter(QSqlDatabase& db)
        : m_controller(db), m_unit(db), m_tool(db), m_pset(db), m_result(db), m_toolRow(db), m_curve(db)
    {
    }

    // Must succeed before any other method is called. It stops at the first statement the database
    // refuses and puts that statement and the driver's message in error.
    bool prepare(QString& error)
    {
        // The result and tool inserts are built from the same column lists that their MakerRow
        // objects use, so names and placeholders cannot drift apart. The ControllerTool_table
        // insert names no columns: its values must stay in the order of the table's own columns.
        const struct {
            QSqlQuery* query;
            QString statement;
        } statements[] = {
            {&m_controller, SQL_INSERT_CONTROLLER},
            {&m_unit, SQL_INSERT_TIGHTENING_UNIT},
            {&m_tool, QStringLiteral("INSERT INTO ControllerTool_table values(:cidentifier,:TUId,:ToolId,:tSerial)")},
            {&m_pset, SQL_INSERT_PSET},
            {&m_result, makerInsert(QStringLiteral("Result_table"), storedResultColumns())},
            {&m_toolRow, makerInsert(QStringLiteral("Tools_table"), storedToolColumns())},
            {&m_curve, SQL_INSERT_CURVE},
        };
        for (const auto& s : statements)
            if (!s.query->prepare(s.statement)) {
                error = s.statement + QStringLiteral(": ") + s.query->lastError().text();
                return false;
            }
        return true;
    }

    // Inserts the row of one controller and gives its new id back in id, which is left as it was
    // on failure. The index counts from 1.
    bool controller(uint32_t index, uint32_t places, const SimulatedControllerData& data, int& id, QString& error)
    {
        const uint32_t place = places ? (index - 1) % places : 0;
        const Kelvo3ParamForDll& description = data.description();
        m_controller.bindValue(QStringLiteral(":fact"), QStringLiteral("Factory"));
        m_controller.bindValue(QStringLiteral(":asline"), QStringLiteral("Line %1").arg(place % 2 + 1));
        m_controller.bindValue(QStringLiteral(":workingArea"), QStringLiteral("Area %1").arg(place + 1));
        m_controller.bindValue(QStringLiteral(":mac"), QString::fromUtf8(description.getSMacAddress().c_str()));
        m_controller.bindValue(QStringLiteral(":sn"), QString::fromUtf8(description.getSSerialNumber().c_str()));
        m_controller.bindValue(QStringLiteral(":name"),
                               QString::fromUtf8(description.getSTighteningSystemDescription().c_str()));
        // Spreads the index over the last two numbers so that each controller gets its own pair:
        // index 249 gives 0 and 250, index 250 gives 1 and 1. The last number stays between 1 and
        // 250.
        m_controller.bindValue(QStringLiteral(":ip"),
                               QStringLiteral("127.0.%1.%2").arg(index / 250).arg(index % 250 + 1));
        m_controller.bindValue(QStringLiteral(":type"), data.sizes().controllerType);
        m_controller.bindValue(QStringLiteral(":softVersion"), QString::fromStdString(data.sizes().softwareVersion));
        m_controller.bindValue(QStringLiteral(":isWkgrp"), false);
        // Grows by one from a controller to the next in the same area: with 3 places, indexes 1,
        // 4, 7 and 10 of Area 1 get 0, 1, 2 and 3.
        m_controller.bindValue(QStringLiteral(":iorder"), static_cast<int>(index / (places ? places : 1)));
        if (!m_controller.exec())
            return fail(m_controller, error);
        // The key the database gave the row. The unit, PSet, result, curve and tool rows of this
        // controller all carry it, so it is read before the next insert.
        id = m_controller.lastInsertId().toInt();
        return true;
    }

    // The unit is stored under its number within the controller, so the same unitId comes back
    // under other controllers and is told apart by controllerId.
    bool unit(int controllerId, uint32_t unitId, const TUConfig& unit, QString& error)
    {
        m_unit.bindValue(QStringLiteral(":cIdentifier"), controllerId);
        m_unit.bindValue(QStringLiteral(":idInController"), unitId);
        m_unit.bindValue(QStringLiteral(":name"), QString::fromUtf8(unit.getSName().c_str()));
        // fail always returns false, so it runs after a refused insert, sets the reason and gives
        // the method its result in one expression.
        return m_unit.exec() || fail(m_unit, error);
    }

    // The PSet as the storage thread stores its markup text.
    bool pset(int controllerId, uint32_t unitId, const Cycle& source, QString& error)
    {
        // The markup is loaded into a fresh Cycle, and the columns below are taken from that one,
        // not from source: they hold what a reader of the stored markup would find.
        const QString markup = QString::fromStdString(SimulatedControllerAnswers::markup(const_cast<Cycle&>(source)));
        const QByteArray bytes = markup.toUtf8();
        MarkUpPSBuffer buffer;
        buffer.setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        Cycle cycle;
        // Load returns 0 on success; any other value ends the fill with an error.
        if (cycle.Load(&buffer, 0) != 0) {
            error = QStringLiteral("PSet markup not readable");
            return false;
        }
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(cycle.getItsUniqueId(), first, second);
        m_pset.bindValue(QStringLiteral(":cId"), controllerId);
        m_pset.bindValue(QStringLiteral(":tuId"), static_cast<int>(unitId));
        m_pset.bindValue(QStringLiteral(":num"), cycle.getIId());
        m_pset.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
        m_pset.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
        m_pset.bindValue(QStringLiteral(":psetVers"), QString::fromUtf8(cycle.getSStorageVersion().c_str()));
        m_pset.bindValue(QStringLiteral(":stepNum"), cycle.updateNbMacStep());
        m_pset.bindValue(QStringLiteral(":psetName"), QString::fromUtf8(cycle.getSDescription().c_str()));
        // The cast reads the seconds as unsigned 32 bits: a time of -1 becomes 4294967295, a date
        // in 2106, instead of one before 1970. The date is stored in UTC.
        m_pset.bindValue(
            QStringLiteral(":pDate"),
            QDateTime::fromSecsSinceEpoch(static_cast<quint32>(cycle.getTLastChangeDate().getTime())).toUTC());
        // Stores the text that was loaded above, not one written again from cycle.
        m_pset.bindValue(QStringLiteral(":markup"), compressMarkup(markup));
        return m_pset.exec() || fail(m_pset, error);
    }

    // The result as the storage thread stores one that a controller sent over Ethernet.
    bool result(int controllerId, int tuId, const Result& source, QString& error)
    {
        // The payload is what goes into res_markup in the end, and the copy read back from it
        // supplies every column, so row and payload tell the same result.
        const QByteArray payload = makerBinary(source);
        Result result;
        if (payload.isEmpty() || !makerReadBinary(payload, result)) {
            error = QStringLiteral("result not serializable");
            return false;
        }
        // The tool rows and the curves point to their result by its GUID, so a result without one
        // could not be found from them; it ends the fill.
        if (guidTextOf(*result.getItsUid()).isEmpty()) {
            error = QStringLiteral("result without GUID");
            return false;
        }
        MakerRow row(storedResultColumns());
        quint64 apFirst = 0;
        quint64 apSecond = 0;
        splitGUID(*result.getItsUid_APRes(), apFirst, apSecond);
        quint64 first = 0;
        quint64 second = 0;
        // Split once here and passed on, so that the tool rows written by tightening and loosening
        // carry the same two halves as the result row.
        splitGUID(*result.getItsUid(), first, second);
        row.set(QStringLiteral("res_apGUIDFirstPart"), makerU64(apFirst));
        row.set(QStringLiteral("res_apGUIDSecondPart"), makerU64(apSecond));
        row.set(QStringLiteral("res_GUIDFirstPart"), makerU64(first));
        row.set(QStringLiteral("res_GUIDSecondPart"), makerU64(second));
        row.set(QStringLiteral("res_GUIDCreatedByAnalyzer"), false);
        row.set(QStringLiteral("res_cUniqueIdentifier"), controllerId);
        row.set(QStringLiteral("res_tuID"), tuId);
        row.set(QStringLiteral("res_date"),
                QDateTime::fromSecsSinceEpoch(static_cast<quint32>(result.getTimeEnd().getTime())).toUTC());
        row.set(QStringLiteral("res_type"), result.getTypeResult());
        // The same for each type of result; the stop source of each spindle goes into
        // tools_stopReason of its tool row.
        row.set(QStringLiteral("res_stopReason"), -1);
        row.set(QStringLiteral("res_apNum"), result.getUiIdAP());
        row.set(QStringLiteral("res_resNum"), result.getUiIdRes());
        // The code's number picks the column: number 3 goes to res_tightCode3. Null entries are
        // skipped, and a number without such a column is dropped by MakerRow::set.
        for (auto it = result.getItsTightCode().begin(); it != result.getItsTightCode().end(); ++it)
            if (const TightCode* code = it->second)
                row.set(QStringLiteral("res_tightCode%1").arg(code->getUiTightCodeNbr()),
                        QString::fromUtf8(code->getSCode().c_str()));
        // The columns set above are common to all types; a case may overwrite them. Types 1 and 2
        // also insert their tool rows here, before the result row itself, which has to wait for
        // the spindle count and last step they work out. A failure leaves those tool rows behind,
        // and the caller must drop the whole fill.
        switch (result.getTypeResult()) {
        case 1:
            row.set(QStringLiteral("res_status"), result.getTenumGeneralStatus());
            if (!tightening(controllerId, tuId, result, first, second, apFirst, apSecond, row, error))
                return false;
            break;
        case 2:
            row.set(QStringLiteral("res_psetNum"), -1);
            row.set(QStringLiteral("res_status"), result.getTenumGeneralStatus());
            if (!loosening(controllerId, tuId, result, first, second, row, error))
                return false;
            break;
        case 3:
            row.set(QStringLiteral("res_status"), -2);
            row.set(QStringLiteral("res_spindleCount"), 0);
            // Replaces the halves set above with null; the PSet columns are filled below only when
            // the result holds an increment and stay null otherwise.
            row.set(QStringLiteral("res_apGUIDFirstPart"), QVariant());
            row.set(QStringLiteral("res_apGUIDSecondPart"), QVariant());
            row.set(QStringLiteral("res_lastStepNo"), 0);
            if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
                quint64 psetFirst = 0;
                quint64 psetSecond = 0;
                splitGUID(*increment->getItsUid_PsetPar(), psetFirst, psetSecond);
                row.set(QStringLiteral("res_psetNum"), increment->getUiCycleId());
                row.set(QStringLiteral("res_psetGUIDFirstPart"), makerU64(psetFirst));
                row.set(QStringLiteral("res_psetGUIDSecondPart"), makerU64(psetSecond));
            }
            break;
        case 4:
            row.set(QStringLiteral("res_status"), -2);
            row.set(QStringLiteral("res_spindleCount"), 0);
            // The two res_apGUID columns were set above and are cleared here; the PSet columns
            // become null as well.
            for (const char* column : {"res_psetNum", "res_psetGUIDFirstPart", "res_psetGUIDSecondPart",
                                       "res_apGUIDFirstPart", "res_apGUIDSecondPart"})
                row.set(QLatin1String(column), QVariant());
            row.set(QStringLiteral("res_lastStepNo"), 0);
            break;
        // Unlike types 3 and 4, any other type keeps the res_apGUID halves set above.
        default:
            row.set(QStringLiteral("res_status"), -2);
            row.set(QStringLiteral("res_spindleCount"), 0);
            row.set(QStringLiteral("res_psetNum"), QVariant());
            row.set(QStringLiteral("res_lastStepNo"), 0);
            break;
        }
        // qCompress puts the uncompressed length in four bytes before the zlib data, so the column
        // is read back with qUncompress and not with plain zlib. Level 9 trades time for the
        // smallest file.
        row.set(QStringLiteral("res_markup"), qCompress(payload, 9));
        return row.write(m_result) || fail(m_result, error);
    }

    // Goes through the same serialize and read-back as result. The result's GUID is stored as the
    // curve gives it, with no check that such a result row exists.
    bool curve(int controllerId, int tuId, const Curve& source, QString& error)
    {
        const QByteArray payload = makerBinary(source);
        Curve curve;
        if (payload.isEmpty() || !makerReadBinary(payload, curve)) {
            error = QStringLiteral("curve not serializable");
            return false;
        }
        quint64 first = 0;
        quint64 second = 0;
        quint64 resultFirst = 0;
        quint64 resultSecond = 0;
        splitGUID(curve.getSCurveGUID(), first, second);
        splitGUID(curve.getSResultGUID(), resultFirst, resultSecond);
        m_curve.bindValue(QStringLiteral(":cIdentifier"), controllerId);
        m_curve.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(first));
        m_curve.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(second));
        m_curve.bindValue(QStringLiteral(":tuID"), tuId);
        m_curve.bindValue(QStringLiteral(":spindleID"), curve.getUiCurveSpindleId());
        m_curve.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(resultFirst));
        m_curve.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(resultSecond));
        m_curve.bindValue(QStringLiteral(":markup"), qCompress(payload, 9));
        return m_curve.exec() || fail(m_curve, error);
    }

    // The tools the results of a controller named, once each, in the order they were first seen.
    bool tools(int controllerId, QString& error)
    {
        // Bound once and kept through the loop: the other three placeholders change from tool to
        // tool.
        m_tool.bindValue(QStringLiteral(":cidentifier"), controllerId);
        for (const MakerTool& tool : m_tools) {
            m_tool.bindValue(QStringLiteral(":TUId"), tool.tuId);
            m_tool.bindValue(QStringLiteral(":ToolId"), tool.spindleId);
            m_tool.bindValue(QStringLiteral(":tSerial"), tool.serial);
            if (!m_tool.exec())
                return fail(m_tool, error);
        }
        // Without this the next controller would be given the tools of this one as well.
        m_tools.clear();
        return true;
    }

private:
    static bool fail(const QSqlQuery& query, QString& error)
    {
        error = query.lastQuery() + QStringLiteral(": ") + query.lastError().text();
        return false;
    }

    // Used for both the tool list and the tool rows, so a spindle without parameters is "N/A" in
    // both and the two still match.
    static QString serialOf(const Result& result, int spindleId)
    {
        const SpindleParams* params = result.findItsSpindleParams(spindleId);
        return params ? QString::fromUtf8(params->getSSerialNumber().c_str()) : QStringLiteral("N/A");
    }

    // Called while results are written; tools inserts what has gathered. The search is linear,
    // which suits the few tools of one controller even when thousands of results name them.
    void seeTool(int tuId, int spindleId, const QString& serial)
    {
        const MakerTool tool{tuId, spindleId, serial};
        if (!m_tools.contains(tool))
            m_tools.append(tool);
    }

    // Fills the PSet columns, spindle count and last step of the result row and inserts one tool
    // row for each spindle with an executed step. Returns false only when an insert fails.
    bool tightening(int controllerId, int tuId, Result& result, quint64 first, quint64 second, quint64 apFirst,
                    quint64 apSecond, MakerRow& row, QString& error)
    {
        TighteningResult* tightening = result.getTighteningResult();
        // Not a failure: the result row is still written, with its PSet columns, spindle count and
        // last step null.
        if (!tightening)
            return true;
        quint64 psetFirst = 0;
        quint64 psetSecond = 0;
        splitGUID(*tightening->getItsUid_PsetPar(), psetFirst, psetSecond);
        row.set(QStringLiteral("res_psetNum"), tightening->getUiCycleId());
        row.set(QStringLiteral("res_psetGUIDFirstPart"), makerU64(psetFirst));
        row.set(QStringLiteral("res_psetGUIDSecondPart"), makerU64(psetSecond));
        // The spindles already met. A spindle listed twice gets one tool row, from its first
        // entry, and counts once.
        QList<int> walked;
        quint32 lastStep = 0;
        // Inserts the tool row of one spindle from its last executed step. It captures by
        // reference, so it can be used only within this call.
        auto toolRow = [&](const TighteningStepResultBySpindle& step, int spindleId) {
            MakerRow tool(storedToolColumns());
            const SpindleActionResult& action = step.getItsSpindleActionResult();
            const SpindleActionTrend& trend = action.getItsSpindleActionTrend();
            tool.set(QStringLiteral("tools_resGUIDFirstPart"), makerU64(first));
            tool.set(QStringLiteral("tools_resGUIDSecondPart"), makerU64(second));
            tool.set(QStringLiteral("tools_psetGUIDFirstPart"), makerU64(psetFirst));
            tool.set(QStringLiteral("tools_psetGUIDSecondPart"), makerU64(psetSecond));
            tool.set(QStringLiteral("tools_apGUIDFirstPart"), makerU64(apFirst));
            tool.set(QStringLiteral("tools_apGUIDSecondPart"), makerU64(apSecond));
            tool.set(QStringLiteral("tools_psetNum"), tightening->getUiCycleId());
            tool.set(QStringLiteral("tools_spindleID"), spindleId);
            tool.set(QStringLiteral("tools_cUniqueIdentifier"), controllerId);
            tool.set(QStringLiteral("tools_tuID"), tuId);
            tool.set(QStringLiteral("tools_spindleSerial"), serialOf(result, spindleId));
            tool.set(QStringLiteral("tools_lastStepNo"), static_cast<quint32>(step.getIIdStep()));
            tool.set(QStringLiteral("tools_lastTorqueValue"), static_cast<double>(action.getRTorque()));
            tool.set(QStringLiteral("tools_lastTorqueOffset"), static_cast<double>(action.getRTorqueOffset()));
            tool.set(QStringLiteral("tools_lastAngleValue"), static_cast<double>(action.getRAngle()));
            tool.set(QStringLiteral("tools_lastTorqueTrend"), trend.getTEnumTorqueTrend());
            tool.set(QStringLiteral("tools_lastAngleTrend"), trend.getTEnumAngleTrend());
            tool.set(QStringLiteral("tools_resNum"), result.getUiIdRes());
            tool.set(QStringLiteral("tools_stopReason"), action.getTEnumStopSource());
            return tool.write(m_toolRow) || fail(m_toolRow, error);
        };
        // Version 1 results are read from their collection of last executed steps; the others from
        // their list of spindles, each spindle's last step being looked up.
        if (result.getUiVersion() == 1) {
            const auto& steps = tightening->getItsLastExecutedStepResultBySpindle();
            for (auto it = steps.begin(); it != steps.end(); ++it) {
                const TighteningStepResultBySpindle* step = it->second;
                if (!step)
                    continue;
                // Taken before the check for a repeated spindle, so each step counts towards the
                // greatest one: spindle 1 with step 3 and then again with step 5 gives one tool
                // row with step 3 and a last step of 5.
                const quint32 stepId = static_cast<quint32>(step->getIIdStep());
                if (stepId > lastStep)
                    lastStep = stepId;
                const int spindleId = step->getISpindleID();
                if (walked.contains(spindleId))
                    continue;
                walked << spindleId;
                seeTool(tuId, spindleId, serialOf(result, spindleId));
                if (!toolRow(*step, spindleId))
                    return false;
            }
        } else {
            const auto& spindles = tightening->getItsTighteningResultBySpindle();
            for (auto it = spindles.begin(); it != spindles.end(); ++it) {
                const TighteningResultBySpindle* spindle = *it;
                if (!spindle)
                    continue;
                const int spindleId = static_cast<int>(spindle->getUiSpindleID());
                if (walked.contains(spindleId))
                    continue;
                // Noted before the step is looked up: a spindle that executed no step counts in
                // res_spindleCount but gets no tool row. Two spindles of which one has a step give
                // a count of 2 and one row.
                walked << spindleId;
                const TighteningStepResultBySpindle* step = tightening->findItsLastExecutedStepResultBySpindle(
                    spindle->getUiSpindleID());
                if (!step)
                    continue;
                seeTool(tuId, spindleId, serialOf(result, spindleId));
                if (!toolRow(*step, spindleId))
                    return false;
            }
        }
        row.set(QStringLiteral("res_spindleCount"), walked.size());
        row.set(QStringLiteral("res_lastStepNo"), lastStep);
        return true;
    }

    // Inserts one tool row for each spindle of a loosening, with torque, angle and stop source
    // from its run reverse report. A result without a loosening body succeeds with a spindle count
    // of 0.
    bool loosening(int controllerId, int tuId, Result& result, quint64 first, quint64 second, MakerRow& row,
                   QString& error)
    {
        QList<int> walked;
        if (LooseningResult* loosening = result.getLooseningResult()) {
            const auto& spindles = loosening->getItsLooseningResultBySpindle();
            for (auto it = spindles.begin(); it != spindles.end(); ++it) {
                const LooseningResultBySpindle* spindle = *it;
                if (!spindle)
                    continue;
                const int spindleId = spindle->getISpindleID();
                if (walked.contains(spindleId))
                    continue;
                walked << spindleId;
                const QString serial = serialOf(result, spindleId);
                seeTool(tuId, spindleId, serial);
                const RunReverseReport& report = spindle->getItsRunReverseReport();
                // The PSet and AP columns of the tool row are not set here and so are stored as
                // null.
                MakerRow tool(storedToolColumns());
                tool.set(QStringLiteral("tools_tuID"), tuId);
                tool.set(QStringLiteral("tools_resGUIDFirstPart"), makerU64(first));
                tool.set(QStringLiteral("tools_resGUIDSecondPart"), makerU64(second));
                tool.set(QStringLiteral("tools_spindleID"), spindleId);
                tool.set(QStringLiteral("tools_cUniqueIdentifier"), controllerId);
                tool.set(QStringLiteral("tools_spindleSerial"), serial);
                tool.set(QStringLiteral("tools_lastStepNo"), 0);
                tool.set(QStringLiteral("tools_lastTorqueOffset"), 0);
                tool.set(QStringLiteral("tools_lastTorqueValue"), report.getRTorque());
                tool.set(QStringLiteral("tools_lastAngleValue"), report.getRAngle());
                tool.set(QStringLiteral("tools_lastTorqueTrend"), -1);
                tool.set(QStringLiteral("tools_lastAngleTrend"), -1);
                tool.set(QStringLiteral("tools_resNum"), result.getUiIdRes());
                tool.set(QStringLiteral("tools_stopReason"), report.getTEnumStopSource());
                if (!tool.write(m_toolRow))
                    return fail(m_toolRow, error);
            }
        }
        // The count of distinct spindles: each was given its tool row above, or the method has
        // already returned false.
        row.set(QStringLiteral("res_spindleCount"), walked.size());
        row.set(QStringLiteral("res_lastStepNo"), -1);
        return true;
    }

    QSqlQuery m_controller;
    QSqlQuery m_unit;
    QSqlQuery m_tool;
    QSqlQuery m_pset;
    QSqlQuery m_result;
    QSqlQuery m_toolRow;
    QSqlQuery m_curve;
    // The tools named by the results of the controller being written; filled by seeTool, inserted
    // and emptied by tools.
    QList<MakerTool> m_tools;
};

// Runs inside the caller's transaction and neither commits nor rolls back: on false the rows
// written so far are still there for the caller to drop.
bool fillDatabase(QSqlDatabase& db, uint32_t seed, const ResultsDatabaseMaker::Sizes& sizes, QString& error)
{
    MakerWriter writer(db);
    if (!writer.prepare(error))
        return false;
    for (uint32_t c = 1; c <= sizes.controllers; ++c) {
        // Each controller has a seed of its own, counted up from the given one: seed 10 with 3
        // controllers uses 10, 11 and 12. Seeds closer together than the number of controllers
        // therefore share some.
        const SimulatedControllerData data(seed + c - 1, sizes.controller);
        int controllerId = -1;
        if (!writer.controller(c, sizes.places, data, controllerId, error))
            return false;
        for (uint32_t unitId : data.unitIds()) {
            if (!writer.unit(controllerId, unitId, *data.unit(unitId), error))
                return false;
            for (const Cycle* pset : data.psets(unitId))
                if (!writer.pset(controllerId, unitId, *pset, error))
                    return false;
            const int tuId = static_cast<int>(unitId);
            for (const Result* result : data.results(unitId, data.firstResultId(unitId), data.lastResultId(unitId))) {
                if (!writer.result(controllerId, tuId, *result, error))
                    return false;
            }
            // Curves are made one at a time and freed after their insert, so memory does not grow
            // with their number. A GUID that yields no curve is passed over.
            for (uint32_t toolId : data.toolIds(unitId))
                for (const std::string& guid : data.curveGuids(unitId, toolId))
                    if (const std::unique_ptr<Curve> curve = data.curve(guid))
                        if (!writer.curve(controllerId, tuId, *curve, error))
                            return false;
        }
        // After all units of the controller, since their results are what fills the tool list.
        if (!writer.tools(controllerId, error))
            return false;
    }
    return true;
}

// The environment variable goes before the folder set at build time, and a folder in the system's
// temporary path is used when neither is given.
QString millionFolder()
{
    const QString set = qEnvironmentVariable("KELVO_RESULTS_DB_DIR");
    if (!set.isEmpty())
        return set;
    const QString built = QString::fromUtf8(KELVO_RESULTS_DB_DEFAULT_DIR);
    return built.isEmpty() ? QDir::tempPath() + QStringLiteral("/kelvo-results-db") : built;
}

} // namespace

// 10 controllers with 4 units each and 25000 results a unit make 1000000 results.
ResultsDatabaseMaker::Sizes ResultsDatabaseMaker::millionSizes()
{
    Sizes sizes;
    sizes.controllers = 10;
    sizes.places = 3;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(4, 2, 25000);
    // Set after resultsOnly, since its returned sizes would otherwise replace these two values.
    sizes.controller.psetsPerUnit = 3;
    sizes.controller.curves = false;
    return sizes;
}

// The million sizes, with the results per unit changed when KELVO_BENCH_RESULTS names a usable
// total. An unusable one is ignored here; millionResultsFile notices that the totals differ and
// reports it.
ResultsDatabaseMaker::Sizes ResultsDatabaseMaker::benchSizes()
{
    Sizes sizes = millionSizes();
    const QString named = qEnvironmentVariable("KELVO_BENCH_RESULTS");
    bool ok = false;
    const qulonglong count = named.toULongLong(&ok);
    // Multiplied in 64 bits. With 10 controllers of 4 units this is 40: a total of 200000 gives
    // 5000 results a unit, while 100001 does not divide and leaves the million.
    const uint64_t units = static_cast<uint64_t>(sizes.controllers) * sizes.controller.units;
    // The total must divide evenly, or the file would hold another number than asked for; the last
    // condition keeps the cast to 32 bits from cutting the value.
    if (ok && count > 0 && count % units == 0 && count / units <= UINT32_MAX)
        sizes.controller.resultsPerUnit = static_cast<uint32_t>(count / units);
    return sizes;
}

QString ResultsDatabaseMaker::templateVersion()
{
    QString version;
    // A fresh connection name keeps this from replacing a connection that is already open under
    // the same name.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends the life of db and query before removeDatabase, which warns of a
        // connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(AppFolders::templatePath(QStringLiteral("datas.db")));
        // Read-only, so that a missing template makes open fail instead of leaving a new empty
        // database in its place.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT vers_firstDigit, vers_secondDigit, vers_thirdDigit, vers_fourthDigit "
                                          "FROM BDDVersion_table"))
                && query.next())
                version = QStringLiteral("%1.%2.%3.%4")
                              .arg(query.value(0).toInt())
                              .arg(query.value(1).toInt())
                              .arg(query.value(2).toInt())
                              .arg(query.value(3).toInt());
            // The indexes may change within a version: the digest of the schema's statements follows it.
            QCryptographicHash schema(QCryptographicHash::Sha1);
            // Sorted by name, so the digest does not depend on the order in which tables and
            // indexes were created.
            if (!version.isEmpty() && query.exec(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")))
                while (query.next())
                    schema.addData(query.value(0).toString().toUtf8() + '\n');
            if (!version.isEmpty())
                version += QLatin1Char(' ') + QString::fromLatin1(schema.result().toHex().left(8));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

// The text that decides whether a kept file is still good: keptFile compares it byte for byte. A
// new size that changes what is written has to be added here, or files made with the old value
// would be taken.
QString ResultsDatabaseMaker::stamp(uint32_t seed, const Sizes& sizes)
{
    const SimulatedControllerData::Sizes& c = sizes.controller;
    // Each arg call fills the lowest numbered marker left, so the calls must follow the order of
    // the numbers; the call with two texts fills %3 and %4 together.
    return QStringLiteral("seed %1, results %2, schema %3, form %4 (%5 controllers, %6 places, %7 units, %8 tools, "
                          "%9 PSets, curves %10)\n")
        .arg(seed)
        .arg(sizes.resultCount())
        .arg(templateVersion(), QString::fromLatin1(kResultsDatabaseMakerForm))
        .arg(sizes.controllers)
        .arg(sizes.places)
        .arg(c.units)
        .arg(c.toolsPerUnit)
        .arg(c.psetsPerUnit)
        .arg(c.curves ? 1 : 0);
}

// Leaves a complete file at path or, on failure, none, with the reason in error. Whatever was at
// path before is lost either way.
bool ResultsDatabaseMaker::make(const QString& path, uint32_t seed, const Sizes& sizes, QString& error)
{
    const QString source = AppFolders::templatePath(QStringLiteral("datas.db"));
    // QFile::copy does not overwrite, so an old file would make it fail.
    QFile::remove(path);
    if (!QFile::copy(source, path)) {
        error = QStringLiteral("cannot copy the template ") + source + QStringLiteral(" to ") + path;
        return false;
    }
    // The copy takes over the template's permissions, and a read-only template would give a
    // database that cannot be filled.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    bool ok = false;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery pragma(db);
            // A file made for reading: nothing to keep if the fill does not end.
            pragma.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
            pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            // One transaction for the whole fill: without it each insert would be a transaction of
            // its own, far slower over a million rows.
            if (!db.transaction()) {
                error = db.lastError().text();
            } else if (fillDatabase(db, seed, sizes, error)) {
                ok = db.commit();
                if (!ok)
                    error = db.lastError().text();
            } else {
                // What the file holds after this does not matter: ok is still false, so it is
                // deleted below.
                db.rollback();
            }
            db.close();
        }
    }
    // Comes before the deletion below, as some systems do not delete a file that is still open.
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        QFile::remove(path);
    return ok;
}

namespace {

// path, made (with its stamp beside it) unless the stamp there is wanted; empty with a reason when it cannot be.
QString keptFile(const QString& path, uint32_t seed, const ResultsDatabaseMaker::Sizes& sizes, const QByteArray& wanted,
                 QString& error, const ResultsDatabaseMaker::Finish& finish = ResultsDatabaseMaker::Finish())
{
    // The lock, the stamp and the working file all lie in this folder beside path, so it has to
    // exist before any of them.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make ") + folder;
        return QString();
    }
    const QString stampPath = path + QStringLiteral(".stamp");
    // A folder no one can write into (a read-only mount) holds the file as it is: nothing can make it anew there,
    // so it is taken without the lock when its stamp is the one wanted, and refused otherwise.
    if (!QFileInfo(folder).isWritable()) {
        QFile stamped(stampPath);
        if (QFileInfo::exists(path) && stamped.open(QIODevice::ReadOnly) && stamped.readAll() == wanted)
            return path;
        error = path + QStringLiteral(" is missing or of another making, and its folder is read-only");
        return QString();
    }
    // Keeps test programs running at once from making the same file together: the second waits in
    // lock, then finds the finished file by its stamp. The lock is released when the function
    // returns, on each path.
    QLockFile lock(path + QStringLiteral(".lock"));
    // By default a lock older than 30 seconds may be taken for a stale one, and a long making can
    // outlast that; 0 turns the age limit off.
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        error = QStringLiteral("cannot lock ") + path;
        return QString();
    }
    // Read under the lock, so that a file finished by another process during the wait is seen and
    // not made again.
    QFile kept(stampPath);
    if (QFileInfo::exists(path) && kept.open(QIODevice::ReadOnly) && kept.readAll() == wanted)
        return path;
    kept.close();
    // The old stamp goes before the work starts: if the making breaks off, no stamp vouches for
    // what is left and the next call makes the file again.
    QFile::remove(stampPath);
    // Made under another name in the same folder, so path never holds a half-filled file and the
    // rename stays within one file system.
    const QString work = path + QStringLiteral(".making");
    // What a making killed in its finish left (a hot journal would be played into the new file).
    const auto removeWork = [&work] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(work + QLatin1String(suffix));
    };
    removeWork();
    // make deletes its own file when it fails, so there is nothing to remove here.
    if (!ResultsDatabaseMaker::make(work, seed, sizes, error))
        return QString();
    // finish is optional. It gets the filled file under its working name, with make's connection
    // already closed; its changes are part of the kept file, and its refusal discards the file.
    if (finish && !finish(work, error)) {
        removeWork();
        return QString();
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(path);
    if (!QFile::rename(work, path)) {
        error = QStringLiteral("cannot rename ") + work;
        return QString();
    }
    // Written last, once the database is in place: a process killed before this leaves a file
    // without a stamp, which is made again.
    QFile written(stampPath);
    if (!written.open(QIODevice::WriteOnly) || written.write(wanted) != wanted.size()) {
        error = QStringLiteral("cannot write ") + stampPath;
        return QString();
    }
    return path;
}

} // namespace

QString ResultsDatabaseMaker::millionResultsFile(QString& error)
{
    const Sizes sizes = benchSizes();
    const QString named = qEnvironmentVariable("KELVO_BENCH_RESULTS");
    // benchSizes falls back to the default when the total cannot be used, so a differing number
    // means a refused value. Texts are compared: with 40 units 100001 is refused, and so is
    // "0200000" although its number would do.
    if (!named.isEmpty() && named != QString::number(sizes.resultCount())) {
        error = QStringLiteral("KELVO_BENCH_RESULTS must be a multiple of %1")
                    .arg(sizes.controllers * sizes.controller.units);
        return QString();
    }
    // The total is part of the name, so files of different sizes lie side by side and do not
    // replace each other.
    const QString path = millionFolder() + QStringLiteral("/results-%1.db").arg(sizes.resultCount());
    return keptFile(path, kMillionSeed, sizes, stamp(kMillionSeed, sizes).toUtf8(), error);
}

// Like millionResultsFile, but for sizes and a seed of the caller's choice, and tied to the
// running program. The name should be the program's own: two programs using the same one would
// each find the other's stamp and make the file again.
QString ResultsDatabaseMaker::keptTestFile(const QString& name, uint32_t seed, const Sizes& sizes, QString& error,
                                           const Finish& finish)
{
    // KELVO_RESULTS_DB_DIR is not asked here: it moves the million-result file but not these.
    const QString built = QString::fromUtf8(KELVO_RESULTS_DB_DEFAULT_DIR);
    const QString folder = built.isEmpty() ? QDir::tempPath() + QStringLiteral("/kelvo-results-db") : built;
    // The program as it was built: a new build of its maker or of what the maker reads (the simulated controllers)
    // links it anew.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Path, size and time of the last change stand for the build; when one of them differs the
    // stamp no longer matches, even if seed and sizes are the same.
    const QString madeBy = QStringLiteral("made by %1, %2 bytes, built %3\n")
                               .arg(program.absoluteFilePath())
                               .arg(program.size())
                               .arg(program.lastModified().toMSecsSinceEpoch());
    return keptFile(folder + QLatin1Char('/') + name, seed, sizes, (stamp(seed, sizes) + madeBy).toUtf8(), error,
                    finish);
}
