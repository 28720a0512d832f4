/*
 * Reads the version stored in a database and the columns of its tables, and compares both with
 * those of another database or with a version text. compare() comes first for anything about
 * structure: it fills the two structures and versions held as members, and haveSameStructure(),
 * haveSimilarStructure(), getCommonFields() and the report only read what it left there. The
 * version checks, updateVersion() and foreignObjects() work straight on the connections they are
 * given. Failed SQL is mostly logged here and handed back as false or as an unreadable code.
 */
#include "database/DatabaseVersionChecker.h"

#include "database/ArchivedNewest.h"
#include "database/DatabaseStructureQueries.h"
#include "database/StoredVersion.h"

#include "utils/AppLog.h"
#include "utils/CsvWriter.h"
#include "utils/Utils.h"

#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVariant>

namespace {
const char* const kDatabaseVersionCheckerUnit = "DatabaseVersionChecker";

// Text that is no unsigned decimal number, or is too large for one, counts as 0 and raises no
// error, so "1.x.3.4" is taken as 1.0.3.4.
uint32_t digitOf(const QString& part)
{
    bool ok = false;
    const uint32_t value = part.toUInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

s_version::s_version(const QString& text)
{
    if (!fromString(text))
        APP_CRITICAL(kDatabaseVersionCheckerUnit, QStringLiteral("unable to decode version : ") + text);
}

bool s_version::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    firstDigit = digitOf(parts.at(0));
    secondDigit = digitOf(parts.at(1));
    thirdDigit = digitOf(parts.at(2));
    fourthDigit = digitOf(parts.at(3));
    isNull = false;
    return true;
}

QString s_version::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(firstDigit).arg(secondDigit).arg(thirdDigit).arg(fourthDigit);
}

// Compares the four numbers alone; isNull takes no part, so a caller that must tell a version
// never read from a real one tests isNull itself.
bool s_version::operator==(const s_version& other) const
{
    return firstDigit == other.firstDigit && secondDigit == other.secondDigit && thirdDigit == other.thirdDigit
           && fourthDigit == other.fourthDigit;
}

bool s_version::operator<(const s_version& other) const
{
    if (firstDigit != other.firstDigit)
        return firstDigit < other.firstDigit;
    if (secondDigit != other.secondDigit)
        return secondDigit < other.secondDigit;
    if (thirdDigit != other.thirdDigit)
        return thirdDigit < other.thirdDigit;
    return fourthDigit < other.fourthDigit;
}

// False covers both a missing table and a query that failed; only the log tells the two apart.
bool DatabaseVersionChecker::doesTableExist(QSqlDatabase& db, const QString& tableName)
{
    QSqlQuery query(db);
    query.prepare(DatabaseStructureQueries::tableExists());
    query.bindValue(DatabaseStructureQueries::tableNamePlaceholder(), tableName);
    if (!query.exec()) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error : ") + query.lastQuery() + QLatin1Char(' ') + db.lastError().text());
        return false;
    }
    return query.next() && query.value(0).toInt() == 1;
}

// True means that the version table could be read, not that it held a version: with no row in it,
// the result is still true and version stays a fresh s_version. A caller that needs a real version
// also tests isNull, as compareDBVersion() does.
bool DatabaseVersionChecker::getDBVersion(QSqlDatabase& db, s_version& version)
{
    // Reset before anything can fail, so that an object used for an earlier database never keeps
    // that one's numbers after a false return.
    version = s_version();
    QSqlQuery query(db);
    // Only a table is read: a view of that name would run a query of the file's own.
    query.prepare(DatabaseStructureQueries::tableExists());
    query.bindValue(DatabaseStructureQueries::tableNamePlaceholder(), QStringLiteral("BDDVersion_table"));
    if (!query.exec() || !query.next()) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit, QStringLiteral("No version table : ") + db.databaseName());
        return false;
    }
    if (!query.exec(DatabaseStructureQueries::versionRecord())) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    // Only the first row is read; further rows are ignored.
    if (query.next()) {
        const QSqlRecord record = query.record();
        const char* const columns[4] = {"vers_firstDigit", "vers_secondDigit", "vers_thirdDigit", "vers_fourthDigit"};
        // The numbers are gathered here and copied to version only once all four are accepted, so
        // a bad third column does not leave a version half filled.
        uint32_t digits[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            // A number that is negative, no number or too large for the version is no version: not read, so the
            // file is neither taken as older nor converted.
            if (!StoredVersion::digit(query.value(record.indexOf(QLatin1String(columns[i]))), digits[i])) {
                APP_CRITICAL(kDatabaseVersionCheckerUnit,
                             QStringLiteral("unable to decode version : ")
                                 + query.value(record.indexOf(QLatin1String(columns[i]))).toString());
                return false;
            }
        }
        version.firstDigit = digits[0];
        version.secondDigit = digits[1];
        version.thirdDigit = digits[2];
        version.fourthDigit = digits[3];
        version.isNull = false;
    }
    return true;
}

// The statement has no WHERE and so sets every row of the table. True tells that it ran, not that
// a row changed: on an empty table it succeeds and stores nothing. No transaction is begun here,
// so one that the caller has open also covers this write.
bool DatabaseVersionChecker::updateVersion(QSqlDatabase& db, const s_version& version)
{
    QSqlQuery query(db);
    if (!query.prepare(
            QStringLiteral("UPDATE BDDVersion_table SET vers_firstDigit=:newDigit1, vers_secondDigit=:newDigit2, "
                           "vers_thirdDigit=:newDigit3, vers_fourthDigit=:newDigit4"))) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    query.bindValue(QStringLiteral(":newDigit1"), version.firstDigit);
    query.bindValue(QStringLiteral(":newDigit2"), version.secondDigit);
    query.bindValue(QStringLiteral(":newDigit3"), version.thirdDigit);
    query.bindValue(QStringLiteral(":newDigit4"), version.fourthDigit);
    if (!query.exec()) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    return true;
}

// Compares two version texts by their four numbers, after Utils::versionPrefix() has cut each one
// down. The part counts are checked before any number, the first text's before the second's, so a
// first text without four parts settles the answer whatever the second holds.
DatabaseVersionChecker::Enum_DBCheck DatabaseVersionChecker::compareSoftwareVersion(QString sSoftwareVersion1,
                                                                                    QString sSoftwareVersion2)
{
    APP_DEBUG(kDatabaseVersionCheckerUnit, QStringLiteral("sSoftwareVersion1 = ") + sSoftwareVersion1
                                               + QStringLiteral("/ sSoftwareVersion2 =") + sSoftwareVersion2);
    const QStringList first = Utils::versionPrefix(sSoftwareVersion1).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList second = Utils::versionPrefix(sSoftwareVersion2).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (first.size() != 4)
        return SOFTWARE_VERSION_FIRST_NEWER;
    if (second.size() != 4)
        return SOFTWARE_VERSION_SECOND_NEWER;
    s_version a;
    s_version b;
    a.fromString(first.join(QLatin1Char('.')));
    b.fromString(second.join(QLatin1Char('.')));
    if (a > b)
        return SOFTWARE_VERSION_FIRST_NEWER;
    if (a < b)
        return SOFTWARE_VERSION_SECOND_NEWER;
    return VERSION_EQUAL;
}

DatabaseVersionChecker::Enum_DBCheck DatabaseVersionChecker::compareDBVersion(QSqlDatabase& db, const QString& version)
{
    s_version dbVersion;
    if (!getDBVersion(db, dbVersion))
        return DB_VERSION_FIRST_UNREADABLE;
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return DB_VERSION_SECOND_UNREADABLE;
    // Reached when the version table exists but has no row; comparing the default numbers would
    // pass them off as a stored version.
    if (dbVersion.isNull)
        return DB_VERSION_FIRST_UNREADABLE;
    const uint32_t digits[4] = {dbVersion.firstDigit, dbVersion.secondDigit, dbVersion.thirdDigit,
                                dbVersion.fourthDigit};
    for (int i = 0; i < 4; ++i) {
        const uint32_t other = digitOf(parts.at(i));
        if (digits[i] > other)
            return DB_VERSION_FIRST_NEWER;
        if (digits[i] < other)
            return DB_VERSION_FIRST_OLDER;
    }
    return VERSION_EQUAL;
}

// Lists the triggers and views of tested that the template does not have with the same type, name
// and SQL text. A trigger that keeps the template's name but has another body is therefore listed
// too. False means that one of the two could not be read; the empty list then does not say that
// nothing was found.
bool DatabaseVersionChecker::foreignObjects(QSqlDatabase& templateDb, QSqlDatabase& tested, QStringList& objects)
{
    objects.clear();
    const QString statement = QStringLiteral(
        "SELECT type, name, sql FROM sqlite_master WHERE type IN ('trigger','view') ORDER BY type, name");
    QSet<QString> known;
    QSqlQuery reference(templateDb);
    if (!reference.exec(statement)) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error ") + statement + QLatin1Char(' ') + reference.lastError().text());
        return false;
    }
    // The key joins type, name and SQL text, and must be built exactly as in the lookup below; a
    // change to one alone would make every object look foreign.
    while (reference.next())
        known.insert(reference.value(0).toString() + QLatin1Char('\n') + reference.value(1).toString()
                     + QLatin1Char('\n') + reference.value(2).toString());
    QSqlQuery query(tested);
    if (!query.exec(statement)) {
        APP_CRITICAL(kDatabaseVersionCheckerUnit,
                     QStringLiteral("SQL Error ") + statement + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        if (!known.contains(type + QLatin1Char('\n') + name + QLatin1Char('\n') + query.value(2).toString()))
            objects << type + QLatin1Char(' ') + name;
    }
    if (!objects.isEmpty())
        APP_WARNING(kDatabaseVersionCheckerUnit, tested.databaseName() + QStringLiteral(" holds objects of its own : ")
                                                     + objects.join(QStringLiteral(", ")));
    return true;
}

// Appends to m_tableList without clearing it, so the caller empties the list before each database.
bool DatabaseVersionChecker::getTableList(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(DatabaseStructureQueries::tableList()))
        return false;
    while (query.next())
        m_tableList << query.value(0).toString();
    return true;
}

// Takes its table names from m_tableList, so getTableList() must have run on this same connection
// just before. Each column is kept as its name and its QVariant type number, the number that
// fieldTypeName() later turns into a word.
void DatabaseVersionChecker::readStructure(QSqlDatabase& db, DBStructure& structure) const
{
    for (const QString& table : m_tableList) {
        // A table that a file of an earlier build of this version makes only when it first needs it.
        if (table == ArchivedNewest::tableName())
            continue;
        const QSqlRecord record = db.record(table);
        QList<QPair<QString, int>> fields;
        for (int i = 0; i < record.count(); ++i)
            fields << qMakePair(record.fieldName(i), static_cast<int>(record.field(i).type()));
        structure.insert(table, fields);
    }
}

// The returned code speaks of the versions only; differences of structure are asked for afterwards
// from the members filled here. After DB_TABLES_UNREADABLE those members are incomplete or left
// from an earlier call and are not to be used.
int DatabaseVersionChecker::compare(QSqlDatabase& firstDB, QSqlDatabase& secondDB)
{
    APP_DEBUG(kDatabaseVersionCheckerUnit, QStringLiteral(": firstDB =") + firstDB.databaseName()
                                               + QStringLiteral("/ secondDB =") + secondDB.databaseName());
    m_firstStructure.clear();
    m_tableList.clear();
    if (!getTableList(firstDB))
        return DB_TABLES_UNREADABLE;
    readStructure(firstDB, m_firstStructure);
    const bool firstRead = getDBVersion(firstDB, m_firstVersion);
    // Without this, the names of the first database's tables would stay in the list and be looked
    // up in the second one as well.
    m_tableList.clear();
    m_secondStructure.clear();
    if (!getTableList(secondDB))
        return DB_TABLES_UNREADABLE;
    readStructure(secondDB, m_secondStructure);
    const bool secondRead = getDBVersion(secondDB, m_secondVersion);
    // An unreadable version is settled before any comparison, since the numbers of a failed read
    // mean nothing.
    int result = DB_VERSION_SAME;
    if (!secondRead)
        result = firstRead ? DB_VERSION_SECOND_UNREADABLE : DB_VERSION_BOTH_UNREADABLE;
    else if (!firstRead)
        result = DB_VERSION_FIRST_UNREADABLE;
    else if (m_firstVersion > m_secondVersion)
        result = DB_VERSION_FIRST_NEWER;
    else if (m_firstVersion < m_secondVersion)
        result = DB_VERSION_FIRST_OLDER;
    APP_DEBUG(kDatabaseVersionCheckerUnit, QStringLiteral(": versionError =") + QString::number(result));
    return result;
}

// Column order does not matter: (id, name) matches (name, id). Name and type must both agree, and
// because column names are unique within a table, equal counts with every first column found in
// the second leave no extra column on either side.
bool DatabaseVersionChecker::tablesMatch(const QString& table, const QList<QPair<QString, int>>& first,
                                         const QList<QPair<QString, int>>& second)
{
    if (first.size() != second.size()) {
        APP_WARNING(kDatabaseVersionCheckerUnit,
                    QStringLiteral("In table %1, Field count differ: firstDB table = %2, secondDB table = %3")
                        .arg(table)
                        .arg(first.size())
                        .arg(second.size()));
        return false;
    }
    for (const auto& field : first) {
        if (!second.contains(field)) {
            APP_WARNING(
                kDatabaseVersionCheckerUnit,
                QStringLiteral("Field not found: firstDB table = %1, secondDB table = %2").arg(table, field.first));
            return false;
        }
    }
    return true;
}

// Walks both structures in step, which finds equal tables only because DBStructure gives its keys
// in the same order for both. The first table that differs ends the walk. Two empty structures
// count as the same here, whereas haveSimilarStructure() calls them different.
bool DatabaseVersionChecker::haveSameStructure()
{
    bool same = m_firstStructure.size() == m_secondStructure.size();
    if (same) {
        auto a = m_firstStructure.constBegin();
        auto b = m_secondStructure.constBegin();
        for (; same && a != m_firstStructure.constEnd(); ++a, ++b)
            same = a.key() == b.key() && tablesMatch(a.key(), a.value(), b.value());
    }
    APP_DEBUG(kDatabaseVersionCheckerUnit,
              QStringLiteral(": sameStructure =") + (same ? QStringLiteral("true") : QStringLiteral("false")));
    return same;
}

DatabaseVersionChecker::Enum_DBCheck_Structure DatabaseVersionChecker::haveSimilarStructure()
{
    // The larger count is the divisor, so tables missing from either side lower the score: 10
    // tables that all match within 12 give 83.3 percent, which is STRUCTURE_SIMILAR and not
    // STRUCTURE_SAME. With 5 of 12 matching, 41.7 percent is STRUCTURE_DIFFERENT.
    const int total = qMax(m_firstStructure.size(), m_secondStructure.size());
    if (total == 0)
        return STRUCTURE_DIFFERENT;
    int matched = 0;
    for (auto a = m_firstStructure.constBegin(); a != m_firstStructure.constEnd(); ++a) {
        auto b = m_secondStructure.constFind(a.key());
        if (b == m_secondStructure.constEnd())
            continue;
        if (tablesMatch(a.key(), a.value(), b.value()))
            ++matched;
    }
    const double percent = static_cast<double>(matched) / total * 100.0;
    APP_DEBUG(kDatabaseVersionCheckerUnit, QStringLiteral(": percentCompare =") + QString::number(percent));
    if (percent >= 100.0)
        return STRUCTURE_SAME;
    if (percent >= 50.0)
        return STRUCTURE_SIMILAR;
    return STRUCTURE_DIFFERENT;
}

// Gives the names in the first table's column order. A column whose type differs between the two
// is left out, as is everything when either database lacks the table.
QStringList DatabaseVersionChecker::getCommonFields(const QString& tableName) const
{
    QStringList common;
    auto a = m_firstStructure.constFind(tableName);
    auto b = m_secondStructure.constFind(tableName);
    if (a == m_firstStructure.constEnd() || b == m_secondStructure.constEnd())
        return common;
    for (const auto& field : a.value())
        if (b.value().contains(field))
            common << field.first;
    return common;
}

QString DatabaseVersionChecker::fieldTypeName(int type)
{
    switch (type) {
    case QVariant::Bool:
        return QStringLiteral("BOOL");
    case QVariant::Int:
        return QStringLiteral("INTEGER");
    case QVariant::Double:
        return QStringLiteral("DOUBLE");
    case QVariant::String:
        return QStringLiteral("TEXT");
    case QVariant::Date:
    case QVariant::Time:
    case QVariant::DateTime:
        return QStringLiteral("TIMESTAMP");
    // Every type not named above lands here, QVariant::LongLong among them.
    default:
        return QStringLiteral("BLOB");
    }
}

// Every row has seven cells: three for the first database, an empty one, then three for the
// second. A column found on one side only pads the other side with semicolons, four after the
// first's cells or four before the second's, so a change of the layout has to be made in every
// branch.
QStringList DatabaseVersionChecker::reportLines() const
{
    QStringList lines;
    lines << QStringLiteral("First database Tables;First database Attributes;type;;Second database Tables;Second "
                            "database Attributes;type");
    // The names come from the files compared: a name with ";", a quote or a line break stays one field, and a
    // formula text stays text.
    const auto fieldText = [](const QString& table, const QPair<QString, int>& field) {
        return CsvWriter().joinedRecord({table, field.first, fieldTypeName(field.second)});
    };
    for (auto a = m_firstStructure.constBegin(); a != m_firstStructure.constEnd(); ++a) {
        lines << QStringLiteral(";;;;;;");
        auto b = m_secondStructure.constFind(a.key());
        if (b == m_secondStructure.constEnd()) {
            for (const auto& field : a.value())
                lines << fieldText(a.key(), field) + QStringLiteral(";;;;");
            continue;
        }
        // A copy from which each matched column is struck; what remains exists only in the second
        // table. A column "size" that is INTEGER in one and TEXT in the other thus gives two rows,
        // one on each side.
        QList<QPair<QString, int>> rest = b.value();
        for (const auto& field : a.value()) {
            const int found = rest.indexOf(field);
            if (found >= 0) {
                lines << fieldText(a.key(), field) + QStringLiteral(";;") + fieldText(a.key(), field);
                rest.removeAt(found);
            } else {
                lines << fieldText(a.key(), field) + QStringLiteral(";;;;");
            }
        }
        for (const auto& field : rest)
            lines << QStringLiteral(";;;;") + fieldText(a.key(), field);
    }
    // The loop above went through the first database's tables only, so those found just in the
    // second are added here, with no blank row between them.
    for (auto b = m_secondStructure.constBegin(); b != m_secondStructure.constEnd(); ++b) {
        if (m_firstStructure.contains(b.key()))
            continue;
        for (const auto& field : b.value())
            lines << QStringLiteral(";;;;") + fieldText(b.key(), field);
    }
    return lines;
}

QString DatabaseVersionChecker::getStructureReport() const
{
    QString text;
    for (const QString& line : reportLines())
        text += line + QLatin1Char('\n');
    return text;
}

// Writes the same lines as getStructureReport() gives, replacing what the file held; text mode
// turns each line end into the platform's own.
void DatabaseVersionChecker::writeStructureReport(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream stream(&file);
    for (const QString& line : reportLines())
        stream << line << '\n';
    // The stream has a buffer of its own, which must reach the file before the file is closed
    // beneath it.
    stream.flush();
    file.close();
}
