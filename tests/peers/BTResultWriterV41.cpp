/*
 * Encodes one spindle's share of a Result into a byte frame whose block positions come from a
 * small layout table per version. writeResult picks the layout, prepares a tool copy and a
 * calibration, then takes the tightening, loosening or plain action branch. Each branch sizes a
 * zeroed frame first and fills it by offset, so whatever the Result lacks stays zero. The
 * variable-length parts, tight-code list and sub-frame, are appended only after the fixed blocks
 * are filled, and the seal comes last. The step and tight-code helpers are static and work on a
 * frame the caller has already sized.
 */
#include "BTResultWriterV41.h"

#include "BTCustomProtocolWriter.h"

#include "results/LedState.h"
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
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolframes/BTResultCommon.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <utility>

namespace {
// The partial frames of the library write the GUID, date-time and accessory fields, as the tool lays them out.
class V41FieldWriter : public BTPartialFrameGUIDV32,
                       public BTPartialFrameDateTimeV32,
                       public BTPartialFrameRemovableAcccessoryParamNumDataV32 {};

// The raw value whose conversion by a scale of one raw unit gives the value.
int64_t v41RawOf(double value, double scale)
{
    // Rounds to the nearest raw unit instead of truncating, so a quotient of 1233.9999 becomes
    // 1234. A scale of zero gives 0 and avoids the division.
    return scale == 0.0 ? 0 : std::llround(value / scale);
}

// Frame positions of one layout.
struct V41Layout {
    uint32_t extraNumber; // 0: none
    uint32_t manager;
    uint32_t library;
    bool tightCodeTexts; // four texts in the tool-manager block (V41) instead of lists
};
// The library offset follows from the tightening's manager block: V41 has 50 bytes, 120 of texts
// and 14 of counters, so 30 + 184 = 214. V42 drops the texts, giving 30 + 64 = 94, and V43 shifts
// both blocks by the four bytes of the extra number.
const V41Layout kV41Layout = {0, 30, 214, true};
const V41Layout kV42Layout = {0, 30, 94, false};
const V41Layout kV43Layout = {30, 34, 98, false};

// The step type of a control and strategy pair: the first of the types that the reader maps to it.
uint32_t v41StepTypeOf(int32_t control, int32_t strategy)
{
    // Searches the reader's own mapping backwards, so the two directions cannot drift apart. When
    // several types map to the same pair the lowest wins, and a pair that no type maps to gives 0.
    for (uint32_t type = 0; type <= 16; ++type) {
        int32_t c = 0;
        int32_t s = 0;
        if (BTResultCommon::mapStepType(type, c, s) && c == control && s == strategy)
            return type;
    }
    return 0;
}

// Growing the vector may move its storage, so a BTFieldCodec made on the frame before this call
// must not be used after it.
void v41Append(std::vector<uint8_t>& frame, const std::vector<uint8_t>& bytes)
{
    frame.insert(frame.end(), bytes.begin(), bytes.end());
}

// Fills the eight bytes from statusAt: two status bytes, then three 16-bit batch counters. The
// callers place it at different offsets for each kind and layout.
void v41Statuses(BTFieldCodec& f, const Result& result, uint32_t statusAt)
{
    f.writeU8(statusAt, static_cast<uint8_t>(result.getTenumBatchStatus()));
    f.writeU8(statusAt + 1, static_cast<uint8_t>(result.getTenumGeneralStatus()));
    f.writeU16(statusAt + 2, static_cast<uint16_t>(result.getUiBatchCount()));
    f.writeU16(statusAt + 4, static_cast<uint16_t>(result.getUiBatchCountNOK()));
    f.writeU16(statusAt + 6, static_cast<uint16_t>(result.getUiBatchSize()));
}
} // namespace

BTResultWriterV41::BTResultWriterV41(int32_t apiVersion) : itsApiVersion(apiVersion) {}

// Fills one step record in place. The frame must already reach offset + 82, as nothing here
// enlarges it. Bytes 0, 11 to 14 and 81 of the record are not written and keep what the frame
// held, which is zero in writeResult.
void BTResultWriterV41::writeStepRecord(std::vector<uint8_t>& frame, uint32_t offset,
                                        const TighteningResultByStep& step,
                                        const TighteningStepResultBySpindle& stepResult, const ToolParameters& tool,
                                        double calibration)
{
    BTFieldCodec f(frame.data(), static_cast<uint32_t>(frame.size()));
    const SpindleActionResult& s = stepResult.getItsSpindleActionResult();
    // Asking the tool to convert a raw 1 yields the size of one raw unit, which v41RawOf then
    // divides by. Torque and torque rate also depend on the record's calibration.
    const double angle = tool.getOSKAAngle(1);
    const double torque = tool.getOSKATorque(1, calibration);
    const double current = tool.getOSKACurrent(1);
    const double time = tool.getOSKATime(1);
    const double rate = tool.getOSKATorqueRate(1, calibration);
    f.writeU32(offset + 1, static_cast<uint32_t>(step.getIIdStep()));
    f.writeU32(offset + 5, v41StepTypeOf(s.getTEnumStepControl(), s.getTEnumStepStrategy()));
    f.writeU8(offset + 9, static_cast<uint8_t>(s.getTEnumStopSource()));
    f.writeU8(offset + 10, stepResult.getTighteningReportStatus() == 1 ? 1 : 0);
    const bool flags[6] = {s.getBCycleLastStep(), s.getBCycleStartTorque(),
                           s.getBRehit(),         s.getBRemoveFastenerTorqueLimit(),
                           s.getBSlipOff(),       s.getBStickSlip()};
    for (uint32_t i = 0; i < 6; ++i)
        f.writeU8(offset + 15 + i, flags[i] ? 1 : 0);
    // The four-byte fields, as pairs of record offset and raw value. They interleave with the
    // two-byte table below: the angle at 29 ends where the torque at 33 starts. A changed offset
    // or width must therefore be checked against both tables.
    const std::pair<uint32_t, int64_t> words[] = {
        {21, v41RawOf(s.getR2ndPartAngle1(), angle)}, {25, v41RawOf(s.getR2ndPartAngle2(), angle)},
        {29, v41RawOf(s.getRAngle(), angle)},         {37, v41RawOf(s.getROverallAngle(), angle)},
        {43, v41RawOf(s.getRRundownAngle(), angle)},  {47, v41RawOf(s.getRPlasticAngle(), angle)}};
    for (const auto& w : words)
        f.writeU32(offset + w.first, static_cast<uint32_t>(w.second));
    // The two-byte fields. The pulse count at 68 is a plain count and goes in without scaling. The
    // cast keeps the low 16 bits, so a raw -5 is stored as 65531.
    const std::pair<uint32_t, int64_t> halves[] = {
        {33, v41RawOf(s.getRTorque(), torque)},      {35, v41RawOf(s.getRCurrent(), current)},
        {41, v41RawOf(s.getROverallTime(), time)},   {51, v41RawOf(s.getRTorqueOffset(), torque)},
        {53, v41RawOf(s.getRTime(), time)},          {55, v41RawOf(s.getRMeanTorque(), torque)},
        {57, v41RawOf(s.getRMinTorque(), torque)},   {59, v41RawOf(s.getRMaxTorque(), torque)},
        {62, v41RawOf(s.getRMinTorqueRate(), rate)}, {64, v41RawOf(s.getRMaxTorqueRate(), rate)},
        {66, v41RawOf(s.getRTorqueRate(), rate)},    {68, s.getIPulseCount()}};
    for (const auto& h : halves)
        f.writeU16(offset + h.first, static_cast<uint16_t>(h.second));
    f.writeU8(offset + 61, static_cast<uint8_t>(s.getTEnumResultType()));
    const SpindleActionTrend& t = s.getItsSpindleActionTrend();
    // One byte per trend from offset 70 to 80. The order of this array is the record's order, so
    // entries must not be rearranged.
    const int32_t trends[11] = {
        t.getTEnum2ndPartAngle1Trend(), t.getTEnum2ndPartAngle2Trend(), t.getTEnumAngleTrend(),
        t.getTEnumCurrentTrend(),       t.getTEnumOverallAngleTrend(),  t.getTEnumOverallTimeTrend(),
        t.getTEnumRundownAngleTrend(),  t.getTEnumTimeTrend(),          t.getTEnumTorqueRateTrend(),
        t.getTEnumTorqueTrend(),        t.getTEnumPulseCount()};
    for (uint32_t i = 0; i < 11; ++i)
        f.writeU8(offset + 70 + i, static_cast<uint8_t>(trends[i]));
}

// Places each text by its number, not by how many came before. With tight codes 1 and 3 only, the
// texts go to offset + 2 and offset + 62, the count is 3 and the returned size is 92. The slot of
// number 2 is skipped, not cleared, so the frame must be zeroed beforehand.
uint32_t BTResultWriterV41::writeTightCodeList(std::vector<uint8_t>& frame, uint32_t offset, const Result& result)
{
    BTFieldCodec f(frame.data(), static_cast<uint32_t>(frame.size()));
    uint32_t count = 0;
    for (uint32_t i = 1; i <= 10; ++i) {
        const TightCode* code = result.getItsTightCode(i);
        if (code == nullptr)
            continue;
        f.writeText(offset + 2 + 30 * (i - 1), code->getSCode(), 30);
        count = i;
    }
    f.writeU16(offset, static_cast<uint16_t>(count));
    return 2 + 30 * count;
}

std::vector<uint8_t> BTResultWriterV41::tightCodeListOf(const Result& result)
{
    // Starts from the full 302 zeroed bytes that ten texts need, then cuts the list to the size
    // actually used; without tight codes only the two count bytes remain.
    std::vector<uint8_t> list(2 + 30 * 10, 0);
    list.resize(writeTightCodeList(list, 0, result));
    return list;
}

RhpBinary BTResultWriterV41::writeResult(const Result& constResult, const ToolParameters& toolParameters,
                                         const BTToolSide& side, int32_t spindleNumber) const
{
    if (!isSupported())
        return RhpBinary();
    const V41Layout& at = itsApiVersion == 41 ? kV41Layout : itsApiVersion == 42 ? kV42Layout : kV43Layout;
    // The cast is there to reach the model's getters and finders; nothing in this method sets a
    // value on the result.
    Result& result = const_cast<Result&>(constResult);
    const V41FieldWriter fields;
    // The accessory is installed in a copy, which leaves the caller's parameters unchanged. It has
    // to happen before the calibration and unit sizes are read from the tool below.
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    // The factor is 1/65536, turning the 16.16 value into a real number: raw 98304 with a
    // coefficient of 1 gives 1.5. If the product is zero, the tool's own calibration value is used
    // instead.
    const double own = static_cast<double>(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff()
                       * 0.0000152587890625;
    const double calibration = own != 0.0 ? own : tool.getCalibrationValue(0);

    const uint32_t manager = at.manager;
    const uint32_t library = at.library;
    std::vector<uint8_t> f;
    // The head, the first bytes of every kind.
    auto head = [&](uint32_t size, uint16_t type) {
        f.assign(size, 0);
        BTFieldCodec w(f.data(), size);
        fields.buildGUID(f.data() + 2, *result.getItsUid());
        fields.buildDateTime(f.data() + 18, &result.getTimeEnd());
        w.writeU32(26, result.getUiIdRes());
        if (at.extraNumber != 0)
            w.writeU32(at.extraNumber, result.getUiResultExtraNumber());
        w.writeU16(manager, type);
        fields.buildGUID(f.data() + manager + 2, *result.getItsUid_APRes());
    };
    auto accessory = [&](BTFieldCodec& w) {
        w.writeU32(library, side.rawCalibration);
        fields.buildRemovableAccessoryParamNumData(f.data() + library + 4, side.accessory);
    };
    // Used for the V41 layout only, which has room for tight codes 1 to 4; a missing one leaves
    // its 30 bytes zero.
    auto texts = [&](uint32_t offset) {
        BTFieldCodec w(f.data(), static_cast<uint32_t>(f.size()));
        for (uint32_t i = 1; i <= 4; ++i)
            if (const TightCode* code = result.getItsTightCode(i))
                w.writeText(offset + 30 * (i - 1), code->getSCode(), 30);
    };

    if (TighteningResult* tightening = result.getTighteningResult()) {
        // The steps are gathered before the frame exists because their number decides its size.
        // Steps without a result for this spindle are left out and do not use up one of the ten
        // places.
        std::vector<std::pair<const TighteningResultByStep*, const TighteningStepResultBySpindle*>> steps;
        for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
            const TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(spindleNumber);
            if (stepResult != nullptr && steps.size() < 10)
                steps.emplace_back(step, stepResult);
        }
        const uint32_t firstStep = library + 112;
        // Two steps in the V42 layout start at 94 + 112 = 206 and give a fixed part of 206 + 164 =
        // 370 bytes.
        head(firstStep + 82 * static_cast<uint32_t>(steps.size()), 1);
        BTFieldCodec w(f.data(), static_cast<uint32_t>(f.size()));
        fields.buildGUID(f.data() + manager + 18, *tightening->getItsUid_PsetPar());
        // Without a curve for this spindle the 16 bytes of its GUID stay zero.
        if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber))
            fields.buildGUID(f.data() + manager + 34, *curve);
        const uint32_t counters = at.tightCodeTexts ? manager + 170 : manager + 50;
        if (at.tightCodeTexts)
            texts(manager + 50);
        w.writeU16(counters, static_cast<uint16_t>(result.getUiIdAP()));
        w.writeU16(counters + 2, static_cast<uint16_t>(tightening->getUiCycleId()));
        v41Statuses(w, result, counters + 4);
        // One bit per lamp: green 1, yellow 2, red 4, fourth 8, so green and red together give 5.
        if (const LedState* led = result.findItsLedState(spindleNumber))
            w.writeU16(counters + 12, (led->getBGreenLedState() ? 1 : 0) | (led->getBYellowLedState() ? 2 : 0)
                                          | (led->getBRedLedState() ? 4 : 0) | (led->getBFourthLedState() ? 8 : 0));
        accessory(w);
        w.writeU16(library + 26, static_cast<uint16_t>(steps.size()));
        if (const TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(
                static_cast<uint32_t>(spindleNumber))) {
            w.writeU8(library + 28, static_cast<uint8_t>(bySpindle->getTStopSource()));
            w.writeU8(library + 29, bySpindle->getTReport() == 1 ? 1 : 0);
            w.writeI16(library + 98, static_cast<int16_t>(bySpindle->getIPulseCount()));
        }
        w.writeU8(library + 46, tightening->getBIsCycleStartTorqueReached() ? 1 : 0);
        // Uses the same tool copy and calibration as the rest of the record, so every step's raw
        // torque is in the unit that the stored calibration implies.
        for (size_t k = 0; k < steps.size(); ++k)
            writeStepRecord(f, firstStep + 82 * static_cast<uint32_t>(k), *steps[k].first, *steps[k].second, tool,
                            calibration);
    } else if (LooseningResult* loosening = result.getLooseningResult()) {
        head(library + 38, 2);
        BTFieldCodec w(f.data(), static_cast<uint32_t>(f.size()));
        // The V41 loosening has its texts right behind the GUID and stores no cycle id, so the
        // statuses follow the two bytes at manager + 138 directly. From V42 on the cycle id sits
        // between them.
        if (at.tightCodeTexts) {
            texts(manager + 18);
            w.writeU16(manager + 138, static_cast<uint16_t>(result.getUiIdAP()));
            v41Statuses(w, result, manager + 140);
        } else {
            w.writeU16(manager + 18, static_cast<uint16_t>(result.getUiIdAP()));
            w.writeU16(manager + 20, static_cast<uint16_t>(loosening->getUiCycleId()));
            v41Statuses(w, result, manager + 22);
        }
        accessory(w);
        // The library block has its full 38 bytes either way; without a result for this spindle
        // the bytes from library + 26 stay zero.
        if (const LooseningResultBySpindle* bySpindle = loosening->findItsLooseningResultBySpindle(spindleNumber)) {
            const RunReverseReport& report = bySpindle->getItsRunReverseReport();
            w.writeU8(library + 26, static_cast<uint8_t>(report.getTEnumStopSource()));
            w.writeU8(library + 27, report.getBRunReverseDone() ? 1 : 0);
            w.writeU16(library + 28,
                       static_cast<uint16_t>(v41RawOf(report.getRTorque(), tool.getOSKATorque(1, calibration))));
            w.writeU32(library + 30, static_cast<uint32_t>(v41RawOf(report.getRAngle(), tool.getOSKAAngle(1))));
            w.writeU16(library + 34, static_cast<uint16_t>(v41RawOf(report.getRCurrent(), tool.getOSKACurrent(1))));
            w.writeI16(library + 36, static_cast<int16_t>(report.getIPulseCount()));
        }
    } else if (result.getItsActionResult() != nullptr) {
        // Any other action result has no library block: 18 bytes of type and GUID, 2 at manager +
        // 18 and 8 of statuses make the 28. It also gets no sub-frame, which is why this branch
        // seals and returns by itself.
        head(manager + 28, static_cast<uint16_t>(result.getTypeResult()));
        BTFieldCodec w(f.data(), static_cast<uint32_t>(f.size()));
        w.writeU16(manager + 18, static_cast<uint16_t>(result.getUiIdAP()));
        v41Statuses(w, result, manager + 20);
        if (!at.tightCodeTexts)
            v41Append(f, tightCodeListOf(result));
        f.resize(f.size() + 2, 0);
        BTRecordWriter::seal(f);
        return RhpBinary(f.data(), static_cast<uint32_t>(f.size()));
    } else {
        return RhpBinary();
    }
    // A tightening or a loosening: the tight-code list (V42 on), then the custom-protocol sub-frame.
    if (!at.tightCodeTexts)
        v41Append(f, tightCodeListOf(result));
    // The sub-frame has to follow the list, whose length varies with the highest tight code, so
    // its position is not fixed from V42 on.
    v41Append(f, BTCustomProtocolWriter::subFrameOf(result));
    // Makes room for the CRC before sealing, since seal writes into the last two bytes and would
    // otherwise overwrite the sub-frame's end.
    f.resize(f.size() + 2, 0);
    BTRecordWriter::seal(f);
    return RhpBinary(f.data(), static_cast<uint32_t>(f.size()));
}
