#include "berth/BerthTimings.h"

std::atomic<int> BerthTimings::s_triggerPressRetryWaitMs{defaultTriggerPressRetryWaitMs};
std::atomic<int> BerthTimings::s_bootFrameSettleMs{defaultBootFrameSettleMs};
std::atomic<int> BerthTimings::s_bootModePollMs{defaultBootModePollMs};
std::atomic<int> BerthTimings::s_startedConnectionDelayMs{defaultStartedConnectionDelayMs};
std::atomic<int> BerthTimings::s_unregisterWaitMs{defaultUnregisterWaitMs};
std::atomic<int> BerthTimings::s_restartRegisterDelayMs{defaultRestartRegisterDelayMs};
std::atomic<int> BerthTimings::s_exitBootModeMainBoardDelayMs{defaultExitBootModeMainBoardDelayMs};
std::atomic<int> BerthTimings::s_connectionCheckFirstMs{defaultConnectionCheckFirstMs};
std::atomic<int> BerthTimings::s_connectionCheckRepeatMs{defaultConnectionCheckRepeatMs};

void BerthTimings::reset()
{
    s_triggerPressRetryWaitMs = defaultTriggerPressRetryWaitMs;
    s_bootFrameSettleMs = defaultBootFrameSettleMs;
    s_bootModePollMs = defaultBootModePollMs;
    s_startedConnectionDelayMs = defaultStartedConnectionDelayMs;
    s_unregisterWaitMs = defaultUnregisterWaitMs;
    s_restartRegisterDelayMs = defaultRestartRegisterDelayMs;
    s_exitBootModeMainBoardDelayMs = defaultExitBootModeMainBoardDelayMs;
    s_connectionCheckFirstMs = defaultConnectionCheckFirstMs;
    s_connectionCheckRepeatMs = defaultConnectionCheckRepeatMs;
}

void BerthTimings::setAll(int ms)
{
    s_triggerPressRetryWaitMs = ms;
    s_bootFrameSettleMs = ms;
    s_bootModePollMs = ms;
    s_startedConnectionDelayMs = ms;
    s_unregisterWaitMs = ms;
    s_restartRegisterDelayMs = ms;
    s_exitBootModeMainBoardDelayMs = ms;
    s_connectionCheckFirstMs = ms;
    s_connectionCheckRepeatMs = ms;
}

BerthTimings::ScopedFast::ScopedFast(int ms)
{
    setAll(ms);
}

BerthTimings::ScopedFast::~ScopedFast()
{
    reset();
}
