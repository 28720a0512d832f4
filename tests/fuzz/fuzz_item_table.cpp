// libFuzzer target: feeds arbitrary bytes to the item-table reader of the reference data handler as a table
// file (held in memory, reached through its /proc path), then reads, writes and clears a few items through a
// recording session: names from the shipped tables, a name taken from the input, and an unknown one. The
// table never holds more than 520 items and every look-up ends. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak, hang or read outside the input is a finding.
#include "FuzzInput.h"
#include "tarn/AlpRefHandler.h"
#include "tarn/HashTable.h"
#include "tarn/OctetData.h"

#include "../libKelvo3core/tarn/FakeTarnSession.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using AlpRefHandlerImplementationPkg::AlpRefHandler;

namespace {

// One in-memory file for every input.
int tableFile()
{
    static const int fd = [] {
        const int made = ::memfd_create("item_table", 0);
        if (made < 0)
            std::abort();
        return made;
    }();
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const int fd = tableFile();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    FakeTarnSession session;
    AlpRefHandler handler;
    // The loader's progress lines go to standard output.
    static std::FILE* const quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    handler.doInitHandler(&session, path.c_str());
    if (handler.getItemCount() > AlpRefHandlerImplementationPkg::HashTable::maxEntries)
        std::abort();

    const std::string fromInput(reinterpret_cast<const char*>(data), size < 12 ? size : 12);
    for (const std::string& name :
         {std::string("ApplicationSW"), std::string("ModeAndMainLEDs"), fromInput, std::string("no such item")}) {
        OctetData value;
        handler.doReadReference(name.c_str(), value, 0);
        handler.doRawReadReference(name.c_str(), value, 1, 5, 0);
        OctetData written(reinterpret_cast<const uint8_t*>("\x01\x02\x03"), 3);
        handler.doWriteReference(name.c_str(), written, 0);
        handler.doRawWriteReference(name.c_str(), written, 0, 0, 0);
        handler.doRawWriteReference(name.c_str(), written, 2, 8, 0);
        handler.doClearReference(name.c_str());
        int words = 0;
        handler.getNumberOfWord(name.c_str(), words);
        handler.getChecksumGroup(name.c_str());
    }
    // Every transfer stays within the limit.
    for (const FakeTarnSession::Call& call : session.calls) {
        if (call.count > AlpRefHandler::maxTransferWords)
            std::abort();
    }
    handler.shutdown(true);
    return 0;
}
