// The command requests of the controller client: access control with its PIN, identification of the PC and of
// its user's access level, the end of the USB access key, outputs and fieldbus forcing, selections, user
// information, configuration-change traceability, counters and the small list reads.
// A request that carries a PIN goes out on a TLS connection only, and the PIN never reaches a log line.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "access/AccessControlConfig.h"
#include "access/User.h"
#include "protocol/APInfoListReadingRequestData.h"
#include "protocol/AccessControlAuthenticationRequestData.h"
#include "protocol/AccessControlSettingWritingRequestData.h"
#include "protocol/AccessLevelIdentificationRequestData.h"
#include "protocol/AcknowledgeManyUserInfosRequestData.h"
#include "protocol/AcknowledgeUserInfoRequestData.h"
#include "protocol/AssemblyProcessExecuteActionRequest.h"
#include "protocol/ConfigChangeTraceabilityReadingRequestData.h"
#include "protocol/ConfigChangeTraceabilityWritingRequestData.h"
#include "protocol/FieldbusForceValueRequestData.h"
#include "protocol/IOActivateOutputCommandRequestData.h"
#include "protocol/IdentificationCommandRequestData.h"
#include "protocol/PsetInfoListReadingRequestData.h"
#include "protocol/SelectAssemblyProcessRequestData.h"
#include "protocol/SelectPsetCommandRequestData.h"
#include "protocol/ServerIdentCommandRequestData.h"
#include "protocol/SingleCounterWritingRequestData.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/ModificationTrace.h"
#include "utilities/TimeValue.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QStringList>

namespace {
const char* const kCommClientCommandsUnit = "CommClientCommands.cpp";
} // namespace

// Access control.

bool CommClient::isEncryptedConnection() const
{
    return m_pSocket && m_pSocket->isEncrypted();
}

bool CommClient::refuseSecretInClear(const char* function)
{
    if (m_eConnectionState != ConnectedState || isEncryptedConnection())
        return false;
    KLOG_STATIC(Loggable::CRITICAL, kCommClientCommandsUnit, getShortFunctionName(function),
                " : request carrying a PIN not sent: the connection is not encrypted");
    return true;
}

void CommClient::accessControlSettingWrittingRequest(Enum_AccessControlMode eAccessControlMode, QString sPin)
{
    if (!sPin.isEmpty() && refuseSecretInClear(__PRETTY_FUNCTION__))
        return;
    AccessControlConfig config;
    config.setEMode(eAccessControlMode);
    RhpString markup;
    if (!config.serialize(markup, SERIALIZATION_MARKUP))
        return;
    sendRequest<AccessControlSettingWritingRequestData>(__PRETTY_FUNCTION__, 389,
                                                        "pAccessControlSettingWrittingRequestData",
                                                        [&](AccessControlSettingWritingRequestData& d) {
                                                            d.setSPIN(qStringToRhpString(sPin));
                                                            d.setSAccessControlConfig(markup);
                                                        });
}

void CommClient::accessControlSettingWrittingRequest(Enum_AccessControlMode eAccessControlMode)
{
    accessControlSettingWrittingRequest(eAccessControlMode, QString());
}

void CommClient::accessControlAuthenticationCommandRequest(QString sPin)
{
    if (sPin.isEmpty() || refuseSecretInClear(__PRETTY_FUNCTION__))
        return;
    sendRequest<AccessControlAuthenticationRequestData>(
        __PRETTY_FUNCTION__, 390, "pAccessControlAuthenticationCommandRequestData",
        [&](AccessControlAuthenticationRequestData& d) { d.setSPinCode(qStringToRhpString(sPin)); });
}

void CommClient::accessControlLogoutRequest()
{
    sendBareRequest(391);
}

// Identification.

void CommClient::AccessLevelIdentificationRequest(const RhpString& sAccessLevel)
{
    sendRequest<AccessLevelIdentificationRequestData>(
        __PRETTY_FUNCTION__, 1008, ": pAccessLevelIdentificationRequestData error",
        [&](AccessLevelIdentificationRequestData& d) { d.setSAccessIdentification(sAccessLevel); });
}

void CommClient::IdentificationRequest(const RhpBinary& aIdentification)
{
    sendRequest<IdentificationCommandRequestData>(
        __PRETTY_FUNCTION__, 1005, ": pIdentificationCommandRequestData error",
        [&](IdentificationCommandRequestData& d) { d.setIdentification(aIdentification); });
}

void CommClient::serverIdentificationRequest(const QString& sText)
{
    if (m_pSocket)
        m_sLocalAddress = m_pSocket->localAddress().toString();
    sendRequest<ServerIdentCommandRequestData>(__PRETTY_FUNCTION__, 310, ": pServerIdentCommandRequestData error",
                                               [&](ServerIdentCommandRequestData& d) {
                                                   d.setSAddress(qStringToRhpString(m_sLocalAddress));
                                                   d.setSServerIdent(qStringToRhpString(sText));
                                               });
}

void CommClient::usbFrontDeconnectionDetected(Enum_UsbPorts tUsbPort)
{
    APP_DEBUG(kCommClientCommandsUnit, QStringLiteral(" : USB port disconnected = %1").arg(static_cast<int>(tUsbPort)));
    const Enum_UsbPorts frontPort = Enum_UsbPorts(0);
    if (tUsbPort != frontPort)
        return;
    // The key's access level no longer applies.
    AccessLevelIdentificationRequest(RhpString());
    delete m_pUser;
    m_pUser = nullptr;
    m_mapUsbFrontBuffer.remove(frontPort);
    if (m_mapUsbFrontBuffer.isEmpty()) {
        emit newUsbFrontDeconnection();
        m_sUsbFrontBuffer.clear();
        m_iUsbFrontPort = 0;
    } else if (m_iUsbFrontPort == 0) {
        m_sUsbFrontBuffer = m_mapUsbFrontBuffer.first();
        m_iUsbFrontPort = static_cast<int>(m_mapUsbFrontBuffer.firstKey());
    }
}

void CommClient::usbFrontDeconnectionDetected()
{
    usbFrontDeconnectionDetected(Enum_UsbPorts(0));
}

// Outputs, fieldbus forcing and assembly-process actions.

void CommClient::activationOutputRequest(int iFourthValue, int iFirstValue)
{
    sendRequest<IOActivateOutputCommandRequestData>(__PRETTY_FUNCTION__, 307, ": pData error",
                                                    [&](IOActivateOutputCommandRequestData& d) {
                                                        d.setIFirstOutputCode(iFirstValue);
                                                        d.setISecondOutputCode(1);
                                                        d.setIThirdOutputValue(0);
                                                        d.setIFourthOutputValue(iFourthValue);
                                                    });
}

void CommClient::fieldbusForceValueRequest(const QString& sValue, uint uiFirstNumber, Enum_FieldbusForcingType eType)
{
    sendRequest<FieldbusForceValueRequestData>(__PRETTY_FUNCTION__, 326, ": pData error",
                                               [&](FieldbusForceValueRequestData& d) {
                                                   d.setIForcingType(eType);
                                                   if (eType != 0) {
                                                       d.setIFirstNumber(static_cast<int32_t>(uiFirstNumber));
                                                       d.setSValue(qStringToRhpString(sValue));
                                                   }
                                               });
}

void CommClient::fieldbusForceValueRequest(const QString& sValue, uint uiFirstNumber, uint uiSecondNumber,
                                           Enum_FieldbusForcingType eType)
{
    sendRequest<FieldbusForceValueRequestData>(__PRETTY_FUNCTION__, 326, ": pData error",
                                               [&](FieldbusForceValueRequestData& d) {
                                                   d.setIForcingType(eType);
                                                   d.setIFirstNumber(static_cast<int32_t>(uiFirstNumber));
                                                   d.setISecondNumber(static_cast<int32_t>(uiSecondNumber));
                                                   d.setSValue(qStringToRhpString(sValue));
                                               });
}

void CommClient::fieldbusUnForceValueRequest(uint uiFirstNumber, uint uiSecondNumber, Enum_FieldbusForcingType eType)
{
    sendRequest<FieldbusForceValueRequestData>(__PRETTY_FUNCTION__, 326, ": pData error",
                                               [&](FieldbusForceValueRequestData& d) {
                                                   d.setIForcingType(eType);
                                                   d.setIFirstNumber(static_cast<int32_t>(uiFirstNumber));
                                                   d.setISecondNumber(static_cast<int32_t>(uiSecondNumber));
                                               });
}

void CommClient::fieldbusUnForceValueRequest(uint uiFirstNumber, Enum_FieldbusForcingType eType)
{
    fieldbusUnForceValueRequest(uiFirstNumber, 0, eType);
}

void CommClient::assemblyProcessExecuteAction(int iUnitId, Enum_APAction eAction)
{
    if (sendRequest<AssemblyProcessExecuteActionRequest>(__PRETTY_FUNCTION__, 1053,
                                                         ": pAssemblyProcessExecuteActionRequest error",
                                                         [&](AssemblyProcessExecuteActionRequest& d) {
                                                             d.setUnitId(iUnitId);
                                                             d.setIAction(eAction);
                                                             d.setIThirdValue(1);
                                                         }))
        APP_DEBUG(kCommClientCommandsUnit, QStringLiteral(": sendData"));
}

// Selections, user information and the PIN-code access level.

void CommClient::selectPset(int iTuId, int iPsetId, Enum_CycleAPSource eSource)
{
    APP_DEBUG(kCommClientCommandsUnit, QString());
    sendRequest<SelectPsetCommandRequestData>(__PRETTY_FUNCTION__, 1043, ": pSelectPsetCommandRequestData error",
                                              [&](SelectPsetCommandRequestData& d) {
                                                  d.setITUId(iTuId);
                                                  d.setUnitId(iPsetId);
                                                  d.setISource(eSource);
                                              });
}

void CommClient::selectAP(int iTuId, int iAssemblyProcessId, Enum_CycleAPSource eSource)
{
    sendRequest<SelectAssemblyProcessRequestData>(__PRETTY_FUNCTION__, 1044,
                                                  ": pSelectAssemblyProcessRequestData error",
                                                  [&](SelectAssemblyProcessRequestData& d) {
                                                      d.setITUId(iTuId);
                                                      d.setUnitId(iAssemblyProcessId);
                                                      d.setISource(eSource);
                                                  });
}

void CommClient::ackUserInfo(int iTuId, const QString& sGuid)
{
    APP_DEBUG(kCommClientCommandsUnit, QStringLiteral("tuId:  %1 ; guid:  %2").arg(iTuId).arg(sGuid));
    sendRequest<AcknowledgeUserInfoRequestData>(__PRETTY_FUNCTION__, 9994, ": pAcknowledgeUserInfoRequestData error",
                                                [&](AcknowledgeUserInfoRequestData& d) {
                                                    d.setITUId(iTuId);
                                                    d.setSGuid(qStringToRhpString(sGuid));
                                                });
}

void CommClient::ackManyUserInfo(int iTuId, const QList<QString>& guids)
{
    APP_DEBUG(kCommClientCommandsUnit,
              QStringLiteral("tuId:  %1 ; guid:  (\"%2\")").arg(iTuId).arg(QStringList(guids).join("\", \"")));
    sendRequest<AcknowledgeManyUserInfosRequestData>(__PRETTY_FUNCTION__, 9993,
                                                     ": pAcknowledgeManyUserInfosRequestData error",
                                                     [&](AcknowledgeManyUserInfosRequestData& d) {
                                                         d.setITUId(iTuId);
                                                         OMList<RhpString> texts;
                                                         for (const QString& guid : guids)
                                                             texts.add(qStringToRhpString(guid));
                                                         d.setGuids(texts);
                                                     });
}

void CommClient::PINCodeUserAccessLevelCommand(PINCodeUserAccessLevelCommandData::Enum_PinCodeAccessLevelAction eAction,
                                               int iValue)
{
    // The value that goes with the action is not written to the log.
    APP_DEBUG(kCommClientCommandsUnit, QStringLiteral(" %1").arg(static_cast<int>(eAction)));
    if (sendRequest<PINCodeUserAccessLevelCommandData>(__PRETTY_FUNCTION__, 376, " : pPINCodeCommand is NULL",
                                                       [&](PINCodeUserAccessLevelCommandData& d) {
                                                           d.setIAction(eAction);
                                                           d.setIArgument(iValue);
                                                       }))
        APP_DEBUG(kCommClientCommandsUnit, QStringLiteral(" : dataSend"));
}

// Configuration-change traceability.

void CommClient::configChangeTraceabilityWritingRequestData(const MarkUpPSBuffer* pMarkupTraced)
{
    APP_DEBUG(kCommClientCommandsUnit, QString());
    if (pMarkupTraced == nullptr) {
        APP_CRITICAL(kCommClientCommandsUnit, QStringLiteral("pMarkupTraced error"));
        return;
    }
    sendRequest<ConfigChangeTraceabilityWritingRequestData>(__PRETTY_FUNCTION__, 381, "pData error",
                                                            [&](ConfigChangeTraceabilityWritingRequestData& d) {
                                                                d.setTOrderType(WritingRequestData::Enum_UPDATE);
                                                                d.setSChangeRecord(pMarkupTraced->getBuffer());
                                                            });
}

void CommClient::configChangeTraceabilityWritingRequestData(const QString& sDate, const QString& sKey)
{
    APP_DEBUG(kCommClientCommandsUnit, QString());
    // "yyyy-mm-dd hh:mm:ss"; any other text is the time 0.
    TimeValue time;
    time.setFromDateTimeString(qStringToRhpString(sDate));
    ModificationTrace trace(time, qStringToRhpString(sKey));
    MarkUpPSBuffer buffer;
    if (trace.Store(&buffer) != 0) {
        APP_CRITICAL(kCommClientCommandsUnit, QStringLiteral("persistence error"));
        return;
    }
    configChangeTraceabilityWritingRequestData(&buffer);
}

void CommClient::configChangeTraceabilityReadingRequestData(int iId)
{
    sendRequest<ConfigChangeTraceabilityReadingRequestData>(
        __PRETTY_FUNCTION__, 382, "", [&](ConfigChangeTraceabilityReadingRequestData& d) { d.setUnitId(iId); });
}

// Small lists, counters and the header-only requests.

void CommClient::getTuTypeList()
{
    sendBareRequest(384);
}

void CommClient::tuListReadingRequest()
{
    sendBareRequest(324);
}

void CommClient::readPsetsInfoList(int iTuId)
{
    APP_DEBUG(kCommClientCommandsUnit, QStringLiteral(" iTuId = %1").arg(iTuId));
    sendRequest<PsetInfoListReadingRequestData>(__PRETTY_FUNCTION__, 343, " pData is NULL",
                                                [&](PsetInfoListReadingRequestData& d) { d.setUnitId(iTuId); });
}

void CommClient::readAPInfoList(int iTuId)
{
    sendRequest<APInfoListReadingRequestData>(__PRETTY_FUNCTION__, 347, ": pData is NULL",
                                              [&](APInfoListReadingRequestData& d) { d.setUnitId(iTuId); });
}

void CommClient::binaryInfoReadingRequest()
{
    sendBareRequest(1041);
}

void CommClient::resetCounters(EnumTighteningCounterId eCounterId, int iValue)
{
    sendRequest<SingleCounterWritingRequestData>(__PRETTY_FUNCTION__, 1025, ": pWritingCountersRequestData error",
                                                 [&](SingleCounterWritingRequestData& d) {
                                                     d.setTOrderType(WritingRequestData::Enum_UPDATE);
                                                     d.setECounterId(eCounterId);
                                                     d.setICounterValue(iValue);
                                                 });
}

void CommClient::tighteningCountersReadingRequest()
{
    sendBareRequest(1066);
}

void CommClient::sendRequest999()
{
    sendBareRequest(999);
}

void CommClient::sendRequest1000()
{
    sendBareRequest(1000);
}

void CommClient::sendRequest1026()
{
    sendBareRequest(1026);
}
