// BSDSocket: start and end of the process's socket layer. Sockets need no start on Linux, so both are no-ops
// that only count, so that every start is matched by an end.
// Thread-safe: an atomic counter.
#pragma once

class BSDSocket {
public:
    static bool initialize();
    static void uninitialize();
    // Starts not yet ended.
    static int openCount();
};
