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
std::atomic<int> BerthTimings::s_startPassDelayMs{defaultStartPassDelayMs};
std::atomic<int> BerthTimings::s_startPassSettleMs{defaultStartPassSettleMs};
std::atomic<int> BerthTimings::s_berthConnectWaitMs{defaultBerthConnectWaitMs};
std::atomic<int> BerthTimings::s_berthRestartDelayMs{defaultBerthRestartDelayMs};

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
    s_startPassDelayMs = defaultStartPassDelayMs;
    s_startPassSettleMs = defaultStartPassSettleMs;
    s_berthConnectWaitMs = defaultBerthConnectWaitMs;
    s_berthRestartDelayMs = defaultBerthRestartDelayMs;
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
    s_startPassDelayMs = ms;
    s_startPassSettleMs = ms;
    s_berthConnectWaitMs = ms;
    s_berthRestartDelayMs = ms;
}

BerthTimings::ScopedFast::ScopedFast(int ms)
{
    setAll(ms);
}

BerthTimings::ScopedFast::~ScopedFast()
{
    reset();
}
