// 10,000 dates converted both ways by TimeValue (calendar fields to seconds, then back to the "yyyy-mm-dd:..."
// text and the BCD bytes), with the zone taken from the system (TZ unset) and from a named TZ. In the same run
// the baseline does the same count of plain integer adds and text-sized memcpy; "ratio" is the conversions'
// time / baseline time.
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

// The physical floor: the fields added up and a text's worth of bytes copied per date.
uint64_t addAndCopyAll(const std::vector<Fields>& in, std::vector<char>& texts)
{
    static const char kText[20] = "2024-03-05:13:07:09";
    uint64_t sum = 0;
    char* out = texts.data();
    for (const Fields& f : in) {
        sum += f.day + f.month + f.year + f.hour + f.minute + f.second;
        std::memcpy(out, kText, 20);
        out += 20;
        benchmark::ClobberMemory();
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
        benchmark::DoNotOptimize(addAndCopyAll(dates(), texts));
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
