/*
 * Builds the table of rows through which a ToolProductionActionReport is written, read, reset,
 * compared and copied, and adds the two operations that need more than the table. declareTable
 * registers one row per element of the two large tables, ordinary attributes for the other numbers
 * and the flag, and checked rows for the four enumerations. unserializeAttributes walks those rows
 * in two passes, leaving the enumerations to the end. A row holds a pointer to member and no
 * report, so the same rows serve each report passed to them.
 */
#include "toolparams/ToolProductionActionReport.h"

#include "utilities/CountryCodesAndFlags.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>
#include <deque>
#include <string>

namespace {
typedef ToolProductionActionReport TPAR;

const char* const kToolProductionActionReportUnit = "ToolProductionActionReport.cpp";
const char* const kReadingLabel = "ToolProductionActionReport::unserializeAttributes";

// One element of a table member, written and read as a 32-bit signed attribute of its own.
template <std::size_t N>
class TableElementRow : public SerializableAttributeRow<TPAR> {
public:
    // The array size N is part of the pointer type, so a row built for the 32-element table cannot
    // be pointed at the 50-element one. The index is not checked; the loops in declareTable keep
    // it below N.
    TableElementRow(uint32_t number, const char* name, int32_t (TPAR::*member)[N], std::size_t index)
        : SerializableAttributeRow<TPAR>(number, name), m_member(member), m_index(index)
    {
    }
    void write(const TPAR& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(getNumber(), getName(), value(owner));
    }
    void read(TPAR& owner, UnserializerForAttributes& u) const override
    {
        u.unserializeAttribute(getNumber(), getName(), &value(owner));
    }
    void reset(TPAR& owner) const override { value(owner) = 0; }
    bool equal(const TPAR& a, const TPAR& b) const override { return value(a) == value(b); }
    void copy(TPAR& to, const TPAR& from) const override { value(to) = value(from); }
    // The arithmetic is unsigned, so a large seed wraps instead of overflowing a signed value.
    // Seed 2 gives 2 * 37 + 11 = 85.
    void fill(TPAR& owner, uint32_t seed) const override { value(owner) = static_cast<int32_t>(seed * 37u + 11u); }

private:
    int32_t& value(TPAR& owner) const { return (owner.*m_member)[m_index]; }
    const int32_t& value(const TPAR& owner) const { return (owner.*m_member)[m_index]; }

    int32_t (TPAR::*m_member)[N];
    std::size_t m_index;
};

// A checked enumeration written as a 32-bit signed number and read as R (16 or 32 bits) into a 0 that a
// stored value replaces; a value that valid refuses reads as 0 with the reading error.
template <typename E, typename R>
class CheckedEnumRow : public SerializableAttributeRow<TPAR> {
public:
    typedef bool (*Valid)(int32_t value);
    // defaultName is only text for the log line; the value stored on refusal is a literal 0, so
    // the name has to be that of the enumerator for 0. lowest is used by fill alone and takes no
    // part in the check made by read.
    CheckedEnumRow(uint32_t number, const char* name, E TPAR::*member, Valid valid, const char* defaultName,
                   int32_t lowest)
        : SerializableAttributeRow<TPAR>(number, name),
          m_member(member),
          m_valid(valid),
          m_defaultName(defaultName),
          m_lowest(lowest)
    {
    }
    void write(const TPAR& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(getNumber(), getName(), static_cast<int32_t>(owner.*m_member));
    }
    void read(TPAR& owner, UnserializerForAttributes& u) const override
    {
        R value = 0;
        u.unserializeAttribute(getNumber(), getName(), &value);
        if (m_valid(static_cast<int32_t>(value))) {
            owner.*m_member = static_cast<E>(value);
            return;
        }
        // The 0 is stored before the log level is looked at, so a refused value is replaced even
        // when ERROR logging is off. The message text is built only when that level is on.
        owner.*m_member = static_cast<E>(0);
        if (Loggable::isLevelEnabled(Loggable::ERROR)) {
            const Loggable& logger = owner;
            logger.log(Loggable::ERROR, kToolProductionActionReportUnit, __LINE__, true, kReadingLabel,
                       "Reading Error param : " + OMString(getName()) + " set to default value : " + m_defaultName);
        }
    }
    void reset(TPAR& owner) const override { owner.*m_member = static_cast<E>(0); }
    bool equal(const TPAR& a, const TPAR& b) const override { return a.*m_member == b.*m_member; }
    void copy(TPAR& to, const TPAR& from) const override { to.*m_member = from.*m_member; }
    // A valid value other than 0.
    void fill(TPAR& owner, uint32_t seed) const override
    {
        // Tries up to 64 candidates from the 40 numbers starting at m_lowest, skipping 0 and
        // whatever m_valid refuses. For tActionId, seed 8 runs through 8 to 39, skips 0 at step 32
        // and stores 1 at step 33. If no candidate passes, the member keeps its value.
        for (uint32_t step = 0; step < 64; ++step) {
            const int32_t candidate = m_lowest + static_cast<int32_t>((seed + step) % 40u);
            if (candidate != 0 && m_valid(candidate)) {
                owner.*m_member = static_cast<E>(candidate);
                return;
            }
        }
    }

private:
    E TPAR::*m_member;
    Valid m_valid;
    const char* m_defaultName;
    int32_t m_lowest;
};

bool validAction(int32_t value)
{
    return isInEnumRange(-1, 8, value, "PRODUCTION_ACTION");
}
bool validError(int32_t value)
{
    return isValidErrorFlag(static_cast<Enum_ERROR>(value));
}
bool validStopSource(int32_t value)
{
    return isInEnumRange(-2, 37, value, "Enum_STOP_SOURCE");
}
bool validGyroStatus(int32_t value)
{
    return isInEnumRange(-1, 4, value, "GYRO_CALIB");
}

// The element names, kept for the table's lifetime.
const char* keptName(const std::string& name)
{
    // push_back on a deque leaves references to existing elements valid, so c_str pointers handed
    // out earlier survive later additions; a vector could move its strings when it grows. Nothing
    // is removed, so each call adds an entry.
    static std::deque<std::string> names;
    names.push_back(name);
    return names.back().c_str();
}

// Serves both as the set of rows the first pass skips and as the sequence of the second. The
// numbers must match those in declareTable: an enumeration left out here is read in the first
// pass, and a number without a row is passed over silently.
const uint32_t kEnumerationReadOrder[] = {17, 10, 11, 12};

} // namespace

void ToolProductionActionReport::declareTable(SerializableClassTable<ToolProductionActionReport>& table)
{
    table.name("ToolProductionActionReport");
    for (uint32_t row = 0; row < kTuneCorrRows; ++row) {
        for (uint32_t column = 0; column < kTuneCorrColumns; ++column) {
            // Flattens row and column as the indexed accessors do, so both reach the same element.
            // Row 1, column 3 gives index 19, number 1019 and the name aiTuneCorrTable[1][3].
            const uint32_t index = kTuneCorrColumns * row + column;
            table.row(new TableElementRow<kTuneCorrRows * kTuneCorrColumns>(
                1000 + index, keptName("aiTuneCorrTable[" + std::to_string(row) + "][" + std::to_string(column) + "]"),
                &TPAR::aiTuneCorrTable, index));
        }
    }
    // Takes numbers 2000 to 2049, clear of the 1000 to 1031 used above and the 2 to 21 used below.
    for (uint32_t index = 0; index < kAngleLinearSize; ++index)
        table.row(new TableElementRow<kAngleLinearSize>(2000 + index,
                                                        keptName("aiAngleLinearTable[" + std::to_string(index) + "]"),
                                                        &TPAR::aiAngleLinearTable, index));
    table.attribute(2, "iCommutationOffsetCos", &TPAR::iCommutationOffsetCos, 0)
        .attribute(3, "iCommutationOffsetSin", &TPAR::iCommutationOffsetSin, 0)
        .attribute(4, "iMotorAlignElectricalOffset", &TPAR::iMotorAlignElectricalOffset, 0)
        .attribute(5, "iMotorAlignNbOfPoles", &TPAR::iMotorAlignNbOfPoles, 0)
        .attribute(9, "iTuneCorrAngleDelay", &TPAR::iTuneCorrAngleDelay, 0)
        .attribute(19, "fAngleDelayCoef", &TPAR::fAngleDelayCoef, 0.0)
        .tolerance(0.0)
        .attribute(20, "uRotorPositionOffset", &TPAR::uRotorPositionOffset, 0u)
        .attribute(21, "bOrvikCalibData", &TPAR::bOrvikCalibData, false)
        .array(6, "iShuntCalibrationOffset", &TPAR::iShuntCalibrationOffset, 0, -1, 0, ',')
        .attribute(7, "iShuntCalibrationResult", &TPAR::iShuntCalibrationResult, 0)
        .array(8, "iShuntCalibrationSpan", &TPAR::iShuntCalibrationSpan, 0, -1, 0, ',')
        .row(new CheckedEnumRow<PRODUCTION_ACTION, int16_t>(10, "tActionId", &TPAR::tActionId, &validAction,
                                                            "PRODUCTION_ACTION_UNKNOW", 0))
        // Read in 32 bits: the flags from bit 15 up do not fit 16.
        .row(new CheckedEnumRow<Enum_ERROR, int32_t>(11, "tEnumError", &TPAR::tEnumError, &validError, "Enum_ERROR_NO",
                                                     0))
        .row(new CheckedEnumRow<Enum_STOP_SOURCE, int16_t>(12, "tEnumStopSource", &TPAR::tEnumStopSource,
                                                           &validStopSource, "Enum_STOP_SOURCE_NO", -1))
        .attribute(13, "iGyroCalibZeroRateX", &TPAR::iGyroCalibZeroRateX, 0)
        .attribute(14, "iGyroCalibZeroRateY", &TPAR::iGyroCalibZeroRateY, 0)
        .attribute(15, "iGyroCalibZeroRateZ", &TPAR::iGyroCalibZeroRateZ, 0)
        .attribute(16, "iGyroCalibTemperature", &TPAR::iGyroCalibTemperature, 0)
        .row(new CheckedEnumRow<GYRO_CALIB, int16_t>(17, "eGyroCalibStatus", &TPAR::eGyroCalibStatus, &validGyroStatus,
                                                     "GYRO_CALIB_IDLE", 0));
}

void ToolProductionActionReport::unserializeAttributes(UnserializerForAttributes& u)
{
    SerializableCompatiblePersistentItem::unserializeAttributes(u);
    const auto& rows = classTable().getAttributes();
    auto isEnumeration = [](uint32_t number) {
        return std::find(std::begin(kEnumerationReadOrder), std::end(kEnumerationReadOrder), number)
               != std::end(kEnumerationReadOrder);
    };
    for (const auto& row : rows) {
        if (!isEnumeration(row->getNumber()))
            row->read(*this, u);
    }
    // The outer loop runs over the wanted numbers, not the rows, so the array decides the order:
    // 17 is read first of the four although declareTable adds it last.
    for (uint32_t number : kEnumerationReadOrder) {
        for (const auto& row : rows) {
            if (row->getNumber() == number)
                row->read(*this, u);
        }
    }
}

void ToolProductionActionReport::resetCalibrationData()
{
    // Assigns members one by one instead of resetting through the table, which would also clear
    // the gyroscope rates, temperature and status. A calibration member added to the class stays
    // untouched here until it gets its own line.
    std::fill(std::begin(aiTuneCorrTable), std::end(aiTuneCorrTable), 0);
    std::fill(std::begin(aiAngleLinearTable), std::end(aiAngleLinearTable), 0);
    iCommutationOffsetCos = iCommutationOffsetSin = 0;
    iMotorAlignElectricalOffset = iMotorAlignNbOfPoles = 0;
    uRotorPositionOffset = 0;
    bOrvikCalibData = false;
    iTuneCorrAngleDelay = 0;
    fAngleDelayCoef = 0.0;
    iShuntCalibrationResult = 0;
    std::fill(std::begin(iShuntCalibrationOffset), std::end(iShuntCalibrationOffset), 0);
    std::fill(std::begin(iShuntCalibrationSpan), std::end(iShuntCalibrationSpan), 0);
    tActionId = PRODUCTION_ACTION_UNKNOW;
    tEnumError = Enum_ERROR_NO;
    tEnumStopSource = static_cast<Enum_STOP_SOURCE>(0);
}

SERIALIZABLE_TABLE_INSTANCE(ToolProductionActionReport)
