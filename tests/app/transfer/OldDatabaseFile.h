// Results databases of older program versions, made by the tests with SQL in a temporary folder: the tables
// and columns of the versions below 1.0.0.5 or of 1.0.0.5 on, any version record, and rows whose markups are
// stored as the old program stored them (compressed hexadecimal text).
#pragma once

#include "../storage/StorageTestSupport.h"

#include "database/StoredForms.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

namespace oldtest {

// Table name -> columns, in the old program's order.
using Schema = QList<QPair<QString, QStringList>>;

// The tables of a database below 1.0.0.5: controllers named by MAC address and serial number, PSets by a text
// GUID. withWorkgroup adds ctrl_isWorkgroup.
inline Schema schemaBefore1005(bool withWorkgroup = true)
{
    QStringList controllers = {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", "ctrl_MAC",     "ctrl_serial",
                               "ctrl_name",    "ctrl_IP",           "ctrl_type",        "ctrl_softVers"};
    if (withWorkgroup)
        controllers << "ctrl_isWorkgroup";
    return {
        {"Factory_table", {"fact_name", "fact_description"}},
        {"AssemblyLine_table", {"as_factory", "as_name", "as_description"}},
        {"WorkingArea_table", {"wka_factory", "wka_assemblyLine", "wka_name", "wka_description"}},
        {"Controllers_table", controllers},
        {"TighteningUnits_table", {"tUnint_ID", "tUnint_name", "tUnint_cSerial", "tUnint_cMAC"}},
        {"Result_table",
         {"res_GUID", "res_markup", "res_cMAC", "res_cSerial", "res_tuID", "res_psetGUID", "res_apGUID", "res_apNum"}},
        {"PsetInfo_table", {"Pset_GUID", "Pset_markup"}},
        {"CurvesResults_table", {"curve_GUID", "curve_markup", "curve_cMAC", "curve_cSerial", "curve_tuID"}},
        {"AssemblyProcessResults_table", {"ap_GUID", "ap_num", "ap_markup"}}};
}

// The tables of a database of 1.0.0.5 on: controllers named by their unique identifier, PSets by GUID halves.
inline Schema schemaFrom1005()
{
    return {{"Factory_table", {"fact_name", "fact_description"}},
            {"AssemblyLine_table", {"as_factory", "as_name", "as_description"}},
            {"WorkingArea_table", {"wka_factory", "wka_assemblyLine", "wka_name", "wka_description"}},
            {"Controllers_table",
             {"ctrl_uniqueIdentifier", "ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea", "ctrl_MAC",
              "ctrl_serial", "ctrl_name", "ctrl_IP", "ctrl_type", "ctrl_softVers", "ctrl_isWorkgroup"}},
            {"TighteningUnits_table", {"tUnint_ID", "tUnint_cUniqueIdentifier", "tUnint_name"}},
            {"Result_table", {"res_markup", "res_tuID", "res_cUniqueIdentifier", "res_resNum"}},
            {"PsetInfo_table", {"Pset_markup", "Pset_GUIDFirstPart", "Pset_GUIDSecondPart"}},
            {"CurvesResults_table", {"curve_markup", "curve_cUniqueIdentifier", "curve_tuID"}},
            {"AssemblyProcessResults_table", {"ap_GUIDFirstPart", "ap_GUIDSecondPart", "ap_num", "ap_markup"}}};
}

// One old database file, written over a connection of its own.
class OldDatabaseFile {
public:
    OldDatabaseFile(const QString& path, const Schema& schema, const QList<int>& version = {1, 0, 0, 4}) : m_path(path)
    {
        QStringList statements;
        statements << QStringLiteral("CREATE TABLE BDDVersion_table (vers_firstDigit INTEGER, vers_secondDigit "
                                     "INTEGER, vers_thirdDigit INTEGER, vers_fourthDigit INTEGER)");
        if (!version.isEmpty())
            statements << QStringLiteral("INSERT INTO BDDVersion_table VALUES (%1, %2, %3, %4)")
                              .arg(version[0])
                              .arg(version[1])
                              .arg(version[2])
                              .arg(version[3]);
        for (const auto& table : schema)
            statements
                << QStringLiteral("CREATE TABLE %1 (%2)").arg(table.first, table.second.join(QStringLiteral(", ")));
        apptest::runSql(path, statements);
    }

    const QString& path() const { return m_path; }

    // Inserts one row with the values bound in column order.
    void insert(const QString& table, const QStringList& columns, const QVariantList& values) const
    {
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            for (const QVariant& value : values)
                query.addBindValue(value);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString m_path;
};

// The markup text of a model object as the old program stored it: its persistence text, compressed hexadecimal.
template <typename T>
QByteArray storedMarkup(T& object)
{
    storagetest::ensureSerializers();
    MarkUpPSBuffer buffer;
    EXPECT_EQ(object.Store(&buffer), 0);
    OMString text;
    buffer.getData(text);
    return compressMarkup(QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size())));
}

// A curve stored as its markup serialisation, compressed hexadecimal.
inline QByteArray storedCurve(const QString& curveGuid, const QString& resultGuid)
{
    Curve curve;
    storagetest::readBinary(storagetest::curve(curveGuid, resultGuid), curve);
    RhpString text;
    EXPECT_TRUE(curve.serialize(text, SERIALIZATION_MARKUP));
    return compressMarkup(QString::fromUtf8(text.c_str(), static_cast<int>(text.length())));
}

} // namespace oldtest
