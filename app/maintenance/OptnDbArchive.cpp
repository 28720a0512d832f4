#include "maintenance/OptnDbArchive.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {
const char* const kOptnDbArchiveUnit = "OptnDbArchive";
const QString kStampPattern = QStringLiteral("dd_MM_yyyy_hh_mm_ss");
const QString kArchiveSchema = QStringLiteral("kelvoArchive");

QString isoText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

// The controllers with results before the keep date, as a sub-select of the loaded database.
const char* const kOldControllers =
    "(SELECT DISTINCT res_cUniqueIdentifier FROM main.Result_table WHERE res_date < :keep)";

// One statement of the move: what it does, and the table whose rows it counts for the progress dialog.
struct MoveStep {
    const char* statement;
    int table; // TypeImportExportTable, or -1 when not shown
};

QString expand(const char* statement)
{
    return QString::fromLatin1(statement)
        .replace(QStringLiteral("%A"), kArchiveSchema)
        .replace(QStringLiteral("%C"), QLatin1String(kOldControllers));
}

const MoveStep kMoveSteps[] = {
    {"INSERT OR IGNORE INTO %A.Factory_table SELECT * FROM main.Factory_table", -1},
    {"INSERT OR IGNORE INTO %A.AssemblyLine_table SELECT * FROM main.AssemblyLine_table", -1},
    {"INSERT OR IGNORE INTO %A.WorkingArea_table SELECT * FROM main.WorkingArea_table", -1},
    {"INSERT OR IGNORE INTO %A.Controllers_table SELECT * FROM main.Controllers_table "
     "WHERE ctrl_uniqueIdentifier IN %C",
     TABLE_CONTROLLERS},
    {"INSERT OR IGNORE INTO %A.TighteningUnits_table SELECT * FROM main.TighteningUnits_table "
     "WHERE tUnint_cUniqueIdentifier IN %C",
     -1},
    {"INSERT INTO %A.ControllerTool_table SELECT * FROM main.ControllerTool_table "
     "WHERE ctools_cUniqueIdentifier IN %C",
     -1},
    {"INSERT OR IGNORE INTO %A.PsetInfo_table SELECT * FROM main.PsetInfo_table WHERE Pset_cUniqueIdentifier IN %C",
     -1},
    {"INSERT OR IGNORE INTO %A.Result_table SELECT * FROM main.Result_table WHERE res_date < :keep", TABLE_RESULTS},
    {"INSERT INTO %A.Tools_table SELECT * FROM main.Tools_table t WHERE EXISTS (SELECT 1 FROM main.Result_table r "
     "WHERE r.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND r.res_GUIDSecondPart=t.tools_resGUIDSecondPart "
     "AND r.res_resNum=t.tools_resNum AND r.res_date < :keep)",
     TABLE_TOOLS},
    {"INSERT OR IGNORE INTO %A.CurvesResults_table SELECT * FROM main.CurvesResults_table c WHERE EXISTS (SELECT 1 "
     "FROM main.Result_table r WHERE r.res_GUIDFirstPart=c.curve_resGUIDFirstPart "
     "AND r.res_GUIDSecondPart=c.curve_resGUIDecondPart AND r.res_date < :keep)",
     TABLE_CURVES_RESULTS},
    {"DELETE FROM main.Tools_table WHERE EXISTS (SELECT 1 FROM main.Result_table r "
     "WHERE r.res_GUIDFirstPart=Tools_table.tools_resGUIDFirstPart "
     "AND r.res_GUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND r.res_resNum=Tools_table.tools_resNum "
     "AND r.res_date < :keep)",
     -1},
    {"DELETE FROM main.Result_table WHERE res_date < :keep", -1},
};

// The rows a statement would copy, for the progress dialog's totals.
QString countStatement(const char* statement)
{
    const QString text = expand(statement);
    const int from = text.indexOf(QStringLiteral(" FROM main."));
    return QStringLiteral("SELECT COUNT(*)") + text.mid(from);
}
} // namespace

OptnDbArchive::OptnDbArchive(QObject* parent) : QObject(parent) {}

OptnDbArchive::~OptnDbArchive()
{
    APP_WARNING(kOptnDbArchiveUnit, QStringLiteral("OptnDbArchive"));
}

void OptnDbArchive::processArchive()
{
    APP_DEBUG(kOptnDbArchiveUnit, QString());
    m_param.trace();
    m_bStopRequested = false;
    m_bSuccess = true;
    Datas* datas = Datas::getInstance();
    const QString baseName = QFileInfo(datas->getDatabaseLocation()).baseName();

    if (datas->getCurrentDbType() == TYPE_DATABASE_ARCHIVE || !getIsResultToArchive()) {
        APP_DEBUG(kOptnDbArchiveUnit, QStringLiteral("Nothing to archive."));
        emit sg_archiveTerminated(m_bSuccess);
        return;
    }
    if (!askDoArchive()) {
        APP_DEBUG(kOptnDbArchiveUnit, QStringLiteral("Archive refused by user."));
        emit sg_archiveTerminated(m_bSuccess);
        return;
    }
    m_keepDate = QDateTime::currentDateTime().addMonths(-static_cast<int>(m_param.m_uiResultKeep));
    m_ctrlListToArchive.clear();
    if (!getControllerListToArchive(m_ctrlListToArchive)) {
        m_bSuccess = false;
        emit sg_archiveTerminated(m_bSuccess);
        return;
    }
    m_sDBFileName = m_param.m_sArchiveDirectory + QStringLiteral("/Archive_") + baseName + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(kStampPattern) + QStringLiteral(".db");

    QThread* worker = QThread::create([this] { m_bSuccess = moveOldResults(); });
    connect(worker, &QThread::finished, this, &OptnDbArchive::onMoveFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // A quit while the move runs stops it and waits for it before the database closes.
    datas->adoptWorker(worker);
    worker->start(QThread::InheritPriority);
}

void OptnDbArchive::onMoveFinished()
{
    if (!m_bSuccess && m_bStopRequested)
        APP_WARNING(kOptnDbArchiveUnit, QStringLiteral("Archiving is stopped during process."));
    else if (!m_bSuccess)
        emit sg_archiveFailed();
    emit sg_archiveTerminated(m_bSuccess);
}

bool OptnDbArchive::getIsResultToArchive()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime archiveDate = now.addMonths(-static_cast<int>(m_param.m_uiResultArchive));
    APP_DEBUG(kOptnDbArchiveUnit, isoText(now) + QStringLiteral(" archive date ") + isoText(archiveDate));
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return false;
    query->prepare(QStringLiteral("SELECT 1 FROM Result_table where res_date < :ArchiveDate LIMIT 1"));
    query->bindValue(QStringLiteral(":ArchiveDate"), isoText(archiveDate));
    if (!query->exec()) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastQuery() + QLatin1Char(' ')
                                + query->lastError().text());
        return false;
    }
    return query->next() && query->value(0).toInt() == 1;
}

bool OptnDbArchive::getControllerListToArchive(QList<int>& list)
{
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return false;
    query->prepare(
        QStringLiteral("SELECT distinct res_cUniqueIdentifier FROM Result_table where res_date < :ResultKeepDate"));
    query->bindValue(QStringLiteral(":ResultKeepDate"), isoText(m_keepDate));
    if (!query->exec()) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastQuery() + QLatin1Char(' ')
                                + query->lastError().text());
        return false;
    }
    QSet<int> controllers;
    while (query->next())
        controllers.insert(query->value(0).toInt());
    list = controllers.values();
    return true;
}

bool OptnDbArchive::askDoArchive()
{
    m_bDoArchive = false;
    QEventLoop loop;
    connect(this, &OptnDbArchive::sg_doArchiveAnswer, &loop, &QEventLoop::quit);
    emit sg_doArchiveRequest();
    loop.exec();
    return m_bDoArchive;
}

void OptnDbArchive::onDoArchiveAnswer(bool p_bDoArchive)
{
    m_bDoArchive = p_bDoArchive;
    emit sg_doArchiveAnswer();
}

void OptnDbArchive::onStopRequest()
{
    m_bStopRequested = true;
}

bool OptnDbArchive::moveOldResults()
{
    // The archive is made from the template only in the default folder; another folder must exist.
    const QString folder = QFileInfo(m_sDBFileName).absolutePath();
    if (folder == QDir::cleanPath(ParamOptnDbArchive::defaultArchiveDirectory()))
        QDir().mkpath(folder);
    if (!QFile::copy(Datas::templateDataBasePath(), m_sDBFileName)) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("Can't create archive ") + m_sDBFileName);
        return false;
    }
    QFile::setPermissions(m_sDBFileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!Datas::setDbType(m_sDBFileName, TYPE_DATABASE_ARCHIVE)) {
        QFile::remove(m_sDBFileName);
        return false;
    }

    Datas* datas = Datas::getInstance();
    QSqlDatabase* db = datas->getDataBase();
    std::unique_ptr<QSqlQuery> query(datas->createQuery(false));
    if (!db || !query)
        return false;
    query->prepare(QStringLiteral("ATTACH DATABASE :file AS ") + kArchiveSchema);
    query->bindValue(QStringLiteral(":file"), m_sDBFileName);
    if (!query->exec()) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastError().text());
        QFile::remove(m_sDBFileName);
        return false;
    }
    const QString keep = isoText(m_keepDate);
    bool ok = db->transaction();
    for (const MoveStep& step : kMoveSteps) {
        if (!ok || m_bStopRequested || QThread::currentThread()->isInterruptionRequested()) {
            ok = false;
            break;
        }
        if (step.table >= 0) {
            query->prepare(countStatement(step.statement));
            query->bindValue(QStringLiteral(":keep"), keep);
            if (query->exec() && query->next())
                emit sg_nbDataCountChange(static_cast<TypeImportExportTable>(step.table), query->value(0).toInt());
        }
        query->prepare(expand(step.statement));
        if (expand(step.statement).contains(QStringLiteral(":keep")))
            query->bindValue(QStringLiteral(":keep"), keep);
        ok = query->exec();
        if (!ok)
            APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastError().text());
        else if (step.table >= 0)
            emit sg_nbDataChange(static_cast<TypeImportExportTable>(step.table), query->numRowsAffected());
    }
    query->finish();
    if (ok && !db->commit()) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + db->lastError().text());
        ok = false;
    }
    if (!ok) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("Error during archive - Rollback"));
        db->rollback();
    }
    query->exec(QStringLiteral("DETACH DATABASE ") + kArchiveSchema);
    query.reset();
    if (!ok)
        QFile::remove(m_sDBFileName);
    return ok;
}

QDateTime OptnDbArchive::archiveDateFromFileName(const QString& fileName)
{
    const QString baseName = QFileInfo(fileName).baseName();
    return QDateTime::fromString(baseName.right(19), kStampPattern);
}

void OptnDbArchive::sortArchiveFilesByDate(QStringList& fileNames)
{
    QList<QPair<QDateTime, QString>> dated;
    for (const QString& name : fileNames)
        dated.append(qMakePair(archiveDateFromFileName(name), name));
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first > b.first;
    });
    fileNames.clear();
    for (const auto& entry : dated)
        fileNames.append(entry.second);
}
