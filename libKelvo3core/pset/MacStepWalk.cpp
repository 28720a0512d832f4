#include "pset/MacStepWalk.h"

#include "pset/JumpMacStep.h"
#include "pset/MacStep.h"

namespace {
constexpr int32_t kRotation = 0;
constexpr int32_t kActionOnNok = 1;
constexpr int32_t kJump = 2;
constexpr int32_t kEnd = 3;
constexpr int32_t kSynchro = 4;
} // namespace

MacStepWalk::LastExecuted MacStepWalk::lastExecutedRotation(uint32_t count, const StepAt& stepAt)
{
    const int64_t last = static_cast<int64_t>(count) - 1;
    int64_t i = 0;
    int64_t remembered = 0;
    int64_t lastRotation = -1;
    while (true) {
        const MacStep* step = i < count ? stepAt(static_cast<uint32_t>(i)) : nullptr;
        if (step == nullptr)
            return {-1, false};
        const int32_t kind = step->getMacStepType();
        if (kind == kJump) {
            const auto* jump = dynamic_cast<const JumpMacStep*>(step);
            if (jump == nullptr)
                return {-1, false};
            const int64_t target = static_cast<int64_t>(jump->getUiStepNumber()) - 1;
            if (target <= i)
                return {-1, true};
            remembered = i = target;
            continue;
        }
        if (kind == kEnd)
            return {static_cast<int32_t>(lastRotation), false};
        if (kind != kRotation && kind != kActionOnNok && kind != kSynchro)
            return {-1, false};
        if (kind == kRotation)
            lastRotation = i;
        const int32_t answer = static_cast<int32_t>(kind == kRotation      ? i
                                                    : kind == kActionOnNok ? remembered
                                                                           : lastRotation);
        if (i >= last)
            return {answer, false};
        const MacStep* next = stepAt(static_cast<uint32_t>(i + 1));
        if (next == nullptr)
            return {-1, false};
        if (next->getMacStepType() == kEnd)
            return {answer, false};
        if (kind == kRotation)
            remembered = i;
        ++i;
    }
}
