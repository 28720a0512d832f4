// Helpers of the controller-export tests: the two SQLite files of an export written with SQL (markups bound as
// blobs), the stored forms a controller uses for its markups, and zip files packed with QuaZip, including
// entries that lie about their size or are links.
#pragma once

#include "utils/AppLog.h"

#include "AppTestSupport.h"

#include "assembly/AssemblyProcess.h"
#include "database/StoredForms.h"
#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/Serializable.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtEndian>

#include <zlib.h>

namespace exporttest {

inline void ensureSerializers()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
}

// The serialised form of an object (binary or markup).
inline QByteArray serialized(const Serializable& object, Enum_SerializationType type)
{
    ensureSerializers();
    RhpBinary bytes;
    EXPECT_TRUE(object.serialize(bytes, type));
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// The persisted markup text of an item that is stored through a markup buffer (PSets, assembly processes).
template <typename T>
QByteArray persisted(T& item)
{
    ensureSerializers();
    MarkUpPSBuffer buffer;
    EXPECT_EQ(item.Store(&buffer), 0);
    OMString text;
    buffer.getData(text);
    return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
}

// FF FF FF FF followed by Qt's compressed form.
inline QByteArray marked(const QByteArray& data)
{
    return QByteArray(4, '\xFF') + qCompress(data, 9);
}

// Runs the statements on the file; each statement's "?" placeholders take the blobs in order.
inline void writeDatabase(const QString& file, const QList<QPair<QString, QList<QByteArray>>>& statements)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        for (const auto& statement : statements) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(statement.first)) << statement.first.toStdString();
            for (int i = 0; i < statement.second.size(); ++i)
                query.bindValue(i, statement.second.at(i));
            ASSERT_TRUE(query.exec()) << statement.first.toStdString() << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

inline QPair<QString, QList<QByteArray>> sql(const QString& statement, const QList<QByteArray>& blobs = {})
{
    return qMakePair(statement, blobs);
}

// The Identity table of either file.
inline QList<QPair<QString, QList<QByteArray>>> identity(const QString& name, const QString& type, const QString& mac,
                                                         const QString& serial)
{
    return {sql(QStringLiteral("CREATE TABLE Identity (CtrlName TEXT, CtrlType TEXT, MacAddress TEXT, "
                               "SerialNumber TEXT, Version TEXT)")),
            sql(QStringLiteral("INSERT INTO Identity VALUES ('%1', '%2', '%3', '%4', '2.8.1')")
                    .arg(name, type, mac, serial))};
}

// A table of markups with its rows.
inline QList<QPair<QString, QList<QByteArray>>> markupTable(const QString& table, const QList<QByteArray>& rows)
{
    QList<QPair<QString, QList<QByteArray>>> statements = {
        sql(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, Markup BLOB)").arg(table))};
    for (const QByteArray& row : rows)
        statements << sql(QStringLiteral("INSERT INTO %1 (Markup) VALUES (?)").arg(table), {row});
    return statements;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

struct ZipEntry {
    QString name;
    QByteArray data;
    // A symbolic link whose target is data.
    bool link = false;
    // Declared uncompressed size when not negative: the entry is written raw with this size and a checksum of
    // the declared part, so that its deflated data yields more bytes than declared.
    qint64 declaredSize = -1;
};

// Packs the entries into a new zip file.
inline bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry& entry : entries) {
        QuaZipNewInfo info(entry.name);
        QuaZipFile file(&zip);
        bool ok = false;
        if (entry.link) {
            info.externalAttr = (0120777u << 16);
            ok = file.open(QIODevice::WriteOnly, info) && file.write(entry.data) == entry.data.size();
        } else if (entry.declaredSize >= 0) {
            const QByteArray zlib = qCompress(entry.data, 9).mid(4);
            const QByteArray raw = zlib.mid(2, zlib.size() - 6);
            const QByteArray declared = entry.data.left(static_cast<int>(entry.declaredSize));
            const quint32 crc = static_cast<quint32>(
                crc32(0, reinterpret_cast<const Bytef*>(declared.constData()), static_cast<uInt>(declared.size())));
            info.uncompressedSize = static_cast<quint64>(entry.declaredSize);
            ok = file.open(QIODevice::WriteOnly, info, nullptr, crc, Z_DEFLATED, 9, true)
                 && file.write(raw) == raw.size();
        } else {
            ok = file.open(QIODevice::WriteOnly, info) && file.write(entry.data) == entry.data.size();
        }
        file.close();
        if (!ok || file.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// Items of a test export: GUIDs of 32 digits, results, PSets and curves.
inline QString guid(quint32 first, quint32 last)
{
    return (QStringLiteral("%1").arg(first, 8, 16, QLatin1Char('0')) + QString(16, QLatin1Char('0'))
            + QStringLiteral("%1").arg(last, 8, 16, QLatin1Char('0')))
        .toUpper();
}

inline QByteArray result(quint32 number, quint32 tu)
{
    Result r;
    r.setUiIdRes(number);
    r.setUiIdTightStation(tu);
    r.setUiVersion(1);
    r.setTimeEnd(TimeValue(1700000000 + static_cast<int32_t>(number)));
    r.getItsUid()->setFromHexString(guid(number, tu).toLatin1().constData());
    return serialized(r, SERIALIZATION_BINARY);
}

inline QByteArray resultMarkup(quint32 number, quint32 tu)
{
    Result r;
    const QByteArray binary = result(number, tu);
    Enum_SerializationType type = SERIALIZATION_BINARY;
    EXPECT_TRUE(r.unserialize(binary.constData(), binary.size(), type));
    return serialized(r, SERIALIZATION_MARKUP);
}

inline QByteArray psetMarkup(int number)
{
    Cycle cycle;
    cycle.setIId(number);
    cycle.getItsUniqueId().setFromHexString(guid(0x500 + static_cast<quint32>(number), 1).toLatin1().constData());
    cycle.setTLastChangeDate(TimeValue(1700000000));
    return persisted(cycle);
}

inline QByteArray curve(quint32 number, quint32 resultNumber, quint32 spindle = 1)
{
    Curve c;
    c.getSCurveGUID().setFromHexString(guid(0xC00 + number, 1).toLatin1().constData());
    c.getSResultGUID().setFromHexString(guid(resultNumber, 1).toLatin1().constData());
    c.setUiCurveSpindleId(spindle);
    return serialized(c, SERIALIZATION_BINARY);
}

// A result as a controller exports it, of unit tu run by its tools 0 to tools - 1 (a controller counts its
// spindles from 0), each with its serial number "T<tu>-<tool>": a tightening with the PSet of that number (the
// GUID psetMarkup gives it) and each tool's last executed step, or, for pset 0, a loosening with each tool's
// run-reverse report.
inline QByteArray controllerResult(quint32 number, quint32 tu, int pset, int tools = 2)
{
    Result r;
    r.setUiIdRes(number);
    r.setUiIdTightStation(tu);
    r.setUiVersion(2);
    r.setTenumGeneralStatus(number % 4 == 0 ? -1 : 1);
    r.setTimeEnd(TimeValue(1700000000 + 60 * static_cast<int32_t>(number)));
    r.getItsUid()->setFromHexString(guid(number, tu).toLatin1().constData());
    TighteningResult* tightening = pset > 0 ? r.newItsTighteningResult() : nullptr;
    LooseningResult* loosening = pset > 0 ? nullptr : r.newItsLooseningResult();
    if (tightening != nullptr) {
        tightening->setUiCycleId(static_cast<uint32_t>(pset));
        tightening->getItsUid_PsetPar()->setFromHexString(
            guid(0x500 + static_cast<quint32>(pset), 1).toLatin1().constData());
    }
    for (int tool = 0; tool < tools; ++tool) {
        const float torque = 10.0f + 0.25f * static_cast<float>(number + static_cast<quint32>(tool));
        if (tightening != nullptr) {
            tightening->newItsTighteningResultBySpindle()->setUiSpindleID(static_cast<uint32_t>(tool));
            TighteningStepResultBySpindle* step = tightening->newItsTighteningResultByStep(10 * (tool + 1), 0)
                                                      ->newItsTighteningStepResultBySpindle(tool);
            step->getItsSpindleActionResult().setRTorque(torque);
            step->getItsSpindleActionResult().setRAngle(90.0f + static_cast<float>(number));
            step->getItsSpindleActionResult().setTEnumStopSource(3);
            tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(tool), step);
        } else {
            LooseningResultBySpindle* spindle = loosening->newItsLooseningResultBySpindle();
            spindle->setISpindleID(tool);
            spindle->getItsRunReverseReport().setRTorque(torque);
            spindle->getItsRunReverseReport().setRAngle(720.0);
            spindle->getItsRunReverseReport().setTEnumStopSource(4);
        }
        SpindleParams* params = r.newItsSpindleParams();
        params->setISpindleID(tool);
        params->setSSerialNumber(QStringLiteral("T%1-%2").arg(tu).arg(tool).toStdString().c_str());
    }
    return serialized(r, SERIALIZATION_BINARY);
}

// Writes both files of an export of controller "Press 7" (with the given tables) in folder and packs them.
inline QString packExport(const QString& folder, const QList<QPair<QString, QList<QByteArray>>>& params,
                          const QList<QPair<QString, QList<QByteArray>>>& results)
{
    const auto id = identity(QStringLiteral("Press 7"), QStringLiteral("sarnet-x"), QStringLiteral("AA:BB:CC:DD:EE:07"),
                             QStringLiteral("SN-7"));
    const QString paramsFile = folder + QStringLiteral("/Kelvo3params.db");
    const QString resultsFile = folder + QStringLiteral("/Kelvo3results.db");
    QFile::remove(paramsFile);
    QFile::remove(resultsFile);
    writeDatabase(paramsFile, id + params);
    writeDatabase(resultsFile, id + results);
    const QString zip = folder + QStringLiteral("/export.zip");
    QFile::remove(zip);
    EXPECT_TRUE(writeZip(zip, {{QStringLiteral("Kelvo3params.db"), fileBytes(paramsFile)},
                               {QStringLiteral("Kelvo3results.db"), fileBytes(resultsFile)}}));
    return zip;
}

// What writeControllerExport packs, as the import is to store it.
struct ControllerExportFigures {
    QString zip;
    int results = 0;
    int toolRows = 0;
    int curves = 0;
    int psets = 0;
    int processes = 0;
};

// The export of controller "Press 7" as a controller writes it, in folder (export.zip; the two files it packs are
// removed again): two units with tightening results (two tools each) and loosenings, the three PSets the
// tightenings were run with, OK and NOK curves of the first results of unit 1 and an assembly-process result.
inline ControllerExportFigures writeControllerExport(const QString& folder)
{
    // The PSet of each result of units 1 and 2 (0: a loosening).
    const QList<int> unitPsets[2] = {{1, 2, 1, 2, 0, 1}, {3, 3, 0, 3}};
    const int tools = 2;
    ControllerExportFigures figures;
    AssemblyProcess process;
    process.setUiId(7);
    process.getItsUniqueIdentifier()->setFromHexString(guid(0xA7, 1).toLatin1().constData());
    QList<QByteArray> unitResults[2];
    quint32 number = 0;
    for (quint32 unit = 1; unit <= 2; ++unit)
        for (int pset : unitPsets[unit - 1]) {
            ++number;
            unitResults[unit - 1] << marked(controllerResult(number, unit, pset, tools));
        }
    // The curves of the first four results of unit 1: three OK ones of tool 0, a NOK one of tool 1.
    const quint32 curves = 4;
    QList<QByteArray> okCurves;
    for (quint32 i = 1; i < curves; ++i)
        okCurves << marked(curve(i, i, 0));
    figures.zip = packExport(
        folder,
        markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9), psetMarkup(2)})
            + markupTable(QStringLiteral("PSet_TU2"), {qCompress(psetMarkup(3), 9)}),
        markupTable(QStringLiteral("TightResults_TU1"), unitResults[0])
            + markupTable(QStringLiteral("TightResults_TU2"), unitResults[1])
            + markupTable(QStringLiteral("APResults_TU1"), {compressMarkup(QString::fromUtf8(persisted(process)))})
            + markupTable(QStringLiteral("CurvesOK_TU1_TOOL1"), okCurves)
            + markupTable(QStringLiteral("CurvesNOK_TU1_TOOL2"), {qCompress(curve(curves, curves, 1), 9)}));
    QFile::remove(folder + QStringLiteral("/Kelvo3params.db"));
    QFile::remove(folder + QStringLiteral("/Kelvo3results.db"));
    figures.results = static_cast<int>(number);
    figures.toolRows = figures.results * tools;
    figures.curves = static_cast<int>(curves);
    figures.psets = 3;
    figures.processes = 1;
    return figures;
}

} // namespace exporttest
