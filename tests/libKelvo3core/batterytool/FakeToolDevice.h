// FakeToolDevice: the stack session of a battery tool for the session tests, over the tarn tests' FakeTarnSession:
// the words of each reference number (host-order word values, from offset 0), a record of every read and write,
// scripted statuses per reference (one per exchange, then status), writes kept in the words so that they read
// back, and a settable packet length. Thread-safe: the session's and the reference handler's threads use it too.
#pragma once

#include "../tarn/FakeTarnSession.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

class FakeToolDevice : public FakeTarnSession {
public:
    // The stack session's current packet length in words.
    uint16_t maxGicWords = 127;
    // What getMaxGicLength answers (status, then the length) and what setMaxGicLength answers.
    uint8_t maxGicLengthStatus = 0;
    uint16_t maxGicLength = 254;
    uint8_t setMaxGicLengthStatus = 0;
    uint16_t lastSetMaxGicLength = 0;
    uint32_t connectionTag = 42;
    // Written words are kept in the device's words (false: writes only recorded).
    bool keepWrites = true;

    // ---- Test set-up and inspection (any thread) --------------------------------------------------------------
    void setWords(uint8_t reference, const std::vector<uint16_t>& words)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        device[reference] = words;
    }
    std::vector<uint16_t> words(uint8_t reference)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        return device[reference];
    }
    // The statuses of the next reads (or writes) of the reference, one per exchange; then status.
    void scriptReads(uint8_t reference, const std::vector<uint8_t>& statuses)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_readScript[reference].assign(statuses.begin(), statuses.end());
    }
    void scriptWrites(uint8_t reference, const std::vector<uint8_t>& statuses)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_writeScript[reference].assign(statuses.begin(), statuses.end());
    }
    // The calls of one operation ("read", "write") to the reference, in their order.
    std::vector<Call> callsOf(const std::string& operation, uint8_t reference)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        std::vector<Call> out;
        for (const Call& call : calls)
            if (call.operation == operation && call.reference == reference)
                out.push_back(call);
        return out;
    }
    std::vector<Call> allCalls()
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        return calls;
    }
    void clearCalls()
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        calls.clear();
    }

    // ---- The stack session ------------------------------------------------------------------------------------
    uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        const uint8_t saved = status;
        status = next(m_readScript, reference);
        const uint8_t result = FakeTarnSession::read(reference, offset, size, words, address);
        status = saved;
        return result;
    }
    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        const uint8_t saved = status;
        status = next(m_writeScript, reference);
        const uint8_t result = FakeTarnSession::write(reference, offset, count, words, address);
        status = saved;
        if (result == 0 && keepWrites) {
            std::vector<uint16_t>& held = device[reference];
            if (held.size() < static_cast<std::size_t>(offset) + count)
                held.resize(static_cast<std::size_t>(offset) + count, 0);
            for (uint16_t i = 0; i < count; ++i)
                held[offset + i] = words[i];
        }
        return result;
    }
    uint8_t updateChecksum(uint8_t group, uint8_t address) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        checksumGroups.push_back(group);
        FakeTarnSession::updateChecksum(group, address);
        return updateChecksumStatus;
    }
    uint16_t getMaxGicWords() override { return maxGicWords; }
    uint8_t getMaxGicLength(uint16_t& length) override
    {
        if (maxGicLengthStatus == 0)
            length = maxGicLength;
        return maxGicLengthStatus;
    }
    uint8_t setMaxGicLength(uint16_t length) override
    {
        lastSetMaxGicLength = length;
        return setMaxGicLengthStatus;
    }
    uint32_t getConnectionTag() override { return connectionTag; }

    // The groups whose checksum update was asked, and what the device answers to it.
    std::vector<uint8_t> checksumGroups;
    uint8_t updateChecksumStatus = 0;

private:
    uint8_t next(std::map<uint8_t, std::deque<uint8_t>>& script, uint8_t reference)
    {
        auto found = script.find(reference);
        if (found == script.end() || found->second.empty())
            return status;
        const uint8_t value = found->second.front();
        found->second.pop_front();
        return value;
    }

    std::recursive_mutex m_lock;
    std::map<uint8_t, std::deque<uint8_t>> m_readScript;
    std::map<uint8_t, std::deque<uint8_t>> m_writeScript;
};
