// Every reply class of the frame table goes through its encoding and back through the incoming frame with
// equal fields, at each protocol version where its form changes; the classes that are never received refuse
// even their own encoding.
#include "protocol/FrameFromKelvo3.h"
#include "protocol/ReplyFrameTable.h"
#include "protocol/APInfoListReadingReplyData.h"
#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByDateReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/AccessManagerAckData.h"
#include "protocol/AccessManagerReadingReplyData.h"
#include "protocol/AcknowledgeData.h"
#include "protocol/AdvancedDiagnosticReadingReplyData.h"
#include "protocol/AllIOEventStateReadingReplyData.h"
#include "protocol/AssemblyProcessListReadingReplyData.h"
#include "protocol/AssemblyProcessReadingReplyData.h"
#include "protocol/AutoBackupStatusReadingReplyData.h"
#include "protocol/BinaryInfoReadingReplyData.h"
#include "protocol/BinaryResultListByIDReadingReplyData.h"
#include "protocol/CableParamReadingReplyData.h"
#include "protocol/CharacteristicsReadingReplyData.h"
#include "protocol/ConfigChangeTraceabilityReadingReplyData.h"
#include "protocol/CountersReadingReplyData.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/CtrlStatusReadingReplyData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/CustomizedProtocolParametersReadingReplyData.h"
#include "protocol/DateAndTimeReadingReplyData.h"
#include "protocol/DeviceSingleParameterReadingReplyData.h"
#include "protocol/DriveParamReadingReplyData.h"
#include "protocol/EndFittingConfigReadingReplyData.h"
#include "protocol/EndFittingListReadingReplyData.h"
#include "protocol/EndSessionAcknowledgeData.h"
#include "protocol/EventLogReadingReplyData.h"
#include "protocol/FieldbusParametersReadingReplyData.h"
#include "protocol/FileRequestReplyData.h"
#include "protocol/FilteredResultsReadingReplyData.h"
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
#include "protocol/IdentifierTableControllerReadingReplyData.h"
#include "protocol/IdentifierTablePsetModeReadingReplyData.h"
#include "protocol/KelvonetParametersReadingReplyData.h"
#include "protocol/KravionSystemConfigReadingReplyData.h"
#include "protocol/LedPatternReadingReplyData.h"
#include "protocol/LocatingSystemAnchorCommStatusReplyData.h"
#include "protocol/LocatingSystemConfigReadingReplyData.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/NetworkServiceConfigReadingReplyData.h"
#include "protocol/OPCUAConfigReadingReplyData.h"
#include "protocol/OmBrelParametersReadingReplyData.h"
#include "protocol/OpenProtocolConfigReply.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/PeriphConfigReadingReplyData.h"
#include "protocol/PingReadingReplyData.h"
#include "protocol/PsetInfoListReadingReplyData.h"
#include "protocol/PsetListReadingReplyData.h"
#include "protocol/QuorralParametersReadingReplyData.h"
#include "protocol/RemovableAccessoryConfigReadingReplyData.h"
#include "protocol/ReportFormatListReadingReplyData.h"
#include "protocol/ReportFormatReadingReplyData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByDateReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/ResultReadingReplyData.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "protocol/StartSessionAcknowledgeData.h"
#include "protocol/TUAvailableReadingReplyData.h"
#include "protocol/TUListAvailableForPairingReadingReplyData.h"
#include "protocol/TUTypesListReadingReplyData.h"
#include "protocol/TessenConfigInfoListReadingReplyData.h"
#include "protocol/TessenConfigReadingReplyData.h"
#include "protocol/ToolEEPROMReadingReplyData.h"
#include "protocol/ToolSingleParameterReadingReplyData.h"
#include "protocol/ToolStatusReadingReplyData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuListReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/UserInfoLogListByIDReadingReplyData.h"
#include "protocol/UserInfoLogListByTUReadingReplyData.h"
#include "protocol/UserInfoLogStateReadingReplyData.h"
#include "protocol/VortelHeadConfigReadingReplyData.h"
#include "protocol/VortelHeadListReadingReplyData.h"
#include "protocol/VwxmlParametersReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "protocol/WorkingAreaMacAddressReadingReplyData.h"
#include "protocol/WuiParametersReadingReplyData.h"
#include "protocol/AccessControlStatusEventData.h"
#include "protocol/AccessManagerEventData.h"
#include "protocol/AssemblyProcessSelectedEventData.h"
#include "protocol/AssemblyProcessStatusEventData.h"
#include "protocol/CableConnectedEventData.h"
#include "protocol/ClearUserInfoEventData.h"
#include "protocol/ControllerCharacteristicsEventData.h"
#include "protocol/CurveBinaryEventData.h"
#include "protocol/CurveEventData.h"
#include "protocol/DisplayUserInfoEventData.h"
#include "protocol/DriveConnectedEventData.h"
#include "protocol/FieldbusConnectionStatusEventData.h"
#include "protocol/FieldbusDataModificationEventData.h"
#include "protocol/FieldbusParametersEventData.h"
#include "protocol/ForceInputEventRequestReplyData.h"
#include "protocol/GeneralBoxParamEventData.h"
#include "protocol/GeneralParamEventData.h"
#include "protocol/IdentifierDisplayEventData.h"
#include "protocol/KravionSystemStatusEventData.h"
#include "protocol/LedStatusAcknowledgeData.h"
#include "protocol/LocatingSystemConfigEventData.h"
#include "protocol/LocatingSystemStatusEventData.h"
#include "protocol/PINCodeUserAccessLevelEventData.h"
#include "protocol/PlexruleEventData.h"
#include "protocol/PlexruleStatusEventData.h"
#include "protocol/ProgressionStatusEventData.h"
#include "protocol/ProtocolActivatedStatusEventData.h"
#include "protocol/ProtocolConnectedStatusEventData.h"
#include "protocol/PsetSelectedEventData.h"
#include "protocol/RIMStatusEventData.h"
#include "protocol/ResultBinaryEventData.h"
#include "protocol/RunningModeEventData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/SynchronizationStatusEventData.h"
#include "protocol/TessenConfigChangedEventData.h"
#include "protocol/TightUnitEventData.h"
#include "protocol/ToolAvailableForPairingEventData.h"
#include "protocol/ToolCalibrationAcknowledgeData.h"
#include "protocol/ToolConnectedEventData.h"
#include "protocol/ToolGyroCalibrationAcknowledgeData.h"
#include "protocol/ToolPairingStatusEventData.h"
#include "protocol/ToolServiceLockStatusEventDataV3.h"
#include "protocol/ToolServiceLockStatusEventDataV4.h"
#include "protocol/ToolStartMotorAlignAcknowledgeData.h"
#include "protocol/TuConfigEventData.h"
#include "protocol/USBKeyAttachedEventData.h"
#include "protocol/USBKeyDetachedEventData.h"
#include "protocol/UserAccessLevelEventData.h"
#include "protocol/UserInfoAcknowledgeEventData.h"
#include "protocol/UserInfoEventData.h"
#include "protocol/VirtualCableLearningModeAccessReplyData.h"
#include "protocol/VirtualCableLearningModeCheckStatusEventData.h"
#include "protocol/VirtualCableLearningModeRecStopReplyData.h"
#include "protocol/WriteTokenEventData.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Gives the bytes to a received frame of that id and version; the payload it holds afterwards, or null.
Kelvo3FrameData* receive(FrameFromKelvo3& frame, int32_t frameId, int32_t version, const RhpBinary& bytes)
{
    frame.getFrameHeader().setFrameId(frameId);
    frame.getFrameHeader().setProtocolVersion(version);
    frame.getFrameHeader().setPayloadLength(static_cast<int32_t>(bytes.getLength()));
    std::vector<char> copy(bytes.getData(), bytes.getData() + bytes.getLength());
    copy.push_back('\0');
    if (frame.decodeData(copy.data(), static_cast<int32_t>(bytes.getLength())) != 0)
        return nullptr;
    return frame.getPayload();
}

template <typename T>
T* built(FrameFromKelvo3& frame)
{
    return dynamic_cast<T*>(frame.getPayload());
}

// A class with a field table: every field filled, encoded, received, compared field by field.
// Two fillings, so that each flag is seen set and cleared.
template <typename T>
void tableTrip(int32_t frameId, int32_t version)
{
    bool differed = false;
    for (const uint32_t seed : {2u * static_cast<uint32_t>(frameId), 2u * static_cast<uint32_t>(frameId) + 1u}) {
        FrameFromKelvo3 sent(1, version, frameId);
        T* original = built<T>(sent);
        ASSERT_NE(original, nullptr);
        original->fillFields(seed);
        ASSERT_TRUE(original->isEncodable());
        FrameFromKelvo3 frame;
        T* copy = dynamic_cast<T*>(receive(frame, frameId, version, original->encodeBinary()));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->fieldsEqual(*original));
        T defaults;
        defaults.setProtocolVersion(version);
        differed = differed || !defaults.fieldsEqual(*original);
    }
    EXPECT_TRUE(differed) << "the filled values must differ from the defaults";
}

// A serialised-object class: every attribute generated, encoded, received, compared by its class table.
template <typename T>
void serializedTrip(int32_t frameId, int32_t version)
{
    FrameFromKelvo3 sent(1, version, frameId);
    T* original = built<T>(sent);
    ASSERT_NE(original, nullptr);
    original->fillWithGeneratedValues(static_cast<uint32_t>(frameId));
    FrameFromKelvo3 frame;
    T* copy = dynamic_cast<T*>(receive(frame, frameId, version, original->encodeBinary()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->tableEquals(*original));
    EXPECT_FALSE(T().tableEquals(*original)) << "the generated values must differ from the defaults";
}

// A class the client never receives: its own encoding is refused.
template <typename T>
void neverReceived(int32_t frameId, int32_t version)
{
    FrameFromKelvo3 sent(1, version, frameId);
    ASSERT_NE(built<T>(sent), nullptr);
    RhpBinary bytes = sent.getPayload()->encodeBinary();
    std::vector<char> copy(bytes.getData(), bytes.getData() + bytes.getLength());
    copy.push_back('\0');
    EXPECT_EQ(sent.getPayload()->decode(copy.data(), static_cast<int32_t>(bytes.getLength())), -1);
}

const std::vector<int32_t> kCurrentVersion = {10};

struct TripRow {
    int32_t frameId;
    std::function<void(int32_t, int32_t)> trip;
    std::vector<int32_t> versions;
};

RhpBinary bytesOf(const std::string& s)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(s.data()), static_cast<uint32_t>(s.size()));
}

const std::vector<TripRow>& tripRows()
{
    static const std::vector<TripRow> rows = {
        {101, &tableTrip<AcknowledgeData>, kCurrentVersion},
        {2, &tableTrip<StartSessionAcknowledgeData>, kCurrentVersion},
        {4, &tableTrip<EndSessionAcknowledgeData>, kCurrentVersion},
        {16, &tableTrip<FileRequestReplyData>, kCurrentVersion},
        {1009, &tableTrip<AccessManagerAckData>, kCurrentVersion},
        {1034, &tableTrip<ToolStartMotorAlignAcknowledgeData>, kCurrentVersion},
        {1037, &tableTrip<ToolCalibrationAcknowledgeData>, kCurrentVersion},
        {1077, &tableTrip<ToolGyroCalibrationAcknowledgeData>, kCurrentVersion},
        {346, &tableTrip<ForceInputEventRequestReplyData>, kCurrentVersion},
        {360, &tableTrip<VirtualCableLearningModeAccessReplyData>, kCurrentVersion},
        {362, &tableTrip<VirtualCableLearningModeRecStopReplyData>, kCurrentVersion},
        {14, &tableTrip<TUAvailableReadingReplyData>, kCurrentVersion},
        {130, &tableTrip<TUListAvailableForPairingReadingReplyData>, kCurrentVersion},
        {137, &tableTrip<EndFittingListReadingReplyData>, kCurrentVersion},
        {204, &tableTrip<CtrlGenParamReadingReplyData>, kCurrentVersion},
        {206, &tableTrip<UnitParamReadingReplyData>, kCurrentVersion},
        {210, &tableTrip<NetworkConfigReadingReplyData>, kCurrentVersion},
        {212, &tableTrip<PeriphConfigReadingReplyData>, kCurrentVersion},
        {214, &tableTrip<PSetReadingReplyData>, kCurrentVersion},
        {216, &tableTrip<ResultReadingReplyData>, kCurrentVersion},
        {218, &tableTrip<CurveListsReadingReplyData>, kCurrentVersion},
        {220, &tableTrip<CurveReadingReplyData>, kCurrentVersion},
        {222, &tableTrip<ToolSingleParameterReadingReplyData>, kCurrentVersion},
        {230, &tableTrip<IOConfigReadingReplyData>, kCurrentVersion},
        {234, &tableTrip<DateAndTimeReadingReplyData>, kCurrentVersion},
        {236, &tableTrip<PsetListReadingReplyData>, kCurrentVersion},
        {238, &tableTrip<AssemblyProcessListReadingReplyData>, kCurrentVersion},
        {241, &tableTrip<ResultInfoReadingReplyData>, kCurrentVersion},
        {246, &tableTrip<AssemblyProcessReadingReplyData>, kCurrentVersion},
        {249, &tableTrip<ResultListByDateReadingReplyData>, kCurrentVersion},
        {251, &tableTrip<IdentifierTablePsetModeReadingReplyData>, kCurrentVersion},
        {253, &tableTrip<FieldbusParametersReadingReplyData>, kCurrentVersion},
        {255, &tableTrip<AccessManagerReadingReplyData>, kCurrentVersion},
        {257, &tableTrip<KelvonetParametersReadingReplyData>, kCurrentVersion},
        {259, &tableTrip<UserInfoLogStateReadingReplyData>, kCurrentVersion},
        {265, &tableTrip<QuorralParametersReadingReplyData>, kCurrentVersion},
        {267, &tableTrip<CharacteristicsReadingReplyData>, kCurrentVersion},
        {269, &tableTrip<CustomizedProtocolParametersReadingReplyData>, kCurrentVersion},
        {272, &tableTrip<APResultInfoReadingReplyData>, kCurrentVersion},
        {274, &tableTrip<APResultListByDateReadingReplyData>, kCurrentVersion},
        {276, &tableTrip<APResultListByIDReadingReplyData>, kCurrentVersion},
        {278, &tableTrip<CableParamReadingReplyData>, kCurrentVersion},
        {282, &tableTrip<DeviceSingleParameterReadingReplyData>, kCurrentVersion},
        {284, &tableTrip<LocatingSystemConfigReadingReplyData>, kCurrentVersion},
        {288, &tableTrip<OmBrelParametersReadingReplyData>, kCurrentVersion},
        {290, &tableTrip<WuiParametersReadingReplyData>, kCurrentVersion},
        {292, &tableTrip<NetworkServiceConfigReadingReplyData>, kCurrentVersion},
        {304, &tableTrip<IOStateReadingReplyData>, kCurrentVersion},
        {306, &tableTrip<IOEventStateReadingReplyData>, kCurrentVersion},
        {309, &tableTrip<AllIOEventStateReadingReplyData>, kCurrentVersion},
        {315, &tableTrip<IODeviceConfigGettingListReplyData>, kCurrentVersion},
        {317, &tableTrip<IODeviceConfigReadingReplyData>, kCurrentVersion},
        {321, &tableTrip<TuManagerConfigReadingReplyData>, kCurrentVersion},
        {323, &tableTrip<TuConfigReadingReplyData>, kCurrentVersion},
        {325, &tableTrip<TuListReadingReplyData>, kCurrentVersion},
        {328, &tableTrip<AutoBackupStatusReadingReplyData>, kCurrentVersion},
        {330, &tableTrip<OpenProtocolConfigReply>, kCurrentVersion},
        {333, &tableTrip<GeoLockPositionReadingReplyData>, kCurrentVersion},
        {336, &tableTrip<GeoLockPositionsListReadingReplyData>, kCurrentVersion},
        {339, &tableTrip<GeoLockLastPositionReadingReplyData>, kCurrentVersion},
        {344, &tableTrip<PsetInfoListReadingReplyData>, kCurrentVersion},
        {348, &tableTrip<APInfoListReadingReplyData>, kCurrentVersion},
        {355, &tableTrip<WorkingAreaMacAddressReadingReplyData>, kCurrentVersion},
        {358, &tableTrip<LocatingSystemAnchorCommStatusReplyData>, kCurrentVersion},
        {371, &tableTrip<KravionSystemConfigReadingReplyData>, kCurrentVersion},
        {383, &tableTrip<ConfigChangeTraceabilityReadingReplyData>, kCurrentVersion},
        {385, &tableTrip<TUTypesListReadingReplyData>, kCurrentVersion},
        {387, &tableTrip<IODevCommunicationGeneralConfigReadingReplyData>, kCurrentVersion},
        {395, &tableTrip<VortelHeadListReadingReplyData>, kCurrentVersion},
        {399, &tableTrip<OPCUAConfigReadingReplyData>, kCurrentVersion},
        {1042, &tableTrip<BinaryInfoReadingReplyData>, kCurrentVersion},
        {1057, &tableTrip<ReportFormatReadingReplyData>, kCurrentVersion},
        {1059, &tableTrip<ReportFormatListReadingReplyData>, kCurrentVersion},
        {1064, &tableTrip<IdentifierTableControllerReadingReplyData>, kCurrentVersion},
        {1067, &tableTrip<CountersReadingReplyData>, kCurrentVersion},
        {1072, &tableTrip<AdvancedDiagnosticReadingReplyData>, kCurrentVersion},
        {125, &serializedTrip<RemovableAccessoryConfigReadingReplyData>, kCurrentVersion},
        {139, &serializedTrip<EndFittingConfigReadingReplyData>, kCurrentVersion},
        {202, &serializedTrip<WorkGroupConfigReadingReplyData>, kCurrentVersion},
        {342, &serializedTrip<PingReadingReplyData>, kCurrentVersion},
        {367, &serializedTrip<DriveParamReadingReplyData>, kCurrentVersion},
        {379, &serializedTrip<GeoLocKravionLastPositionReadingReplyData>, kCurrentVersion},
        {397, &serializedTrip<VortelHeadConfigReadingReplyData>, kCurrentVersion},
        {1081, &serializedTrip<GetDumpInfoReadingReplyData>, kCurrentVersion},
        {8001, &serializedTrip<TessenConfigInfoListReadingReplyData>, kCurrentVersion},
        {8003, &serializedTrip<TessenConfigReadingReplyData>, kCurrentVersion},
        // Events: text ones through their field tables, serialised ones through their class tables.
        {50, &tableTrip<PsetSelectedEventData>, kCurrentVersion},
        {51, &tableTrip<AssemblyProcessSelectedEventData>, kCurrentVersion},
        {52, &tableTrip<AssemblyProcessStatusEventData>, kCurrentVersion},
        {59, &tableTrip<DisplayUserInfoEventData>, kCurrentVersion},
        {61, &tableTrip<UserInfoEventData>, kCurrentVersion},
        {62, &tableTrip<UserInfoAcknowledgeEventData>, kCurrentVersion},
        {64, &tableTrip<USBKeyAttachedEventData>, kCurrentVersion},
        {65, &tableTrip<USBKeyDetachedEventData>, kCurrentVersion},
        {66, &tableTrip<UserAccessLevelEventData>, kCurrentVersion},
        {67, &tableTrip<GeneralParamEventData>, kCurrentVersion},
        {68, &tableTrip<TightUnitEventData>, kCurrentVersion},
        {69, &tableTrip<AccessManagerEventData>, kCurrentVersion},
        {70, &tableTrip<TuConfigEventData>, kCurrentVersion},
        {71, &tableTrip<FieldbusDataModificationEventData>, kCurrentVersion},
        {72, &tableTrip<FieldbusConnectionStatusEventData>, kCurrentVersion},
        {73, &tableTrip<ControllerCharacteristicsEventData>, kCurrentVersion},
        {75, &tableTrip<ProtocolActivatedStatusEventData>, kCurrentVersion},
        {76, &tableTrip<ProtocolConnectedStatusEventData>, kCurrentVersion},
        {77, &tableTrip<ToolConnectedEventData>, kCurrentVersion},
        {78, &tableTrip<GeneralBoxParamEventData>, kCurrentVersion},
        {79, &tableTrip<CurveEventData>, kCurrentVersion},
        {80, &tableTrip<PlexruleEventData>, kCurrentVersion},
        {83, &tableTrip<SynchronizationStatusEventData>, kCurrentVersion},
        {84, &tableTrip<ProgressionStatusEventData>, kCurrentVersion},
        {85, &tableTrip<RunningModeEventData>, kCurrentVersion},
        {87, &tableTrip<RIMStatusEventData>, kCurrentVersion},
        {88, &tableTrip<LocatingSystemStatusEventData>, kCurrentVersion},
        {90, &tableTrip<LocatingSystemConfigEventData>, kCurrentVersion},
        {126, &tableTrip<ToolAvailableForPairingEventData>, kCurrentVersion},
        {128, &tableTrip<ToolPairingStatusEventData>, kCurrentVersion},
        {352, &tableTrip<PlexruleStatusEventData>, kCurrentVersion},
        {363, &tableTrip<VirtualCableLearningModeCheckStatusEventData>, kCurrentVersion},
        {364, &tableTrip<DriveConnectedEventData>, kCurrentVersion},
        {365, &tableTrip<CableConnectedEventData>, kCurrentVersion},
        {373, &tableTrip<WriteTokenEventData>, kCurrentVersion},
        {374, &tableTrip<KravionSystemStatusEventData>, kCurrentVersion},
        {377, &tableTrip<PINCodeUserAccessLevelEventData>, kCurrentVersion},
        {392, &tableTrip<AccessControlStatusEventData>, kCurrentVersion},
        {1078, &tableTrip<IdentifierDisplayEventData>, kCurrentVersion},
        {17, &serializedTrip<SubscriptionEventData>, kCurrentVersion},
        {81, &serializedTrip<CurveBinaryEventData>, kCurrentVersion},
        {82, &serializedTrip<ResultBinaryEventData>, kCurrentVersion},
        {8005, &serializedTrip<TessenConfigChangedEventData>, kCurrentVersion},
        // The lock status: three text fields up to version 3, the serialised status from version 4 on.
        {63,
         [](int32_t frameId, int32_t version) {
             if (version <= 3)
                 tableTrip<ToolServiceLockStatusEventDataV3>(frameId, version);
             else
                 serializedTrip<ToolServiceLockStatusEventDataV4>(frameId, version);
         },
         {-1, 3, 4, 10}},
        // No field: nothing written, the empty payload received.
        {60,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             ASSERT_NE(built<ClearUserInfoEventData>(sent), nullptr);
             EXPECT_EQ(sent.getPayload()->encodeBinary().getLength(), 0u);
             FrameFromKelvo3 frame;
             EXPECT_NE(dynamic_cast<ClearUserInfoEventData*>(receive(frame, frameId, version, RhpBinary())), nullptr);
         },
         kCurrentVersion},
        // Made for a frame built to be sent only: its own encoding reads back, but a received frame is unknown.
        {74,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<FieldbusParametersEventData>(sent);
             ASSERT_NE(original, nullptr);
             original->fillFields(5);
             RhpBinary bytes = original->encodeBinary();
             std::vector<char> copy(bytes.getData(), bytes.getData() + bytes.getLength());
             copy.push_back('\0');
             FieldbusParametersEventData read;
             ASSERT_EQ(read.decode(copy.data(), static_cast<int32_t>(bytes.getLength())), 0);
             EXPECT_TRUE(read.fieldsEqual(*original));
             FrameFromKelvo3 frame;
             EXPECT_EQ(receive(frame, frameId, version, bytes), nullptr);
         },
         kCurrentVersion},
        // Received as sent, the default reply as well as a filled one.
        {1006,
         [](int32_t frameId, int32_t version) {
             for (const bool filled : {false, true}) {
                 FrameFromKelvo3 sent(1, version, frameId);
                 auto* original = built<IdentificationAcknowledgeData>(sent);
                 ASSERT_NE(original, nullptr);
                 if (filled) {
                     original->setBWrite(true);
                     original->setIFirstValue(-3);
                     original->setSFirstText("first");
                     original->setLTexts({"a", "b", "c"});
                 }
                 FrameFromKelvo3 frame;
                 auto* copy = dynamic_cast<IdentificationAcknowledgeData*>(
                     receive(frame, frameId, version, original->encodeBinary()));
                 ASSERT_NE(copy, nullptr);
                 const auto text = [](const RhpBinary& b) {
                     return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
                 };
                 EXPECT_EQ(text(copy->encodeBinary()), text(original->encodeBinary()));
                 EXPECT_EQ(copy->getLTexts().getCount(), original->getLTexts().getCount());
             }
         },
         kCurrentVersion},
        {226, &neverReceived<CtrlStatusReadingReplyData>, kCurrentVersion},
        {228, &neverReceived<EventLogReadingReplyData>, kCurrentVersion},
        {232, &neverReceived<FilteredResultsReadingReplyData>, kCurrentVersion},
        {263, &neverReceived<VwxmlParametersReadingReplyData>, kCurrentVersion},
        {1029, &neverReceived<ToolEEPROMReadingReplyData>, kCurrentVersion},
        {1040, &neverReceived<LedPatternReadingReplyData>, kCurrentVersion},
        {1038, &neverReceived<LedStatusAcknowledgeData>, kCurrentVersion},
        // Flag E from version 8 on, the status text from version 10 on.
        {224, &tableTrip<ToolStatusReadingReplyData>, {-1, 3, 7, 8, 9, 10}},
        // Two text fields up to version 8, the serialised object from version 9 on.
        {208,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<SpindleParamReadingReplyData>(sent);
             ASSERT_NE(original, nullptr);
             original->setUnitId(-12);
             original->setData("<ToolParameters>");
             original->setBinaryToolParameters(bytesOf(std::string("\x01\x00\x10z", 4)));
             FrameFromKelvo3 frame;
             auto* copy = dynamic_cast<SpindleParamReadingReplyData*>(
                 receive(frame, frameId, version, original->encodeBinary()));
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(copy->getUnitId(), -12);
             if (version >= SpindleParamReadingReplyData::kFirstSerializedVersion) {
                 EXPECT_EQ(copy->getBinaryToolParameters(), original->getBinaryToolParameters());
                 EXPECT_EQ(copy->getData(), "");
             } else {
                 EXPECT_EQ(copy->getData(), "<ToolParameters>");
                 EXPECT_EQ(copy->getBinaryToolParameters().getLength(), 0u);
             }
         },
         {-1, 8, 9, 10}},
        // The byte form carries the binary result buffer where the text form has the payload text.
        {244,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<ResultListByIDReadingReplyData>(sent);
             ASSERT_NE(original, nullptr);
             original->fillFields(3);
             original->setBinaryResult(bytesOf("<Result>\n__Ident : 0"));
             FrameFromKelvo3 frame;
             auto* copy = dynamic_cast<ResultListByIDReadingReplyData*>(
                 receive(frame, frameId, version, original->encodeBinary()));
             ASSERT_NE(copy, nullptr);
             original->setData("<Result>\n__Ident : 0");
             EXPECT_TRUE(copy->fieldsEqual(*original));
         },
         kCurrentVersion},
        // Raw bytes of any value.
        {294,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<BinaryResultListByIDReadingReplyData>(sent);
             ASSERT_NE(original, nullptr);
             original->setBytes(bytesOf(std::string("\x00\x10\xff\x10", 4)));
             FrameFromKelvo3 frame;
             auto* copy = dynamic_cast<BinaryResultListByIDReadingReplyData*>(
                 receive(frame, frameId, version, original->encodeBinary()));
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(copy->getBytes(), original->getBytes());
         },
         kCurrentVersion},
        {369,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<UserInfoLogListByTUReadingReplyData>(sent);
             ASSERT_NE(original, nullptr);
             original->setBytes(bytesOf(std::string("\x10\x00a", 3)));
             FrameFromKelvo3 frame;
             auto* copy = dynamic_cast<UserInfoLogListByTUReadingReplyData*>(
                 receive(frame, frameId, version, original->encodeBinary()));
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(copy->getBytes(), original->getBytes());
         },
         kCurrentVersion},
        // Four integers, the size and that many bytes of any value.
        {261,
         [](int32_t frameId, int32_t version) {
             FrameFromKelvo3 sent(1, version, frameId);
             auto* original = built<UserInfoLogListByIDReadingReplyData>(sent);
             ASSERT_NE(original, nullptr);
             original->setIFirstValue(-1);
             original->setISecondValue(2);
             original->setIThirdValue(3);
             original->setIFourthValue(4);
             original->setLog(bytesOf(std::string("A\x00\x10"
                                                  "B",
                                                  4)));
             original->setUiLogSize(4);
             FrameFromKelvo3 frame;
             auto* copy = dynamic_cast<UserInfoLogListByIDReadingReplyData*>(
                 receive(frame, frameId, version, original->encodeBinary()));
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(copy->getIFirstValue(), -1);
             EXPECT_EQ(copy->getIFourthValue(), 4);
             EXPECT_EQ(copy->getUiLogSize(), 4u);
             EXPECT_EQ(copy->getLog(), original->getLog());
             EXPECT_EQ(copy->getData(), "A");
         },
         kCurrentVersion},
    };
    return rows;
}

class ReplyRoundTrip : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST_F(ReplyRoundTrip, EveryClassOfTheTableAtEachVersionOfItsForm)
{
    std::set<int32_t> covered;
    for (const TripRow& row : tripRows()) {
        EXPECT_TRUE(covered.insert(row.frameId).second) << "frame id twice: " << row.frameId;
        for (const int32_t version : row.versions) {
            SCOPED_TRACE(testing::Message() << "frame " << row.frameId << " version " << version);
            row.trip(row.frameId, version);
        }
    }
    // Every row of the table that has a class is covered, and every frame id chosen by protocol version.
    std::size_t versioned = 0;
    const ReplyFrameTable::VersionedRow* versionedRows = ReplyFrameTable::versionedRows(versioned);
    for (std::size_t i = 0; i < versioned; ++i)
        EXPECT_EQ(covered.count(versionedRows[i].frameId), 1u)
            << "no round trip for frame " << versionedRows[i].frameId;
    std::size_t count = 0;
    const ReplyFrameTable::Row* rows = ReplyFrameTable::rows(count);
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].make != nullptr) {
            EXPECT_EQ(covered.count(rows[i].frameId), 1u) << "no round trip for frame " << rows[i].frameId;
        }
}
