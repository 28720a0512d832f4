// DatabaseVersionChecker: compares two open SQLite databases by schema version (BDDVersion_table) and by
// structure (tables, fields and field types), compares program version texts, and writes a semicolon-separated
// report of the structural differences.
// Not thread-safe: a local object of one check, on the thread that owns both connections.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>

struct s_version {
    uint32_t firstDigit = 0;
    uint32_t secondDigit = 0;
    uint32_t thirdDigit = 0;
    uint32_t fourthDigit = 0;
    bool isNull = true;

    s_version() = default;
    explicit s_version(const QString& text);
    bool fromString(const QString& text);
    QString toString() const;
    bool operator==(const s_version& other) const;
    bool operator!=(const s_version& other) const { return !(*this == other); }
    bool operator<(const s_version& other) const;
    bool operator>(const s_version& other) const { return other < *this; }
};

// Table name -> fields in column order, each (name, QVariant type number).
using DBStructure = QMap<QString, QList<QPair<QString, int>>>;

class DatabaseVersionChecker {
public:
    enum Enum_DBCheck : int {
        DB_VERSION_SAME = 0,
        DB_VERSION_FIRST_UNREADABLE = 1,
        DB_VERSION_SECOND_UNREADABLE = 2,
        DB_VERSION_BOTH_UNREADABLE = 3,
        DB_TABLES_UNREADABLE = 4,
        DB_VERSION_FIRST_NEWER = 6,
        DB_VERSION_FIRST_OLDER = 7,
        SOFTWARE_VERSION_FIRST_NEWER = 8,
        SOFTWARE_VERSION_SECOND_NEWER = 9,
        VERSION_EQUAL = 10
    };
    enum Enum_DBCheck_Structure : int { STRUCTURE_SAME = 0, STRUCTURE_SIMILAR = 1, STRUCTURE_DIFFERENT = 2 };

    DatabaseVersionChecker() = default;

    bool doesTableExist(QSqlDatabase& db, const QString& tableName);
    static bool getDBVersion(QSqlDatabase& db, s_version& version);
    static bool updateVersion(QSqlDatabase& db, const s_version& version);
    Enum_DBCheck compareSoftwareVersion(QString sSoftwareVersion1, QString sSoftwareVersion2);
    Enum_DBCheck compareDBVersion(QSqlDatabase& db, const QString& version);
    int compare(QSqlDatabase& firstDB, QSqlDatabase& secondDB);
    // The triggers and views of tested that templateDb does not hold with the same name and text, each as
    // "trigger <name>" or "view <name>"; reads only the schema tables, so none of them runs. A file that holds
    // any is not one the program made: it could run its own statements on the program's writes or reads.
    // False when a schema cannot be read (list then empty).
    static bool foreignObjects(QSqlDatabase& templateDb, QSqlDatabase& tested, QStringList& objects);
    bool haveSameStructure();
    Enum_DBCheck_Structure haveSimilarStructure();
    QStringList getCommonFields(const QString& tableName) const;
    void writeStructureReport(const QString& fileName) const;
    QString getStructureReport() const;

    s_version getFirstDBVersion() const { return m_firstVersion; }
    s_version getSecondDBVersion() const { return m_secondVersion; }
    const DBStructure& getFirstDBStructure() const { return m_firstStructure; }
    const DBStructure& getSecondDBStructure() const { return m_secondStructure; }

    static QString fieldTypeName(int type);

private:
    bool getTableList(QSqlDatabase& db);
    void readStructure(QSqlDatabase& db, DBStructure& structure) const;
    // The field of table in the other structure with the same name and type: true when found.
    static bool tablesMatch(const QString& table, const QList<QPair<QString, int>>& first,
                            const QList<QPair<QString, int>>& second);
    QStringList reportLines() const;

    s_version m_firstVersion;
    s_version m_secondVersion;
    DBStructure m_firstStructure;
    DBStructure m_secondStructure;
    QStringList m_tableList;
};
