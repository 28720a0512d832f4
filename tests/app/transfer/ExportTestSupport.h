// Helpers of the controller-export tests: the two SQLite files of an export written with SQL (markups bound as
// blobs), the stored forms a controller uses for its markups, and zip files packed with QuaZip, including
// entries that lie about their size or are links.
#pragma once

#include "utils/AppLog.h"

#include "AppTestSupport.h"

#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "results/Result.h"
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

inline QByteArray curve(quint32 number, quint32 resultNumber)
{
    Curve c;
    c.getSCurveGUID().setFromHexString(guid(0xC00 + number, 1).toLatin1().constData());
    c.getSResultGUID().setFromHexString(guid(resultNumber, 1).toLatin1().constData());
    c.setUiCurveSpindleId(1);
    return serialized(c, SERIALIZATION_BINARY);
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

} // namespace exporttest
