// SimulatedStationDevice: one device behind the simulated docking station, at one address: its identity
// (type, id, the three information words, the extended type), its maximum GIC length and the length in use,
// a map of numbered items of words, the link time-out and reset timer it was given, the checksum updates and
// subscriptions asked of it, the task statuses it answers on demand, and its boot loader (sync options,
// banks of bytes, work in progress on demand). It answers one whole GIC request or one boot request; the
// station cuts the answer into packets and frames them.
// A value type without a lock: the station uses it under its own lock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class SimulatedStationDevice {
public:
    // Reference numbers with a meaning of their own.
    static constexpr uint8_t referenceStatus = 20;
    static constexpr uint8_t referenceCommMode = 65;
    // The status word's attention request: a device waits behind this one.
    static constexpr uint16_t statusAttention = 0x10;
    // Task statuses of requests the device refuses.
    static constexpr uint8_t statusUnknownTask = 2;
    static constexpr uint8_t statusUnknownItem = 3;
    static constexpr uint8_t statusOutOfRange = 4;
    static constexpr uint8_t statusWrongLength = 5;
    // Boot-loader error ids; 0xFE is work in progress.
    static constexpr uint8_t bootErrorUnknownCommand = 0x01;
    static constexpr uint8_t bootErrorNoBank = 0x02;
    static constexpr uint8_t bootWorkInProgress = 0xFE;
    // Options of the sync reply: 0x20 protocol 1.3, 0x08 1.2, 0x04 1.1.
    static constexpr uint16_t defaultSyncOptions = 0x0008;

    // The answer to a GIC request.
    struct Answer {
        enum Kind {
            none, // nothing is sent back (a broadcast, a reboot into the boot loader)
            data, // a data reply: a header word, then words
            taskStatus // a task-status reply carrying status (0 for an accepted write)
        };
        Kind kind = none;
        uint8_t status = 0;
        std::vector<uint16_t> words;
    };
    struct Subscription {
        uint16_t offset = 0;
        uint16_t size = 0;
        uint16_t period = 0;
    };
    struct ChecksumUpdate {
        uint8_t group = 0;
        uint16_t type = 0;
        uint16_t id = 0;
    };
    // One bank write as the loader took it: the bank, the address it started at and the bytes.
    struct BankWrite {
        uint8_t bank = 0;
        uint32_t address = 0;
        std::vector<uint8_t> bytes;
    };

    SimulatedStationDevice() = default;
    SimulatedStationDevice(uint16_t type, uint16_t id);
    // A task-status answer carrying status.
    static Answer statusAnswer(uint8_t status);

    // The whole request of one message: its task, key and data words (host order).
    Answer answerGic(uint8_t task, uint8_t key, const std::vector<uint16_t>& words);
    // The reply packet to one boot request [0x2D, destination, sequence, command, parameters...]; empty when
    // the loader does not answer (the device runs its application).
    std::vector<uint8_t> answerBoot(const uint8_t* request, uint16_t length);

    // Words per packet of a reply: half the GIC length in use, 2 to 127.
    uint16_t wordsPerPacket() const;
    // The status word (item 20), with or without the attention bit.
    uint16_t statusWord() const;
    void setAttention(bool attention);
    // The words of an item, created empty when missing.
    std::vector<uint16_t>& item(uint8_t reference) { return items[reference]; }

    // Identity, as tasks 3 (key 4 or 5), 0, 1, 2, 41 and 40 give it.
    uint16_t type = 0x8003;
    uint16_t id = 0x0102;
    uint16_t info0 = 0x1F83;
    uint16_t info1 = 0x0604;
    uint16_t info2 = 0x0002;
    uint16_t extendedType = 0;
    uint16_t extendedInfo2 = 0;
    // Bytes; the reply's packets carry half of the length in use as words.
    uint16_t maxGicLength = 254;
    uint16_t gicLength = 254;
    std::map<uint8_t, std::vector<uint16_t>> items;
    // Called before an item is read and after a write the device accepted (written set), with the device and the
    // words asked or written, under the station's lock: a device with mailboxes (a battery tool) answers through it.
    // Empty for a plain device.
    std::function<void(SimulatedStationDevice&, uint8_t reference, bool written, uint16_t offset, uint16_t count)>
        itemHook;
    // Consulted before the device answers a GIC request (a broadcast too, whose answer is dropped): when it returns true, the answer it
    // filled is given instead (kind none: no answer at all). Runs under the station's lock; empty for a device that
    // never misbehaves.
    std::function<bool(SimulatedStationDevice&, uint8_t task, uint8_t key, const std::vector<uint16_t>& words,
                       Answer& answer)>
        requestHook;
    // How long the station waits before it sends this device's replies (a slow device); 0: at once.
    int replyDelayMs = 0;
    // Given by tasks 4 (the link time-out times 10) and 5.
    int linkTimeout = -1;
    int resetTimer = -1;
    std::vector<ChecksumUpdate> checksumUpdates;
    std::map<uint8_t, Subscription> subscriptions;
    // Task statuses answered on demand: task -> status, for every request of that task.
    std::map<uint8_t, uint8_t> taskStatuses;

    // The boot loader. Task 8 takes the device into it; start task 0 (or the load's completion) takes it back.
    bool inBoot = false;
    uint16_t syncOptions = defaultSyncOptions;
    // Work in progress on demand: the next busyCount process-package or erase requests are answered busy with
    // a wait of busyWaitMs.
    int busyCount = 0;
    uint16_t busyWaitMs = 20;
    uint8_t selectedBank = 0xFF;
    uint32_t bankAddress = 0;
    std::map<uint8_t, std::map<uint32_t, uint8_t>> banks;
    std::vector<BankWrite> bankWrites;
    std::vector<uint8_t> processedPackages;
    int erases = 0;
    // The two words of the model type, read by the loader's four-byte read at bank 15, address 0x100.
    uint16_t modelWord1 = 0;
    uint16_t modelWord2 = 0;
    static constexpr uint8_t modelBank = 15;
    static constexpr uint32_t modelAddress = 0x100;

private:
    Answer readItem(uint8_t reference, uint16_t offset, uint16_t size);
    Answer writeItem(uint8_t reference, uint16_t offset, const std::vector<uint16_t>& words);
    std::vector<uint8_t> bootDone(uint8_t command, uint8_t sequence, const std::vector<uint8_t>& data = {});
    std::vector<uint8_t> bootFailed(uint8_t command, uint8_t sequence, uint8_t errorId, uint16_t waitMs = 0);
    void placeModel();
};
