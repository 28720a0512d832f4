#include "protocol/ReplyFrameTable.h"

#include "protocol/APInfoListReadingReplyData.h"
#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByDateReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/AccessControlStatusEventData.h"
#include "protocol/AccessManagerAckData.h"
#include "protocol/AccessManagerEventData.h"
#include "protocol/AccessManagerReadingReplyData.h"
#include "protocol/AcknowledgeData.h"
#include "protocol/AdvancedDiagnosticReadingReplyData.h"
#include "protocol/AllIOEventStateReadingReplyData.h"
#include "protocol/AssemblyProcessListReadingReplyData.h"
#include "protocol/AssemblyProcessReadingReplyData.h"
#include "protocol/AssemblyProcessSelectedEventData.h"
#include "protocol/AssemblyProcessStatusEventData.h"
#include "protocol/AutoBackupStatusReadingReplyData.h"
#include "protocol/BinaryInfoReadingReplyData.h"
#include "protocol/BinaryResultListByIDReadingReplyData.h"
#include "protocol/CableConnectedEventData.h"
#include "protocol/CableParamReadingReplyData.h"
#include "protocol/CharacteristicsReadingReplyData.h"
#include "protocol/ClearUserInfoEventData.h"
#include "protocol/ConfigChangeTraceabilityReadingReplyData.h"
#include "protocol/ControllerCharacteristicsEventData.h"
#include "protocol/CountersReadingReplyData.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/CtrlStatusReadingReplyData.h"
#include "protocol/CurveBinaryEventData.h"
#include "protocol/CurveEventData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/CustomizedProtocolParametersReadingReplyData.h"
#include "protocol/DateAndTimeReadingReplyData.h"
#include "protocol/DeviceSingleParameterReadingReplyData.h"
#include "protocol/DisplayUserInfoEventData.h"
#include "protocol/DriveConnectedEventData.h"
#include "protocol/DriveParamReadingReplyData.h"
#include "protocol/EndFittingConfigReadingReplyData.h"
#include "protocol/EndFittingListReadingReplyData.h"
#include "protocol/EndSessionAcknowledgeData.h"
#include "protocol/EventLogReadingReplyData.h"
#include "protocol/FieldbusConnectionStatusEventData.h"
#include "protocol/FieldbusDataModificationEventData.h"
#include "protocol/FieldbusParametersEventData.h"
#include "protocol/FieldbusParametersReadingReplyData.h"
#include "protocol/FileRequestReplyData.h"
#include "protocol/FilteredResultsReadingReplyData.h"
#include "protocol/ForceInputEventRequestReplyData.h"
#include "protocol/GeneralBoxParamEventData.h"
#include "protocol/GeneralParamEventData.h"
#include "protocol/GeoLocKravionLastPositionReadingReplyData.h"
#include "protocol/GeoLockLastPositionReadingReplyData.h"
#include "protocol/GeoLockPositionReadingReplyData.h"
#include "protocol/GeoLockPositionsListReadingReplyData.h"
#include "protocol/GetDumpInfoReadingReplyData.h"
#include "protocol/IOConfigReadingReplyData.h"
#include "protocol/IODevCommunicationGeneralConfigReadingReplyData.h"
#include "protocol/IODeviceConfigGettingListReplyData.h"
#include "protocol/IODeviceConfigReadingReplyData.h"
#include "protocol/IOEventStateReadingReplyData.h"
#include "protocol/IOStateReadingReplyData.h"
#include "protocol/IdentificationAcknowledgeData.h"
#include "protocol/IdentifierDisplayEventData.h"
#include "protocol/IdentifierTableControllerReadingReplyData.h"
#include "protocol/IdentifierTablePsetModeReadingReplyData.h"
#include "protocol/KelvonetParametersReadingReplyData.h"
#include "protocol/KravionSystemConfigReadingReplyData.h"
#include "protocol/KravionSystemStatusEventData.h"
#include "protocol/LedPatternReadingReplyData.h"
#include "protocol/LedStatusAcknowledgeData.h"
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
#include "protocol/PeriphConfigReadingReplyData.h"
#include "protocol/PingReadingReplyData.h"
#include "protocol/PlexruleEventData.h"
#include "protocol/PlexruleStatusEventData.h"
#include "protocol/ProgressionStatusEventData.h"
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
#include "protocol/ResultListByDateReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/ResultReadingReplyData.h"
#include "protocol/RunningModeEventData.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "protocol/StartSessionAcknowledgeData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/SynchronizationStatusEventData.h"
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
#include "protocol/ToolEEPROMReadingReplyData.h"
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
#include "protocol/UserInfoAcknowledgeEventData.h"
#include "protocol/UserInfoEventData.h"
#include "protocol/UserInfoLogListByIDReadingReplyData.h"
#include "protocol/UserInfoLogListByTUReadingReplyData.h"
#include "protocol/UserInfoLogStateReadingReplyData.h"
#include "protocol/VirtualCableLearningModeAccessReplyData.h"
#include "protocol/VirtualCableLearningModeCheckStatusEventData.h"
#include "protocol/VirtualCableLearningModeRecStopReplyData.h"
#include "protocol/VortelHeadConfigReadingReplyData.h"
#include "protocol/VortelHeadListReadingReplyData.h"
#include "protocol/VwxmlParametersReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "protocol/WorkingAreaMacAddressReadingReplyData.h"
#include "protocol/WriteTokenEventData.h"
#include "protocol/WuiParametersReadingReplyData.h"

namespace {
template <typename T>
Kelvo3FrameData* make()
{
    return new T();
}

// Acknowledgement, command replies, read replies, the frame ids without payload class, then the events.
const ReplyFrameTable::Row kRows[] = {
    {101, &make<AcknowledgeData>, ReplyFrameTable::kDecoded},
    {2, &make<StartSessionAcknowledgeData>, ReplyFrameTable::kDecoded},
    {4, &make<EndSessionAcknowledgeData>, ReplyFrameTable::kDecoded},
    {16, &make<FileRequestReplyData>, ReplyFrameTable::kDecoded},
    {1006, &make<IdentificationAcknowledgeData>, ReplyFrameTable::kDecoded},
    {1009, &make<AccessManagerAckData>, ReplyFrameTable::kDecoded},
    {1034, &make<ToolStartMotorAlignAcknowledgeData>, ReplyFrameTable::kDecoded},
    {1037, &make<ToolCalibrationAcknowledgeData>, ReplyFrameTable::kDecoded},
    {1038, &make<LedStatusAcknowledgeData>, ReplyFrameTable::kConstructorOnly},
    {1077, &make<ToolGyroCalibrationAcknowledgeData>, ReplyFrameTable::kDecoded},
    {346, &make<ForceInputEventRequestReplyData>, ReplyFrameTable::kDecoded},
    {360, &make<VirtualCableLearningModeAccessReplyData>, ReplyFrameTable::kDecoded},
    {362, &make<VirtualCableLearningModeRecStopReplyData>, ReplyFrameTable::kDecoded},
    {14, &make<TUAvailableReadingReplyData>, ReplyFrameTable::kDecoded},
    {125, &make<RemovableAccessoryConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {130, &make<TUListAvailableForPairingReadingReplyData>, ReplyFrameTable::kDecoded},
    {137, &make<EndFittingListReadingReplyData>, ReplyFrameTable::kDecoded},
    {139, &make<EndFittingConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {202, &make<WorkGroupConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {204, &make<CtrlGenParamReadingReplyData>, ReplyFrameTable::kDecoded},
    {206, &make<UnitParamReadingReplyData>, ReplyFrameTable::kDecoded},
    {208, &make<SpindleParamReadingReplyData>, ReplyFrameTable::kDecoded},
    {210, &make<NetworkConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {212, &make<PeriphConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {214, &make<PSetReadingReplyData>, ReplyFrameTable::kDecoded},
    {216, &make<ResultReadingReplyData>, ReplyFrameTable::kDecoded},
    {218, &make<CurveListsReadingReplyData>, ReplyFrameTable::kDecoded},
    {220, &make<CurveReadingReplyData>, ReplyFrameTable::kDecoded},
    {222, &make<ToolSingleParameterReadingReplyData>, ReplyFrameTable::kDecoded},
    {224, &make<ToolStatusReadingReplyData>, ReplyFrameTable::kDecoded},
    {226, &make<CtrlStatusReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {228, &make<EventLogReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {230, &make<IOConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {232, &make<FilteredResultsReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {234, &make<DateAndTimeReadingReplyData>, ReplyFrameTable::kDecoded},
    {236, &make<PsetListReadingReplyData>, ReplyFrameTable::kDecoded},
    {238, &make<AssemblyProcessListReadingReplyData>, ReplyFrameTable::kDecoded},
    {241, &make<ResultInfoReadingReplyData>, ReplyFrameTable::kDecoded},
    {244, &make<ResultListByIDReadingReplyData>, ReplyFrameTable::kDecoded},
    {246, &make<AssemblyProcessReadingReplyData>, ReplyFrameTable::kDecoded},
    {249, &make<ResultListByDateReadingReplyData>, ReplyFrameTable::kDecoded},
    {251, &make<IdentifierTablePsetModeReadingReplyData>, ReplyFrameTable::kDecoded},
    {253, &make<FieldbusParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {255, &make<AccessManagerReadingReplyData>, ReplyFrameTable::kDecoded},
    {257, &make<KelvonetParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {259, &make<UserInfoLogStateReadingReplyData>, ReplyFrameTable::kDecoded},
    {261, &make<UserInfoLogListByIDReadingReplyData>, ReplyFrameTable::kDecoded},
    {263, &make<VwxmlParametersReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {265, &make<QuorralParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {267, &make<CharacteristicsReadingReplyData>, ReplyFrameTable::kDecoded},
    {269, &make<CustomizedProtocolParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {272, &make<APResultInfoReadingReplyData>, ReplyFrameTable::kDecoded},
    {274, &make<APResultListByDateReadingReplyData>, ReplyFrameTable::kDecoded},
    {276, &make<APResultListByIDReadingReplyData>, ReplyFrameTable::kDecoded},
    {278, &make<CableParamReadingReplyData>, ReplyFrameTable::kDecoded},
    {282, &make<DeviceSingleParameterReadingReplyData>, ReplyFrameTable::kDecoded},
    {284, &make<LocatingSystemConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {288, &make<OmBrelParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {290, &make<WuiParametersReadingReplyData>, ReplyFrameTable::kDecoded},
    {292, &make<NetworkServiceConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {294, &make<BinaryResultListByIDReadingReplyData>, ReplyFrameTable::kDecoded},
    {304, &make<IOStateReadingReplyData>, ReplyFrameTable::kDecoded},
    {306, &make<IOEventStateReadingReplyData>, ReplyFrameTable::kDecoded},
    {309, &make<AllIOEventStateReadingReplyData>, ReplyFrameTable::kDecoded},
    {315, &make<IODeviceConfigGettingListReplyData>, ReplyFrameTable::kDecoded},
    {317, &make<IODeviceConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {321, &make<TuManagerConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {323, &make<TuConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {325, &make<TuListReadingReplyData>, ReplyFrameTable::kDecoded},
    {328, &make<AutoBackupStatusReadingReplyData>, ReplyFrameTable::kDecoded},
    {330, &make<OpenProtocolConfigReply>, ReplyFrameTable::kDecoded},
    {333, &make<GeoLockPositionReadingReplyData>, ReplyFrameTable::kDecoded},
    {336, &make<GeoLockPositionsListReadingReplyData>, ReplyFrameTable::kDecoded},
    {339, &make<GeoLockLastPositionReadingReplyData>, ReplyFrameTable::kDecoded},
    {342, &make<PingReadingReplyData>, ReplyFrameTable::kDecoded},
    {344, &make<PsetInfoListReadingReplyData>, ReplyFrameTable::kDecoded},
    {348, &make<APInfoListReadingReplyData>, ReplyFrameTable::kDecoded},
    {355, &make<WorkingAreaMacAddressReadingReplyData>, ReplyFrameTable::kDecoded},
    {358, &make<LocatingSystemAnchorCommStatusReplyData>, ReplyFrameTable::kDecoded},
    {367, &make<DriveParamReadingReplyData>, ReplyFrameTable::kDecoded},
    {369, &make<UserInfoLogListByTUReadingReplyData>, ReplyFrameTable::kDecoded},
    {371, &make<KravionSystemConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {379, &make<GeoLocKravionLastPositionReadingReplyData>, ReplyFrameTable::kDecoded},
    {383, &make<ConfigChangeTraceabilityReadingReplyData>, ReplyFrameTable::kDecoded},
    {385, &make<TUTypesListReadingReplyData>, ReplyFrameTable::kDecoded},
    {387, &make<IODevCommunicationGeneralConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {395, &make<VortelHeadListReadingReplyData>, ReplyFrameTable::kDecoded},
    {397, &make<VortelHeadConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {399, &make<OPCUAConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {1029, &make<ToolEEPROMReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {1040, &make<LedPatternReadingReplyData>, ReplyFrameTable::kConstructorOnly},
    {1042, &make<BinaryInfoReadingReplyData>, ReplyFrameTable::kDecoded},
    {1057, &make<ReportFormatReadingReplyData>, ReplyFrameTable::kDecoded},
    {1059, &make<ReportFormatListReadingReplyData>, ReplyFrameTable::kDecoded},
    {1064, &make<IdentifierTableControllerReadingReplyData>, ReplyFrameTable::kDecoded},
    {1067, &make<CountersReadingReplyData>, ReplyFrameTable::kDecoded},
    {1072, &make<AdvancedDiagnosticReadingReplyData>, ReplyFrameTable::kDecoded},
    {1081, &make<GetDumpInfoReadingReplyData>, ReplyFrameTable::kDecoded},
    {8001, &make<TessenConfigInfoListReadingReplyData>, ReplyFrameTable::kDecoded},
    {8003, &make<TessenConfigReadingReplyData>, ReplyFrameTable::kDecoded},
    {5, nullptr, ReplyFrameTable::kWithoutPayload},
    {6, nullptr, ReplyFrameTable::kEchoReply},
    {286, nullptr, ReplyFrameTable::kWithdrawn},
    {302, nullptr, ReplyFrameTable::kConstructorOnly},
    {1031, nullptr, ReplyFrameTable::kConstructorOnly},
    // Events.
    {17, &make<SubscriptionEventData>, ReplyFrameTable::kDecoded},
    {50, &make<PsetSelectedEventData>, ReplyFrameTable::kDecoded},
    {51, &make<AssemblyProcessSelectedEventData>, ReplyFrameTable::kDecoded},
    {52, &make<AssemblyProcessStatusEventData>, ReplyFrameTable::kDecoded},
    {59, &make<DisplayUserInfoEventData>, ReplyFrameTable::kDecoded},
    {60, &make<ClearUserInfoEventData>, ReplyFrameTable::kDecoded},
    {61, &make<UserInfoEventData>, ReplyFrameTable::kDecoded},
    {62, &make<UserInfoAcknowledgeEventData>, ReplyFrameTable::kDecoded},
    {64, &make<USBKeyAttachedEventData>, ReplyFrameTable::kDecoded},
    {65, &make<USBKeyDetachedEventData>, ReplyFrameTable::kDecoded},
    {66, &make<UserAccessLevelEventData>, ReplyFrameTable::kDecoded},
    {67, &make<GeneralParamEventData>, ReplyFrameTable::kDecoded},
    {68, &make<TightUnitEventData>, ReplyFrameTable::kDecoded},
    {69, &make<AccessManagerEventData>, ReplyFrameTable::kDecoded},
    {70, &make<TuConfigEventData>, ReplyFrameTable::kDecoded},
    {71, &make<FieldbusDataModificationEventData>, ReplyFrameTable::kDecoded},
    {72, &make<FieldbusConnectionStatusEventData>, ReplyFrameTable::kDecoded},
    {73, &make<ControllerCharacteristicsEventData>, ReplyFrameTable::kDecoded},
    {74, &make<FieldbusParametersEventData>, ReplyFrameTable::kConstructorOnly},
    {75, &make<ProtocolActivatedStatusEventData>, ReplyFrameTable::kDecoded},
    {76, &make<ProtocolConnectedStatusEventData>, ReplyFrameTable::kDecoded},
    {77, &make<ToolConnectedEventData>, ReplyFrameTable::kDecoded},
    {78, &make<GeneralBoxParamEventData>, ReplyFrameTable::kDecoded},
    {79, &make<CurveEventData>, ReplyFrameTable::kDecoded},
    {80, &make<PlexruleEventData>, ReplyFrameTable::kDecoded},
    {81, &make<CurveBinaryEventData>, ReplyFrameTable::kDecoded},
    {82, &make<ResultBinaryEventData>, ReplyFrameTable::kDecoded},
    {83, &make<SynchronizationStatusEventData>, ReplyFrameTable::kDecoded},
    {84, &make<ProgressionStatusEventData>, ReplyFrameTable::kDecoded},
    {85, &make<RunningModeEventData>, ReplyFrameTable::kDecoded},
    {87, &make<RIMStatusEventData>, ReplyFrameTable::kDecoded},
    {88, &make<LocatingSystemStatusEventData>, ReplyFrameTable::kDecoded},
    {90, &make<LocatingSystemConfigEventData>, ReplyFrameTable::kDecoded},
    {126, &make<ToolAvailableForPairingEventData>, ReplyFrameTable::kDecoded},
    {128, &make<ToolPairingStatusEventData>, ReplyFrameTable::kDecoded},
    {352, &make<PlexruleStatusEventData>, ReplyFrameTable::kDecoded},
    {363, &make<VirtualCableLearningModeCheckStatusEventData>, ReplyFrameTable::kDecoded},
    {364, &make<DriveConnectedEventData>, ReplyFrameTable::kDecoded},
    {365, &make<CableConnectedEventData>, ReplyFrameTable::kDecoded},
    {373, &make<WriteTokenEventData>, ReplyFrameTable::kDecoded},
    {374, &make<KravionSystemStatusEventData>, ReplyFrameTable::kDecoded},
    {377, &make<PINCodeUserAccessLevelEventData>, ReplyFrameTable::kDecoded},
    {392, &make<AccessControlStatusEventData>, ReplyFrameTable::kDecoded},
    {1078, &make<IdentifierDisplayEventData>, ReplyFrameTable::kDecoded},
    {8005, &make<TessenConfigChangedEventData>, ReplyFrameTable::kDecoded},
};

// Rows of the form {frame id, last version of the first class, make<First>, "Instanciate First",
// make<Second>, "Instanciate Second"}; the table ends with the row of frame id 0.
const ReplyFrameTable::VersionedRow kVersionedRows[] = {
    {63, 3, &make<ToolServiceLockStatusEventDataV3>, "Instanciate ToolServiceLockStatusEventDataV3",
     &make<ToolServiceLockStatusEventDataV4>, "Instanciate ToolServiceLockStatusEventDataV4"},
    {0, 0, nullptr, nullptr, nullptr, nullptr},
};
} // namespace

const ReplyFrameTable::Row* ReplyFrameTable::rows(std::size_t& count)
{
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

const ReplyFrameTable::VersionedRow* ReplyFrameTable::versionedRows(std::size_t& count)
{
    count = sizeof kVersionedRows / sizeof kVersionedRows[0] - 1;
    return kVersionedRows;
}

const ReplyFrameTable::Row* ReplyFrameTable::find(int32_t frameId)
{
    for (const Row& row : kRows)
        if (row.frameId == frameId)
            return &row;
    return nullptr;
}

const ReplyFrameTable::VersionedRow* ReplyFrameTable::findVersioned(int32_t frameId)
{
    for (const VersionedRow* row = kVersionedRows; row->frameId != 0; ++row)
        if (row->frameId == frameId)
            return row;
    return nullptr;
}
