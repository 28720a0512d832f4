/*
 * Holds back repeated warnings and worse records while at least one RepeatedLogRecords object
 * lives, on whichever thread. The first occurrence passes through admit at once and later ones are
 * only counted. When the last living object ends, each repeated record is written once with its
 * total, and the counts start afresh.
 */
#include "base/RepeatedLogRecords.h"

#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/APIAdapterToOSForLoggable.h"
#include "base/Loggable.h"

#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Repeats {
    std::mutex mutex;
    int living = 0;
    // record -> (level, how often it came)
    std::map<std::string, std::pair<int32_t, uint64_t>> seen;
};

Repeats& repeats()
{
    // Never destroyed: records may be written during static destruction.
    static Repeats* all = new Repeats;
    return *all;
}

} // namespace

RepeatedLogRecords::RepeatedLogRecords()
{
    Repeats& all = repeats();
    std::lock_guard<std::mutex> lock(all.mutex);
    ++all.living;
}

RepeatedLogRecords::~RepeatedLogRecords()
{
    Repeats& all = repeats();
    std::vector<std::pair<int32_t, std::string>> counted;
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        if (--all.living > 0)
            return;
        // The total includes the occurrence already written: a record that came five times ends
        // with "(5 times)", one that came once is not written again.
        for (const auto& entry : all.seen)
            if (entry.second.second > 1)
                counted.emplace_back(entry.second.first,
                                     entry.first + " (" + std::to_string(entry.second.second) + " times)");
        all.seen.clear();
    }
    // Written after the lock is released: an output that logs a warning itself would come back
    // into admit and need the same mutex.
    APIAdapterToOSForLoggable* out = Loggable::getLogger();
    for (const auto& record : counted)
        if (out == nullptr || !out->write(OMString(record.second.c_str()), record.first))
            APIAdapterToConsoleForLoggable::console() << record.second << record.first << '\n' << std::flush;
}

bool RepeatedLogRecords::admit(int32_t level, const OMString& record)
{
    if (level > Loggable::WARNING || level <= Loggable::SHUTDOWN)
        return true;
    Repeats& all = repeats();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (all.living == 0)
        return true;
    // A new entry starts at count 0, so the first call returns true at 1 and the second returns
    // false at 2.
    auto& entry = all.seen[std::string(record.data(), record.length())];
    entry.first = level;
    return ++entry.second == 1;
}

uint64_t RepeatedLogRecords::count(const OMString& record)
{
    Repeats& all = repeats();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.seen.find(std::string(record.data(), record.length()));
    return found == all.seen.end() ? 0 : found->second.second;
}
