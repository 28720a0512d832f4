// APIOSFile: the operating-system side of a File: opening, reading, writing, seeking, sizing and removing
// one file through a handle (-1: not open). Implementations keep no state. Thread-safe.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "base/RhpBinary.h"

#include <cstdint>

class APIOSFile : public Loggable {
public:
    APIOSFile() = default;
    ~APIOSFile() override = default;

    // Closes an open handle (it becomes -1 when that succeeded); the close result, or the handle's own
    // value when it was not open.
    virtual int32_t close(int32_t& handle) = 0;
    // New position from origin 0 (start), 1 (current) or 2 (end); -1 when not open or on failure.
    virtual int32_t seek(int32_t offset, int32_t origin, int32_t handle, const OMString& name) = 0;
    // Opens path + name in the given mode (see APIMSFile); true when opened, the handle is stored.
    virtual bool Open(int32_t& mode, int32_t& handle, const OMString& name, const OMString& path) = 0;
    // The next bytes read as text, up to the first zero byte.
    virtual OMString Read(int32_t count, int32_t handle, const OMString& name) = 0;
    // Writes every byte of the text, zero bytes included; the count written (-1 on failure, 0 when not open).
    virtual int32_t Write(const OMString& text, int32_t handle, const OMString& name, const OMString& path) = 0;
    virtual int32_t Write(int32_t handle, const uint8_t* bytes, uint16_t length) = 0;
    // 0 when the file was removed.
    virtual int32_t remove(const OMString& fullName) = 0;
    // Size in bytes, -1 when it cannot be had.
    virtual int32_t getSize(int32_t handle, const OMString& name, const OMString& path) = 0;
    virtual bool isOpen(int32_t handle) = 0;
    // The next bytes read, every one of them.
    virtual RhpBinary readRhpBinary(int32_t count, int32_t handle, const OMString& name) = 0;
};
