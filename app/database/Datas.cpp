#include "database/Datas.h"

#include "database/BackupDBThread.h"
#include "database/DatabaseCopy.h"
#include "database/LoadingDBThread.h"
#include "paths/AppFolders.h"
#include "utils/AppLog.h"
#include "utils/SettingsReader.h"
#include "utils/ThreadJoin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QThread>

namespace {
const char* const kDatasUnit = "Datas";
const QString kDriver = QStringLiteral("QSQLITE");

QString translated(const char* key)
{
    return QCoreApplication::translate("Datas", key);
}
} // namespace

Datas* Datas::s_instance = nullptr;

namespace {
std::mutex& instanceMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

Datas* Datas::getInstance()
{
    return getInstance(QString());
}

Datas* Datas::getInstance(const QString& path)
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!s_instance)
        s_instance = new Datas(path);
    return s_instance;
}

void Datas::deleteInstance()
{
    Datas* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        instance = s_instance;
    }
    // The workers reach the instance while they run: they end before it goes.
    if (instance)
        instance->stopWorkers();
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete s_instance;
    s_instance = nullptr;
}

QString Datas::loadedFile()
{
    std::lock_guard<std::mutex> instanceLock(instanceMutex());
    return s_instance ? s_instance->getDatabaseLocation() : QString();
}

QString Datas::defaultDataBasePath()
{
    return AppFolders::dataBasesFolder() + QStringLiteral("/datas.db");
}

QString Datas::templateDataBasePath()
{
    return AppFolders::templatePath(QStringLiteral("datas.db"));
}

Datas::Datas(const QString& path) : QObject(nullptr)
{
    m_sLoadedFile = path.isEmpty() ? defaultDataBasePath() : path;
    // Opened on the GUI thread on its way to the first window: it never compacts the file (see compactsOnLoad).
    m_pDataBase.reset(new GenericDataBase(m_sLoadedFile, kDriver));
}

Datas::~Datas()
{
    stopWorkers();
    m_pLoadingThread.reset();
    m_pBackupThread.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_workerConnections.clear();
    m_pDataBase.reset();
}

void Datas::adoptWorker(QThread* worker)
{
    m_adoptedWorkers.removeAll(QPointer<QThread>());
    m_adoptedWorkers.append(QPointer<QThread>(worker));
    ThreadJoin::markEnd(*worker);
}

void Datas::stopWorkers()
{
    for (const QPointer<QThread>& worker : m_adoptedWorkers) {
        if (worker) {
            worker->requestInterruption();
            ThreadJoin::join(*worker);
        }
    }
    m_adoptedWorkers.clear();
    if (m_pLoadingThread)
        ThreadJoin::join(*m_pLoadingThread);
    if (m_pBackupThread) {
        m_pBackupThread->requestInterruption();
        ThreadJoin::join(*m_pBackupThread);
    }
}

bool Datas::isGuiThread() const
{
    return QThread::currentThread() == thread();
}

bool Datas::compactsOnLoad(const QString& path) const
{
    // A compaction holds the file's write lock while it rewrites the whole file: it is done only by a load off
    // the GUI thread (the loading thread), on a file that no connection of the program uses yet.
    if (isGuiThread())
        return false;
    return !sameFile(path, getDatabaseLocation());
}

bool Datas::sameFile(const QString& path, const QString& other)
{
    if (path == other)
        return true;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

TypeDatabase Datas::typeOf(GenericDataBase& connection)
{
    QSqlDatabase* db = connection.getDataBase();
    if (!db || !db->isOpen())
        return TYPE_DATABASE_UNKNOWN;
    QSqlQuery query(*db);
    return getDbTypeFromQuery(query);
}

void Datas::noteTypeWritten(const QString& path, TypeDatabase type)
{
    std::lock_guard<std::mutex> instanceLock(instanceMutex());
    if (!s_instance)
        return;
    std::lock_guard<std::mutex> lock(s_instance->m_mutex);
    if (sameFile(path, s_instance->m_sLoadedFile))
        s_instance->m_loadedType = type;
}

GenericDataBase* Datas::threadConnection(bool writesRefused)
{
    const bool gui = isGuiThread();
    QThread* current = QThread::currentThread();
    std::unique_ptr<GenericDataBase> db;
    bool loaded = false;
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (gui) {
            if (!writesRefused && (m_guiGeneration == m_generation || keepsEarlierFile(m_pDataBase.get(), m_guiHolds)))
                return m_pDataBase.get();
        } else {
            auto found = m_workerConnections.find(current);
            if (found == m_workerConnections.end()) {
                // The connection is closed on its own thread when that thread ends.
                found = m_workerConnections.emplace(current, WorkerConnection()).first;
                connect(
                    current, &QThread::finished, this, [this, current] { dropThreadConnection(current); },
                    Qt::DirectConnection);
            }
            if (!writesRefused && found->second.connection
                && (found->second.generation == m_generation
                    || keepsEarlierFile(found->second.connection.get(), found->second.holds)))
                return found->second.connection.get();
        }
        // A new connection to the loaded file: the GUI thread's when the file was switched on another thread.
        // Other connections use the file already, so this one does not compact it.
        db.reset(new GenericDataBase(m_sLoadedFile, kDriver));
        // One that refuses writes is of no generation: the first request after its hold opens another.
        db->setReadOnly(writesRefused);
        loaded = db->loadDataBase();
        generation = writesRefused ? m_generation - 1 : m_generation;
    }
    // Opened without the lock: its first statements may wait for another connection's read to end, and the
    // thread of that connection may need the lock before it can end its read.
    if (loaded)
        db->connection();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The connection replaced is closed under the lock.
    std::unique_ptr<GenericDataBase> old;
    if (gui) {
        old = std::move(m_pDataBase);
        m_pDataBase = std::move(db);
        m_guiGeneration = generation;
        return m_pDataBase.get();
    }
    WorkerConnection& worker = m_workerConnections[current];
    old = std::move(worker.connection);
    worker.connection = std::move(db);
    worker.generation = generation;
    return worker.connection.get();
}

bool Datas::keepsEarlierFile(GenericDataBase* connection, int holds)
{
    if (!connection)
        return false;
    if (holds > 0)
        return true;
    // Asked on the connection's own thread: its transaction cannot end meanwhile.
    QSqlDatabase* db = connection->getDataBase();
    return db && GenericDataBase::isInTransaction(*db);
}

void Datas::holdThreadConnection()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!isGuiThread())
            hook = m_threadHoldHook;
    }
    if (hook)
        hook();
    // A run that began while an erase is under way would write into the file the erase sets aside, or into the
    // empty file it loads meanwhile: both are removed when it ends. The run waits for the file loaded after it; one
    // whose wait runs out holds a connection that refuses its writes, so that nothing of it is told stored.
    const bool ended = waitForErase();
    // Opened (or switched) first: the hold keeps the file loaded when it begins.
    threadConnection(!ended);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isGuiThread())
        ++m_guiHolds;
    else
        ++m_workerConnections[QThread::currentThread()].holds;
}

void Datas::releaseThreadConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isGuiThread()) {
        if (m_guiHolds > 0)
            --m_guiHolds;
        return;
    }
    auto found = m_workerConnections.find(QThread::currentThread());
    if (found != m_workerConnections.end() && found->second.holds > 0)
        --found->second.holds;
}

bool Datas::beginEraseUnlessHeld()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& worker : m_workerConnections)
        if (worker.second.holds > 0 && worker.second.connection
            && sameFile(worker.second.connection->fileName(), m_sLoadedFile))
            return false;
    m_pErasingThread = QThread::currentThread();
    return true;
}

void Datas::endErase()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pErasingThread != QThread::currentThread())
            return;
        m_pErasingThread = nullptr;
    }
    m_eraseEnded.notify_all();
}

bool Datas::waitForErase()
{
    QThread* current = QThread::currentThread();
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ended = [this, current] { return m_pErasingThread == nullptr || m_pErasingThread == current; };
    if (ended())
        return true;
    // A connection already held, or inside a transaction, stays on its file whatever the erase loads: it never
    // waits, so that no lock of its file is held through the wait (a file under such a connection is not erased).
    const auto found = m_workerConnections.find(current);
    if (isGuiThread() ? keepsEarlierFile(m_pDataBase.get(), m_guiHolds)
                      : found != m_workerConnections.end()
                            && keepsEarlierFile(found->second.connection.get(), found->second.holds))
        return true;
    APP_WARNING(kDatasUnit, QStringLiteral("a run waits for the erase of ") + m_sLoadedFile
                                + QStringLiteral(" to end before it takes its connection"));
    if (m_eraseEnded.wait_for(lock, std::chrono::milliseconds(m_eraseWaitMs), ended)) {
        APP_WARNING(kDatasUnit, QStringLiteral("the erase ended, the run goes on in ") + m_sLoadedFile);
        return true;
    }
    APP_CRITICAL(kDatasUnit, QStringLiteral("the erase of the results file still runs after %1 ms: the run is "
                                            "refused, nothing of it is written into ")
                                     .arg(m_eraseWaitMs)
                                 + m_sLoadedFile);
    return false;
}

void Datas::dropThreadConnection(QThread* thread)
{
    {
        // Closed under the lock: this is the ending thread's last touch of what it shares with the others, so
        // whoever takes the lock next (a new load, the destructor) is ordered after it.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_workerConnections.find(thread);
        if (found == m_workerConnections.end())
            return;
        found->second.connection.reset();
        m_workerConnections.erase(found);
    }
    disconnect(thread, &QThread::finished, this, nullptr);
}

void Datas::adoptConnection(GenericDataBase* connection, const QString& path)
{
    std::unique_ptr<GenericDataBase> adopted(connection);
    // Read before the file is shared: the windows ask for the type without a statement of their own.
    const TypeDatabase type = typeOf(*adopted);
    std::unique_ptr<GenericDataBase> old;
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_sLoadedFile = path;
    m_loadedType = type;
    // A file an erase could not remove, loaded by the user (a results database beside the file), is theirs again:
    // the next erase leaves it, and its log and shared memory, to SQLite and the user.
    const auto loadedAside = std::stable_partition(
        m_leftAside.begin(), m_leftAside.end(),
        [&path](const LeftAside& aside) { return !sameFile(aside.file, path); });
    for (auto kept = loadedAside; kept != m_leftAside.end(); ++kept)
        APP_WARNING(kDatasUnit, kept->name + QStringLiteral(" kept: loaded, it is no longer left by an erase"));
    m_leftAside.erase(loadedAside, m_leftAside.end());
    if (isGuiThread()) {
        old = std::move(m_pDataBase);
        m_pDataBase = std::move(adopted);
        m_guiGeneration = m_generation;
        return;
    }
    QThread* current = QThread::currentThread();
    if (m_workerConnections.find(current) == m_workerConnections.end())
        connect(
            current, &QThread::finished, this, [this, current] { dropThreadConnection(current); },
            Qt::DirectConnection);
    WorkerConnection& worker = m_workerConnections[current];
    old = std::move(worker.connection);
    worker.connection = std::move(adopted);
    worker.generation = m_generation;
}

QSqlDatabase* Datas::getDataBase()
{
    return threadConnection()->getDataBase();
}

QSqlError Datas::threadOpeningError()
{
    return threadConnection()->openingError();
}

QSqlQuery* Datas::createQuery(bool keep)
{
    return threadConnection()->createQuery(keep);
}

QSqlTableModel* Datas::createTableModel()
{
    return threadConnection()->createTableModel();
}

bool Datas::initialize()
{
    m_pLoadingThread.reset(new LoadingDBThread());
    m_pBackupThread.reset(new BackupDBThread());
    ThreadJoin::markEnd(*m_pLoadingThread);
    ThreadJoin::markEnd(*m_pBackupThread);
    connect(m_pBackupThread.get(), &BackupDBThread::databasePurged, this, &Datas::dataBaseChange);
    connect(m_pLoadingThread.get(), &LoadingDBThread::dbLoaded, this, &Datas::userDBLoaded);
    // The settings are loaded before the results database, so their object is the registered reader here; it
    // lives in the settings folder above this one, which is why its language signal is connected by name.
    if (const auto* settings = dynamic_cast<const QObject*>(SettingsReader::current()))
        connect(settings, SIGNAL(languageChanged()), this, SLOT(CreateAttibuteTranslations()), Qt::UniqueConnection);
    CreateAttibuteTranslations();
    return true;
}

bool Datas::loadDataBase()
{
    APP_DEBUG(kDatasUnit, QString());
    GenericDataBase::closeAndRemoveConnection(m_pDataBase->connectionName());
    const QString file = m_pDataBase->fileName();
    if (!QFileInfo::exists(file)) {
        const QString templatePath = templateDataBasePath();
        APP_DEBUG(kDatasUnit, QStringLiteral("File does not exist : ") + file);
        APP_DEBUG(kDatasUnit, QStringLiteral("copy default database : ") + templatePath);
        if (!QFileInfo::exists(templatePath)) {
            APP_CRITICAL(kDatasUnit, QStringLiteral("Default database does not exist : ") + templatePath);
            emit onError(1, translated("DCT_MOT_FILE_DOESNTEXIST"));
            return false;
        }
        const QString folder = AppFolders::dataBasesFolder();
        if (!QFileInfo::exists(folder)) {
            APP_WARNING(kDatasUnit, folder + QStringLiteral(" does not exist"));
            if (!QDir().mkpath(folder)) {
                APP_CRITICAL(kDatasUnit, folder + QStringLiteral(" can not be created"));
                emit onError(1, translated("DCT_MOT_FILE_DOESNTEXIST"));
                return false;
            }
        }
        // The template always restores the default file; a missing other file then fails to load.
        if (!QFileInfo::exists(defaultDataBasePath())
            && DatabaseCopy::toNewFile(templatePath, defaultDataBasePath(), DatabaseCopy::Watch()))
            QFile::setPermissions(defaultDataBasePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    return m_pDataBase->loadDataBase();
}

bool Datas::connectDataBase(bool makeIndexes)
{
    if (!m_pDataBase->connection())
        return false;
    const TypeDatabase type = typeOf(*m_pDataBase);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loadedType = type;
    }
    // A file of this version made by an earlier build gets the indexes the result views read through.
    if (makeIndexes && !updateIndexes(*m_pDataBase))
        APP_WARNING(kDatasUnit, QStringLiteral("Indexes not updated : ") + m_pDataBase->fileName());
    return true;
}

bool Datas::loadUserDataBase(const QString& path)
{
    APP_DEBUG(kDatasUnit, path);
    if (!QFileInfo::exists(path)) {
        APP_CRITICAL(kDatasUnit, QStringLiteral("File does not exist : ") + path);
        emit onError(1, translated("DCT_MOT_FILE_DOESNTEXIST"));
        return false;
    }
    // A file with triggers or views of its own would run them on the program's writes and reads: it is refused
    // before anything opens it for writing. One whose schema cannot be read fails its opening below.
    QStringList foreign;
    const bool checked = foreignObjectsIn(path, foreign);
    if (checked && !foreign.isEmpty()) {
        APP_CRITICAL(kDatasUnit, QStringLiteral("Refused database : ") + path);
        emit onError(2, translated("DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS").arg(path));
        return false;
    }
    std::unique_ptr<GenericDataBase> candidate(new GenericDataBase(path, kDriver));
    candidate->setCompactOnOpen(compactsOnLoad(path));
    if (!candidate->loadDataBase()) {
        APP_WARNING(kDatasUnit, QStringLiteral("Can't load database"));
        candidate.reset();
        emit onError(2, QStringLiteral("DCT_MOT_CANNOT_LOAD_DATABASE"));
        return false;
    }
    if (!candidate->connection()) {
        APP_WARNING(kDatasUnit, QStringLiteral("DB connection failed !"));
        candidate.reset();
        emit onError(5, QString());
        return false;
    }
    // A file that could not be checked read-only is checked on its own connection before anything uses it.
    if (!checked && (!foreignObjectsOf(*candidate->getDataBase(), foreign) || !foreign.isEmpty())) {
        APP_CRITICAL(kDatasUnit, QStringLiteral("Refused database : ") + path);
        candidate.reset();
        emit onError(2, translated("DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS").arg(path));
        return false;
    }
    // A file of this version made by an earlier build gets the indexes the result views read through.
    if (!updateIndexes(*candidate))
        APP_WARNING(kDatasUnit, QStringLiteral("Indexes not updated : ") + path);
    adoptConnection(candidate.release(), path);
    return true;
}

void Datas::loadUserDataBaseInBackground(const QString& path)
{
    if (!m_pLoadingThread)
        return;
    ThreadJoin::join(*m_pLoadingThread);
    m_pLoadingThread->setDataBaseName(path);
    m_pLoadingThread->start(QThread::InheritPriority);
}

void Datas::openDataBase(const QString& path)
{
    std::unique_ptr<GenericDataBase> db(new GenericDataBase(path, kDriver));
    db->setCompactOnOpen(compactsOnLoad(path));
    db->loadDataBase();
    db->connection();
    adoptConnection(db.release(), path);
}

bool Datas::loadDefaultDataBase()
{
    APP_DEBUG(kDatasUnit, QString());
    const QString path = defaultDataBasePath();
    std::unique_ptr<GenericDataBase> db(new GenericDataBase(path, kDriver));
    db->setCompactOnOpen(compactsOnLoad(path));
    bool result = db->loadDataBase();
    if (result)
        result = db->connection();
    if (result && !updateIndexes(*db))
        APP_WARNING(kDatasUnit, QStringLiteral("Indexes not updated : ") + path);
    adoptConnection(db.release(), path);
    emit dataBaseChange();
    return result;
}

bool Datas::closeDataBase()
{
    threadConnection()->closeConnection();
    return true;
}

void Datas::emitDataBaseChange()
{
    emit dataBaseChange();
}

QString Datas::getDatabaseLocation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sLoadedFile;
}

int Datas::getCurrentDbType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loadedType;
}

int Datas::getVersion()
{
    return threadConnection()->getVersion();
}

SQLITE_JOURNAL_MODE Datas::getJournalMode()
{
    return threadConnection()->getJournalMode();
}

SQLITE_JOURNAL_MODE Datas::setJournalMode(SQLITE_JOURNAL_MODE mode)
{
    return threadConnection()->setJournalMode(mode);
}

void Datas::releaseQueries()
{
    threadConnection()->releaseQueries();
}

QMap<QString, QString> Datas::getAttributeTranslations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_attributeTranslations;
}

#include "moc_Datas.cpp"
