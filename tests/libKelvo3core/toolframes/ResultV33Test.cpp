// BTFrameResultV33 and BTFrameResultV34 against records written by the battery tool's side (BTResultWriterV33
// through BTRecordWriter) and patched by hand where a case needs a byte the writer would not write.
#include "BTCustomProtocolWriter.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "results/BatchResetNokCounter.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTFrameResultV33.h"
#include "toolframes/BTFrameResultV34.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

// Checks the result codecs of versions 33 and 34, mostly side by side on the same kinds of record.
// A test has the writer produce bytes for a version, patches them, seals them with a new CRC and
// decodes them through the codec chosen by codecOf into one shared Result. The layout is that of
// version 32 moved on by the four bytes of a result number at 26: type at 30, step count at 240,
// steps from 322. Version 34 adds the batch reset of type 8 and a sub-frame with process
// information behind the last step or the loosening.
class ResultV33 : public testing::Test {
protected:
    static constexpr int32_t kUnit = 4;
    static constexpr int32_t kSpindle = 1;

    // Copies the frame, so the bytes outlive the temporary that writeResult returns.
    static std::vector<uint8_t> bytesOf(const RhpBinary& frame)
    {
        return {frame.getData(), frame.getData() + frame.getLength()};
    }
    // Works on its own copy: the caller's bytes keep their old CRC and can be patched further.
    // Sealing has to come after the last patch, and the last two bytes must be room for the CRC,
    // not data.
    static RhpBinary binaryOf(std::vector<uint8_t> frame)
    {
        BTRecordWriter::seal(frame);
        return RhpBinary(frame.data(), static_cast<uint32_t>(frame.size()));
    }
    // Writes the high byte first and drops anything above 16 bits. put32 relies on that when it
    // passes the whole value for the low half.
    static void put16(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
    {
        f[at] = uint8_t(v >> 8);
        f[at + 1] = uint8_t(v);
    }
    static void put32(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
    {
        put16(f, at, v >> 16);
        put16(f, at + 2, v);
    }
    // Versions other than 32 and 33 get the version 34 codec, which is how version 40 is decoded
    // here. The result is held as the version 32 type, from which the other two derive.
    static std::unique_ptr<BTFrameResultV32> codecOf(int32_t apiVersion)
    {
        if (apiVersion == 32)
            return std::unique_ptr<BTFrameResultV32>(new BTFrameResultV32);
        if (apiVersion == 33)
            return std::unique_ptr<BTFrameResultV32>(new BTFrameResultV33);
        return std::unique_ptr<BTFrameResultV32>(new BTFrameResultV34);
    }

    ResultV33() : tool(BTSeedModel::batteryTool()), seed(33, 34), side(seed.toolSide())
    {
        // Made once, by the first fixture that finds no factory, and static so that it outlives
        // that fixture and serves the later tests.
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }

    // The record of a tightening of the seed with stepCount steps, for the version, as bytes to patch.
    std::vector<uint8_t> tighteningFrame(int32_t apiVersion, uint32_t stepCount, bool processInfos = false)
    {
        Result model;
        seed.makeTightening(model, tool, side, kUnit, kSpindle, stepCount);
        // The process information has to be in the model before it is written, since the writer
        // places the sub-frame and the CRC behind it.
        if (processInfos)
            BTCustomProtocolWriter::makeProcessInfos(model, 7);
        return bytesOf(BTRecordWriter(apiVersion).writeResult(model, tool, side, kSpindle));
    }
    int32_t decode(int32_t apiVersion, const RhpBinary& frame)
    {
        // A copy for each call, because the decode installs the record's accessory in it. The
        // codec is new each time as well, so only result and corrupted carry over between decodes.
        ToolParameters reading(tool);
        return codecOf(apiVersion)->extract(result, frame, reading, kUnit, kSpindle, corrupted);
    }
    // Follows the chain without checks, so the last decode must have produced at least one step.
    const SpindleActionResult& firstStep() const
    {
        return result.getTighteningResult()
            ->getItsTighteningResultByStep()
            .getFirst()
            ->getItsTighteningStepResultBySpindle()
            .getFirst()
            ->getItsSpindleActionResult();
    }

    ToolParameters tool;
    // Has to stay above side, which is initialised from it.
    BTSeedModel seed;
    BTToolSide side;
    Result result;
    int32_t corrupted = -1;
};

TEST_F(ResultV33, EveryKindOfBothVersionsRoundTripsThroughTheWriterToAnEqualModel)
{
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 4}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
    for (const int32_t version : {33, 34, 40}) {
        for (const auto& c : cases) {
            // Type 8 is not a kind of version 33; its refusal is checked in the head offset test.
            if (c.type == 8 && version == 33)
                continue;
            for (uint32_t s = 0; s < 3; ++s) {
                SCOPED_TRACE(testing::Message()
                             << "V" << version << ", type " << c.type << ", steps " << c.steps << ", seed " << s);
                BTSeedModel maker(300 + s, version);
                const BTToolSide recordSide = maker.toolSide();
                Result model;
                maker.makeResult(model, tool, recordSide, kUnit, kSpindle, c.type, c.steps);
                // Process information travels with tightenings and loosenings from version 34 on; seed 0 has none.
                const bool carriesInfos = version >= 34 && c.type <= 2 && s > 0;
                if (carriesInfos)
                    BTCustomProtocolWriter::makeProcessInfos(model, s);
                const RhpBinary frame = BTRecordWriter(version).writeResult(model, tool, recordSide, kSpindle);
                std::unique_ptr<BTFrameResultV32> codec = codecOf(version);
                ASSERT_TRUE(codec->checkSize(frame.getLength()));

                ToolParameters reading(tool);
                ASSERT_EQ(codec->extract(result, frame, reading, kUnit, kSpindle, corrupted), 0);
                EXPECT_EQ(corrupted, 0);
                EXPECT_TRUE(result == model);
                EXPECT_EQ(result.getUiIdRes(), model.getUiIdRes());
                // The shared result may still hold the information of the record before. A record
                // without it must bring the pointer back to null.
                EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, carriesInfos);
                if (c.type <= 2) {
                    ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
                    EXPECT_TRUE(*reading.getItsRemovableAccessory() == recordSide.accessory);
                }
                // The comparison reaches the process information.
                if (carriesInfos) {
                    // Changing one field of the decoded information must be enough to make the two
                    // results unequal.
                    result.getItsVWXMLProcessInfos()->setUiCNO(1);
                    EXPECT_FALSE(result == model);
                }
            }
        }
    }
}

TEST_F(ResultV33, HeadOffsetsSizesAndTheBatchResetByVersion)
{
    // The result number 00 00 01 02 at 26 is 258; the type is read at 30.
    std::vector<uint8_t> f = tighteningFrame(33, 1);
    // The bytes are read high byte first: 1 x 256 + 2 = 258. The type just behind them still has
    // to be found, which the tightening result shows.
    put32(f, 26, 0x00000102);
    ASSERT_EQ(decode(33, binaryOf(f)), 0);
    EXPECT_EQ(result.getUiIdRes(), 258u);
    EXPECT_NE(result.getTighteningResult(), nullptr);

    // Type 8: refused by V33, a NOK-counter reset with the batch fields of 48 to 57 in V34.
    Result batch;
    seed.makeBatch(batch, 3, kUnit);
    // One batch record serves both versions. With its type changed to 8 it is refused by one codec
    // and decoded by the other, so the difference lies in the codec and not in the bytes.
    std::vector<uint8_t> b = bytesOf(BTRecordWriter(33).writeResult(batch, tool, side, kSpindle));
    put16(b, 30, 8);
    put16(b, 48, 77);
    b[50] = 2;
    b[51] = 1;
    put16(b, 52, 10);
    put16(b, 54, 3);
    put16(b, 56, 12);
    LogCapture log;
    EXPECT_EQ(decode(33, binaryOf(b)), 7);
    EXPECT_TRUE(log.contains("BTFrameResultV33.cpp|L")) << log.text();
    EXPECT_TRUE(log.contains("|extractResultBTData|Incorrect result type, tResultType=8")) << log.text();
    ASSERT_EQ(decode(34, binaryOf(b)), 0);
    ASSERT_NE(result.getBatchResetNokCounter(), nullptr);
    EXPECT_EQ(result.getUiIdAP(), 77u);
    EXPECT_EQ(result.getTenumBatchStatus(), 2);
    EXPECT_EQ(result.getTenumGeneralStatus(), 1);
    EXPECT_EQ(result.getUiBatchCount(), 10u);
    EXPECT_EQ(result.getUiBatchCountNOK(), 3u);
    EXPECT_EQ(result.getUiBatchSize(), 12u);

    const struct {
        int32_t version;
        uint32_t largest;
    } sizes[] = {{33, 1104}, {34, 1616}};
    // 1104 is 322 + 10 x 78 + 2 CRC bytes. Version 34 allows a sub-frame of up to 512 bytes more,
    // which makes 1616.
    for (const auto& s : sizes) {
        std::unique_ptr<BTFrameResultV32> codec = codecOf(s.version);
        EXPECT_FALSE(codec->checkSize(0));
        EXPECT_TRUE(codec->checkSize(1));
        EXPECT_TRUE(codec->checkSize(s.largest));
        EXPECT_FALSE(codec->checkSize(s.largest + 1));
    }
    // A full V34 tightening: ten steps and a 512-byte sub-frame.
    std::vector<uint8_t> full = tighteningFrame(34, 10);
    // Without process information the writer still leaves two bytes behind the steps, where a
    // sub-frame would have its length, and then the CRC.
    ASSERT_EQ(full.size(), 322u + 780u + 2u + 2u);
    // Cuts off those last four bytes so that a real sub-frame can start at 1102.
    full.resize(322 + 780);
    // The frame around the 490 bytes takes 22 more, which gives the largest sub-frame of 512.
    const std::vector<uint8_t> subFrame = BTCustomProtocolWriter::subFrameAround(std::vector<uint8_t>(490, 0));
    full.insert(full.end(), subFrame.begin(), subFrame.end());
    // Room for the outer CRC, which binaryOf fills in.
    full.resize(full.size() + 2);
    EXPECT_EQ(full.size(), 1616u);
    LogCapture unreadable;
    // The sizes and both CRCs hold, but a payload of zeros is not readable process information.
    // The status is 7, and the ten steps decoded before it stay in the result.
    EXPECT_EQ(decode(34, binaryOf(full)), 7);
    EXPECT_TRUE(unreadable.contains("BTFrameResultV34.cpp|L")) << unreadable.text();
    EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 10u);
}

TEST_F(ResultV33, StepTorquesAreReadSignedWhereTheVersionSaysSo)
{
    // Raw 0xFFFF in each torque field, with the record's own calibration and with the tool's (raw 81920 with an
    // accessory coefficient of 1 is the tool's 1.25: the calibration argument is then 0).
    const struct {
        uint32_t field;
        bool toolsCalibration;
        // What 0xFFFF means in each field. Version 32 reads it as 65535 throughout. From version
        // 33 on, +33 is always signed and gives -1, +55 and +57 are signed only with the tool's
        // own calibration, and +59 stays unsigned.
        int32_t v32Raw, v33Raw;
    } cases[] = {
        {33, false, 65535, -1},    {33, true, 65535, -1}, {55, false, 65535, 65535}, {55, true, 65535, -1},
        {57, false, 65535, 65535}, {57, true, 65535, -1}, {59, false, 65535, 65535}, {59, true, 65535, 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field +" << c.field << ", tool's calibration " << c.toolsCalibration);
        for (const int32_t version : {32, 33, 34}) {
            std::vector<uint8_t> f = tighteningFrame(version, 1);
            // The calibration block and the step records lie four bytes further on from version
            // 33, because of the result number.
            const uint32_t library = version == 32 ? 210 : 214;
            const uint32_t record = version == 32 ? 318 : 322;
            put32(f, library + 4, 0x00010000);
            // With the coefficient at 1, 81920 / 65536 = 1.25 is the tool's calibration and 163840
            // / 65536 = 2.5 is one of the record's own.
            put32(f, library, c.toolsCalibration ? 81920 : 163840);
            put16(f, record + c.field, 0xFFFF);
            ToolParameters reading(tool);
            std::unique_ptr<BTFrameResultV32> codec = codecOf(version);
            ASSERT_EQ(codec->extract(result, binaryOf(f), reading, kUnit, kSpindle, corrupted), 0);
            const double calibration = c.toolsCalibration ? 0.0 : 2.5;
            // Computed after the extract, since the conversion uses the accessory that the decode
            // has just installed in reading.
            const float expected = static_cast<float>(
                reading.getOSKATorque(version == 32 ? c.v32Raw : c.v33Raw, calibration));
            const SpindleActionResult& s = firstStep();
            const float read = c.field == 33   ? s.getRTorque()
                               : c.field == 55 ? s.getRMeanTorque()
                               : c.field == 57 ? s.getRMinTorque()
                                               : s.getRMaxTorque();
            EXPECT_EQ(read, expected) << "V" << version;
        }
    }
}

TEST_F(ResultV33, SubFrameFollowsTheLastStepOrTheLooseningAndIsDecodedLast)
{
    // Three steps: the sub-frame at 322 + 3 x 78 = 556.
    std::vector<uint8_t> f = tighteningFrame(34, 3, true);
    ASSERT_GT(f.size(), 556u + 22u);
    // The sub-frame starts with its own length, high byte first. The length counts those two bytes
    // but not the outer CRC, hence the 2 taken off.
    EXPECT_EQ(size_t(f[556] << 8 | f[557]), f.size() - 556 - 2);
    ASSERT_EQ(decode(34, binaryOf(f)), 0);
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);

    // A wrong inner CRC gives 9 after the whole result was decoded; so does a sub-frame too short (8).
    const struct {
        uint32_t at;
        uint32_t value;
        int32_t status;
    } faults[] = {{556 + 30, 0x5A5A, 9}, {556, 21, 8}, {556, 513, 8}, {556 + 18, 2, 9}};
    for (const auto& fault : faults) {
        std::vector<uint8_t> bad = f;
        put16(bad, fault.at, fault.value);
        EXPECT_EQ(decode(34, binaryOf(bad)), fault.status) << fault.at;
        EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 3u);
        // The good record decoded above left process information in result; a failed sub-frame
        // must not leave it standing.
        EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);
    }

    // No steps: corrupted, and no sub-frame is looked for even though one follows the head.
    std::vector<uint8_t> none = f;
    put16(none, 240, 0);
    // Puts 21 where a sub-frame would start if there were no steps. Looking at it would give
    // status 8, so the 0 below shows that it is not looked at.
    put16(none, 322, 21);
    EXPECT_EQ(decode(34, binaryOf(none)), 0);
    EXPECT_EQ(corrupted, 1);
    EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);

    // A loosening whose bytes at 250 are zero: no process information; with a sub-frame there, it is read.
    Result loosening;
    seed.makeLoosening(loosening, tool, side, kUnit, kSpindle);
    std::vector<uint8_t> l = bytesOf(BTRecordWriter(34).writeResult(loosening, tool, side, kSpindle));
    // 250 bytes up to the end of the loosening, two zero bytes in place of a sub-frame length, and
    // the CRC.
    ASSERT_EQ(l.size(), 250u + 2u + 2u);
    EXPECT_EQ(decode(34, binaryOf(l)), 0);
    EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);
    BTCustomProtocolWriter::makeProcessInfos(loosening, 9);
    l = bytesOf(BTRecordWriter(34).writeResult(loosening, tool, side, kSpindle));
    ASSERT_EQ(decode(34, binaryOf(l)), 0);
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);
    EXPECT_TRUE(*result.getItsVWXMLProcessInfos() == *loosening.getItsVWXMLProcessInfos());
    // Damages one byte inside the sub-frame. binaryOf then makes the outer CRC fit again, so the 9
    // comes from the inner check.
    l[250 + 20] ^= 0xFF;
    EXPECT_EQ(decode(34, binaryOf(l)), 9);
}

TEST_F(ResultV33, CountsFromTheRecordCannotSteerTheDecoderAstray)
{
    // Eleven steps would lie beyond the largest frame: refused before any step is made, in both versions.
    for (const int32_t version : {33, 34}) {
        std::vector<uint8_t> f = tighteningFrame(version, 10);
        for (const uint32_t count : {11u, 0xFFFFu}) {
            // Eleven steps would end at 322 + 11 x 78 = 1180. Version 34 refuses them too,
            // although its largest frame is 1616 bytes, so the limit is ten steps in both.
            put16(f, 240, count);
            LogCapture log;
            EXPECT_EQ(decode(version, binaryOf(f)), 8);
            EXPECT_TRUE(log.contains("|extractResultTightLibTightening|Incorrect step count, uiNbStep=")) << log.text();
            EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 0u);
        }
    }

    // Sound envelopes around mutated, cut and random records of both versions end with a status, never a read
    // outside the buffers (under the sanitizers too).
    std::mt19937 random(3334);
    std::vector<std::vector<uint8_t>> originals = {tighteningFrame(33, 10), tighteningFrame(34, 10, true),
                                                   tighteningFrame(34, 2, true)};
    Result loosening;
    seed.makeLoosening(loosening, tool, side, kUnit, kSpindle);
    BTCustomProtocolWriter::makeProcessInfos(loosening, 3);
    originals.push_back(bytesOf(BTRecordWriter(34).writeResult(loosening, tool, side, kSpindle)));
    LogLevelScope quiet(Loggable::CRITICAL);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> f = originals[round % originals.size()];
        // The version 33 record must stay first in the list, because the version is taken from the
        // index. With four originals the random payloads below also fall on that record, and the
        // mutated ones on the other three.
        const int32_t version = round % originals.size() == 0 ? 33 : 34;
        if (round % 4 == 0) {
            for (auto& byte : f)
                byte = uint8_t(random());
            f[31] = uint8_t(1 + random() % 2);
        } else {
            for (int i = 0; i < 8; ++i)
                f[random() % f.size()] = uint8_t(random());
        }
        if (round % 5 == 0)
            f.resize(4 + random() % f.size());
        const int32_t status = decode(version, binaryOf(f));
        // Unlike in the version 32 test, 9 is possible even though the envelope is sealed: the
        // sub-frame has its own CRC.
        EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
    }
}

TEST_F(ResultV33, BlockWarningsNameTheSpindleAndTheVersionsSourceFileOnlyWhenWritten)
{
    // A tool without a maximum torque: one warning per step record and one per loosening, with the file field
    // "[TU:<spindle>]" and the version's source file; none when warnings are not logged.
    tool.getItsToolCharacteristics().setRToolMaximumTorque(0.0);
    Result loosening;
    seed.makeLoosening(loosening, tool, side, kUnit, kSpindle);
    for (const int32_t version : {33, 34}) {
        const std::string file = "[TU:1]BTFrameResultV" + std::to_string(version) + ".cpp|L";
        const struct {
            std::vector<uint8_t> frame;
            std::string warning;
            // How often the warning must appear: three step records give three, a loosening gives
            // one.
            size_t count;
        } cases[] = {
            {tighteningFrame(version, 3), "|extractResultTightLibTightening|rMaxTorque negative or null", 3},
            {bytesOf(BTRecordWriter(version).writeResult(loosening, tool, side, kSpindle)),
             "|extractResultTightLibRunReverse|rMaxTorque negative or null", 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "V" << version << c.warning);
            std::string text;
            {
                // Both objects live only in this inner block. The text is copied out before they
                // go, and the second half of the loop then sets its own level and captures from an
                // empty log.
                LogLevelScope warnings(Loggable::WARNING);
                LogCapture log;
                ASSERT_EQ(decode(version, binaryOf(c.frame)), 0);
                text = log.text();
            }
            size_t warnings = 0;
            // Starts each search one character behind the last hit, so repeated warnings are
            // counted and not just found.
            for (size_t at = text.find(c.warning); at != std::string::npos; at = text.find(c.warning, at + 1))
                ++warnings;
            EXPECT_EQ(warnings, c.count) << text;
            EXPECT_NE(text.find("WARNING | " + file), std::string::npos) << text;
            LogLevelScope errorsOnly(Loggable::ERROR);
            LogCapture quiet;
            // The level changes only what is logged: the same record still decodes with status 0.
            ASSERT_EQ(decode(version, binaryOf(c.frame)), 0);
            EXPECT_FALSE(quiet.contains("rMaxTorque")) << quiet.text();
        }
    }
}
