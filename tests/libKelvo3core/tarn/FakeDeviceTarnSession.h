// A FakeTarnSession that keeps what is written, as a device would (a later read answers it), can answer a
// sequence of write statuses, and counts the closing calls a manager session makes.
#pragma once

#include "FakeTarnSession.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class FakeDeviceTarnSession : public FakeTarnSession {
public:
    // Statuses of the next writes, in order; then status again.
    std::vector<uint8_t> writeStatuses;
    // References whose reads fail with readFailure.
    std::set<uint8_t> failingReads;
    uint8_t readFailure = 9;
    // The status of a checksum update.
    uint8_t checksumStatus = 0;
    int closeCount = 0;
    std::vector<TarnStackSpecificationPkg::ITarnSessionCallback*> callbacksSet;

    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override
    {
        FakeTarnSession::write(reference, offset, count, words, address);
        const uint8_t result = nextWriteStatus();
        if (result == 0) {
            std::vector<uint16_t>& held = device[reference];
            if (held.size() < static_cast<std::size_t>(offset) + count)
                held.resize(static_cast<std::size_t>(offset) + count, 0);
            for (uint16_t i = 0; i < count; ++i)
                held[static_cast<std::size_t>(offset) + i] = words[i];
        }
        return result;
    }
    uint8_t sWrite(uint8_t reference, uint16_t value, uint8_t address) override
    {
        FakeTarnSession::sWrite(reference, value, address);
        const uint8_t result = nextWriteStatus();
        if (result == 0) {
            std::vector<uint16_t>& held = device[reference];
            if (held.empty())
                held.resize(1, 0);
            held[0] = value;
        }
        return result;
    }
    uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) override
    {
        if (failingReads.count(reference) != 0) {
            calls.push_back({"read", reference, offset, size, {}, address});
            return readFailure;
        }
        return FakeTarnSession::read(reference, offset, size, words, address);
    }
    uint8_t updateChecksum(uint8_t, uint8_t) override { return checksumStatus; }
    void closeSession() override { ++closeCount; }
    void setCallback(TarnStackSpecificationPkg::ITarnSessionCallback* callback) override
    {
        callbacksSet.push_back(callback);
    }

    // The calls of one operation ("write", "sWrite", "read", "sRead") to one reference, in order.
    std::vector<Call> callsTo(const char* operation, uint8_t reference) const
    {
        std::vector<Call> out;
        for (const Call& call : calls)
            if (call.operation == operation && call.reference == reference)
                out.push_back(call);
        return out;
    }

private:
    uint8_t nextWriteStatus()
    {
        if (writeStatuses.empty())
            return status;
        const uint8_t next = writeStatuses.front();
        writeStatuses.erase(writeStatuses.begin());
        return next;
    }
};
