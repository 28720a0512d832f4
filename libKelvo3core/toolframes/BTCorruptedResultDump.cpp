/*
 * Writes a received buffer as hex text into a per-unit file and clears that unit's older files
 * first. The folder lives in a function-local static guarded by a mutex. A decoder reaches write
 * through afterDecode, and write finds old files with isDumpOf, whose prefix and suffix match what
 * fileNameOf builds, so the three must change together.
 */
#include "toolframes/BTCorruptedResultDump.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace {

const char kCorruptedDumpPrefix[] = "corrupted_result_";

std::mutex& dumpFolderLock()
{
    static std::mutex lock;
    return lock;
}

std::string& chosenDumpFolder()
{
    static std::string folder;
    return folder;
}

std::string corruptedDumpUnitSuffix(int32_t unitNumber)
{
    return "_TU" + std::to_string(unitNumber) + ".log";
}

} // namespace

void BTCorruptedResultDump::setFolder(const OMString& folder)
{
    std::lock_guard<std::mutex> hold(dumpFolderLock());
    chosenDumpFolder() = folder.str();
}

OMString BTCorruptedResultDump::getFolder()
{
    std::lock_guard<std::mutex> hold(dumpFolderLock());
    return OMString(chosenDumpFolder());
}

OMString BTCorruptedResultDump::fileNameOf(int64_t seconds, int32_t unitNumber)
{
    return OMString(kCorruptedDumpPrefix + std::to_string(seconds) + corruptedDumpUnitSuffix(unitNumber));
}

// The length test keeps the prefix and suffix from sharing characters and the subtraction below
// from wrapping. For unit 7 they take 17 and 8 characters, so "corrupted_result_TU7.log" with 24
// is refused although it matches at both ends. The "_TU" in the suffix keeps unit 1 from matching
// a file of unit 11.
bool BTCorruptedResultDump::isDumpOf(const OMString& fileName, int32_t unitNumber)
{
    const std::string& name = fileName.str();
    const std::string prefix(kCorruptedDumpPrefix);
    const std::string suffix = corruptedDumpUnitSuffix(unitNumber);
    return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0
           && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool BTCorruptedResultDump::write(const RhpBinary& buffer, int32_t unitNumber)
{
    // Works on its own copy of the folder text, so the lock is not held during the file work and a
    // setFolder meanwhile does not affect this dump.
    const std::string folderText = getFolder().str();
    if (folderText.empty())
        return false;
    namespace fs = std::filesystem;
    const fs::path folder(folderText);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return false;
    // The unit's earlier dumps go first: one dump per unit is kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error code: an entry that cannot be examined or removed is
        // passed over and the scan goes on.
        std::error_code kind;
        if (it->is_regular_file(kind) && isDumpOf(OMString(it->path().filename().string()), unitNumber)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    const fs::path file = folder / fileNameOf(static_cast<int64_t>(std::time(nullptr)), unitNumber).str();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const std::string hex = buffer.toHexString().str();
    out.write(hex.data(), static_cast<std::streamsize>(hex.size()));
    // Closing flushes the buffered text, so a failure at that point still shows in the stream
    // state returned below.
    out.close();
    return static_cast<bool>(out);
}

void BTCorruptedResultDump::afterDecode(int32_t corruptedFlag, const RhpBinary& buffer, int32_t unitNumber)
{
    if (corruptedFlag == 1)
        write(buffer, unitNumber);
}
