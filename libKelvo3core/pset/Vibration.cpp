#include "pset/Vibration.h"

#include "conditions/ConditionCheck.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// A value no reader writes: it tells a torque the stored block did not hold.
const uint64_t kNotReadBits = 0x7ff8dead0000beefULL;

double notRead()
{
    double value;
    std::memcpy(&value, &kNotReadBits, sizeof value);
    return value;
}

bool isNotRead(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == kNotReadBits;
}

uint32_t wholePart(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

} // namespace

void Vibration::declareTable(SerializableClassTable<Vibration>& table)
{
    table.name("Vibration")
        .attribute(1, "tVibrationEnabled", &Vibration::tVibrationEnabled, 1)
        .attribute(2, "uiThresholdPercentage", &Vibration::uiThresholdPercentage, 95u)
        .attribute(3, "uiThresholdTorque", &Vibration::uiThresholdTorque, 0u)
        .attribute(6, "uiRundownThresholdTorque", &Vibration::uiRundownThresholdTorque, 0u)
        .attribute(7, "rThresholdTorque", &Vibration::rThresholdTorque, 0.0)
        .attribute(8, "rRundownThresholdTorque", &Vibration::rRundownThresholdTorque, 0.0)
        .attribute(4, "tVibrationMode", &Vibration::tVibrationMode, 0)
        .attribute(5, "uiRundownThresholdPercentage", &Vibration::uiRundownThresholdPercentage, 70u);
}

void Vibration::unserializeAttributes(UnserializerForAttributes& u)
{
    rThresholdTorque = notRead();
    rRundownThresholdTorque = notRead();
    SerializableTable::unserializeAttributes(u);
    if (isNotRead(rThresholdTorque))
        rThresholdTorque = static_cast<double>(uiThresholdTorque);
    if (isNotRead(rRundownThresholdTorque))
        rRundownThresholdTorque = static_cast<double>(uiRundownThresholdTorque);
}

double Vibration::getEffectiveThresholdTorque() const
{
    return rThresholdTorque > 0.0 ? rThresholdTorque : static_cast<double>(uiThresholdTorque);
}

double Vibration::getEffectiveRundownThresholdTorque() const
{
    return rRundownThresholdTorque > 0.0 ? rRundownThresholdTorque : static_cast<double>(uiRundownThresholdTorque);
}

void Vibration::setThresholdTorque(double value)
{
    rThresholdTorque = value;
    uiThresholdTorque = wholePart(value);
}

void Vibration::setRundownThresholdTorque(double value)
{
    rRundownThresholdTorque = value;
    uiRundownThresholdTorque = wholePart(value);
}

int32_t Vibration::check(const ToolParameters&, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "Vibration", "Vibration::check", -1, result, report, reportOk);
    const bool rundown = tVibrationMode == 1;
    auto raw = [](const char* label, int32_t id, double value, double lo, double hi) {
        ConditionCheck::Group group{label, id, value, 0, lo, hi};
        group.raw = true;
        return group;
    };
    if (tVibrationEnabled == 1) {
        const double p = uiThresholdPercentage;
        const double m = rundown ? uiRundownThresholdPercentage : 0.0;
        c.run(raw("uiThresholdPercentage: ", 11501, p, m, 100.0),
              {CheckTest::above(100.0, 0x100, m, 100.0, " must be <= "),
               CheckTest::below(m, 0x100, m, 100.0, " must be >= ")});
        if (rundown) {
            const double cap = std::min(p, 100.0);
            c.run(raw("RundownThresholdPercentage: ", 11504, uiRundownThresholdPercentage, 0.0, cap),
                  {CheckTest::above(cap, 0x100, 0.0, cap, " must be <= ")});
        }
    } else if (tVibrationEnabled == 2) {
        const double t = rThresholdTorque;
        const double m = rundown ? rRundownThresholdTorque : 0.0;
        c.run(raw("uiThresholdTorque: ", 11502, t, m, 9999.0),
              {CheckTest::above(9999.0, 0x100, m, 9999.0, " must be <= "),
               CheckTest::below(m, 0x100, m, 9999.0, " must be >= ")});
        if (rundown) {
            const double cap = std::min(t, 9999.0);
            c.run(raw("RundownThresholdTorque: ", 11505, rRundownThresholdTorque, 0.0, cap),
                  {CheckTest::above(cap, 0x100, 0.0, cap, " must be <= "),
                   CheckTest::below(0.0, 0x100, 0.0, cap, " must be >= ")});
        }
    }
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(Vibration)
