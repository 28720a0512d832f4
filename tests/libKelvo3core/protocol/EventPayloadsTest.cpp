// The event payloads: the text field rules of every flavour and failure against the golden cases, the logged
// refusals of the fieldbus events, the serialised events and the subscription type, the lock status event
// chosen by the frame's protocol version, and the two acknowledgements the request side carries.
#include "LogCapture.h"
#include "ReplyTestSupport.h"

#include "protocol/AcknowledgeRequestData.h"
#include "protocol/AcknowledgeSubscriptionEventData.h"
#include "protocol/CurveBinaryEventData.h"
#include "protocol/DriveConnectedEventData.h"
#include "protocol/FieldbusConnectionStatusEventData.h"
#include "protocol/FieldbusDataModificationEventData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/RequestFrameTable.h"
#include "protocol/ResultBinaryEventData.h"
#include "protocol/SubscriptionEventData.h"
#include "protocol/TessenConfigChangedEventData.h"
#include "protocol/ToolServiceLockStatusEventDataV3.h"
#include "protocol/ToolServiceLockStatusEventDataV4.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolstatus/ToolServicesLocksStatus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace eventpayloadstest {

namespace {

// "#" of the golden cases stands for the separator.
std::string unescape(std::string text)
{
    for (char& c : text)
        if (c == '#')
            c = '\x10';
    return text;
}
std::string escape(std::string text)
{
    for (char& c : text)
        if (c == '\x10')
            c = '#';
    return text;
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> columns;
    std::stringstream in(line);
    std::string column;
    while (std::getline(in, column, '\t'))
        columns.push_back(column);
    if (!line.empty() && line.back() == '\t')
        columns.emplace_back();
    return columns;
}

// Gives the bytes to a received frame of that id and version; the frame's result.
int32_t receive(FrameFromKelvo3& frame, int32_t frameId, int32_t version, const std::string& bytes, int32_t length)
{
    frame.getFrameHeader().setFrameId(frameId);
    frame.getFrameHeader().setProtocolVersion(version);
    frame.getFrameHeader().setPayloadLength(length);
    std::vector<char> copy(bytes.begin(), bytes.end());
    copy.push_back('\0');
    return frame.decodeData(copy.data(), length);
}

class LogLevelGuard {
public:
    explicit LogLevelGuard(int32_t level) : m_saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~LogLevelGuard() { Loggable::setLogLevel(m_saved); }

private:
    int32_t m_saved;
};

class EventPayloads : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST_F(EventPayloads, TextFieldRulesOfEveryFlavourAsTheGoldenCasesSay)
{
    std::ifstream golden(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/EventCodec.golden.txt");
    ASSERT_TRUE(golden.good());
    std::string line;
    int32_t cases = 0;
    while (std::getline(golden, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        const std::vector<std::string> c = splitTabs(line);
        ASSERT_EQ(c.size(), 6u) << line;
        SCOPED_TRACE(line);
        ++cases;
        const int32_t frameId = std::stoi(c[0]);
        FrameFromKelvo3 built(1, std::stoi(c[1]), frameId);
        Kelvo3FrameData* event = built.getPayload();
        ASSERT_NE(event, nullptr);
        const bool null = c[2] == "(null)";
        std::string payload = null ? std::string() : unescape(c[2]);
        const int32_t length = c[3] == "*" ? static_cast<int32_t>(payload.size()) : std::stoi(c[3]);
        payload.push_back('\0');
        EXPECT_EQ(event->decode(null ? nullptr : &payload[0], length), std::stoi(c[4]));
        if (c[5] != "*") {
            EXPECT_EQ(escape(event->encode().str()), c[5]);
        }
        EXPECT_EQ(escape(textOf(event->encodeBinary())), escape(event->encode().str()));
    }
    EXPECT_GE(cases, 55);
}

TEST_F(EventPayloads, FieldbusEventsLogEachRefusal)
{
    struct Case {
        int32_t frameId;
        const char* payload; // null: no payload
        int32_t length; // -2: the payload's size
        int32_t result;
        const char* message; // null: nothing logged
    };
    const Case cases[] = {
        {72, "1#0#1#", -2, 0, nullptr},
        {72, "1#0#", -2, -1, "Error number of parameter is incorrect 2"},
        {72, "1#0#1#1#", -2, -1, "Unknown parameter 3"},
        {72, "1#0#1", -2, -1, "Error"},
        {72, "1#0#1#", 7, -1, "sumBytesParsed != frameLength"},
        // No separator is looked for beyond the announced length.
        {72, "1#0#1#", 5, -1, "Error"},
        {72, "", 0, -1, "Error number of parameter is incorrect 0"},
        {72, "1#0#1#", 0, -1, "Error number of parameter is incorrect 0"},
        {72, nullptr, 3, -1, "sumBytesParsed != frameLength"},
        {72, "1#", -1, -1, "sumBytesParsed != frameLength"},
        {71, "3#7#0A0B#", -2, 0, nullptr},
        {71, "3#7#0A0B#4#", -2, -1, "Unknown parameter 3"},
        {71, "3#7#", -2, -1, "Error number of parameter is incorrect 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameId << " " << (c.payload ? c.payload : "(null)") << " " << c.length);
        FrameFromKelvo3 built(1, 3, c.frameId);
        std::string bytes = c.payload ? unescape(c.payload) : std::string();
        const int32_t length = c.length == -2 ? static_cast<int32_t>(bytes.size()) : c.length;
        bytes.push_back('\0');
        LogCapture log;
        EXPECT_EQ(built.getPayload()->decode(c.payload ? &bytes[0] : nullptr, length), c.result);
        const std::string label = c.frameId == 72 ? "FieldbusConnectionStatusEventData::decode"
                                                  : "FieldbusDataModificationEventData::decode";
        if (c.message == nullptr) {
            EXPECT_TRUE(log.text().empty()) << log.text();
            continue;
        }
        EXPECT_TRUE(log.contains(label)) << log.text();
        // The message ends the record: "Error" stands alone, numbers are not followed by more digits.
        const std::string text = log.text();
        const std::size_t at = text.find(c.message);
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t end = at + std::string(c.message).size();
        EXPECT_TRUE(end == text.size() || text[end] == '\n' || text[end] == '\r') << text;
    }
    // Below ERROR nothing is written, and the results stay.
    LogLevelGuard quiet(1);
    LogCapture log;
    FieldbusConnectionStatusEventData event;
    EXPECT_EQ(decodeBytes(event, unescape("1#0#")), -1);
    EXPECT_TRUE(log.text().empty()) << log.text();
}

TEST_F(EventPayloads, SerializedEventsRefuseNegativeLengthsAndUnreadableBytes)
{
    struct Case {
        int32_t frameId;
        int32_t version;
        int32_t negative; // result for a negative length
        int32_t garbage; // result for bytes that do not read back
        bool logs;
    };
    const Case cases[] = {{17, 10, -1, -2, true},
                          {63, 4, -1, -2, true},
                          {81, 10, -1, -1, false},
                          {82, 10, -1, -1, false},
                          {8005, 10, -1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameId);
        {
            FrameFromKelvo3 built(1, c.version, c.frameId);
            LogCapture log;
            // Not read at all: the pointer is not even valid.
            EXPECT_EQ(built.getPayload()->decode(reinterpret_cast<char*>(16), -1), c.negative);
            EXPECT_EQ(log.contains("Frame length is null"), c.logs) << log.text();
        }
        FrameFromKelvo3 built(1, c.version, c.frameId);
        LogCapture log;
        EXPECT_EQ(decodeBytes(*built.getPayload(), "no object here"), c.garbage);
        EXPECT_EQ(log.contains("Unserialization error"), c.logs) << log.text();
    }
    EXPECT_EQ(TessenConfigChangedEventData().getEUpdateType(), 4);
    EXPECT_EQ(SubscriptionEventData().getTSubscribeEventType(), -1);
    EXPECT_TRUE(SubscriptionEventData().encode().empty());
}

TEST_F(EventPayloads, SubscriptionTypeReadAsSixteenBitsAndKeptWithinItsRange)
{
    const struct {
        int32_t written;
        int32_t read;
        bool logged;
    } cases[] = {{44, 44, false}, {27, 27, false},    {0, 0, false},    {45, 0, true},     {-1, 0, true},
                 {-7, 0, true},   {65580, 44, false}, {32768, 0, true}, {131074, 2, false}};
    const RhpBinary content = binaryOf(std::string("\x01\x10\x00R", 4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        SubscriptionEventData sent;
        sent.setTSubscribeEventType(c.written);
        sent.setABinarySerialized(content);
        SubscriptionEventData read;
        LogCapture log;
        EXPECT_EQ(decodeBytes(read, textOf(sent.encodeBinary())), 0);
        EXPECT_EQ(read.getTSubscribeEventType(), c.read);
        EXPECT_EQ(read.getABinarySerialized(), content);
        EXPECT_EQ(log.contains("Reading Error param : tSubscribeEventType set to default value : "
                               "SUBSCRIBE_EVENT_TYPE_PSET_SELECTED"),
                  c.logged)
            << log.text();
        if (c.logged) {
            EXPECT_TRUE(log.contains("unserializeAttributes")) << log.text();
        }
    }

    // A stored object without the type reads type 0 (not the reset's -1); the other attributes are read.
    SubscriptionEventData sent;
    sent.setTSubscribeEventType(12);
    sent.setABinarySerialized(binaryOf("AB"));
    RhpString markup;
    ASSERT_TRUE(sent.serialize(markup, SERIALIZATION_MARKUP));
    std::stringstream in(markup.str());
    std::string line, without;
    while (std::getline(in, line))
        if (line.find("tSubscribeEventType") == std::string::npos)
            without += line + "\n";
    ASSERT_NE(without, markup.str());
    SubscriptionEventData read;
    read.setTSubscribeEventType(30);
    ASSERT_EQ(decodeBytes(read, without), 0) << without;
    EXPECT_EQ(read.getTSubscribeEventType(), 0);
    EXPECT_EQ(textOf(read.getABinarySerialized()), "AB");
}

TEST_F(EventPayloads, LockStatusEventChosenByTheFramesProtocolVersion)
{
    LogLevelGuard info(Loggable::INFO + 1);
    const std::string text = unescape("5#0#2#");
    for (const int32_t version : {-1, 0, 3}) {
        SCOPED_TRACE(version);
        LogCapture log;
        FrameFromKelvo3 frame;
        ASSERT_EQ(receive(frame, 63, version, text, static_cast<int32_t>(text.size())), 0);
        auto* event = dynamic_cast<ToolServiceLockStatusEventDataV3*>(frame.getPayload());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->getIToolId(), 5);
        EXPECT_EQ(event->getTService(), Enum_TOOL_LOCK_SERVICE_TIGHTENING);
        EXPECT_TRUE(event->getBToolLock());
        EXPECT_TRUE(log.contains("Instanciate ToolServiceLockStatusEventDataV3")) << log.text();
    }

    // From version 4 the same text is handed to the serialised class, which cannot read it.
    ToolServicesLocksStatus status;
    status.setUiToolId(12);
    status.newItsServiceStatus(Enum_TOOL_LOCK_SERVICE_LOOSENING)->addLock(22);
    RhpBinary config;
    ASSERT_TRUE(status.serialize(config, SERIALIZATION_BINARY));
    ToolServiceLockStatusEventDataV4 sent;
    sent.setABinarySerializedConfig(config);
    const std::string bytes = textOf(sent.encodeBinary());
    for (const int32_t version : {4, 10}) {
        SCOPED_TRACE(version);
        {
            LogCapture log;
            FrameFromKelvo3 frame;
            EXPECT_EQ(receive(frame, 63, version, text, static_cast<int32_t>(text.size())), -1);
            EXPECT_EQ(frame.getPayload(), nullptr);
            EXPECT_TRUE(log.contains("Instanciate ToolServiceLockStatusEventDataV4")) << log.text();
            EXPECT_TRUE(log.contains("Unserialization error")) << log.text();
            EXPECT_TRUE(log.contains("Error decoding frame quillet id 63")) << log.text();
        }
        FrameFromKelvo3 frame;
        ASSERT_EQ(receive(frame, 63, version, bytes, static_cast<int32_t>(bytes.size())), 0);
        auto* event = dynamic_cast<ToolServiceLockStatusEventDataV4*>(frame.getPayload());
        ASSERT_NE(event, nullptr);
        ToolServicesLocksStatus read;
        Enum_SerializationType type = SERIALIZATION_BINARY;
        ASSERT_TRUE(read.unserialize(event->getABinarySerializedConfig(), type));
        EXPECT_TRUE(read == status);
    }
    // A frame built to be sent chooses the same way.
    EXPECT_NE(dynamic_cast<ToolServiceLockStatusEventDataV3*>(FrameFromKelvo3(1, 3, 63).getPayload()), nullptr);
    EXPECT_NE(dynamic_cast<ToolServiceLockStatusEventDataV4*>(FrameFromKelvo3(1, 4, 63).getPayload()), nullptr);
}

TEST_F(EventPayloads, EventsWithoutUnitAndTheUnknownFieldbusParametersFrame)
{
    DriveConnectedEventData drive;
    EXPECT_EQ(decodeBytes(drive, unescape("7#1#")), 0);
    EXPECT_EQ(drive.getIToolId(), 7);
    EXPECT_TRUE(drive.getBDriveConnected());
    EXPECT_EQ(drive.getUnitId(), 0);

    // Frame 74 has its class for a frame built to be sent only: received, it is unknown.
    LogCapture log;
    FrameFromKelvo3 frame;
    const std::string text = unescape("params#");
    EXPECT_EQ(receive(frame, 74, 10, text, static_cast<int32_t>(text.size())), -1);
    EXPECT_EQ(frame.getPayload(), nullptr);
    EXPECT_TRUE(log.contains("Unknown frame id 74")) << log.text();
}

TEST_F(EventPayloads, SubscriptionAcknowledgementAndRequestSideAcknowledgement)
{
    struct Case {
        int32_t type;
        int32_t unit;
        const char* payload;
    };
    const Case cases[] = {{27, -1, "27#-1#"}, {2, 3, "2#3#"}, {-1, 0, "-1#0#"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        Kelvo3FrameHeader header;
        header.setFrameId(18);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        auto* ack = dynamic_cast<AcknowledgeSubscriptionEventData*>(frame.getPayload());
        ASSERT_NE(ack, nullptr);
        EXPECT_EQ(ack->getRequestType(), Kelvo3RequestData::kCommand);
        if (c.type != -1 || c.unit != 0) {
            ack->setTSubscribeEventType(c.type);
            ack->setITuId(c.unit);
        }
        EXPECT_EQ(escape(ack->encode().str()), c.payload);
        const std::string bytes = textOf(frame.encodeBinary());
        ASSERT_EQ(bytes.size(), 30u + std::string(c.payload).size());
        EXPECT_EQ(escape(bytes.substr(30)), c.payload);
        Kelvo3FrameHeader read;
        ASSERT_EQ(read.decode(bytes.data(), 30), 0);
        EXPECT_EQ(read.getPayloadLength(), static_cast<int32_t>(std::string(c.payload).size()));
        AcknowledgeSubscriptionEventData back;
        ASSERT_EQ(decodeBytes(back, unescape(c.payload)), 0);
        EXPECT_EQ(back.getTSubscribeEventType(), c.type);
        EXPECT_EQ(back.getITuId(), c.unit);
    }

    // The request-side view of the acknowledgement: read only, never written.
    std::unique_ptr<Kelvo3RequestData> made(RequestFrameTable::create(101, RequestFrameTable::kDecoding));
    auto* ack = dynamic_cast<AcknowledgeRequestData*>(made.get());
    ASSERT_NE(ack, nullptr);
    EXPECT_EQ(RequestFrameTable::create(101, RequestFrameTable::kSending), nullptr);
    EXPECT_EQ(ack->getRequestType(), 3);
    EXPECT_EQ(decodeBytes(*ack, unescape("1#0#243#")), 0);
    EXPECT_EQ(ack->getIStatus(), 1);
    EXPECT_EQ(ack->getIErrorCode(), 0);
    EXPECT_EQ(ack->getIAcknowledgedFrameId(), 243);
    EXPECT_TRUE(ack->encode().empty());
    EXPECT_EQ(ack->encodeBinary().getLength(), 0u);
    for (const char* refused : {"1#0#", "1#0#243#9#", "1#0#243"}) {
        SCOPED_TRACE(refused);
        AcknowledgeRequestData other;
        EXPECT_EQ(decodeBytes(other, unescape(refused)), -1);
    }
}

} // namespace eventpayloadstest
