// Who the controller is, its record, and its tightening units: the answers of the controller that come before
// the retrievers may read anything.
#include "transfer/TransferEthernet.h"

#include "database/Datas.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/StorageStack.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/SpecificEthParam.h"
#include "sysconfig/SynchronousWorkgroupConfiguration.h"
#include "sysconfig/WorkgroupConfiguration.h"
#include "toolconfig/MachineParam.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUMgrConfig.h"
#include "toolparams/Kelvo3ParamForDll.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <algorithm>

namespace {
// Turns the controller's answers into the next request of the walk, a record to store or an error
// that moves the walk on. An answer with network settings leads to the general parameters; these
// identify the controller, which is then stored or updated before its units are asked for. From
// there the walk goes through the workgroup settings to the unit list, straight to the list, or
// straight to unit 0 for old software. The handlers share the first entry of
// m_controllerToRetrieve, which is the current controller, and the first of its units, which is
// the current unit. An answer that arrives when no controller is left is dropped.
const char* const kTransferEthernetAnswersUnit = "TransferEthernet";

// Loads a model object from the markup text of an answer; false when the text does not hold one.
template <class Model>
bool loadMarkup(const RhpString& text, Model& model)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text);
    // Load reports success as 0, the opposite sense of unserialize in
    // onWorkgroupConfigurationAnswer, which returns true.
    return model.Load(&buffer, 0) == 0;
}

QString text(const OMString& value)
{
    return QString::fromUtf8(value.c_str());
}
} // namespace

void TransferEthernet::failStep(const char* sFunction, const QString& sReason, int iError, int line)
{
    // The level test guards only the log record and the strings built for it; the error below is
    // pushed whatever the level. Since the function returns void, a handler can log, push and
    // leave with one "return failStep(...)".
    if (Loggable::isLevelEnabled(Loggable::CRITICAL))
        Loggable::logRecord(Loggable::CRITICAL, kTransferEthernetAnswersUnit, line, getShortFunctionName(sFunction),
                            OMString(sReason.toUtf8().constData()));
    pushError(iError);
}

int TransferEthernet::versionNumber(const QString& sVersion)
{
    bool ok = false;
    // "14.69" becomes 1469. Letters, an empty string or a number too large for an int make toInt
    // fail and give 0, which pushNextStepAfterIdentification counts among the versions up to 1469.
    const int number = QString(sVersion).remove(QLatin1Char('.')).toInt(&ok, 10);
    return ok ? number : 0;
}

int TransferEthernet::keptControllerType(int iAnsweredType)
{
    // 5 and 10 both give -1, while 9 stays 9 because pushNextStepAfterIdentification tests for it.
    // -1 is also the value that takeGeneralParameters reads as "type not known before".
    return iAnsweredType == 5 || iAnsweredType > 9 ? -1 : iAnsweredType;
}

// Reached when onControllerConnected found no MAC address in the entry. The address taken here is
// in place before the general parameters arrive, so that their handler has one to compare or keep.
void TransferEthernet::onControllerEthernetInfoAnswer(NetworkConfigReadingReplyData* pData)
{
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("TransferEthernet::onControllerEthernetInfoAnswer"));
    if (m_controllerToRetrieve.isEmpty())
        return;
    if (!pData)
        return failStep(Q_FUNC_INFO, QStringLiteral("Data is NULL"), ERROR_NETWORK_SETTINGS);
    Kelvo3EthernetConfig configuration;
    if (!loadMarkup(pData->getData(), configuration))
        return failStep(Q_FUNC_INFO, QStringLiteral("Persistence Error"), ERROR_NETWORK_SETTINGS);
    const SpecificEthParam* network = configuration.getItsSpecificEthParam(0);
    if (!network)
        return failStep(Q_FUNC_INFO, QStringLiteral("Ethernet param"), ERROR_NETWORK_SETTINGS);
    ControllerInfo& controller = m_controllerToRetrieve.first();
    controller.setMacAddress(text(network->getSMacAddress()));
    // Tests the field after setMacAddress rather than the answered text, so what counts is the
    // address the entry really holds.
    if (controller.m_macAddress.isEmpty())
        return failStep(Q_FUNC_INFO, QStringLiteral("MAC address is empty"), ERROR_NETWORK_SETTINGS);
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Get controller general parameters"));
    // processRequest does not use the value for this kind, so the 3 here and the -1 in
    // onControllerConnected lead to the same request.
    pushRequest(REQUEST_GENERAL_PARAMETERS, 3);
}

void TransferEthernet::onControllerParameterAnswer(CtrlGenParamReadingReplyData* pData)
{
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("TransferEthernet::onControllerParameterAnswer"));
    if (m_controllerToRetrieve.isEmpty())
        return;
    if (!pData)
        return failStep(Q_FUNC_INFO, QStringLiteral("Data is NULL"), ERROR_CONTROLLER);
    Kelvo3ParamForDll parameters;
    if (!loadMarkup(pData->getSControllerDescription(), parameters))
        return failStep(Q_FUNC_INFO, QStringLiteral("Persistence error"), ERROR_CONTROLLER);
    ControllerInfo& controller = m_controllerToRetrieve.first();
    // Set before the identity check, so an error recorded there carries the name the controller
    // has just answered.
    controller.m_controllerName = text(parameters.getSTighteningSystemDescription());
    const QString serial = text(parameters.getSSerialNumber());
    const QString mac = text(parameters.getSMacAddress());
    const int answeredType = static_cast<int>(parameters.getTTypController());
    APP_DEBUG(kTransferEthernetAnswersUnit,
              QStringLiteral("MAC held %1 answered %2, serial held %3 answered %4, address %5")
                  .arg(controller.m_macAddress, mac, controller.m_serialNumber, serial, controller.m_address));

    // Must come before takeGeneralParameters, which overwrites the held serial number that this
    // check compares.
    if (!isStoredController(serial, mac, answeredType))
        return;
    // Type 8 has its version read from another field than the other types. The name is passed as a
    // reference to the entry's own field, so inside the call sName and m_controllerName are the
    // same string.
    takeGeneralParameters(controller.m_controllerName, serial, mac,
                          text(answeredType == 8 ? parameters.getSHatVersion() : parameters.getSSoftVersion()),
                          answeredType);
    if (!recordController())
        return;
    pushNextStepAfterIdentification();
}

bool TransferEthernet::isStoredController(const QString& sSerial, const QString& sMac, int iAnsweredType)
{
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    // Only an entry marked for update and tied to a stored record (id above 0) has an identity to
    // defend; for the others any controller may answer.
    if (!controller.m_retrieveConfiguration.bUpdate || controller.m_iId <= 0)
        return true;
    const bool otherSerial = controller.m_serialNumber != sSerial;
    // For type 9 a different MAC address is accepted and the serial number alone decides. For the
    // other types either difference is enough to refuse.
    const bool otherMac = controller.m_macAddress != sMac && iAnsweredType != 9;
    if (!otherSerial && !otherMac)
        return true;
    QString path;
    int type = -1;
    getControllerPath(controller.m_iId, path, type);
    m_context->addTransferError(
        ContextError(TRANSFER_ERROR_DOES_NOT_CORRESPOND, controller.m_controllerName, controller.m_address, path));
    APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("Address does not correspond to controller"));
    APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("Address:") + controller.m_address);
    APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("Controller:") + path);
    // The error is pushed here, so the caller only has to return on false; a second push there
    // would report the same controller twice.
    pushError(ERROR_CONTROLLER);
    return false;
}

void TransferEthernet::takeGeneralParameters(const QString& sName, const QString& sSerial, const QString& sMac,
                                             const QString& sVersion, int iAnsweredType)
{
    ControllerInfo& controller = m_controllerToRetrieve.first();
    controller.m_bWorkgroup = false;
    // Kept aside because m_iType is replaced further down, while the choices in between depend on
    // what was known before this answer.
    const int typeBefore = controller.m_iType;
    controller.m_previousMacAddress = controller.m_macAddress;
    controller.m_previousSerialNumber = controller.m_serialNumber;
    controller.m_serialNumber = sSerial;
    controller.m_softwareVersion = sVersion;
    // An entry of known type keeps the MAC address it holds, even if the answer gives another, as
    // type 9 may. The answered one is taken when the type was unknown or no address was held.
    if (typeBefore == -1 || controller.m_macAddress.isEmpty())
        controller.setMacAddress(sMac);
    // With a known type the "previous" pair becomes the current pair. With type -1 it keeps what
    // the entry held before the answer, unless the next test finds a gap in it.
    if (typeBefore != -1) {
        controller.m_previousMacAddress = controller.m_macAddress;
        controller.m_previousSerialNumber = controller.m_serialNumber;
    }
    // An entry that knew nothing of the controller (a typed address) finds the stored controller by what the
    // controller says it is, so a second transfer from the same address updates that controller.
    if (controller.m_previousSerialNumber.isEmpty() || controller.m_previousMacAddress.isEmpty()) {
        // One missing half replaces both. A typed address may already have its MAC address from
        // the network settings but still no serial number; copying both keeps the pair from mixing
        // old and new identity.
        controller.m_previousMacAddress = controller.m_macAddress;
        controller.m_previousSerialNumber = controller.m_serialNumber;
    }
    controller.m_iType = keptControllerType(iAnsweredType);
    m_context->setCurrentController(sName, controller.m_address);
    // The context has received the name as answered, by the line above; the substitute goes only
    // into the entry. As sName is that same string, it must not be read for the answered name
    // after this assignment.
    if (QString(sName).remove(QLatin1Char(' ')).trimmed().isEmpty())
        controller.m_controllerName = QStringLiteral("No Name");
    controller.m_tighteningUnits.clear();
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Controller Name :") + controller.m_controllerName);
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Controller IP :") + controller.m_address);
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Controller Serial :") + controller.m_serialNumber);
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Controller MAC :") + controller.m_macAddress);
}

bool TransferEthernet::recordController()
{
    bool found = false;
    QString path;
    QString storedAddress;
    // Fills found, path and storedAddress, which the rest of the function relies on, so nothing
    // may be stored or updated when it returns false.
    if (!doesCurrentControllerAlreadyExist(found, path, storedAddress))
        return false;
    if (!found)
        return storeNewController();

    ControllerInfo& controller = m_controllerToRetrieve.first();
    // An entry already marked for update skips both the question and the reading of the last
    // results.
    if (!controller.m_retrieveConfiguration.bUpdate) {
        APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("Current controller path is ") + path);
        APP_WARNING(kTransferEthernetAnswersUnit,
                    QStringLiteral("Controller :%1 %2 Controller already exist but not considered as an update !")
                        .arg(controller.m_controllerName, controller.m_address));
        const bool accepted = askControllerUpdate(path);
        // Stands before the test so that it runs after a yes and after a no alike.
        m_context->clearUpdateAnswered();
        if (!accepted) {
            APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("Controller ignored"));
            pushError(ERROR_CONTROLLER);
            return false;
        }
        // From here on the entry counts as an update, as if it had been picked as one.
        controller.m_retrieveConfiguration.bUpdate = true;
        APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("Update controller last results for preparing update"));
        if (!readLastResultsForUpdate())
            return false;
    }
    return updateCurrentController(storedAddress);
}

void TransferEthernet::pushNextStepAfterIdentification()
{
    ControllerInfo& controller = m_controllerToRetrieve.first();
    const QString& version = controller.m_softwareVersion;
    // Tested first, since these controllers skip both the workgroup and the unit list: their
    // single unit is made up here, and the count of 1 is stored as onTighteningUnitManagerAnswer
    // would store it.
    if (isOldSoftwareVersion(version)) {
        // One tightening unit, number 0, read by its parameters.
        controller.m_tighteningUnits = {ControllerInfo::TighteningUnit(0, QString())};
        QByteArray count;
        intToPayload(1, count);
        pushStorage(STORAGE_TU_COUNT, count);
        pushRequest(REQUEST_TIGHTENING_UNIT, 0);
        return;
    }
    // Both texts convert to 0 and would pass the "up to 1469" test below, so they are excluded by
    // name.
    const bool placeholder = version == QLatin1String("XXXX") || version == QLatin1String("YYYY");
    // 1469 goes to the unit list and 1470 to the workgroup settings; "XXXX" goes to the workgroup
    // too, unless the type is 9, which takes the list whatever its version. On the direct path
    // m_bWorkgroup stays false, as takeGeneralParameters left it.
    if ((versionNumber(version) <= 1469 && !placeholder) || controller.m_iType == 9)
        pushRequest(REQUEST_TIGHTENING_UNIT_LIST, -1);
    else
        pushRequest(REQUEST_WORKGROUP, -1);
}

void TransferEthernet::onWorkgroupConfigurationAnswer(WorkGroupConfigReadingReplyData* pData)
{
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("TransferEthernet::onWorkgroupConfigurationAnswer"));
    if (m_controllerToRetrieve.isEmpty())
        return;
    if (!pData)
        return failStep(Q_FUNC_INFO, QStringLiteral("Data is NULL"), ERROR_CONTROLLER);
    WorkgroupConfiguration configuration;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!configuration.unserialize(pData->getABinarySerializedConfig(), type))
        return failStep(Q_FUNC_INFO, QStringLiteral("Unserialization error"), ERROR_CONTROLLER);
    const SynchronousWorkgroupConfiguration* synchronous = configuration.getItsSynchronousWorkgroupConfiguration();
    if (!synchronous)
        return failStep(Q_FUNC_INFO, QStringLiteral("Workgroup configuration is NULL"), ERROR_CONTROLLER);
    ControllerInfo& controller = m_controllerToRetrieve.first();
    const int role = synchronous->getTRole();
    // Role 1 alone marks a workgroup, and its storage item has an empty payload: the kind says it
    // all. Roles 0 and 2 clear the flag, and any other value gives the controller up before the
    // flag is written.
    if (role == 1) {
        pushStorage(STORAGE_CONTROLLER_WORKGROUP, QByteArray());
        controller.m_bWorkgroup = true;
    } else if (role == 0 || role == 2) {
        controller.m_bWorkgroup = false;
    } else {
        return failStep(Q_FUNC_INFO, QStringLiteral("Synchronous workgroup role unknown"), ERROR_CONTROLLER);
    }
    // A flag that cannot be stored is the controller's storage error; its results are still fetched.
    if (!Datas::getInstance()->setWorkgroupFlag(m_storageObject.iId, controller.m_bWorkgroup)) {
        // There is no return in this branch: the error is recorded and the unit list is still
        // requested.
        APP_CRITICAL(kTransferEthernetAnswersUnit,
                     QStringLiteral("Can't store the workgroup flag of controller ") + controller.m_address);
        m_context->addStorageError(
            ContextError(STORAGE_ERROR_CANT_UPDATE_SYSTEM, -1, controller.m_controllerName, controller.m_address));
    }
    pushRequest(REQUEST_TIGHTENING_UNIT_LIST, -1);
}

void TransferEthernet::onTighteningUnitManagerAnswer(TuManagerConfigReadingReplyData* pData)
{
    if (m_controllerToRetrieve.isEmpty())
        return;
    if (!pData)
        return failStep(Q_FUNC_INFO, QStringLiteral("Data is NULL"), ERROR_TIGHTENING_UNIT_LIST);
    TUMgrConfig configuration;
    if (!loadMarkup(pData->getData(), configuration))
        return failStep(Q_FUNC_INFO, QStringLiteral("Persistence Error"), ERROR_TIGHTENING_UNIT_LIST);
    QList<ControllerInfo::TighteningUnit>& units = m_controllerToRetrieve.first().m_tighteningUnits;
    // The list is rebuilt from this answer, so units held from earlier do not stay beside the new
    // ones.
    units.clear();
    for (const TUConfig* unit : configuration.getItsTUConfig())
        if (unit)
            units << ControllerInfo::TighteningUnit(static_cast<int>(unit->getUiTUId()), text(unit->getSName()));
    // The walk takes the first unit as the current one, so units answered as 2, 0, 1 are read as
    // 0, 1, 2. Equal numbers stay in the order of the answer and are not merged.
    std::stable_sort(units.begin(), units.end(),
                     [](const ControllerInfo::TighteningUnit& a, const ControllerInfo::TighteningUnit& b) {
                         return a.first < b.first;
                     });
    // Stored before the test for an empty list, so a controller without units has its count of 0
    // recorded as well.
    QByteArray count;
    intToPayload(units.size(), count);
    pushStorage(STORAGE_TU_COUNT, count);
    if (units.isEmpty()) {
        APP_WARNING(kTransferEthernetAnswersUnit, QStringLiteral("No tightening unit in controller"));
        pushError(ERROR_TIGHTENING_UNIT_LIST);
        return;
    }
    // For recent software processRequest sends nothing for this request and stores the unit
    // directly, with the name taken from the list above.
    pushRequest(REQUEST_TIGHTENING_UNIT, units.first().first);
}

void TransferEthernet::pushUnitParameters(const QByteArray& payload)
{
    // The unit number has to be set before the push, so that the payload goes with the current
    // unit. Callers must have checked that both lists hold an entry, because first() is not
    // allowed on an empty list.
    m_storageObject.iTuId = m_controllerToRetrieve.first().m_tighteningUnits.first().first;
    pushStorage(STORAGE_TU_PARAMETERS, payload);
}

void TransferEthernet::onTighteningUnitParameterAnswer(UnitParamReadingReplyData* pData)
{
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("TransferEthernet::onTighteningUnitParameterAnswer"));
    if (m_controllerToRetrieve.isEmpty() || m_controllerToRetrieve.first().m_tighteningUnits.isEmpty())
        return;
    MachineParam parameters;
    // The null test comes first, so pData is read only when there is an answer. The loaded object
    // serves to tell whether the text decodes; none of its values is read here.
    if (!pData || !loadMarkup(pData->getData(), parameters)) {
        APP_CRITICAL(kTransferEthernetAnswersUnit,
                     pData ? QStringLiteral("Persistence error") : QStringLiteral("Data is NULL"));
        // A failed unit still gets its parameters item, with an empty payload, ahead of the error
        // that ends it.
        pushUnitParameters(QByteArray());
        pushError(ERROR_TIGHTENING_UNIT);
        return;
    }
    storeCurrentTighteningUnit();
}

void TransferEthernet::onTighteningUnitParameterAnswer(TuConfigReadingReplyData* pData)
{
    APP_DEBUG(kTransferEthernetAnswersUnit, QStringLiteral("TransferEthernet::onTighteningUnitParameterAnswer"));
    if (m_controllerToRetrieve.isEmpty() || m_controllerToRetrieve.first().m_tighteningUnits.isEmpty())
        return;
    TUConfig configuration;
    if (!pData || !loadMarkup(pData->getData(), configuration)) {
        APP_CRITICAL(kTransferEthernetAnswersUnit,
                     pData ? QStringLiteral("Persistence error") : QStringLiteral("Data is NULL"));
        pushUnitParameters(QByteArray());
        pushError(ERROR_TIGHTENING_UNIT);
        return;
    }
    ControllerInfo::TighteningUnit& unit = m_controllerToRetrieve.first().m_tighteningUnits.first();
    // Written through the reference into the walk's own list, so the name is in place when
    // storeCurrentTighteningUnit runs.
    unit.second = text(configuration.getSName());
    // Unlike the other overload, a good answer stores an item here as well: the unit's name in
    // UTF-8, pushed before the unit itself is stored.
    pushUnitParameters(unit.second.toUtf8());
    storeCurrentTighteningUnit();
}
