#include "berth/BerthTimings.h"

std::atomic<int> BerthTimings::s_startedConnectionDelayMs{defaultStartedConnectionDelayMs};
std::atomic<int> BerthTimings::s_unregisterWaitMs{defaultUnregisterWaitMs};
std::atomic<int> BerthTimings::s_restartRegisterDelayMs{defaultRestartRegisterDelayMs};
std::atomic<int> BerthTimings::s_exitBootModeMainBoardDelayMs{defaultExitBootModeMainBoardDelayMs};

void BerthTimings::reset()
{
    s_startedConnectionDelayMs = defaultStartedConnectionDelayMs;
    s_unregisterWaitMs = defaultUnregisterWaitMs;
    s_restartRegisterDelayMs = defaultRestartRegisterDelayMs;
    s_exitBootModeMainBoardDelayMs = defaultExitBootModeMainBoardDelayMs;
}

void BerthTimings::setAll(int ms)
{
    s_startedConnectionDelayMs = ms;
    s_unregisterWaitMs = ms;
    s_restartRegisterDelayMs = ms;
    s_exitBootModeMainBoardDelayMs = ms;
}

BerthTimings::ScopedFast::ScopedFast(int ms)
{
    setAll(ms);
}

BerthTimings::ScopedFast::~ScopedFast()
{
    reset();
}
