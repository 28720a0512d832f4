// BerthTimings: every fixed wait of the docking-station link in one table (settle times, connection checks,
// retries, boot waits and the delayed signals of the connection). The values are process-wide and start at the
// link's defaults; tests shorten them (ScopedFast) and the defaults come back at the end of the scope.
// Thread rule: thread-safe (atomics); a change is seen by the next wait.
#pragma once

class BerthTimings {
public:
    enum Wait {
        // ---- remote control and boot mode
        // A failed trigger press is tried again after this wait (1000 ms).
        TriggerPressRetryWait,
        // After each raw go-to-boot frame written on the serial port (500 ms).
        BootFrameSettle,
        // Before each look for the boot-mode answer on the serial port (100 ms).
        BootModePoll,
        // ---- connection thread
        // From startConnection to sig_startedConnection (5000 ms).
        StartedConnectionDelay,
        // UnregisterConnection(true) sleeps this long on its caller's thread (2000 ms).
        UnregisterWait,
        // A restart's tool-disconnected report registers the link again after this delay (2000 ms).
        RestartRegisterDelay,
        // ---- boot mode
        // ExitBootMode sends the main board back to its application this long after the display board (4000 ms).
        ExitBootModeMainBoardDelay,
        // ---- connection check after a restart
        // From the restart to the first check (2500 ms).
        ConnectionCheckFirst,
        // Between two checks that found no tool (1000 ms).
        ConnectionCheckRepeat,
        // ---- discovery
        // A scan starts the connections of its stations this long after it ends (100 ms).
        StartPassDelay,
        // The start pass goes on to the next station this long after it started a station's connection (3000 ms).
        StartPassSettle,
        // connectBerth waits this long for the port's tool (3000 ms).
        BerthConnectWait,
        // A restart of a station without a linked tool registers its link again after this delay (5000 ms).
        BerthRestartDelay,
        // ---- results read
        // The tool settles this long after leaving maintenance mode at the end of a read (1000 ms).
        MaintenanceExitSettle,
        WaitCount
    };

    // The wait's value now, in milliseconds.
    static int ms(Wait wait);
    static void set(Wait wait, int ms);
    // The link's own value of the wait.
    static int defaultMs(Wait wait);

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
};
