// BSDSocket: start and end of the process's socket layer, called by the program entry before and after the
// event loop. Sockets need no start on this platform: the start only sets a process-wide flag, once, and both
// calls log the flag.
// Thread-safe: an atomic flag.
#pragma once

class BSDSocket {
public:
    // True once started; a second call starts nothing.
    static bool initialize();
    static void uninitialize();
    static bool isInitialized();
};
