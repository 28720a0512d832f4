// APIMSFile: the file adapter on the system's low-level file calls. Callers give open modes as the
// Windows run time's flag combinations (0 read, 265 append, 769 rewrite); they are mapped here.
// Thread-safe: no state; each call works on the handle it is given.
#pragma once

#include "filesystem/APIOSFile.h"

#include <memory>

class APIMSFile : public APIOSFile {
public:
    // Open modes that callers pass.
    static constexpr int32_t MODE_READ = 0;
    static constexpr int32_t MODE_APPEND = 265;
    static constexpr int32_t MODE_REWRITE = 769;

    APIMSFile() = default;
    ~APIMSFile() override = default;

    int32_t close(int32_t& handle) override;
    int32_t seek(int32_t offset, int32_t origin, int32_t handle, const OMString& name) override;
    // 265: write, appending, create when missing; 769: write from an empty file, create when missing; any
    // other mode: read only. New files are readable and writable by the owner only.
    bool Open(int32_t& mode, int32_t& handle, const OMString& name, const OMString& path) override;
    OMString Read(int32_t count, int32_t handle, const OMString& name) override;
    int32_t Write(const OMString& text, int32_t handle, const OMString& name, const OMString& path) override;
    int32_t Write(int32_t handle, const uint8_t* bytes, uint16_t length) override;
    int32_t remove(const OMString& fullName) override;
    // An open handle is left at the start of the file; a closed one stays closed.
    int32_t getSize(int32_t handle, const OMString& name, const OMString& path) override;
    bool isOpen(int32_t handle) override { return handle >= 0; }
    RhpBinary readRhpBinary(int32_t count, int32_t handle, const OMString& name) override;

private:
    // Reads up to count bytes into a new buffer of count + 1 bytes (zero at the end); the number read, or
    // -1 after logging under the method's name.
    int32_t readBytes(const char* method, int32_t count, int32_t handle, std::unique_ptr<char[]>& buffer);
};
