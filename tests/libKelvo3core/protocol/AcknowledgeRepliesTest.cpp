// The acknowledgement and the command replies of the session, identification, access and file commands.
#include "LogCapture.h"
#include "ReplyTestSupport.h"

#include "protocol/AccessManagerAckData.h"
#include "protocol/AcknowledgeData.h"
#include "protocol/EndSessionAcknowledgeData.h"
#include "protocol/FileRequestReplyData.h"
#include "protocol/IdentificationAcknowledgeData.h"
#include "protocol/StartSessionAcknowledgeData.h"

#include <gtest/gtest.h>

TEST(AcknowledgeData, PositiveAcknowledgementOfAFrameAndItsLimits)
{
    AcknowledgeData ack;
    EXPECT_EQ(ack.getMessageType(), 3);
    ASSERT_EQ(decodeBytes(ack, BYTES("1\x10"
                                     "0\x10"
                                     "7\x10")),
              0);
    EXPECT_EQ(ack.getIStatus(), 1);
    EXPECT_EQ(ack.getIErrorId(), 0);
    EXPECT_EQ(ack.getIAcknowledgedFrameId(), 7);
    EXPECT_EQ(textOf(ack.encode()), BYTES("1\x10"
                                          "0\x10"
                                          "7\x10"));

    AcknowledgeData other;
    EXPECT_EQ(decodeBytes(other, BYTES("1\x10"
                                       "0\x10"
                                       "7\x10"
                                       "9\x10")),
              -1);
    EXPECT_EQ(decodeBytes(other, BYTES("1\x10"
                                       "0\x10")),
              -1);
    EXPECT_EQ(decodeBytes(other, BYTES("1\x10"
                                       "0\x10"
                                       "7")),
              -1);
}

TEST(StartSessionAcknowledgeData, RightsAreReadAtTheirPositions)
{
    struct Case {
        const char* rights;
        bool read, write, execute;
    };
    const Case cases[] = {
        {"rwx", true, true, true},    {"-w-", false, true, false}, {"r-x", true, false, true},
        {"ww-", false, false, false}, {"", false, false, false},   {"xwr", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        StartSessionAcknowledgeData ack;
        ASSERT_EQ(decodeBytes(ack, "text\x10"
                                   "12\x10"
                                       + std::string(c.rights) + "\x10"),
                  0);
        EXPECT_EQ(ack.getSText(), "text");
        EXPECT_EQ(ack.getIValue(), 12);
        EXPECT_EQ(ack.getBRead(), c.read);
        EXPECT_EQ(ack.getBWrite(), c.write);
        EXPECT_EQ(ack.getBExecute(), c.execute);
    }
    StartSessionAcknowledgeData writeOnly;
    writeOnly.setBWrite(true);
    EXPECT_EQ(textOf(writeOnly.encode()), BYTES("\x10"
                                                "0\x10"
                                                "-w-\x10"));
    EXPECT_EQ(decodeBytes(writeOnly, BYTES("a\x10"
                                           "1\x10")),
              -1);
    EXPECT_EQ(writeOnly.getMessageType(), 2);
}

TEST(EndSessionAcknowledgeData, FlagIsTrueOnlyForOne)
{
    EndSessionAcknowledgeData ack;
    EXPECT_TRUE(ack.getBEnded());
    ASSERT_EQ(decodeBytes(ack, BYTES("2\x10")), 0);
    EXPECT_FALSE(ack.getBEnded());
    ASSERT_EQ(decodeBytes(ack, BYTES("1\x10")), 0);
    EXPECT_TRUE(ack.getBEnded());
    EXPECT_EQ(decodeBytes(ack, BYTES("1\x10"
                                     "1\x10")),
              -1);
}

TEST(IdentificationAcknowledgeData, EncodesEightFieldsForTwoItemsAndReadsThemBack)
{
    IdentificationAcknowledgeData ack;
    ack.setIFirstValue(4);
    ack.setISecondValue(-5);
    ack.setBRead(true);
    ack.setBExecute(true);
    ack.setSFirstText("first");
    ack.setSSecondText("second");
    ack.setLTexts({"a", "b"});
    const std::string expected = BYTES("4\x10"
                                       "-5\x10"
                                       "r-x\x10"
                                       "second\x10"
                                       "2\x10"
                                       "a\x10"
                                       "b\x10"
                                       "first\x10");
    EXPECT_EQ(textOf(ack.encode()), expected);
    EXPECT_EQ(textOf(ack.encodeBinary()), expected);
    IdentificationAcknowledgeData read;
    ASSERT_EQ(decodeBytes(read, expected), 0);
    EXPECT_EQ(textOf(read.encode()), expected);
    EXPECT_TRUE(read.getBRead() && !read.getBWrite() && read.getBExecute());
    EXPECT_EQ(read.getIFirstValue(), 4);
    EXPECT_EQ(read.getSFirstText(), "first");
    ack.setLTexts({"a\x10"
                   "b"});
    EXPECT_FALSE(ack.isEncodable());
}

TEST(IdentificationAcknowledgeData, ItemCountMustMatchTheFields)
{
    const struct {
        const char* name;
        std::string payload;
        int result;
    } cases[] = {
        {"default reply",
         BYTES("0\x10"
               "0\x10"
               "---\x10"
               "\x10"
               "0\x10"
               "\x10"),
         0},
        {"one item",
         BYTES("1\x10"
               "2\x10"
               "rw-\x10"
               "s\x10"
               "1\x10"
               "a\x10"
               "f\x10"),
         0},
        {"an item fewer than counted",
         BYTES("1\x10"
               "2\x10"
               "rw-\x10"
               "s\x10"
               "2\x10"
               "a\x10"
               "f\x10"),
         -1},
        {"an item more than counted",
         BYTES("1\x10"
               "2\x10"
               "rw-\x10"
               "s\x10"
               "0\x10"
               "a\x10"
               "f\x10"),
         -1},
        {"negative count",
         BYTES("1\x10"
               "2\x10"
               "rw-\x10"
               "s\x10"
               "-1\x10"
               "f\x10"),
         -1},
        {"no first text",
         BYTES("1\x10"
               "2\x10"
               "rw-\x10"
               "s\x10"
               "0\x10"),
         -1},
        {"bytes after the last field",
         BYTES("0\x10"
               "0\x10"
               "---\x10"
               "\x10"
               "0\x10"
               "\x10"
               "x"),
         -1},
        {"empty", std::string(), -1},
    };
    for (const auto& c : cases) {
        IdentificationAcknowledgeData ack;
        EXPECT_EQ(decodeBytes(ack, c.payload), c.result) << c.name;
    }
}

TEST(AccessManagerAckData, ThreeFields)
{
    AccessManagerAckData ack;
    ASSERT_EQ(decodeBytes(ack, BYTES("1\x10"
                                     "39\x10"
                                     "level 3\x10")),
              0);
    EXPECT_EQ(ack.getIErrorId(), 39);
    EXPECT_EQ(ack.getSUserAccess(), "level 3");
    EXPECT_EQ(decodeBytes(ack, BYTES("1\x10"
                                     "39\x10")),
              -1);
}

TEST(FileRequestReplyData, FieldCountsAreLogged)
{
    struct Case {
        std::string payload;
        int32_t length;
        const char* message; // null: nothing logged
    };
    const Case cases[] = {
        {BYTES("1\x10"
               "2\x10"
               "3\x10"
               "4\x10"
               "5\x10"),
         10, nullptr},
        {BYTES("1\x10"
               "2\x10"
               "3\x10"
               "4\x10"
               "5\x10"
               "6\x10"),
         12, "FileRequestReply::decode|Unkown param 5"},
        {BYTES("1\x10"
               "2\x10"
               "3\x10"
               "4\x10"),
         8, "FileRequestReply::decode|Incorrect nb of param 4"},
        {"", 0, "FileRequestReply::decode|Incorrect nb of param 0"},
        {BYTES("1\x10"
               "2\x10"
               "3\x10"
               "4\x10"
               "5\x10"),
         11, nullptr},
        {BYTES("1\x10"
               "2"),
         3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        LogCapture log;
        FileRequestReplyData reply;
        const int32_t result = decodeBytes(reply, c.payload, c.length);
        if (c.message == nullptr && c.length == 10) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(reply.getUiValue(), 3u);
            EXPECT_EQ(reply.getIFourthValue(), 5);
        } else {
            EXPECT_EQ(result, -1);
        }
        if (c.message == nullptr)
            EXPECT_TRUE(log.text().empty()) << log.text();
        else
            EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
    // The unsigned field is written "%u" and read as an int.
    FileRequestReplyData reply;
    ASSERT_EQ(decodeBytes(reply, BYTES("0\x10"
                                       "0\x10"
                                       "-1\x10"
                                       "0\x10"
                                       "0\x10")),
              0);
    EXPECT_EQ(reply.getUiValue(), 4294967295u);
    EXPECT_EQ(textOf(reply.encode()), BYTES("0\x10"
                                            "0\x10"
                                            "4294967295\x10"
                                            "0\x10"
                                            "0\x10"));
}
