// Read replies of a result transfer (result ranges, packages, curves), of the parameters and of the IO states:
// the worked examples, the number readings and the malformed payloads.
#include "LogCapture.h"
#include "ReplyTestSupport.h"

#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/AllIOEventStateReadingReplyData.h"
#include "protocol/CtrlStatusReadingReplyData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/EventLogReadingReplyData.h"
#include "protocol/FilteredResultsReadingReplyData.h"
#include "protocol/IOConfigReadingReplyData.h"
#include "protocol/IOEventStateReadingReplyData.h"
#include "protocol/IOStateReadingReplyData.h"
#include "protocol/LedPatternReadingReplyData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByDateReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/SpindleParamReadingReplyData.h"
#include "protocol/ToolEEPROMReadingReplyData.h"
#include "protocol/ToolSingleParameterReadingReplyData.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

TEST(ResultInfoReadingReplyData, RangeOfResultIdsAndPayloadLimits)
{
    const std::string six = BYTES("1\x10"
                                  "2\x10"
                                  "3\x10"
                                  "4\x10"
                                  "5\x10"
                                  "6\x10");
    ResultInfoReadingReplyData reply;
    EXPECT_EQ(reply.getMessageType(), 1);
    ASSERT_EQ(decodeBytes(reply, six, 12), 0);
    EXPECT_EQ(reply.getUiFirstResultId(), 5u);
    EXPECT_EQ(reply.getUiLastResultId(), 6u);
    EXPECT_EQ(textOf(reply.encode()), six);

    struct Case {
        std::string payload;
        int32_t length;
    };
    const Case refused[] = {
        {six, 13}, // one byte more than the fields use
        {six + BYTES("7\x10"), 14}, // a seventh field
        {six.substr(0, 11), 11}, // the last separator missing
        {BYTES("1\x10"
               "2\x10"
               "3\x10"),
         6}, // too few fields
        {"", 0}, // empty
        {BYTES("\0"
               "1\x10"),
         3}, // a first byte of zero
        {six, -1}, // a negative length
    };
    for (const Case& c : refused) {
        ResultInfoReadingReplyData other;
        EXPECT_EQ(decodeBytes(other, c.payload, c.length), -1) << c.length;
    }
}

TEST(ReadReplyNumbers, AutomaticBaseForUnsignedAtoiForInt)
{
    struct Case {
        const char* text;
        uint32_t asUnsigned;
        int32_t asInt;
    };
    const Case cases[] = {
        {"0x1F", 31u, 0},         {"017", 15u, 17}, {"12abc", 12u, 12}, {"abc", 0u, 0},
        {" -1", 4294967295u, -1}, {"0x1A", 26u, 0}, {"7z", 7u, 7},      {"4294967296", 0u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        APResultInfoReadingReplyData reply;
        const std::string payload = std::string(c.text) + "\x10" + c.text + "\x10"
                                    + "0\x10"
                                      "0\x10"
                                    + c.text
                                    + "\x10"
                                      "0\x10";
        ASSERT_EQ(decodeBytes(reply, payload), 0);
        EXPECT_EQ(reply.getUiFirstAPResultId(), c.asUnsigned);
        EXPECT_EQ(reply.getIValue(), c.asInt);
        EXPECT_EQ(reply.getUnitId(), c.asInt);
    }
}

TEST(ResultListByIDReadingReplyData, SevenFieldsAndTheByteForm)
{
    ResultListByIDReadingReplyData reply;
    const std::string payload = BYTES("1\x10"
                                      "2\x10"
                                      "3\x10"
                                      "4\x10"
                                      "5\x10"
                                      "0x20\x10"
                                      "<Result>\n__Ident : 0\x10");
    ASSERT_EQ(decodeBytes(reply, payload), 0);
    EXPECT_EQ(reply.getUiDataSize(), 32u);
    EXPECT_EQ(reply.getData(), "<Result>\n__Ident : 0");
    EXPECT_EQ(reply.getBinaryResult().getLength(), 0u) << "decode leaves the binary buffer";
    EXPECT_EQ(textOf(reply.encode()), BYTES("1\x10"
                                            "2\x10"
                                            "3\x10"
                                            "4\x10"
                                            "5\x10"
                                            "32\x10"
                                            "<Result>\n__Ident : 0\x10"));
    // The byte form: fields 1 to 6, the binary buffer (empty here), one more separator; no payload text.
    EXPECT_EQ(textOf(reply.encodeBinary()), BYTES("1\x10"
                                                  "2\x10"
                                                  "3\x10"
                                                  "4\x10"
                                                  "5\x10"
                                                  "32\x10"
                                                  "\x10"));
    EXPECT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "2\x10"
                                       "3\x10"
                                       "4\x10"
                                       "5\x10"
                                       "6\x10")),
              -1);

    // The text is the field as received, whatever the size field says: neither cut nor read beyond.
    ASSERT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "2\x10"
                                       "3\x10"
                                       "4\x10"
                                       "5\x10"
                                       "3\x10"
                                       "<Result>abc\x10")),
              0);
    EXPECT_EQ(reply.getData(), "<Result>abc");
    ASSERT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "2\x10"
                                       "3\x10"
                                       "4\x10"
                                       "5\x10"
                                       "999\x10"
                                       "ab\x10")),
              0);
    EXPECT_EQ(reply.getData(), "ab");
}

TEST(CurveReadingReplyData, ThreeOrFourFields)
{
    CurveReadingReplyData reply;
    reply.setILastValue(77);
    ASSERT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "guid\x10"
                                       "<Curve>\x10")),
              0);
    EXPECT_EQ(reply.getSCurve(), "<Curve>");
    EXPECT_EQ(reply.getILastValue(), 77) << "an absent last field keeps its value";
    ASSERT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "guid\x10"
                                       "<Curve>\x10"
                                       "8\x10")),
              0);
    EXPECT_EQ(reply.getILastValue(), 8);
    EXPECT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "guid\x10")),
              -1);
    EXPECT_EQ(decodeBytes(reply, BYTES("1\x10"
                                       "guid\x10"
                                       "c\x10"
                                       "8\x10"
                                       "9\x10")),
              -1);
}

TEST(CurveListsReadingReplyData, CommaListsDropEmptyItems)
{
    CurveListsReadingReplyData reply;
    reply.setCurveListA("old");
    ASSERT_EQ(decodeBytes(reply, BYTES("0\x10"
                                       "0\x10"
                                       ",a,,b,\x10"
                                       "\x10")),
              0);
    EXPECT_EQ(reply.getLCurveListA(), (OMList<RhpString>{"a", "b"}));
    EXPECT_TRUE(reply.getLCurveListB().isEmpty());
    EXPECT_EQ(textOf(reply.encode()), BYTES("0\x10"
                                            "0\x10"
                                            "a,b,\x10"
                                            "\x10"));
}

TEST(FilteredResultsReadingReplyData, EncodesWordsAndCountNeverDecodes)
{
    FilteredResultsReadingReplyData reply;
    EXPECT_EQ(textOf(reply.encode()), BYTES("true\x10"
                                            "0\x10"));
    EXPECT_EQ(decodeBytes(reply, BYTES("true\x10"
                                       "0\x10")),
              -1);
    for (int i = 0; i < 21; ++i)
        reply.addItem("r" + std::to_string(i));
    EXPECT_EQ(reply.getItemCount(), 21u);
    EXPECT_EQ(reply.getRoom(), 41u) << "a full array of 20 grows to twice the count plus one";
    reply.setBFlag(false);
    const std::string text = textOf(reply.encode());
    EXPECT_EQ(text.substr(0, 9), BYTES("false\x10"
                                       "21\x10"));
    EXPECT_EQ(text.substr(text.size() - 4), BYTES("r20\x10"));
}

TEST(ParameterReplies, FieldCountsAndIds)
{
    PSetReadingReplyData pset;
    ASSERT_EQ(decodeBytes(pset, BYTES("2\x10"
                                      "14\x10"
                                      "<PSet>\x10")),
              0);
    EXPECT_EQ(pset.getITUId(), 2);
    EXPECT_EQ(pset.getUnitId(), 14);
    EXPECT_EQ(pset.getData(), "<PSet>");
    EXPECT_EQ(decodeBytes(pset, BYTES("2\x10"
                                      "14\x10"
                                      "<PSet>\x10"
                                      "x\x10")),
              -1);

    struct Case {
        const char* id;
        int32_t result;
        int32_t stored;
    };
    const Case ids[] = {{"10059", 0, 10059}, {"10060", -1, -1}, {"-4", 0, -4}};
    for (const Case& c : ids) {
        SCOPED_TRACE(c.id);
        ToolSingleParameterReadingReplyData reply;
        EXPECT_EQ(decodeBytes(reply, "3\x10" + std::string(c.id)
                                         + "\x10"
                                           "v\x10"),
                  c.result);
        EXPECT_EQ(reply.getIParameterId(), c.stored);
        EXPECT_EQ(reply.getUnitId(), 3);
    }
}

TEST(ParameterReplies, NeverDecodedRepliesRefuseEveryPayload)
{
    const std::string one = BYTES("a\x10");
    CtrlStatusReadingReplyData status;
    EventLogReadingReplyData log;
    ToolEEPROMReadingReplyData eeprom;
    LedPatternReadingReplyData led;
    EXPECT_EQ(decodeBytes(status, one), -1);
    EXPECT_EQ(decodeBytes(log, one), -1);
    EXPECT_EQ(decodeBytes(eeprom, BYTES("1\x10"
                                        "2\x10"
                                        "a\x10")),
              -1);
    EXPECT_EQ(decodeBytes(led, one), -1);
    EXPECT_TRUE(status.encode().empty());
    eeprom.setUnitId(4);
    eeprom.setIValue(-2);
    eeprom.setData("mem");
    EXPECT_EQ(textOf(eeprom.encode()), BYTES("4\x10"
                                             "-2\x10"
                                             "mem\x10"));
    led.setData("p");
    EXPECT_EQ(textOf(led.encode()), BYTES("p\x10"));
}

class SpindleParamReply : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

TEST_F(SpindleParamReply, FormFollowsTheProtocolVersion)
{
    const std::string text = BYTES("3\x10"
                                   "<ToolParameters/>\x10");
    SpindleParamReadingReplyData textForm;
    textForm.setProtocolVersion(8);
    ASSERT_EQ(decodeBytes(textForm, text), 0);
    EXPECT_EQ(textForm.getUnitId(), 3);
    EXPECT_EQ(textForm.getData(), "<ToolParameters/>");

    SpindleParamReadingReplyData serialized;
    serialized.setProtocolVersion(9);
    EXPECT_EQ(decodeBytes(serialized, text), -2) << "from version 9 the payload is a serialised object";
    for (const int32_t version : {-1, 8, 9, 10}) {
        SpindleParamReadingReplyData reply;
        reply.setProtocolVersion(version);
        EXPECT_EQ(decodeBytes(reply, text, -1), -1) << version;
    }
    SpindleParamReadingReplyData unset;
    unset.setUnitId(5);
    unset.setData("p");
    EXPECT_EQ(textOf(unset.encodeBinary()), BYTES("5\x10"
                                                  "p\x10"))
        << "version -1 gives the text form";
    unset.setProtocolVersion(9);
    EXPECT_EQ(textOf(unset.encode()), BYTES("5\x10"
                                            "p\x10"))
        << "the text encoding is always the text form";
    EXPECT_NE(textOf(unset.encodeBinary()), BYTES("5\x10"
                                                  "p\x10"));
}

TEST(IOStateReplies, DirectionIsInvertedOnTheWire)
{
    IOStateReadingReplyData state;
    ASSERT_EQ(decodeBytes(state, BYTES("2\x10"
                                       "7\x10"
                                       "0\x10"
                                       "0\x10"
                                       "2\x10")),
              0);
    EXPECT_TRUE(state.getBInput());
    EXPECT_FALSE(state.getBState());
    EXPECT_EQ(textOf(state.encode()), BYTES("0\x10"
                                            "7\x10"
                                            "0\x10"
                                            "0\x10"
                                            "0\x10"));
    ASSERT_EQ(decodeBytes(state, BYTES("1\x10"
                                       "7\x10"
                                       "0\x10"
                                       "0\x10"
                                       "1\x10")),
              0);
    EXPECT_FALSE(state.getBInput());
    EXPECT_TRUE(state.getBState());

    IOEventStateReadingReplyData event;
    ASSERT_EQ(decodeBytes(event, BYTES("0\x10"
                                       "12\x10"
                                       "3\x10"
                                       "4\x10"
                                       "1\x10")),
              0);
    EXPECT_EQ(event.getIEvent(), 12);
    EXPECT_EQ(event.getITUId(), 3);
    EXPECT_EQ(event.getISpindleId(), 4);

    AllIOEventStateReadingReplyData all;
    all.setSEventStates("x");
    EXPECT_EQ(decodeBytes(all, BYTES("a\x10")), -1);
    ASSERT_EQ(decodeBytes(all, BYTES("\x10\x10")), 0);
    EXPECT_EQ(all.getSEventStates(), "");
    EXPECT_EQ(all.getSPhysicalStates(), "");

    IOConfigReadingReplyData config;
    EXPECT_EQ(decodeBytes(config, BYTES("a\x10"
                                        "b\x10")),
              -1);
}

TEST(AssemblyProcessResultReplies, RangesPackagesAndDates)
{
    APResultInfoReadingReplyData info;
    const std::string payload = BYTES("3\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "10\x10"
                                      "14\x10");
    ASSERT_EQ(decodeBytes(info, payload, 14), 0);
    EXPECT_EQ(info.getUnitId(), 3);
    EXPECT_EQ(info.getUiFirstAPResultId(), 10u);
    EXPECT_EQ(info.getUiLastAPResultId(), 14u);
    EXPECT_EQ(decodeBytes(info, payload, 15), -1);
    EXPECT_EQ(decodeBytes(info, payload + BYTES("1\x10")), -1);

    APResultListByIDReadingReplyData list;
    EXPECT_EQ(decodeBytes(list, BYTES("2\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10")),
              -1);
    ASSERT_EQ(decodeBytes(list, BYTES("2\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "0\x10"
                                      "\x10")),
              0);
    EXPECT_EQ(list.getData(), "");
    APResultListByIDReadingReplyData fresh;
    fresh.setUnitId(2);
    EXPECT_EQ(textOf(fresh.encode()), BYTES("2\x10"
                                            "0\x10"
                                            "0\x10"
                                            "0\x10"
                                            "0\x10"
                                            "0\x10"
                                            "\x10"));
    EXPECT_EQ(fresh.encode().length(), 13u);

    ResultListByDateReadingReplyData byDate;
    ASSERT_EQ(decodeBytes(byDate, BYTES("4\x10"
                                        "0x10\x10"
                                        "20\x10"
                                        "-1\x10"
                                        "5\x10"
                                        "3\x10"
                                        "abc\x10")),
              0);
    EXPECT_EQ(byDate.getITUId(), 4);
    EXPECT_EQ(byDate.getUnitId(), 0) << "the by-date reply keeps the unit in its own field";
    EXPECT_EQ(byDate.getUiFirstDate(), 16u);
    EXPECT_EQ(byDate.getIFirstValue(), -1);
    EXPECT_EQ(byDate.getData(), "abc");
}
