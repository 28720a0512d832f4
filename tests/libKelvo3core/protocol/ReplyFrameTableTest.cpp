// The reply and event frame table: every row gives its class on receipt and from the frame's constructor
// (or behaves as the row says); the incoming frame's checks and records around it.
#include "LogCapture.h"

#include "protocol/FrameFromKelvo3.h"
#include "protocol/ReplyFrameTable.h"
#include "protocol/ResultListByIDReadingReplyData.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

struct ExpectedRow {
    int32_t frameId;
    const char* className; // null: no payload class
    bool decodedOnReceipt;
};

// The frame ids the controller sends and their classes, as the protocol defines them.
const ExpectedRow kExpectedRows[] = {
    {101, "AcknowledgeData", true},
    {2, "StartSessionAcknowledgeData", true},
    {4, "EndSessionAcknowledgeData", true},
    {16, "FileRequestReplyData", true},
    {1006, "IdentificationAcknowledgeData", true},
    {1009, "AccessManagerAckData", true},
    {1034, "ToolStartMotorAlignAcknowledgeData", true},
    {1037, "ToolCalibrationAcknowledgeData", true},
    {1038, "LedStatusAcknowledgeData", false},
    {1077, "ToolGyroCalibrationAcknowledgeData", true},
    {346, "ForceInputEventRequestReplyData", true},
    {360, "VirtualCableLearningModeAccessReplyData", true},
    {362, "VirtualCableLearningModeRecStopReplyData", true},
    {14, "TUAvailableReadingReplyData", true},
    {125, "RemovableAccessoryConfigReadingReplyData", true},
    {130, "TUListAvailableForPairingReadingReplyData", true},
    {137, "EndFittingListReadingReplyData", true},
    {139, "EndFittingConfigReadingReplyData", true},
    {202, "WorkGroupConfigReadingReplyData", true},
    {204, "CtrlGenParamReadingReplyData", true},
    {206, "UnitParamReadingReplyData", true},
    {208, "SpindleParamReadingReplyData", true},
    {210, "NetworkConfigReadingReplyData", true},
    {212, "PeriphConfigReadingReplyData", true},
    {214, "PSetReadingReplyData", true},
    {216, "ResultReadingReplyData", true},
    {218, "CurveListsReadingReplyData", true},
    {220, "CurveReadingReplyData", true},
    {222, "ToolSingleParameterReadingReplyData", true},
    {224, "ToolStatusReadingReplyData", true},
    {226, "CtrlStatusReadingReplyData", false},
    {228, "EventLogReadingReplyData", false},
    {230, "IOConfigReadingReplyData", true},
    {232, "FilteredResultsReadingReplyData", false},
    {234, "DateAndTimeReadingReplyData", true},
    {236, "PsetListReadingReplyData", true},
    {238, "AssemblyProcessListReadingReplyData", true},
    {241, "ResultInfoReadingReplyData", true},
    {244, "ResultListByIDReadingReplyData", true},
    {246, "AssemblyProcessReadingReplyData", true},
    {249, "ResultListByDateReadingReplyData", true},
    {251, "IdentifierTablePsetModeReadingReplyData", true},
    {253, "FieldbusParametersReadingReplyData", true},
    {255, "AccessManagerReadingReplyData", true},
    {257, "KelvonetParametersReadingReplyData", true},
    {259, "UserInfoLogStateReadingReplyData", true},
    {261, "UserInfoLogListByIDReadingReplyData", true},
    {263, "VwxmlParametersReadingReplyData", false},
    {265, "QuorralParametersReadingReplyData", true},
    {267, "CharacteristicsReadingReplyData", true},
    {269, "CustomizedProtocolParametersReadingReplyData", true},
    {272, "APResultInfoReadingReplyData", true},
    {274, "APResultListByDateReadingReplyData", true},
    {276, "APResultListByIDReadingReplyData", true},
    {278, "CableParamReadingReplyData", true},
    {282, "DeviceSingleParameterReadingReplyData", true},
    {284, "LocatingSystemConfigReadingReplyData", true},
    {288, "OmBrelParametersReadingReplyData", true},
    {290, "WuiParametersReadingReplyData", true},
    {292, "NetworkServiceConfigReadingReplyData", true},
    {294, "BinaryResultListByIDReadingReplyData", true},
    {304, "IOStateReadingReplyData", true},
    {306, "IOEventStateReadingReplyData", true},
    {309, "AllIOEventStateReadingReplyData", true},
    {315, "IODeviceConfigGettingListReplyData", true},
    {317, "IODeviceConfigReadingReplyData", true},
    {321, "TuManagerConfigReadingReplyData", true},
    {323, "TuConfigReadingReplyData", true},
    {325, "TuListReadingReplyData", true},
    {328, "AutoBackupStatusReadingReplyData", true},
    {330, "OpenProtocolConfigReply", true},
    {333, "GeoLockPositionReadingReplyData", true},
    {336, "GeoLockPositionsListReadingReplyData", true},
    {339, "GeoLockLastPositionReadingReplyData", true},
    {342, "PingReadingReplyData", true},
    {344, "PsetInfoListReadingReplyData", true},
    {348, "APInfoListReadingReplyData", true},
    {355, "WorkingAreaMacAddressReadingReplyData", true},
    {358, "LocatingSystemAnchorCommStatusReplyData", true},
    {367, "DriveParamReadingReplyData", true},
    {369, "UserInfoLogListByTUReadingReplyData", true},
    {371, "KravionSystemConfigReadingReplyData", true},
    {379, "GeoLocKravionLastPositionReadingReplyData", true},
    {383, "ConfigChangeTraceabilityReadingReplyData", true},
    {385, "TUTypesListReadingReplyData", true},
    {387, "IODevCommunicationGeneralConfigReadingReplyData", true},
    {395, "VortelHeadListReadingReplyData", true},
    {397, "VortelHeadConfigReadingReplyData", true},
    {399, "OPCUAConfigReadingReplyData", true},
    {1029, "ToolEEPROMReadingReplyData", false},
    {1040, "LedPatternReadingReplyData", false},
    {1042, "BinaryInfoReadingReplyData", true},
    {1057, "ReportFormatReadingReplyData", true},
    {1059, "ReportFormatListReadingReplyData", true},
    {1064, "IdentifierTableControllerReadingReplyData", true},
    {1067, "CountersReadingReplyData", true},
    {1072, "AdvancedDiagnosticReadingReplyData", true},
    {1081, "GetDumpInfoReadingReplyData", true},
    {8001, "TessenConfigInfoListReadingReplyData", true},
    {8003, "TessenConfigReadingReplyData", true},
    {5, nullptr, false},
    {6, nullptr, false},
    {286, nullptr, false},
    {302, nullptr, false},
    {1031, nullptr, false},
    // The events; frame 63 is chosen by protocol version (below).
    {17, "SubscriptionEventData", true},
    {50, "PsetSelectedEventData", true},
    {51, "AssemblyProcessSelectedEventData", true},
    {52, "AssemblyProcessStatusEventData", true},
    {59, "DisplayUserInfoEventData", true},
    {60, "ClearUserInfoEventData", true},
    {61, "UserInfoEventData", true},
    {62, "UserInfoAcknowledgeEventData", true},
    {64, "USBKeyAttachedEventData", true},
    {65, "USBKeyDetachedEventData", true},
    {66, "UserAccessLevelEventData", true},
    {67, "GeneralParamEventData", true},
    {68, "TightUnitEventData", true},
    {69, "AccessManagerEventData", true},
    {70, "TuConfigEventData", true},
    {71, "FieldbusDataModificationEventData", true},
    {72, "FieldbusConnectionStatusEventData", true},
    {73, "ControllerCharacteristicsEventData", true},
    {74, "FieldbusParametersEventData", false},
    {75, "ProtocolActivatedStatusEventData", true},
    {76, "ProtocolConnectedStatusEventData", true},
    {77, "ToolConnectedEventData", true},
    {78, "GeneralBoxParamEventData", true},
    {79, "CurveEventData", true},
    {80, "PlexruleEventData", true},
    {81, "CurveBinaryEventData", true},
    {82, "ResultBinaryEventData", true},
    {83, "SynchronizationStatusEventData", true},
    {84, "ProgressionStatusEventData", true},
    {85, "RunningModeEventData", true},
    {87, "RIMStatusEventData", true},
    {88, "LocatingSystemStatusEventData", true},
    {90, "LocatingSystemConfigEventData", true},
    {126, "ToolAvailableForPairingEventData", true},
    {128, "ToolPairingStatusEventData", true},
    {352, "PlexruleStatusEventData", true},
    {363, "VirtualCableLearningModeCheckStatusEventData", true},
    {364, "DriveConnectedEventData", true},
    {365, "CableConnectedEventData", true},
    {373, "WriteTokenEventData", true},
    {374, "KravionSystemStatusEventData", true},
    {377, "PINCodeUserAccessLevelEventData", true},
    {392, "AccessControlStatusEventData", true},
    {1078, "IdentifierDisplayEventData", true},
    {8005, "TessenConfigChangedEventData", true},
};

std::string classNameOf(const Kelvo3FrameData& payload)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(payload).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(payload).name();
    std::free(name);
    return result;
}

// A received frame of that id whose header announces length bytes.
void receive(FrameFromKelvo3& frame, int32_t frameId, int32_t length, int32_t version = 10)
{
    frame.getFrameHeader().setFrameId(frameId);
    frame.getFrameHeader().setProtocolVersion(version);
    frame.getFrameHeader().setPayloadLength(length);
}

// A valid six-field payload of frame 244 (seven fields: five integers, the size and the text).
std::string resultListPayload()
{
    return std::string("1\x10"
                       "2\x10"
                       "3\x10"
                       "4\x10"
                       "5\x10"
                       "9\x10"
                       "<Result>\x10",
                       21);
}

class LogLevelGuard {
public:
    explicit LogLevelGuard(int32_t level) : m_saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~LogLevelGuard() { Loggable::setLogLevel(m_saved); }

private:
    int32_t m_saved;
};

} // namespace

TEST(ReplyFrameTable, EveryRowGivesItsClassBothWays)
{
    std::size_t count = 0;
    const ReplyFrameTable::Row* rows = ReplyFrameTable::rows(count);
    ASSERT_EQ(count, sizeof kExpectedRows / sizeof kExpectedRows[0]);
    std::set<int32_t> seen;
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(seen.insert(rows[i].frameId).second) << "frame id twice: " << rows[i].frameId;

    for (const ExpectedRow& expected : kExpectedRows) {
        SCOPED_TRACE(expected.frameId);
        LogCapture log;
        FrameFromKelvo3 built(7, 6, expected.frameId);
        EXPECT_EQ(built.getFrameHeader().getClientId(), 7);
        EXPECT_EQ(built.getFrameHeader().getProtocolVersion(), 6);
        EXPECT_EQ(built.getFrameId(), expected.frameId);
        if (expected.className == nullptr) {
            EXPECT_EQ(built.getPayload(), nullptr);
            continue;
        }
        ASSERT_NE(built.getPayload(), nullptr);
        EXPECT_EQ(classNameOf(*built.getPayload()), expected.className);
        EXPECT_EQ(built.getPayload()->getProtocolVersion(), 6);

        // On receipt the class is made and given the bytes; a class never decoded makes the frame unknown.
        FrameFromKelvo3 received;
        receive(received, expected.frameId, 1);
        char bad[] = "\x10";
        received.decodeData(bad, 1);
        if (!expected.decodedOnReceipt)
            EXPECT_TRUE(log.contains("Unknown frame id " + std::to_string(expected.frameId)));
        else
            EXPECT_FALSE(log.contains("Unknown frame id")) << log.text();
    }
    // Frame 63: the text status up to protocol version 3, the serialised one from 4 on, both ways.
    std::size_t versioned = 0;
    const ReplyFrameTable::VersionedRow* versionedRows = ReplyFrameTable::versionedRows(versioned);
    ASSERT_EQ(versioned, 1u);
    EXPECT_EQ(versionedRows[0].frameId, 63);
    EXPECT_EQ(ReplyFrameTable::find(63), nullptr);
    for (const int32_t version : {-1, 3, 4, 10}) {
        SCOPED_TRACE(version);
        const char* expected = version <= 3 ? "ToolServiceLockStatusEventDataV3" : "ToolServiceLockStatusEventDataV4";
        LogLevelGuard level(Loggable::INFO + 1);
        LogCapture log;
        FrameFromKelvo3 built(7, version, 63);
        ASSERT_NE(built.getPayload(), nullptr);
        EXPECT_EQ(classNameOf(*built.getPayload()), expected);
        EXPECT_EQ(built.getPayload()->getProtocolVersion(), version);
        FrameFromKelvo3 received;
        receive(received, 63, 1, version);
        char bad[] = "\x10";
        received.decodeData(bad, 1);
        EXPECT_TRUE(log.contains(std::string("Instanciate ") + expected)) << log.text();
        EXPECT_FALSE(log.contains("Unknown frame id")) << log.text();
    }
}

TEST(FrameFromKelvo3, SpecialFrameIds)
{
    LogLevelGuard level(Loggable::INFO + 1);
    struct Case {
        int32_t frameId;
        int32_t result;
        const char* message; // null: nothing logged
    };
    const Case cases[] = {
        {6, 0, nullptr},
        {5, -1, "itsKelvo3FrameData is null !"},
        {286, -1, "Enum_VIRTUAL_CABLE_SYSTEM_TAG_LIST_READING_REPLY no longer used"},
        {226, -1, "Unknown frame id 226"},
        {302, -1, "Unknown frame id 302"},
        {4242, -1, "Unknown frame id 4242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameId);
        LogCapture log;
        FrameFromKelvo3 frame;
        receive(frame, c.frameId, 0);
        char empty[] = "";
        EXPECT_EQ(frame.decodeData(empty, 0), c.result);
        EXPECT_EQ(frame.getPayload(), nullptr);
        if (c.message == nullptr)
            EXPECT_TRUE(log.text().empty()) << log.text();
        else
            EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
    // 286 also ends without payload, the error follows the note.
    LogCapture log;
    FrameFromKelvo3 frame;
    receive(frame, 286, 0);
    char empty[] = "";
    frame.decodeData(empty, 0);
    EXPECT_TRUE(log.contains("itsKelvo3FrameData is null !"));
}

TEST(FrameFromKelvo3, ResultListFrameChecksAndKeepsItsPayload)
{
    FrameFromKelvo3 frame;
    std::string payload = resultListPayload();
    receive(frame, 244, static_cast<int32_t>(payload.size()), 7);
    ASSERT_EQ(frame.decodeData(&payload[0], static_cast<int32_t>(payload.size())), 0);
    auto* reply = dynamic_cast<ResultListByIDReadingReplyData*>(frame.getPayload());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->getProtocolVersion(), 7);
    EXPECT_EQ(reply->getData(), "<Result>");
    EXPECT_EQ(reply->getUiDataSize(), 9u);

    {
        // One byte short of the announced 57: refused, and the previous payload is gone.
        LogCapture log;
        receive(frame, 244, 57);
        std::string bytes(56, 'a');
        EXPECT_EQ(frame.decodeData(&bytes[0], 56), -1);
        EXPECT_EQ(frame.getPayload(), nullptr);
        EXPECT_TRUE(log.contains("Error incorrect data length (56 instead of 57)")) << log.text();
    }
    for (const std::string& refused : {std::string("1\x10"
                                                   "2\x10",
                                                   4),
                                       std::string()}) {
        // A payload the reply refuses (also the empty one, which passes the length check) leaves no payload.
        LogCapture log;
        std::string bytes = refused;
        receive(frame, 244, static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(frame.decodeData(bytes.empty() ? nullptr : &bytes[0], static_cast<int32_t>(bytes.size())), -1);
        EXPECT_EQ(frame.getPayload(), nullptr);
        EXPECT_TRUE(log.contains("Error decoding frame quillet id 244")) << log.text();
    }
}

TEST(FrameFromKelvo3, IncomingFrameEncodesBinaryButNoText)
{
    FrameFromKelvo3 frame(3, 10, 244);
    auto* reply = dynamic_cast<ResultListByIDReadingReplyData*>(frame.getPayload());
    ASSERT_NE(reply, nullptr);
    reply->setBinaryResult(RhpBinary(reinterpret_cast<const uint8_t*>("AB"), 2));
    EXPECT_TRUE(frame.encodeText().empty());
    const RhpBinary bytes = frame.encodeBinary();
    const std::string text(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
    EXPECT_EQ(text, std::string("0002000300100244"
                                "00000015      "
                                "0\x10"
                                "0\x10"
                                "0\x10"
                                "0\x10"
                                "0\x10"
                                "0\x10"
                                "AB\x10",
                                45));
}
