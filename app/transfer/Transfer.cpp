/*
 * Drives a transfer run from one loop that takes requests and notices out of the communication
 * queue and handles them one at a time. The front entry of the controller list is the current
 * controller, and the front of its unit list the current tightening unit; the walk moves on by
 * removing a front entry and pushing a request for what follows. Requests go to the subclass,
 * while notices start the next retriever, move the walk on or end the run. What a handler pushes
 * waits in the queue until a later turn of the loop. A canceled run also leaves through
 * transferFinished.
 */
#include "transfer/Transfer.h"

#include "database/Datas.h"
#include "storage/ItemRetriever.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
const char* const kTransferUnit = "Transfer";
}

Transfer::Transfer(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                   ItemRetriever** retrievers, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_retrievers(retrievers),
      m_storageStack(storageStack),
      m_communicationStack(communicationStack)
{
    m_storageObject.eSource = STORAGE_SOURCE_NONE;
    m_storageObject.baData.clear();
    // The application object answers the update question with this signal.
    QObject* app = QCoreApplication::instance();
    // A string-based connect to a signal the application object lacks would fail with a runtime
    // warning, so the signal is looked up first. The unique connection keeps a second transfer on
    // the same context from delivering each answer twice.
    if (app && m_context
        && app->metaObject()->indexOfSignal(QMetaObject::normalizedSignature("sg_ControllerUpdateAnswer(bool)")) >= 0)
        connect(app, SIGNAL(sg_ControllerUpdateAnswer(bool)), m_context, SLOT(setUpdateAccepted(bool)),
                Qt::UniqueConnection);
}

Transfer::~Transfer() = default;

bool Transfer::isReady()
{
    // doTransfer uses the context and the communication queue without checking them, so this has
    // to be true before a run starts.
    return m_context && m_storageStack && m_retrievers && m_communicationStack;
}

void Transfer::doTransfer()
{
    // The run's controller and unit rows and its kept query stay on the file loaded at its start, as the storage's.
    Datas::getInstance()->holdThreadConnection();
    // The guard releases the held connection on every way out of the function, after the final
    // transferFinished.
    const auto release = qScopeGuard([] { Datas::getInstance()->releaseThreadConnection(); });
    m_query = Datas::getInstance()->createQuery(true);
    // Seeds the walk: with nothing in the queue the loop below would go straight into its wait.
    pushRequest(REQUEST_NEXT_CONTROLLER);

    QEventLoop loop;
    connect(m_communicationStack, &CommunicationStack::sg_notEmpty, &loop, &QEventLoop::quit);
    connect(m_context, &TransferContext::sg_canceled, &loop, &QEventLoop::quit);
    connect(m_context, &TransferContext::sg_updateControllerAnswer, &loop, &QEventLoop::quit);

    while (!m_context->isCanceled() && !m_context->isTransferFinished()) {
        if (m_communicationStack->isEmpty()) {
            APP_DEBUG(kTransferUnit, QStringLiteral("Wait"));
            loop.exec();
        }
        // The wait can end without an object to take, since a cancellation or an update answer
        // also quits it. Going back to the loop condition tells these cases apart.
        if (m_context->isCanceled() || m_communicationStack->isEmpty())
            continue;
        // Owns the popped object for this turn only; a handler must not keep the pointer it is
        // given.
        std::unique_ptr<CommunicationObject> object(m_communicationStack->pop());
        if (!object)
            continue;
        switch (object->getType()) {
        case CommunicationObject::TYPE_REQUEST:
            processRequest(static_cast<RequestObject*>(object.get()));
            // The request is on its way: what the retrievers put off until then is done while the source answers.
            startDeferredWork();
            break;
        case CommunicationObject::TYPE_RETRIEVE_FINISHED:
            // Put-off work is completed before the notice is handled, because handling it can
            // start another retriever or change the current unit or controller.
            finishDeferredWork();
            processRetrieveFinished(static_cast<RetrieveFinishedObject*>(object.get()));
            break;
        case CommunicationObject::TYPE_ERROR:
            finishDeferredWork();
            processError(static_cast<ErrorObject*>(object.get()));
            break;
        default:
            APP_CRITICAL(kTransferUnit, QStringLiteral("Not supported communication object type !"));
            break;
        }
        // Whatever the object read through the transfer's query, no read lock of it outlives the object: the
        // storage thread commits on its own connection while the run goes on.
        if (m_query)
            m_query->finish();
    }
    transferFinished();
}

void Transfer::forEachRetriever(void (ItemRetriever::*step)())
{
    if (!m_retrievers)
        return;
    for (int action = 0; action < TRANSFER_ACTION_SLOTS; ++action)
        if (m_retrievers[action])
            (m_retrievers[action]->*step)();
}

// Runs before each notice, before each storage push and at the end of the run, so a retriever's
// step is often called when it has put nothing off.
void Transfer::finishDeferredWork()
{
    forEachRetriever(&ItemRetriever::finishDeferredWork);
}

void Transfer::startDeferredWork()
{
    forEachRetriever(&ItemRetriever::startDeferredWork);
}

void Transfer::transferFinished()
{
    APP_DEBUG(kTransferUnit, QString());
    finishDeferredWork();
    if (m_context->isTransferFinished())
        return;
    // The flag is set before the signal, so a directly connected slot already sees the run as
    // ended, and a nested call returns at the check above instead of emitting again.
    m_context->setTransferFinished(true);
    emit sg_transferFinished();
}

ItemRetriever* Transfer::nexTransferActionFrom(const ETransferAction& action)
{
    APP_DEBUG(kTransferUnit, QStringLiteral("Current Action :") + QString::number(action));
    // The search starts one slot past the finished action: a notice of action 3 looks from slot 4
    // on. When no retriever is left, the index logged below is one past the curves.
    int index = action + 1;
    if (index > TRANSFER_ACTION_CURVES || !m_retrievers)
        return nullptr;
    ItemRetriever* next = nullptr;
    for (; index <= TRANSFER_ACTION_CURVES; ++index) {
        if (m_retrievers[index]) {
            next = m_retrievers[index];
            break;
        }
    }
    APP_DEBUG(kTransferUnit, QStringLiteral("Next Action :") + QString::number(index));
    return next;
}

void Transfer::processRetrieveFinished(RetrieveFinishedObject* notice)
{
    const int action = notice->getAction();
    APP_DEBUG(kTransferUnit, QStringLiteral("Last action :") + QString::number(action));
    ItemRetriever* next = nexTransferActionFrom(static_cast<ETransferAction>(action));
    if (next && !m_context->isCanceled()) {
        if (m_controllerToRetrieve.isEmpty())
            return;
        ControllerInfo& controller = m_controllerToRetrieve.first();
        // A controller without listed units is read with unit -1. The configuration passed to init
        // is a pointer into the front list entry and is valid only while that entry stays in the
        // list.
        const int tu = controller.m_tighteningUnits.isEmpty() ? -1 : controller.m_tighteningUnits.first().first;
        next->init(m_storageObject.iId, tu, &controller.m_retrieveConfiguration, &m_retrieveParameters);
        next->start();
        return;
    }
    if (!m_controllerToRetrieve.isEmpty() && !m_context->isCanceled()) {
        ControllerInfo& controller = m_controllerToRetrieve.first();
        // The test is for more than one because the front unit is the one just read. With units 1
        // and 2, the end of unit 1 removes it and requests 2; the end of unit 2 finds one entry
        // and falls through to the controllers.
        if (controller.m_tighteningUnits.size() > 1) {
            controller.m_tighteningUnits.removeFirst();
            APP_DEBUG(kTransferUnit, QStringLiteral("Go to next Tightening Unit"));
            pushRequest(REQUEST_TIGHTENING_UNIT, controller.m_tighteningUnits.first().first);
            return;
        }
        if (m_controllerToRetrieve.size() > 1) {
            m_controllerToRetrieve.removeFirst();
            APP_DEBUG(kTransferUnit, QStringLiteral("Go to next Controller"));
            pushRequest(REQUEST_NEXT_CONTROLLER);
            return;
        }
    }
    transferFinished();
}

void Transfer::processError(ErrorObject* notice)
{
    const int type = notice->getErrorType();
    APP_DEBUG(kTransferUnit, QStringLiteral("Error type : ") + QString::number(type));
    // Type 13 is a unit error and type 2 a controller error. Types 5 to 11, 14 and those above 22
    // are neither, and return below with the walk unchanged.
    const bool unitError = type == ERROR_TIGHTENING_UNIT || (type >= 12 && type <= 22 && type != 14);
    const bool controllerError = type >= ERROR_CONTROLLER && type <= ERROR_TIGHTENING_UNIT_LIST;
    if (!unitError && !controllerError)
        return;
    const bool canceled = m_context->isCanceled();
    // A unit error on the controller's last unit falls through to the next controller. A
    // controller error skips this branch, giving up the units still listed.
    if (unitError && !m_controllerToRetrieve.isEmpty() && !canceled
        && m_controllerToRetrieve.first().m_tighteningUnits.size() > 1) {
        QList<ControllerInfo::TighteningUnit>& units = m_controllerToRetrieve.first().m_tighteningUnits;
        units.removeFirst();
        APP_WARNING(kTransferUnit, QStringLiteral("Go to next Tightening Unit due to error"));
        pushRequest(REQUEST_TIGHTENING_UNIT, units.first().first);
        return;
    }
    if (m_controllerToRetrieve.size() > 1 && !canceled) {
        m_controllerToRetrieve.removeFirst();
        APP_WARNING(kTransferUnit, QStringLiteral("Go to next Controller due to error"));
        pushRequest(REQUEST_NEXT_CONTROLLER);
        return;
    }
    transferFinished();
}

bool Transfer::askControllerUpdate(const QString& sPath)
{
    if (!m_controllerToRetrieve.isEmpty())
        m_context->setCurrentController(m_controllerToRetrieve.first().m_controllerName,
                                        m_controllerToRetrieve.first().m_address);
    // The old answer is cleared and the loop connected before the question is emitted, so that an
    // answer to this question is neither confused with an earlier one nor missed.
    m_context->clearUpdateAnswered();
    QEventLoop loop;
    connect(m_context, &TransferContext::sg_updateControllerAnswer, &loop, &QEventLoop::quit);
    connect(m_context, &TransferContext::sg_canceled, &loop, &QEventLoop::quit);
    emit sg_controllerUpdateRequest(sPath);
    // A directly connected slot may answer during the emit. Its quit came before exec and would
    // not end it, so the flags are checked first.
    if (!m_context->isUpdateAnswered() && !m_context->isCanceled())
        loop.exec();
    // A cancellation without an answer counts as a refusal.
    return m_context->isUpdateAccepted() && m_context->isUpdateAnswered();
}

bool Transfer::addController(const ControllerInfo& controller)
{
    // Serial number and MAC address must both match: the same serial number with another MAC
    // address is a separate controller.
    if (containsController(controller))
        return false;
    m_controllerToRetrieve.append(controller);
    return true;
}

bool Transfer::removeController(const ControllerInfo& controller)
{
    for (int i = 0; i < m_controllerToRetrieve.size(); ++i) {
        const ControllerInfo& listed = m_controllerToRetrieve.at(i);
        if (listed.m_serialNumber == controller.m_serialNumber && listed.m_macAddress == controller.m_macAddress) {
            // Stopping at the first match is enough, as addController refuses duplicates.
            m_controllerToRetrieve.removeAt(i);
            return true;
        }
    }
    return false;
}

bool Transfer::containsController(const ControllerInfo& controller) const
{
    for (const ControllerInfo& listed : m_controllerToRetrieve)
        if (listed.m_serialNumber == controller.m_serialNumber && listed.m_macAddress == controller.m_macAddress)
            return true;
    return false;
}

void Transfer::clearControllerList()
{
    m_controllerToRetrieve.clear();
}

void Transfer::setControllerLocation(const QStringList& location)
{
    m_controllerLocation = location;
}

bool Transfer::isOldSoftwareVersion(const QString& sVersion)
{
    // Compares leading text: "1.3.2" matches "1.3", while "1.4.0" and an empty version match
    // nothing and give false.
    for (const char* prefix : {"1.3", "1.2", "1.1", "1.0", "0"})
        if (sVersion.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

void Transfer::pushRequest(int kind, int value, const QVariant& first, const QVariant& second)
{
    // The queue holds the new object until doTransfer pops and deletes it.
    m_communicationStack->push(new RequestObject(kind, value, first, second));
}

void Transfer::pushRetrieveFinished(int action)
{
    m_communicationStack->push(new RetrieveFinishedObject(action));
}

void Transfer::pushError(int type)
{
    m_communicationStack->push(new ErrorObject(type));
}

void Transfer::pushStorage(int type, const QByteArray& data)
{
    // Work put off earlier must reach the storage queue ahead of this object. Only the type and
    // data are set here; the other fields, such as the id, keep what was last stored in them and
    // must be right before the call.
    finishDeferredWork();
    m_storageObject.eType = type;
    m_storageObject.baData = data;
    m_storageStack->push(m_storageObject);
}

#include "moc_Transfer.cpp"
