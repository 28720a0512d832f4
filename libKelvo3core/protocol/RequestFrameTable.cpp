#include "protocol/RequestFrameTable.h"

#include "protocol/CommandRequestData.h"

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
    DECODED_ONLY_ROW(5, CommandRequestData),
    DECODED_ONLY_ROW(233, CommandRequestData),
    DECODED_ONLY_ROW(999, CommandRequestData),
    DECODED_ONLY_ROW(1000, CommandRequestData),
    DECODED_ONLY_ROW(1001, CommandRequestData),
    DECODED_ONLY_ROW(1002, CommandRequestData),
    DECODED_ONLY_ROW(1004, CommandRequestData),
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
};

#undef REQUEST_ROW
#undef SENT_AND_DECODED_ROW
#undef DECODED_ONLY_ROW

// Request frame ids whose payload classes are not built yet: no payload is made for them. Each one leaves this
// list for a line of the rows above when its class is built.
const RequestFrameTable::PendingRow kPendingRows[] = {
    {1, "StartSessionCommandRequestDataProt"},
    {3, "EndSessionCommandRequestData"},
    {7, "TakeWriteTokenRequest"},
    {8, "ReleaseWriteTokenRequest"},
    {9, "EventSubscribeRequestData"},
    {10, "EventUnsubscribeRequestData"},
    {11, "NewEventSubscribeRequestData"},
    {12, "NewEventUnsubscribeRequestData"},
    {18, "AcknowledgeSubscriptionEventData"},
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
    {1005, "IdentificationCommandRequestData"},
    {1007, "ChangeLanguageCommandRequestData"},
    {1008, "AccessLevelIdentificationRequestData"},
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
    {13, "TUAvailableReadingRequestData"},
    {124, "RemovableAccessoryConfigReadingRequestData"},
    {129, "TUListAvailableForPairingReadingRequestData"},
    {136, "EndFittingListReadingRequestData"},
    {138, "EndFittingConfigReadingRequestData"},
    {201, "WorkGroupConfigReadingRequestData"},
    {203, "CtrlGenParamReadingRequestData"},
    {205, "UnitParamReadingRequestData"},
    {207, "SpindleParamReadingRequestData"},
    {209, "NetworkConfigReadingRequestData"},
    {211, "PeriphConfigReadingRequestData"},
    {213, "PSetReadingRequestData"},
    {215, "ResultReadingRequestData"},
    {217, "CurveListsReadingRequestData"},
    {219, "CurveReadingRequestData"},
    {221, "ToolSingleParameterReadingRequestData"},
    {223, "ToolStatusReadingRequestData"},
    {225, "CtrlStatusReadingRequestData"},
    {227, "EventLogReadingRequestData"},
    {229, "IOConfigReadingRequestData"},
    {231, "FilteredResultsReadingRequestData"},
    {235, "PsetListReadingRequestData"},
    {237, "AssemblyProcessListReadingRequestData"},
    {240, "ResultInfoReadingRequestData"},
    {242, "ResultListByDateReadingRequestData"},
    {243, "ResultListByIDReadingRequestData"},
    {245, "AssemblyProcessReadingRequestData"},
    {250, "IdentifierTablePsetModeReadingRequestData"},
    {252, "FieldbusParametersReadingRequestData"},
    {254, "AccessManagerReadingRequestData"},
    {256, "KelvonetParametersReadingRequestData"},
    {258, "UserInfoLogStateReadingRequestData"},
    {260, "UserInfoLogListByIDReadingRequestData"},
    {262, "VwxmlParametersReadingRequestData"},
    {264, "QuorralParametersReadingRequestData"},
    {266, "CharacteristicsReadingRequestData"},
    {268, "CustomizedProtocolParametersReadingRequestData"},
    {271, "APResultInfoReadingRequestData"},
    {273, "APResultListByDateReadingRequestData"},
    {275, "APResultListByIDReadingRequestData"},
    {277, "CableParamReadingRequestData"},
    {281, "DeviceSingleParameterReadingRequestData"},
    {283, "LocatingSystemConfigReadingRequestData"},
    {287, "OmbrelParametersReadingRequestData"},
    {289, "WuiParametersReadingRequestData"},
    {291, "NetworkServiceConfigReadingRequestData"},
    {293, "BinaryResultListByIDReadingRequestData"},
    {308, "AllIOEventStateReadingRequestData"},
    {314, "IODeviceConfigGettingListRequestData"},
    {316, "IODeviceConfigReadingRequestData"},
    {320, "TuManagerConfigReadingRequestData"},
    {322, "TuConfigReadingRequestData"},
    {324, "TuListReadingRequestData"},
    {327, "AutoBackupStatusReadingRequestData"},
    {329, "OpenProtocolConfigReading"},
    {332, "GeoLockPositionReadingRequestData"},
    {335, "GeoLockPositionsListReadingRequestData"},
    {338, "GeoLockLastPositionReadingRequestData"},
    {341, "PingReadingRequestData"},
    {343, "PsetInfoListReadingRequestData"},
    {347, "APInfoListReadingRequestData"},
    {354, "WorkingAreaMacAddressReadingRequestData"},
    {357, "LocatingSystemAnchorCommStatusRequestData"},
    {366, "DriveParamReadingRequestData"},
    {368, "UserInfoLogListByTUReadingRequestData"},
    {370, "KravionSystemConfigReadingRequestData"},
    {378, "GeoLocKravionLastPositionReadingRequestData"},
    {382, "ConfigChangeTraceabilityReadingRequestData"},
    {384, "TUTypesListReadingRequestData"},
    {386, "IODevCommunicationGeneralConfigReadingRequestData"},
    {394, "VortelHeadListReadingRequestData"},
    {396, "VortelHeadConfigReadingRequestData"},
    {398, "OPCUAConfigReadingRequestData"},
    {1028, "ToolEEPROMReadingRequestData"},
    {1039, "LedPatternReadingRequestData"},
    {1041, "BinaryInfoReadingRequestData"},
    {1056, "ReportFormatReadingRequestData"},
    {1058, "ReportFormatListReadingRequestData"},
    {1063, "IdentifierTableControllerReadingRequestData"},
    {1071, "AdvancedDiagnosticReadingRequestData"},
    {1080, "GetDumpInfoReadingRequestData"},
    {8000, "TessenConfigInfoListReadingRequestData"},
    {8002, "TessenConfigReadingRequestData"},
    {101, "AcknowledgeRequestData"},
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
