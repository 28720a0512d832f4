// ResultV41Fixture: records of API 41 to 44 written by the battery tool's side (BTResultWriterV41 through
// BTRecordWriter) from seed models, decoded by the version's codec, and what a round trip must carry.
#pragma once

#include "BTCustomProtocolWriter.h"
#include "BTDecodedSteps.h"
#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModelV41.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "results/BatchResetNokCounter.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTFrameResultV41.h"
#include "toolframes/BTFrameResultV42.h"
#include "toolframes/BTFrameResultV43.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Crc16CCITTNimbra.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

// Builds a seeded result model, has it written as a record, and decodes that record back so a test
// can compare both ends. frameOf comes first: it fills model and side and returns the bytes, which
// a test may patch before decode picks the codec and fills result and corrupted.
// expectCarriedAsTheModel then compares result with model, so it is meant for a decode that
// succeeded on an unpatched record. Each frameOf call replaces model and side, so expectations
// taken from an earlier record must be copied or checked before the next one.
class ResultV41Fixture : public testing::Test {
protected:
    static constexpr int32_t kUnit = 5;
    // Goes to the model maker, the writer and the codec alike, so lookups by spindle find their
    // entry. A log check in the tests expects the text [TU:2], which has to change along with this
    // value.
    static constexpr int32_t kSpindle = 2;

    static std::vector<uint8_t> bytesOf(const RhpBinary& frame) { return BTRecordBytes::bytesOf(frame); }
    static RhpBinary binaryOf(std::vector<uint8_t> frame) { return BTRecordBytes::binaryOf(std::move(frame)); }
    static void put16(std::vector<uint8_t>& f, uint32_t at, uint32_t v) { BTRecordBytes::put16(f, at, v); }
    static uint32_t u16(const std::vector<uint8_t>& f, uint32_t at) { return BTRecordBytes::get16(f, at); }

    static std::unique_ptr<BTFrameResultV41> codecOf(int32_t apiVersion)
    {
        if (apiVersion == 41)
            return std::unique_ptr<BTFrameResultV41>(new BTFrameResultV41);
        if (apiVersion == 42)
            return std::unique_ptr<BTFrameResultV41>(new BTFrameResultV42);
        // Every version other than 41 and 42 lands here, so 43 and 44 share one codec.
        return std::unique_ptr<BTFrameResultV41>(new BTFrameResultV43);
    }

    // A sub-frame of L2 = 22 (no object bytes) of the protocol type, with its CRC.
    static std::vector<uint8_t> emptySubFrame(uint16_t protocolType)
    {
        std::vector<uint8_t> s(22, 0);
        put16(s, 0, 22);
        put16(s, 18, protocolType);
        // The CRC covers the first 20 bytes and is stored behind them, so length and protocol type
        // must be in place before it is computed. With the two CRC bytes the total is 20 + 2 = 22,
        // the stored L2.
        put16(s, 20, Crc16CCITTNimbra::compute(0, s.data(), 20));
        return s;
    }

    ResultV41Fixture() : tool(BTSeedModel::batteryTool())
    {
        // The process information of the sub-frames is read and written through the serialisers.
        if (ISerializerFactory::GetInstance() == nullptr) {
            // Being static, it is built at most once and lives until the program ends, not just as
            // long as the fixture that first needed it.
            static SerializerFactory serializers;
        }
    }

    // The record of a result of the seed for the version, as bytes to patch; the model is kept in `model`.
    std::vector<uint8_t> frameOf(int32_t apiVersion, uint16_t type, uint32_t stepCount, uint32_t seed = 41,
                                 bool processInfos = false)
    {
        BTSeedModelV41 maker(seed, apiVersion);
        side = maker.toolSide();
        // Starts from an empty result so that nothing of an earlier record, such as its process
        // information, stays in the expectations.
        model = Result();
        maker.makeResult(model, tool, side, kUnit, kSpindle, type, stepCount);
        if (processInfos)
            BTCustomProtocolWriter::makeProcessInfos(model, seed);
        // The bytes reflect the model as it is now. A test that changes the model afterwards, for
        // instance through clearTightCodes, has to write the record again.
        return bytesOf(BTRecordWriter(apiVersion).writeResult(model, tool, side, kSpindle));
    }
    int32_t decode(int32_t apiVersion, const std::vector<uint8_t>& frame, bool reseal = true)
    {
        // Decoding works on a copy, so whatever extract changes in the parameters does not reach
        // tool or the next decode. A test that wants to inspect or prepare these parameters calls
        // extract itself.
        ToolParameters reading(tool);
        // binaryOf takes its vector by value, so the caller's frame stays as patched and can be
        // used again. Without reseal the bytes are handed over exactly as given.
        const RhpBinary bytes = reseal ? binaryOf(frame) : RhpBinary(frame.data(), uint32_t(frame.size()));
        return codecOf(apiVersion)->extract(result, bytes, reading, kUnit, kSpindle, corrupted);
    }
    // Needs a result that holds a tightening. The pointers refer to steps owned by that result and
    // are of no use once it is replaced.
    std::vector<const TighteningStepResultBySpindle*> stepResults(const Result& of) const
    {
        return BTDecodedSteps::stepResults(*of.getTighteningResult());
    }
    // The index of the spindle's reference step among the steps (-1: none).
    int32_t referenceIndex(const Result& of) const
    {
        const TighteningResultBySpindle* bySpindle = of.getTighteningResult()->findItsTighteningResultBySpindle(
            kSpindle);
        const std::vector<const TighteningStepResultBySpindle*> all = stepResults(of);
        // Steps are matched by address, so two steps with equal values are not confused. The
        // returned position can be compared between result and model, whose step addresses differ.
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k] == bySpindle->getItsRefStepResult())
                return int32_t(k);
        return -1;
    }
    static void clearTightCodes(Result& of)
    {
        for (uint32_t i = 1; i <= 10; ++i)
            of.deleteItsTightCode(i);
    }
    std::vector<uint32_t> tightCodeNumbers() const
    {
        std::vector<uint32_t> numbers;
        // Gaps are kept: a result with only tight code 2 gives {2}, not {1}.
        for (uint32_t i = 1; i <= 10; ++i)
            if (result.getItsTightCode(i) != nullptr)
                numbers.push_back(i);
        return numbers;
    }
    // What the round trip must carry besides the model's comparison: the pulse counts, the eleventh trend, the
    // reference and last executed step, the numbers and cycle ids.
    void expectCarriedAsTheModel()
    {
        EXPECT_TRUE(result == model);
        EXPECT_EQ(result.getUiIdRes(), model.getUiIdRes());
        EXPECT_EQ(result.getUiResultExtraNumber(), model.getUiResultExtraNumber());
        EXPECT_EQ(tightCodeNumbers().size(), model.getNbTightCodes());
        if (const TighteningResult* tightening = model.getTighteningResult()) {
            EXPECT_EQ(result.getTighteningResult()->findItsTighteningResultBySpindle(kSpindle)->getIPulseCount(),
                      tightening->findItsTighteningResultBySpindle(kSpindle)->getIPulseCount());
            const auto got = stepResults(result);
            const auto want = stepResults(model);
            // Stops this function when the counts differ, since the loop indexes both lists with
            // the same k. The calling test carries on after it.
            ASSERT_EQ(got.size(), want.size());
            for (size_t k = 0; k < got.size(); ++k) {
                const SpindleActionResult& g = got[k]->getItsSpindleActionResult();
                const SpindleActionResult& w = want[k]->getItsSpindleActionResult();
                EXPECT_EQ(g.getIPulseCount(), w.getIPulseCount()) << k;
                EXPECT_EQ(g.getItsSpindleActionTrend().getTEnumPulseCount(),
                          w.getItsSpindleActionTrend().getTEnumPulseCount())
                    << k;
            }
            EXPECT_EQ(referenceIndex(result), referenceIndex(model));
            // A tightening without steps is valid here, and back() on an empty vector would be
            // undefined.
            if (!got.empty()) {
                EXPECT_EQ(result.getTighteningResult()->findItsLastExecutedStepResultBySpindle(kSpindle), got.back());
            }
        }
        if (const LooseningResult* loosening = model.getLooseningResult()) {
            EXPECT_EQ(result.getLooseningResult()->getUiCycleId(), loosening->getUiCycleId());
            EXPECT_EQ(result.getLooseningResult()
                          ->findItsLooseningResultBySpindle(kSpindle)
                          ->getItsRunReverseReport()
                          .getIPulseCount(),
                      loosening->findItsLooseningResultBySpindle(kSpindle)->getItsRunReverseReport().getIPulseCount());
        }
    }

    ToolParameters tool;
    BTToolSide side;
    Result model;
    Result result;
    // Starts at a value that is neither the 0 nor the 1 the tests expect, so a first decode that
    // never sets it is noticed.
    int32_t corrupted = -1;
};
