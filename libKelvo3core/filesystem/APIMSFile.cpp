#include "filesystem/APIMSFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Open-flag values of the Windows run time, the units in which callers express a mode.
constexpr int32_t kRunTimeWriteOnly = 0x0001;
constexpr int32_t kRunTimeAppend = 0x0008;
constexpr int32_t kRunTimeCreate = 0x0100;
constexpr int32_t kRunTimeTruncate = 0x0200;
static_assert(APIMSFile::MODE_APPEND == (kRunTimeWriteOnly | kRunTimeAppend | kRunTimeCreate),
              "append mode is write + append + create");
static_assert(APIMSFile::MODE_REWRITE == (kRunTimeWriteOnly | kRunTimeCreate | kRunTimeTruncate),
              "rewrite mode is write + create + truncate");

int systemOpenFlags(int32_t mode)
{
    switch (mode) {
    case APIMSFile::MODE_APPEND:
        return O_WRONLY | O_APPEND | O_CREAT;
    case APIMSFile::MODE_REWRITE:
        return O_WRONLY | O_CREAT | O_TRUNC;
    default:
        return O_RDONLY;
    }
}

// Writes every byte unless the system refuses; the count written, -1 when nothing could be written.
int32_t writeAll(int32_t handle, const char* data, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(handle, data + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return done == 0 ? -1 : static_cast<int32_t>(done);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<int32_t>(done);
}
} // namespace

int32_t APIMSFile::close(int32_t& handle)
{
    if (!isOpen(handle))
        return handle;
    const int32_t result = ::close(handle);
    if (result != -1)
        handle = -1;
    return result;
}

int32_t APIMSFile::seek(int32_t offset, int32_t origin, int32_t handle, const OMString&)
{
    if (!isOpen(handle))
        return -1;
    int whence;
    switch (origin) {
    case 0:
        whence = SEEK_SET;
        break;
    case 1:
        whence = SEEK_CUR;
        break;
    case 2:
        whence = SEEK_END;
        break;
    default:
        return -1;
    }
    const off_t position = ::lseek(handle, offset, whence);
    if (position < 0 || position > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(position);
}

bool APIMSFile::Open(int32_t& mode, int32_t& handle, const OMString& name, const OMString& path)
{
    const OMString fullName = path + name;
    do {
        handle = ::open(fullName.c_str(), systemOpenFlags(mode), S_IRUSR | S_IWUSR);
    } while (handle == -1 && errno == EINTR);
    // A directory is not a file: it is refused as the Windows run time refuses it.
    struct stat info {};
    if (handle != -1 && ::fstat(handle, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(handle);
        handle = -1;
    }
    if (handle == -1) {
        KLOG(ERROR, "APIMSFile", "Open", "Unable to open the specified file: " + fullName);
        return false;
    }
    return true;
}

int32_t APIMSFile::readBytes(const char* method, int32_t count, int32_t handle, std::unique_ptr<char[]>& buffer)
{
    if (count < 0) {
        KLOG(ERROR, "APIMSFile", method, "invalid number of bytes to read");
        return -1;
    }
    const std::size_t size = static_cast<std::size_t>(count);
    buffer.reset(new (std::nothrow) char[size + 1]);
    if (!buffer)
        return -1;
    buffer[size] = '\0';
    if (!isOpen(handle)) {
        KLOG(ERROR, "APIMSFile", method, "File not opened");
        return -1;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(handle, buffer.get() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done == 0) {
        KLOG(ERROR, "APIMSFile", method, "File not read");
        return -1;
    }
    return static_cast<int32_t>(done);
}

OMString APIMSFile::Read(int32_t count, int32_t handle, const OMString&)
{
    std::unique_ptr<char[]> buffer;
    const int32_t n = readBytes("Read", count, handle, buffer);
    if (n <= 0)
        return OMString();
    return OMString(buffer.get(), ::strnlen(buffer.get(), static_cast<std::size_t>(n)));
}

RhpBinary APIMSFile::readRhpBinary(int32_t count, int32_t handle, const OMString&)
{
    RhpBinary result;
    std::unique_ptr<char[]> buffer;
    const int32_t n = readBytes("readRhpBinary", count, handle, buffer);
    if (n > 0)
        result.append(buffer.get(), static_cast<uint32_t>(n));
    return result;
}

int32_t APIMSFile::Write(const OMString& text, int32_t handle, const OMString& name, const OMString& path)
{
    const OMString fullName = path + name;
    if (!isOpen(handle)) {
        KLOG(ERROR, "APIMSFile", "Write", "File " + fullName + " not opened");
        return 0;
    }
    const std::size_t length = std::min<std::size_t>(text.length(), std::numeric_limits<int32_t>::max());
    const int32_t written = writeAll(handle, text.data(), length);
    if (written < 0 || static_cast<std::size_t>(written) != text.length())
        KLOG(ERROR, "APIMSFile", "Write", "All bytes not properly written for file: " + fullName);
    return written;
}

int32_t APIMSFile::Write(int32_t handle, const uint8_t* bytes, uint16_t length)
{
    if (!isOpen(handle)) {
        KLOG(ERROR, "APIMSFile", "Write", "File not opened");
        return 0;
    }
    const int32_t written = writeAll(handle, reinterpret_cast<const char*>(bytes), length);
    if (written != length)
        KLOG(ERROR, "APIMSFile", "Write", "All bytes not properly written");
    return written;
}

int32_t APIMSFile::remove(const OMString& fullName)
{
    return ::unlink(fullName.c_str()) == 0 ? 0 : -1;
}

int32_t APIMSFile::getSize(int32_t handle, const OMString& name, const OMString& path)
{
    if (isOpen(handle)) {
        const int32_t size = seek(0, 2, handle, name);
        seek(0, 0, handle, name);
        return size;
    }
    int32_t mode = MODE_READ;
    int32_t localHandle = -1;
    if (!Open(mode, localHandle, name, path))
        return -1;
    const int32_t size = seek(0, 2, localHandle, name);
    close(localHandle);
    return size;
}
