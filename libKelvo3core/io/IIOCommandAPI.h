// IIOCommandAPI: the IO command interface of a controller platform, reached through one process-wide pointer.
// No implementation is part of this program: the pointer stays null unless a platform (or a test) installs
// one, and its callers then skip their output commands. Thread-safe: the pointer is atomic; implementations
// take calls from any thread.
#pragma once

#include <atomic>
#include <cstdint>

class IIOCommandAPI {
public:
    virtual ~IIOCommandAPI() = default;

    // Drives the output event of the tightening unit and spindle to state; the answer is the platform's.
    virtual int32_t setOutputEvent(int32_t& outputEvent, uint32_t tightUnitId, uint32_t spindleId, int32_t state) = 0;

    // The installed interface, or null.
    static IIOCommandAPI* getInstance() { return instance().load(std::memory_order_acquire); }
    static void setInstance(IIOCommandAPI* api) { instance().store(api, std::memory_order_release); }

private:
    static std::atomic<IIOCommandAPI*>& instance()
    {
        static std::atomic<IIOCommandAPI*> theInstance{nullptr};
        return theInstance;
    }
};
