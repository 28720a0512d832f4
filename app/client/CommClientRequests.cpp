// The request operations of the controller client: event subscriptions and the reading requests. Each builds
// one frame, fills its payload and hands it to sendData; the answer comes back later as a frame.
#include "client/CommClient.h"
#include "client/CommClientSend.h"

#include "protocol/APResultInfoReadingRequestData.h"
#include "protocol/APResultListByDateReadingRequestData.h"
#include "protocol/APResultListByIDReadingRequestData.h"
#include "protocol/AssemblyProcessListReadingRequestData.h"
#include "protocol/AssemblyProcessReadingRequestData.h"
#include "protocol/BinaryResultListByIDReadingRequestData.h"
#include "protocol/CableParamReadingRequestData.h"
#include "protocol/CurveListsReadingRequestData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/CustomizedProtocolParametersReadingRequestData.h"
#include "protocol/DeviceSingleParameterReadingRequestData.h"
#include "protocol/DriveParamReadingRequestData.h"
#include "protocol/EventSubscribeRequestData.h"
#include "protocol/EventUnsubscribeRequestData.h"
#include "protocol/FieldbusParametersReadingRequestData.h"
#include "protocol/IODeviceConfigReadingRequestData.h"
#include "protocol/IdentifierTablePsetModeReadingRequestData.h"
#include "protocol/NewEventSubscribeExtRequestData.h"
#include "protocol/NewEventSubscribeRequestData.h"
#include "protocol/NewEventUnsubscribeExtRequestData.h"
#include "protocol/NewEventUnsubscribeRequestData.h"
#include "protocol/PSetReadingRequestData.h"
#include "protocol/PsetListReadingRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/ResultInfoReadingRequestData.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/SpindleParamReadingRequestData.h"
#include "protocol/ToolSingleParameterReadingRequestData.h"
#include "protocol/ToolStatusReadingRequestData.h"
#include "protocol/TuConfigReadingRequestData.h"
#include "protocol/TUAvailableReadingRequestData.h"
#include "protocol/UnitParamReadingRequestData.h"
#include "protocol/UserInfoLogListByIDReadingRequestData.h"
#include "protocol/UserInfoLogListByTUReadingRequestData.h"
#include "protocol/WorkGroupConfigReadingRequestData.h"
#include "utils/AppLog.h"
#include "utils/FunctionName.h"

namespace {
const char* const kCommClientRequestsUnit = "CommClientRequests.cpp";
} // namespace

void CommClient::deviceIdsForVersion(int iProtocolVersion, int32_t& deviceType, int32_t& parameterId)
{
    // Controllers below protocol version 7 number the device parameters and device types of their own; the
    // parameter is renumbered for the tool device type as it was before the type is renumbered.
    constexpr int kFirstVersionWithDeviceIds = 7;
    constexpr int32_t kToolDevice = 4;
    if (iProtocolVersion >= kFirstVersionWithDeviceIds)
        return;
    if (deviceType == kToolDevice) {
        static const struct {
            int32_t from;
            int32_t to;
        } kMap[] = {{0, 14}, {6, 0}, {7, 1}, {27, 3}, {28, 4}, {29, 5}, {37, 6}, {38, 7}};
        bool mapped = false;
        for (const auto& row : kMap) {
            if (row.from == parameterId) {
                parameterId = row.to;
                mapped = true;
                break;
            }
        }
        if (!mapped && parameterId > 9999)
            parameterId -= 10000;
    }
    if (deviceType == 4)
        deviceType = 2;
    else if (deviceType == 7)
        deviceType = 1;
    else if (deviceType > 99999)
        deviceType -= 100000;
}

void CommClient::sendBareRequest(int iFrameId)
{
    RequestForKelvo3* request = createRequest(iFrameId);
    sendData(request);
    delete request;
}

// Event subscriptions.

void CommClient::eventSubscribeRequest(EnumRequestId eEventId)
{
    APP_DEBUG(kCommClientRequestsUnit, QStringLiteral(": iFrameId = %1").arg(static_cast<int>(eEventId)));
    sendRequest<EventSubscribeRequestData>(__PRETTY_FUNCTION__, 9, ": pEventSubscribeRequestData error",
                                           [&](EventSubscribeRequestData& d) { d.setIEventFrameId(eEventId); });
}

void CommClient::eventUnsubscribeRequest(EnumRequestId eEventId)
{
    sendRequest<EventUnsubscribeRequestData>(__PRETTY_FUNCTION__, 10, ": pEventUnsubscribeRequestData error",
                                             [&](EventUnsubscribeRequestData& d) { d.setIEventFrameId(eEventId); });
}

void CommClient::newEventSubscribeRequest(Enum_SubscribeEventType eSubscriptionType)
{
    APP_DEBUG(kCommClientRequestsUnit,
              QStringLiteral("eSubscriptionType = %1").arg(static_cast<int>(eSubscriptionType)));
    sendRequest<NewEventSubscribeRequestData>(
        __PRETTY_FUNCTION__, 11, ": pData error",
        [&](NewEventSubscribeRequestData& d) { d.setISubscribeEventType(eSubscriptionType); });
}

void CommClient::newEventUnsubscribeRequest(Enum_SubscribeEventType eSubscriptionType)
{
    APP_DEBUG(kCommClientRequestsUnit,
              QStringLiteral("eSubscriptionType = %1").arg(static_cast<int>(eSubscriptionType)));
    sendRequest<NewEventUnsubscribeRequestData>(
        __PRETTY_FUNCTION__, 12, ": pData error",
        [&](NewEventUnsubscribeRequestData& d) { d.setISubscribeEventType(eSubscriptionType); });
}

void CommClient::newEventSubscribeExtRequest(Enum_SubscribeEventType eSubscriptionType, int iTuId)
{
    APP_DEBUG(kCommClientRequestsUnit,
              QStringLiteral("eSubscriptionType = %1 iTuId = %2").arg(static_cast<int>(eSubscriptionType)).arg(iTuId));
    sendRequest<NewEventSubscribeExtRequestData>(__PRETTY_FUNCTION__, 19, ": pData error",
                                                 [&](NewEventSubscribeExtRequestData& d) {
                                                     d.setTSubscribeEventType(eSubscriptionType);
                                                     d.setITUId(iTuId);
                                                 });
}

void CommClient::newEventUnsubscribeExtRequest(Enum_SubscribeEventType eSubscriptionType, int iTuId)
{
    APP_DEBUG(kCommClientRequestsUnit,
              QStringLiteral("eSubscriptionType = %1 iTuId = %2").arg(static_cast<int>(eSubscriptionType)).arg(iTuId));
    sendRequest<NewEventUnsubscribeExtRequestData>(__PRETTY_FUNCTION__, 20, ": pData error",
                                                   [&](NewEventUnsubscribeExtRequestData& d) {
                                                       d.setTSubscribeEventType(eSubscriptionType);
                                                       d.setITUId(iTuId);
                                                   });
}

// Parameter and configuration reads.

void CommClient::ctrlGenParamReading()
{
    sendBareRequest(203);
}

void CommClient::unitParamReading(int iUnitId)
{
    sendRequest<UnitParamReadingRequestData>(__PRETTY_FUNCTION__, 205, ": pUnitParamReadingRequestData error",
                                             [&](UnitParamReadingRequestData& d) { d.setUnitId(iUnitId); });
}

void CommClient::spindleParamReading(int iSpindleId, bool bCache)
{
    APP_DEBUG(kCommClientRequestsUnit, QStringLiteral(": iSpindleId = %1 / bCache = %2 / iProtocol version : %3")
                                           .arg(iSpindleId)
                                           .arg(bCache ? QStringLiteral("true") : QStringLiteral("false"))
                                           .arg(m_iProtocolVersion));
    sendRequest<SpindleParamReadingRequestData>(__PRETTY_FUNCTION__, 207, ": pSpindleParamReadingRequestData error",
                                                [&](SpindleParamReadingRequestData& d) {
                                                    d.setUnitId(iSpindleId);
                                                    d.setBCache(bCache);
                                                });
}

void CommClient::networkConfigReading()
{
    APP_DEBUG(kCommClientRequestsUnit, QString());
    sendBareRequest(209);
}

void CommClient::peripheralConfigReading()
{
    sendBareRequest(211);
}

void CommClient::toolSingleParamReadingRequest(int iToolId, Enum_DeviceParameterId eParameterId)
{
    sendRequest<ToolSingleParameterReadingRequestData>(__PRETTY_FUNCTION__, 221,
                                                       ": pToolSingleParameterReadingRequestData error",
                                                       [&](ToolSingleParameterReadingRequestData& d) {
                                                           d.setUnitId(iToolId);
                                                           d.setIParameterId(eParameterId);
                                                       });
}

void CommClient::deviceSingleParamReadingRequest(int iToolId, Enum_DeviceParameterId eParameterId,
                                                 Enum_DeviceType eDeviceType)
{
    sendRequest<DeviceSingleParameterReadingRequestData>(
        __PRETTY_FUNCTION__, 281, ": pDeviceSingleParameterReadingRequestData error",
        [&](DeviceSingleParameterReadingRequestData& d) {
            d.setUnitId(iToolId);
            d.setIParameterId(eParameterId);
            d.setIDeviceType(eDeviceType);
            int32_t deviceType = d.getIDeviceType();
            int32_t parameterId = d.getIParameterId();
            deviceIdsForVersion(m_iProtocolVersion, deviceType, parameterId);
            d.setIDeviceType(deviceType);
            d.setIParameterId(parameterId);
        });
}

void CommClient::cableParamReadingRequest(int iToolId)
{
    sendRequest<CableParamReadingRequestData>(__PRETTY_FUNCTION__, 277, " : pCableParamReadingRequestData error",
                                              [&](CableParamReadingRequestData& d) { d.setUnitId(iToolId); });
}

void CommClient::driveParamReadingRequest(int iSpindleId)
{
    APP_DEBUG(kCommClientRequestsUnit, QStringLiteral("iSpindleId %1").arg(iSpindleId));
    sendRequest<DriveParamReadingRequestData>(__PRETTY_FUNCTION__, 366, " : pDriveParamReadingRequestData error",
                                              [&](DriveParamReadingRequestData& d) { d.setUnitId(iSpindleId); });
}

void CommClient::toolStatusReadingRequest(int iToolId)
{
    sendRequest<ToolStatusReadingRequestData>(__PRETTY_FUNCTION__, 223, ": pToolStatusReadingRequestData error",
                                              [&](ToolStatusReadingRequestData& d) { d.setUnitId(iToolId); });
}

void CommClient::dateAndTimeReading()
{
    sendBareRequest(233);
}

void CommClient::fieldbusParametersReading()
{
    sendRequest<FieldbusParametersReadingRequestData>(__PRETTY_FUNCTION__, 252,
                                                      ": pFieldbusParametersReadingRequestData error",
                                                      [](FieldbusParametersReadingRequestData&) {});
}

void CommClient::accessManagerReading()
{
    sendBareRequest(254);
}

void CommClient::userInfoLogStateReading()
{
    sendBareRequest(258);
}

void CommClient::controllerCharacteristicsReadingRequest()
{
    APP_DEBUG(kCommClientRequestsUnit, QString());
    sendBareRequest(266);
}

void CommClient::customizedProtocolReadingRequest(Enum_CustomizedProtocol eProtocol)
{
    APP_CRITICAL(kCommClientRequestsUnit, QString());
    sendRequest<CustomizedProtocolParametersReadingRequestData>(
        __PRETTY_FUNCTION__, 268, ": pData error",
        [&](CustomizedProtocolParametersReadingRequestData& d) { d.setICustomizedProtocol(eProtocol); });
}

void CommClient::allIOEventStateReading()
{
    sendBareRequest(308);
}

void CommClient::ioDeviceConfigGettingListRequest()
{
    sendBareRequest(314);
}

void CommClient::ioDeviceConfigReadingRequest(int iDeviceIndex)
{
    sendRequest<IODeviceConfigReadingRequestData>(
        __PRETTY_FUNCTION__, 316, ": pData error",
        [&](IODeviceConfigReadingRequestData& d) { d.setIIODeviceNumber(iDeviceIndex); });
}

void CommClient::ioConfigReading()
{
    sendBareRequest(229);
}

void CommClient::autoBackupStatusReading()
{
    sendBareRequest(327);
}

void CommClient::tuManagerConfigReading()
{
    sendBareRequest(320);
}

void CommClient::tuConfigReadingRequest(int iUnitId)
{
    sendRequest<TuConfigReadingRequestData>(__PRETTY_FUNCTION__, 322, ": pTuConfigReadingRequestData error",
                                            [&](TuConfigReadingRequestData& d) { d.setUnitId(iUnitId); });
}

void CommClient::workingGroupInfoRequest()
{
    sendRequest<WorkGroupConfigReadingRequestData>(__PRETTY_FUNCTION__, 201,
                                                   ": pWorkGroupConfigReadingRequestData error",
                                                   [](WorkGroupConfigReadingRequestData&) {});
}

void CommClient::tuAvailableReadingRequest(int iUnitId, Enum_KelvoMonitor_Action eAction)
{
    sendRequest<TUAvailableReadingRequestData>(__PRETTY_FUNCTION__, 13, ": pTuAvailableReadingRequestData error",
                                               [&](TUAvailableReadingRequestData& d) {
                                                   if (static_cast<int>(eAction) != -1)
                                                       d.setIMonitorAction(eAction);
                                                   d.setUnitId(iUnitId);
                                               });
}

// Result, curve, PSet and log reads.

void CommClient::resultInfoReading(int iUnitId)
{
    sendRequest<ResultInfoReadingRequestData>(__PRETTY_FUNCTION__, 240, ": pResultInfoReadingRequestData error",
                                              [&](ResultInfoReadingRequestData& d) { d.setITUId(iUnitId); });
}

void CommClient::resultListByIdRequest(int iUnitId, int iFirstId, int iLastId)
{
    sendRequest<ResultListByIDReadingRequestData>(__PRETTY_FUNCTION__, 243, ": pResultListByIDReadingRequestData error",
                                                  [&](ResultListByIDReadingRequestData& d) {
                                                      d.setITUId(iUnitId);
                                                      d.setUiFirstResultId(static_cast<uint32_t>(iFirstId));
                                                      d.setUiLastResultId(static_cast<uint32_t>(iLastId));
                                                  });
}

void CommClient::resultBinaryListByIdRequest(int iUnitId, int iFirstId, int iLastId)
{
    sendRequest<BinaryResultListByIDReadingRequestData>(
        __PRETTY_FUNCTION__, 293, ": pBinaryResultListByIDReadingRequestData error",
        [&](BinaryResultListByIDReadingRequestData& d) {
            d.setITUId(iUnitId);
            d.setUiFirstResultId(static_cast<uint32_t>(iFirstId));
            d.setUiLastResultId(static_cast<uint32_t>(iLastId));
            APP_DEBUG(kCommClientRequestsUnit, QStringLiteral("%1 %2 %3").arg(iUnitId).arg(iFirstId).arg(iLastId));
        });
}

void CommClient::curveListReadingRequest(int iUnitId, int iToolId)
{
    sendRequest<CurveListsReadingRequestData>(__PRETTY_FUNCTION__, 217, ": pCurveListReadingRequestData error",
                                              [&](CurveListsReadingRequestData& d) {
                                                  d.setITUId(iUnitId);
                                                  d.setIToolId(iToolId);
                                              });
}

void CommClient::curveReadingRequest(int iUnitId, unsigned int uiToolId, const QString& sCurveGuid)
{
    sendRequest<CurveReadingRequestData>(__PRETTY_FUNCTION__, 219, ": pCurveReadingRequestData error",
                                         [&](CurveReadingRequestData& d) {
                                             d.setITUId(iUnitId);
                                             d.setIToolId(static_cast<int32_t>(uiToolId));
                                             d.setSCurveGuid(qStringToRhpString(sCurveGuid));
                                         });
}

void CommClient::psetListReading(int iUnitId)
{
    sendRequest<PsetListReadingRequestData>(__PRETTY_FUNCTION__, 235, ": pPsetListReadingRequestData error",
                                            [&](PsetListReadingRequestData& d) { d.setITUId(iUnitId); });
}

void CommClient::psetInfoReading(int iUnitId, int iPsetId, const RhpString& sText)
{
    APP_DEBUG(kCommClientRequestsUnit, QStringLiteral(": iUnitId = %1  / iPsetId = %2").arg(iUnitId).arg(iPsetId));
    sendRequest<PSetReadingRequestData>(__PRETTY_FUNCTION__, 213, ": pPSetReadingRequestData error",
                                        [&](PSetReadingRequestData& d) {
                                            d.setITUId(iUnitId);
                                            d.setUnitId(iPsetId);
                                            if (!sText.empty())
                                                d.setSPsetText(sText);
                                        });
}

void CommClient::assemblyProcessListReading(int iUnitId)
{
    sendRequest<AssemblyProcessListReadingRequestData>(
        __PRETTY_FUNCTION__, 237, ": pAssemblyProcessListReadingRequestData error",
        [&](AssemblyProcessListReadingRequestData& d) { d.setITUId(iUnitId); });
}

void CommClient::assemblyProcessReading(int iUnitId, int iAssemblyProcessId, const QString& sText)
{
    APP_DEBUG(kCommClientRequestsUnit,
              QStringLiteral(": iUnitId = %1  / iAssemblyProcessId = %2").arg(iUnitId).arg(iAssemblyProcessId));
    sendRequest<AssemblyProcessReadingRequestData>(__PRETTY_FUNCTION__, 245,
                                                   ": pAssemblyProcessReadingRequestData error",
                                                   [&](AssemblyProcessReadingRequestData& d) {
                                                       d.setITUId(iUnitId);
                                                       d.setUnitId(iAssemblyProcessId);
                                                       d.setSAssemblyProcessText(qStringToRhpString(sText));
                                                   });
}

void CommClient::identifierTablePsetModeReadingRequest(int iUnitId)
{
    sendRequest<IdentifierTablePsetModeReadingRequestData>(
        __PRETTY_FUNCTION__, 250, ": pData error",
        [&](IdentifierTablePsetModeReadingRequestData& d) { d.setITUId(iUnitId); });
}

void CommClient::userInfoLogListByIdRequest(int iFirstId, int iLastId)
{
    sendRequest<UserInfoLogListByIDReadingRequestData>(__PRETTY_FUNCTION__, 260,
                                                       ": pUserInfoLogListByIDReadingRequestData error",
                                                       [&](UserInfoLogListByIDReadingRequestData& d) {
                                                           d.setUiFirstLogId(static_cast<uint32_t>(iFirstId));
                                                           d.setUiLastLogId(static_cast<uint32_t>(iLastId));
                                                       });
}

void CommClient::userInfoLogListByTURequest(int iFirst, int iSecond, int iThird)
{
    sendRequest<UserInfoLogListByTUReadingRequestData>(__PRETTY_FUNCTION__, 368,
                                                       ": pUserInfoLogListByTUReadingRequestData error",
                                                       [&](UserInfoLogListByTUReadingRequestData& d) {
                                                           d.setIFirstValue(iFirst);
                                                           d.setISecondValue(iSecond);
                                                           d.setIThirdValue(iThird);
                                                       });
}

void CommClient::apResultsInfoRequest(uint uiUnitId)
{
    sendRequest<APResultInfoReadingRequestData>(
        __PRETTY_FUNCTION__, 271, ": pData error",
        [&](APResultInfoReadingRequestData& d) { d.setUnitId(static_cast<int32_t>(uiUnitId)); });
}

void CommClient::apResultsByDateRequest(uint uiUnitId, time_t tStart, time_t tEnd, uint uiValue)
{
    sendRequest<APResultListByDateReadingRequestData>(__PRETTY_FUNCTION__, 273, ": pData error",
                                                      [&](APResultListByDateReadingRequestData& d) {
                                                          d.setUnitId(static_cast<int32_t>(uiUnitId));
                                                          d.setUiFirstDate(static_cast<uint32_t>(tStart));
                                                          d.setUiSecondDate(static_cast<uint32_t>(tEnd));
                                                          d.setUiFurtherValue(uiValue);
                                                      });
}

void CommClient::apResultsByIDRequest(uint uiUnitId, uint uiFirstId, uint uiLastId)
{
    sendRequest<APResultListByIDReadingRequestData>(__PRETTY_FUNCTION__, 275, ": pData error",
                                                    [&](APResultListByIDReadingRequestData& d) {
                                                        d.setUnitId(static_cast<int32_t>(uiUnitId));
                                                        d.setUiFirstResultId(uiFirstId);
                                                        d.setUiLastResultId(uiLastId);
                                                    });
}
