#include "settings/SettingsWriter.h"

#include "database/GenericDataBase.h"
#include "database/OpenDatabaseFiles.h"
#include "database/TransactionGuard.h"
#include "settings/SettingsSql.h"
#include "utils/QueuedCall.h"

#include <QSqlDatabase>
#include <QStringList>

#include <atomic>

namespace {

const char* const kSettingsWriterUnit = "SettingsWriter";

// Each writer's connection has a name of its own, so that a later writer never meets an earlier one's.
QString nextConnectionName()
{
    static std::atomic<int> s_count{0};
    return QStringLiteral("settings.db.writer.%1").arg(++s_count);
}

std::mutex s_lockMetMutex;
SettingsWriter::LockMet s_lockMet;

SettingsWriter::LockMet lockMetHook()
{
    std::lock_guard<std::mutex> lock(s_lockMetMutex);
    return s_lockMet;
}

// Prepares, binds and runs one statement on query; a failure is logged.
bool runStatement(QSqlQuery& query, const SettingsWriter::Statement& statement)
{
    bool stored = query.prepare(statement.sql);
    if (stored) {
        for (const auto& binding : statement.bindings)
            query.bindValue(binding.first, binding.second);
        stored = query.exec();
    }
    if (!stored)
        SETTINGS_SQL_ERROR(query);
    return stored;
}

} // namespace

SettingsWriter::SettingsWriter(const QString& path) : QObject(nullptr)
{
    itsThread = std::thread([this, path] { run(path); });
}

SettingsWriter::~SettingsWriter()
{
    flush();
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsStop = true;
    }
    itsWake.notify_one();
    itsThread.join();
}

void SettingsWriter::post(Write write, Outcome outcome, const QString& what, Held held)
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsQueue.push_back(Job{std::move(write), std::move(outcome), what, std::move(held)});
    }
    itsWake.notify_one();
}

void SettingsWriter::post(const QString& statement, const Bindings& bindings, Outcome outcome, Held held)
{
    post(
        [one = Statement{statement, bindings}](QSqlDatabase& db) {
            QSqlQuery query(db);
            return runStatement(query, one);
        },
        std::move(outcome), whatOf(statement), std::move(held));
}

void SettingsWriter::postTransaction(const Statements& statements, Outcome outcome)
{
    post(transaction(statements), std::move(outcome), whatOf(statements));
}

QString SettingsWriter::whatOf(const QString& statement)
{
    // The table and the first columns name the change; a profile's statements name dozens of columns.
    const int kShown = 100;
    return statement.size() <= kShown ? statement : statement.left(kShown) + QStringLiteral("...");
}

QString SettingsWriter::whatOf(const Statements& statements)
{
    QStringList sql;
    for (const Statement& statement : statements)
        sql << whatOf(statement.sql);
    return sql.join(QStringLiteral("; "));
}

void SettingsWriter::setLockMetHook(LockMet hook)
{
    std::lock_guard<std::mutex> lock(s_lockMetMutex);
    s_lockMet = std::move(hook);
}

void SettingsWriter::endWithin(int milliseconds)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    // A second call never grants more time than the first.
    if (!itsEnding || end < itsEnd)
        itsEnd = end;
    itsEnding = true;
}

SettingsWriter::Write SettingsWriter::transaction(const Statements& statements, std::shared_ptr<qlonglong> insertedId)
{
    return [statements, insertedId](QSqlDatabase& db) {
        TransactionGuard transaction(
            db, TRANSACTION_STEP_LOG(Loggable::WARNING, kSettingsWriterUnit, QStringLiteral("SQL Error ")));
        // The writer's connection is in no other transaction: a refused BEGIN is a failed write, not a cue to run
        // the statements one by one.
        if (!transaction.began())
            return false;
        qlonglong lastId = 0;
        {
            QSqlQuery query(db);
            for (const Statement& statement : statements)
                if (!runStatement(query, statement))
                    return false;
            if (insertedId)
                lastId = query.lastInsertId().toLongLong();
        }
        if (!transaction.commit())
            return false;
        if (insertedId)
            *insertedId = lastId;
        return true;
    };
}

void SettingsWriter::flush()
{
    {
        std::unique_lock<std::mutex> lock(itsMutex);
        itsIdle.wait(lock, [this] { return itsQueue.empty() && !itsRunning; });
    }
    deliverOutcomes();
}

void SettingsWriter::notify(std::function<void()> notice)
{
    // Called with itsMutex held.
    itsNotices.push_back(std::move(notice));
    QueuedCall::post(this, [this] { deliverOutcomes(); });
}

void SettingsWriter::deliverOutcomes()
{
    std::vector<std::function<void()>> notices;
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        notices.swap(itsNotices);
    }
    for (const auto& notice : notices)
        notice();
}

void SettingsWriter::run(const QString& path)
{
    const QString name = nextConnectionName();
    // How the connection waits for another connection's lock: the busy time-out each time, and once the end has
    // begun never past it (read by its busy handler, on this thread).
    GenericDataBase::LockWaits waits;
    {
        const OpenDatabaseFiles::Hold held(path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Waits for another connection's lock as long as the program's other connections do.
        db.setConnectOptions(GenericDataBase::connectOptions());
        bool ready = db.open();
        if (!ready) {
            APP_WARNING(kSettingsWriterUnit, QStringLiteral("DB connection failed ") + db.lastError().text());
        } else {
            QSqlQuery pragma(db);
            if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
                SETTINGS_SQL_ERROR(pragma);
            GenericDataBase::watchLockWaits(db, &waits);
        }
        std::unique_lock<std::mutex> lock(itsMutex);
        for (;;) {
            itsWake.wait(lock, [this] { return itsStop || !itsQueue.empty(); });
            if (itsQueue.empty())
                break;
            Job job = std::move(itsQueue.front());
            itsQueue.pop_front();
            itsRunning = true;
            if (itsEnding) {
                waits.deadline = itsEnd;
                waits.bounded = true;
            }
            // The owner hears of the write's first wait (and a test of each).
            bool heard = false;
            const LockMet lockMet = lockMetHook();
            if (job.held || lockMet)
                waits.met = [this, &heard, &job, &lockMet] {
                    if (lockMet)
                        lockMet(job.what);
                    if (!job.held || heard)
                        return;
                    heard = true;
                    std::lock_guard<std::mutex> noticeLock(itsMutex);
                    notify(job.held);
                };
            lock.unlock();
            const bool inTime = !waits.bounded || std::chrono::steady_clock::now() < waits.deadline;
            const bool stored = ready && inTime && job.write(db);
            waits.met = nullptr;
            lock.lock();
            // Also a write that began before the end and failed after it.
            if (itsEnding && !stored && !job.what.isEmpty())
                APP_WARNING(kSettingsWriterUnit,
                            (inTime ? QStringLiteral("Not written at the end, the file was not free: ")
                                    : QStringLiteral("Not written at the end, no time was left: "))
                                + job.what);
            itsRunning = false;
            if (job.outcome)
                notify([outcome = std::move(job.outcome), stored] { outcome(stored); });
            if (itsQueue.empty())
                itsIdle.notify_all();
        }
        lock.unlock();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
