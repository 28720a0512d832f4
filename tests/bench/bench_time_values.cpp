// 10,000 dates converted both ways by TimeValue (calendar fields to seconds, then back to the "yyyy-mm-dd:..."
// text and the BCD bytes), with the zone taken from the system (TZ unset) and from a named TZ. In the same run
// the C library converts the same dates the same ways (mktime, localtime_r, strftime); "ratio" is TimeValue's
// time / the C library's time.
#include "utilities/TimeValue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kDates = 10000;

struct Fields {
    uint32_t day, month, year, hour, minute, second;
};

// Dates spread over 1971..2037, every hour and month represented.
const std::vector<Fields>& dates()
{
    static const std::vector<Fields> all = [] {
        std::vector<Fields> v;
        v.reserve(kDates);
        for (uint32_t i = 0; i < kDates; ++i)
            v.push_back({1 + i % 28, 1 + (i / 7) % 12, 1971 + (i * 13) % 67, i % 24, (i * 7) % 60, (i * 11) % 60});
        return v;
    }();
    return all;
}

uint64_t convertAll(const std::vector<Fields>& in, std::vector<char>& texts)
{
    uint64_t sum = 0;
    char* out = texts.data();
    for (const Fields& f : in) {
        TimeValue t;
        t.setFromCalendar(f.day, f.month, f.year, f.hour, f.minute, f.second);
        const OMString text = t.toString(0);
        std::memcpy(out, text.c_str(), 20);
        out += 20;
        uint8_t* bcd = nullptr;
        t.toBCD(bcd, true);
        sum += static_cast<uint32_t>(t.getTime()) + bcd[0];
        delete[] bcd;
    }
    return sum;
}

uint8_t bcdOf(int value)
{
    return static_cast<uint8_t>(((value / 10) % 10) << 4 | (value % 10));
}

// The reference: the C library doing the same conversions of the same dates in the same zone: fields to
// seconds in standard time (mktime), seconds back to fields (localtime_r), the text (strftime) and the BCD
// bytes from the fields.
uint64_t cLibraryAll(const std::vector<Fields>& in, std::vector<char>& texts)
{
    uint64_t sum = 0;
    char* out = texts.data();
    for (const Fields& f : in) {
        std::tm fields{};
        fields.tm_mday = static_cast<int>(f.day);
        fields.tm_mon = static_cast<int>(f.month) - 1;
        fields.tm_year = static_cast<int>(f.year) - 1900;
        fields.tm_hour = static_cast<int>(f.hour);
        fields.tm_min = static_cast<int>(f.minute);
        fields.tm_sec = static_cast<int>(f.second);
        fields.tm_isdst = 0;
        const std::time_t seconds = std::mktime(&fields);
        std::tm back{};
        ::localtime_r(&seconds, &back);
        char text[24];
        std::strftime(text, sizeof text, "%Y-%m-%d:%H:%M:%S", &back);
        std::memcpy(out, text, 20);
        out += 20;
        const uint8_t bcd[8] = {bcdOf(back.tm_sec),  bcdOf(back.tm_min),     bcdOf(back.tm_hour),       0,
                                bcdOf(back.tm_mday), bcdOf(back.tm_mon + 1), bcdOf(back.tm_year % 100), 0};
        sum += static_cast<uint32_t>(seconds) + bcd[0];
    }
    return sum;
}

// Sets TZ (or unsets it for a null zone) for the life of the object.
class ZoneSetting {
public:
    explicit ZoneSetting(const char* tz)
    {
        const char* old = std::getenv("TZ");
        itsHad = old != nullptr;
        if (itsHad)
            itsOld = old;
        if (tz != nullptr)
            ::setenv("TZ", tz, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ~ZoneSetting()
    {
        if (itsHad)
            ::setenv("TZ", itsOld.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool itsHad = false;
    std::string itsOld;
};

void runAgainstBaseline(benchmark::State& state, const char* tz)
{
    using Clock = std::chrono::steady_clock;
    const ZoneSetting zone(tz);
    std::vector<char> texts(static_cast<std::size_t>(kDates) * 20);
    benchmark::DoNotOptimize(convertAll(dates(), texts)); // warm-up, zone set-up included
    double convertSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(convertAll(dates(), texts));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(cLibraryAll(dates(), texts));
        const auto end = Clock::now();
        convertSeconds += std::chrono::duration<double>(middle - start).count();
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["dates"] = kDates;
    state.counters["convert_ms"] = convertSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = baselineSeconds > 0 ? convertSeconds / baselineSeconds : 0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kDates);
}

void BM_TimeValuesSystemZoneAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, nullptr);
}
BENCHMARK(BM_TimeValuesSystemZoneAgainstBaseline)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TimeValuesParisAgainstBaseline(benchmark::State& state)
{
    runAgainstBaseline(state, "Europe/Paris");
}
BENCHMARK(BM_TimeValuesParisAgainstBaseline)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
