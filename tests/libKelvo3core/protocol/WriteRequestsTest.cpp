// The write requests: their payload bytes, the decoding rules of each kind (strict, logged, checked) with the
// exact records, the fields that stay off the wire, and the serialised writes with their order-type rules.
#include "LogCapture.h"
#include "SerializationForms.h"

#include "protocol/AccessControlSettingWritingRequestData.h"
#include "protocol/ContrastWritingRequestData.h"
#include "protocol/DateAndTimeWritingRequestData.h"
#include "protocol/DeviceSingleParameterWritingRequestData.h"
#include "protocol/EndFittingConfigWritingRequestData.h"
#include "protocol/FileWritingRequestData.h"
#include "protocol/ForceInputEventWritingRequestData.h"
#include "protocol/IODeviceConfigRemovingRequestData.h"
#include "protocol/IODeviceConfigWritingRequestData.h"
#include "protocol/IdentifierTablePsetModeWritingRequestData.h"
#include "protocol/NetworkConfigWritingRequestData.h"
#include "protocol/OPCUAConfigWritingRequestData.h"
#include "protocol/PSetWritingRequestData.h"
#include "protocol/RemovableAccessoryConfigWritingRequestData.h"
#include "protocol/ReportFormatRemoveAllRequestData.h"
#include "protocol/ReportFormatRemoveRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/RequestFrameTable.h"
#include "protocol/SingleCounterWritingRequestData.h"
#include "protocol/TessenConfigWritingRequestData.h"
#include "protocol/ToolEEPROMWritingRequestData.h"
#include "protocol/ToolSingleParameterWritingRequestData.h"
#include "protocol/VortelHeadConfigWritingRequestData.h"
#include "protocol/WorkGroupConfigWritingRequestData.h"
#include "protocol/WorkingAreaForceInputMacAddressWritingRequestData.h"
#include "serialization/SerializableClassRegistry.h"
#include "serialization/SerializableTreeOperations.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace writerequeststest {

namespace {

const std::string S("\x10");

std::string bytesOf(const RhpBinary& b)
{
    return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
}

RhpBinary binaryOf(const std::string& s)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(s.data()), static_cast<uint32_t>(s.size()));
}

std::unique_ptr<Kelvo3RequestData> decodingPayload(int32_t frameId)
{
    return std::unique_ptr<Kelvo3RequestData>(RequestFrameTable::create(frameId, RequestFrameTable::kDecoding));
}

// Decodes a copy of bytes given as the length (the bytes' own size when length is -1).
int32_t decodeText(Kelvo3RequestData& payload, const std::string& bytes, int32_t length = -1)
{
    std::string buffer = bytes + '\0';
    return payload.decode(&buffer[0], length < 0 ? static_cast<int32_t>(bytes.size()) : length);
}

template <class T>
T& as(Kelvo3RequestData& payload)
{
    return dynamic_cast<T&>(payload);
}

} // namespace

TEST(WriteRequests, PayloadBytes)
{
    struct Case {
        int32_t frameId;
        std::function<void(Kelvo3RequestData&)> fill;
        std::string bytes;
    };
    const Case cases[] = {
        {106, [](Kelvo3RequestData& p) { p.setData("abc"); }, "2" + S + "abc" + S},
        {105,
         [](Kelvo3RequestData& p) {
             as<PSetWritingRequestData>(p).setITUId(1);
             p.setUnitId(5);
             p.setData("abc");
         },
         "2" + S + "1" + S + "5" + S + "abc" + S},
        // The removal's order type 3 stays off the wire.
        {1060, [](Kelvo3RequestData& p) { as<ReportFormatRemoveRequestData>(p).setIReportFormatId(7); }, "7" + S},
        {1061, [](Kelvo3RequestData&) {}, ""},
        {280, [](Kelvo3RequestData&) {}, "2" + S + "0" + S + "-1" + S + "0" + S + S},
        {345,
         [](Kelvo3RequestData& p) {
             auto& force = as<ForceInputEventWritingRequestData>(p);
             force.setITUId(1);
             force.setIToolId(2);
             force.setEInputEvent(5);
             force.setBState(true);
         },
         "1" + S + "2" + S + "5" + S + "1" + S},
        {400, [](Kelvo3RequestData& p) { p.setData("abc"); }, "abc" + S},
        // The PIN travels before the configuration.
        {389,
         [](Kelvo3RequestData& p) {
             auto& access = as<AccessControlSettingWritingRequestData>(p);
             access.setSAccessControlConfig("<AccessControlConfig/>");
             access.setSPIN("4711");
         },
         "2" + S + "4711" + S + "<AccessControlConfig/>" + S},
        {356, [](Kelvo3RequestData& p) { p.setUnitId(3); }, "3" + S + S},
        // The first text travels last.
        {15,
         [](Kelvo3RequestData& p) {
             auto& file = as<FileWritingRequestData>(p);
             file.setIFirstNumber(1);
             file.setISecondNumber(2);
             file.setEDeviceType(3);
             file.setEWritingAction(4);
             file.setSFirstText("A");
             file.setSSecondText("B");
         },
         "0" + S + "1" + S + "2" + S + "3" + S + "4" + S + "B" + S + "A" + S},
        {318,
         [](Kelvo3RequestData& p) {
             auto& device = as<IODeviceConfigWritingRequestData>(p);
             device.setUiDeviceNumber(255);
             device.setEPhysicalDevice(-3);
             as<WritingRequestData>(p).setTOrderType(1);
             p.setData("cfg");
         },
         "1" + S + "255" + S + "-3" + S + "cfg" + S},
        // The clock: "%lu", the option integer 1 at construction, no order type.
        {113, [](Kelvo3RequestData& p) { as<DateAndTimeWritingRequestData>(p).setUiDateAndTime(4000000000u); },
         "4000000000" + S + "1" + S},
        {110, [](Kelvo3RequestData&) {}, "2" + S + "0" + S + "-1" + S + S},
        {1025, [](Kelvo3RequestData&) {}, "2" + S + "0" + S + "0" + S},
        {114, [](Kelvo3RequestData& p) { as<WritingRequestData>(p).setTOrderType(3); }, "0" + S + S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameId);
        Kelvo3FrameHeader header;
        header.setFrameId(c.frameId);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        ASSERT_NE(frame.getPayload(), nullptr);
        EXPECT_EQ(frame.getRequestType(), 0);
        c.fill(*frame.getPayload());
        EXPECT_EQ(frame.getPayload()->encode().str(), c.bytes);
        const std::string framed = bytesOf(frame.encodeBinary());
        ASSERT_EQ(framed.size(), 30u + c.bytes.size());
        EXPECT_EQ(std::stoi(framed.substr(12, 4)), c.frameId);
        EXPECT_EQ(std::stoi(framed.substr(16, 8)), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(framed.substr(30), c.bytes);
    }

    // One whole frame, header included.
    Kelvo3FrameHeader header;
    header.setFrameId(106);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    frame.getPayload()->setData("abc");
    EXPECT_EQ(bytesOf(frame.encodeBinary()), "00020000001001060000000"
                                             "6      2"
                                                 + S + "abc" + S);
}

TEST(WriteRequests, EveryWriteStartsAsAnUpdateAndSaysWhereItsOrderTypeTravels)
{
    // Frames whose payload does not start with the order type.
    const int32_t withoutOrderType[] = {15, 113, 114, 345, 356, 400, 1060, 1061, 1065};
    std::size_t count = 0;
    const RequestFrameTable::Row* rows = RequestFrameTable::rows(count);
    int32_t writes = 0;
    for (std::size_t r = 0; r < count; ++r) {
        std::unique_ptr<Kelvo3RequestData> payload(
            RequestFrameTable::create(rows[r].frameId, RequestFrameTable::kDecoding));
        auto* write = dynamic_cast<WritingRequestData*>(payload.get());
        if (write == nullptr)
            continue;
        SCOPED_TRACE(rows[r].frameId);
        ++writes;
        const bool removal = rows[r].frameId == 1060 || rows[r].frameId == 1061;
        EXPECT_EQ(write->getTOrderType(), removal ? 3 : 2);
        EXPECT_EQ(write->getRequestType(), 0);
        const std::string text = write->encode().str();
        if (text.empty() || write->getFieldLayout() == nullptr)
            continue;
        const bool listed = std::find(std::begin(withoutOrderType), std::end(withoutOrderType), rows[r].frameId)
                            != std::end(withoutOrderType);
        write->setTOrderType(-7);
        EXPECT_EQ(write->encode().str().rfind("-7" + S, 0) == 0, !listed) << text;
    }
    EXPECT_EQ(writes, 49);
}

TEST(WriteRequests, ReadOnlyFormsSendNothing)
{
    // Made only when a received frame is decoded: they read their fields but send an empty payload.
    for (const int32_t frameId : {109, 118}) {
        std::unique_ptr<Kelvo3RequestData> payload = decodingPayload(frameId);
        ASSERT_EQ(decodeText(*payload, "1" + S + "cfg" + S), 0);
        EXPECT_EQ(payload->getData(), "cfg");
        EXPECT_EQ(payload->encodeBinary().getLength(), 0u);
        EXPECT_EQ(decodeText(*payload, "1" + S), -1);
    }
    ToolEEPROMWritingRequestData memory;
    ASSERT_EQ(decodeText(memory, "4" + S + "-5" + S + "data" + S), 0);
    EXPECT_EQ(memory.getUnitId(), 4);
    EXPECT_EQ(memory.getISecondValue(), -5);
    EXPECT_EQ(memory.getData(), "data");
    EXPECT_TRUE(memory.encode().empty());
    // Its answer: the status and value, and the two integers after status 1 only.
    int32_t answer = 0;
    EXPECT_EQ(memory.composeAnswer(1, 9, answer).str(), "1" + S + "9" + S + "4" + S + "-5" + S);
    EXPECT_EQ(answer, 1031);
    EXPECT_EQ(memory.composeAnswer(-2, 9, answer).str(), "-2" + S + "9" + S);

    ContrastWritingRequestData contrast;
    EXPECT_EQ(decodeText(contrast, "1" + S), -1);
    EXPECT_TRUE(contrast.encode().empty());
    EXPECT_EQ(contrast.getIContrast(), 0);

    ReportFormatRemoveAllRequestData removeAll;
    EXPECT_EQ(decodeText(removeAll, "any" + S + "thing"), 0);
    EXPECT_EQ(removeAll.decode(nullptr, 5), 0);
}

TEST(WriteRequests, DecodeResultsAndRecords)
{
    struct Case {
        int32_t frameId;
        std::string bytes;
        int32_t length; // -1: the bytes' size
        int32_t result;
        std::string record; // the one ERROR record, or empty for none
    };
    const std::string count = "Error number of parameter is incorrect";
    const Case cases[] = {
        // Strict decoding of the family.
        {106, "2" + S + "abc" + S, -1, 0, ""},
        {106, "2" + S + "abc" + S, 7, -1, ""},
        {106, "2" + S + "abc" + S, 5, -1, ""},
        {106, "2" + S + "abc" + S + "x" + S, -1, -1, ""},
        {106, "2" + S + "abc", -1, -1, ""},
        {106, "2" + S + S, -1, 0, ""},
        {106, "ab" + S + "c" + S, -1, 0, ""},
        {106, "", 0, -1, ""},
        {105, "2" + S + "1" + S + "5" + S, -1, -1, ""},
        {105, "2" + S + "1" + S + "5" + S + "t" + S + "u" + S, -1, -1, ""},
        {1065, "a" + S + "b" + S, -1, -1, ""},
        {1065, "", 0, -1, ""},
        {1055, "2" + S + "abc", -1, -1, ""},
        {1055, "2" + S + "abc" + S, -1, 0, ""},
        {270, "2" + S + "1" + S + "t" + S + "x" + S, -1, -1, ""},
        {334, "2" + S + "7" + S, -1, -1, ""},
        {279, "2" + S + "7" + S + "cable" + S, -1, 0, ""},
        // Logged decoding.
        {280, "2" + S + "1" + S + "2" + S + "3" + S + "t" + S + "x" + S, -1, -1, "Unknown parameter 5"},
        {280, "2" + S + "1" + S + "2" + S + "3" + S, -1, -1, count},
        {280, "2" + S + "1" + S + "2" + S + "3" + S, 9, -1, ""},
        {280, "", 0, -1, count},
        {280, "2" + S + "1" + S + "2" + S + "3" + S + "t", -1, -1, ""},
        {15, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "b" + S, -1, 0, ""},
        {15, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "b" + S + "a" + S, -1, 0, ""},
        {15, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "b" + S + "a" + S + "z" + S, -1, -1,
         "Unknown parameter 7"},
        {15, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S, -1, -1, count},
        {345, "1" + S + "2" + S + "5" + S + "2" + S, -1, 0, ""},
        {345, "1" + S + "2" + S + "5" + S, -1, -1, count},
        {345, "1" + S + "2" + S + "5" + S + "1" + S + "0" + S, -1, -1, "Unknown parameter 4"},
        {381, "2" + S, -1, -1, count},
        {381, "2" + S + "r" + S + "x" + S, -1, -1, "Unknown parameter 2"},
        {381, "2" + S + "x", -1, -1, ""},
        {381, "2" + S + "<Trace/>" + S, -1, 0, ""},
        // Checked fields.
        {110, "2" + S + "3" + S + "10059" + S + "v" + S, -1, 0, ""},
        {110, "2" + S + "3" + S + "10060" + S + "v" + S, -1, -1, "Error when decoding param id 10060"},
        {110, "2" + S + "3" + S + "-5" + S + "v" + S, -1, 0, ""},
        {110, "2" + S + "3" + S + "1" + S + "v" + S + "w" + S, -1, -1, "Unknown parameter 4"},
        {110, "2" + S + "3" + S + "1" + S, -1, -1, count},
        {110, "", 0, -1, count},
        {110, "2" + S + "3" + S + "1" + S + "v", -1, -1, ""},
        {1025, "1" + S + "4" + S + "5" + S, -1, -1, "Error because tOrderType is not Enum_UPDATE (1)"},
        {1025, "2" + S + "46" + S + "5" + S, -1, -1, "Error when decoding counter id 46"},
        {1025, "2" + S + "-1" + S + "5" + S, -1, -1, "Error when decoding counter id -1"},
        {1025, "2" + S + "45" + S + "5" + S, -1, 0, ""},
        {1025, "2" + S + "0" + S, -1, -1, count},
        {1025, "2" + S + "0" + S, 5, -1, ""},
        {1025, "2" + S + "0" + S + "5" + S + "6" + S, -1, -1, "Unknown parameter 3"},
        {1025, "", 0, -1, count},
        {113, "0x1F" + S + "0" + S, -1, 0, ""},
        {113, "1" + S + "0" + S + "9" + S, -1, -1, "Unknown parameter 2"},
        {113, "1" + S, -1, -1, ""},
        {113, "", 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " bytes " << c.bytes);
        std::unique_ptr<Kelvo3RequestData> payload = decodingPayload(c.frameId);
        ASSERT_NE(payload, nullptr);
        LogCapture log;
        EXPECT_EQ(decodeText(*payload, c.bytes, c.length), c.result);
        if (c.record.empty()) {
            EXPECT_TRUE(log.text().empty()) << log.text();
        } else {
            EXPECT_TRUE(log.contains("::decode|" + c.record)) << log.text();
            EXPECT_EQ(log.text().find("::decode|"), log.text().rfind("::decode|")) << "one record only";
        }
    }
    // At the start level the records stay; with ERROR filtered out, the result is the same and nothing is written.
    const int32_t saved = Loggable::getLogLevel();
    Loggable::setLogLevel(Loggable::CRITICAL);
    {
        LogCapture log;
        SingleCounterWritingRequestData counter;
        EXPECT_EQ(decodeText(counter, "1" + S + "4" + S + "5" + S), -1);
        EXPECT_TRUE(log.text().empty());
    }
    Loggable::setLogLevel(saved);
}

TEST(WriteRequests, DecodedValues)
{
    // The order type field read as by atoi: letters read as 0.
    NetworkConfigWritingRequestData network;
    network.setData("old");
    ASSERT_EQ(decodeText(network, "ab" + S + S), 0);
    EXPECT_EQ(network.getTOrderType(), 0);
    EXPECT_EQ(network.getData(), "");

    // The device number keeps the low 8 bits of the number read.
    IODeviceConfigRemovingRequestData removing;
    ASSERT_EQ(decodeText(removing, "2" + S + "300" + S), 0);
    EXPECT_EQ(removing.getUiDeviceNumber(), 44);
    EXPECT_EQ(removing.encode().str(), "2" + S + "44" + S);

    // The identifier tables read back as updates whatever the object held.
    IdentifierTablePsetModeWritingRequestData table;
    table.setTOrderType(3);
    ASSERT_EQ(decodeText(table, "4" + S + "ids" + S), 0);
    EXPECT_EQ(table.getTOrderType(), 2);
    EXPECT_EQ(table.getITUId(), 4);
    EXPECT_EQ(table.getSIdentifierTable(), "ids");

    // The clock in automatic base; the option read as by atoi.
    DateAndTimeWritingRequestData clock;
    EXPECT_EQ(clock.getIOption(), 1);
    for (const auto& [text, value] :
         {std::pair<std::string, uint32_t>{"0x1F", 31u}, {"010", 8u}, {"12", 12u}, {"zz", 0u}}) {
        ASSERT_EQ(decodeText(clock, text + S + "0" + S), 0) << text;
        EXPECT_EQ(clock.getUiDateAndTime(), value) << text;
        EXPECT_EQ(clock.getIOption(), 0);
    }

    // Six fields are enough for the file write: the first text keeps its value.
    FileWritingRequestData file;
    file.setSFirstText("kept");
    ASSERT_EQ(decodeText(file, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "b" + S), 0);
    EXPECT_EQ(file.getSFirstText(), "kept");
    EXPECT_EQ(file.getSSecondText(), "b");
    EXPECT_EQ(file.getEWritingAction(), 5);

    // A state other than 1 reads as false.
    ForceInputEventWritingRequestData force;
    force.setBState(true);
    ASSERT_EQ(decodeText(force, "1" + S + "2" + S + "5" + S + "2" + S), 0);
    EXPECT_FALSE(force.getBState());

    // A refused parameter id is not stored; a negative one is.
    ToolSingleParameterWritingRequestData parameter;
    EXPECT_EQ(parameter.getIParameterId(), -1);
    EXPECT_EQ(decodeText(parameter, "2" + S + "3" + S + "10060" + S + "v" + S), -1);
    EXPECT_EQ(parameter.getIParameterId(), -1);
    ASSERT_EQ(decodeText(parameter, "2" + S + "3" + S + "-5" + S + "v" + S), 0);
    EXPECT_EQ(parameter.getIParameterId(), -5);
    EXPECT_EQ(parameter.getSParameterValue(), "v");

    // The counter write keeps a refused order type.
    SingleCounterWritingRequestData counter;
    EXPECT_EQ(decodeText(counter, "1" + S + "4" + S + "5" + S), -1);
    EXPECT_EQ(counter.getTOrderType(), 1);
}

TEST(WriteRequests, TextsThatCannotTravelStopTheFrame)
{
    // A PIN or configuration text holding the separator or a zero byte would add fields: nothing is sent.
    for (const std::string& bad : {"12" + S + "34", std::string("12\0"
                                                                "34",
                                                                5)}) {
        Kelvo3FrameHeader header;
        header.setFrameId(389);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        auto& access = dynamic_cast<AccessControlSettingWritingRequestData&>(*frame.getPayload());
        access.setSPIN(RhpString(bad.data(), bad.size()));
        EXPECT_FALSE(access.isEncodable());
        EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
        access.setSPIN("1234");
        access.setSAccessControlConfig(RhpString(bad.data(), bad.size()));
        EXPECT_FALSE(access.isEncodable());
        EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
    }
}

namespace {

class SerializedWrites : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

// A serialised write of that frame id whose order type is orderType when it is read back: for the classes that
// carry it, the sent object holds it; for the others the receiving object does.
int32_t decodeWithOrderType(int32_t frameId, int32_t orderType, bool carried)
{
    std::unique_ptr<Kelvo3RequestData> sent = decodingPayload(frameId);
    if (carried)
        as<WritingRequestData>(*sent).setTOrderType(orderType);
    std::string bytes = bytesOf(sent->encodeBinary());
    std::unique_ptr<Kelvo3RequestData> read = decodingPayload(frameId);
    if (!carried)
        as<WritingRequestData>(*read).setTOrderType(orderType);
    const int32_t result = decodeText(*read, bytes);
    EXPECT_EQ(as<WritingRequestData>(*read).getTOrderType(), orderType);
    return result;
}

} // namespace

TEST_F(SerializedWrites, OrderTypeRules)
{
    struct Case {
        int32_t frameId;
        bool carried; // the order type is one of the serialised attributes
        int32_t lastAccepted;
    };
    const Case cases[] = {{108, false, 2}, {123, false, 2}, {8004, true, 3}, {135, true, 3}, {393, true, 3}};
    for (const Case& c : cases) {
        for (int32_t orderType = -1; orderType <= 4; ++orderType) {
            SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " order type " << orderType);
            const int32_t expected = orderType >= 1 && orderType <= c.lastAccepted ? 0 : -3;
            EXPECT_EQ(decodeWithOrderType(c.frameId, orderType, c.carried), expected);
        }
        std::unique_ptr<Kelvo3RequestData> payload = decodingPayload(c.frameId);
        EXPECT_TRUE(payload->encode().empty());
        EXPECT_EQ(payload->getRequestType(), 0);
        std::string junk = "not a serialised object";
        EXPECT_EQ(decodeText(*payload, junk), -2);
        EXPECT_EQ(payload->decode(&junk[0], -1), -1);
    }
}

TEST_F(SerializedWrites, AttributesTravel)
{
    EndFittingConfigWritingRequestData fitting;
    fitting.setTOrderType(3);
    fitting.setSEndFittingGuid("{5a1d}");
    fitting.setABinarySerializedConfig(binaryOf(std::string("c\0f"
                                                            "\x10g",
                                                            5)));
    std::string bytes = bytesOf(fitting.encodeBinary());
    EndFittingConfigWritingRequestData fittingBack;
    ASSERT_EQ(decodeText(fittingBack, bytes), 0);
    EXPECT_TRUE(fittingBack == fitting);
    EXPECT_EQ(fittingBack.getTOrderType(), 3);
    // A reset before reading makes it an update again.
    fittingBack.resetToDefault();
    EXPECT_EQ(fittingBack.getTOrderType(), 2);
    EXPECT_TRUE(fittingBack.getSEndFittingGuid().empty());

    VortelHeadConfigWritingRequestData head;
    head.setHeadGuid("{be7a}");
    head.setBinarySerializedHeadConfig(binaryOf("head"));
    bytes = bytesOf(head.encodeBinary());
    VortelHeadConfigWritingRequestData headBack;
    ASSERT_EQ(decodeText(headBack, bytes), 0);
    EXPECT_EQ(headBack.getHeadGuid(), "{be7a}");
    EXPECT_EQ(bytesOf(headBack.getBinarySerializedHeadConfig()), "head");

    // The display's reset keeps its order type.
    TessenConfigWritingRequestData display;
    display.setABinarySerializedTessenConfigInfo(binaryOf("info"));
    display.setABinarySerializedTessenConfig(binaryOf("config"));
    display.setTOrderType(3);
    display.resetToDefault();
    EXPECT_EQ(display.getTOrderType(), 3);
    EXPECT_EQ(display.getABinarySerializedTessenConfig().getLength(), 0u);

    RemovableAccessoryConfigWritingRequestData accessory;
    accessory.setIRemovableAccessoryId(6);
    accessory.setABinarySerializedConfig(binaryOf("acc"));
    bytes = bytesOf(accessory.encodeBinary());
    RemovableAccessoryConfigWritingRequestData accessoryBack;
    ASSERT_EQ(decodeText(accessoryBack, bytes), 0);
    EXPECT_EQ(accessoryBack.getIRemovableAccessoryId(), 6);
    EXPECT_EQ(bytesOf(accessoryBack.getABinarySerializedConfig()), "acc");

    WorkGroupConfigWritingRequestData workgroup;
    workgroup.setABinarySerializedConfig(binaryOf("wg"));
    bytes = bytesOf(workgroup.encodeBinary());
    WorkGroupConfigWritingRequestData workgroupBack;
    ASSERT_EQ(decodeText(workgroupBack, bytes), 0);
    EXPECT_EQ(bytesOf(workgroupBack.getABinarySerializedConfig()), "wg");
}

TEST(SerializedWritesRegistry, EveryClassThroughEveryFormWithEachAttributeSeen)
{
    SerializerFactoryScope factory;
    // Constructing one registers each class.
    const std::unique_ptr<Serializable> made[] = {
        std::make_unique<WorkGroupConfigWritingRequestData>(), std::make_unique<TessenConfigWritingRequestData>(),
        std::make_unique<EndFittingConfigWritingRequestData>(), std::make_unique<VortelHeadConfigWritingRequestData>(),
        std::make_unique<RemovableAccessoryConfigWritingRequestData>()};
    for (const std::unique_ptr<Serializable>& one : made) {
        const std::string name = one->getClassName().str();
        SCOPED_TRACE(name);
        auto create = [&] {
            return std::unique_ptr<Serializable>(SerializableClassRegistry::instance().create(name.c_str()));
        };
        std::unique_ptr<Serializable> filled = create();
        ASSERT_NE(filled, nullptr);
        SerializableTreeOperations::fillTree(*filled, 31);
        EXPECT_FALSE(SerializableTreeOperations::treesEqual(*filled, *create())) << "generated values";
        for (const Enum_SerializationType type : serializationForms()) {
            std::unique_ptr<Serializable> read = create();
            ASSERT_TRUE(roundTrip(type, *filled, *read)) << type;
            EXPECT_TRUE(SerializableTreeOperations::treesEqual(*filled, *read)) << type;
        }
    }
}

} // namespace writerequeststest
