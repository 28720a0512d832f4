#include "maintenance/ImportFileCheck.h"

#include "database/DatabaseFileBytes.h"
#include "database/GenericDataBase.h"
#include "database/OpenDatabaseFiles.h"
#include "database/SqlQueryHelpers.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

namespace {

// Names of the file in reason texts: cut, so that a hostile name cannot flood the log.
QString importCheckName(const QString& name)
{
    return name.left(64);
}

// Definitions compared without regard to case and runs of blanks.
QString importCheckNormalised(const QString& sql)
{
    return sql.simplified().toLower();
}

struct ImportCheckColumn {
    QString name;
    QString declaredType;
    int hidden = 0;
};

// The columns of a table as PRAGMA table_xinfo gives them (generated columns included); false when it fails.
bool importCheckColumns(const QSqlDatabase& db, const QString& table, QList<ImportCheckColumn>* columns)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_xinfo(") + quoteSqlIdentifier(table) + QLatin1Char(')')))
        return false;
    while (query.next())
        columns->append({query.value(1).toString(), query.value(2).toString(), query.value(6).toInt()});
    return !query.lastError().isValid();
}

// The connection's SQLite handle, null when the driver is not SQLite's.
sqlite3* importCheckHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// A connection of its own to the file, removed when the object goes (after every query on it has gone).
class ImportCheckConnection {
public:
    explicit ImportCheckConnection(const QString& file) : m_held(file)
    {
        static std::atomic<int> counter{0};
        m_name = QStringLiteral("ImportFileCheck-") + QString::number(counter.fetch_add(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // Read-only, once a journal that a killed writer left is rolled back (a read-only connection cannot).
        GenericDataBase::recoverJournal(file);
        db.setConnectOptions(GenericDataBase::connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY"));
    }
    ~ImportCheckConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ImportCheckConnection(const ImportCheckConnection&) = delete;
    ImportCheckConnection& operator=(const ImportCheckConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    // Destroyed after the connection's close.
    OpenDatabaseFiles::Hold m_held;
    QString m_name;
};

class ImportCheckRun {
public:
    ImportCheckRun(const QString& file, const QSqlDatabase& destination, int valueLimit, const QString& shownFile)
        : m_file(file),
          m_shownFile(shownFile.isEmpty() ? file : shownFile),
          m_destination(destination),
          m_valueLimit(valueLimit)
    {
    }

    int run(QString* reason);
    int header(QString* reason)
    {
        const int verdict = checkHeader();
        if (reason)
            *reason = verdict == ImportFileCheck::FILE_ACCEPTED ? QString() : m_reason;
        return verdict;
    }

private:
    int refuse(int verdict, const QString& why)
    {
        m_reason = why;
        return verdict;
    }
    int checkHeader();
    int readDestination();
    int openFile(QSqlDatabase& db);
    int checkObjects(const QSqlDatabase& db);
    int checkTable(const QSqlDatabase& db, const ImportFileCheck::CopiedTable& table);

    QString m_file;
    // The file as the reasons name it.
    QString m_shownFile;
    QSqlDatabase m_destination;
    int m_valueLimit;
    QString m_reason;
    // The file's own names of the copied tables, by lower-case name.
    QHash<QString, QString> m_tables;
    // The declared types of the destination's columns, by lower-case column name, per copied table.
    QHash<QString, QHash<QString, QString>> m_destTypes;
};

int ImportCheckRun::checkHeader()
{
    const QFileInfo info(m_file);
    if (!info.exists() || !info.isFile())
        return refuse(ImportFileCheck::FILE_MISSING, QStringLiteral("no such file: ") + m_shownFile);
    // Read through SQLite: the file may be one that a connection of this process holds (an archive being written,
    // the settings), whose locks a descriptor of its own would drop when closed.
    const DatabaseFileBytes file(m_file);
    if (!file.isOpen())
        return refuse(ImportFileCheck::FILE_UNREADABLE, QStringLiteral("cannot read ") + m_shownFile);
    // The database header is 100 bytes and begins with this text and a zero byte.
    static const QByteArray magic("SQLite format 3\0", 16);
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(magic))
        return refuse(ImportFileCheck::FILE_NOT_DATABASE, QStringLiteral("not a results database: ") + m_shownFile);
    return ImportFileCheck::FILE_ACCEPTED;
}

int ImportCheckRun::readDestination()
{
    for (const ImportFileCheck::CopiedTable& table : ImportFileCheck::copiedTables()) {
        const QString tableName = QLatin1String(table.name);
        QList<ImportCheckColumn> columns;
        if (!importCheckColumns(m_destination, tableName, &columns) || columns.isEmpty())
            return refuse(ImportFileCheck::FILE_DESTINATION_ERROR, QStringLiteral("no destination table ") + tableName);
        QHash<QString, QString>& types = m_destTypes[tableName];
        for (const ImportCheckColumn& column : columns)
            types.insert(column.name.toLower(), column.declaredType.toUpper());
    }
    return ImportFileCheck::FILE_ACCEPTED;
}

int ImportCheckRun::openFile(QSqlDatabase& db)
{
    if (!db.isValid() || !db.open())
        return refuse(ImportFileCheck::FILE_UNREADABLE,
                      QStringLiteral("cannot open ") + m_shownFile + QStringLiteral(": ") + db.lastError().text());
    // Nothing of the file's schema is trusted, nothing is written, and no text or blob larger than the limit is
    // ever made: reading one fails with SQLITE_TOOBIG.
    sqlite3* handle = importCheckHandle(db);
    if (!handle)
        return refuse(ImportFileCheck::FILE_UNREADABLE, QStringLiteral("no SQLite connection to ") + m_shownFile);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, m_valueLimit);
    int trusted = 1;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted);
    QSqlQuery pragma(db);
    if (sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, -1) > m_valueLimit || trusted != 0
        || !pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"))
        || !pragma.exec(QStringLiteral("PRAGMA query_only = 1")))
        return refuse(ImportFileCheck::FILE_UNREADABLE,
                      QStringLiteral("cannot restrict the connection to ") + m_shownFile);
    return ImportFileCheck::FILE_ACCEPTED;
}

int ImportCheckRun::checkObjects(const QSqlDatabase& db)
{
    QSqlQuery quick(db);
    quick.setForwardOnly(true);
    if (!quick.exec(QStringLiteral("PRAGMA quick_check"))) {
        // The first read takes the file's shared lock: a file that another program holds is locked, not damaged.
        const QString code = quick.lastError().nativeErrorCode();
        if (code == QLatin1String("5") || code == QLatin1String("6"))
            return refuse(ImportFileCheck::FILE_LOCKED, ImportFileCheck::lockedReason(quick.lastError().text()));
        return refuse(ImportFileCheck::FILE_DAMAGED, QStringLiteral("quick check failed: ") + quick.lastError().text());
    }
    if (!quick.next() || quick.value(0).toString() != QLatin1String("ok"))
        return refuse(ImportFileCheck::FILE_DAMAGED,
                      QStringLiteral("damaged file: ") + importCheckName(quick.value(0).toString()));
    quick.finish();

    // The definitions of the destination's indexes: an index of the file that computes its keys or covers only
    // some rows runs its expressions whenever the file is rebuilt, and must be one of these.
    QSet<QString> knownIndexes;
    {
        QSqlQuery own(m_destination);
        own.setForwardOnly(true);
        if (!own.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")))
            return refuse(ImportFileCheck::FILE_DESTINATION_ERROR,
                          QStringLiteral("cannot read the destination's indexes: ") + own.lastError().text());
        while (own.next())
            knownIndexes.insert(importCheckNormalised(own.value(0).toString()));
    }

    QSqlQuery objects(db);
    objects.setForwardOnly(true);
    if (!objects.exec(QStringLiteral("SELECT type, name, sql, rootpage FROM sqlite_master")))
        return refuse(ImportFileCheck::FILE_DAMAGED,
                      QStringLiteral("cannot read the schema: ") + objects.lastError().text());
    QStringList indexes;
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        const QString sql = objects.value(2).toString();
        if (type == QLatin1String("table")) {
            // A table without pages of its own is computed by a module (or disguises something else).
            if (objects.value(3).toLongLong() <= 0
                || importCheckNormalised(sql).startsWith(QLatin1String("create virtual table")))
                return refuse(ImportFileCheck::FILE_FOREIGN_OBJECT,
                              QStringLiteral("virtual table ") + importCheckName(name));
            m_tables.insert(name.toLower(), name);
        } else if (type == QLatin1String("index")) {
            if (!objects.value(2).isNull() && !knownIndexes.contains(importCheckNormalised(sql)))
                indexes.append(name);
        } else {
            // Triggers and views run statements of the file's own.
            return refuse(ImportFileCheck::FILE_FOREIGN_OBJECT,
                          type.left(16) + QLatin1Char(' ') + importCheckName(name));
        }
    }
    if (objects.lastError().isValid())
        return refuse(ImportFileCheck::FILE_DAMAGED,
                      QStringLiteral("cannot read the schema: ") + objects.lastError().text());
    objects.finish();

    // An index of its own is allowed when it only orders plain columns of all rows.
    for (const QString& index : indexes) {
        bool partial = true;
        QSqlQuery owner(db);
        owner.prepare(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = :name"));
        owner.bindValue(QStringLiteral(":name"), index);
        if (owner.exec() && owner.next()) {
            QSqlQuery flags(db);
            flags.prepare(QStringLiteral("SELECT partial FROM pragma_index_list(:table) WHERE name = :name"));
            flags.bindValue(QStringLiteral(":table"), owner.value(0).toString());
            flags.bindValue(QStringLiteral(":name"), index);
            if (flags.exec() && flags.next())
                partial = flags.value(0).toInt() != 0;
        }
        bool computed = partial;
        if (!computed) {
            QSqlQuery keys(db);
            keys.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_index_xinfo(:name) WHERE cid = -2"));
            keys.bindValue(QStringLiteral(":name"), index);
            computed = !keys.exec() || !keys.next() || keys.value(0).toInt() != 0;
        }
        if (computed)
            return refuse(ImportFileCheck::FILE_FOREIGN_OBJECT,
                          QStringLiteral("index of its own ") + importCheckName(index));
    }
    return ImportFileCheck::FILE_ACCEPTED;
}

int ImportCheckRun::checkTable(const QSqlDatabase& db, const ImportFileCheck::CopiedTable& table)
{
    const QString tableName = QLatin1String(table.name);
    const QString fileName = m_tables.value(tableName.toLower());
    if (fileName.isEmpty())
        return refuse(ImportFileCheck::FILE_MISSING_TABLE, QStringLiteral("missing table ") + tableName);

    const QHash<QString, QString> destTypes = m_destTypes.value(tableName);

    QList<ImportCheckColumn> fileColumns;
    if (!importCheckColumns(db, fileName, &fileColumns))
        return refuse(ImportFileCheck::FILE_DAMAGED, QStringLiteral("cannot read the columns of ") + tableName);
    QHash<QString, QString> fileNames;
    for (const ImportCheckColumn& column : fileColumns) {
        if (column.hidden != 0)
            return refuse(ImportFileCheck::FILE_FOREIGN_OBJECT,
                          tableName + QStringLiteral(" computes its column ") + importCheckName(column.name));
        if (!destTypes.contains(column.name.toLower()))
            return refuse(ImportFileCheck::FILE_UNKNOWN_COLUMN, QStringLiteral("unknown column ")
                                                                    + importCheckName(column.name)
                                                                    + QStringLiteral(" in ") + tableName);
        fileNames.insert(column.name.toLower(), column.name);
    }
    QStringList needed = table.identifyingColumns;
    if (!table.controllerColumn.isEmpty() && !needed.contains(table.controllerColumn))
        needed.append(table.controllerColumn);
    QStringList integerColumns;
    // The controller ids are 32-bit numbers: a larger one would be cut when the copy reads it.
    QSet<QString> idColumns;
    for (const QString& column : needed) {
        if (!fileNames.contains(column.toLower()))
            return refuse(ImportFileCheck::FILE_MISSING_COLUMN,
                          QStringLiteral("missing column ") + column + QStringLiteral(" in ") + tableName);
        // SQLite's rule for an integer affinity.
        if (column == table.controllerColumn || destTypes.value(column.toLower()).contains(QLatin1String("INT")))
            integerColumns.append(fileNames.value(column.toLower()));
        if (column == table.controllerColumn || column == QLatin1String("ctrl_uniqueIdentifier"))
            idColumns.insert(fileNames.value(column.toLower()));
    }

    // One pass over the table: the largest value (a text larger than the limit fails to load) and, per
    // identifying integer column, the rows holding another type.
    QStringList terms;
    for (const ImportCheckColumn& column : fileColumns)
        terms.append(QStringLiteral("ifnull(length(") + quoteSqlIdentifier(column.name) + QStringLiteral("), 0)"));
    // The outer MAX is the aggregate over the rows, the inner one the largest value of a row.
    QString select = QStringLiteral("SELECT MAX(max(") + terms.join(QStringLiteral(", ")) + QStringLiteral(", 0))");
    for (const QString& column : integerColumns) {
        const QString quoted = quoteSqlIdentifier(column);
        select += QStringLiteral(", SUM(typeof(") + quoted + QStringLiteral(") NOT IN ('integer', 'null')");
        if (idColumns.contains(column))
            select += QStringLiteral(" OR ") + quoted + QStringLiteral(" NOT BETWEEN -2147483648 AND 2147483647");
        select += QLatin1Char(')');
    }
    select += QStringLiteral(" FROM ") + quoteSqlIdentifier(fileName);
    QSqlQuery scan(db);
    scan.setForwardOnly(true);
    if (!scan.exec(select) || !scan.next()) {
        const QSqlError error = scan.lastError();
        if (error.nativeErrorCode() == QString::number(SQLITE_TOOBIG)
            || error.text().contains(QLatin1String("too big")))
            return refuse(ImportFileCheck::FILE_VALUE_TOO_LARGE,
                          tableName + QStringLiteral(" holds a value larger than %1 bytes").arg(m_valueLimit));
        return refuse(ImportFileCheck::FILE_DAMAGED,
                      QStringLiteral("cannot read ") + tableName + QStringLiteral(": ") + error.text());
    }
    if (scan.value(0).toLongLong() > m_valueLimit)
        return refuse(ImportFileCheck::FILE_VALUE_TOO_LARGE,
                      tableName + QStringLiteral(" holds a value larger than %1 bytes").arg(m_valueLimit));
    for (int i = 0; i < integerColumns.size(); ++i) {
        if (scan.value(i + 1).toLongLong() != 0)
            return refuse(ImportFileCheck::FILE_WRONG_TYPE,
                          QStringLiteral("column ") + integerColumns.at(i) + QStringLiteral(" of ") + tableName
                              + QStringLiteral(" holds values that are not integers")
                              + (idColumns.contains(integerColumns.at(i)) ? QStringLiteral(" of 32 bits") : QString()));
    }
    return ImportFileCheck::FILE_ACCEPTED;
}

int ImportCheckRun::run(QString* reason)
{
    int verdict = checkHeader();
    if (verdict == ImportFileCheck::FILE_ACCEPTED)
        verdict = readDestination();
    if (verdict == ImportFileCheck::FILE_ACCEPTED) {
        const ImportCheckConnection connection(m_file);
        QSqlDatabase db = connection.database();
        verdict = openFile(db);
        if (verdict == ImportFileCheck::FILE_ACCEPTED)
            verdict = checkObjects(db);
        for (const ImportFileCheck::CopiedTable& table : ImportFileCheck::copiedTables()) {
            if (verdict != ImportFileCheck::FILE_ACCEPTED)
                break;
            verdict = checkTable(db, table);
        }
    }
    if (reason)
        *reason = verdict == ImportFileCheck::FILE_ACCEPTED ? QString() : m_reason;
    return verdict;
}

} // namespace

const QList<ImportFileCheck::CopiedTable>& ImportFileCheck::copiedTables()
{
    static const QList<CopiedTable> tables = {
        {"Factory_table", {QStringLiteral("fact_name")}, QString()},
        {"AssemblyLine_table", {QStringLiteral("as_name"), QStringLiteral("as_factory")}, QString()},
        {"WorkingArea_table",
         {QStringLiteral("wka_factory"), QStringLiteral("wka_assemblyLine"), QStringLiteral("wka_name")},
         QString()},
        {"Controllers_table",
         {QStringLiteral("ctrl_uniqueIdentifier"), QStringLiteral("ctrl_MAC"), QStringLiteral("ctrl_serial")},
         QString()},
        {"ControllerTool_table",
         {QStringLiteral("ctools_cUniqueIdentifier"), QStringLiteral("ctools_tuID"), QStringLiteral("ctools_spindleID"),
          QStringLiteral("ctools_spindleSerial")},
         QStringLiteral("ctools_cUniqueIdentifier")},
        {"AssemblyProcessResults_table",
         {QStringLiteral("ap_GUIDFirstPart"), QStringLiteral("ap_GUIDSecondPart"), QStringLiteral("ap_num")},
         QStringLiteral("ap_cUniqueIdentifier")},
        {"CurvesResults_table",
         {QStringLiteral("curve_GUIDFirstPart"), QStringLiteral("curve_GUIDSecondPart")},
         QStringLiteral("curve_cUniqueIdentifier")},
        {"PsetInfo_table",
         {QStringLiteral("Pset_GUIDFirstPart"), QStringLiteral("Pset_GUIDSecondPart")},
         QStringLiteral("Pset_cUniqueIdentifier")},
        {"Result_table",
         {QStringLiteral("res_GUIDFirstPart"), QStringLiteral("res_GUIDSecondPart"), QStringLiteral("res_resNum")},
         QStringLiteral("res_cUniqueIdentifier")},
        {"TighteningUnits_table",
         {QStringLiteral("tUnint_cUniqueIdentifier"), QStringLiteral("tUnint_ID")},
         QStringLiteral("tUnint_cUniqueIdentifier")},
        {"Tools_table",
         {QStringLiteral("tools_spindleID"), QStringLiteral("tools_resGUIDFirstPart"),
          QStringLiteral("tools_resGUIDSecondPart"), QStringLiteral("tools_resNum")},
         QStringLiteral("tools_cUniqueIdentifier")},
    };
    return tables;
}

int ImportFileCheck::check(const QString& file, const QSqlDatabase& destination, QString* reason, int valueLimit,
                           const QString& shownFile)
{
    ImportCheckRun run(file, destination, valueLimit, shownFile);
    return run.run(reason);
}

int ImportFileCheck::checkHeader(const QString& file, QString* reason)
{
    ImportCheckRun run(file, QSqlDatabase(), kValueLimit, QString());
    return run.header(reason);
}

QString ImportFileCheck::lockedReason(const QString& error)
{
    return QStringLiteral("locked by another program: ") + error;
}
