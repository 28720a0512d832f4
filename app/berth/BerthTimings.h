// BerthTimings: every fixed wait of the docking-station link in one table (settle times, connection checks,
// retries, boot waits and the delayed signals of the connection). The values are process-wide and start at the
// link's defaults; tests shorten them (ScopedFast) and the defaults come back at the end of the scope.
// Thread rule: thread-safe (atomics); a change is seen by the next wait.
#pragma once

#include <atomic>

class BerthTimings {
public:
    // ---- remote control and boot mode
    // A failed trigger press is tried again after this wait.
    static constexpr int defaultTriggerPressRetryWaitMs = 1000;
    // After each raw go-to-boot frame written on the serial port.
    static constexpr int defaultBootFrameSettleMs = 500;
    // Before each look for the boot-mode answer on the serial port.
    static constexpr int defaultBootModePollMs = 100;

    static int triggerPressRetryWaitMs() { return s_triggerPressRetryWaitMs.load(); }
    static void setTriggerPressRetryWaitMs(int ms) { s_triggerPressRetryWaitMs = ms; }
    static int bootFrameSettleMs() { return s_bootFrameSettleMs.load(); }
    static void setBootFrameSettleMs(int ms) { s_bootFrameSettleMs = ms; }
    static int bootModePollMs() { return s_bootModePollMs.load(); }
    static void setBootModePollMs(int ms) { s_bootModePollMs = ms; }

    // ---- connection thread
    // From startConnection to sig_startedConnection.
    static constexpr int defaultStartedConnectionDelayMs = 5000;
    // UnregisterConnection(true) sleeps this long on its caller's thread.
    static constexpr int defaultUnregisterWaitMs = 2000;
    // A restart's tool-disconnected report registers the link again after this delay.
    static constexpr int defaultRestartRegisterDelayMs = 2000;

    static int startedConnectionDelayMs() { return s_startedConnectionDelayMs.load(); }
    static void setStartedConnectionDelayMs(int ms) { s_startedConnectionDelayMs = ms; }
    static int unregisterWaitMs() { return s_unregisterWaitMs.load(); }
    static void setUnregisterWaitMs(int ms) { s_unregisterWaitMs = ms; }
    static int restartRegisterDelayMs() { return s_restartRegisterDelayMs.load(); }
    static void setRestartRegisterDelayMs(int ms) { s_restartRegisterDelayMs = ms; }

    // ---- boot mode
    // ExitBootMode sends the main board back to its application this long after the display board.
    static constexpr int defaultExitBootModeMainBoardDelayMs = 4000;

    static int exitBootModeMainBoardDelayMs() { return s_exitBootModeMainBoardDelayMs.load(); }
    static void setExitBootModeMainBoardDelayMs(int ms) { s_exitBootModeMainBoardDelayMs = ms; }

    // ---- connection check after a restart
    // From the restart to the first check.
    static constexpr int defaultConnectionCheckFirstMs = 2500;
    // Between two checks that found no tool.
    static constexpr int defaultConnectionCheckRepeatMs = 1000;

    static int connectionCheckFirstMs() { return s_connectionCheckFirstMs.load(); }
    static void setConnectionCheckFirstMs(int ms) { s_connectionCheckFirstMs = ms; }
    static int connectionCheckRepeatMs() { return s_connectionCheckRepeatMs.load(); }
    static void setConnectionCheckRepeatMs(int ms) { s_connectionCheckRepeatMs = ms; }

    // ---- discovery
    // A scan starts the connections of its stations this long after it ends.
    static constexpr int defaultStartPassDelayMs = 100;
    // The start pass goes on to the next station this long after it started a station's connection.
    static constexpr int defaultStartPassSettleMs = 3000;
    // connectBerth waits this long for the port's tool.
    static constexpr int defaultBerthConnectWaitMs = 3000;
    // A restart of a station without a linked tool registers its link again after this delay.
    static constexpr int defaultBerthRestartDelayMs = 5000;

    static int startPassDelayMs() { return s_startPassDelayMs.load(); }
    static void setStartPassDelayMs(int ms) { s_startPassDelayMs = ms; }
    static int startPassSettleMs() { return s_startPassSettleMs.load(); }
    static void setStartPassSettleMs(int ms) { s_startPassSettleMs = ms; }
    static int berthConnectWaitMs() { return s_berthConnectWaitMs.load(); }
    static void setBerthConnectWaitMs(int ms) { s_berthConnectWaitMs = ms; }
    static int berthRestartDelayMs() { return s_berthRestartDelayMs.load(); }
    static void setBerthRestartDelayMs(int ms) { s_berthRestartDelayMs = ms; }

    // Every value back to its default.
    static void reset();
    // Every value set to ms.
    static void setAll(int ms);

    // For one scope every wait is cut to the given milliseconds; the defaults come back at its end.
    class ScopedFast {
    public:
        explicit ScopedFast(int ms = 1);
        ~ScopedFast();
        ScopedFast(const ScopedFast&) = delete;
        ScopedFast& operator=(const ScopedFast&) = delete;
    };

private:
    static std::atomic<int> s_triggerPressRetryWaitMs;
    static std::atomic<int> s_bootFrameSettleMs;
    static std::atomic<int> s_bootModePollMs;
    static std::atomic<int> s_startedConnectionDelayMs;
    static std::atomic<int> s_unregisterWaitMs;
    static std::atomic<int> s_restartRegisterDelayMs;
    static std::atomic<int> s_exitBootModeMainBoardDelayMs;
    static std::atomic<int> s_connectionCheckFirstMs;
    static std::atomic<int> s_connectionCheckRepeatMs;
    static std::atomic<int> s_startPassDelayMs;
    static std::atomic<int> s_startPassSettleMs;
    static std::atomic<int> s_berthConnectWaitMs;
    static std::atomic<int> s_berthRestartDelayMs;
};
