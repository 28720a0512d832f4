// The request frame table: every row makes its class for sending and for decoding (or nothing where the row
// says so); the frame's construction and decoding around it, with their records.
#include "LogCapture.h"

#include "protocol/PayloadFieldLayout.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/RequestFrameTable.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace requestframetabletest {

namespace {

struct ExpectedRow {
    int32_t frameId;
    const char* sent; // null: the frame goes out as a bare header
    const char* decoded;
};

// The request classes and their frame ids, as the protocol defines them.
const ExpectedRow kExpectedRows[] = {
    {1, "StartSessionCommandRequestDataProt", "StartSessionCommandRequestDataProt"},
    {3, "EndSessionCommandRequestData", "EndSessionCommandRequestData"},
    {5, nullptr, "CommandRequestData"},
    {7, "TakeWriteTokenRequest", "CommandRequestData"},
    {8, "ReleaseWriteTokenRequest", "CommandRequestData"},
    {9, "EventSubscribeRequestData", "EventSubscribeRequestData"},
    {10, "EventUnsubscribeRequestData", "EventUnsubscribeRequestData"},
    {11, "NewEventSubscribeRequestData", "NewEventSubscribeRequestData"},
    {12, "NewEventUnsubscribeRequestData", "NewEventUnsubscribeRequestData"},
    {19, "NewEventSubscribeExtRequestData", "NewEventSubscribeExtRequestData"},
    {20, "NewEventUnsubscribeExtRequestData", "NewEventUnsubscribeExtRequestData"},
    {120, "ToolReconnectRequestData", "ToolReconnectRequestData"},
    {127, "TUSelectionForPairingRequestData", "TUSelectionForPairingRequestData"},
    {132, "VirtualCableToolAreaDefinitionRequestData", "VirtualCableToolAreaDefinitionRequestData"},
    {18, "AcknowledgeSubscriptionEventData", "AcknowledgeSubscriptionEventData"},
    {101, nullptr, "AcknowledgeRequestData"},
    {233, nullptr, "CommandRequestData"},
    {307, "IOActivateOutputCommandRequestData", "IOActivateOutputCommandRequestData"},
    {310, "ServerIdentCommandRequestData", "ServerIdentCommandRequestData"},
    {326, "FieldbusForceValueRequestData", "FieldbusForceValueRequestData"},
    {337, "GeoLockLearningModeRequestData", "GeoLockLearningModeRequestData"},
    {340, "ToolLedCommandRequestData", "ToolLedCommandRequestData"},
    {349, "SpindleCommandRequestData", "SpindleCommandRequestData"},
    {350, "TestPsetRequestData", "TestPsetRequestData"},
    {351, "ToolFanCommandRequestData", "ToolFanCommandRequestData"},
    {359, "VirtualCableLearningModeAccessRequestData", "VirtualCableLearningModeAccessRequestData"},
    {361, "VirtualCableLearningModeRecStopRequestData", "VirtualCableLearningModeRecStopRequestData"},
    {375, "KravionSystemLearningModeRequestData", "KravionSystemLearningModeRequestData"},
    {376, "PINCodeUserAccessLevelCommandData", "PINCodeUserAccessLevelCommandData"},
    {380, "ToolAccessoryCommandRequestData", "ToolAccessoryCommandRequestData"},
    {390, "AccessControlAuthenticationRequestData", "AccessControlAuthenticationRequestData"},
    {391, "AccessControlLogOutCommandRequestData", "AccessControlLogOutCommandRequestData"},
    {999, nullptr, "CommandRequestData"},
    {1000, nullptr, "CommandRequestData"},
    {1001, nullptr, "CommandRequestData"},
    {1002, nullptr, "CommandRequestData"},
    {1004, nullptr, "CommandRequestData"},
    {1005, "IdentificationCommandRequestData", "IdentificationCommandRequestData"},
    {1007, nullptr, "ChangeLanguageCommandRequestData"},
    {1008, "AccessLevelIdentificationRequestData", "AccessLevelIdentificationRequestData"},
    {1020, nullptr, "CommandRequestData"},
    {1021, nullptr, "CommandRequestData"},
    {1022, nullptr, "CommandRequestData"},
    {1023, nullptr, "CommandRequestData"},
    {1024, nullptr, "CommandRequestData"},
    {1026, nullptr, "SetAlarmsCommandRequestData"},
    {1027, nullptr, "CommandRequestData"},
    {1032, "ToolLEDTestCommandRequestData", "ToolLEDTestCommandRequestData"},
    {1033, "ToolStartMotorAlignCommandRequestData", "ToolStartMotorAlignCommandRequestData"},
    {1035, "ToolStartRunCommandRequestData", "ToolStartRunCommandRequestData"},
    {1036, "ToolCalibrationCommandRequestData", "ToolCalibrationCommandRequestData"},
    {1043, "SelectPsetCommandRequestData", "SelectPsetCommandRequestData"},
    {1044, "SelectAssemblyProcessRequestData", "SelectAssemblyProcessRequestData"},
    {1045, "UpgradeSWFromKeyCommandRequestData", "UpgradeSWFromKeyCommandRequestData"},
    {1046, "SaveParameterToKeyCommandRequestData", "SaveParameterToKeyCommandRequestData"},
    {1052, "ToolCalibrationManualTorqueValuesData", "ToolCalibrationManualTorqueValuesData"},
    {1053, "AssemblyProcessExecuteActionRequest", "AssemblyProcessExecuteActionRequest"},
    {1054, "PlexruleCommandRequestData", "PlexruleCommandRequestData"},
    {1062, "RuvexCommandRequestData", "RuvexCommandRequestData"},
    {1066, nullptr, "CommandRequestData"},
    {1068, "ToolTorqueCheckTestCommandRequestData", "ToolTorqueCheckTestCommandRequestData"},
    {1069, "ToolDoTorqueCheckCommandRequestData", "ToolDoTorqueCheckCommandRequestData"},
    {1070, "AdvancedDiagnosticRequestData", "AdvancedDiagnosticRequestData"},
    {1073, "MaintenanceCommandRequestData", "MaintenanceCommandRequestData"},
    {1074, "KelvoConfigTransferBeginRequestData", "KelvoConfigTransferBeginRequestData"},
    {1075, "KelvoConfigTransferEndRequestData", "KelvoConfigTransferEndRequestData"},
    {1076, "GyroCalibrationCommandRequestData", "GyroCalibrationCommandRequestData"},
    {1079, "DumpCommandRequestData", "DumpCommandRequestData"},
    {9993, "AcknowledgeManyUserInfosRequestData", "AcknowledgeManyUserInfosRequestData"},
    {9994, "AcknowledgeUserInfoRequestData", "AcknowledgeUserInfoRequestData"},
    {9995, nullptr, "CommandRequestData"},
    {9996, nullptr, "CommandRequestData"},
    {9997, nullptr, "CommandRequestData"},
    {9998, nullptr, "CommandRequestData"},
    {13, "TUAvailableReadingRequestData", "TUAvailableReadingRequestData"},
    {124, "RemovableAccessoryConfigReadingRequestData", "RemovableAccessoryConfigReadingRequestData"},
    {129, "TUListAvailableForPairingReadingRequestData", "TUListAvailableForPairingReadingRequestData"},
    {136, "EndFittingListReadingRequestData", "EndFittingListReadingRequestData"},
    {138, "EndFittingConfigReadingRequestData", "EndFittingConfigReadingRequestData"},
    {201, "WorkGroupConfigReadingRequestData", "WorkGroupConfigReadingRequestData"},
    {203, "CtrlGenParamReadingRequestData", "CtrlGenParamReadingRequestData"},
    {205, "UnitParamReadingRequestData", "UnitParamReadingRequestData"},
    {207, "SpindleParamReadingRequestData", "SpindleParamReadingRequestData"},
    {209, "NetworkConfigReadingRequestData", "NetworkConfigReadingRequestData"},
    {211, "PeriphConfigReadingRequestData", "PeriphConfigReadingRequestData"},
    {213, "PSetReadingRequestData", "PSetReadingRequestData"},
    {215, nullptr, "ResultReadingRequestData"},
    {217, "CurveListsReadingRequestData", "CurveListsReadingRequestData"},
    {219, "CurveReadingRequestData", "CurveReadingRequestData"},
    {221, "ToolSingleParameterReadingRequestData", "ToolSingleParameterReadingRequestData"},
    {223, "ToolStatusReadingRequestData", "ToolStatusReadingRequestData"},
    {225, nullptr, "CtrlStatusReadingRequestData"},
    {227, nullptr, "EventLogReadingRequestData"},
    {229, nullptr, "IOConfigReadingRequestData"},
    {231, nullptr, "FilteredResultsReadingRequestData"},
    {235, "PsetListReadingRequestData", "PsetListReadingRequestData"},
    {237, "AssemblyProcessListReadingRequestData", "AssemblyProcessListReadingRequestData"},
    {240, "ResultInfoReadingRequestData", "ResultInfoReadingRequestData"},
    {242, "ResultListByDateReadingRequestData", "ResultListByDateReadingRequestData"},
    {243, "ResultListByIDReadingRequestData", "ResultListByIDReadingRequestData"},
    {245, "AssemblyProcessReadingRequestData", "AssemblyProcessReadingRequestData"},
    {250, "IdentifierTablePsetModeReadingRequestData", "IdentifierTablePsetModeReadingRequestData"},
    {252, "FieldbusParametersReadingRequestData", "FieldbusParametersReadingRequestData"},
    {254, "AccessManagerReadingRequestData", "AccessManagerReadingRequestData"},
    {256, "KelvonetParametersReadingRequestData", "KelvonetParametersReadingRequestData"},
    {258, "UserInfoLogStateReadingRequestData", "UserInfoLogStateReadingRequestData"},
    {260, "UserInfoLogListByIDReadingRequestData", "UserInfoLogListByIDReadingRequestData"},
    {262, nullptr, "VwxmlParametersReadingRequestData"},
    {264, "QuorralParametersReadingRequestData", "QuorralParametersReadingRequestData"},
    {266, "CharacteristicsReadingRequestData", "CharacteristicsReadingRequestData"},
    {268, "CustomizedProtocolParametersReadingRequestData", "CustomizedProtocolParametersReadingRequestData"},
    {271, "APResultInfoReadingRequestData", "APResultInfoReadingRequestData"},
    {273, "APResultListByDateReadingRequestData", "APResultListByDateReadingRequestData"},
    {275, "APResultListByIDReadingRequestData", "APResultListByIDReadingRequestData"},
    {277, "CableParamReadingRequestData", "CableParamReadingRequestData"},
    {281, "DeviceSingleParameterReadingRequestData", "DeviceSingleParameterReadingRequestData"},
    {283, "LocatingSystemConfigReadingRequestData", "LocatingSystemConfigReadingRequestData"},
    {287, "OmbrelParametersReadingRequestData", "OmbrelParametersReadingRequestData"},
    {289, "WuiParametersReadingRequestData", "WuiParametersReadingRequestData"},
    {291, "NetworkServiceConfigReadingRequestData", "NetworkServiceConfigReadingRequestData"},
    {293, "BinaryResultListByIDReadingRequestData", "BinaryResultListByIDReadingRequestData"},
    {308, "AllIOEventStateReadingRequestData", "AllIOEventStateReadingRequestData"},
    {314, "IODeviceConfigGettingListRequestData", "IODeviceConfigGettingListRequestData"},
    {316, "IODeviceConfigReadingRequestData", "IODeviceConfigReadingRequestData"},
    {320, "TuManagerConfigReadingRequestData", "TuManagerConfigReadingRequestData"},
    {322, "TuConfigReadingRequestData", "TuConfigReadingRequestData"},
    {324, "TuListReadingRequestData", "TuListReadingRequestData"},
    {327, "AutoBackupStatusReadingRequestData", "AutoBackupStatusReadingRequestData"},
    {329, "OpenProtocolConfigReading", "OpenProtocolConfigReading"},
    {332, "GeoLockPositionReadingRequestData", "GeoLockPositionReadingRequestData"},
    {335, "GeoLockPositionsListReadingRequestData", "GeoLockPositionsListReadingRequestData"},
    {338, "GeoLockLastPositionReadingRequestData", "GeoLockLastPositionReadingRequestData"},
    {341, "PingReadingRequestData", "PingReadingRequestData"},
    {343, "PsetInfoListReadingRequestData", "PsetInfoListReadingRequestData"},
    {347, "APInfoListReadingRequestData", "APInfoListReadingRequestData"},
    {354, "WorkingAreaMacAddressReadingRequestData", "WorkingAreaMacAddressReadingRequestData"},
    {357, "LocatingSystemAnchorCommStatusRequestData", "LocatingSystemAnchorCommStatusRequestData"},
    {366, "DriveParamReadingRequestData", "DriveParamReadingRequestData"},
    {368, "UserInfoLogListByTUReadingRequestData", "UserInfoLogListByTUReadingRequestData"},
    {370, "KravionSystemConfigReadingRequestData", "KravionSystemConfigReadingRequestData"},
    {378, "GeoLocKravionLastPositionReadingRequestData", "GeoLocKravionLastPositionReadingRequestData"},
    {382, "ConfigChangeTraceabilityReadingRequestData", "ConfigChangeTraceabilityReadingRequestData"},
    {384, "TUTypesListReadingRequestData", "TUTypesListReadingRequestData"},
    {386, "IODevCommunicationGeneralConfigReadingRequestData", "IODevCommunicationGeneralConfigReadingRequestData"},
    {394, "VortelHeadListReadingRequestData", "VortelHeadListReadingRequestData"},
    {396, "VortelHeadConfigReadingRequestData", "VortelHeadConfigReadingRequestData"},
    {398, "OPCUAConfigReadingRequestData", "OPCUAConfigReadingRequestData"},
    {1028, "ToolEEPROMReadingRequestData", "ToolEEPROMReadingRequestData"},
    {1039, nullptr, "LedPatternReadingRequestData"},
    {1041, "BinaryInfoReadingRequestData", "BinaryInfoReadingRequestData"},
    {1056, "ReportFormatReadingRequestData", "ReportFormatReadingRequestData"},
    {1058, "ReportFormatListReadingRequestData", "ReportFormatListReadingRequestData"},
    {1063, "IdentifierTableControllerReadingRequestData", "IdentifierTableControllerReadingRequestData"},
    {1071, "AdvancedDiagnosticReadingRequestData", "AdvancedDiagnosticReadingRequestData"},
    {1080, "GetDumpInfoReadingRequestData", "GetDumpInfoReadingRequestData"},
    {8000, "TessenConfigInfoListReadingRequestData", "TessenConfigInfoListReadingRequestData"},
    {8002, "TessenConfigReadingRequestData", "TessenConfigReadingRequestData"},
    {15, "FileWritingRequestData", "FileWritingRequestData"},
    {102, "CtrlGenParamWritingRequestData", "CtrlGenParamWritingRequestData"},
    {103, "UnitParamWritingRequestData", "UnitParamWritingRequestData"},
    {104, "SpindleParamWritingRequestData", "SpindleParamWritingRequestData"},
    {105, "PSetWritingRequestData", "PSetWritingRequestData"},
    {106, "NetworkConfigWritingRequestData", "NetworkConfigWritingRequestData"},
    {107, "PeriphConfigWritingRequestData", "PeriphConfigWritingRequestData"},
    {108, "WorkGroupConfigWritingRequestData", "WorkGroupConfigWritingRequestData"},
    {109, nullptr, "IOConfigWritingRequestData"},
    {110, "ToolSingleParameterWritingRequestData", "ToolSingleParameterWritingRequestData"},
    {111, nullptr, "ContrastWritingRequestData"},
    {112, "AssemblyProcessWritingRequestData", "AssemblyProcessWritingRequestData"},
    {113, "DateAndTimeWritingRequestData", "DateAndTimeWritingRequestData"},
    {114, "IdentifierTablePsetModeWritingRequestData", "IdentifierTablePsetModeWritingRequestData"},
    {115, "FieldbusParametersWritingRequestData", "FieldbusParametersWritingRequestData"},
    {116, "AccessManagerWritingRequestData", "AccessManagerWritingRequestData"},
    {117, "KelvonetParametersWritingRequestData", "KelvonetParametersWritingRequestData"},
    {118, nullptr, "VwxmlParametersWritingRequestData"},
    {119, "QuorralParametersWritingRequestData", "QuorralParametersWritingRequestData"},
    {121, "TuManagerConfigWritingRequestData", "TuManagerConfigWritingRequestData"},
    {122, "TuConfigWritingRequestData", "TuConfigWritingRequestData"},
    {123, "RemovableAccessoryConfigWritingRequestData", "RemovableAccessoryConfigWritingRequestData"},
    {131, "LocatingSystemConfigWritingRequestData", "LocatingSystemConfigWritingRequestData"},
    {133, "OmBrelParametersWritingRequestData", "OmBrelParametersWritingRequestData"},
    {134, "WuiParametersWritingRequestData", "WuiParametersWritingRequestData"},
    {135, "EndFittingConfigWritingRequestData", "EndFittingConfigWritingRequestData"},
    {140, "NetworkServiceConfigWritingRequestData", "NetworkServiceConfigWritingRequestData"},
    {270, "CustomizedProtocolParametersWritingRequestData", "CustomizedProtocolParametersWritingRequestData"},
    {279, "CableParamWritingRequestData", "CableParamWritingRequestData"},
    {280, "DeviceSingleParameterWritingRequestData", "DeviceSingleParameterWritingRequestData"},
    {318, "IODeviceConfigWritingRequestData", "IODeviceConfigWritingRequestData"},
    {319, "IODeviceConfigRemovingRequestData", "IODeviceConfigRemovingRequestData"},
    {331, "OpenProtocolConfigWriting", "OpenProtocolConfigWriting"},
    {334, "GeoLockPositionWritingRequestData", "GeoLockPositionWritingRequestData"},
    {345, "ForceInputEventWritingRequestData", "ForceInputEventWritingRequestData"},
    {356, "WorkingAreaForceInputMacAddressWritingRequestData", "WorkingAreaForceInputMacAddressWritingRequestData"},
    {372, "KravionSystemConfigWritingRequestData", "KravionSystemConfigWritingRequestData"},
    {381, "ConfigChangeTraceabilityWritingRequestData", "ConfigChangeTraceabilityWritingRequestData"},
    {388, "IODevCommunicationGeneralConfigWritingRequestData", "IODevCommunicationGeneralConfigWritingRequestData"},
    {389, "AccessControlSettingWritingRequestData", "AccessControlSettingWritingRequestData"},
    {393, "VortelHeadConfigWritingRequestData", "VortelHeadConfigWritingRequestData"},
    {400, "OPCUAConfigWritingRequestData", "OPCUAConfigWritingRequestData"},
    {1025, "SingleCounterWritingRequestData", "SingleCounterWritingRequestData"},
    {1030, nullptr, "ToolEEPROMWritingRequestData"},
    {1055, "ReportFormatWritingRequestData", "ReportFormatWritingRequestData"},
    {1060, "ReportFormatRemoveRequestData", "ReportFormatRemoveRequestData"},
    {1061, "ReportFormatRemoveAllRequestData", "ReportFormatRemoveAllRequestData"},
    {1065, "IdentifierTableControllerWritingRequestData", "IdentifierTableControllerWritingRequestData"},
    {8004, "TessenConfigWritingRequestData", "TessenConfigWritingRequestData"},
};

// Request frame ids whose classes came later than the first rows.
const int32_t kLaterIds[] = {11,   12,   19,   20,   120,  127,  132,  307,  310,  326,  337,  340,
                             349,  350,  351,  359,  361,  375,  376,  380,  390,  391,  1007, 1026,
                             1032, 1033, 1035, 1036, 1043, 1044, 1045, 1046, 1052, 1053, 1054, 1062,
                             1068, 1069, 1070, 1073, 1074, 1075, 1076, 1079, 9993, 9994};

std::string classNameOf(const Kelvo3RequestData& payload)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(payload).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(payload).name();
    std::free(name);
    return result;
}

Kelvo3FrameHeader headerFor(int32_t frameId, int32_t version = 10, int32_t payloadLength = 0)
{
    Kelvo3FrameHeader h;
    h.setFrameId(frameId);
    h.setProtocolVersion(version);
    h.setPayloadLength(payloadLength);
    return h;
}

std::string bytesOf(const RhpBinary& b)
{
    return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
}

} // namespace

TEST(RequestFrameTable, EveryRowMakesItsClass)
{
    std::size_t count = 0;
    const RequestFrameTable::Row* rows = RequestFrameTable::rows(count);
    ASSERT_EQ(count, sizeof kExpectedRows / sizeof kExpectedRows[0]);
    for (const ExpectedRow& expected : kExpectedRows) {
        SCOPED_TRACE(expected.frameId);
        std::unique_ptr<Kelvo3RequestData> sent(
            RequestFrameTable::create(expected.frameId, RequestFrameTable::kSending));
        if (expected.sent == nullptr) {
            EXPECT_EQ(sent, nullptr);
        } else {
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(classNameOf(*sent), expected.sent);
        }
        std::unique_ptr<Kelvo3RequestData> decoded(
            RequestFrameTable::create(expected.frameId, RequestFrameTable::kDecoding));
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(classNameOf(*decoded), expected.decoded);
        // The family answers with its request type: writes 0, reads 1, commands 2, the acknowledgement 3.
        const std::string name = expected.decoded;
        const bool reading = name.find("Reading") != std::string::npos || name.find("ListRequest") != std::string::npos
                             || name.find("StatusRequest") != std::string::npos;
        const bool writing = name.find("Writing") != std::string::npos || name.find("Remov") != std::string::npos;
        const int32_t type = reading ? 1 : writing ? 0 : name == "AcknowledgeRequestData" ? 3 : 2;
        EXPECT_EQ(decoded->getRequestType(), type);
    }
    std::set<int32_t> seen;
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(seen.insert(rows[i].frameId).second) << "frame id twice: " << rows[i].frameId;
    // The ids added after the read requests all have their rows.
    for (const int32_t frameId : kLaterIds)
        EXPECT_EQ(seen.count(frameId), 1u) << "frame id without its row: " << frameId;
    EXPECT_EQ(seen.count(RequestFrameTable::kWithdrawnFrameId), 0u);
}

TEST(RequestForKelvo3, PayloadCarriesTheHeadersVersion)
{
    RequestForKelvo3 frame(headerFor(243, 7));
    ASSERT_NE(frame.getPayload(), nullptr);
    EXPECT_EQ(classNameOf(*frame.getPayload()), "ResultListByIDReadingRequestData");
    EXPECT_EQ(frame.getPayload()->getProtocolVersion(), 7);
    EXPECT_EQ(frame.getRequestType(), 1);

    // The header is copied whole, the reserved text included.
    Kelvo3FrameHeader header = headerFor(243, 7);
    header.setReserved("kept");
    header.setSenderId(9);
    RequestForKelvo3 copied(header);
    EXPECT_EQ(copied.getFrameHeader(), header);
}

TEST(RequestForKelvo3, BareHeaderFrames)
{
    for (const int32_t frameId : {5, 229, 1026, 233, 999, 1000, 1066, 4000}) {
        LogCapture log;
        RequestForKelvo3 frame(headerFor(frameId));
        EXPECT_EQ(frame.getPayload(), nullptr) << frameId;
        EXPECT_EQ(frame.getRequestType(), 5);
        const RhpBinary bytes = frame.encodeBinary();
        ASSERT_EQ(bytes.getLength(), 30u);
        EXPECT_EQ(bytesOf(bytes).substr(16, 8), "00000000");
        EXPECT_TRUE(log.text().empty()) << log.text();
    }
    // The session and token commands have classes but send an empty payload.
    for (const int32_t frameId : {1, 3, 7, 8}) {
        RequestForKelvo3 frame(headerFor(frameId));
        ASSERT_NE(frame.getPayload(), nullptr);
        EXPECT_EQ(frame.getRequestType(), 2);
        EXPECT_EQ(frame.encodeBinary().getLength(), 30u);
    }
}

TEST(RequestForKelvo3, WithdrawnFrameIdMakesNothing)
{
    Loggable::setLogLevel(Loggable::INFO + 1);
    {
        LogCapture log;
        RequestForKelvo3 frame(headerFor(285));
        EXPECT_EQ(frame.getPayload(), nullptr);
        EXPECT_TRUE(log.contains("Enum_VIRTUAL_CABLE_SYSTEM_TAG_LIST_READING_REQUEST no longer used"));
    }
    {
        LogCapture log;
        RequestForKelvo3 frame(headerFor(285));
        char bytes[] = "";
        EXPECT_EQ(frame.decodeData(bytes, 0), -1);
        EXPECT_TRUE(log.contains("Enum_VIRTUAL_CABLE_SYSTEM_TAG_LIST_READING_REQUEST no longer used"));
        EXPECT_TRUE(log.contains("No Kelvo3RequestData to decode frame: 285"));
        EXPECT_TRUE(log.contains("Decode Error of frame: 285"));
    }
    Loggable::setLogLevel(Loggable::WARNING);
    // At the start level INFO records are not written.
    LogCapture log;
    RequestForKelvo3 frame(headerFor(285));
    EXPECT_FALSE(log.contains("no longer used"));
}

TEST(RequestForKelvo3, DecodeDataFailures)
{
    {
        LogCapture log;
        RequestForKelvo3 frame(headerFor(4000));
        char bytes[] = "";
        EXPECT_EQ(frame.decodeData(bytes, 0), -1);
        EXPECT_TRUE(log.contains("Unknow request 4000"));
        EXPECT_TRUE(log.contains("No Kelvo3RequestData to decode frame: 4000"));
        EXPECT_TRUE(log.contains("Decode Error of frame: 4000"));
    }
    {
        // A length other than the header's fails before any payload is made; the previous one is gone.
        LogCapture log;
        RequestForKelvo3 frame(headerFor(205, 10, 2));
        ASSERT_NE(frame.getPayload(), nullptr);
        char bytes[] = "3\x10";
        EXPECT_EQ(frame.decodeData(bytes, 3), -1);
        EXPECT_EQ(frame.getPayload(), nullptr);
        EXPECT_TRUE(log.contains("Error length of data part is incorrect (id=205)"));
    }
    {
        // A payload its class refuses: the result is returned and no payload stays.
        LogCapture log;
        RequestForKelvo3 frame(headerFor(205, 10, 4));
        char bytes[] = "3\x10"
                       "4\x10";
        EXPECT_EQ(frame.decodeData(bytes, 4), -1);
        EXPECT_EQ(frame.getPayload(), nullptr);
        EXPECT_TRUE(log.contains("Decode Error of frame: 205"));
        EXPECT_FALSE(log.contains("No Kelvo3RequestData"));
    }
}

TEST(RequestForKelvo3, DecodeDataMakesTheDecodingClass)
{
    // Frame 7 is built as the token request but decoded as a plain command, which accepts any payload.
    RequestForKelvo3 built(headerFor(7));
    EXPECT_EQ(classNameOf(*built.getPayload()), "TakeWriteTokenRequest");
    RequestForKelvo3 received(headerFor(7, 6, 3));
    char bytes[] = "abc";
    ASSERT_EQ(received.decodeData(bytes, 3), 0);
    ASSERT_NE(received.getPayload(), nullptr);
    EXPECT_EQ(classNameOf(*received.getPayload()), "CommandRequestData");
    // A decoded request carries the header's version, as a built one does.
    EXPECT_EQ(received.getPayload()->getProtocolVersion(), 6);

    // Through the buffer form, with the fields read back.
    RequestForKelvo3 unit(headerFor(205, 10, 2));
    const RhpBinary payload(reinterpret_cast<const uint8_t*>("3\x10"), 2);
    ASSERT_EQ(unit.decode(payload), 0);
    EXPECT_EQ(unit.getPayload()->getUnitId(), 3);
}

} // namespace requestframetabletest
