// BTFrameResultV41 and BTFrameResultV42 against records written by the battery tool's side (BTResultWriterV41
// through BTRecordWriter) and patched by hand where a case needs a byte the writer would not write.
#include "ResultV41Fixture.h"

#include "BTCustomProtocolWriter.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "results/BatchResetNokCounter.h"
#include "results/VWXMLProcessInfos.h"

#include <gtest/gtest.h>

#include <random>

using ResultV41 = ResultV41Fixture;

TEST_F(ResultV41, EveryKindOfBothVersionsRoundTripsThroughTheWriterToAnEqualModel)
{
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 4}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
    for (const int32_t version : {41, 42}) {
        for (const auto& c : cases) {
            for (uint32_t s = 0; s < 3; ++s) {
                SCOPED_TRACE(testing::Message()
                             << "V" << version << ", type " << c.type << ", steps " << c.steps << ", seed " << s);
                // Process information travels with tightenings and loosenings; seed 0 has none.
                const bool infos = c.type <= 2 && s > 0;
                const std::vector<uint8_t> f = frameOf(version, c.type, c.steps, 400 + s, infos);
                ASSERT_TRUE(codecOf(version)->checkSize(uint32_t(f.size())));
                ToolParameters reading(tool);
                ASSERT_EQ(codecOf(version)->extract(result, RhpBinary(f.data(), uint32_t(f.size())), reading, kUnit,
                                                    kSpindle, corrupted),
                          0);
                EXPECT_EQ(corrupted, 0);
                expectCarriedAsTheModel();
                EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, infos);
                if (c.type <= 2) {
                    ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
                    EXPECT_TRUE(*reading.getItsRemovableAccessory() == side.accessory);
                }
                if (c.type == 1) {
                    // The comparison sees a changed step value.
                    const_cast<SpindleActionResult&>(stepResults(result).back()->getItsSpindleActionResult())
                        .setRMaxTorque(1e6f);
                    EXPECT_FALSE(result == model);
                }
            }
        }
    }
}

TEST_F(ResultV41, PositionsSizesAndTheWorkedExamplesOfBothVersions)
{
    // Sizes.
    const struct {
        int32_t version;
        uint32_t size;
        bool accepted;
    } sizes[] = {{41, 0, false}, {41, 1, true},    {41, 1660, true}, {41, 1661, false},
                 {42, 0, false}, {42, 1842, true}, {42, 1843, false}};
    for (const auto& s : sizes)
        EXPECT_EQ(codecOf(s.version)->checkSize(s.size), s.accepted) << s.version << " " << s.size;

    // V41, three steps: records at 326, 408 and 490 (step ids there), the sub-frame at 572.
    std::vector<uint8_t> f = frameOf(41, 1, 3, 7, true);
    const std::vector<const TighteningStepResultBySpindle*> want = stepResults(model);
    ASSERT_EQ(want.size(), 3u);
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_EQ(u16(f, 326 + 82 * k + 3),
                  uint32_t(model.getTighteningResult()->getItsTighteningResultByStep().getAt(k)->getIIdStep())
                      & 0xFFFFu);
    EXPECT_EQ(u16(f, 572), f.size() - 572 - 2);
    ASSERT_EQ(decode(41, f), 0);
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);

    // V41 loosening: FF FE at 250 is the pulse count -2; the sub-frame at 252.
    f = frameOf(41, 2, 0, 8, true);
    f[250] = 0xFF;
    f[251] = 0xFE;
    EXPECT_EQ(u16(f, 252), f.size() - 252 - 2);
    ASSERT_EQ(decode(41, f), 0);
    EXPECT_EQ(result.getLooseningResult()
                  ->findItsLooseningResultBySpindle(kSpindle)
                  ->getItsRunReverseReport()
                  .getIPulseCount(),
              -2);
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);

    // V42, two steps and three tight codes: records at 206 and 288, the count at 370, texts at 372, 402 and 432,
    // the sub-frame at 462.
    f = frameOf(42, 1, 2, 9, true);
    clearTightCodes(model);
    for (uint32_t i = 1; i <= 3; ++i)
        model.newItsTightCode(i)->setSCode(OMString::format("CODE%u", i));
    f = bytesOf(BTRecordWriter(42).writeResult(model, tool, side, kSpindle));
    EXPECT_EQ(u16(f, 370), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[402]), 5), "CODE2");
    EXPECT_EQ(u16(f, 462), f.size() - 462 - 2);
    ASSERT_EQ(decode(42, f), 0);
    EXPECT_EQ(tightCodeNumbers(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(result.getItsTightCode(3)->getSCode(), OMString("CODE3"));
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);
    // A list of count 2 whose first entry starts with a zero byte: only tight code 2, "AB".
    put16(f, 370, 2);
    f[372] = 0;
    f[402] = 'A';
    f[403] = 'B';
    f[404] = 0;
    f.erase(f.begin() + 432, f.begin() + 462);
    ASSERT_EQ(decode(42, f), 0);
    EXPECT_EQ(tightCodeNumbers(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(result.getItsTightCode(2)->getSCode(), OMString("AB"));

    // V42 loosening: 00 07 at 50 is its cycle id, the list at 132.
    f = frameOf(42, 2, 0, 10);
    f[50] = 0x00;
    f[51] = 0x07;
    EXPECT_EQ(u16(f, 132), model.getMaxTightCodeNbr());
    ASSERT_EQ(decode(42, f), 0);
    EXPECT_EQ(result.getLooseningResult()->getUiCycleId(), 7u);
    // V42 batch with a list of count 0 at 58: no tight code.
    f = frameOf(42, 4, 0, 11);
    f.resize(58);
    f.resize(58 + 2 + 2, 0);
    ASSERT_EQ(decode(42, f), 0);
    EXPECT_TRUE(tightCodeNumbers().empty());

    // Result type 8 is a batch NOK-counter reset in both; type 7 is refused with no action result.
    for (const int32_t version : {41, 42}) {
        f = frameOf(version, 8, 0, 12);
        ASSERT_EQ(decode(version, f), 0);
        EXPECT_NE(dynamic_cast<const BatchResetNokCounter*>(result.getItsActionResult()), nullptr);
        EXPECT_EQ(result.getUiBatchSize(), model.getUiBatchSize());
        put16(f, 30, 7);
        LogCapture log;
        const int32_t status = decode(version, f);
        log.text(); // the capture ends here: failures below are shown
        EXPECT_EQ(status, 7);
        EXPECT_TRUE(log.contains("|extractResultBTData|Incorrect result type, tResultType=7")) << log.text();
        EXPECT_EQ(result.getItsActionResult(), nullptr);
    }

    // V41 tight-code texts: an all-zero text leaves no tight code, 30 non-zero bytes make 30 characters.
    f = frameOf(41, 1, 1, 13);
    for (uint32_t i = 0; i < 30; ++i) {
        f[80 + i] = 0;
        f[110 + i] = uint8_t('a' + i % 26);
    }
    ASSERT_EQ(decode(41, f), 0);
    EXPECT_EQ(result.getItsTightCode(1), nullptr);
    ASSERT_NE(result.getItsTightCode(2), nullptr);
    EXPECT_EQ(result.getItsTightCode(2)->getSCode().length(), 30u);
}

TEST_F(ResultV41, StepRecordFieldsRawTorquesAndTheReferenceStepByVersion)
{
    // V41: the eleventh trend at +80, +81 never read.
    std::vector<uint8_t> f = frameOf(41, 1, 1, 20);
    const uint32_t record = 326;
    f[record + 80] = 0xFE;
    f[record + 81] = 0x5A;
    ASSERT_EQ(decode(41, f), 0);
    EXPECT_EQ(stepResults(result)[0]->getItsSpindleActionResult().getItsSpindleActionTrend().getTEnumPulseCount(), -2);
    Result first = result;
    f[record + 81] = 0xA5;
    ASSERT_EQ(decode(41, f), 0);
    EXPECT_TRUE(result == first);

    // Raw torques 0xFFFF: +33 is signed, +59 unsigned, +55 and +57 unsigned with the record's own calibration and
    // signed with the tool's (c = 0: the record's calibration equals the tool's).
    const double own = double(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff() / 65536.0;
    for (const bool toolsOwn : {false, true}) {
        SCOPED_TRACE(toolsOwn ? "tool's calibration" : "record's calibration");
        std::vector<uint8_t> g = f;
        for (const uint32_t at : {33u, 55u, 57u, 59u})
            put16(g, record + at, 0xFFFF);
        ToolParameters reading(tool);
        // The tool's calibration of transducer 0 is scaled by the accessory's coefficient as the record's is.
        reading.getItsEmbeddedTorqueTransducer(0)->setCalibrationValue(toolsOwn ? side.rawCalibration / 65536.0 : 1.25);
        ASSERT_EQ(codecOf(41)->extract(result, binaryOf(g), reading, kUnit, kSpindle, corrupted), 0);
        const float unit = float(reading.getOSKATorque(1, toolsOwn ? 0.0 : own));
        const SpindleActionResult& s = stepResults(result)[0]->getItsSpindleActionResult();
        EXPECT_FLOAT_EQ(s.getRTorque(), -unit);
        EXPECT_FLOAT_EQ(s.getRMaxTorque(), 65535 * unit);
        EXPECT_FLOAT_EQ(s.getRMeanTorque(), toolsOwn ? -unit : 65535 * unit);
        EXPECT_FLOAT_EQ(s.getRMinTorque(), toolsOwn ? -unit : 65535 * unit);
    }

    // A tool without a maximum torque: one warning per step record, the file field prefixed with the spindle.
    {
        const std::vector<uint8_t> g = frameOf(42, 1, 3, 22);
        ToolParameters noMaximum(tool);
        noMaximum.getItsToolCharacteristics().setRToolMaximumTorque(0.0);
        LogCapture log;
        const int32_t status = codecOf(42)->extract(result, binaryOf(g), noMaximum, kUnit, kSpindle, corrupted);
        const std::string text = log.text();
        EXPECT_EQ(status, 0);
        size_t warnings = 0;
        for (size_t at = text.find("[TU:2]BTFrameResultV42.cpp"); at != std::string::npos;
             at = text.find("[TU:2]BTFrameResultV42.cpp", at + 1))
            ++warnings;
        EXPECT_EQ(warnings, 3u) << text;
        EXPECT_NE(text.find("|extractResultTightLibTighteningResult|rMaxTorque negative or null"), std::string::npos)
            << text;
    }

    // The reference step: V41 the last, V42 the first NOK step (the last when all are OK); the last record is
    // the last executed step in both.
    const struct {
        int32_t version;
        std::vector<uint8_t> reports;
        int32_t reference;
    } cases[] = {{41, {1, 0, 0}, 2}, {42, {1, 0, 0}, 1}, {41, {1, 1, 1}, 2}, {42, {1, 1, 1}, 2}, {42, {0, 1, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << " case reference " << c.reference);
        std::vector<uint8_t> g = frameOf(c.version, 1, 3, 21);
        const uint32_t first = c.version == 41 ? 326 : 206;
        for (uint32_t k = 0; k < 3; ++k)
            g[first + 82 * k + 10] = c.reports[k];
        ASSERT_EQ(decode(c.version, g), 0);
        EXPECT_EQ(referenceIndex(result), c.reference);
        EXPECT_EQ(result.getTighteningResult()->findItsLastExecutedStepResultBySpindle(kSpindle),
                  stepResults(result)[2]);
    }
}

TEST_F(ResultV41, SubFrameIsDecodedLastWithEachVersionsSizeMessages)
{
    // One step and no tight code: the sub-frame at 326 + 82 (V41), at 206 + 82 + 2 (V42).
    const struct {
        int32_t version;
        uint32_t l2;
        int32_t status;
        const char* message; // nullptr: no message at all
    } cases[] = {
        {41, 10, 8, "|extractResultCustomProtocol|Incorrect data size, uiDataSize=10"},
        {42, 10, 8, "|extractResultCustomProtocol|Incorrect data size (MIN) uiDataSize=10<22"},
        {41, 600, 8, nullptr},
        {42, 600, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << " L2 " << c.l2);
        std::vector<uint8_t> f = frameOf(c.version, 1, 1, 30);
        if (c.version == 42) {
            // No tight code: the list is its count 0.
            clearTightCodes(model);
            f = bytesOf(BTRecordWriter(42).writeResult(model, tool, side, kSpindle));
        }
        const uint32_t at = c.version == 41 ? 408 : 290;
        ASSERT_EQ(u16(f, at), 0u);
        put16(f, at, c.l2);
        LogCapture log;
        const int32_t status = decode(c.version, f);
        log.text(); // the capture ends here: failures below are shown
        EXPECT_EQ(status, c.status);
        if (c.message != nullptr) {
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        } else {
            EXPECT_EQ(log.text().find("extractResultCustomProtocol"), std::string::npos) << log.text();
        }
        // The result was decoded whole before the sub-frame.
        EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 1u);
        EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);
    }

    // L2 = 22 with a sound CRC hands an empty object over, which cannot be read: 7 (the sub-frame's mended
    // fault), the process information kept as far as it was read; protocol type 2 gives 7 and its message.
    const struct {
        uint16_t protocolType;
        bool infos;
        const char* message;
    } objects[] = {{1, true, "Incorrect VWXMLProcessInfos, unserialize failed"},
                   {2, false, "Incorrect ProtocolType, uiProtocolType=2"}};
    for (const int32_t version : {41, 42}) {
        std::vector<uint8_t> f = frameOf(version, 2, 0, 31);
        const uint32_t at = version == 41 ? 252 : 134 + 30 * u16(f, 132);
        f.resize(at);
        for (const auto& o : objects) {
            SCOPED_TRACE(testing::Message() << "V" << version << " protocol type " << o.protocolType);
            std::vector<uint8_t> g = f;
            const std::vector<uint8_t> sub = emptySubFrame(o.protocolType);
            g.insert(g.end(), sub.begin(), sub.end());
            g.resize(g.size() + 2, 0);
            LogCapture log;
            const int32_t status = decode(version, g);
            const std::string text = log.text();
            EXPECT_EQ(status, 7);
            EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, o.infos);
            EXPECT_NE(text.find(o.message), std::string::npos) << text;
            EXPECT_NE(result.getLooseningResult()->findItsLooseningResultBySpindle(kSpindle), nullptr);
        }
    }
}

// Counts and lengths in the record never steer a read past it: step counts above ten are refused before a step
// is made, the tight-code list stops at its tenth entry (the tight codes are numbered 1 to 10), a duplicate step
// record stops the decoding, and random, mutated and cut records end with a status.
TEST_F(ResultV41, CountsFromTheRecordCannotSteerTheDecoderAstray)
{
    for (const int32_t version : {41, 42}) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        const uint32_t library = version == 41 ? 214 : 94;
        const uint32_t firstStep = library + 112;
        std::vector<uint8_t> f = frameOf(version, 1, 10, 50);
        for (const uint32_t count : {11u, 0xFFFFu}) {
            std::vector<uint8_t> g = f;
            put16(g, library + 26, count);
            LogCapture log;
            const int32_t status = decode(version, g);
            log.text(); // the capture ends here: failures below are shown
            EXPECT_EQ(status, 8);
            EXPECT_TRUE(log.contains("Incorrect step count, uiNbStep=" + std::to_string(count))) << log.text();
            EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 0u);
        }
        // The second record repeats the first's step id 1: the entry (1, 1) exists, so it is refused with 7.
        std::vector<uint8_t> g = frameOf(version, 1, 2, 51);
        for (uint32_t k = 0; k < 2; ++k) {
            put16(g, firstStep + 82 * k + 1, 0);
            put16(g, firstStep + 82 * k + 3, 1);
        }
        LogCapture log;
        const int32_t status = decode(version, g);
        log.text(); // the capture ends here: failures below are shown
        EXPECT_EQ(status, 7);
        EXPECT_TRUE(log.contains("Duplicate step record, index=1, stepId=1")) << log.text();

        // No step: corrupted, the spindle entry without steps; V42 still reads its list at block offset 112.
        g = frameOf(version, 1, 0, 52);
        ASSERT_EQ(decode(version, g), 0);
        EXPECT_EQ(corrupted, 1);
        EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 0u);
        EXPECT_NE(result.getTighteningResult()->findItsTighteningResultBySpindle(kSpindle), nullptr);
        EXPECT_EQ(tightCodeNumbers().size(), model.getNbTightCodes());
    }

    // A list count of 0xFFFF in a batch record followed by non-zero bytes up to the work area's end: ten tight
    // codes, no number beyond, status 0.
    std::vector<uint8_t> f = frameOf(42, 3, 0, 53);
    f.resize(58);
    f.resize(BTFrameResultV42::MAX_FRAME_SIZE, 'X');
    put16(f, 58, 0xFFFF);
    {
        LogCapture log;
        const int32_t status = decode(42, f);
        log.text(); // the capture ends here: failures below are shown
        EXPECT_EQ(status, 0);
        EXPECT_EQ(tightCodeNumbers().size(), 10u);
        EXPECT_EQ(log.text().find("uiTightCodeNbr is out of range"), std::string::npos) << log.text();
    }
    // In a tightening the count is taken as ten to place the sub-frame: a sub-frame behind ten entries is read.
    f = frameOf(42, 1, 1, 54);
    const uint32_t list = 94 + 112 + 82;
    f.resize(list);
    f.resize(list + 302, 'Y');
    put16(f, list, 0xFFFF);
    const std::vector<uint8_t> sub = emptySubFrame(2);
    f.insert(f.end(), sub.begin(), sub.end());
    f.resize(f.size() + 2, 0);
    EXPECT_EQ(decode(42, f), 7);
    EXPECT_EQ(tightCodeNumbers().size(), 10u);

    // Sound envelopes around mutated, cut and random records of both versions.
    std::mt19937 random(4142);
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> originals = {{41, frameOf(41, 1, 10, 60, true)},
                                                                       {42, frameOf(42, 1, 10, 61, true)},
                                                                       {41, frameOf(41, 2, 0, 62, true)},
                                                                       {42, frameOf(42, 2, 0, 63, true)},
                                                                       {42, frameOf(42, 5, 0, 64)}};
    LogLevelScope quiet(Loggable::CRITICAL);
    for (int round = 0; round < 500; ++round) {
        const auto& original = originals[round % originals.size()];
        std::vector<uint8_t> g = original.second;
        if (round % 4 == 0) {
            for (auto& byte : g)
                byte = uint8_t(random());
            g[31] = uint8_t(1 + random() % 8);
        } else {
            for (int i = 0; i < 8; ++i)
                g[random() % g.size()] = uint8_t(random());
        }
        if (round % 5 == 0)
            g.resize(4 + random() % g.size());
        const int32_t status = decode(original.first, g);
        EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
    }
}
