// Read replies carrying lists, counters, configurations, logs and serialised objects: the worked examples,
// the list forms, the malformed payloads and the records of the replies that log.
#include "LogCapture.h"
#include "ReplyTestSupport.h"

#include "protocol/AdvancedDiagnosticReadingReplyData.h"
#include "protocol/AssemblyProcessReadingReplyData.h"
#include "protocol/AutoBackupStatusReadingReplyData.h"
#include "protocol/BinaryResultListByIDReadingReplyData.h"
#include "protocol/ConfigChangeTraceabilityReadingReplyData.h"
#include "protocol/CountersReadingReplyData.h"
#include "protocol/CustomizedProtocolParametersReadingReplyData.h"
#include "protocol/DateAndTimeReadingReplyData.h"
#include "protocol/DeviceSingleParameterReadingReplyData.h"
#include "protocol/DriveParamReadingReplyData.h"
#include "protocol/EndFittingListReadingReplyData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/GeoLocKravionLastPositionReadingReplyData.h"
#include "protocol/IdentifierTablePsetModeReadingReplyData.h"
#include "protocol/LocatingSystemAnchorCommStatusReplyData.h"
#include "protocol/LocatingSystemConfigReadingReplyData.h"
#include "protocol/OPCUAConfigReadingReplyData.h"
#include "protocol/PingReadingReplyData.h"
#include "protocol/PsetInfoListReadingReplyData.h"
#include "protocol/PsetListReadingReplyData.h"
#include "protocol/RemovableAccessoryConfigReadingReplyData.h"
#include "protocol/ReportFormatReadingReplyData.h"
#include "protocol/TUAvailableReadingReplyData.h"
#include "protocol/TUListAvailableForPairingReadingReplyData.h"
#include "protocol/TUTypesListReadingReplyData.h"
#include "protocol/TessenConfigReadingReplyData.h"
#include "protocol/ToolStatusReadingReplyData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuListReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UserInfoLogListByIDReadingReplyData.h"
#include "protocol/UserInfoLogListByTUReadingReplyData.h"
#include "protocol/UserInfoLogStateReadingReplyData.h"
#include "protocol/VwxmlParametersReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "protocol/WorkingAreaMacAddressReadingReplyData.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

TEST(NumberListReplies, ListFieldReadAndWritten)
{
    PsetListReadingReplyData reply;
    ASSERT_EQ(decodeBytes(reply,
                          BYTES("4\x10"
                                "1,2,,7,\x10"),
                          10),
              0);
    EXPECT_EQ(reply.getITUId(), 4);
    EXPECT_EQ(reply.getLIds(), (OMList<uint32_t>{1u, 2u, 7u}));
    EXPECT_EQ(textOf(reply.encode()), BYTES("4\x10"
                                            "1,2,7,\x10"));
    ASSERT_EQ(decodeBytes(reply,
                          BYTES("4\x10"
                                "\x10"),
                          3),
              0);
    EXPECT_TRUE(reply.getLIds().isEmpty()) << "a later decode empties the list first";
    ASSERT_EQ(decodeBytes(reply, BYTES("4\x10"
                                       "-1\x10")),
              0);
    EXPECT_EQ(reply.getLIds(), (OMList<uint32_t>{4294967295u}));
    EXPECT_EQ(textOf(reply.encode()), BYTES("4\x10"
                                            "4294967295,\x10"));

    TuListReadingReplyData units;
    EXPECT_EQ(decodeBytes(units, BYTES("1\x10"
                                       "2\x10")),
              -1);
    ASSERT_EQ(decodeBytes(units, BYTES("x\x10")), 0);
    EXPECT_EQ(units.getLIds(), (OMList<uint32_t>{0u}));
}

TEST(CountersReadingReplyData, FieldCountsAreLogged)
{
    struct Case {
        std::string payload;
        int32_t result;
        const char* message; // null: nothing logged
    };
    const std::string five = BYTES("1\x10"
                                   "2\x10"
                                   "3\x10"
                                   "4\x10"
                                   "5\x10");
    const Case cases[] = {
        {five + BYTES("6,7,\x10"), 0, nullptr},
        {five, -1, "CountersReadingReplyData::decode|Error number of parameter is incorrect"},
        {five
             + BYTES("6,\x10"
                     "x\x10"),
         -1, "CountersReadingReplyData::decode|Unknown parameter 6"},
        {"", -1, "CountersReadingReplyData::decode|Error number of parameter is incorrect"},
        {five + BYTES("6,"), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        LogCapture log;
        CountersReadingReplyData reply;
        EXPECT_EQ(decodeBytes(reply, c.payload), c.result);
        if (c.message == nullptr)
            EXPECT_TRUE(log.text().empty()) << log.text();
        else
            EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
    CountersReadingReplyData zero;
    EXPECT_EQ(textOf(zero.encode()), BYTES("0\x10"
                                           "0\x10"
                                           "0\x10"
                                           "0\x10"
                                           "0\x10"
                                           "\x10"));
    {
        LogCapture log;
        LogLevelScope quiet(Loggable::CRITICAL);
        EXPECT_EQ(decodeBytes(zero, five), -1);
        EXPECT_TRUE(log.text().empty()) << "no ERROR record below the ERROR level";
    }
}

TEST(UnitReplies, FieldCountsAndOrder)
{
    TuConfigReadingReplyData config;
    ASSERT_EQ(decodeBytes(config,
                          BYTES("1\x10"
                                "\x10"),
                          3),
              0);
    EXPECT_EQ(config.getUnitId(), 1);
    EXPECT_EQ(config.getData(), "");
    EXPECT_EQ(decodeBytes(config, BYTES("1\x10")), -1);
    EXPECT_EQ(decodeBytes(config, BYTES("1\x10"
                                        "a\x10"
                                        "b\x10")),
              -1);
    TuManagerConfigReadingReplyData manager;
    EXPECT_EQ(decodeBytes(manager, BYTES("a\x10"
                                         "b\x10")),
              -1);

    DeviceSingleParameterReadingReplyData device;
    EXPECT_EQ(textOf(device.encode()), BYTES("0\x10"
                                             "-1\x10"
                                             "0\x10"
                                             "\x10"));
    EXPECT_EQ(decodeBytes(device, BYTES("5\x10"
                                        "2\x10"
                                        "300\x10")),
              -1);
    ASSERT_EQ(decodeBytes(device, BYTES("5\x10"
                                        "2\x10"
                                        "300\x10"
                                        "1.5\x10")),
              0);
    EXPECT_EQ(textOf(device.encode()), BYTES("5\x10"
                                             "2\x10"
                                             "300\x10"
                                             "1.5\x10"));
}

TEST(UserInfoLogStateReadingReplyData, CountAndRange)
{
    UserInfoLogStateReadingReplyData state;
    ASSERT_EQ(decodeBytes(state, BYTES("12\x10"
                                       "100\x10"
                                       "111\x10")),
              0);
    EXPECT_EQ(state.getIEntryCount(), 12);
    EXPECT_EQ(state.getIFirstEntryId(), 100);
    EXPECT_EQ(state.getILastEntryId(), 111);
    EXPECT_EQ(decodeBytes(state, BYTES("12\x10"
                                       "100\x10")),
              -1);
}

TEST(UserInfoLogListByIDReadingReplyData, RawLogFieldAndItsRecords)
{
    const std::string payload = BYTES("1\x10"
                                      "2\x10"
                                      "3\x10"
                                      "4\x10"
                                      "3\x10"
                                      "A\0B"
                                      "\x10");
    UserInfoLogListByIDReadingReplyData reply;
    ASSERT_EQ(decodeBytes(reply, payload), 0);
    EXPECT_EQ(textOf(reply.getLog()), BYTES("A\0B"));
    EXPECT_EQ(reply.getData(), "A");
    EXPECT_EQ(textOf(reply.encodeBinary()), payload);
    EXPECT_NE(textOf(reply.encode()), payload) << "the text form cuts the log at its zero byte";

    struct Case {
        std::string payload;
        const char* message;
    };
    const Case cases[] = {
        {BYTES("1\x10"
               "2\x10"
               "3\x10"
               "4\x10"
               "5\x10"
               "A\0B"
               "\x10"),
         "decode|BytesParsed vs FrameLength error (16 vs 14)"},
        {"", "decode|Number of parameters is incorrect0"},
        {BYTES("1\x10"
               "2\x10"
               "3"),
         "decode|Separator not found"},
        {payload + BYTES("x\x10"), "decode|Unknown parameter 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture log;
        UserInfoLogListByIDReadingReplyData other;
        EXPECT_EQ(decodeBytes(other, c.payload), -1);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        if (c.payload.size() <= payload.size()) {
            EXPECT_EQ(other.getLog().getLength(), 0u) << "nothing read beyond the payload";
        }
    }
    UserInfoLogListByIDReadingReplyData empty;
    ASSERT_EQ(decodeBytes(empty, BYTES("1\x10"
                                       "2\x10"
                                       "3\x10"
                                       "4\x10"
                                       "0\x10"
                                       "\x10")),
              0);
    EXPECT_EQ(empty.getLog().getLength(), 0u);
    EXPECT_EQ(empty.getData(), "");
}

TEST(IdentifierTableReplies, OptionalTableField)
{
    IdentifierTablePsetModeReadingReplyData table;
    table.setSTable("kept");
    ASSERT_EQ(decodeBytes(table, BYTES("3\x10")), 0);
    EXPECT_EQ(table.getITUId(), 3);
    EXPECT_EQ(table.getSTable(), "kept");
    EXPECT_EQ(decodeBytes(table, BYTES("3\x10"
                                       "t\x10"
                                       "u\x10")),
              -1);
    EXPECT_EQ(textOf(table.encode()), BYTES("3\x10"
                                            "t\x10"))
        << "both fields are always written";
}

TEST(ControllerInformationReplies, SingleTextsNumbersAndFlags)
{
    LocatingSystemConfigReadingReplyData single;
    ASSERT_EQ(decodeBytes(single, BYTES("\x10")), 0);
    EXPECT_EQ(single.getData(), "");
    EXPECT_EQ(decodeBytes(single, BYTES("a\x10"
                                        "b\x10")),
              -1);
    EXPECT_EQ(decodeBytes(single, BYTES("a")), -1);

    DateAndTimeReadingReplyData date;
    ASSERT_EQ(decodeBytes(date, BYTES("0x10000\x10")), 0);
    EXPECT_EQ(date.getUiDateAndTime(), 65536u);
    EXPECT_EQ(textOf(date.encode()), BYTES("65536\x10"));
    ASSERT_EQ(decodeBytes(date, BYTES("010\x10")), 0);
    EXPECT_EQ(date.getUiDateAndTime(), 8u);

    AutoBackupStatusReadingReplyData backup;
    for (const char* field : {"1", "2", "0"}) {
        ASSERT_EQ(decodeBytes(backup, std::string(field) + "\x10"), 0);
        EXPECT_EQ(backup.getBStarted(), std::string(field) == "1") << field;
    }
    backup.setBStarted(true);
    EXPECT_EQ(textOf(backup.encode()), BYTES("1\x10"));

    CustomizedProtocolParametersReadingReplyData custom;
    EXPECT_EQ(decodeBytes(custom, BYTES("1\x10")), -1);
    EXPECT_EQ(decodeBytes(custom, BYTES("1\x10"
                                        "a\x10"
                                        "b\x10")),
              -1);

    AssemblyProcessReadingReplyData process;
    ASSERT_EQ(decodeBytes(process, BYTES("2\x10"
                                         "5\x10"
                                         "<AP>\x10")),
              0);
    EXPECT_EQ(process.getITUId(), 2);
    EXPECT_EQ(process.getUnitId(), 5);
    EXPECT_EQ(textOf(process.encode()), BYTES("2\x10"
                                              "5\x10"
                                              "<AP>\x10"));

    VwxmlParametersReadingReplyData vwxml;
    EXPECT_EQ(decodeBytes(vwxml, BYTES("a\x10")), -1);
    EXPECT_EQ(textOf(vwxml.encode()), BYTES("\x10"));

    ReportFormatReadingReplyData format;
    format.setData("payload");
    ASSERT_EQ(decodeBytes(format, BYTES("fmt\x10")), 0);
    EXPECT_EQ(format.getSReportFormat(), "fmt");
    EXPECT_EQ(format.getData(), "payload");
}

TEST(ToolStatusReadingReplyData, FieldsFollowTheProtocolVersion)
{
    const std::string five = BYTES("5\x10"
                                   "1\x10"
                                   "0\x10"
                                   "1\x10"
                                   "0\x10");
    ToolStatusReadingReplyData v3;
    v3.setProtocolVersion(3);
    ASSERT_EQ(decodeBytes(v3, five), 0);
    EXPECT_EQ(v3.getUnitId(), 5);
    EXPECT_TRUE(v3.getBFlagA());
    EXPECT_FALSE(v3.getBFlagB());
    EXPECT_TRUE(v3.getBFlagC());
    EXPECT_FALSE(v3.getBFlagD());
    ToolStatusReadingReplyData v8;
    v8.setProtocolVersion(8);
    EXPECT_EQ(decodeBytes(v8, five), -1);
    EXPECT_EQ(decodeBytes(v8, BYTES("5\x10"
                                    "2\x10"
                                    "0\x10"
                                    "1\x10"
                                    "0\x10"
                                    "1\x10")),
              0);
    EXPECT_FALSE(v8.getBFlagA()) << "a flag holding 2 is false";
    EXPECT_TRUE(v8.getBFlagE());
    const std::string seven = five
                              + BYTES("1\x10"
                                      "text\x10");
    for (const int32_t version : {-1, 3, 8, 10}) {
        ToolStatusReadingReplyData reply;
        reply.setProtocolVersion(version);
        EXPECT_EQ(decodeBytes(reply, seven), 0) << version;
        EXPECT_EQ(decodeBytes(reply, seven + BYTES("x\x10")), -1) << version;
        EXPECT_EQ(reply.getData(), "text");
    }
    struct Case {
        int32_t version;
        std::string encoded;
    };
    const Case encodings[] = {
        {7, five},
        {9, five + BYTES("1\x10")},
        {10, five
                 + BYTES("1\x10"
                         "text\x10")},
    };
    for (const Case& c : encodings) {
        ToolStatusReadingReplyData reply;
        reply.setProtocolVersion(10);
        ASSERT_EQ(decodeBytes(reply, seven), 0);
        reply.setProtocolVersion(c.version);
        EXPECT_EQ(textOf(reply.encode()), c.encoded) << c.version;
    }
}

TEST(ToolStatusRecord, EightAttributesCopiedAndCompared)
{
    ToolStatusReadingReplyData::ToolStatus status;
    EXPECT_EQ(status.getClassName(), "ToolStatus");
    EXPECT_FALSE(status.getBMainTriggerStatus());
    EXPECT_EQ(status.getTRotarySelectorPosition(), 0);
    ToolStatusReadingReplyData::ToolStatus other;
    other.setTRotarySelectorPosition(3);
    EXPECT_NE(status, other);
    status = other;
    EXPECT_EQ(status, other);
    status.resetToDefault();
    EXPECT_EQ(status.getTRotarySelectorPosition(), 0);
}

TEST(AdvancedDiagnosticReadingReplyData, OneField)
{
    AdvancedDiagnosticReadingReplyData reply;
    ASSERT_EQ(decodeBytes(reply, BYTES("15\x10")), 0);
    EXPECT_EQ(reply.getIPeriod(), 15);
    EXPECT_EQ(decodeBytes(reply, BYTES("15\x10"
                                       "3\x10")),
              -1);
    EXPECT_EQ(decodeBytes(reply, BYTES("15")), -1);
}

TEST(InformationListReplies, OptionalSecondFieldsPairingAndTypes)
{
    PsetInfoListReadingReplyData info;
    ASSERT_EQ(decodeBytes(info, BYTES("3\x10"
                                      "text\x10")),
              0);
    EXPECT_EQ(info.getUnitId(), 3);
    ASSERT_EQ(decodeBytes(info, BYTES("4\x10")), 0);
    EXPECT_EQ(info.getUnitId(), 4);
    EXPECT_EQ(info.getData(), "text");
    EXPECT_EQ(decodeBytes(info, BYTES("3\x10"
                                      "a\x10"
                                      "b\x10")),
              -1);

    TUAvailableReadingReplyData available;
    ASSERT_EQ(decodeBytes(available, BYTES("2\x10"
                                           "1\x10")),
              0);
    EXPECT_TRUE(available.getBAvailable());
    ASSERT_EQ(decodeBytes(available, BYTES("2\x10"
                                           "true\x10")),
              0);
    EXPECT_FALSE(available.getBAvailable());

    TUListAvailableForPairingReadingReplyData pairing;
    ASSERT_EQ(decodeBytes(pairing, BYTES("1:2:3:\x10"
                                         "A:B:\x10")),
              0);
    EXPECT_EQ(pairing.getLTUNumbers(), (OMList<uint32_t>{1u, 2u, 3u}));
    EXPECT_EQ(pairing.getLTexts(), (OMList<RhpString>{"A", "B"}));
    ASSERT_EQ(decodeBytes(pairing, BYTES("1::2\x10"
                                         "A:B\x10")),
              0);
    EXPECT_EQ(pairing.getLTUNumbers(), (OMList<uint32_t>{1u, 2u}));
    EXPECT_EQ(decodeBytes(pairing, BYTES("1:\x10")), -1);
    ASSERT_EQ(decodeBytes(pairing, BYTES("\x10\x10")), 0);
    EXPECT_TRUE(pairing.getLTUNumbers().isEmpty());
    EXPECT_TRUE(pairing.getLTexts().isEmpty());
    EXPECT_EQ(textOf(pairing.encode()), BYTES("\x10\x10"));

    TUTypesListReadingReplyData types;
    ASSERT_EQ(decodeBytes(types, BYTES("2:1,1:3,2:5,\x10")), 0);
    EXPECT_EQ(types.getMTypes(), (ReplyFieldText::NumberMap{{1u, 3}, {2u, 1}}));
    EXPECT_EQ(textOf(types.encode()), BYTES("1:3,2:1,\x10"));
    ASSERT_EQ(decodeBytes(types, BYTES("4,::,\x10")), 0);
    EXPECT_EQ(types.getMTypes(), (ReplyFieldText::NumberMap{{4u, 0}}));
}

TEST(RawByteReplies, BytesKeptAsTheyCame)
{
    BinaryResultListByIDReadingReplyData reply;
    ASSERT_EQ(decodeBytes(reply, "", 0), 0);
    EXPECT_EQ(reply.getBytes().getLength(), 0u);
    const std::string bytes = BYTES("\0\x10"
                                    "a\x10\0");
    ASSERT_EQ(decodeBytes(reply, BYTES("first")), 0);
    ASSERT_EQ(decodeBytes(reply, bytes), 0);
    EXPECT_EQ(textOf(reply.encodeBinary()), bytes);
    EXPECT_TRUE(reply.encode().empty());
    EXPECT_EQ(reply.decode(nullptr, 3), -1);
    EXPECT_EQ(reply.getBytes().getLength(), 0u);

    UserInfoLogListByTUReadingReplyData log;
    ASSERT_EQ(decodeBytes(log, bytes), 0);
    EXPECT_EQ(textOf(log.getBytes()), bytes);
}

TEST(PositioningReplies, TextsStatusAndAddress)
{
    LocatingSystemAnchorCommStatusReplyData anchors;
    EXPECT_EQ(decodeBytes(anchors, "", 0), -1);
    EXPECT_EQ(anchors.getIStatus(), -1);
    ASSERT_EQ(decodeBytes(anchors, BYTES("-3\x10")), 0);
    EXPECT_EQ(anchors.getIStatus(), -3);

    WorkingAreaMacAddressReadingReplyData area;
    EXPECT_EQ(decodeBytes(area, BYTES("4\x10")), -1);
    const std::string payload = BYTES("4\x10"
                                      "00:1b:44:11:3a:b7\x10");
    ASSERT_EQ(decodeBytes(area, payload), 0);
    EXPECT_EQ(textOf(area.encodeBinary()), payload);
}

TEST(EndFittingListReadingReplyData, PairsOfTextAndNumber)
{
    EndFittingListReadingReplyData list;
    ASSERT_EQ(decodeBytes(list, BYTES("A:1,B:2,C,\x10")), 0);
    ASSERT_EQ(list.getLItems().getCount(), 3u);
    EXPECT_EQ(list.getLItems().getAt(2).text, "C");
    EXPECT_EQ(list.getLItems().getAt(2).number, 0u);
    EXPECT_EQ(textOf(list.encode()), BYTES("A:1,B:2,C:0,\x10"));
    ASSERT_EQ(decodeBytes(list, BYTES("\x10")), 0);
    EXPECT_TRUE(list.getLItems().isEmpty());
}

TEST(ConfigurationTextReplies, SingleTextAndTheTraceRecords)
{
    OPCUAConfigReadingReplyData opcua;
    const std::string payload = BYTES("<OPCUA/>\x10");
    ASSERT_EQ(decodeBytes(opcua, payload), 0);
    EXPECT_EQ(textOf(opcua.encodeBinary()), payload);
    EXPECT_EQ(decodeBytes(opcua, BYTES("a\x10"
                                       "b\x10")),
              -1)
        << "a text holding 0x10 reads as two fields";
    EXPECT_EQ(decodeBytes(opcua, BYTES("abc")), -1);

    // A text that the wire cannot carry: the frame sends nothing.
    FrameFromKelvo3 frame(1, 10, 399);
    frame.getPayload()->setData("a\x10"
                                "b");
    EXPECT_FALSE(frame.getPayload()->isEncodable());
    {
        LogCapture log;
        EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
    }

    struct Case {
        std::string payload;
        int32_t level;
        const char* message; // null: nothing logged
    };
    const Case cases[] = {
        {BYTES("first\x10"
               "second\x10"),
         Loggable::ERROR + 1, "ConfigChangeTraceabilityReadingReplyData::decode|Unknown parameter 1"},
        {"", Loggable::ERROR + 1,
         "ConfigChangeTraceabilityReadingReplyData::decode|Error number of parameter is incorrect"},
        {"", Loggable::ERROR,
         "ConfigChangeTraceabilityReadingReplyData::decode|Error number of parameter is incorrect"},
        {"", Loggable::CRITICAL, nullptr},
        {BYTES("abc"), Loggable::ERROR, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        LogLevelScope level(c.level);
        LogCapture log;
        ConfigChangeTraceabilityReadingReplyData trace;
        EXPECT_EQ(decodeBytes(trace, c.payload), -1);
        if (c.message == nullptr) {
            EXPECT_TRUE(log.text().empty()) << log.text();
        } else {
            EXPECT_TRUE(log.contains(c.message)) << log.text();
            EXPECT_EQ(log.text().find(c.message), log.text().rfind(c.message)) << "one record";
        }
        if (c.payload.size() > 3) {
            EXPECT_EQ(trace.getSTrace(), "first");
        }
    }
}

class SerializedReplies : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

TEST_F(SerializedReplies, NegativeLengthUnreadableBytesAndResets)
{
    WorkGroupConfigReadingReplyData workgroup;
    workgroup.setABinarySerializedConfig(binaryOf("cfg"));
    std::string junk = BYTES("not an object");
    EXPECT_EQ(decodeBytes(workgroup, junk, -1), -1);
    EXPECT_EQ(textOf(workgroup.getABinarySerializedConfig()), "cfg");
    EXPECT_EQ(decodeBytes(workgroup, junk), -2);
    EXPECT_TRUE(workgroup.encode().empty());

    RemovableAccessoryConfigReadingReplyData accessory;
    accessory.setIRemovableAccessoryId(12);
    accessory.setABinarySerializedConfig(binaryOf(BYTES("\0\x10x")));
    RemovableAccessoryConfigReadingReplyData copy;
    ASSERT_EQ(decodeBytes(copy, textOf(accessory.encodeBinary())), 0);
    EXPECT_EQ(copy.getIRemovableAccessoryId(), 12);
    EXPECT_EQ(copy.getABinarySerializedConfig(), accessory.getABinarySerializedConfig());

    GeoLocKravionLastPositionReadingReplyData kravion;
    EXPECT_EQ(kravion.getIToolId(), 0);
    kravion.resetToDefault();
    EXPECT_EQ(kravion.getIChannelId(), -1);
    EXPECT_EQ(kravion.getIToolId(), -1);
    EXPECT_EQ(kravion.getITUnitId(), -1);
    EXPECT_EQ(kravion.getIError(), -1);
    EXPECT_EQ(kravion.getABinarySerializedPoint().getLength(), 0u);

    TessenConfigReadingReplyData tessen;
    tessen.setABinarySerializedTessenConfig(binaryOf("x"));
    tessen.resetToDefault();
    EXPECT_EQ(tessen.getABinarySerializedTessenConfig().getLength(), 0u);
    EXPECT_EQ(tessen.getABinarySerializedTessenConfigInfo().getLength(), 0u);
    EXPECT_TRUE(tessen.encode().empty());

    PingReadingReplyData ping;
    EXPECT_EQ(ping.getClassName(), "PingReadingReplyData");
    EXPECT_FALSE(ping.getBSuccess());
}

TEST_F(SerializedReplies, DriveParametersLoggedAtInfoOnly)
{
    DriveParamReadingReplyData drive;
    drive.setUnitId(3);
    drive.setIPositionOnTheRack(2);
    drive.setITemperature(41);
    drive.setSSerialNumber("SN1");
    drive.setUiTighteningCounterPerUnit(7);
    drive.setBIsDriveReachable(true);
    drive.setUiPingResponseTimeMilliSec(4);
    const std::string bytes = textOf(drive.encodeBinary());
    {
        LogCapture log;
        DriveParamReadingReplyData quiet;
        ASSERT_EQ(decodeBytes(quiet, bytes), 0);
        EXPECT_TRUE(log.text().empty()) << log.text();
        EXPECT_EQ(quiet.getUnitId(), 3);
        EXPECT_EQ(quiet.getSSerialNumber(), "SN1");
    }
    LogLevelScope level(Loggable::INFO + 1);
    LogCapture log;
    DriveParamReadingReplyData reply;
    ASSERT_EQ(reply.decode(binaryOf(bytes)), 0);
    EXPECT_TRUE(log.contains("DriveParamReadingReplyData::decode|Drive Id: \"3\", iPositionOnTheRack: \"2\", "
                             "power box position: \"0\", temperature: \"41\", serial number: \"SN1\", "
                             "tigntening counter per unit: \"7\", tigntening counter per 10: \"0\", "
                             "is drive reachable: \"1\", Ping response time in millisec: \"4\"."))
        << log.text();
    EXPECT_EQ(reply.decode(binaryOf("junk")), -2);
}
