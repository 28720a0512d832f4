// A battery tool becomes a controller of the results database, with its single tightening unit -1.
#include "transfer/TransferBerth.h"

#include "berth/BerthClient.h"
#include "database/Datas.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "utils/ToolSystemName.h"

#include <QEventLoop>
#include <QSqlQuery>

namespace {
// Same text as in TransferBerth.cpp, so the log shows the records of both files under one unit
// name.
const char* const kTransferBerthRegistrationUnit = "TransferBerth";
}

// Checks the tool on the station, copies its identity into the current entry, then stores it as
// new or updates the stored controller. The checks come first, so a rejected tool leaves the entry
// and the database as they were. Both successful paths end with TRANSFER_ACTION_TU_DONE. Where an
// inherited step returns false, the method returns without pushing a notice itself.
void TransferBerth::readControllerParameter()
{
    if (m_controllerToRetrieve.isEmpty())
        return;
    berthInfo berth;
    if (!m_pBerthClient->getBerthInfo(berth)) {
        APP_CRITICAL(kTransferBerthRegistrationUnit, QStringLiteral("Persistence error"));
        pushError(ERROR_CONTROLLER);
        return;
    }
    ControllerInfo& controller = m_controllerToRetrieve.first();
    // The tool's version goes into the error, so that the message can show which one was refused.
    if (!berth.m_bToolVersionOk) {
        m_context->addTransferError(ContextError(TRANSFER_ERROR_INCORRECT_VERSION, controller.m_controllerName,
                                                 controller.m_address, berth.m_sToolVersion));
        pushError(ERROR_CONTROLLER);
        return;
    }
    // Must run before the serial number is overwritten below. An entry with id 7 made for serial
    // A1 is refused when the station holds B2; an entry that is no update, or has an id below 1,
    // goes on with whatever tool is there.
    if (controller.m_retrieveConfiguration.bUpdate && controller.m_iId >= 1
        && controller.m_serialNumber != berth.m_sToolSerialNumber) {
        // The entry was made for another tool than the one on this station.
        QString path;
        int type = -1;
        // The stored path is fetched only for the error, to tell the user which controller the
        // entry stands for.
        getControllerPath(controller.m_iId, path, type);
        APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Address does not correspond to controller"));
        APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Address:") + controller.m_address);
        APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Controller:") + path);
        m_context->addTransferError(
            ContextError(TRANSFER_ERROR_DOES_NOT_CORRESPOND, controller.m_controllerName, controller.m_address, path));
        pushError(ERROR_CONTROLLER);
        return;
    }

    controller.m_previousMacAddress = QStringLiteral("");
    // The order matters: the entry's own serial number is kept before the tool's replaces it.
    // Swapped, both fields would hold the new one.
    controller.m_previousSerialNumber = controller.m_serialNumber;
    controller.m_serialNumber = berth.m_sToolSerialNumber;
    controller.m_softwareVersion = berth.m_sToolVersion;
    controller.m_controllerName = berth.m_sToolName;
    controller.m_iType = berth.m_bWirelessMode ? kWirelessToolType : kToolType;
    controller.m_bWorkgroup = false;
    // Called after the name was replaced, so the context shows the tool's own name and not the
    // entry's earlier one.
    m_context->setCurrentController(controller.m_controllerName, controller.m_address);
    // Units that came with the entry are dropped, as a battery tool has just the unit -1.
    controller.m_tighteningUnits.clear();
    APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Controller Name :") + controller.m_controllerName);
    APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Controller IP :") + controller.m_address);
    APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Controller Serial :") + controller.m_serialNumber);
    APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("Controller MAC :") + controller.m_macAddress);

    bool exists = false;
    QString place;
    QString storedAddress;
    // Comes after the fields above are filled, because the lookup concerns the current controller
    // as the station reports it.
    if (!doesCurrentControllerAlreadyExist(exists, place, storedAddress))
        return;
    if (!exists) {
        // The controller is stored before its unit, because the unit's row refers to
        // m_storageObject.iId, which requestConnection had set to -1.
        if (!storeNewController())
            return;
        if (storeNewTighteningUnit())
            pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
        else
            pushError(ERROR_CONTROLLER);
        return;
    }
    // The tool is already stored, but the entry was not marked as an update, so the user decides.
    // An entry with bUpdate set skips the question and goes straight to the update.
    if (!controller.m_retrieveConfiguration.bUpdate) {
        APP_WARNING(kTransferBerthRegistrationUnit, QStringLiteral("Current controller path is ") + place);
        APP_WARNING(kTransferBerthRegistrationUnit,
                    QStringLiteral("Controller :") + controller.m_controllerName + QLatin1Char(' ')
                        + controller.m_address
                        + QStringLiteral(" Controller already exist but not considered as an update !"));
        // The stored place names the tool as the tree does: its model text alone is shared by every tool of
        // that model.
        const QString question = toolSystemName(place, controller.m_iType, controller.m_previousSerialNumber);
        if (!askUpdate(question)) {
            APP_WARNING(kTransferBerthRegistrationUnit, QStringLiteral("Controller ignored"));
            // Its results stay in the tool, unread: the information dialog says that the user skipped it.
            m_context->addTransferError(ContextError(TRANSFER_ERROR_SKIPPED_BY_USER, controller.m_controllerName,
                                                     controller.m_address, question));
            pushError(ERROR_CONTROLLER);
            return;
        }
        ControllerInfo& asked = m_controllerToRetrieve.first();
        // Set through a reference to the list's element; on a copy the accepted answer would be
        // lost when this method returns. It precedes the reading of the last results, which
        // prepares that update.
        asked.m_retrieveConfiguration.bUpdate = true;
        APP_DEBUG(kTransferBerthRegistrationUnit,
                  QStringLiteral("Update controller last results for preparing update"));
        if (!readLastResultsForUpdate())
            return;
    }
    // Reached by entries marked from the start and by those the user has just accepted.
    if (!updateCurrentController(m_controllerToRetrieve.first().m_address))
        return;
    bool unitExists = false;
    if (!doesCurrentTighteningUnitAlreadyExist(-1, unitExists))
        return;
    // The unit is inserted only when the lookup did not find it, so transferring the same tool
    // again adds no second unit -1. This also completes a controller that was stored without its
    // unit.
    if (!unitExists && !storeNewTighteningUnit()) {
        pushError(ERROR_CONTROLLER);
        return;
    }
    pushRetrieveFinished(TRANSFER_ACTION_TU_DONE);
}

bool TransferBerth::askUpdate(const QString& sPath)
{
    // Forgets the answer to an earlier question before asking; otherwise the test after the emit
    // would take it for this one and skip the wait.
    m_context->clearUpdateAnswered();
    QEventLoop loop;
    // Connected before the question is sent, so an answer that comes quickly from another thread
    // is not missed. The loop is local, and its destruction removes the connection.
    connect(m_context, &TransferContext::sg_updateControllerAnswer, &loop, &QEventLoop::quit);
    emit sg_controllerUpdateRequest(sPath);
    // An answer given during the emit has already set the flag, and exec() would then wait for a
    // signal that is past.
    if (!m_context->isUpdateAnswered())
        loop.exec();
    // A wait ended without an answer (the worker thread quit meanwhile) leaves the accepted flag of an earlier
    // question: it is no yes.
    const bool answered = m_context->isUpdateAnswered();
    // The answer is used up here, after it was copied, so it cannot count for a later question.
    m_context->clearUpdateAnswered();
    return answered && m_context->isUpdateAccepted();
}

// Needs the owning controller's id in m_storageObject.iId. It pushes no notice itself: callers
// turn false into ERROR_CONTROLLER.
bool TransferBerth::storeNewTighteningUnit()
{
    APP_DEBUG(kTransferBerthRegistrationUnit, QStringLiteral("storeNewTighteningUnit"));
    // Without a query object nothing can be run, and the caller hears of it as a failed insert.
    if (!m_query)
        return false;
    return runStatement(SQL_INSERT_TIGHTENING_UNIT,
                        {{":cIdentifier", m_storageObject.iId}, {":idInController", -1}, {":name", QStringLiteral("")}},
                        STATEMENT_LOG(Loggable::CRITICAL, kTransferBerthRegistrationUnit));
}
