#include "database/GenericDataBase.h"

#include "database/DatabaseFileBytes.h"
#include "database/Datas.h"
#include "database/DeferredShrink.h"
#include "database/HeldFileWait.h"
#include "database/RollbackJournal.h"
#include "database/StoredVersion.h"

#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include <sqlite3.h>

namespace {

const char* const kGenericDataBaseUnit = "GenericDataBase";
const char* const kFileMissing = "DCT_MOT_FILE_DOESNTEXIST";
const char* const kCannotLoad = "DCT_MOT_CANNOT_LOAD_DATABASE";
// How long an opening waits for another writer before it leaves a tail past the file's pages to a later one.
constexpr int kTailCutWaitMs = 500;

std::atomic<int> s_busyTimeoutMs{GenericDataBase::kBusyTimeoutMs};

// Taken while a free connection name is picked and registered: two threads that picked the same name would
// each add it, and the second addition removes the first thread's connection under it.
std::mutex& connectionNameMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString genericDataBaseTranslated(const char* key)
{
    return QCoreApplication::translate("GenericDataBase", key);
}

struct JournalModeText {
    SQLITE_JOURNAL_MODE mode;
    const char* text;
};

const JournalModeText kJournalModes[] = {
    {SQLITE_JOURNAL_MODE_DELETE, "DELETE"},   {SQLITE_JOURNAL_MODE_TRUNCATE, "TRUNCATE"},
    {SQLITE_JOURNAL_MODE_PERSIST, "PERSIST"}, {SQLITE_JOURNAL_MODE_MEMORY, "MEMORY"},
    {SQLITE_JOURNAL_MODE_WAL, "WAL"},         {SQLITE_JOURNAL_MODE_OFF, "OFF"},
};

// The name of the super-journal that a rollback journal ends with, as SQLite writes it there (its length, the sum
// of its bytes and the journal's magic number follow it); empty when the journal names none.
QByteArray superJournalNamedBy(const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return QByteArray();
    static const unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const qint64 size = file.size();
    if (!file.seek(size - 16))
        return QByteArray();
    const QByteArray tail = file.read(16);
    if (tail.size() != 16 || memcmp(tail.constData() + 8, kMagic, sizeof kMagic) != 0)
        return QByteArray();
    const auto bigEndian = [&tail](int at) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(tail.at(at + i));
        return value;
    };
    const uint32_t length = bigEndian(0);
    uint32_t sum = bigEndian(4);
    if (length == 0 || length > 65536 || length > static_cast<uint64_t>(size) - 16 || !file.seek(size - 16 - length))
        return QByteArray();
    const QByteArray name = file.read(length);
    if (name.size() != static_cast<int>(length))
        return QByteArray();
    for (char c : name)
        sum -= static_cast<uint32_t>(static_cast<unsigned char>(c));
    return sum == 0 ? name : QByteArray();
}

// Whether the super-journal still serves a transaction over attached files: a journal it lists still names it (the
// transaction awaits its rollback), or a connection holds the write lock of a database it lists, other than the
// file whose write lock the caller holds (a commit writes the super-journal first, then its name into each
// database's journal, and deletes it before it lets the databases go: until its journals name it, it is named by
// none). One whose last name is not written whole yet is in use too.
bool superJournalInUse(const QString& superJournal, const QString& lockedFile)
{
    QFile file(superJournal);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray names = file.readAll();
    if (!names.isEmpty() && !names.endsWith('\0'))
        return true;
    const QString canonical = QFileInfo(superJournal).canonicalFilePath();
    const QString journalSuffix = QStringLiteral("-journal");
    for (const QByteArray& child : names.split('\0')) {
        if (child.isEmpty())
            continue;
        const QString journal = QFile::decodeName(child);
        if (journal.endsWith(journalSuffix)) {
            const QFileInfo database(journal.left(journal.size() - journalSuffix.size()));
            // Asked through SQLite's own handle of it, which keeps the locks this process holds on it.
            if (database.isFile() && database.canonicalFilePath() != lockedFile
                && DatabaseFileBytes(database.absoluteFilePath()).writeLockHeld())
                return true;
        }
        if (!QFileInfo::exists(journal))
            continue;
        const QByteArray named = superJournalNamedBy(journal);
        if (!named.isEmpty() && QFileInfo(QFile::decodeName(named)).canonicalFilePath() == canonical)
            return true;
    }
    return false;
}

// The lock waits of the connections the thread opens (watchLockWaitsOfOpenings).
thread_local GenericDataBase::LockWaits* t_openingLockWaits = nullptr;

} // namespace

bool GenericDataBase::recoverJournal(const QString& fileName, JournalLeft* left)
{
    JournalLeft kept = JOURNAL_LEFT_NONE;
    const bool recovered = playOwnJournal(fileName, kept);
    if (left)
        *left = kept;
    return recovered;
}

QString GenericDataBase::resolvedFile(const QString& fileName)
{
    // SQLite keeps the journal beside the file a symbolic link leads to, under that file's name.
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString GenericDataBase::journalOf(const QString& fileName)
{
    return resolvedFile(fileName) + QStringLiteral("-journal");
}

bool GenericDataBase::playOwnJournal(const QString& fileName, JournalLeft& left)
{
    const QString file = resolvedFile(fileName);
    const QFileInfo info(file);
    const QString journal = file + QStringLiteral("-journal");
    // SQLite names the super-journal of a transaction over attached files after its main file: the name, "-mj"
    // and hexadecimal digits.
    const QDir folder = info.absoluteDir();
    const QString superPrefix = info.fileName() + QStringLiteral("-mj");
    const auto superJournals = [&folder, &superPrefix]() {
        QStringList named;
        for (const QString& name : folder.entryList({QStringLiteral("*-mj*")}, QDir::Files | QDir::Hidden)) {
            const QStringRef digits = name.midRef(superPrefix.size());
            if (name.startsWith(superPrefix) && !digits.isEmpty()
                && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                       const char16_t u = c.toLower().unicode();
                       return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
                   }))
                named << name;
        }
        return named;
    };
    const bool hadJournal = QFileInfo::exists(journal);
    if (!hadJournal && superJournals().isEmpty())
        return true;
    if (hadJournal) {
        // SQLite would play any hot journal under the file's name: one that cannot be the file's is left with
        // the file as both are.
        const RollbackJournal::Verdict verdict = RollbackJournal::judge(file, journal);
        if (verdict == RollbackJournal::JOURNAL_NOT_ITS_OWN) {
            APP_WARNING(kGenericDataBaseUnit, journal + QStringLiteral(" is not the journal of ") + file
                                                  + QStringLiteral(", both left as they are"));
            left = JOURNAL_LEFT_NOT_ITS_OWN;
            return false;
        }
        // A writer's live journal is its own business: nothing is played or removed beside it.
        if (verdict == RollbackJournal::JOURNAL_NO_DATABASE || verdict == RollbackJournal::JOURNAL_HELD) {
            left = JOURNAL_LEFT_HELD;
            return false;
        }
        // Rolling back writes the file and deletes its journal: a folder or a file the user cannot write keeps
        // both, and says so.
        if (verdict == RollbackJournal::JOURNAL_OWN
            && (!QFileInfo(folder.absolutePath()).isWritable() || !info.isWritable())) {
            APP_WARNING(kGenericDataBaseUnit, journal + QStringLiteral(" not rolled back, ") + folder.absolutePath()
                                                  + QStringLiteral(" or the file is not writable"));
            left = JOURNAL_LEFT_NOT_WRITABLE;
            return false;
        }
    }
    const OpenDatabaseFiles::Hold held(file);
    sqlite3* handle = nullptr;
    // No lock is waited for (SQLite's default without a busy handler).
    bool read = sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (read) {
        // The first read of the file takes its shared lock, and SQLite rolls a hot journal back before it reads.
        read = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!read)
            APP_WARNING(kGenericDataBaseUnit, file + QStringLiteral(" journal not rolled back: ")
                                                  + QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    // What stays is no transaction's once this connection holds the main file's write lock (taking it rolls back a
    // journal that turned hot meanwhile): a journal whose writer died before it made the journal hot (its header
    // not yet written, nothing of the file changed), and a super-journal that no journal names (a commit over
    // attached files that died before its first journal named it, or whose last journal was rolled back). Both
    // would only lie there; SQLite reads neither. The write lock is enough, as SQLite has it: it comes after the
    // shared lock under which SQLite found the journal not hot, held all along, and a writer that died meanwhile
    // never had the file's exclusive lock to write a page with; SQLite's own next write overwrites such a journal.
    const QStringList supers = read ? superJournals() : QStringList();
    if ((!supers.isEmpty() || (read && QFileInfo::exists(journal)))
        && sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (QFileInfo::exists(journal) && QFile::remove(journal))
            APP_WARNING(kGenericDataBaseUnit, QStringLiteral("Journal of no transaction removed ") + journal);
        for (const QString& name : supers) {
            const QString superJournal = folder.filePath(name);
            if (!superJournalInUse(superJournal, file) && QFile::remove(superJournal))
                APP_WARNING(kGenericDataBaseUnit,
                            QStringLiteral("Super-journal named by no journal removed ") + superJournal);
        }
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(handle);
    const bool recovered = !QFileInfo::exists(journal);
    if (hadJournal && recovered)
        APP_WARNING(kGenericDataBaseUnit, QStringLiteral("Journal of ") + file + QStringLiteral(" recovered"));
    if (!recovered)
        left = JOURNAL_LEFT_HELD;
    return recovered;
}

GenericDataBase::GenericDataBase(const QString& fileName, const QString& driverName)
    : QObject(nullptr),
      m_sDataBaseFileName(fileName),
      m_sConnectionName(lastComponent(fileName)),
      m_sDriverName(driverName)
{
}

GenericDataBase::~GenericDataBase()
{
    disconnection();
    m_keptQueries.clear();
    // A handle that was registered but never opened is unregistered too, so that its name does not stay
    // taken for the life of the process; a registration that another object replaced is left alone.
    if (m_dataBase.isValid()) {
        bool ours = false;
        if (QSqlDatabase::contains(m_sConnectionName)) {
            const QSqlDatabase registered = QSqlDatabase::database(m_sConnectionName, false);
            ours = registered.driver() == m_dataBase.driver();
        }
        m_dataBase = QSqlDatabase();
        if (ours)
            QSqlDatabase::removeDatabase(m_sConnectionName);
    }
}

QString GenericDataBase::lastComponent(const QString& fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? fileName : fileName.mid(slash + 1);
}

QString GenericDataBase::connectOptions()
{
    // A statement that needs a lock held by another connection waits for it up to the busy timeout
    // instead of failing at once. No shared cache: its table locks between connections never wait.
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs());
}

void GenericDataBase::setBusyTimeoutMs(int milliseconds)
{
    s_busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
}

int GenericDataBase::busyTimeoutMs()
{
    return s_busyTimeoutMs;
}

sqlite3* GenericDataBase::sqliteHandle(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

int GenericDataBase::busyTimeoutOf(QSqlDatabase& database)
{
    QSqlQuery pragma(database);
    return pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next() ? pragma.value(0).toInt()
                                                                               : busyTimeoutMs();
}

int GenericDataBase::swapBusyTimeout(QSqlDatabase& database, int milliseconds)
{
    const int had = busyTimeoutOf(database);
    QSqlQuery pragma(database);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(milliseconds));
    return had;
}

QVariant GenericDataBase::growCache(QSqlDatabase& database,
                                    const std::function<qint64(qint64 pageSize, qint64 pageCount)>& wantedKiB,
                                    const QString& job)
{
    QSqlQuery pragma(database);
    if (!pragma.exec(QStringLiteral("SELECT (SELECT cache_size FROM pragma_cache_size()), (SELECT page_count FROM "
                                    "pragma_page_count()), (SELECT page_size FROM pragma_page_size())"))
        || !pragma.next())
        return QVariant();
    const qint64 had = pragma.value(0).toLongLong();
    const qint64 pageSize = pragma.value(2).toLongLong();
    const qint64 hadKiB = had < 0 ? -had : had * pageSize / 1024;
    const qint64 wanted = wantedKiB(pageSize, pragma.value(1).toLongLong());
    pragma.finish();
    if (wanted <= hadKiB || !pragma.exec(QStringLiteral("PRAGMA cache_size=-%1").arg(wanted)))
        return QVariant();
    APP_DEBUG(kGenericDataBaseUnit,
              QStringLiteral("Cache of the %1: %2 KiB (was %3 KiB)").arg(job).arg(wanted).arg(hadKiB));
    return had;
}

bool GenericDataBase::isInTransaction(const QSqlDatabase& database)
{
    sqlite3* connection = sqliteHandle(database);
    return connection && sqlite3_get_autocommit(connection) == 0;
}

bool GenericDataBase::watchLockWaits(const QSqlDatabase& database, LockWaits* waits)
{
    sqlite3* connection = sqliteHandle(database);
    if (!connection || !waits)
        return false;
    // SQLite calls the handler each time it finds the lock taken, counting from 0 for each lock it waits for; 0
    // ends the wait with SQLITE_BUSY.
    const auto wait = [](void* data, int count) -> int {
        auto* lockWaits = static_cast<LockWaits*>(data);
        const auto now = std::chrono::steady_clock::now();
        if (count == 0) {
            lockWaits->since = now;
            if (lockWaits->met)
                lockWaits->met();
        }
        auto until = lockWaits->since
                     + std::chrono::milliseconds(lockWaits->timeoutMs < 0 ? busyTimeoutMs() : lockWaits->timeoutMs);
        if (lockWaits->bounded && lockWaits->deadline < until)
            until = lockWaits->deadline;
        if (now >= until) {
            if (lockWaits->timedOut)
                lockWaits->timedOut();
            return 0;
        }
        if (lockWaits->looking && !lockWaits->looking())
            return 0;
        // SQLite's own steps (its default busy handler's), the last one repeated.
        static constexpr int kSQLiteStepsMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        constexpr int kSteps = static_cast<int>(sizeof(kSQLiteStepsMs) / sizeof(kSQLiteStepsMs[0]));
        const std::chrono::milliseconds step(lockWaits->steppedAsSQLite ? kSQLiteStepsMs[std::min(count, kSteps - 1)]
                                                                        : 5);
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, step));
        return 1;
    };
    return sqlite3_busy_handler(connection, wait, waits) == SQLITE_OK;
}

QSqlDatabase* GenericDataBase::getDataBase()
{
    return &m_dataBase;
}

int64_t GenericDataBase::getDataBaseSize()
{
    return databaseBytes(m_sDataBaseFileName);
}

qint64 GenericDataBase::databaseBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return 0;
    // A file that SQLite keeps beside a database the program holds is no database, and is never opened (the close
    // of a descriptor of a shared-memory file drops the locks that the connections in WAL mode hold in it).
    if (OpenDatabaseFiles::besideOneHeld(path))
        return info.size();
    // Read by a connection of its own under a read lock: a descriptor of the file opened and closed beside
    // SQLite's would drop the locks its connections hold on it. The header is one whole page count under that
    // lock; a file that no read-only connection can read (a hot journal, or at once: another program's commit
    // holds it, and the callers are windows that must not wait) is taken at its size.
    qint64 bytes = -1;
    // The path as given, never cleaned: a ".." after a link to a folder leads above the link's target.
    const OpenDatabaseFiles::Hold held(path);
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, DeferredShrink::kPagesBytesStatement, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            bytes = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return bytes > 0 ? bytes : std::max<qint64>(info.size(), 0);
}

QSqlQuery* GenericDataBase::createQuery(bool keep)
{
    if (!m_dataBase.isValid() || !m_dataBase.isOpen())
        return nullptr;
    auto* query = new QSqlQuery(m_dataBase);
    if (keep)
        m_keptQueries.emplace_back(query);
    return query;
}

QSqlTableModel* GenericDataBase::createTableModel()
{
    if (!m_dataBase.isValid() || !m_dataBase.isOpen())
        return nullptr;
    return new QSqlTableModel(nullptr, m_dataBase);
}

bool GenericDataBase::registerHandle(bool translatedLoadError)
{
    {
        std::lock_guard<std::mutex> lock(connectionNameMutex());
        QString candidate = m_sConnectionName;
        for (int i = 0; QSqlDatabase::contains(candidate); ++i)
            candidate = m_sConnectionName + QString::number(i);
        m_sConnectionName = candidate;
        m_dataBase = QSqlDatabase::addDatabase(m_sDriverName, m_sConnectionName);
    }
    m_dataBase.setDatabaseName(m_sDataBaseFileName);
    if (!m_dataBase.isValid()) {
        APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("Invalid database"));
        emit onError(2,
                     translatedLoadError ? genericDataBaseTranslated(kCannotLoad) : QString::fromLatin1(kCannotLoad));
        return false;
    }
    return true;
}

bool GenericDataBase::loadDataBase()
{
    APP_DEBUG(kGenericDataBaseUnit, QStringLiteral(" m_sDataBaseFileName = ") + m_sDataBaseFileName);
    if (!QFileInfo::exists(m_sDataBaseFileName)) {
        APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("File does not exist : ") + m_sDataBaseFileName);
        emit onError(1, genericDataBaseTranslated(kFileMissing));
        return false;
    }
    return registerHandle(false);
}

bool GenericDataBase::loadDataBase(const QString& fileName)
{
    m_sDataBaseFileName = fileName;
    APP_DEBUG(kGenericDataBaseUnit, QStringLiteral(" m_sDataBaseFileName = ") + m_sDataBaseFileName);
    if (!QFileInfo::exists(m_sDataBaseFileName)) {
        APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("File does not exist : ") + m_sDataBaseFileName);
        emit onError(1, genericDataBaseTranslated(kFileMissing));
        return false;
    }
    m_sConnectionName = lastComponent(fileName);
    return registerHandle(true);
}

bool GenericDataBase::loadDataBase(const QString& fileName, const QString& connectionName)
{
    m_sDataBaseFileName = fileName;
    APP_DEBUG(kGenericDataBaseUnit, QStringLiteral(" m_sDataBaseFileName = ") + m_sDataBaseFileName);
    if (!QFileInfo::exists(m_sDataBaseFileName)) {
        APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("File does not exist : ") + m_sDataBaseFileName);
        emit onError(1, genericDataBaseTranslated(kFileMissing));
        return false;
    }
    m_sConnectionName = connectionName;
    // An older registration of the same name is replaced; its handle copy is dropped first.
    if (QSqlDatabase::contains(connectionName) && m_dataBase.connectionName() == connectionName)
        m_dataBase = QSqlDatabase();
    m_dataBase = QSqlDatabase::addDatabase(m_sDriverName, m_sConnectionName);
    m_dataBase.setDatabaseName(m_sDataBaseFileName);
    if (!m_dataBase.isValid()) {
        APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("Invalid database"));
        emit onError(2, genericDataBaseTranslated(kCannotLoad));
        return false;
    }
    return true;
}

GenericDataBase::LockWaits* GenericDataBase::watchLockWaitsOfOpenings(LockWaits* waits)
{
    LockWaits* had = t_openingLockWaits;
    t_openingLockWaits = waits;
    return had;
}

bool GenericDataBase::connection()
{
    if (!m_dataBase.isValid()) {
        emit onError(2, QString::fromLatin1(kCannotLoad));
        return false;
    }
    m_journalLeft = JOURNAL_LEFT_NONE;
    m_openingError = QSqlError();
    // A journal, log or shared-memory file of a database the program holds is no database, and is never opened:
    // the close of a descriptor of a shared-memory file drops the locks that the connections in WAL mode hold in it.
    if (OpenDatabaseFiles::besideOneHeld(m_sDataBaseFileName)) {
        APP_CRITICAL(kGenericDataBaseUnit,
                     QStringLiteral("Not opened, a file that SQLite keeps beside a database the program has open: ")
                         + m_sDataBaseFileName);
        emit onError(2, QString::fromLatin1(kCannotLoad));
        return false;
    }
    // What a writer that died left in the journal is rolled back first: a read-only connection cannot.
    if (m_bReadOnly)
        recoverJournal(m_sDataBaseFileName, &m_journalLeft);
    m_dataBase.setConnectOptions(m_bReadOnly ? connectOptions() + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                             : connectOptions());
    m_openFile = OpenDatabaseFiles::Hold(m_sDataBaseFileName);
    if (!m_dataBase.open()) {
        m_openFile.end();
        APP_WARNING(kGenericDataBaseUnit, QStringLiteral("connection failed !"));
        APP_WARNING(kGenericDataBaseUnit, QStringLiteral("SQL Error ") + m_dataBase.lastError().text());
        emit onError(5, m_dataBase.lastError().text());
        return false;
    }
    if (t_openingLockWaits)
        watchLockWaits(m_dataBase, t_openingLockWaits);
    // Waits watched for the opening alone end with it: the open connection waits by its busy time-out.
    struct OpeningWaitsEnd {
        QSqlDatabase& database;
        ~OpeningWaitsEnd()
        {
            sqlite3* connection = sqliteHandle(database);
            if (connection && t_openingLockWaits && t_openingLockWaits->openingOnly)
                sqlite3_busy_timeout(connection, busyTimeoutMs());
        }
    } openingWaitsEnd{m_dataBase};
    QSqlQuery query(m_dataBase);
    // Setting the auto-vacuum mode rewrites the file's header even when the mode does not change: a read-only
    // connection runs none of the opening statements that write, and refuses writes of its own.
    if (m_bReadOnly) {
        if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
            APP_WARNING(kGenericDataBaseUnit,
                        QStringLiteral("SQL Error PRAGMA query_only ") + query.lastError().text());
            m_openingError = query.lastError();
            return false;
        }
        return true;
    }
    const QString foreignKeys = QStringLiteral("PRAGMA foreign_keys = ON");
    const QString readAutoVacuum = QStringLiteral("PRAGMA auto_vacuum");
    const QString fullAutoVacuum = QStringLiteral("PRAGMA auto_vacuum = FULL");
    if (!query.exec(foreignKeys)) {
        APP_WARNING(kGenericDataBaseUnit,
                    QStringLiteral("SQL Error ") + foreignKeys + QLatin1Char(' ') + query.lastError().text());
        m_openingError = query.lastError();
        return false;
    }
    // Setting full auto-vacuum writes the file's header in a transaction of its own, which would wait for every
    // other connection's read to end: it is set only on a file that does not have it yet.
    // A read refused because another program holds the file tells nothing of the mode: the opening fails with that
    // refusal at once, and the set, which would wait for the same lock again, is not tried.
    if (!query.exec(readAutoVacuum) || !query.next()) {
        const QSqlError error = query.lastError();
        APP_WARNING(kGenericDataBaseUnit,
                    (HeldFileWait::isHeld(error) ? QStringLiteral("The file is held by another program: ")
                                                 : QStringLiteral("SQL Error "))
                        + readAutoVacuum + QLatin1Char(' ') + error.text());
        m_openingError = error;
        return false;
    }
    const bool full = query.value(0).toInt() == 1;
    query.finish();
    if (!full && !query.exec(fullAutoVacuum)) {
        APP_WARNING(kGenericDataBaseUnit,
                    QStringLiteral("SQL Error ") + fullAutoVacuum + QLatin1Char(' ') + query.lastError().text());
        m_openingError = query.lastError();
        return false;
    }
    // A shrink that a kill stopped left the file longer than its pages: the rest is cut now, in the steps of a
    // shrink, which keep no reader out (another writer holding the file leaves it to a later opening).
    if (!DeferredShrink::cutTail(m_dataBase, DeferredShrink::kStepBytes, kTailCutWaitMs))
        APP_WARNING(kGenericDataBaseUnit,
                    QStringLiteral("The file keeps a tail past its pages: ") + m_sDataBaseFileName);
    // A tail left later (a purge's cut stopped beside another program) is cut by this connection's next commits.
    DeferredShrink::cutTailsAfterCommits(m_dataBase, DeferredShrink::kStepBytes);
    // A compaction rewrites the whole file: only worth it when a good share of it is free pages (a file with
    // full auto-vacuum keeps none; an older file without it gets it through this compaction).
    if (m_bCompactOnOpen && compactionDue()) {
        APP_DEBUG(kGenericDataBaseUnit, QStringLiteral("Compacting ") + m_sDataBaseFileName);
        if (!query.exec(QStringLiteral("VACUUM"))) {
            APP_WARNING(kGenericDataBaseUnit, QStringLiteral("SQL Error VACUUM ") + query.lastError().text());
            m_openingError = query.lastError();
            return false;
        }
    }
    return true;
}

bool GenericDataBase::compactionDue()
{
    if (!m_dataBase.isValid() || !m_dataBase.isOpen())
        return false;
    QSqlQuery query(m_dataBase);
    qint64 freePages = 0;
    qint64 pages = 0;
    if (!query.exec(QStringLiteral("PRAGMA freelist_count")) || !query.next())
        return false;
    freePages = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        return false;
    pages = query.value(0).toLongLong();
    query.finish();
    return pages > 0 && freePages * 100 > pages * kCompactFreePagePercent;
}

void GenericDataBase::endKeptReads()
{
    for (const std::unique_ptr<QSqlQuery>& query : m_keptQueries)
        if (query->isActive() && query->isSelect())
            query->finish();
}

void GenericDataBase::disconnection()
{
    APP_DEBUG(kGenericDataBaseUnit, QSqlDatabase::connectionNames().join(QLatin1Char(',')));
    if (m_dataBase.isOpen()) {
        m_keptQueries.clear();
        m_dataBase.close();
        emit sg_removeDB();
        m_dataBase = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_sConnectionName);
    }
    // Also after a close by the connection's name alone (closeAndRemoveConnection).
    m_openFile.end();
    APP_DEBUG(kGenericDataBaseUnit, QSqlDatabase::connectionNames().join(QLatin1Char(',')));
}

void GenericDataBase::closeConnection()
{
    if (m_dataBase.isValid() && m_dataBase.isOpen())
        m_dataBase.close();
    m_openFile.end();
    m_dataBase = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_sConnectionName);
}

void GenericDataBase::releaseQueries()
{
    m_keptQueries.clear();
}

void GenericDataBase::closeAndRemoveConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

int GenericDataBase::getVersion()
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return 0;
    int version = 0;
    if (!query->prepare(QStringLiteral(
            "SELECT vers_firstDigit,vers_secondDigit,vers_thirdDigit,vers_fourthDigit  FROM BDDVersion_table"))
        || !query->exec()) {
        // A refusal for another program's lock within Datas::writeAtOnce is told by its caller.
        if (!Datas::noteRefusal(query->lastError()))
            APP_DEBUG(kGenericDataBaseUnit,
                      QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text());
        return 0;
    }
    if (query->next()) {
        // Numbers that do not make a version (negative, no number, too large to pack) give no version, never a
        // wrapped or negative one that reads as older.
        uint32_t digits[4] = {0, 0, 0, 0};
        version = StoredVersion::digits(*query, digits) ? StoredVersion::packed(digits) : StoredVersion::kNotAVersion;
        if (version == StoredVersion::kNotAVersion)
            APP_CRITICAL(kGenericDataBaseUnit, QStringLiteral("unable to decode version of ") + m_sDataBaseFileName);
    }
    return version;
}

SQLITE_JOURNAL_MODE GenericDataBase::runJournalStatement(const QString& statement)
{
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!query)
        return SQLITE_JOURNAL_MODE_UNKNOWN;
    if (!query->prepare(statement) || !query->exec()) {
        APP_DEBUG(kGenericDataBaseUnit,
                  QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text());
        return SQLITE_JOURNAL_MODE_UNKNOWN;
    }
    if (!query->next())
        return SQLITE_JOURNAL_MODE_UNKNOWN;
    return journalModeFromString(query->value(0).toString());
}

SQLITE_JOURNAL_MODE GenericDataBase::getJournalMode()
{
    return runJournalStatement(QStringLiteral("PRAGMA journal_mode;"));
}

SQLITE_JOURNAL_MODE GenericDataBase::setJournalMode(SQLITE_JOURNAL_MODE mode)
{
    return runJournalStatement(QStringLiteral("PRAGMA journal_mode=") + journalModeToString(mode) + QLatin1Char(';'));
}

SQLITE_JOURNAL_MODE GenericDataBase::journalModeFromString(const QString& text)
{
    for (const JournalModeText& entry : kJournalModes)
        if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            return entry.mode;
    return SQLITE_JOURNAL_MODE_UNKNOWN;
}

QString GenericDataBase::journalModeToString(SQLITE_JOURNAL_MODE mode)
{
    for (const JournalModeText& entry : kJournalModes)
        if (entry.mode == mode)
            return QString::fromLatin1(entry.text);
    return QString();
}

#include "moc_GenericDataBase.cpp"
