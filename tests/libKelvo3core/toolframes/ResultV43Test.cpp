// BTFrameResultV43 (API 43 and 44) against records written by the battery tool's side (BTResultWriterV41 through
// BTRecordWriter) and patched by hand where a case needs a byte the writer would not write.
#include "ResultV41Fixture.h"

#include "BTCustomProtocolWriter.h"
#include "LogCapture.h"
#include "results/TightCode.h"

#include <gtest/gtest.h>

using ResultV43 = ResultV41Fixture;

TEST_F(ResultV43, EveryKindRoundTripsThroughTheWriterToAnEqualModelWithItsExtraNumber)
{
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 5}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
    for (const int32_t version : {43, 44}) {
        for (const auto& c : cases) {
            for (uint32_t s = 0; s < 3; ++s) {
                SCOPED_TRACE(testing::Message()
                             << "V" << version << ", type " << c.type << ", steps " << c.steps << ", seed " << s);
                const bool infos = c.type <= 2 && s > 0;
                const std::vector<uint8_t> f = frameOf(version, c.type, c.steps, 430 + s, infos);
                ASSERT_TRUE(codecOf(43)->checkSize(uint32_t(f.size())));
                ASSERT_EQ(decode(43, f, false), 0);
                EXPECT_EQ(corrupted, 0);
                expectCarriedAsTheModel();
                EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, infos);
            }
        }
    }
    // A full tightening (ten steps, ten tight codes, a 512-byte sub-frame) is the largest record.
    EXPECT_TRUE(codecOf(43)->checkSize(1846));
    EXPECT_FALSE(codecOf(43)->checkSize(1847));
    EXPECT_FALSE(codecOf(43)->checkSize(0));
}

TEST_F(ResultV43, HeadAndBlocksLieFourBytesFurtherAndAnUnknownTypeHasItsOwnWording)
{
    // 00 00 00 2A at 30: the extra result number 42; the result type at 34.
    std::vector<uint8_t> f = frameOf(43, 4, 0, 1);
    f[30] = 0x00;
    f[31] = 0x00;
    f[32] = 0x00;
    f[33] = 0x2A;
    EXPECT_EQ(u16(f, 34), 4u);
    EXPECT_EQ(u16(f, 62), model.getMaxTightCodeNbr());
    ASSERT_EQ(decode(43, f), 0);
    EXPECT_EQ(result.getUiResultExtraNumber(), 42u);
    EXPECT_EQ(result.getNbTightCodes(), model.getNbTightCodes());

    // Two steps and one tight code: records at 210 and 292, the count at 374, its text at 376, the sub-frame at 406.
    f = frameOf(43, 1, 2, 2);
    for (uint32_t i = 1; i <= 10; ++i)
        model.deleteItsTightCode(i);
    model.newItsTightCode(1)->setSCode("ONLY");
    f = bytesOf(BTRecordWriter(43).writeResult(model, tool, side, kSpindle));
    EXPECT_EQ(u16(f, 210 + 3),
              uint32_t(model.getTighteningResult()->getItsTighteningResultByStep().getAt(0)->getIIdStep()));
    EXPECT_EQ(u16(f, 292 + 3),
              uint32_t(model.getTighteningResult()->getItsTighteningResultByStep().getAt(1)->getIIdStep()));
    EXPECT_EQ(u16(f, 374), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[376]), 4), "ONLY");
    ASSERT_EQ(u16(f, 406), 0u);
    put16(f, 406, 10);
    LogCapture log;
    const int32_t status = decode(43, f);
    log.text(); // the capture ends here: failures below are shown
    EXPECT_EQ(status, 8);
    EXPECT_TRUE(log.contains("Incorrect data size (MIN) uiDataSize=10<22")) << log.text();
    EXPECT_EQ(result.getItsTightCode(1)->getSCode(), OMString("ONLY"));

    // A loosening: the cycle id at 54, the list at 136.
    f = frameOf(43, 2, 0, 3);
    put16(f, 54, 0x1234);
    EXPECT_EQ(u16(f, 136), model.getMaxTightCodeNbr());
    ASSERT_EQ(decode(43, f), 0);
    EXPECT_EQ(result.getLooseningResult()->getUiCycleId(), 0x1234u);
    EXPECT_EQ(result.getNbTightCodes(), model.getNbTightCodes());

    // Result type 9: its own wording, 7, no action result.
    f = frameOf(43, 3, 0, 4);
    put16(f, 34, 9);
    LogCapture typeLog;
    const int32_t typeStatus = decode(43, f);
    typeLog.text(); // the capture ends here: failures below are shown
    EXPECT_EQ(typeStatus, 7);
    EXPECT_TRUE(typeLog.contains("|extractResultBTData|Incorrect result type: 9")) << typeLog.text();
    EXPECT_EQ(result.getItsActionResult(), nullptr);
}

TEST_F(ResultV43, ReferenceStepFollowsTheSpindlesReport)
{
    const struct {
        uint8_t spindleReport;
        std::vector<uint8_t> stepReports;
        int32_t reference;
    } cases[] = {{0, {1, 0}, 0}, {1, {1, 0}, 1}, {0, {0, 0, 1}, 0}, {1, {0, 1, 1}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spindle report " << int(c.spindleReport) << ", reference " << c.reference);
        const uint32_t n = uint32_t(c.stepReports.size());
        std::vector<uint8_t> f = frameOf(43, 1, n, 5);
        f[98 + 29] = c.spindleReport;
        for (uint32_t k = 0; k < n; ++k)
            f[210 + 82 * k + 10] = c.stepReports[k];
        ASSERT_EQ(decode(43, f), 0);
        EXPECT_EQ(referenceIndex(result), c.reference);
        EXPECT_EQ(result.getTighteningResult()->findItsLastExecutedStepResultBySpindle(kSpindle),
                  stepResults(result).back());
    }
}

TEST_F(ResultV43, ExtraResultNumberIsKeptInMemoryOnly)
{
    Result a;
    a.setUiResultExtraNumber(77);
    Result b;
    b = a;
    EXPECT_EQ(b.getUiResultExtraNumber(), 77u);
    a.resetToDefault();
    EXPECT_EQ(a.getUiResultExtraNumber(), 0u);
}
