// SimulatedStation: the device side of a docking station's serial link for the tests, on the far end of a
// pseudo-terminal. It unframes what the analyzer sends and frames its answers with the library's own link frame,
// answers the link control packets (full duplex, keep-alive) and misbehaves on demand: silence, frames cut
// short, frames with a wrong checksum.
// Thread rule: the station reads and answers on a thread of its own; its settings and counters may be used from
// any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SimulatedStation {
public:
    enum Behaviour {
        answering,    // every link control request answered with its own command
        silent,       // reads on, answers nothing
        cutFrames,    // answers with the frame's first half only
        badChecksums  // answers whole frames whose checksum is off by one
    };

    // Opens the far end of the pseudo-terminal at path (raw, non-blocking); ready() tells whether it did.
    explicit SimulatedStation(const std::string& path);
    ~SimulatedStation();
    SimulatedStation(const SimulatedStation&) = delete;
    SimulatedStation& operator=(const SimulatedStation&) = delete;

    bool ready() const { return itsDescriptor >= 0; }
    void setBehaviour(Behaviour behaviour) { itsBehaviour = behaviour; }
    Behaviour getBehaviour() const { return itsBehaviour; }

    // The link control commands received so far, in order (0x87 full duplex, 0x78 keep-alive, ...).
    std::vector<uint8_t> receivedCommands();
    // The number of received commands equal to command.
    int count(uint8_t command);
    // Waits (bounded by timeoutMs) until predicate holds; it is evaluated under the station's lock.
    bool waitFor(const std::function<bool()>& predicate, int timeoutMs);
    // Frames packet the station's way (honouring the behaviour) and writes it.
    void sendPacket(const std::vector<uint8_t>& packet);

    // The bytes of a packet's frame as the station sends it under a behaviour (silent sends nothing).
    static std::vector<uint8_t> frameFor(const std::vector<uint8_t>& packet, Behaviour behaviour);

private:
    void run();
    void takeBytes(const uint8_t* bytes, std::size_t count);
    void handlePacket(const uint8_t* packet, uint16_t length);
    void writeAll(const std::vector<uint8_t>& bytes);

    int itsDescriptor = -1;
    std::atomic<Behaviour> itsBehaviour{answering};
    std::atomic<bool> itsStopping{false};
    std::vector<uint8_t> itsHeld;
    // One frame's bytes at a time on the descriptor, whoever sends.
    std::mutex itsWriteMutex;
    std::mutex itsMutex;
    std::condition_variable itsChanged;
    std::vector<uint8_t> itsCommands;
    std::thread itsThread;
};
