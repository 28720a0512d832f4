// A device session for tests of the parts above the stack: it records every word read and write, answers
// reads from a map of reference -> words and returns a settable status. Boot and link operations answer 0.
#pragma once

#include "tarn/ITarnSession.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FakeTarnSession : public TarnStackSpecificationPkg::ITarnSession {
public:
    struct Call {
        std::string operation; // "read", "sRead", "write", "sWrite"
        uint8_t reference;
        uint16_t offset;
        uint16_t count;
        std::vector<uint16_t> words; // written words
        uint8_t address;
    };

    std::vector<Call> calls;
    std::map<uint8_t, std::vector<uint16_t>> device; // words a read answers, from offset 0
    uint8_t status = 0;

    uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) override
    {
        calls.push_back({"read", reference, offset, size, {}, address});
        if (status == 0) {
            const std::vector<uint16_t>& held = device[reference];
            for (uint16_t i = 0; i < size; ++i) {
                const std::size_t at = static_cast<std::size_t>(offset) + i;
                words[i] = at < held.size() ? held[at] : 0;
            }
        }
        return status;
    }
    uint8_t sRead(uint8_t reference, uint16_t& word, uint8_t address) override
    {
        calls.push_back({"sRead", reference, 0, 1, {}, address});
        if (status == 0) {
            const std::vector<uint16_t>& held = device[reference];
            word = held.empty() ? 0 : held[0];
        }
        return status;
    }
    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override
    {
        calls.push_back({"write", reference, offset, count, std::vector<uint16_t>(words, words + count), address});
        return status;
    }
    uint8_t sWrite(uint8_t reference, uint16_t value, uint8_t address) override
    {
        calls.push_back({"sWrite", reference, 0, 1, {value}, address});
        return status;
    }

    void broadcastWrite(uint8_t, uint16_t, uint16_t, const uint16_t*) override {}
    void closeSession() override {}
    uint8_t completeLoad(uint8_t) override { return 0; }
    void resetLink() override {}
    uint32_t getCommMode() override { return 2; }
    uint8_t getBankInfo(uint16_t, uint8_t, uint8_t) override { return 0; }
    uint16_t getChannel() override { return 0; }
    uint8_t getCommInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    TarnStackImplementationPkg::TarnSession* getTarnSession() override { return nullptr; }
    uint16_t getDeviceType() override { return 0; }
    uint16_t getMaxGicWords() override { return 8; }
    uint8_t getModelType(uint16_t&, uint16_t&, uint8_t, uint8_t) override { return 0; }
    uint8_t getSync(uint8_t) override { return 0; }
    uint8_t getTaskInfo(uint16_t, uint8_t, uint8_t) override { return 0; }
    uint16_t getDeviceInfo2() override { return 0; }
    uint16_t getDeviceInfo1() override { return 0; }
    uint16_t getDeviceInfo0() override { return 0; }
    void notifyArqCleared() override {}
    void pollDevice() override {}
    uint8_t prepareLoad(uint8_t) override { return 0; }
    uint8_t readBank(uint16_t, uint8_t*, uint8_t) override { return 0; }
    uint8_t selectBank(uint32_t, uint8_t, uint8_t) override { return 0; }
    uint8_t setCommMode(uint32_t) override { return 0; }
    void setBootOptions(uint8_t, uint32_t) override {}
    void setPriority(int) override {}
    void setCallback(TarnStackSpecificationPkg::ITarnSessionCallback*) override {}
    uint8_t subscribe(TarnStackSpecificationPkg::ITarnSubscriptionCallback*, uint16_t, uint8_t, uint16_t,
                      uint16_t) override
    {
        return 0;
    }
    uint8_t checkTask(uint8_t, uint8_t) override { return 0; }
    uint8_t startTask(uint8_t, uint8_t) override { return 0; }
    void startDevicePoll() override {}
    void terminate() override {}
    uint8_t stopSubscription(uint8_t) override { return 0; }
    uint8_t updateChecksum(uint8_t, uint8_t) override { return 0; }
    uint8_t writeBank(uint16_t, const uint8_t*, uint8_t) override { return 0; }
    uint8_t getAddress() override { return 2; }
    uint32_t getConnectionTag() override { return 0; }
    uint8_t getMaxGicLength(uint16_t&) override { return 0; }
    int getMaxAttempts() override { return 3; }
    uint32_t getBootProtocol() override { return 8; }
    void getTimeouts(uint32_t& gicTimeout, uint32_t& second, uint32_t& third) override
    {
        gicTimeout = 2500;
        second = 0;
        third = 0;
    }
    uint8_t prepareLoadInBootMode(uint8_t) override { return 0; }
    void backFromBoot(ITarnSession*) override {}
    uint8_t processPackage(uint8_t, uint8_t) override { return 0; }
    void simulateCounterErrors(uint32_t, uint32_t) override {}
    void communicationError(uint32_t) override {}
    uint8_t setCommSpeed(uint8_t, uint8_t) override { return 0; }
    uint8_t setMaxGicLength(uint16_t) override { return 0; }
    int setMaxAttempts(int) override { return 0; }
    void setReceiver(TarnStackSpecificationPkg::ITarnSessionCallback*) override {}
    uint8_t eraseApplication(uint8_t, uint8_t) override { return 0; }
};
