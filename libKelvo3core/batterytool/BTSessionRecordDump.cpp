#include "batterytool/BTSessionRecordDump.h"

#include "tarn/OctetData.h"
#include "toolframes/BTCorruptedResultDump.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string dumpPrefixOf(BTSessionRecordDump::Kind kind)
{
    return kind == BTSessionRecordDump::Kind::Result ? "corrupted_result_" : "corrupted_curve_";
}

std::string unitPartOf(int32_t unitNumber)
{
    return "_TU" + std::to_string(unitNumber) + "_n";
}

const char kDumpSuffix[] = ".log";

} // namespace

OMString BTSessionRecordDump::fileNameOf(Kind kind, int32_t timeStamp, int32_t unitNumber, uint32_t count)
{
    return OMString(dumpPrefixOf(kind) + std::to_string(timeStamp) + unitPartOf(unitNumber) + std::to_string(count)
                    + kDumpSuffix);
}

bool BTSessionRecordDump::isDumpOf(Kind kind, const OMString& fileName, int32_t unitNumber)
{
    const std::string& name = fileName.str();
    const std::string prefix = dumpPrefixOf(kind);
    const std::string middle = unitPartOf(unitNumber);
    const std::string suffix(kDumpSuffix);
    if (name.size() < prefix.size() + middle.size() + suffix.size())
        return false;
    if (name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // Both stars may be empty: the unit part only has to lie between the prefix and the suffix.
    const std::string between = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return between.find(middle) != std::string::npos;
}

void BTSessionRecordDump::removeDumpsOf(Kind kind, int32_t unitNumber)
{
    const std::string folderText = BTCorruptedResultDump::getFolder().str();
    if (folderText.empty())
        return;
    std::error_code error;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(fs::path(folderText), error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (it->is_regular_file(kindError) && isDumpOf(kind, OMString(it->path().filename().string()), unitNumber))
            doomed.push_back(it->path());
    }
    for (const fs::path& file : doomed) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

bool BTSessionRecordDump::write(Kind kind, int32_t timeStamp, int32_t unitNumber, uint32_t count,
                                const OctetData& record)
{
    const std::string folderText = BTCorruptedResultDump::getFolder().str();
    if (folderText.empty())
        return false;
    const fs::path folder(folderText);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return false;
    std::ofstream out(folder / fileNameOf(kind, timeStamp, unitNumber, count).str(),
                      std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const std::string hex = record.toHexString().str();
    out.write(hex.data(), static_cast<std::streamsize>(hex.size()));
    out.close();
    return static_cast<bool>(out);
}
