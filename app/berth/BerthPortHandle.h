// BerthPortHandle: the serial port a docking-station connection currently uses, shared by the connection, its
// worker and the worker's serial thread. The worker names each new port, and whoever deletes a port releases it
// first, so that the connection's raw port steps (boot-mode frames, dropped bytes) never reach a port that a port
// change or the end of the serial thread has deleted.
// Thread rule: every operation may be called from any thread. A step handed to the port is posted while the
// handle's lock is held, so a port is never deleted between the test and the post.
#pragma once

#include <mutex>

class SerialPort;

class BerthPortHandle {
public:
    // pPort is the port in use from now on (null: none).
    void set(SerialPort* pPort);
    // pPort is about to be deleted: the handle forgets it when it is the port in use.
    void release(SerialPort* pPort);
    // The port in use, for a test only: it may be released as soon as this returns.
    SerialPort* port() const;

    // Runs post(port) under the handle's lock (post must only hand work to the port's thread, not wait for it);
    // false without a port.
    template <typename Post>
    bool withPort(Post post) const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        if (!itsPort)
            return false;
        post(itsPort);
        return true;
    }

private:
    mutable std::mutex itsMutex;
    SerialPort* itsPort = nullptr;
};
