// Inbound handling of the controller client for access keys, pushed results and subscription events: the key
// detected on the front USB port, the user and access level read from a key's text (rights withdrawn when the
// key is expired), the results and assembly processes that go to the latest-result caches, and the
// acknowledgement of subscribed events.
#include "client/CommClient.h"

#include "access/Level.h"
#include "access/User.h"
#include "assembly/AssemblyProcess.h"
#include "protocol/AcknowledgeSubscriptionEventData.h"
#include "protocol/AssemblyProcessStatusEventData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/ResultReadingReplyData.h"
#include "protocol/SubscriptionEventData.h"
#include "resultitems/ApResults.h"
#include "resultitems/PsetResults.h"
#include "results/Result.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "utils/AppLog.h"

#include <QDateTime>

namespace {
const char* const kCommClientKeysAndResultsUnit = "CommClientKeysAndResults.cpp";

// The only front USB port handled.
constexpr int kFrontUsbPort = 0;
// Frame of the acknowledgement of a subscribed event.
constexpr int kSubscriptionEventAcknowledge = 18;
// Result kinds taken as new results: tightening, loosening, batch increment and batch decrement.
constexpr int32_t kFirstNewResultKind = 1;
constexpr int32_t kLastNewResultKind = 4;
// Unit of an acknowledgement that concerns no unit in particular.
constexpr int kNoUnit = -1;

Enum_SubscribeEventType subscription(int32_t type)
{
    return static_cast<Enum_SubscribeEventType>(type);
}
} // namespace

void CommClient::usbFrontConnectionDetected(Enum_UsbPorts tUsbPort, QString sBuffer)
{
    APP_DEBUG(kCommClientKeysAndResultsUnit,
              QStringLiteral("37082 -  : tUsbPort = %1").arg(static_cast<int>(tUsbPort)));
    if (tUsbPort != kFrontUsbPort) {
        APP_CRITICAL(kCommClientKeysAndResultsUnit,
                     QStringLiteral("do not handle UsbPort : %1").arg(static_cast<int>(tUsbPort)));
        return;
    }
    m_mapUsbFrontBuffer.insert(kFrontUsbPort, sBuffer);
    m_sUsbFrontBuffer = sBuffer;
    m_iUsbFrontPort = kFrontUsbPort;
    APP_DEBUG(kCommClientKeysAndResultsUnit,
              QStringLiteral("37082 -  : tUsbPort detected= %1  ; sBuffer = %2  ; Current USBPort =  %3  ; "
                             "Current Buffer = %4")
                  .arg(kFrontUsbPort)
                  .arg(sBuffer)
                  .arg(m_iUsbFrontPort)
                  .arg(m_sUsbFrontBuffer));
    emit newUsbFrontConnection(m_sUsbFrontBuffer);
}

void CommClient::usbAccessLevelInserted(QString sBuffer)
{
    APP_DEBUG(kCommClientKeysAndResultsUnit, sBuffer);
    usbAccessLevelInsertedManagement(sBuffer, false);
}

void CommClient::usbAccessLevelInsertedFromWindowsLocal(QString sBuffer)
{
    APP_DEBUG(kCommClientKeysAndResultsUnit, sBuffer);
    usbAccessLevelInsertedManagement(sBuffer, true);
}

void CommClient::usbAccessLevelInsertedManagement(QString sBuffer, bool bFromWindowsLocal)
{
    if (m_pUser == nullptr)
        m_pUser = new User();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(qStringToRhpString(sBuffer));
    APP_DEBUG(kCommClientKeysAndResultsUnit, sBuffer);
    const int error = m_pUser->Load(&buffer, 0);
    if (error != 0) {
        APP_CRITICAL(kCommClientKeysAndResultsUnit, QStringLiteral(" error loading user : %1").arg(error));
        delete m_pUser;
        m_pUser = nullptr;
    } else {
        m_pUser->setCurrentTime(QDateTime::currentSecsSinceEpoch());
        APP_DEBUG(kCommClientKeysAndResultsUnit, QStringLiteral(" emit newUsbAccessLevelConnection()"));
        APP_DEBUG(kCommClientKeysAndResultsUnit,
                  QStringLiteral(": getSSerialNumberOfUSBKey : %1")
                      .arg(QString::fromUtf8(m_pUser->getSSerialNumberOfUSBKey().c_str())));
        const bool bIsExpired = m_pUser->isExpired();
        APP_DEBUG(
            kCommClientKeysAndResultsUnit,
            QStringLiteral(" bIsExpired = %1").arg(bIsExpired ? QStringLiteral("true") : QStringLiteral("false")));
        // An expired key keeps its user and level names; only the rights go.
        if (bIsExpired)
            m_pUser->getItsCurrentLevel().setAllFunctionRights(false);
    }
    emit newAccessLevel(m_pUser, bFromWindowsLocal);
    if (m_pUser == nullptr)
        emit newUsbFrontDeconnection();
    else
        emit newUsbAccessLevelConnection(&m_pUser->getItsCurrentLevel());
}

void CommClient::analyseSubscriptionEvent(SubscriptionEventData* pData)
{
    if (pData == nullptr)
        return;
    const int32_t type = pData->getTSubscribeEventType();
    APP_DEBUG(kCommClientKeysAndResultsUnit, QStringLiteral(": type : %1").arg(type));
    switch (type) {
    case SubscriptionEventData::kNewResult:
        emit readEvent();
        updateLastBinaryResult(pData->getABinarySerialized());
        break;
    case SubscriptionEventData::kVwxmlGroupsStatus: {
        emit readEvent();
        QSharedPointer<RhpBinary> binary(new RhpBinary(pData->getABinarySerialized()));
        emit sg_vwxmlGroupsStatus(binary);
        break;
    }
    default:
        APP_DEBUG(kCommClientKeysAndResultsUnit, QStringLiteral(": case not handle : %1").arg(type));
        break;
    }
}

void CommClient::subsriptionEventAck(Enum_SubscribeEventType tSubscribeEventType, int iTuId)
{
    RequestForKelvo3* request = createRequest(kSubscriptionEventAcknowledge);
    auto* data = dynamic_cast<AcknowledgeSubscriptionEventData*>(request->getPayload());
    if (data == nullptr) {
        APP_CRITICAL(kCommClientKeysAndResultsUnit, QStringLiteral(": pData error"));
        delete request;
        return;
    }
    data->setTSubscribeEventType(static_cast<int32_t>(tSubscribeEventType));
    data->setITuId(iTuId);
    sendData(request);
    APP_DEBUG(kCommClientKeysAndResultsUnit, QStringLiteral(" ; iTuId = %1 ; tSubscribeEventType = %2")
                                                 .arg(iTuId)
                                                 .arg(static_cast<int>(tSubscribeEventType)));
    delete request;
}

void CommClient::updateLastAPResult(AssemblyProcessStatusEventData* pData)
{
    APP_DEBUG(kCommClientKeysAndResultsUnit, QString());
    if (pData == nullptr)
        return;
    const int iTuId = pData->getIUnitId();
    auto* process = new AssemblyProcess();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(pData->getSAssemblyProcess());
    if (process->Load(&buffer, 0) == 0)
        // The cache is reached through its creator: it exists from the first process on. Its entries are the
        // controller's (named by its address) and the unit's.
        ApResults::createApResults()->setApResult(m_sIpAddress, iTuId, process);
    else
        delete process;
    subsriptionEventAck(subscription(SubscriptionEventData::kAssemblyProcessStatus), iTuId);
}

void CommClient::resultReadingReply(ResultReadingReplyData* pData)
{
    if (pData == nullptr)
        return;
    auto* result = new Result();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(pData->getData());
    if (result->Load(&buffer, 0) != 0) {
        delete result;
        return;
    }
    addNewResult(result);
}

void CommClient::updateLastBinaryResult(const RhpBinary& binary)
{
    auto* result = new Result();
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    if (!result->unserialize(binary, type)) {
        APP_CRITICAL(kCommClientKeysAndResultsUnit, QStringLiteral(": cannot unserialise result"));
        subsriptionEventAck(subscription(SubscriptionEventData::kNewResult), kNoUnit);
        delete result;
        return;
    }
    addNewResult(result);
}

void CommClient::addNewResult(Result* pResult)
{
    const int32_t kind = pResult->getTypeResult();
    if (kind >= kFirstNewResultKind && kind <= kLastNewResultKind) {
        PsetResults::getInstance()->setResult(m_sIpAddress, static_cast<int>(pResult->getUiIdTightStation()), pResult,
                                              RESULT_SOURCE_CONTROLLER);
        return;
    }
    delete pResult;
    subsriptionEventAck(subscription(SubscriptionEventData::kNewResult), kNoUnit);
    APP_DEBUG(kCommClientKeysAndResultsUnit, QStringLiteral(": unknown result type : %1").arg(kind));
}
