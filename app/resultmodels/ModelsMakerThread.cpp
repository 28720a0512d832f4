#include "resultmodels/ModelsMakerThread.h"

#include "database/Datas.h"
#include "database/StatementCancel.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/NamedIndexes.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "utils/AppLog.h"
#include "utils/ThreadJoin.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char* const kModelsMakerThreadUnit = "ModelsMakerThread";

// The values of a statement's placeholders, by name.
QVariantMap modelsMakerThreadBindings(const ResultToolRowHybridFilterFactory::Binds& binds)
{
    QVariantMap bindings;
    for (const QPair<QString, QVariant>& bind : binds)
        bindings.insert(bind.first, bind.second);
    return bindings;
}

// Prepares the statement on query and binds the values again; false (logged) when it cannot be prepared.
bool modelsMakerThreadPrepare(QSqlQuery& query, const QString& statement, const QVariantMap& bindings)
{
    if (!query.prepare(statement)) {
        APP_CRITICAL(kModelsMakerThreadUnit,
                     QStringLiteral("SQL Error") + statement + QLatin1Char(' ') + query.lastError().text());
        return false;
    }
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bindValue(it.key(), it.value());
    return true;
}

} // namespace

// What one build needs on the thread: the statements the model's filter factory wrote on the GUI thread.
struct ModelsMakerThread::BuildRequest {
    quint64 token = 0;
    enum_ViewMode mode = VIEW_MODE_ASSEMBLY_PROCESS;
    bool isUpdate = false;
    bool hasRowStatement = false;
    QString rowStatement;
    QVariantMap rowBindings;
    bool hasCountStatement = false;
    QString countStatement;
    QVariantMap countBindings;
};

ModelsMakerThread::ModelsMakerThread(QObject* parent) : QThread(parent), m_heldWatch(kModelsMakerThreadUnit)
{
    qRegisterMetaType<ModelsMakerThread::BuildReply>("ModelsMakerThread::BuildReply");
    qRegisterMetaType<enum_ViewMode>("enum_ViewMode");
    qRegisterMetaType<ProfileResultTreeModel*>("ProfileResultTreeModel*");
    // Told to stop and waited for before the results database closes its connections.
    Datas::getInstance()->adoptWorker(this);
    connect(Datas::getInstance(), &Datas::dataBaseChange, this, &ModelsMakerThread::onDataBaseChange);
    connect(this, &ModelsMakerThread::sg_buildDone, this, &ModelsMakerThread::onBuildDone, Qt::QueuedConnection);
    connect(this, &ModelsMakerThread::sg_buildHeld, this, &ModelsMakerThread::onBuildHeld, Qt::QueuedConnection);
    m_heldWatch.setTell([this](bool held, quint64 token) { emit sg_buildHeld(held, token); });
    m_customModel = new ProfileResultTreeModel(nullptr);
    connectModel();
}

ModelsMakerThread::~ModelsMakerThread()
{
    m_latestToken = 0;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_pendingRequest.reset();
    }
    ThreadJoin::join(*this);
    emit sg_stopLoading();
    delete m_customModel;
    m_customModel = nullptr;
}

void ModelsMakerThread::setProfile(const sCustomViewProfile& profile)
{
    m_profile = profile;
}

void ModelsMakerThread::setSelection(const int& kind, const QList<QVariant>& values)
{
    m_iSelectionKind = kind;
    m_selection = values;
}

void ModelsMakerThread::setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters)
{
    m_filters = filters;
}

void ModelsMakerThread::start(enum_ViewMode mode, const bool& isUpdate)
{
    APP_DEBUG(kModelsMakerThreadUnit,
              QStringLiteral("start ") + (isUpdate ? QStringLiteral("true") : QStringLiteral("false")));
    m_isUpdate = isUpdate;
    m_eViewMode = mode;
    std::unique_ptr<BuildRequest> request(new BuildRequest);
    request->token = ++m_nextToken;
    request->mode = mode;
    request->isUpdate = isUpdate;
    // From here on the reply of any earlier request is stale.
    m_latestToken = request->token;
    m_bBuildInFlight = mode == VIEW_MODE_PROFILE_TREE;
    if (m_bBuildInFlight && !prepareBuild(*request)) {
        m_bBuildInFlight = false;
        return;
    }
    bool active = false;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_pendingRequest = std::move(request);
        active = m_bThreadActive;
        m_bThreadActive = true;
    }
    if (!active) {
        // The thread, if it still runs, is on its way out: it saw no request.
        ThreadJoin::join(*this);
        QThread::start(QThread::InheritPriority);
    }
}

bool ModelsMakerThread::prepareBuild(BuildRequest& request)
{
    if (!m_customModel) {
        APP_CRITICAL(kModelsMakerThreadUnit, QStringLiteral("m_customModel is null."));
        return false;
    }
    ResultRowMakerThread* rowMaker = m_customModel->rowMaker();
    if (!rowMaker) {
        APP_CRITICAL(kModelsMakerThreadUnit, QStringLiteral("l_pRowMaker is null."));
        return false;
    }
    rowMaker->stopLoading();
    m_customModel->clear();
    ResultToolRowHybridFilterFactory* factory = m_customModel->filterFactory();
    if (!request.isUpdate) {
        APP_DEBUG(kModelsMakerThreadUnit, QStringLiteral("m_isUpdate = false"));
        m_customModel->setFilters(makeFilters(m_filters));
        emit sg_displayLoadingScreen(true);
        m_customModel->setProfileFromModelMaker(m_profile);
        if (!factory) {
            APP_CRITICAL(kModelsMakerThreadUnit, QStringLiteral("l_pFilter is null."));
            return false;
        }
        // The model's factory writes the statements here, on the GUI thread, and keeps what it wrote them for
        // (its later rebuilds compare with it); only the thread prepares and runs them, on its own connection.
        factory->prepareRowQuery(m_iSelectionKind, m_selection, false, m_profile.sSortColumn, m_profile.bSortAscending,
                                 nullptr);
        const ResultToolRowHybridFilterFactory::Statement statement = factory->rowStatement(
            m_iSelectionKind, m_selection, false, m_profile.sSortColumn, m_profile.bSortAscending);
        request.hasRowStatement = true;
        request.rowStatement = statement.text;
        request.rowBindings = modelsMakerThreadBindings(statement.binds());
    } else {
        APP_DEBUG(kModelsMakerThreadUnit, QStringLiteral("m_isUpdate = true"));
        // The row thread's statement is the last one the factory wrote (the first build's, or a rebuild's after
        // a sort or a filter change), for what the factory stored.
        if (!factory || factory->lastStatement().isEmpty()) {
            APP_CRITICAL(kModelsMakerThreadUnit, QStringLiteral("pQuery is null."));
        } else {
            const ResultToolRowHybridFilterFactory::Statement statement = factory->rowStatement(
                factory->selectionKind(), factory->selection(), factory->curveMode(), m_profile.sSortColumn,
                m_profile.bSortAscending);
            request.hasRowStatement = true;
            request.rowStatement = statement.text;
            request.rowBindings = modelsMakerThreadBindings(statement.binds());
        }
        if (!factory) {
            APP_CRITICAL(kModelsMakerThreadUnit, QStringLiteral("l_pFilter is null."));
            return true;
        }
    }
    const ResultToolRowHybridFilterFactory::Statement count = factory->countStatement(
        m_iSelectionKind, m_selection, false, m_profile.sSortColumn, m_profile.bSortAscending);
    request.hasCountStatement = true;
    request.countStatement = count.text;
    request.countBindings = modelsMakerThreadBindings(count.binds());
    return true;
}

void ModelsMakerThread::run()
{
    // The connection this thread opens waits for a lock as its busy time-out would, each look watched.
    m_heldWatch.watchOpenings();
    for (;;) {
        std::unique_ptr<BuildRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            if (!m_pendingRequest) {
                m_bThreadActive = false;
                HeldLockWatch::stopWatchingOpenings();
                return;
            }
            request = std::move(m_pendingRequest);
        }
        std::lock_guard<std::mutex> build(m_mutex);
        m_bRunning = true;
        if (request->mode != VIEW_MODE_PROFILE_TREE)
            APP_WARNING(kModelsMakerThreadUnit, QStringLiteral("View mode unknown"));
        else if (!isCancelled(request->token))
            makeProfileViewModel(*request);
        m_heldWatch.end();
        m_bRunning = false;
    }
}

void ModelsMakerThread::makeProfileViewModel(const BuildRequest& request)
{
    BuildReply reply;
    reply.token = request.token;
    reply.isUpdate = request.isUpdate;
    // This thread's own connection, closed when the thread ends.
    const quint64 token = request.token;
    m_heldWatch.begin(token, Datas::getInstance()->getDatabaseLocation());
    // A wait for a lock ends as soon as the request is replaced.
    m_heldWatch.setStopped([this, token] { return isCancelled(token); });
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    // Also where Datas opened the connection before this thread watched its openings.
    GenericDataBase::watchLockWaits(*db, m_heldWatch.lockWaits());
    if (m_stepHook)
        m_stepHook("row", request.token);
    if (isCancelled(request.token))
        return;
    bool rowStatementRuns = false;
    if (request.hasRowStatement) {
        // The row thread runs the statement on its own connection; here it is only checked, as the file's indexes
        // let it run (the row thread's road is checked likewise).
        QSqlQuery row(*db);
        rowStatementRuns = modelsMakerThreadPrepare(row, NamedIndexes::runnable(*db, request.rowStatement),
                                                    request.rowBindings);
        m_heldWatch.end();
        reply.hasRowQuery = true;
        reply.rowStatement = request.rowStatement;
        reply.rowBindings = request.rowBindings;
    }
    if (m_stepHook)
        m_stepHook("count", request.token);
    if (isCancelled(request.token))
        return;
    if (rowStatementRuns && request.hasCountStatement) {
        // Only checked here too: counting a large view takes longer than reading its first page, so the row
        // thread counts after the page is shown. A count that cannot run leaves the view empty.
        QSqlQuery count(*db);
        if (modelsMakerThreadPrepare(count, NamedIndexes::runnable(*db, request.countStatement),
                                     request.countBindings)) {
            reply.countLater = true;
            reply.countStatement = request.countStatement;
            reply.countBindings = request.countBindings;
        }
    }
    // The end of a wait comes before the reply.
    m_heldWatch.end();
    if (isCancelled(request.token))
        return;
    emit sg_buildDone(reply);
}

void ModelsMakerThread::onBuildDone(ModelsMakerThread::BuildReply reply)
{
    if (!m_bBuildInFlight || reply.token != m_latestToken.load()) {
        APP_DEBUG(kModelsMakerThreadUnit, QStringLiteral("reply of an earlier request dropped"));
        return;
    }
    m_bBuildInFlight = false;
    ResultRowMakerThread* rowMaker = m_customModel ? m_customModel->rowMaker() : nullptr;
    if (!rowMaker)
        return;
    if (reply.hasRowQuery && reply.countLater)
        rowMaker->setQuery(reply.rowStatement, reply.rowBindings, m_iSelectionKind, m_selection, reply.countStatement,
                           reply.countBindings);
    else if (reply.hasRowQuery)
        rowMaker->setQuery(reply.rowStatement, reply.rowBindings, m_iSelectionKind, m_selection, reply.recordCount);
    else
        rowMaker->setQuery(QString(), QVariantMap(), m_iSelectionKind, m_selection, 0);
    emit sendCustomModels(m_customModel, reply.isUpdate);
}

void ModelsMakerThread::onBuildHeld(bool held, quint64 token)
{
    // Shown for the latest request only; the end of a wait no longer shown changes nothing.
    if (m_heldWait.passes(held, token, m_bBuildInFlight && token == m_latestToken.load()))
        emit sg_fileHeld(held);
}

void ModelsMakerThread::onDataBaseChange()
{
    if (!m_bBuildInFlight)
        return;
    APP_DEBUG(kModelsMakerThreadUnit, QStringLiteral("results database changed: the build starts again"));
    start(m_eViewMode, m_isUpdate);
}

void ModelsMakerThread::resetModel()
{
    stopLoading();
    ProfileResultTreeModel* old = m_customModel;
    m_customModel = new ProfileResultTreeModel(nullptr);
    if (old) {
        m_customModel->setPageSize(old->pageSize());
        delete old;
    }
    connectModel();
}

void ModelsMakerThread::clearCurrentModel()
{
    if (m_customModel)
        m_customModel->clear();
}

bool ModelsMakerThread::isLoading() const
{
    if (m_bBuildInFlight || m_bRunning.load())
        return true;
    ResultRowMakerThread* rowMaker = m_customModel ? m_customModel->rowMaker() : nullptr;
    return rowMaker && rowMaker->isLoading();
}

void ModelsMakerThread::stopLoading()
{
    m_latestToken = 0;
    m_bBuildInFlight = false;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_pendingRequest.reset();
    }
    ThreadJoin::join(*this);
    emit sg_stopLoading();
}

void ModelsMakerThread::updatesortProfile(QString sAttrib, bool bOrder)
{
    m_profile.sSortColumn = sAttrib;
    m_profile.bSortAscending = bOrder;
}

void ModelsMakerThread::connectModel()
{
    ProfileResultTreeModel* model = m_customModel;
    if (!model)
        return;
    if (ResultRowMakerThread* rowMaker = model->rowMaker())
        connect(this, &ModelsMakerThread::sg_stopLoading, rowMaker, &ResultRowMakerThread::stopLoading);
    connect(model, &ProfileResultTreeModel::sg_updatesortProfile, this, &ModelsMakerThread::updatesortProfile);
    connect(this, &ModelsMakerThread::sg_pageSizeChange, model, &ProfileResultTreeModel::setPageSize);
    connect(this, &ModelsMakerThread::sg_nextPage, model, &ProfileResultTreeModel::nextPage);
    connect(this, &ModelsMakerThread::sg_prevPage, model, &ProfileResultTreeModel::previousPage);
    connect(this, &ModelsMakerThread::sg_rewind, model, &ProfileResultTreeModel::firstPage);
    connect(this, &ModelsMakerThread::sg_forward, model, &ProfileResultTreeModel::lastPage);
    connect(this, &ModelsMakerThread::sg_loadAll, model, &ProfileResultTreeModel::loadAll);
    connect(this, &ModelsMakerThread::sg_loadPage, model, &ProfileResultTreeModel::loadPage);
    connect(model, &ProfileResultTreeModel::sg_AllIsLoaded, this, &ModelsMakerThread::sg_allIsLoaded);
    connect(model, &ProfileResultTreeModel::sg_currentPage, this, &ModelsMakerThread::sg_currentPage);
}

bool ModelsMakerThread::isCancelled(quint64 token) const
{
    return token != m_latestToken.load() || isInterruptionRequested();
}

#include "moc_ModelsMakerThread.cpp"
