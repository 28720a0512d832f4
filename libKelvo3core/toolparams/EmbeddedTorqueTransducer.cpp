/*
 * Turns two stored amplifier stage indices into a gain and, from that, a theoretical span, and
 * stores, clears and prints the calibration record around them. The gains come from four tables, a
 * first and a second stage for battery tools and the same for the others, which belong to the
 * process and not to a record. A change made through a static setter therefore shows in the next
 * gain computed by any transducer. Indices are range-checked wherever they are used, so a bad one
 * gives a fixed fallback and not an error.
 */
#include "toolparams/EmbeddedTorqueTransducer.h"

#include "toolparams/DayDateRow.h"

#include <array>
#include <cmath>

namespace {
typedef EmbeddedTorqueTransducer ETT;

// Rounds to three decimals, halves away from zero: 4.29976 becomes 4.3.
double roundTo3(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

// Spreads the gains so that neighbours differ by a constant factor, before rounding. Entry 0 is
// first and entry 127 is first x ratio: 4.0 and 1.6 run from 4.0 to 6.4, 2.8 and 5.2 / 2.8 from
// 2.8 to 5.2.
std::array<double, ETT::kFirstStageGains> geometricGains(double first, double ratio)
{
    std::array<double, ETT::kFirstStageGains> gains{};
    // The divisor 127.0 is kFirstStageGains - 1 written out; if the table size changes it has to
    // follow, or the last entry no longer lands on first x ratio.
    for (uint32_t i = 0; i < gains.size(); ++i)
        gains[i] = roundTo3(first * std::pow(ratio, static_cast<double>(i) / 127.0));
    return gains;
}

// The gain tables, made on first use (their getters and setters are public: another file's start-up may
// reach them before this file's has run).
std::array<double, ETT::kFirstStageGains>& batteryFirstStageTable()
{
    static std::array<double, ETT::kFirstStageGains> gains = [] {
        // The formula gives 4.3 for entry 88 and 4.321 for entry 89, so the line below lowers
        // entry 89 and has to run after the table is filled.
        auto made = geometricGains(2.8, 5.2 / 2.8);
        made[89] = 4.3; // the tools' own table repeats entry 88 here
        return made;
    }();
    return gains;
}
std::array<double, ETT::kFirstStageGains>& firstStageTable()
{
    static std::array<double, ETT::kFirstStageGains> gains = geometricGains(4.0, 1.6);
    return gains;
}
// (constant-initialised: ready before any start-up)
std::array<double, ETT::kSecondStageGains> batterySecondStage = {10, 16, 25, 40, 63, 100, 160, 250};
// Picked by usAmplifierSecondStageGain, 0 to 7, for tools that are not battery tools;
// batterySecondStage is its counterpart.
std::array<double, ETT::kSecondStageGains> secondStage = {17.5, 25, 35, 50, 70, 100, 140, 200};

// The size comes from the array type, so the same check fits the 128-entry and the 8-entry tables.
// The index is unsigned, so a negative number passed in becomes a huge one and reads 0.0.
template <std::size_t N>
double entry(const std::array<double, N>& table, uint32_t index)
{
    return index < N ? table[index] : 0.0;
}
// An index outside the table is dropped silently; the caller gets no sign that nothing was stored.
template <std::size_t N>
void store(std::array<double, N>& table, uint32_t index, double value)
{
    if (index < N)
        table[index] = value;
}
} // namespace

// Both stage indices default to 65535, which lies outside their tables, so a newly constructed
// record has a gain of 1.0. The four dates go through DayDateRow, which stores the day only: a
// time of day set on them does not survive storing and loading.
void EmbeddedTorqueTransducer::declareTable(SerializableClassTable<EmbeddedTorqueTransducer>& table)
{
    table.name("EmbeddedTorqueTransducer")
        .array(1, "arLinearizationCoeff", &ETT::arLinearizationCoeff, 0.0, -1, 0, ',')
        .array(2, "auiLinearizationInterValue", &ETT::auiLinearizationInterValue, 0u, -1, 0, ',')
        .attribute(3, "rCalibrationValue", &ETT::rCalibrationValue, 0.0)
        .attribute(15, "rCalibrationValueCx4", &ETT::rCalibrationValueCx4, 0.0)
        .attribute(4, "rInitialCalibrationValue", &ETT::rInitialCalibrationValue, 0.0)
        .attribute(5, "uiTightsAtCalibration", &ETT::uiTightsAtCalibration, 0u)
        .attribute(18, "uiTightsAtCalibrationCx4", &ETT::uiTightsAtCalibrationCx4, 0u)
        .row(new DayDateRow<ETT>(6, "TorqueLastCalibrationDate", &ETT::TorqueLastCalibrationDate))
        .row(new DayDateRow<ETT>(16, "TorqueLastCalibrationDateCx4", &ETT::TorqueLastCalibrationDateCx4))
        .row(new DayDateRow<ETT>(7, "TorqueNextCalibrationDate", &ETT::TorqueNextCalibrationDate))
        .row(new DayDateRow<ETT>(17, "TorqueNextCalibrationDateCx4", &ETT::TorqueNextCalibrationDateCx4))
        .attribute(8, "usAmplifierFirstStageGain", &ETT::usAmplifierFirstStageGain, uint16_t(65535))
        .attribute(9, "usAmplifierOffset", &ETT::usAmplifierOffset, uint16_t(0))
        .attribute(10, "usAmplifierSecondStageGain", &ETT::usAmplifierSecondStageGain, uint16_t(65535))
        .attribute(11, "usMaxOffsetTolerance", &ETT::usMaxOffsetTolerance, uint16_t(0))
        .attribute(12, "usMinOffsetTolerance", &ETT::usMinOffsetTolerance, uint16_t(0))
        .attribute(13, "usSpanReference", &ETT::usSpanReference, uint16_t(0))
        .attribute(14, "usSpanTolerance", &ETT::usSpanTolerance, uint16_t(0))
        .attribute(19, "bUseCx4Data", &ETT::bUseCx4Data, false);
}

void EmbeddedTorqueTransducer::clear()
{
    TorqueLastCalibrationDate = TimeValue();
    TorqueLastCalibrationDateCx4 = TimeValue();
    TorqueNextCalibrationDate = TimeValue();
    TorqueNextCalibrationDateCx4 = TimeValue();
    rCalibrationValue = rCalibrationValueCx4 = rInitialCalibrationValue = 0.0;
    uiTightsAtCalibration = uiTightsAtCalibrationCx4 = 0;
    // Index 0 is a valid stage, unlike the default 65535. A cleared record therefore has the gain
    // of the first entries, 4.0 x 17.5 = 70 with the built-in tables, and not 1.0.
    usAmplifierFirstStageGain = usAmplifierOffset = usAmplifierSecondStageGain = 0;
    usMaxOffsetTolerance = usMinOffsetTolerance = usSpanReference = usSpanTolerance = 0;
}

double EmbeddedTorqueTransducer::getArLinearizationCoeff(uint32_t index) const
{
    return index < kLinearizationSize ? arLinearizationCoeff[index] : 0.0;
}

void EmbeddedTorqueTransducer::setArLinearizationCoeff(uint32_t index, double value)
{
    if (index < kLinearizationSize)
        arLinearizationCoeff[index] = value;
}

uint32_t EmbeddedTorqueTransducer::getAuiLinearizationInterValue(uint32_t index) const
{
    return index < kLinearizationSize ? auiLinearizationInterValue[index] : 0u;
}

void EmbeddedTorqueTransducer::setAuiLinearizationInterValue(uint32_t index, uint32_t value)
{
    if (index < kLinearizationSize)
        auiLinearizationInterValue[index] = value;
}

double EmbeddedTorqueTransducer::getAmplifierGain(bool isBatteryTool) const
{
    const uint32_t first = usAmplifierFirstStageGain;
    const uint32_t second = usAmplifierSecondStageGain;
    // One bad index is enough for the neutral gain, even if the other stage is valid. The check
    // has to come before the lookups below, which index the arrays unchecked.
    if (first >= kFirstStageGains || second >= kSecondStageGains)
        return 1.0;
    return isBatteryTool ? batteryFirstStageTable()[first] * batterySecondStage[second]
                         : firstStageTable()[first] * secondStage[second];
}

// With the built-in tables and both indices 0 the gain is 70: generation 1 gives 880.1, cut to
// 880, and any other generation 1170.9, cut to 1170.
int32_t EmbeddedTorqueTransducer::getTheoricalSpan(int32_t generation) const
{
    const double k = generation == 1 ? 0.010132 : 0.01348;
    // The cast cuts toward zero and does not round. With no gain set the factor is 1.0, which
    // gives a span of 16, or 12 for generation 1, and not 0.
    return static_cast<int32_t>(getAmplifierGain(false) * k * 4095.0 / 3.3);
}

double EmbeddedTorqueTransducer::getBTFirstStageGain(uint32_t index)
{
    return entry(batteryFirstStageTable(), index);
}
// Writes to the table that getAmplifierGain reads for battery tools; the value is taken as given,
// without the rounding used when the table was made.
void EmbeddedTorqueTransducer::setBTFirstStageGain(uint32_t index, double value)
{
    store(batteryFirstStageTable(), index, value);
}
double EmbeddedTorqueTransducer::getBTSecondStageGain(uint32_t index)
{
    return entry(batterySecondStage, index);
}
void EmbeddedTorqueTransducer::setBTSecondStageGain(uint32_t index, double value)
{
    store(batterySecondStage, index, value);
}
double EmbeddedTorqueTransducer::getFirstStageGain(uint32_t index)
{
    return entry(firstStageTable(), index);
}
void EmbeddedTorqueTransducer::setFirstStageGain(uint32_t index, double value)
{
    store(firstStageTable(), index, value);
}
double EmbeddedTorqueTransducer::getSecondStageGain(uint32_t index)
{
    return entry(secondStage, index);
}
void EmbeddedTorqueTransducer::setSecondStageGain(uint32_t index, double value)
{
    store(secondStage, index, value);
}

OMString EmbeddedTorqueTransducer::dump() const
{
    OMString text = "EmbeddedTorqueTransducer\n";
    auto real = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    // Prints the day only, in the same toString(1) form that DayDateRow stores.
    auto date = [&text](const char* name, const TimeValue& value) {
        text += OMString::format("  %s : ", name) + value.toString(1) + "\n";
    };
    real("rCalibrationValue", rCalibrationValue);
    real("rCalibrationValueCx4", rCalibrationValueCx4);
    real("rInitialCalibrationValue", rInitialCalibrationValue);
    date("TorqueLastCalibrationDate", TorqueLastCalibrationDate);
    date("TorqueLastCalibrationDateCx4", TorqueLastCalibrationDateCx4);
    date("TorqueNextCalibrationDate", TorqueNextCalibrationDate);
    date("TorqueNextCalibrationDateCx4", TorqueNextCalibrationDateCx4);
    integer("uiTightsAtCalibration", static_cast<int32_t>(uiTightsAtCalibration));
    integer("uiTightsAtCalibrationCx4", static_cast<int32_t>(uiTightsAtCalibrationCx4));
    integer("usAmplifierFirstStageGain", usAmplifierFirstStageGain);
    integer("usAmplifierOffset", usAmplifierOffset);
    integer("usAmplifierSecondStageGain", usAmplifierSecondStageGain);
    // The gain and both spans are computed at the time of the dump from the non-battery tables,
    // also for a record that belongs to a battery tool.
    real("gain", getAmplifierGain(false));
    // The built-in tables reach at most 6.4 x 200 = 1280, a span of 21411, which fits the 16-bit
    // cast.
    text += OMString::format("  theoricalSpan (<= V6 tool) : %u\n", static_cast<uint16_t>(getTheoricalSpan(0)));
    text += OMString::format("  theoricalSpan (>= V7 tool): %u\n", static_cast<uint16_t>(getTheoricalSpan(1)));
    integer("usMaxOffsetTolerance", usMaxOffsetTolerance);
    integer("usMinOffsetTolerance", usMinOffsetTolerance);
    integer("usSpanReference", usSpanReference);
    integer("usSpanTolerance", usSpanTolerance);
    integer("bUseCx4Data", bUseCx4Data ? 1 : 0);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(EmbeddedTorqueTransducer)
