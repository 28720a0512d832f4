/*
 * Holds the speed profile of a tightening, derives its defaults from the tool and checks it
 * against the tool's limits. check picks the rule set by tool, and the speed-control mode then
 * picks which speeds and torques are looked at. Findings are added to the caller's result and
 * report, errors for values beyond the tool and warnings for values outside an advised range. The
 * target torque must be set and the strategy linked before a check, because the advised ranges are
 * derived from them. The parameter ids in the findings are those parameterById answers to.
 */
#include "pset/TighteningMotorCtrl.h"

#include "conditions/ConditionCheck.h"
#include "pset/BrakeStrategy.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/TighteningStrategy.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"
#include "utilities/NumberFunctions.h"

#include <algorithm>

namespace {
// The final speed of the winch tool model is its maximum speed divided by this ratio.
constexpr double kWinchSpeedRatio = 6.888;
constexpr const char* kFile = "TighteningMotorCtrl.cpp";
constexpr const char* kGeneric = "checkMotorControlCompatibility";
constexpr const char* kWinch = "checkMotorControlCompatibilityForZARKO";
// These ids repeat cases of parameterById, so that a finding points at the value it is about.
// Change both together.
constexpr int32_t kRundownSpeedId = 216;
constexpr int32_t kDownshiftSpeedId = 213;
constexpr int32_t kFinalSpeedId = 215;
constexpr int32_t kDownshiftTorqueId = 214;

double r2(double x)
{
    return Kelvo3Converter::roundToDecimals(x, 2);
}

// Both ends are inclusive and widened by the tolerance, so a value that differs from a bound by
// rounding alone still counts as inside.
bool within(double low, double x, double high)
{
    return isLowerOrEqual(low, x, ConditionCheck::kTolerance) && isLowerOrEqual(x, high, ConditionCheck::kTolerance);
}

// The head carries the opening bracket: " must be [" with 0 and 12.5 after the name
// rDownshiftTorque gives "rDownshiftTorque must be [0 ; 12.5]".
OMString range(const char* name, const char* head, double first, double second)
{
    return OMString::format("%s%s%.10g ; %.10g]", name, head, first, second);
}

// One speed of the winch tool model's rules: the phase ends at or below the rundown maximum torque (first
// bounds) or above it (second bounds).
struct WinchSpeed {
    const char* name;
    int32_t parameterId;
    double value;
    // Says which pair of bounds below applies. The caller sets it by comparing the torque at which
    // the phase ends with 7.5 % of the tool's maximum torque.
    bool endsLow;
    double lowMin, lowMax, highMin, highMax;
};
} // namespace

// The speeds and torques start at 0 because no tool is known here; setDefault derives them later,
// except the target torque. The attribute numbers 101 to 112 identify stored values and are
// separate from the parameter ids 212 to 225 of parameterById.
void TighteningMotorCtrl::declareTable(SerializableClassTable<TighteningMotorCtrl>& table)
{
    table.name("TighteningMotorCtrl")
        .numbersWithin(0.0)
        .attribute(101, "bHoldDownshiftTorque", &TighteningMotorCtrl::bHoldDownshiftTorque, false)
        .attribute(102, "rDownshiftSpeed", &TighteningMotorCtrl::rDownshiftSpeed, 0.0)
        .attribute(103, "rDownshiftTorque", &TighteningMotorCtrl::rDownshiftTorque, 0.0)
        .attribute(104, "rFinalSpeed", &TighteningMotorCtrl::rFinalSpeed, 0.0)
        .attribute(105, "rRundownSpeed", &TighteningMotorCtrl::rRundownSpeed, 0.0)
        .attribute(106, "rTargetTorque", &TighteningMotorCtrl::rTargetTorque, 0.0)
        .attribute(107, "tEnumSpeedControl", &TighteningMotorCtrl::tEnumSpeedControl, 1)
        .attribute(108, "bAccelerationRampUpEnabled", &TighteningMotorCtrl::bAccelerationRampUpEnabled, true)
        .attribute(109, "rStartUpSpeed", &TighteningMotorCtrl::rStartUpSpeed, 0.0)
        .attribute(110, "uiNbTurns", &TighteningMotorCtrl::uiNbTurns, 50u)
        .attribute(111, "uiRundownNbTurns", &TighteningMotorCtrl::uiRundownNbTurns, 0u)
        .attribute(112, "uiStartUpNbTurns", &TighteningMotorCtrl::uiStartUpNbTurns, 50u)
        // The owning step links its own strategy: a copy keeps the links its owner gave it.
        .link("itsTighteningStrategy", &TighteningMotorCtrl::itsTighteningStrategy)
        .notCopied()
        .notCompared()
        .link("itsBrakeStrategy", &TighteningMotorCtrl::itsBrakeStrategy)
        .notCopied()
        .notCompared();
}

// The winch test comes first, so a winch tool never reaches the generic rules. The common motor
// control check runs at the end of each rule set, so a digital wrench skips that as well.
void TighteningMotorCtrl::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                CheckReport& report, bool reportOk) const
{
    if (tool.isKelvo2ToolWithWinch())
        checkMotorControlCompatibilityForZARKO(tool, spindle, result, report, reportOk);
    else if (!tool.isDigitalWrench())
        checkMotorControlCompatibility(tool, spindle, result, report, reportOk);
}

// Each run call hands over one value with its parameter id and the tests for it. Mode 0 and mode 3
// look at the rundown speed alone, mode 1 adds the downshift speed and torque, and mode 2 also the
// final speed.
void TighteningMotorCtrl::checkMotorControlCompatibility(const ToolParameters& tool,
                                                         const CycleParameterPerSpindle& spindle, int32_t& result,
                                                         CheckReport& report, bool reportOk) const
{
    const double maxSpeed = tool.getToolMaximumSpeed();
    const double s = r2(maxSpeed);
    const int32_t mode = tEnumSpeedControl;
    ConditionCheck c(*this, kFile, kGeneric, getTEnumSpindleAction(), result, report, reportOk);
    // Lowers a test to a warning in the log; its result code stays as given, so a speed under 0.01
    // can still carry 0x800.
    auto warning = [](CheckTest test) { return test.loggedAt(Loggable::WARNING); };

    if (mode == 0) {
        c.run({"RundownSpeed : ", kRundownSpeedId, rRundownSpeed, 2, 0.01, s},
              {CheckTest::above(s, 0x800, 0.01, s), warning(CheckTest::below(0.01, 0x4, 0.01, s)),
               warning(CheckTest::below(maxSpeed / 5.0, 0x4, maxSpeed / 5.0, s))});
    } else if (mode == 1 || mode == 2) {
        // Rundown should be no slower than the downshift that follows it, nor than a fifth of the
        // maximum speed: with a maximum of 1000 and a downshift speed of 300 the advised minimum
        // is 300, not 200.
        const double w = std::max(rDownshiftSpeed, maxSpeed / 5.0);
        c.run({"RundownSpeed : ", kRundownSpeedId, rRundownSpeed, 2, 0.01, s},
              {CheckTest::above(s, 0x800, 0.01, s), warning(CheckTest::below(0.01, 0x800, 0.01, s)),
               warning(CheckTest::below(w, 0x4, w, s))});
        // For a maximum speed of 1000, mode 1 advises a downshift speed of 30 to 400. Mode 2 also
        // keeps it between its neighbours: a rundown speed of 350 and a final speed of 50 narrow
        // that to 50 to 350.
        const double warnMax = mode == 1 ? 0.4 * maxSpeed : std::min(0.4 * maxSpeed, rRundownSpeed);
        const double warnMin = mode == 1 ? 0.03 * maxSpeed : std::max(rFinalSpeed, 0.03 * maxSpeed);
        c.run({"DownshiftSpeed : ", kDownshiftSpeedId, rDownshiftSpeed, 2, 0.01, s},
              {CheckTest::above(s, 0x800, 0.01, s), warning(CheckTest::above(warnMax, 0x4, warnMin, warnMax)),
               warning(CheckTest::below(0.01, 0x800, 0.01, s)),
               warning(CheckTest::below(warnMin, 0x4, warnMin, mode == 1 ? s : warnMax))});
        if (mode == 2) {
            // The final phase should not be faster than the downshift before it: a maximum speed
            // of 1000 gives 400, but a downshift speed of 250 lowers the limit to 250.
            const double finalMax = std::min(0.4 * maxSpeed, rDownshiftSpeed);
            c.run({"FinalSpeed : ", kFinalSpeedId, rFinalSpeed, 2, 0.01, s},
                  {CheckTest::above(s, 0x800, 0.01, s), warning(CheckTest::above(finalMax, 0x4, 0.01, finalMax)),
                   warning(CheckTest::below(0.01, 0x800, 0.01, s))});
        }
        const MeasurementControl& measurement = spindle.getItsMeasurementControl();
        const double e = std::min(measurement.getRRemoveFastenerTorqueLimit(), tool.getToolMaximumTorque());
        // The advised downshift torque lies between a tenth and a half of the target, so 2 to 10
        // for a target of 20. A target still at 0 makes both bounds 0.
        double torqueMax = 0.5 * rTargetTorque;
        double torqueMin = rTargetTorque / 10.0;
        if (tool.isPulseSupported()) {
            const double continuous = tool.getToolContinuousTorque(true);
            const double threshold = measurement.getRPulseThreshold();
            // For a pulse tool both bounds are capped by the continuous torque and the pulse
            // threshold. With 8 and 6, an advised 2 to 10 becomes 2 to 6.
            for (double* bound : {&torqueMax, &torqueMin}) {
                *bound = ConditionCheck::r3(std::min(*bound, continuous));
                *bound = ConditionCheck::r3(std::min(*bound, threshold));
            }
        }
        c.run({"DownshiftTorque : ", kDownshiftTorqueId, rDownshiftTorque, 3, 0.0, e},
              {CheckTest::above(e, 0x100, 0.0, e), warning(CheckTest::above(torqueMax, 0x1, torqueMin, torqueMax)),
               warning(CheckTest::below(0.0, 0x100, 0.0, e)),
               warning(CheckTest::below(torqueMin, 0x1, torqueMin, torqueMax))});
    } else if (mode == 3) {
        c.run({"RundownSpeed : ", kRundownSpeedId, rRundownSpeed, 2, 0.01, s},
              {CheckTest::above(s, 0x800, 0.01, s).withLabel("Speed : "),
               warning(CheckTest::below(0.01, 0x800, 0.01, s))});
    }
    // Reached for every mode, including a value outside 0 to 3, for which none of the rules above
    // applied.
    MotorCtrl::check(tool, spindle, result, report, reportOk, true, false);
}

// Judges each phase by the torque at which it ends. A phase that ends at or below t may run fast,
// but not between f and h; one that ends above t may not exceed f.
void TighteningMotorCtrl::checkMotorControlCompatibilityForZARKO(const ToolParameters& tool,
                                                                 const CycleParameterPerSpindle& spindle,
                                                                 int32_t& result, CheckReport& report,
                                                                 bool reportOk) const
{
    ConditionCheck c(*this, kFile, kWinch, 0, result, report, reportOk);
    // The target and abort torques are read through this link, so without it the check ends here
    // with 0x2000 and the common check is not run either.
    if (itsTighteningStrategy == nullptr) {
        c.log(Loggable::ERROR, "Bad tool parameter");
        result |= 0x2000;
        return;
    }
    const double maxSpeed = tool.getToolMaximumSpeed();
    const double s = r2(maxSpeed);
    // For a maximum speed of 688.8, f is 100 and h is 413.28. For a maximum torque of 100, t is
    // 7.5.
    const double f = r2(s / kWinchSpeedRatio);
    const double h = r2(0.6 * s);
    const double maxTorque = tool.getToolMaximumTorque();
    const double t = ConditionCheck::r3(0.075 * ConditionCheck::r3(maxTorque));
    const double e = ConditionCheck::r3(
        std::min(spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit(), maxTorque));
    // Both start at 0 because find leaves the value untouched when the strategy has none for that
    // id. If neither is found, r is 0 and the last phase counts as ending low.
    double target = 0.0;
    double abort = 0.0;
    itsTighteningStrategy->find(414, target);
    itsTighteningStrategy->find(401, abort);
    const double r = ConditionCheck::r3(std::max(target, abort));
    // Inclusive, so a phase that ends exactly at t still counts as low.
    auto atMostT = [t](double x) { return isLowerOrEqual(x, t, ConditionCheck::kTolerance); };
    const double downshiftTorque = ConditionCheck::r3(rDownshiftTorque);

    // Tests the tool's hard range first, then the range for the phase. The outside flag holds back
    // only the advisory warning, not the second error: with a limit s of 688.8, a speed of 700 in
    // a phase ending high logs both that it must be within 0.01 to 688.8 and that it cannot be
    // greater than 100.
    auto speed = [&](const WinchSpeed& w) {
        const double x = r2(w.value);
        bool outside = false;
        if (ConditionCheck::less(x, 0.01) || ConditionCheck::greater(x, s)) {
            c.log(Loggable::ERROR, range(w.name, " must be [", 0.01, s));
            c.add(0x800, w.parameterId, ConditionCheck::kCheckInfo, 0.01, s);
            outside = true;
        }
        bool passes = false;
        if (w.endsLow) {
            // The ends of the forbidden band are not part of it. With f at 100 and h at 413.28, a
            // speed of 200 is an error, while 413.28 can pass and 90 draws only a warning if the
            // low range starts at h.
            if (f < x && x < h) {
                c.log(Loggable::ERROR, range(w.name, " cannot be [", f, h));
                c.add(0x800, w.parameterId, ConditionCheck::kCheckInfo, w.lowMin, w.lowMax);
            } else if (within(w.lowMin, x, w.lowMax)) {
                passes = true;
            } else if (!outside) {
                c.log(Loggable::WARNING, range(w.name, " should be [", w.lowMin, w.lowMax));
                c.add(0x4, w.parameterId, ConditionCheck::kCheckInfo, w.lowMin, w.lowMax);
            }
        } else {
            if (x > f) {
                c.log(Loggable::ERROR, OMString::format("%s cannot be greater than %.10g", w.name, f));
                c.add(0x800, w.parameterId, ConditionCheck::kCheckInfo, w.highMin, w.highMax);
            } else if (within(w.highMin, x, w.highMax)) {
                passes = true;
            } else if (!outside) {
                c.log(Loggable::WARNING, range(w.name, " should be [", w.highMin, w.highMax));
                c.add(0x4, w.parameterId, ConditionCheck::kCheckInfo, w.highMin, w.highMax);
            }
        }
        if (passes && !outside && reportOk)
            c.add(0, w.parameterId, ConditionCheck::kCheckInfo, 0.01, s);
    };
    // Gives one finding at most, as the hard range is tested before the advised one. With t at 7.5
    // and a limit e of 100, a torque of 10 is a warning and 101 an error. The caller gives the
    // lower advised bound.
    auto torque = [&](double w) {
        const double x = downshiftTorque;
        if (ConditionCheck::less(x, 0.0) || ConditionCheck::greater(x, e)) {
            c.log(Loggable::ERROR, range("rDownshiftTorque", " must be [", 0.0, e));
            c.add(0x100, kDownshiftTorqueId, ConditionCheck::kCheckInfo, 0.0, e);
        } else if (within(w, x, t)) {
            if (reportOk)
                c.add(0, kDownshiftTorqueId, ConditionCheck::kCheckInfo, 0.0, e);
        } else {
            c.log(Loggable::WARNING, range("rDownshiftTorque", " should be [", w, t));
            c.add(0x1, kDownshiftTorqueId, ConditionCheck::kCheckInfo, w, t);
        }
    };

    const int32_t mode = tEnumSpeedControl;
    // A rundown that ends low should run above the forbidden band and no slower than the
    // downshift: with h at 413.28 and a downshift speed of 500 the minimum is 500.
    const double lowRundownMin = r2(std::max(rDownshiftSpeed, h));
    if (mode == 3) {
        // There is no downshift in this mode, so the rundown itself runs up to r, the larger of
        // target and abort torque.
        speed({"rRundownSpeed", kRundownSpeedId, rRundownSpeed, atMostT(r), h, s, 0.01, f});
    } else if (mode == 1) {
        // The rundown hands over at the downshift torque, so that torque picks its range; the
        // downshift phase then runs on to r.
        speed({"rRundownSpeed", kRundownSpeedId, rRundownSpeed, atMostT(downshiftTorque), lowRundownMin, s, 0.01, f});
        speed({"rDownshiftSpeed", kDownshiftSpeedId, rDownshiftSpeed, atMostT(r), h, r2(std::min(s, rRundownSpeed)),
               0.01, Kelvo3Converter::roundToDecimals(std::min(0.8 * maxSpeed / kWinchSpeedRatio, rRundownSpeed), 0)});
        torque(0.0);
    } else if (mode == 2) {
        speed({"rRundownSpeed", kRundownSpeedId, rRundownSpeed, atMostT(downshiftTorque), lowRundownMin, s, 0.01, f});
        // With a final phase to follow, the downshift is taken to end at 80 % of the target
        // torque. With t at 7.5, a target of 9 ends it low at 7.2 and a target of 10 ends it high
        // at 8.
        speed({"rDownshiftSpeed", kDownshiftSpeedId, rDownshiftSpeed, atMostT(ConditionCheck::r3(0.8 * rTargetTorque)),
               r2(std::max(rFinalSpeed, h)), r2(std::min(s, rRundownSpeed)), r2(std::max(rFinalSpeed, 0.01)),
               r2(std::min(f, rRundownSpeed))});
        speed({"rFinalSpeed", kFinalSpeedId, rFinalSpeed, atMostT(r), h, r2(std::min(s, rDownshiftSpeed)), 0.01,
               r2(std::min(f, rDownshiftSpeed))});
        // Capping the lower bound at t keeps the advised range from turning over: with t at 7.5, a
        // target of 50 gives 5 and a target of 100 gives 7.5 instead of 10.
        torque(ConditionCheck::r3(std::min(rTargetTorque / 10.0, t)));
    }
    MotorCtrl::check(tool, spindle, result, report, reportOk, true, false);
}

// The general values come first and the tool-specific blocks overwrite them, so their order
// decides if a tool matches both. A maximum speed of 1000 and torque of 100 give a rundown speed
// of 200, a downshift speed of 100, a final speed of 50 and a downshift torque of 5. The 200 is
// just the lowest rundown speed the generic check accepts without a warning.
void TighteningMotorCtrl::setDefault(const ToolParameters& tool, bool flag)
{
    const double maxSpeed = tool.getToolMaximumSpeed();
    const double maxTorque = tool.getToolMaximumTorque();
    tEnumSpeedControl = 1;
    bHoldDownshiftTorque = false;
    bAccelerationRampUpEnabled = true;
    rRundownSpeed = 0.2 * maxSpeed;
    rDownshiftSpeed = 0.1 * maxSpeed;
    rDownshiftTorque = 0.05 * maxTorque;
    rFinalSpeed = 0.05 * maxSpeed;
    rStartUpSpeed = maxSpeed;
    uiNbTurns = 50;
    uiRundownNbTurns = 0;
    uiStartUpNbTurns = 50;
    // Chosen to agree with the winch rules. A maximum speed of 688.8 gives a downshift speed of
    // 80, the top of the advised range when that phase ends high, and a downshift torque of
    // exactly t lets the rundown end low and so run at full speed.
    if (tool.isKelvo2ToolWithWinch()) {
        rRundownSpeed = maxSpeed;
        rDownshiftSpeed = Kelvo3Converter::roundToDecimals(maxSpeed / kWinchSpeedRatio * 0.8, 0);
        rDownshiftTorque = 0.075 * maxTorque;
    }
    if (tool.isWifiTool()) {
        rRundownSpeed = maxSpeed;
        rDownshiftSpeed = maxSpeed;
    }
    MotorCtrl::setDefault(tool, flag);
}

// Null and a motor control of another class both fail the cast and compare as different.
bool TighteningMotorCtrl::isIdentical(const MotorCtrl* other) const
{
    if (other == this)
        return true;
    const auto* tightening = dynamic_cast<const TighteningMotorCtrl*>(other);
    return tightening != nullptr && commonValuesEqual(*tightening) && attributesEqual(*tightening);
}

// The fields are passed on as non-const, which is why this const method needs the cast. The switch
// is asked before the base class, so an id added here hides the same id there.
ConditionParameter TighteningMotorCtrl::parameterById(int32_t id) const
{
    auto& self = const_cast<TighteningMotorCtrl&>(*this);
    switch (id) {
    case 212:
        return ConditionParameter::boolean(self.bHoldDownshiftTorque);
    case 213:
        return ConditionParameter::real(self.rDownshiftSpeed);
    case 214:
        return ConditionParameter::real(self.rDownshiftTorque);
    case 215:
        return ConditionParameter::real(self.rFinalSpeed);
    case 216:
        return ConditionParameter::real(self.rRundownSpeed);
    case 217:
        return ConditionParameter::integer(self.tEnumSpeedControl, 3);
    case 221:
        return ConditionParameter::unsignedInteger(self.uiNbTurns);
    case 222:
        return ConditionParameter::real(self.rStartUpSpeed);
    case 223:
        return ConditionParameter::unsignedInteger(self.uiRundownNbTurns);
    case 224:
        return ConditionParameter::unsignedInteger(self.uiStartUpNbTurns);
    case 225:
        return ConditionParameter::boolean(self.bAccelerationRampUpEnabled);
    default:
        return MotorCtrl::parameterById(id);
    }
}

SERIALIZABLE_TABLE_INSTANCE(TighteningMotorCtrl)
