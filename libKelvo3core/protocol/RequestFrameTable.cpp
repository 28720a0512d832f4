#include "protocol/RequestFrameTable.h"

#include "protocol/APInfoListReadingRequestData.h"
#include "protocol/APResultInfoReadingRequestData.h"
#include "protocol/APResultListByDateReadingRequestData.h"
#include "protocol/APResultListByIDReadingRequestData.h"
#include "protocol/AccessLevelIdentificationRequestData.h"
#include "protocol/AccessManagerReadingRequestData.h"
#include "protocol/AcknowledgeRequestData.h"
#include "protocol/AcknowledgeSubscriptionEventData.h"
#include "protocol/AdvancedDiagnosticReadingRequestData.h"
#include "protocol/AllIOEventStateReadingRequestData.h"
#include "protocol/AssemblyProcessListReadingRequestData.h"
#include "protocol/AssemblyProcessReadingRequestData.h"
#include "protocol/AutoBackupStatusReadingRequestData.h"
#include "protocol/BinaryInfoReadingRequestData.h"
#include "protocol/BinaryResultListByIDReadingRequestData.h"
#include "protocol/CableParamReadingRequestData.h"
#include "protocol/CharacteristicsReadingRequestData.h"
#include "protocol/CommandRequestData.h"
#include "protocol/ConfigChangeTraceabilityReadingRequestData.h"
#include "protocol/CtrlGenParamReadingRequestData.h"
#include "protocol/CtrlStatusReadingRequestData.h"
#include "protocol/CurveListsReadingRequestData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/CustomizedProtocolParametersReadingRequestData.h"
#include "protocol/DeviceSingleParameterReadingRequestData.h"
#include "protocol/DriveParamReadingRequestData.h"
#include "protocol/EndFittingConfigReadingRequestData.h"
#include "protocol/EndFittingListReadingRequestData.h"
#include "protocol/EndSessionCommandRequestData.h"
#include "protocol/EventLogReadingRequestData.h"
#include "protocol/EventSubscribeRequestData.h"
#include "protocol/EventUnsubscribeRequestData.h"
#include "protocol/FieldbusParametersReadingRequestData.h"
#include "protocol/FilteredResultsReadingRequestData.h"
#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"
#include "protocol/GeoLockLastPositionReadingRequestData.h"
#include "protocol/GeoLockPositionReadingRequestData.h"
#include "protocol/GeoLockPositionsListReadingRequestData.h"
#include "protocol/GetDumpInfoReadingRequestData.h"
#include "protocol/IOConfigReadingRequestData.h"
#include "protocol/IODevCommunicationGeneralConfigReadingRequestData.h"
#include "protocol/IODeviceConfigGettingListRequestData.h"
#include "protocol/IODeviceConfigReadingRequestData.h"
#include "protocol/IdentificationCommandRequestData.h"
#include "protocol/IdentifierTableControllerReadingRequestData.h"
#include "protocol/IdentifierTablePsetModeReadingRequestData.h"
#include "protocol/KelvonetParametersReadingRequestData.h"
#include "protocol/KravionSystemConfigReadingRequestData.h"
#include "protocol/LedPatternReadingRequestData.h"
#include "protocol/LocatingSystemAnchorCommStatusRequestData.h"
#include "protocol/LocatingSystemConfigReadingRequestData.h"
#include "protocol/NetworkConfigReadingRequestData.h"
#include "protocol/NetworkServiceConfigReadingRequestData.h"
#include "protocol/OPCUAConfigReadingRequestData.h"
#include "protocol/OmbrelParametersReadingRequestData.h"
#include "protocol/OpenProtocolConfigReading.h"
#include "protocol/PSetReadingRequestData.h"
#include "protocol/PeriphConfigReadingRequestData.h"
#include "protocol/PingReadingRequestData.h"
#include "protocol/PsetInfoListReadingRequestData.h"
#include "protocol/PsetListReadingRequestData.h"
#include "protocol/QuorralParametersReadingRequestData.h"
#include "protocol/ReleaseWriteTokenRequest.h"
#include "protocol/RemovableAccessoryConfigReadingRequestData.h"
#include "protocol/ReportFormatListReadingRequestData.h"
#include "protocol/ReportFormatReadingRequestData.h"
#include "protocol/ResultInfoReadingRequestData.h"
#include "protocol/ResultListByDateReadingRequestData.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/ResultReadingRequestData.h"
#include "protocol/SpindleParamReadingRequestData.h"
#include "protocol/StartSessionCommandRequestDataProt.h"
#include "protocol/TUAvailableReadingRequestData.h"
#include "protocol/TUListAvailableForPairingReadingRequestData.h"
#include "protocol/TUTypesListReadingRequestData.h"
#include "protocol/TakeWriteTokenRequest.h"
#include "protocol/TessenConfigInfoListReadingRequestData.h"
#include "protocol/TessenConfigReadingRequestData.h"
#include "protocol/ToolEEPROMReadingRequestData.h"
#include "protocol/ToolSingleParameterReadingRequestData.h"
#include "protocol/ToolStatusReadingRequestData.h"
#include "protocol/TuConfigReadingRequestData.h"
#include "protocol/TuListReadingRequestData.h"
#include "protocol/TuManagerConfigReadingRequestData.h"
#include "protocol/UnitParamReadingRequestData.h"
#include "protocol/UserInfoLogListByIDReadingRequestData.h"
#include "protocol/UserInfoLogListByTUReadingRequestData.h"
#include "protocol/UserInfoLogStateReadingRequestData.h"
#include "protocol/VortelHeadConfigReadingRequestData.h"
#include "protocol/VortelHeadListReadingRequestData.h"
#include "protocol/VwxmlParametersReadingRequestData.h"
#include "protocol/WorkGroupConfigReadingRequestData.h"
#include "protocol/WorkingAreaMacAddressReadingRequestData.h"
#include "protocol/WuiParametersReadingRequestData.h"

#include <unordered_map>

namespace {

template <class T>
Kelvo3RequestData* make()
{
    return new T();
}

// One request frame id a line: the class made for a frame about to be sent and the class made when a received
// request frame is decoded. A frame id made only when decoded is sent as a bare header.
#define REQUEST_ROW(id, Class) {id, &make<Class>, &make<Class>}
#define SENT_AND_DECODED_ROW(id, Sent, Decoded) {id, &make<Sent>, &make<Decoded>}
#define DECODED_ONLY_ROW(id, Class) {id, nullptr, &make<Class>}

const RequestFrameTable::Row kRows[] = {
    REQUEST_ROW(1, StartSessionCommandRequestDataProt),
    REQUEST_ROW(3, EndSessionCommandRequestData),
    DECODED_ONLY_ROW(5, CommandRequestData),
    SENT_AND_DECODED_ROW(7, TakeWriteTokenRequest, CommandRequestData),
    SENT_AND_DECODED_ROW(8, ReleaseWriteTokenRequest, CommandRequestData),
    REQUEST_ROW(9, EventSubscribeRequestData),
    REQUEST_ROW(10, EventUnsubscribeRequestData),
    REQUEST_ROW(18, AcknowledgeSubscriptionEventData),
    DECODED_ONLY_ROW(101, AcknowledgeRequestData),
    DECODED_ONLY_ROW(233, CommandRequestData),
    DECODED_ONLY_ROW(999, CommandRequestData),
    DECODED_ONLY_ROW(1000, CommandRequestData),
    DECODED_ONLY_ROW(1001, CommandRequestData),
    DECODED_ONLY_ROW(1002, CommandRequestData),
    DECODED_ONLY_ROW(1004, CommandRequestData),
    REQUEST_ROW(1005, IdentificationCommandRequestData),
    REQUEST_ROW(1008, AccessLevelIdentificationRequestData),
    DECODED_ONLY_ROW(1020, CommandRequestData),
    DECODED_ONLY_ROW(1021, CommandRequestData),
    DECODED_ONLY_ROW(1022, CommandRequestData),
    DECODED_ONLY_ROW(1023, CommandRequestData),
    DECODED_ONLY_ROW(1024, CommandRequestData),
    DECODED_ONLY_ROW(1027, CommandRequestData),
    DECODED_ONLY_ROW(1066, CommandRequestData),
    DECODED_ONLY_ROW(9995, CommandRequestData),
    DECODED_ONLY_ROW(9996, CommandRequestData),
    DECODED_ONLY_ROW(9997, CommandRequestData),
    DECODED_ONLY_ROW(9998, CommandRequestData),
    REQUEST_ROW(13, TUAvailableReadingRequestData),
    REQUEST_ROW(124, RemovableAccessoryConfigReadingRequestData),
    REQUEST_ROW(129, TUListAvailableForPairingReadingRequestData),
    REQUEST_ROW(136, EndFittingListReadingRequestData),
    REQUEST_ROW(138, EndFittingConfigReadingRequestData),
    REQUEST_ROW(201, WorkGroupConfigReadingRequestData),
    REQUEST_ROW(203, CtrlGenParamReadingRequestData),
    REQUEST_ROW(205, UnitParamReadingRequestData),
    REQUEST_ROW(207, SpindleParamReadingRequestData),
    REQUEST_ROW(209, NetworkConfigReadingRequestData),
    REQUEST_ROW(211, PeriphConfigReadingRequestData),
    REQUEST_ROW(213, PSetReadingRequestData),
    DECODED_ONLY_ROW(215, ResultReadingRequestData),
    REQUEST_ROW(217, CurveListsReadingRequestData),
    REQUEST_ROW(219, CurveReadingRequestData),
    REQUEST_ROW(221, ToolSingleParameterReadingRequestData),
    REQUEST_ROW(223, ToolStatusReadingRequestData),
    DECODED_ONLY_ROW(225, CtrlStatusReadingRequestData),
    DECODED_ONLY_ROW(227, EventLogReadingRequestData),
    DECODED_ONLY_ROW(229, IOConfigReadingRequestData),
    DECODED_ONLY_ROW(231, FilteredResultsReadingRequestData),
    REQUEST_ROW(235, PsetListReadingRequestData),
    REQUEST_ROW(237, AssemblyProcessListReadingRequestData),
    REQUEST_ROW(240, ResultInfoReadingRequestData),
    REQUEST_ROW(242, ResultListByDateReadingRequestData),
    REQUEST_ROW(243, ResultListByIDReadingRequestData),
    REQUEST_ROW(245, AssemblyProcessReadingRequestData),
    REQUEST_ROW(250, IdentifierTablePsetModeReadingRequestData),
    REQUEST_ROW(252, FieldbusParametersReadingRequestData),
    REQUEST_ROW(254, AccessManagerReadingRequestData),
    REQUEST_ROW(256, KelvonetParametersReadingRequestData),
    REQUEST_ROW(258, UserInfoLogStateReadingRequestData),
    REQUEST_ROW(260, UserInfoLogListByIDReadingRequestData),
    DECODED_ONLY_ROW(262, VwxmlParametersReadingRequestData),
    REQUEST_ROW(264, QuorralParametersReadingRequestData),
    REQUEST_ROW(266, CharacteristicsReadingRequestData),
    REQUEST_ROW(268, CustomizedProtocolParametersReadingRequestData),
    REQUEST_ROW(271, APResultInfoReadingRequestData),
    REQUEST_ROW(273, APResultListByDateReadingRequestData),
    REQUEST_ROW(275, APResultListByIDReadingRequestData),
    REQUEST_ROW(277, CableParamReadingRequestData),
    REQUEST_ROW(281, DeviceSingleParameterReadingRequestData),
    REQUEST_ROW(283, LocatingSystemConfigReadingRequestData),
    REQUEST_ROW(287, OmbrelParametersReadingRequestData),
    REQUEST_ROW(289, WuiParametersReadingRequestData),
    REQUEST_ROW(291, NetworkServiceConfigReadingRequestData),
    REQUEST_ROW(293, BinaryResultListByIDReadingRequestData),
    REQUEST_ROW(308, AllIOEventStateReadingRequestData),
    REQUEST_ROW(314, IODeviceConfigGettingListRequestData),
    REQUEST_ROW(316, IODeviceConfigReadingRequestData),
    REQUEST_ROW(320, TuManagerConfigReadingRequestData),
    REQUEST_ROW(322, TuConfigReadingRequestData),
    REQUEST_ROW(324, TuListReadingRequestData),
    REQUEST_ROW(327, AutoBackupStatusReadingRequestData),
    REQUEST_ROW(329, OpenProtocolConfigReading),
    REQUEST_ROW(332, GeoLockPositionReadingRequestData),
    REQUEST_ROW(335, GeoLockPositionsListReadingRequestData),
    REQUEST_ROW(338, GeoLockLastPositionReadingRequestData),
    REQUEST_ROW(341, PingReadingRequestData),
    REQUEST_ROW(343, PsetInfoListReadingRequestData),
    REQUEST_ROW(347, APInfoListReadingRequestData),
    REQUEST_ROW(354, WorkingAreaMacAddressReadingRequestData),
    REQUEST_ROW(357, LocatingSystemAnchorCommStatusRequestData),
    REQUEST_ROW(366, DriveParamReadingRequestData),
    REQUEST_ROW(368, UserInfoLogListByTUReadingRequestData),
    REQUEST_ROW(370, KravionSystemConfigReadingRequestData),
    REQUEST_ROW(378, GeoLocKravionLastPositionReadingRequestData),
    REQUEST_ROW(382, ConfigChangeTraceabilityReadingRequestData),
    REQUEST_ROW(384, TUTypesListReadingRequestData),
    REQUEST_ROW(386, IODevCommunicationGeneralConfigReadingRequestData),
    REQUEST_ROW(394, VortelHeadListReadingRequestData),
    REQUEST_ROW(396, VortelHeadConfigReadingRequestData),
    REQUEST_ROW(398, OPCUAConfigReadingRequestData),
    REQUEST_ROW(1028, ToolEEPROMReadingRequestData),
    DECODED_ONLY_ROW(1039, LedPatternReadingRequestData),
    REQUEST_ROW(1041, BinaryInfoReadingRequestData),
    REQUEST_ROW(1056, ReportFormatReadingRequestData),
    REQUEST_ROW(1058, ReportFormatListReadingRequestData),
    REQUEST_ROW(1063, IdentifierTableControllerReadingRequestData),
    REQUEST_ROW(1071, AdvancedDiagnosticReadingRequestData),
    REQUEST_ROW(1080, GetDumpInfoReadingRequestData),
    REQUEST_ROW(8000, TessenConfigInfoListReadingRequestData),
    REQUEST_ROW(8002, TessenConfigReadingRequestData),
};

#undef REQUEST_ROW
#undef SENT_AND_DECODED_ROW
#undef DECODED_ONLY_ROW

// Request frame ids whose payload classes are not built yet: no payload is made for them. Each one leaves this
// list for a line of the rows above when its class is built.
const RequestFrameTable::PendingRow kPendingRows[] = {
    {11, "NewEventSubscribeRequestData"},
    {12, "NewEventUnsubscribeRequestData"},
    {19, "NewEventSubscribeExtRequestData"},
    {20, "NewEventUnsubscribeExtRequestData"},
    {120, "ToolReconnectRequestData"},
    {127, "TUSelectionForPairingRequestData"},
    {132, "VirtualCableToolAreaDefinitionRequestData"},
    {307, "IOActivateOutputCommandRequestData"},
    {310, "ServerIdentCommandRequestData"},
    {326, "FieldbusForceValueRequestData"},
    {337, "GeoLockLearningModeRequestData"},
    {340, "ToolLedCommandRequestData"},
    {349, "SpindleCommandRequestData"},
    {350, "TestPsetRequestData"},
    {351, "ToolFanCommandRequestData"},
    {359, "VirtualCableLearningModeAccessRequestData"},
    {361, "VirtualCableLearningModeRecStopRequestData"},
    {375, "KravionSystemLearningModeRequestData"},
    {376, "PINCodeUserAccessLevelCommandData"},
    {380, "ToolAccessoryCommandRequestData"},
    {390, "AccessControlAuthenticationRequestData"},
    {391, "AccessControlLogOutCommandRequestData"},
    {1007, "ChangeLanguageCommandRequestData"},
    {1026, "SetAlarmsCommandRequestData"},
    {1032, "ToolLEDTestCommandRequestData"},
    {1033, "ToolStartMotorAlignCommandRequestData"},
    {1035, "ToolStartRunCommandRequestData"},
    {1036, "ToolCalibrationCommandRequestData"},
    {1043, "SelectPsetCommandRequestData"},
    {1044, "SelectAssemblyProcessRequestData"},
    {1045, "UpgradeSWFromKeyCommandRequestData"},
    {1046, "SaveParameterToKeyCommandRequestData"},
    {1052, "ToolCalibrationManualTorqueValuesData"},
    {1053, "AssemblyProcessExecuteActionRequest"},
    {1054, "PlexruleCommandRequestData"},
    {1062, "RuvexCommandRequestData"},
    {1068, "ToolTorqueCheckTestCommandRequestData"},
    {1069, "ToolDoTorqueCheckCommandRequestData"},
    {1070, "AdvancedDiagnosticRequestData"},
    {1073, "MaintenanceCommandRequestData"},
    {1074, "KelvoConfigTransferBeginRequestData"},
    {1075, "KelvoConfigTransferEndRequestData"},
    {1076, "GyroCalibrationCommandRequestData"},
    {1079, "DumpCommandRequestData"},
    {9993, "AcknowledgeManyUserInfosRequestData"},
    {9994, "AcknowledgeUserInfoRequestData"},
    {15, "FileWritingRequestData"},
    {102, "CtrlGenParamWritingRequestData"},
    {103, "UnitParamWritingRequestData"},
    {104, "SpindleParamWritingRequestData"},
    {105, "PSetWritingRequestData"},
    {106, "NetworkConfigWritingRequestData"},
    {107, "PeriphConfigWritingRequestData"},
    {108, "WorkGroupConfigWritingRequestData"},
    {109, "IOConfigWritingRequestData"},
    {110, "ToolSingleParameterWritingRequestData"},
    {111, "ContrastWritingRequestData"},
    {112, "AssemblyProcessWritingRequestData"},
    {113, "DateAndTimeWritingRequestData"},
    {114, "IdentifierTablePsetModeWritingRequestData"},
    {115, "FieldbusParametersWritingRequestData"},
    {116, "AccessManagerWritingRequestData"},
    {117, "KelvonetParametersWritingRequestData"},
    {118, "VwxmlParametersWritingRequestData"},
    {119, "QuorralParametersWritingRequestData"},
    {121, "TuManagerConfigWritingRequestData"},
    {122, "TuConfigWritingRequestData"},
    {123, "RemovableAccessoryConfigWritingRequestData"},
    {131, "LocatingSystemConfigWritingRequestData"},
    {133, "OmBrelParametersWritingRequestData"},
    {134, "WuiParametersWritingRequestData"},
    {135, "EndFittingConfigWritingRequestData"},
    {140, "NetworkServiceConfigWritingRequestData"},
    {270, "CustomizedProtocolParametersWritingRequestData"},
    {279, "CableParamWritingRequestData"},
    {280, "DeviceSingleParameterWritingRequestData"},
    {318, "IODeviceConfigWritingRequestData"},
    {319, "IODeviceConfigRemovingRequestData"},
    {331, "OpenProtocolConfigWriting"},
    {334, "GeoLockPositionWritingRequestData"},
    {345, "ForceInputEventWritingRequestData"},
    {356, "WorkingAreaForceInputMacAddressWritingRequestData"},
    {372, "KravionSystemConfigWritingRequestData"},
    {381, "ConfigChangeTraceabilityWritingRequestData"},
    {388, "IODevCommunicationGeneralConfigWritingRequestData"},
    {389, "AccessControlSettingWritingRequestData"},
    {393, "VortelHeadConfigWritingRequestData"},
    {400, "OPCUAConfigWritingRequestData"},
    {1025, "SingleCounterWritingRequestData"},
    {1030, "ToolEEPROMWritingRequestData"},
    {1055, "ReportFormatWritingRequestData"},
    {1060, "ReportFormatRemoveRequestData"},
    {1061, "ReportFormatRemoveAllRequestData"},
    {1065, "IdentifierTableControllerWritingRequestData"},
    {8004, "TessenConfigWritingRequestData"},
};

} // namespace

const RequestFrameTable::Row* RequestFrameTable::rows(std::size_t& count)
{
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

const RequestFrameTable::PendingRow* RequestFrameTable::pendingRows(std::size_t& count)
{
    count = sizeof kPendingRows / sizeof kPendingRows[0];
    return kPendingRows;
}

Kelvo3RequestData* RequestFrameTable::create(int32_t frameId, Purpose purpose)
{
    static const std::unordered_map<int32_t, const Row*> byFrameId = [] {
        std::unordered_map<int32_t, const Row*> map;
        for (const Row& row : kRows)
            map.emplace(row.frameId, &row);
        return map;
    }();
    const auto found = byFrameId.find(frameId);
    if (found == byFrameId.end())
        return nullptr;
    Kelvo3RequestData* (*make)() = purpose == kSending ? found->second->makeForSending : found->second->makeForDecoding;
    return make != nullptr ? make() : nullptr;
}
