#include "protocol/RequestFrameTable.h"

#include "protocol/APInfoListReadingRequestData.h"
#include "protocol/APResultInfoReadingRequestData.h"
#include "protocol/APResultListByDateReadingRequestData.h"
#include "protocol/APResultListByIDReadingRequestData.h"
#include "protocol/AccessControlAuthenticationRequestData.h"
#include "protocol/AccessControlLogOutCommandRequestData.h"
#include "protocol/AccessControlSettingWritingRequestData.h"
#include "protocol/AccessLevelIdentificationRequestData.h"
#include "protocol/AccessManagerReadingRequestData.h"
#include "protocol/AccessManagerWritingRequestData.h"
#include "protocol/AcknowledgeManyUserInfosRequestData.h"
#include "protocol/AcknowledgeRequestData.h"
#include "protocol/AcknowledgeSubscriptionEventData.h"
#include "protocol/AcknowledgeUserInfoRequestData.h"
#include "protocol/AdvancedDiagnosticReadingRequestData.h"
#include "protocol/AdvancedDiagnosticRequestData.h"
#include "protocol/AllIOEventStateReadingRequestData.h"
#include "protocol/AssemblyProcessExecuteActionRequest.h"
#include "protocol/AssemblyProcessListReadingRequestData.h"
#include "protocol/AssemblyProcessReadingRequestData.h"
#include "protocol/AssemblyProcessWritingRequestData.h"
#include "protocol/AutoBackupStatusReadingRequestData.h"
#include "protocol/BinaryInfoReadingRequestData.h"
#include "protocol/BinaryResultListByIDReadingRequestData.h"
#include "protocol/CableParamReadingRequestData.h"
#include "protocol/CableParamWritingRequestData.h"
#include "protocol/ChangeLanguageCommandRequestData.h"
#include "protocol/CharacteristicsReadingRequestData.h"
#include "protocol/CommandRequestData.h"
#include "protocol/ConfigChangeTraceabilityReadingRequestData.h"
#include "protocol/ConfigChangeTraceabilityWritingRequestData.h"
#include "protocol/ContrastWritingRequestData.h"
#include "protocol/CtrlGenParamReadingRequestData.h"
#include "protocol/CtrlGenParamWritingRequestData.h"
#include "protocol/CtrlStatusReadingRequestData.h"
#include "protocol/CurveListsReadingRequestData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/CustomizedProtocolParametersReadingRequestData.h"
#include "protocol/CustomizedProtocolParametersWritingRequestData.h"
#include "protocol/DateAndTimeWritingRequestData.h"
#include "protocol/DeviceSingleParameterReadingRequestData.h"
#include "protocol/DeviceSingleParameterWritingRequestData.h"
#include "protocol/DriveParamReadingRequestData.h"
#include "protocol/DumpCommandRequestData.h"
#include "protocol/EndFittingConfigReadingRequestData.h"
#include "protocol/EndFittingConfigWritingRequestData.h"
#include "protocol/EndFittingListReadingRequestData.h"
#include "protocol/EndSessionCommandRequestData.h"
#include "protocol/EventLogReadingRequestData.h"
#include "protocol/EventSubscribeRequestData.h"
#include "protocol/EventUnsubscribeRequestData.h"
#include "protocol/FieldbusForceValueRequestData.h"
#include "protocol/FieldbusParametersReadingRequestData.h"
#include "protocol/FieldbusParametersWritingRequestData.h"
#include "protocol/FileWritingRequestData.h"
#include "protocol/FilteredResultsReadingRequestData.h"
#include "protocol/ForceInputEventWritingRequestData.h"
#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"
#include "protocol/GeoLockLastPositionReadingRequestData.h"
#include "protocol/GeoLockLearningModeRequestData.h"
#include "protocol/GeoLockPositionReadingRequestData.h"
#include "protocol/GeoLockPositionWritingRequestData.h"
#include "protocol/GeoLockPositionsListReadingRequestData.h"
#include "protocol/GetDumpInfoReadingRequestData.h"
#include "protocol/GyroCalibrationCommandRequestData.h"
#include "protocol/IOActivateOutputCommandRequestData.h"
#include "protocol/IOConfigReadingRequestData.h"
#include "protocol/IOConfigWritingRequestData.h"
#include "protocol/IODevCommunicationGeneralConfigReadingRequestData.h"
#include "protocol/IODevCommunicationGeneralConfigWritingRequestData.h"
#include "protocol/IODeviceConfigGettingListRequestData.h"
#include "protocol/IODeviceConfigReadingRequestData.h"
#include "protocol/IODeviceConfigRemovingRequestData.h"
#include "protocol/IODeviceConfigWritingRequestData.h"
#include "protocol/IdentificationCommandRequestData.h"
#include "protocol/IdentifierTableControllerReadingRequestData.h"
#include "protocol/IdentifierTableControllerWritingRequestData.h"
#include "protocol/IdentifierTablePsetModeReadingRequestData.h"
#include "protocol/IdentifierTablePsetModeWritingRequestData.h"
#include "protocol/KelvoConfigTransferBeginRequestData.h"
#include "protocol/KelvoConfigTransferEndRequestData.h"
#include "protocol/KelvonetParametersReadingRequestData.h"
#include "protocol/KelvonetParametersWritingRequestData.h"
#include "protocol/KravionSystemConfigReadingRequestData.h"
#include "protocol/KravionSystemConfigWritingRequestData.h"
#include "protocol/KravionSystemLearningModeRequestData.h"
#include "protocol/LedPatternReadingRequestData.h"
#include "protocol/LocatingSystemAnchorCommStatusRequestData.h"
#include "protocol/LocatingSystemConfigReadingRequestData.h"
#include "protocol/LocatingSystemConfigWritingRequestData.h"
#include "protocol/MaintenanceCommandRequestData.h"
#include "protocol/NetworkConfigReadingRequestData.h"
#include "protocol/NetworkConfigWritingRequestData.h"
#include "protocol/NetworkServiceConfigReadingRequestData.h"
#include "protocol/NetworkServiceConfigWritingRequestData.h"
#include "protocol/NewEventSubscribeExtRequestData.h"
#include "protocol/NewEventSubscribeRequestData.h"
#include "protocol/NewEventUnsubscribeExtRequestData.h"
#include "protocol/NewEventUnsubscribeRequestData.h"
#include "protocol/OPCUAConfigReadingRequestData.h"
#include "protocol/OPCUAConfigWritingRequestData.h"
#include "protocol/OmBrelParametersWritingRequestData.h"
#include "protocol/OmbrelParametersReadingRequestData.h"
#include "protocol/OpenProtocolConfigReading.h"
#include "protocol/OpenProtocolConfigWriting.h"
#include "protocol/PINCodeUserAccessLevelCommandData.h"
#include "protocol/PSetReadingRequestData.h"
#include "protocol/PSetWritingRequestData.h"
#include "protocol/PeriphConfigReadingRequestData.h"
#include "protocol/PeriphConfigWritingRequestData.h"
#include "protocol/PingReadingRequestData.h"
#include "protocol/PlexruleCommandRequestData.h"
#include "protocol/PsetInfoListReadingRequestData.h"
#include "protocol/PsetListReadingRequestData.h"
#include "protocol/QuorralParametersReadingRequestData.h"
#include "protocol/QuorralParametersWritingRequestData.h"
#include "protocol/ReleaseWriteTokenRequest.h"
#include "protocol/RemovableAccessoryConfigReadingRequestData.h"
#include "protocol/RemovableAccessoryConfigWritingRequestData.h"
#include "protocol/ReportFormatListReadingRequestData.h"
#include "protocol/ReportFormatReadingRequestData.h"
#include "protocol/ReportFormatRemoveAllRequestData.h"
#include "protocol/ReportFormatRemoveRequestData.h"
#include "protocol/ReportFormatWritingRequestData.h"
#include "protocol/ResultInfoReadingRequestData.h"
#include "protocol/ResultListByDateReadingRequestData.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/ResultReadingRequestData.h"
#include "protocol/RuvexCommandRequestData.h"
#include "protocol/SaveParameterToKeyCommandRequestData.h"
#include "protocol/SelectAssemblyProcessRequestData.h"
#include "protocol/SelectPsetCommandRequestData.h"
#include "protocol/ServerIdentCommandRequestData.h"
#include "protocol/SetAlarmsCommandRequestData.h"
#include "protocol/SingleCounterWritingRequestData.h"
#include "protocol/SpindleCommandRequestData.h"
#include "protocol/SpindleParamReadingRequestData.h"
#include "protocol/SpindleParamWritingRequestData.h"
#include "protocol/StartSessionCommandRequestDataProt.h"
#include "protocol/TUAvailableReadingRequestData.h"
#include "protocol/TUListAvailableForPairingReadingRequestData.h"
#include "protocol/TUSelectionForPairingRequestData.h"
#include "protocol/TUTypesListReadingRequestData.h"
#include "protocol/TakeWriteTokenRequest.h"
#include "protocol/TessenConfigInfoListReadingRequestData.h"
#include "protocol/TessenConfigReadingRequestData.h"
#include "protocol/TessenConfigWritingRequestData.h"
#include "protocol/TestPsetRequestData.h"
#include "protocol/ToolAccessoryCommandRequestData.h"
#include "protocol/ToolCalibrationCommandRequestData.h"
#include "protocol/ToolCalibrationManualTorqueValuesData.h"
#include "protocol/ToolDoTorqueCheckCommandRequestData.h"
#include "protocol/ToolEEPROMReadingRequestData.h"
#include "protocol/ToolEEPROMWritingRequestData.h"
#include "protocol/ToolFanCommandRequestData.h"
#include "protocol/ToolLEDTestCommandRequestData.h"
#include "protocol/ToolLedCommandRequestData.h"
#include "protocol/ToolReconnectRequestData.h"
#include "protocol/ToolSingleParameterReadingRequestData.h"
#include "protocol/ToolSingleParameterWritingRequestData.h"
#include "protocol/ToolStartMotorAlignCommandRequestData.h"
#include "protocol/ToolStartRunCommandRequestData.h"
#include "protocol/ToolStatusReadingRequestData.h"
#include "protocol/ToolTorqueCheckTestCommandRequestData.h"
#include "protocol/TuConfigReadingRequestData.h"
#include "protocol/TuConfigWritingRequestData.h"
#include "protocol/TuListReadingRequestData.h"
#include "protocol/TuManagerConfigReadingRequestData.h"
#include "protocol/TuManagerConfigWritingRequestData.h"
#include "protocol/UnitParamReadingRequestData.h"
#include "protocol/UnitParamWritingRequestData.h"
#include "protocol/UpgradeSWFromKeyCommandRequestData.h"
#include "protocol/UserInfoLogListByIDReadingRequestData.h"
#include "protocol/UserInfoLogListByTUReadingRequestData.h"
#include "protocol/UserInfoLogStateReadingRequestData.h"
#include "protocol/VirtualCableLearningModeAccessRequestData.h"
#include "protocol/VirtualCableLearningModeRecStopRequestData.h"
#include "protocol/VirtualCableToolAreaDefinitionRequestData.h"
#include "protocol/VortelHeadConfigReadingRequestData.h"
#include "protocol/VortelHeadConfigWritingRequestData.h"
#include "protocol/VortelHeadListReadingRequestData.h"
#include "protocol/VwxmlParametersReadingRequestData.h"
#include "protocol/VwxmlParametersWritingRequestData.h"
#include "protocol/WorkGroupConfigReadingRequestData.h"
#include "protocol/WorkGroupConfigWritingRequestData.h"
#include "protocol/WorkingAreaForceInputMacAddressWritingRequestData.h"
#include "protocol/WorkingAreaMacAddressReadingRequestData.h"
#include "protocol/WuiParametersReadingRequestData.h"
#include "protocol/WuiParametersWritingRequestData.h"

#include <unordered_map>

namespace {

template <class T>
Kelvo3RequestData* make()
{
    return new T();
}

// One request frame id a line: the class made for a frame about to be sent and the class made when a received
// request frame is decoded. A frame id made only when decoded is sent as a bare header.
#define REQUEST_ROW(id, Class) \
    { \
        id, &make<Class>, &make<Class> \
    }
#define SENT_AND_DECODED_ROW(id, Sent, Decoded) \
    { \
        id, &make<Sent>, &make<Decoded> \
    }
#define DECODED_ONLY_ROW(id, Class) \
    { \
        id, nullptr, &make<Class> \
    }

const RequestFrameTable::Row kRows[] = {
    REQUEST_ROW(1, StartSessionCommandRequestDataProt),
    REQUEST_ROW(3, EndSessionCommandRequestData),
    DECODED_ONLY_ROW(5, CommandRequestData),
    SENT_AND_DECODED_ROW(7, TakeWriteTokenRequest, CommandRequestData),
    SENT_AND_DECODED_ROW(8, ReleaseWriteTokenRequest, CommandRequestData),
    REQUEST_ROW(9, EventSubscribeRequestData),
    REQUEST_ROW(10, EventUnsubscribeRequestData),
    REQUEST_ROW(11, NewEventSubscribeRequestData),
    REQUEST_ROW(12, NewEventUnsubscribeRequestData),
    REQUEST_ROW(19, NewEventSubscribeExtRequestData),
    REQUEST_ROW(20, NewEventUnsubscribeExtRequestData),
    REQUEST_ROW(120, ToolReconnectRequestData),
    REQUEST_ROW(127, TUSelectionForPairingRequestData),
    REQUEST_ROW(132, VirtualCableToolAreaDefinitionRequestData),
    REQUEST_ROW(18, AcknowledgeSubscriptionEventData),
    DECODED_ONLY_ROW(101, AcknowledgeRequestData),
    DECODED_ONLY_ROW(233, CommandRequestData),
    REQUEST_ROW(307, IOActivateOutputCommandRequestData),
    REQUEST_ROW(310, ServerIdentCommandRequestData),
    REQUEST_ROW(326, FieldbusForceValueRequestData),
    REQUEST_ROW(337, GeoLockLearningModeRequestData),
    REQUEST_ROW(340, ToolLedCommandRequestData),
    REQUEST_ROW(349, SpindleCommandRequestData),
    REQUEST_ROW(350, TestPsetRequestData),
    REQUEST_ROW(351, ToolFanCommandRequestData),
    REQUEST_ROW(359, VirtualCableLearningModeAccessRequestData),
    REQUEST_ROW(361, VirtualCableLearningModeRecStopRequestData),
    REQUEST_ROW(375, KravionSystemLearningModeRequestData),
    REQUEST_ROW(376, PINCodeUserAccessLevelCommandData),
    REQUEST_ROW(380, ToolAccessoryCommandRequestData),
    REQUEST_ROW(390, AccessControlAuthenticationRequestData),
    REQUEST_ROW(391, AccessControlLogOutCommandRequestData),
    DECODED_ONLY_ROW(999, CommandRequestData),
    DECODED_ONLY_ROW(1000, CommandRequestData),
    DECODED_ONLY_ROW(1001, CommandRequestData),
    DECODED_ONLY_ROW(1002, CommandRequestData),
    DECODED_ONLY_ROW(1004, CommandRequestData),
    REQUEST_ROW(1005, IdentificationCommandRequestData),
    DECODED_ONLY_ROW(1007, ChangeLanguageCommandRequestData),
    REQUEST_ROW(1008, AccessLevelIdentificationRequestData),
    DECODED_ONLY_ROW(1020, CommandRequestData),
    DECODED_ONLY_ROW(1021, CommandRequestData),
    DECODED_ONLY_ROW(1022, CommandRequestData),
    DECODED_ONLY_ROW(1023, CommandRequestData),
    DECODED_ONLY_ROW(1024, CommandRequestData),
    DECODED_ONLY_ROW(1026, SetAlarmsCommandRequestData),
    DECODED_ONLY_ROW(1027, CommandRequestData),
    REQUEST_ROW(1032, ToolLEDTestCommandRequestData),
    REQUEST_ROW(1033, ToolStartMotorAlignCommandRequestData),
    REQUEST_ROW(1035, ToolStartRunCommandRequestData),
    REQUEST_ROW(1036, ToolCalibrationCommandRequestData),
    REQUEST_ROW(1043, SelectPsetCommandRequestData),
    REQUEST_ROW(1044, SelectAssemblyProcessRequestData),
    REQUEST_ROW(1045, UpgradeSWFromKeyCommandRequestData),
    REQUEST_ROW(1046, SaveParameterToKeyCommandRequestData),
    REQUEST_ROW(1052, ToolCalibrationManualTorqueValuesData),
    REQUEST_ROW(1053, AssemblyProcessExecuteActionRequest),
    REQUEST_ROW(1054, PlexruleCommandRequestData),
    REQUEST_ROW(1062, RuvexCommandRequestData),
    DECODED_ONLY_ROW(1066, CommandRequestData),
    REQUEST_ROW(1068, ToolTorqueCheckTestCommandRequestData),
    REQUEST_ROW(1069, ToolDoTorqueCheckCommandRequestData),
    REQUEST_ROW(1070, AdvancedDiagnosticRequestData),
    REQUEST_ROW(1073, MaintenanceCommandRequestData),
    REQUEST_ROW(1074, KelvoConfigTransferBeginRequestData),
    REQUEST_ROW(1075, KelvoConfigTransferEndRequestData),
    REQUEST_ROW(1076, GyroCalibrationCommandRequestData),
    REQUEST_ROW(1079, DumpCommandRequestData),
    REQUEST_ROW(9993, AcknowledgeManyUserInfosRequestData),
    REQUEST_ROW(9994, AcknowledgeUserInfoRequestData),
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
    REQUEST_ROW(15, FileWritingRequestData),
    REQUEST_ROW(102, CtrlGenParamWritingRequestData),
    REQUEST_ROW(103, UnitParamWritingRequestData),
    REQUEST_ROW(104, SpindleParamWritingRequestData),
    REQUEST_ROW(105, PSetWritingRequestData),
    REQUEST_ROW(106, NetworkConfigWritingRequestData),
    REQUEST_ROW(107, PeriphConfigWritingRequestData),
    REQUEST_ROW(108, WorkGroupConfigWritingRequestData),
    DECODED_ONLY_ROW(109, IOConfigWritingRequestData),
    REQUEST_ROW(110, ToolSingleParameterWritingRequestData),
    DECODED_ONLY_ROW(111, ContrastWritingRequestData),
    REQUEST_ROW(112, AssemblyProcessWritingRequestData),
    REQUEST_ROW(113, DateAndTimeWritingRequestData),
    REQUEST_ROW(114, IdentifierTablePsetModeWritingRequestData),
    REQUEST_ROW(115, FieldbusParametersWritingRequestData),
    REQUEST_ROW(116, AccessManagerWritingRequestData),
    REQUEST_ROW(117, KelvonetParametersWritingRequestData),
    DECODED_ONLY_ROW(118, VwxmlParametersWritingRequestData),
    REQUEST_ROW(119, QuorralParametersWritingRequestData),
    REQUEST_ROW(121, TuManagerConfigWritingRequestData),
    REQUEST_ROW(122, TuConfigWritingRequestData),
    REQUEST_ROW(123, RemovableAccessoryConfigWritingRequestData),
    REQUEST_ROW(131, LocatingSystemConfigWritingRequestData),
    REQUEST_ROW(133, OmBrelParametersWritingRequestData),
    REQUEST_ROW(134, WuiParametersWritingRequestData),
    REQUEST_ROW(135, EndFittingConfigWritingRequestData),
    REQUEST_ROW(140, NetworkServiceConfigWritingRequestData),
    REQUEST_ROW(270, CustomizedProtocolParametersWritingRequestData),
    REQUEST_ROW(279, CableParamWritingRequestData),
    REQUEST_ROW(280, DeviceSingleParameterWritingRequestData),
    REQUEST_ROW(318, IODeviceConfigWritingRequestData),
    REQUEST_ROW(319, IODeviceConfigRemovingRequestData),
    REQUEST_ROW(331, OpenProtocolConfigWriting),
    REQUEST_ROW(334, GeoLockPositionWritingRequestData),
    REQUEST_ROW(345, ForceInputEventWritingRequestData),
    REQUEST_ROW(356, WorkingAreaForceInputMacAddressWritingRequestData),
    REQUEST_ROW(372, KravionSystemConfigWritingRequestData),
    REQUEST_ROW(381, ConfigChangeTraceabilityWritingRequestData),
    REQUEST_ROW(388, IODevCommunicationGeneralConfigWritingRequestData),
    REQUEST_ROW(389, AccessControlSettingWritingRequestData),
    REQUEST_ROW(393, VortelHeadConfigWritingRequestData),
    REQUEST_ROW(400, OPCUAConfigWritingRequestData),
    REQUEST_ROW(1025, SingleCounterWritingRequestData),
    DECODED_ONLY_ROW(1030, ToolEEPROMWritingRequestData),
    REQUEST_ROW(1055, ReportFormatWritingRequestData),
    REQUEST_ROW(1060, ReportFormatRemoveRequestData),
    REQUEST_ROW(1061, ReportFormatRemoveAllRequestData),
    REQUEST_ROW(1065, IdentifierTableControllerWritingRequestData),
    REQUEST_ROW(8004, TessenConfigWritingRequestData),
};

#undef REQUEST_ROW
#undef SENT_AND_DECODED_ROW
#undef DECODED_ONLY_ROW

} // namespace

const RequestFrameTable::Row* RequestFrameTable::rows(std::size_t& count)
{
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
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
