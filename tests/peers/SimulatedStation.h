// SimulatedStation: the device side of a docking station's serial link for the tests, on the far end of a
// pseudo-terminal. It unframes what the analyzer sends and frames its answers with the library's own link frame,
// answers the link control packets (full duplex, keep-alive), and answers GIC requests and boot requests for
// the devices it holds, one SimulatedStationDevice per address: replies cut into packets by the device's GIC
// length, task-status replies, subscriptions sent unsolicited and their acknowledge recorded, a dynamic device
// announced by the attention bit of its parent's status word and given its address at 255, the boot loader.
// It misbehaves on demand: silence, frames cut short, frames with a wrong checksum, GIC packets shorter than their
// length byte, replies dropped, a reply counter skipped, start-up banners, a closed line, a chatter of unsolicited
// frames; a device may answer
// late or not at all, or refuse a request (SimulatedStationDevice's reply delay and request hook).
// Thread rule: the station reads and answers on a thread of its own; its settings, devices and records may be
// used from any thread.
#pragma once

#include "SimulatedStationDevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SimulatedStation {
public:
    enum Behaviour {
        answering, // every link control request answered with its own command
        silent, // reads on, answers nothing
        cutFrames, // answers with the frame's first half only
        badChecksums, // answers whole frames whose checksum is off by one
        wrongLengths // link control and boot answered; GIC packets sent shorter than their length byte says
    };
    // This system's address on the link, the destination of every reply.
    static constexpr uint8_t hostAddress = 3;
    // The address at which a dynamic device is identified and given its own.
    static constexpr uint8_t dynamicAddress = 255;
    // The start-up texts of the boot loader and of the application.
    static const char bootBanner[];
    static const char applicationBanner[];

    // One GIC request as the station took it: the packets of one message put together.
    struct Request {
        uint8_t destination = 0;
        uint8_t source = 0;
        uint8_t messageId = 0;
        uint8_t task = 0;
        uint8_t key = 0;
        std::vector<uint16_t> words;
        int packets = 0;
        bool answered = false;
        std::chrono::steady_clock::time_point at;
    };
    // The acknowledge of a subscription: [task 7, key = the notification's task, word = its key | status << 8].
    struct Acknowledge {
        uint8_t device = 0;
        uint8_t messageId = 0;
        uint8_t counter = 0;
        uint8_t task = 0;
        uint8_t reference = 0;
        uint8_t status = 0;
    };

    // Opens the far end of the pseudo-terminal at path (raw, non-blocking); ready() tells whether it did.
    explicit SimulatedStation(const std::string& path);
    // Takes an open descriptor (the master side of a pseudo-terminal the caller made) and closes it at the end.
    explicit SimulatedStation(int descriptor);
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

    // The devices, by address. withDevice runs change on the device at address under the station's lock and
    // tells whether there was one; device gives a copy (a default device when there is none).
    void addDevice(uint8_t address, const SimulatedStationDevice& device);
    bool withDevice(uint8_t address, const std::function<void(SimulatedStationDevice&)>& change);
    SimulatedStationDevice device(uint8_t address);
    bool hasDevice(uint8_t address);
    // A device waiting behind parent: it answers at 255 until task 17 gives it its address; the parent's status
    // word carries the attention bit while a device waits, and is sent unsolicited when announce is set.
    void announceDynamicDevice(uint8_t parent, const SimulatedStationDevice& device, bool announce = true);
    // Sends the subscribed words of reference at address unsolicited, cut by the device's GIC length: the first
    // packet starts with [task 34 | reference << 8, word count]. False when the device has no such
    // subscription.
    bool sendSubscription(uint8_t address, uint8_t reference);
    // Sends the status word of address unsolicited, as a notification of reference 20 of one word.
    bool sendStatus(uint8_t address);

    // Records, in order of arrival.
    std::vector<Request> requests();
    std::vector<Acknowledge> acknowledgements();
    std::vector<std::vector<uint8_t>> bootRequests();
    // The number of recorded GIC requests of task (to any address).
    int countTask(uint8_t task);

    // Misbehaviour. The next count requests (GIC or boot) are recorded and not answered.
    void dropReplies(int count);
    // In the next reply of several packets, packet number packet (1 = the first) carries a counter one too high.
    void skipReplyCounter(int packet);
    // The start-up banners written raw on the line when a device enters its boot loader and when it starts its
    // application again.
    void setBanners(bool banners) { itsBanners = banners; }
    void sendBanner(const char* banner);
    // Sends, unsolicited, one complete frame of frameBytes bytes (chatterFrame) after another at about
    // bytesPerSecond, besides its answers, until the station ends or this is called with 0 bytes.
    void chatter(std::size_t frameBytes, std::size_t bytesPerSecond = 20000);
    // The frames chattered so far.
    int chatteredFrames() const { return itsChattered; }
    // The bytes received after the last whole frame: a frame begun and not ended (a line cut in the middle of a
    // write leaves them).
    std::size_t unframedBytes() const { return itsUnframed; }
    // Closes the station's end of the line: nothing is read or written any more.
    void disconnect();

    // A frame of frameBytes bytes (at least 6): the start header FF FF, a body that is no packet (no FF in it,
    // varied by sequence) and the end marker FF FF FF.
    static std::vector<uint8_t> chatterFrame(std::size_t frameBytes, unsigned sequence);

    // The bytes of a packet's frame as the station sends it under a behaviour (silent sends nothing).
    static std::vector<uint8_t> frameFor(const std::vector<uint8_t>& packet, Behaviour behaviour);

private:
    void start();
    void run();
    void takeBytes(const uint8_t* bytes, std::size_t count);
    void handlePacket(const uint8_t* packet, uint16_t length);
    void handleGic(const uint8_t* packet, uint16_t length);
    void handleBoot(const uint8_t* packet, uint16_t length);
    // The reply packets of answer to request, cut by the device's words per packet.
    std::vector<std::vector<uint8_t>> replyPackets(const Request& request, const SimulatedStationDevice::Answer& reply,
                                                   uint16_t wordsPerPacket);
    void sendUnsolicited(uint8_t address, uint8_t task, uint8_t key, const std::vector<uint16_t>& words,
                         uint16_t wordsPerPacket);
    // Under the lock: whether this request is one to drop.
    bool takeDrop();
    void writeAll(const std::vector<uint8_t>& bytes);

    int itsDescriptor = -1;
    std::atomic<Behaviour> itsBehaviour{answering};
    std::atomic<bool> itsStopping{false};
    std::vector<uint8_t> itsHeld;
    std::atomic<std::size_t> itsUnframed{0};
    // One frame's bytes at a time on the descriptor, whoever sends.
    std::mutex itsWriteMutex;
    std::mutex itsMutex;
    std::condition_variable itsChanged;
    std::vector<uint8_t> itsCommands;
    std::map<uint8_t, SimulatedStationDevice> itsDevices;
    // Devices announced and not given their address yet, oldest first.
    struct Waiting {
        uint8_t parent;
        SimulatedStationDevice device;
        bool announce;
    };
    std::vector<Waiting> itsWaiting;
    // The message being received, per sending address.
    std::map<uint8_t, Request> itsPartial;
    std::vector<Request> itsRequests;
    std::vector<Acknowledge> itsAcknowledgements;
    std::vector<std::vector<uint8_t>> itsBootRequests;
    uint8_t itsUnsolicitedMessageId = 0;
    int itsDrops = 0;
    int itsSkipCounterPacket = 0;
    std::atomic<bool> itsBanners{false};
    std::thread itsThread;
    std::atomic<bool> itsChatterStopping{false};
    std::atomic<int> itsChattered{0};
    std::thread itsChatter;
};
