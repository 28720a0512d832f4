#include "toolframes/BTFrameLiveResultV42.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "utilities/TimeValue.h"

#include <string>

namespace {
constexpr const char* kLiveResultFile = "BTFrameLiveResultV42.cpp";
constexpr uint32_t kLiveResultSize = 26;

// Offsets of the record.
constexpr uint32_t kLiveResultDateOffset = 4;
constexpr uint32_t kLiveResultTypeOffset = 12;
constexpr uint32_t kLiveResultGeneralStatusOffset = 13;

constexpr uint8_t kLiveResultTypeNone = 0;
constexpr uint8_t kLiveResultTypeTightening = 2;

// Stop sources given to the step and the spindle.
constexpr int32_t kLiveResultStopSourceOK = 6;
constexpr int32_t kLiveResultStopSourceNOK = 21;

using LiveResultRow = BTLayoutRow<SpindleActionResult>;
using LiveResultField = BTFieldCodec::Type;
constexpr BTRawUnits::Conversion kLiveResultPlain = BTRawUnits::Conversion::None;

// The values of a tightening: plain divisions of the raw values, not tool units.
constexpr LiveResultRow kLiveResultTighteningRows[] = {
    {14, LiveResultField::I8, kLiveResultPlain, 1.0,
     [](SpindleActionResult& a, int64_t raw, double) {
         a.getItsSpindleActionTrend().setTEnumTorqueTrend(static_cast<int32_t>(raw));
     }},
    {15, LiveResultField::I8, kLiveResultPlain, 1.0,
     [](SpindleActionResult& a, int64_t raw, double) {
         a.getItsSpindleActionTrend().setTEnumAngleTrend(static_cast<int32_t>(raw));
     }},
    {16, LiveResultField::U32, kLiveResultPlain, 1000.0,
     [](SpindleActionResult& a, int64_t, double value) { a.setRTorque(static_cast<float>(value)); }},
    {20, LiveResultField::U32, kLiveResultPlain, 10.0,
     [](SpindleActionResult& a, int64_t, double value) { a.setRAngle(static_cast<float>(value)); }},
    {24, LiveResultField::U16, kLiveResultPlain, 100.0,
     [](SpindleActionResult& a, int64_t, double value) { a.setRCurrent(static_cast<float>(value)); }},
};
static_assert(BTLayoutDecoder::extentOf(kLiveResultTighteningRows) == kLiveResultSize, "the rows end with the record");
}

bool BTFrameLiveResultV42::buildEraseLiveResult(RhpBinary& aBuffer)
{
    const uint8_t frame[kLiveResultSize] = {};
    aBuffer.append(frame, kLiveResultSize);
    return true;
}

int32_t BTFrameLiveResultV42::extract(Result& aResult, const RhpBinary& aBuffer, const ToolParameters& /*tool*/,
                                      int32_t unitNumber, int32_t spindleNumber)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kLiveResultSize) {
        KLOG(Loggable::ERROR, kLiveResultFile, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint8_t type = kLiveResultTypeNone;
    fields.readU8(kLiveResultTypeOffset, type);
    if (type == kLiveResultTypeNone) {
        KLOG(Loggable::ERROR, kLiveResultFile, "extract", "Error unableto extract, result type set to None");
        return BTFrameStatus::INVALID_CONTENT;
    }

    aResult.resetToDefault();
    aResult.setUiIdTightStation(static_cast<uint32_t>(unitNumber));

    uint8_t rawStatus = 0;
    fields.readU8(kLiveResultGeneralStatusOffset, rawStatus);
    int32_t generalStatus = 0;
    if (rawStatus == 1) {
        generalStatus = 1;
    } else if (rawStatus >= 2 && rawStatus <= 4) {
        generalStatus = -1;
    } else {
        if (Loggable::isLevelEnabled(Loggable::ERROR)) {
            const std::string unit = "[TU:" + std::to_string(unitNumber) + "]" + kLiveResultFile;
            log(Loggable::ERROR, unit.c_str(), __LINE__, true, "extract",
                OMString("cannot convert general status:" + std::to_string(rawStatus)));
        }
        return BTFrameStatus::INVALID_CONTENT;
    }
    aResult.setTenumGeneralStatus(generalStatus);

    if (type == kLiveResultTypeTightening) {
        TighteningResult* tightening = aResult.newItsTighteningResult();
        tightening->setBIsCycleStartTorqueReached(true);
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(spindleNumber, 1);
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        TighteningStepResultBySpindle* stepResult = step != nullptr
                                                        ? step->newItsTighteningStepResultBySpindle(spindleNumber)
                                                        : nullptr;
        if (stepResult != nullptr) {
            stepResult->setTighteningReportStatus(generalStatus);
            SpindleActionResult& action = stepResult->getItsSpindleActionResult();
            BTLayoutDecoder::decode(fields, 0, kLiveResultTighteningRows, action);
            if (bySpindle != nullptr) {
                const int32_t stopSource = generalStatus == 1 ? kLiveResultStopSourceOK : kLiveResultStopSourceNOK;
                bySpindle->setUiSpindleID(static_cast<uint32_t>(stepResult->getISpindleID()));
                bySpindle->setTReport(stepResult->getTighteningReportStatus());
                bySpindle->setTStopSource(stopSource);
                action.setTEnumStopSource(stopSource);
                bySpindle->setItsRefStepResult(stepResult);
            }
            tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
        }
    }

    TimeValue timeEnd = aResult.getTimeEnd();
    uint8_t date[8] = {};
    fields.readBytes(kLiveResultDateOffset, sizeof date, date);
    const int32_t status = extractDateTime(&timeEnd, date);
    aResult.setTimeEnd(timeEnd);
    return status;
}
