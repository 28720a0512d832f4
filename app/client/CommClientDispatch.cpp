// The dispatch of the controller client: every reply and event frame that the session does not handle goes
// through one table of handlers, by frame id, into the client's signals; the acknowledgement rules, the tool
// service lock variants, the user information and the device parameters of older controllers are here too.
#include "client/CommClient.h"

#include "protocol/APInfoListReadingReplyData.h"
#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByDateReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/AccessControlStatusEventData.h"
#include "protocol/AccessManagerAckData.h"
#include "protocol/AcknowledgeData.h"
#include "protocol/AdvancedDiagnosticReadingReplyData.h"
#include "protocol/AssemblyProcessListReadingReplyData.h"
#include "protocol/AssemblyProcessReadingReplyData.h"
#include "protocol/AssemblyProcessSelectedEventData.h"
#include "protocol/AssemblyProcessStatusEventData.h"
#include "protocol/AutoBackupStatusReadingReplyData.h"
#include "protocol/BinaryInfoReadingReplyData.h"
#include "protocol/BinaryResultListByIDReadingReplyData.h"
#include "protocol/CableConnectedEventData.h"
#include "protocol/CableParamReadingReplyData.h"
#include "protocol/ConfigChangeTraceabilityReadingReplyData.h"
#include "protocol/CountersReadingReplyData.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/CurveBinaryEventData.h"
#include "protocol/CurveEventData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/CustomizedProtocolParametersReadingReplyData.h"
#include "protocol/DateAndTimeReadingReplyData.h"
#include "protocol/DeviceSingleParameterReadingReplyData.h"
#include "protocol/DriveConnectedEventData.h"
#include "protocol/DriveParamReadingReplyData.h"
#include "protocol/EndFittingConfigReadingReplyData.h"
#include "protocol/EndFittingListReadingReplyData.h"
#include "protocol/FieldbusConnectionStatusEventData.h"
#include "protocol/FieldbusDataModificationEventData.h"
#include "protocol/FieldbusParametersReadingReplyData.h"
#include "protocol/FileRequestReplyData.h"
#include "protocol/ForceInputEventRequestReplyData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/GeneralParamEventData.h"
#include "protocol/GeoLocKravionLastPositionReadingReplyData.h"
#include "protocol/GeoLockLastPositionReadingReplyData.h"
#include "protocol/GeoLockPositionReadingReplyData.h"
#include "protocol/GeoLockPositionsListReadingReplyData.h"
#include "protocol/GetDumpInfoReadingReplyData.h"
#include "protocol/IOConfigReadingReplyData.h"
#include "protocol/IODeviceConfigGettingListReplyData.h"
#include "protocol/IOEventStateReadingReplyData.h"
#include "protocol/IOStateReadingReplyData.h"
#include "protocol/IdentifierDisplayEventData.h"
#include "protocol/IdentifierTableControllerReadingReplyData.h"
#include "protocol/IdentifierTablePsetModeReadingReplyData.h"
#include "protocol/Kelvo3FrameHeader.h"
#include "protocol/KelvonetParametersReadingReplyData.h"
#include "protocol/KravionSystemConfigReadingReplyData.h"
#include "protocol/KravionSystemStatusEventData.h"
#include "protocol/LocatingSystemAnchorCommStatusReplyData.h"
#include "protocol/LocatingSystemConfigEventData.h"
#include "protocol/LocatingSystemConfigReadingReplyData.h"
#include "protocol/LocatingSystemStatusEventData.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/NetworkServiceConfigReadingReplyData.h"
#include "protocol/OPCUAConfigReadingReplyData.h"
#include "protocol/OmBrelParametersReadingReplyData.h"
#include "protocol/OpenProtocolConfigReply.h"
#include "protocol/PINCodeUserAccessLevelEventData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/PlexruleEventData.h"
#include "protocol/PlexruleStatusEventData.h"
#include "protocol/ProtocolActivatedStatusEventData.h"
#include "protocol/ProtocolConnectedStatusEventData.h"
#include "protocol/PsetInfoListReadingReplyData.h"
#include "protocol/PsetListReadingReplyData.h"
#include "protocol/PsetSelectedEventData.h"
#include "protocol/QuorralParametersReadingReplyData.h"
#include "protocol/RIMStatusEventData.h"
#include "protocol/RemovableAccessoryConfigReadingReplyData.h"
#include "protocol/ReportFormatListReadingReplyData.h"
#include "protocol/ReportFormatReadingReplyData.h"
#include "protocol/ResultBinaryEventData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/ResultReadingReplyData.h"
#include "protocol/RunningModeEventData.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/TUAvailableReadingReplyData.h"
#include "protocol/TUListAvailableForPairingReadingReplyData.h"
#include "protocol/TUTypesListReadingReplyData.h"
#include "protocol/TessenConfigChangedEventData.h"
#include "protocol/TessenConfigInfoListReadingReplyData.h"
#include "protocol/TessenConfigReadingReplyData.h"
#include "protocol/TightUnitEventData.h"
#include "protocol/ToolAvailableForPairingEventData.h"
#include "protocol/ToolCalibrationAcknowledgeData.h"
#include "protocol/ToolConnectedEventData.h"
#include "protocol/ToolGyroCalibrationAcknowledgeData.h"
#include "protocol/ToolPairingStatusEventData.h"
#include "protocol/ToolServiceLockStatusEventDataV3.h"
#include "protocol/ToolServiceLockStatusEventDataV4.h"
#include "protocol/ToolSingleParameterReadingReplyData.h"
#include "protocol/ToolStartMotorAlignAcknowledgeData.h"
#include "protocol/ToolStatusReadingReplyData.h"
#include "protocol/TuConfigEventData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuListReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/USBKeyAttachedEventData.h"
#include "protocol/USBKeyDetachedEventData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/UserAccessLevelEventData.h"
#include "protocol/UserInfoEventData.h"
#include "protocol/UserInfoLogListByIDReadingReplyData.h"
#include "protocol/UserInfoLogListByTUReadingReplyData.h"
#include "protocol/UserInfoLogStateReadingReplyData.h"
#include "protocol/VirtualCableLearningModeAccessReplyData.h"
#include "protocol/VirtualCableLearningModeCheckStatusEventData.h"
#include "protocol/VirtualCableLearningModeRecStopReplyData.h"
#include "protocol/VortelHeadConfigReadingReplyData.h"
#include "protocol/VortelHeadListReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "protocol/WriteTokenEventData.h"
#include "protocol/WuiParametersReadingReplyData.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/UsrInfo.h"
#include "utils/AppLog.h"

#include <QHash>

#include <chrono>

namespace {
const char* const kCommClientDispatchUnit = "CommClientDispatch.cpp";

// A dispatch slower than this, receivers included, is reported.
constexpr qint64 kSlowDispatchMs = 200;

// Frame ids whose acknowledgement has a rule of its own.
constexpr int kTakeWriteToken = 7;
constexpr int kReleaseWriteToken = 8;
constexpr int kAccessControlSettingWriting = 389;
constexpr int kAccessControlAuthentication = 390;
constexpr int kAccessControlLogout = 391;
constexpr int kUserInfoAcknowledge = 9994;
// Error codes of a refused acknowledgement.
constexpr int kDecodingError = 4;
constexpr int kAuthenticationRefused = 11;
constexpr int kTokenTakenError = 12;
constexpr int kPeripheralsTransferFailed = 39;

// Kinds of user information that tell a tool's connection.
constexpr int32_t kUsrInfoToolConnected = 2;
constexpr int32_t kUsrInfoToolDisconnected = 3;

// From this protocol version on, the lock status of a tool travels whole, serialised.
constexpr int kFirstVersionWithWholeLockStatus = 4;
// Up to this version, controllers number device types and tool parameters of their own.
constexpr int kLastVersionWithOwnDeviceIds = 6;
constexpr int32_t kToolDeviceType = 4;

// A payload text as the signals carry it: UTF-8 up to the first zero byte.
QString textOf(const RhpString& text)
{
    return QString::fromUtf8(text.c_str());
}

QString dispatchYesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Rows that lend the payload to a signal, as it is (null included).
template <class Data, void (CommClient::*Signal)(Data*)>
void passOn(CommClient& client, Kelvo3FrameData* payload)
{
    emit(client.*Signal)(dynamic_cast<Data*>(payload));
}

// Rows that lend the payload after its unit id; nothing without a payload.
template <class Data, void (CommClient::*Signal)(int, Data*)>
void passWithUnit(CommClient& client, Kelvo3FrameData* payload)
{
    if (auto* data = dynamic_cast<Data*>(payload))
        emit(client.*Signal)(data->getUnitId(), data);
}

// Rows that pass the payload text; nothing without a payload.
template <void (CommClient::*Signal)(QString)>
void passText(CommClient& client, Kelvo3FrameData* payload)
{
    if (payload != nullptr)
        emit(client.*Signal)(textOf(payload->getData()));
}

// Rows that read fields of their payload; nothing without one.
template <class Data, class Handle>
void withData(Kelvo3FrameData* payload, Handle handle)
{
    if (auto* data = dynamic_cast<Data*>(payload))
        handle(*data);
}

} // namespace

void CommClient::decode()
{
    if (!m_pFrameFromKelvo3) {
        APP_CRITICAL(kCommClientDispatchUnit, QStringLiteral(" m_pFrameFromKelvo3 is NULL"));
        return;
    }
    const int iFrameId = m_pFrameFromKelvo3->getFrameHeader().getFrameId();
    const std::function<qint64()> clock = m_dispatchClock ? m_dispatchClock : std::function<qint64()>(&monotonicMs);
    const qint64 start = clock();
    APP_DEBUG(kCommClientDispatchUnit, QStringLiteral("() iFrameId = %1").arg(iFrameId));
    if (!decodeSessionFrame(iFrameId))
        decodeOtherFrame(iFrameId);
    const qint64 elapsed = clock() - start;
    if (elapsed > kSlowDispatchMs)
        APP_WARNING(kCommClientDispatchUnit, QStringLiteral("%1 - elapsed time : %2 !!").arg(iFrameId).arg(elapsed));
}

void CommClient::decodeOtherFrame(int iFrameId)
{
    if (FrameHandler handler = frameHandler(iFrameId)) {
        handler(*this, m_pFrameFromKelvo3->getPayload());
        return;
    }
    APP_CRITICAL(kCommClientDispatchUnit, QStringLiteral(": default : %1").arg(iFrameId));
    emit deconnection(m_iClientId, -1, -1);
}

CommClient::FrameHandler CommClient::frameHandler(int iFrameId)
{
    using C = CommClient;
    using P = Kelvo3FrameData*;
    struct Row {
        int frameId;
        FrameHandler handler;
    };
    static const Row kRows[] = {
        {14, &passOn<TUAvailableReadingReplyData, &C::sg_TuAvailablReadingReply>},
        {16, &passOn<FileRequestReplyData, &C::sg_FileRequestReply>},
        {17, [](C& c, P p) { c.analyseSubscriptionEvent(dynamic_cast<SubscriptionEventData*>(p)); }},
        {50,
         [](C& c, P p) {
             withData<PsetSelectedEventData>(
                 p, [&](PsetSelectedEventData& d) { emit c.sendPsetSelected(d.getIPsetId(), d.getIUnitId(), false); });
         }},
        {51,
         [](C& c, P p) {
             withData<AssemblyProcessSelectedEventData>(p, [&](AssemblyProcessSelectedEventData& d) {
                 emit c.sendAssemblyProcessSelected(d.getIUnitId(), d.getIAssemblyProcessId(), false);
             });
         }},
        {52,
         [](C& c, P p) {
             emit c.readEvent();
             withData<AssemblyProcessStatusEventData>(
                 p, [&](AssemblyProcessStatusEventData& d) { c.updateLastAPResult(&d); });
         }},
        {59, &passText<&C::sgDisplayUserInfo>},
        {60,
         [](C& c, P) {
             c.m_bUserInfoCleared = true;
             emit c.sgClearUserInfo();
         }},
        {61, [](C& c, P p) { c.userInfoEvent(dynamic_cast<UserInfoEventData*>(p)); }},
        {62, [](C&, P) {}},
        {63, [](C& c, P p) { c.toolServiceLockStatusEvent(p); }},
        {64,
         [](C& c, P p) {
             APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(": Enum_USB_KEY_ATTACHED_EVENT"));
             withData<USBKeyAttachedEventData>(p, [&](USBKeyAttachedEventData& d) {
                 if (d.getBFlag())
                     emit c.sendUsbKeyAttached(static_cast<Enum_UsbPorts>(d.getTUsbPort()),
                                               textOf(d.getSPersistedUSBKey()));
             });
         }},
        {65,
         [](C& c, P p) {
             APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(": Enum_USB_KEY_DETACHED_EVENT"));
             withData<USBKeyDetachedEventData>(p, [&](USBKeyDetachedEventData& d) {
                 emit c.sendUsbKeyDetached(static_cast<Enum_UsbPorts>(d.getTUsbPort()));
             });
         }},
        {66,
         [](C& c, P p) {
             if (p == nullptr)
                 APP_CRITICAL(kCommClientDispatchUnit, QStringLiteral("_USER_ACCESS_LEVEL_EVENT: pData is NULL"));
             else
                 emit c.accessLevelEvent(textOf(p->getData()));
         }},
        {67,
         [](C& c, P p) {
             if (c.m_bEmitGeneralParamEvent)
                 emit c.generalParamEvent(dynamic_cast<GeneralParamEventData*>(p));
             c.m_bEmitGeneralParamEvent = true;
         }},
        {68, &passOn<TightUnitEventData, &C::tightUnitEvent>},
        {69, &passText<&C::accessManagerEvent>},
        {70, &passOn<TuConfigEventData, &C::tuMgrConfigEvent>},
        {71, &passOn<FieldbusDataModificationEventData, &C::fieldbusDataModificationEvent>},
        {72, &passOn<FieldbusConnectionStatusEventData, &C::fieldbusConnectionStatusEvent>},
        {73, &passText<&C::sgControllerCharacteristics>},
        {75,
         [](C& c, P p) {
             withData<ProtocolActivatedStatusEventData>(p, [&](ProtocolActivatedStatusEventData& d) {
                 emit c.sgCustomizedProtocolStatusActivated(d.getICustomizedProtocol(), d.getBActivated());
             });
         }},
        {76,
         [](C& c, P p) {
             withData<ProtocolConnectedStatusEventData>(p, [&](ProtocolConnectedStatusEventData& d) {
                 emit c.sgCustomizedProtocolStatusConnected(d.getICustomizedProtocol(), d.getBConnected());
             });
         }},
        {77,
         [](C& c, P p) {
             withData<ToolConnectedEventData>(p, [&](ToolConnectedEventData& d) {
                 APP_DEBUG(kCommClientDispatchUnit,
                           QStringLiteral(": Enum_TOOL_CONNECTED_EVENT : IId = %1 / Tool id = %2 / Is connected = %3")
                               .arg(d.getUnitId())
                               .arg(d.getIToolId())
                               .arg(dispatchYesNo(d.getBToolConnected())));
                 emit c.sgToolConnected(d.getUnitId(), d.getIToolId(), d.getBToolConnected(), false);
             });
         }},
        {78, &passText<&C::sgGeneralBoxParamEvent>},
        {79,
         [](C& c, P p) {
             withData<CurveEventData>(
                 p, [&](CurveEventData& d) { emit c.curveEvent(d.getIUnitId(), textOf(d.getSBuffer())); });
         }},
        {80,
         [](C& c, P p) {
             withData<PlexruleEventData>(
                 p, [&](PlexruleEventData& d) { emit c.sgPlexruleEvent(d.getIUnitId(), textOf(d.getSBuffer())); });
         }},
        {81, &passOn<CurveBinaryEventData, &C::sgCurveBinaryEvent>},
        {82,
         [](C& c, P p) {
             emit c.readEvent();
             withData<ResultBinaryEventData>(
                 p, [&](ResultBinaryEventData& d) { c.updateLastBinaryResult(d.getABinarySerializedResult()); });
         }},
        {83, [](C& c, P) { c.synchronizationStatusEvent(); }},
        {84, [](C& c, P) { c.synchronizationProgressEvent(); }},
        {85, [](C& c, P p) { c.runningModeEvent(dynamic_cast<RunningModeEventData*>(p)); }},
        {87, &passOn<RIMStatusEventData, &C::sg_rimStatusEvent>},
        {88, &passOn<LocatingSystemStatusEventData, &C::sg_locatingSystemStatus>},
        {90, &passOn<LocatingSystemConfigEventData, &C::sg_locatingSystemConfigEventData>},
        {101, [](C& c, P p) { c.acknowledgementReceived(dynamic_cast<AcknowledgeData*>(p)); }},
        {125, &passOn<RemovableAccessoryConfigReadingReplyData, &C::sg_removableAccessoriesList>},
        {126, &passOn<ToolAvailableForPairingEventData, &C::sg_PairingConnection>},
        {128, &passOn<ToolPairingStatusEventData, &C::sg_PairingStatus>},
        {130, &passOn<TUListAvailableForPairingReadingReplyData, &C::sg_PairingList>},
        {137, &passOn<EndFittingListReadingReplyData, &C::endFittingListReply>},
        {139, &passOn<EndFittingConfigReadingReplyData, &C::endFittingDataReply>},
        {202, &passOn<WorkGroupConfigReadingReplyData, &C::workgroupInfoReadingReply>},
        {204, &passOn<CtrlGenParamReadingReplyData, &C::ctrlGenParamReply>},
        {206, &passOn<UnitParamReadingReplyData, &C::unitParamReply>},
        {208, &passWithUnit<SpindleParamReadingReplyData, &C::spindleParamReply>},
        {210, &passOn<NetworkConfigReadingReplyData, &C::networkConfigReply>},
        {212,
         [](C& c, P p) {
             if (p != nullptr)
                 emit c.periphConfigReply(p->getData());
         }},
        {214, &passOn<PSetReadingReplyData, &C::psetReply>},
        {216,
         [](C& c, P p) {
             emit c.readEvent();
             withData<ResultReadingReplyData>(p, [&](ResultReadingReplyData& d) { c.resultReadingReply(&d); });
         }},
        {218, &passOn<CurveListsReadingReplyData, &C::curveListReadingReply>},
        {220, &passOn<CurveReadingReplyData, &C::curveReadingReply>},
        {222, &passOn<ToolSingleParameterReadingReplyData, &C::toolParameter>},
        {224, &passWithUnit<ToolStatusReadingReplyData, &C::toolStatus>},
        {230, &passOn<IOConfigReadingReplyData, &C::sgIOConfigReadingReply>},
        {234, &passOn<DateAndTimeReadingReplyData, &C::dateAndTimeReply>},
        {236, &passOn<PsetListReadingReplyData, &C::psetListReply>},
        {238, &passOn<AssemblyProcessListReadingReplyData, &C::assemblyProcessListReply>},
        {241, &passOn<ResultInfoReadingReplyData, &C::resultInfoReadingReply>},
        {244, &passOn<ResultListByIDReadingReplyData, &C::resultListByIdReply>},
        {246, &passOn<AssemblyProcessReadingReplyData, &C::assemblyProcessInfoReply>},
        {251,
         [](C& c, P p) {
             withData<IdentifierTablePsetModeReadingReplyData>(p, [&](IdentifierTablePsetModeReadingReplyData& d) {
                 emit c.identifierTablePsetModeReply(d.getITUId(), textOf(d.getSTable()));
             });
         }},
        {253, &passOn<FieldbusParametersReadingReplyData, &C::fieldbusParametersReply>},
        {255, &passText<&C::accessManagerReply>},
        {257, &passOn<KelvonetParametersReadingReplyData, &C::sgKelvoNetConfigReadingReply>},
        {259,
         [](C& c, P p) {
             withData<UserInfoLogStateReadingReplyData>(p, [&](UserInfoLogStateReadingReplyData& d) {
                 emit c.sgUserInfoLogState(d.getIEntryCount(), d.getIFirstEntryId(), d.getILastEntryId());
             });
         }},
        {261, &passOn<UserInfoLogListByIDReadingReplyData, &C::sgUserInfoLogListById>},
        {265, &passOn<QuorralParametersReadingReplyData, &C::sgQuorralConfigReadingReply>},
        {267, &passText<&C::sgControllerCharacteristics>},
        {269,
         [](C& c, P p) {
             withData<CustomizedProtocolParametersReadingReplyData>(
                 p, [&](CustomizedProtocolParametersReadingReplyData& d) {
                     emit c.sg_customizedProtocolReply(d.getIProtocol(), textOf(d.getData()));
                 });
         }},
        {272, &passOn<APResultInfoReadingReplyData, &C::apResultsInfoReply>},
        {274, &passOn<APResultListByDateReadingReplyData, &C::apResultsByDateReply>},
        {276, &passOn<APResultListByIDReadingReplyData, &C::apResultsByIDReply>},
        {278, &passWithUnit<CableParamReadingReplyData, &C::cableParameter>},
        {282,
         [](C& c, P p) {
             auto* data = dynamic_cast<DeviceSingleParameterReadingReplyData*>(p);
             if (data)
                 c.convertOlderDeviceParameter(data);
             emit c.deviceSingleParameter(data);
         }},
        {284, &passOn<LocatingSystemConfigReadingReplyData, &C::sg_locatingSystemConfigReply>},
        {288, &passOn<OmBrelParametersReadingReplyData, &C::sgOmBrelConfigReadingReply>},
        {290, &passOn<WuiParametersReadingReplyData, &C::sgWuiConfigReadingReply>},
        {292, &passOn<NetworkServiceConfigReadingReplyData, &C::sg_networkServiceConfigReply>},
        {294, &passOn<BinaryResultListByIDReadingReplyData, &C::resultBinaryListByIdReply>},
        {304,
         [](C& c, P p) {
             withData<IOStateReadingReplyData>(p, [&](IOStateReadingReplyData& d) { c.IOStateReply(&d); });
         }},
        {306,
         [](C& c, P p) {
             withData<IOEventStateReadingReplyData>(p,
                                                    [&](IOEventStateReadingReplyData& d) { c.IOEventStateReply(&d); });
         }},
        {309,
         [](C& c, P) {
             c.IOphysicalStateReadingReplyData();
             c.IOeventStateReadingReplyData();
         }},
        {315, &passOn<IODeviceConfigGettingListReplyData, &C::sg_ioDeviceListReply>},
        {317, &passText<&C::sg_ioDeviceConfigReply>},
        {321,
         [](C& c, P p) {
             withData<TuManagerConfigReadingReplyData>(p, [&](TuManagerConfigReadingReplyData& d) {
                 TuManagerConfigReadingReplyData copy(d);
                 emit c.sgTuManagerConfig(&copy);
             });
         }},
        {323, &passOn<TuConfigReadingReplyData, &C::sgTuConfig>},
        {325, &passOn<TuListReadingReplyData, &C::sgTuList>},
        {328,
         [](C& c, P p) {
             withData<AutoBackupStatusReadingReplyData>(
                 p, [&](AutoBackupStatusReadingReplyData& d) { emit c.sg_autoBackupStatus(d.getBStarted()); });
         }},
        {330, &passOn<OpenProtocolConfigReply, &C::sgOpenProtocolConfigReadingReply>},
        {333, &passOn<GeoLockPositionReadingReplyData, &C::geoLockPositionReply>},
        {336, &passOn<GeoLockPositionsListReadingReplyData, &C::geoLockPositionList>},
        {339, &passOn<GeoLockLastPositionReadingReplyData, &C::geoLockLastPositionReply>},
        {344, &passOn<PsetInfoListReadingReplyData, &C::sgPsetInfoListReadingReply>},
        {346, &passOn<ForceInputEventRequestReplyData, &C::sgForceEventRequestReply>},
        {348, &passOn<APInfoListReadingReplyData, &C::sgAPInfoListReadingReply>},
        {352, &passOn<PlexruleStatusEventData, &C::sg_plexruleStatus>},
        {358, &passOn<LocatingSystemAnchorCommStatusReplyData, &C::sg_locatingSystemAnchorCommStatusReplyData>},
        {360, &passOn<VirtualCableLearningModeAccessReplyData, &C::sg_virtualCableLearningModeAccessReplyData>},
        {362, &passOn<VirtualCableLearningModeRecStopReplyData, &C::sg_virtualCableLearningModeRecStopReplyData>},
        {363,
         [](C& c, P p) {
             withData<VirtualCableLearningModeCheckStatusEventData>(
                 p, [&](VirtualCableLearningModeCheckStatusEventData& d) {
                     emit c.sg_virtualCableLearningModeCheckStatus(
                         static_cast<Enum_LocatingSystem_LearningModeCheckStatus>(d.getEStatus()));
                 });
         }},
        {364,
         [](C& c, P p) {
             withData<DriveConnectedEventData>(p, [&](DriveConnectedEventData& d) {
                 APP_DEBUG(kCommClientDispatchUnit,
                           QStringLiteral(" : Enum_DRIVE_CONNECTED_EVENT : IId = %1 / Tool id = %2 / Is connected = %3")
                               .arg(d.getUnitId())
                               .arg(d.getIToolId())
                               .arg(dispatchYesNo(d.getBDriveConnected())));
                 emit c.sg_driveConnected(d.getUnitId(), d.getIToolId(), d.getBDriveConnected());
             });
         }},
        {365,
         [](C& c, P p) {
             withData<CableConnectedEventData>(p, [&](CableConnectedEventData& d) {
                 APP_DEBUG(kCommClientDispatchUnit,
                           QStringLiteral(" : Enum_CABLE_CONNECTED_EVENT : IId = %1 / Tool id = %2 / Is connected = %3")
                               .arg(d.getUnitId())
                               .arg(d.getIToolId())
                               .arg(dispatchYesNo(d.getBCableConnected())));
                 emit c.sg_cableConnected(d.getUnitId(), d.getIToolId(), d.getBCableConnected());
             });
         }},
        {367, &passWithUnit<DriveParamReadingReplyData, &C::sg_driveParameterRead>},
        {369, &passOn<UserInfoLogListByTUReadingReplyData, &C::sgUserInfoLogListByTU>},
        {371, &passOn<KravionSystemConfigReadingReplyData, &C::sg_positioningSystemReadReply>},
        {373, &passOn<WriteTokenEventData, &C::sg_writeTokenEvent>},
        {374, &passOn<KravionSystemStatusEventData, &C::sg_kravionSystemStatusEventData>},
        {377,
         [](C& c, P p) {
             emit c.readEvent();
             withData<PINCodeUserAccessLevelEventData>(
                 p, [&](PINCodeUserAccessLevelEventData& d) { emit c.sg_PinCodeUserAccessLevelEvent(&d); });
         }},
        {379, &passOn<GeoLocKravionLastPositionReadingReplyData, &C::sg_tagLastPositionReadingReply>},
        {383, &passOn<ConfigChangeTraceabilityReadingReplyData, &C::sg_ConfigChangeTraceability>},
        {385,
         [](C& c, P p) {
             withData<TUTypesListReadingReplyData>(p, [&](TUTypesListReadingReplyData& d) {
                 QMap<uint, Enum_TypeTU> map;
                 for (const auto& entry : d.getMTypes())
                     map.insert(entry.first, static_cast<Enum_TypeTU>(entry.second));
                 emit c.sg_tuTypeList(map);
             });
         }},
        {392, &passOn<AccessControlStatusEventData, &C::sg_authenticationStatusChanged>},
        {395, &passOn<VortelHeadListReadingReplyData, &C::vortelmHeadListReply>},
        {397, &passOn<VortelHeadConfigReadingReplyData, &C::vortelmHeadDataReply>},
        {399, &passOn<OPCUAConfigReadingReplyData, &C::sg_opcuaConfigReadingReply>},
        {1006, [](C&, P) {}},
        {1009,
         [](C& c, P p) {
             withData<AccessManagerAckData>(p, [&](AccessManagerAckData& d) {
                 const QString userAccess = textOf(d.getSUserAccess());
                 APP_DEBUG(kCommClientDispatchUnit,
                           QStringLiteral(": Enum_ACCESS_LEVEL_IDENTIFICATION_ACK : sUserAccess = %1").arg(userAccess));
                 APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(": iErrorId : %1").arg(d.getIErrorId()));
                 c.usbAccessLevelInserted(userAccess);
             });
         }},
        {1034, &passWithUnit<ToolStartMotorAlignAcknowledgeData, &C::motorAlignAck>},
        {1037,
         [](C& c, P p) {
             if (p != nullptr)
                 emit c.calibrationAck(p->getUnitId(), textOf(p->getData()));
         }},
        {1042, &passOn<BinaryInfoReadingReplyData, &C::binaryInfoReply>},
        {1057, &passOn<ReportFormatReadingReplyData, &C::reportFormat>},
        {1059, &passOn<ReportFormatListReadingReplyData, &C::reportFormatList>},
        {1064,
         [](C& c, P p) {
             withData<IdentifierTableControllerReadingReplyData>(p, [&](IdentifierTableControllerReadingReplyData& d) {
                 emit c.sgIdentifierTableReadingAck(textOf(d.getSTable()));
             });
         }},
        {1067, &passOn<CountersReadingReplyData, &C::tighteningCountersReply>},
        {1072,
         [](C& c, P p) {
             withData<AdvancedDiagnosticReadingReplyData>(p, [&](AdvancedDiagnosticReadingReplyData& d) {
                 emit c.sgAdvancedDiagnosticReadReply(d.getIPeriod());
             });
         }},
        {1077, &passOn<ToolGyroCalibrationAcknowledgeData, &C::sg_gyroCalibrationResult>},
        {1078, &passOn<IdentifierDisplayEventData, &C::sg_identifierDisplayEvent>},
        {1081,
         [](C& c, P p) {
             auto* data = dynamic_cast<GetDumpInfoReadingReplyData*>(p);
             if (data == nullptr) {
                 APP_CRITICAL(kCommClientDispatchUnit,
                              QStringLiteral(": Enum_GET_DUMP_INFO_READING_REPLY : pData is NULL"));
                 return;
             }
             APP_DEBUG(kCommClientDispatchUnit, textOf(data->getData()));
             emit c.dumpInfoReply(data);
         }},
        {8001, &passOn<TessenConfigInfoListReadingReplyData, &C::sg_tessenConfigInfoListReadingReplyData>},
        {8003, &passOn<TessenConfigReadingReplyData, &C::sg_tessenConfigReadingReplyData>},
        {8005, &passOn<TessenConfigChangedEventData, &C::tessenConfigChangedEvent>},
    };
    static const QHash<int, FrameHandler> kIndex = [] {
        QHash<int, FrameHandler> index;
        for (const Row& row : kRows)
            index.insert(row.frameId, row.handler);
        return index;
    }();
    return kIndex.value(iFrameId, nullptr);
}

void CommClient::acknowledgementReceived(AcknowledgeData* pData)
{
    if (pData == nullptr)
        return;
    const int status = pData->getIStatus();
    const int error = pData->getIErrorId();
    const int frame = pData->getIAcknowledgedFrameId();
    if (error == 0 && status == 1) {
        switch (frame) {
        case kTakeWriteToken:
            APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(" Enum_TAKE_WRITE_TOKEN_REQUEST"));
            m_bWriteTokenTaken = true;
            emit takeTokenOk(m_iClientId);
            break;
        case kReleaseWriteToken:
            APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(" Enum_RELEASE_WRITE_TOKEN_REQUEST"));
            m_bWriteTokenTaken = false;
            emit releaseTokenOk(m_iClientId);
            break;
        case kAccessControlSettingWriting:
            emit sg_accessControlWrittingSettingSucceed();
            break;
        case kAccessControlAuthentication:
            emit sg_authenticationResult(true);
            break;
        case kAccessControlLogout:
            emit sg_logoutSucceed();
            break;
        case kUserInfoAcknowledge:
            // The information is gone from the controller's display: cleared here unless an event did it.
            if (!m_bUserInfoCleared)
                emit sgClearUserInfo();
            m_bUserInfoCleared = false;
            break;
        default:
            emit ack(m_iClientId, frame);
            break;
        }
        return;
    }
    if (error == kAuthenticationRefused && frame == kAccessControlAuthentication) {
        emit sg_authenticationResult(false);
    } else if (error == kPeripheralsTransferFailed) {
        emit sg_TransferPeripheralsConfigFailed(m_iClientId, frame);
    } else if (frame == kTakeWriteToken && error == kTokenTakenError) {
        emit sg_tokenAlreadyTaken();
    } else {
        if (error == kDecodingError)
            APP_CRITICAL(kCommClientDispatchUnit, QStringLiteral(" decoding error !"));
        APP_DEBUG(kCommClientDispatchUnit, QStringLiteral(" emit deconnection(); frame: %1").arg(frame));
        emit deconnection(m_iClientId, error, frame);
    }
}

void CommClient::toolServiceLockStatusEvent(Kelvo3FrameData* pData)
{
    if (m_iProtocolVersion >= kFirstVersionWithWholeLockStatus) {
        auto* data = dynamic_cast<ToolServiceLockStatusEventDataV4*>(pData);
        if (data == nullptr) {
            APP_CRITICAL(
                kCommClientDispatchUnit,
                QStringLiteral(" Enum_TOOL_SERVICE_LOCK_STATUS_EVENT : ToolServiceLockStatusEventDataV4 NULL"));
            return;
        }
        RhpBinary binary = data->getABinarySerializedConfig();
        readLockEvent(&binary);
        return;
    }
    auto* data = dynamic_cast<ToolServiceLockStatusEventDataV3*>(pData);
    if (data == nullptr) {
        APP_CRITICAL(kCommClientDispatchUnit,
                     QStringLiteral(" Enum_TOOL_SERVICE_LOCK_STATUS_EVENT : ToolServiceLockStatusEventDataV3 NULL"));
        return;
    }
    if (data->getTService() == Enum_TOOL_LOCK_SERVICE_TIGHTENING)
        emit toolLocked(data->getIToolId(), data->getBToolLock());
}

void CommClient::userInfoEvent(UserInfoEventData* pData)
{
    emit readEvent();
    if (pData == nullptr)
        return;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(pData->getSUserInfo());
    UsrInfo info;
    if (info.Load(&buffer, 0) != 0) {
        APP_CRITICAL(kCommClientDispatchUnit, QStringLiteral(": persistence Load error"));
        return;
    }
    emit userInfoHandlerSignal(&info);
    const UsrInfoId& id = info.getItsUsrInfoId();
    if (id.getTUsrInfo() == kUsrInfoToolConnected)
        emit sgToolConnected(id.getITU(), id.getISpindleId(), true, true);
    else if (id.getTUsrInfo() == kUsrInfoToolDisconnected)
        emit sgToolConnected(id.getITU(), id.getISpindleId(), false, true);
}

void CommClient::convertOlderDeviceParameter(DeviceSingleParameterReadingReplyData* pData) const
{
    if (m_iProtocolVersion > kLastVersionWithOwnDeviceIds)
        return;
    int32_t deviceType = pData->getIDeviceType();
    if (deviceType <= 99999)
        deviceType += 100000;
    if (deviceType == 100001)
        deviceType = 7;
    else if (deviceType == 100002)
        deviceType = kToolDeviceType;
    pData->setIDeviceType(deviceType);
    if (deviceType != kToolDeviceType)
        return;
    int32_t parameterId = pData->getIParameterId();
    if (parameterId <= 9999)
        parameterId += 10000;
    static const struct {
        int32_t from;
        int32_t to;
    } kParameters[] = {{10000, 6},  {10001, 7},  {10003, 27}, {10004, 28},
                       {10005, 29}, {10006, 37}, {10007, 38}, {10014, 0}};
    for (const auto& row : kParameters) {
        if (row.from == parameterId) {
            parameterId = row.to;
            break;
        }
    }
    pData->setIParameterId(parameterId);
}
