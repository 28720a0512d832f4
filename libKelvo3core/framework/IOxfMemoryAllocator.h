// IOxfMemoryAllocator: the interface through which the framework obtains and returns memory blocks.
// Thread rule: implementations say their own rule.
#pragma once

#include <cstddef>

class IOxfMemoryAllocator {
public:
    virtual ~IOxfMemoryAllocator() = default;
    virtual void* getMemory(std::size_t size) = 0;
    virtual void returnMemory(void* block, std::size_t size) = 0;
};
