/*
 * Builds a complete PSet for a production test from a table of text parameters and the data of one
 * tool. The main function works out the reference torque, the top speed and the tool number, puts
 * them in a context, and lets one of three builders make the tightening, loosening or prevailing
 * step. Each builder first loads the tool's defaults; the tightening and prevailing ones then
 * overwrite the values that the table sets. The step, its tool group and the per-spindle
 * parameters are gathered in the cycle, which is checked against the tool's limits before it is
 * returned. A refused input or a critical finding gives null instead.
 */
#include "utils/PsetUtils.h"

#include "conditions/CheckMsg.h"
#include "conditions/CheckReport.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlTorque.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringTorque.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/RotationMacStep.h"
#include "pset/TighteningStep.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <optional>

namespace {
const char* const kPsetUtilsProductionTestUnit = "PsetUtils";

// Lower-case fragments of the model names of battery-tool families, whose tools are tool and unit 50.
const char* const kPsetProductionBatteryFamilies[] = {"lunet", "korrin", "vortel", "tamsel", "brannic"};

using PsetValue = std::optional<double>;

// The log lines of the production-test PSet, all under the name of the operation that builds it.
class PsetProductionTrace {
public:
    explicit PsetProductionTrace(const char* function) : m_function(function) {}
    void debug(const QString& text) const
    {
        // The UTF-8 bytes are a temporary that lives to the end of this statement, so the pointer
        // to them must not be kept for later use.
        KLOG_STATIC(Loggable::DEBUG1, kPsetUtilsProductionTestUnit, m_function.constData(), text.toUtf8().constData());
    }
    void critical(const QString& text) const
    {
        KLOG_STATIC(Loggable::CRITICAL, kPsetUtilsProductionTestUnit, m_function.constData(),
                    text.toUtf8().constData());
    }

private:
    // Holds its own copy of the name, so the trace doesn't depend on how long the pointer given to
    // the constructor stays valid.
    QByteArray m_function;
};

QString psetProductionText(const PsetValue& value)
{
    return value ? QString::number(*value) : QStringLiteral("not set");
}

// The parameter table as the step and the frame read it. A value that is absent, is not a number, or is -1
// is not set: the tool's default stays (an absent key read as 0 would put a zero limit into the PSet).
class PsetProductionTable {
public:
    explicit PsetProductionTable(const QHash<QString, QString>& table) : m_table(table) {}

    // A missing key gives an empty string, which the number readers below then turn into a value
    // that is not set.
    QString text(const char* key) const { return m_table.value(QLatin1String(key)); }
    QString lowerText(const char* key) const { return text(key).toLower(); }
    // Takes whole decimal numbers with optional blanks around them: " 80 " gives 80, while "12.5"
    // fails to parse and counts as not set. Only -1 is reserved as a marker; other negative
    // numbers, such as -5, are passed on.
    PsetValue integer(const char* key) const
    {
        bool ok = false;
        const int value = text(key).trimmed().toInt(&ok, 10);
        if (!ok || value == -1)
            return std::nullopt;
        return static_cast<double>(value);
    }
    PsetValue real(const char* key) const
    {
        bool ok = false;
        const double value = text(key).trimmed().toDouble(&ok);
        if (!ok || value == -1.0 || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    // Set only when above 0.
    PsetValue positive(const PsetValue& value) const { return value && *value > 0 ? value : std::nullopt; }

private:
    // A reference, not a copy: the caller's table has to outlive this object.
    const QHash<QString, QString>& m_table;
};

// What the step needs besides the table.
struct PsetProductionContext {
    // The trace, the table and the tool are borrowed from createPSetForProductionTest, so a
    // context must not be kept beyond that call.
    const PsetProductionTrace& trace;
    const PsetProductionTable& table;
    const ToolParameters& tool;
    QString toolModel;
    bool current = false;
    bool secondSensor = false;
    bool pulse = false;
    // The number after the battery-family override, which may differ from the uiTuId passed by the
    // caller.
    uint32_t tuId = 0;
    // The base for most torque percentages: the tool's maximum or its nominal torque, depending on
    // TargetTorqueSource.
    double referenceTorque = 0.0;
    // Caps the target torque and serves as the base for AbortMaxTorque, whichever reference torque
    // was chosen.
    double toolMaxTorque = 0.0;
    double toolMaxSpeed = 0.0;
};

double psetProductionScale(double percent, double base)
{
    return PsetUtils::applyPercentage(percent, base);
}

// Returns a step that the caller owns, or null for a strategy other than angle or torque. The
// torque keys of the table are percentages of the reference torque, the angle keys are used as
// they stand, and Speed is a percentage of the tool's top speed.
SpindleAction* psetProductionTighteningStep(const PsetProductionContext& c, const QString& strategy)
{
    c.trace.debug(QStringLiteral("create TighteningStep"));
    const bool angle = strategy == QLatin1String("angle");
    if (!angle && strategy != QLatin1String("torque")) {
        c.trace.debug(QStringLiteral("error : this strategy is not yet managed for a tightening step : strategy = ")
                      + strategy);
        c.trace.debug(QStringLiteral(": error : itsTighteningStep is NULL !"));
        return nullptr;
    }
    // The unique_ptr frees the step on the early returns below. The argument selects the kind of
    // stop condition, which the casts further down confirm before anything is written to it.
    auto step = std::make_unique<TighteningStep>(angle ? 1 : 0);
    c.trace.debug(QStringLiteral("update the cycle with :"));
    // The defaults have to come first: each later setter replaces one of them, and a key that is
    // not set leaves the tool's value in place. Loaded at the end, they could undo the values from
    // the table.
    step->setDefault(c.tool, false);
    StopCondition* stop = step->getItsTighteningStrategy()->getItsStopCondition();
    // At most one of the two casts is expected to succeed. Only the one that matches the strategy
    // is tested, and only that pointer is used later.
    auto* controlAngle = dynamic_cast<ControlAngle*>(stop);
    auto* controlTorque = dynamic_cast<ControlTorque*>(stop);
    if (angle && controlAngle == nullptr) {
        c.trace.debug(QStringLiteral(": error : pControlAngle is NULL !"));
        return nullptr;
    }
    if (!angle && controlTorque == nullptr) {
        c.trace.debug(QStringLiteral(": error : pControlTorque is NULL !"));
        return nullptr;
    }
    const PsetProductionTable& t = c.table;
    // The log shows the value read back from the condition, thus the scaled torque and not the
    // percentage from the table.
    if (PsetValue v = t.integer("AbortTorque")) {
        stop->setRAbortTorque(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dAbortTorque = ") + QString::number(stop->getRAbortTorque()));
    }
    if (PsetValue v = t.integer("AbortAngle")) {
        stop->setRAbortAngle(*v);
        c.trace.debug(QStringLiteral(": dAbortAngle = ") + QString::number(*v));
    }
    if (PsetValue v = t.integer("MaxTorque")) {
        stop->getItsMonitoringTorque()->setRMaxTorque(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dMaxTorque = ")
                      + QString::number(stop->getItsMonitoringTorque()->getRMaxTorque()));
    }
    if (PsetValue v = t.integer("MinTorque")) {
        stop->getItsMonitoringTorque()->setRMinTorque(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dMinTorque = ")
                      + QString::number(stop->getItsMonitoringTorque()->getRMinTorque()));
    }
    if (PsetValue v = t.integer("AngleThreshold")) {
        stop->getItsMonitoringAngle()->setRAngleThreshold(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dAngleThreshold = ")
                      + QString::number(stop->getItsMonitoringAngle()->getRAngleThreshold()));
    }
    if (PsetValue v = t.integer("MinAngle")) {
        stop->getItsMonitoringAngle()->setRMinAngle(*v);
        c.trace.debug(QStringLiteral(": dMinAngle = ") + QString::number(*v));
    }
    if (PsetValue v = t.integer("MaxAngle")) {
        stop->getItsMonitoringAngle()->setRMaxAngle(*v);
        c.trace.debug(QStringLiteral(": dMaxAngle = ") + QString::number(*v));
    }
    // Read once here because the current monitoring and the motor settings both depend on it.
    const PsetValue speedPercent = t.integer("Speed");
    if (c.current) {
        c.trace.debug(QStringLiteral(": MonitoringCurrent"));
        auto* current = new MonitoringCurrent();
        current->setDefault(c.tool, true);
        // Both lower bounds are set to 0 after the defaults, so the tool's own threshold and
        // minimum don't apply in this test.
        current->setRCurrentThreshold(0.0);
        current->setRMinCurrent(0.0);
        // Applies to unit numbers from 50 up, which includes the battery families set to 50. At a
        // Speed of 40, or with none set, the maximum current becomes 100; at exactly 100 the
        // tool's default stays.
        if (c.tuId > 49 && (!speedPercent || *speedPercent != 100.0))
            current->setRMaxCurrent(100.0);
        stop->addItsAdditionalMonitoringCondition(current);
    }
    if (c.secondSensor) {
        auto* secondSensor = new Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1);
        // The source and the mode are set after setDefault so that the defaults can't replace
        // them.
        secondSensor->setDefault(c.tool, false);
        secondSensor->setESource(2);
        secondSensor->setEMode(2);
        // Here 0 also means not set: a tolerance or threshold of 0 leaves the default, whereas the
        // plain integer keys above accept 0 as a real value.
        if (PsetValue v = t.positive(t.integer("TorqueConsistencyTol")))
            secondSensor->setRTorqueConsistencyTolerance(psetProductionScale(*v, c.referenceTorque));
        if (PsetValue v = t.positive(t.integer("AngleConsistencyTol")))
            secondSensor->setRAngleConsistencyTolerance(*v);
        if (PsetValue v = t.positive(t.integer("ConsistencyThreshold")))
            secondSensor->setRMonitoringThreshold(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": TorqueConsistencyTol: ")
                      + QString::number(secondSensor->getRTorqueConsistencyTolerance()));
        c.trace.debug(QStringLiteral(": AngleConsistencyTol: ")
                      + QString::number(secondSensor->getRAngleConsistencyTolerance()));
        c.trace.debug(QStringLiteral(": MonitoringThreshold: ")
                      + QString::number(secondSensor->getRMonitoringThreshold()));
        stop->addItsAdditionalMonitoringCondition(secondSensor);
    }
    if (c.pulse) {
        // Without a value the amplitude the tool gave the step stays.
        if (PsetValue v = t.real("PulseAmplitude"))
            step->setRPulseAmplitude(*v);
        c.trace.debug(QStringLiteral(": PulseAmplitude: ") + QString::number(step->getRPulseAmplitude()));
    } else {
        // Outside pulse mode the amplitude is cleared explicitly, as setDefault may have given the
        // step one.
        step->setRPulseAmplitude(0.0);
    }
    TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
    // The comparison is exact, so the table has to hold "reverse" in lower case; other text, or
    // none, selects direction 0.
    if (t.text("RotationDirection") == QLatin1String("reverse")) {
        c.trace.debug(QStringLiteral(": reverse direction"));
        motor->setTEnumRotationDirection(1);
    } else {
        motor->setTEnumRotationDirection(0);
    }
    if (angle) {
        if (PsetValue v = t.integer("TargetAngle")) {
            controlAngle->setRTargetAngle(*v);
            c.trace.debug(QStringLiteral(": dTargetAngle = ") + QString::number(*v));
        }
        // In angle mode the abort and maximum torques are cut down to whole numbers, so 37.8
        // becomes 37. This comes after the percentages are applied and also affects defaults that
        // the table left alone.
        stop->setRAbortTorque(std::floor(stop->getRAbortTorque()));
        stop->getItsMonitoringTorque()->setRMaxTorque(std::floor(stop->getItsMonitoringTorque()->getRMaxTorque()));
    } else if (PsetValue v = t.real("TargetTorque")) {
        // A target of 0 is replaced in pulse mode by half a percent of the reference torque, so
        // that the step still has a torque to reach. Without pulse mode the 0 is passed on.
        const double percent = *v == 0.0 && c.pulse ? 0.5 : *v;
        double target = psetProductionScale(percent, c.referenceTorque);
        c.trace.debug(QStringLiteral(": dTargetTorque = ") + QString::number(target));
        // A target above the tool's maximum is pulled back to just under it rather than refused:
        // with a maximum of 30, a target of 32 becomes 29.7. A target of exactly 30 is kept. The
        // log line shows the value before the cut.
        if (target > c.toolMaxTorque) {
            c.trace.debug(QStringLiteral("TargetTorque > MaximumTorque (crowfoot) : dTargetTorque = ")
                          + QString::number(target));
            target = c.toolMaxTorque * 0.99;
        }
        controlTorque->setRTargetTorque(target);
    }
    if (speedPercent) {
        // Rounded down to a whole number, so rounding can't lift the speed above the requested
        // share. For example, 333.3 becomes 333.
        const double speed = std::floor(psetProductionScale(*speedPercent, c.toolMaxSpeed));
        c.trace.debug(QStringLiteral(": dSpeed = %1 / %2").arg(c.toolMaxSpeed).arg(speed));
        // The model name is compared in upper case, so its spelling in the argument doesn't
        // matter. At 100 percent there is no slower test speed to shift down to, and such a tool
        // takes the same path as the others, with equal rundown and downshift speeds.
        if (c.toolModel.toUpper().contains(QLatin1String("TIRVO")) && *speedPercent != 100.0) {
            // A fast rundown, down-shifted to the test speed.
            motor->setRRundownSpeed(500.0);
            motor->setRDownshiftTorque(10.0);
            motor->setRDownshiftSpeed(speed);
        } else {
            motor->setRRundownSpeed(speed);
            motor->setRDownshiftSpeed(speed);
        }
    }
    if (PsetValue v = t.real("AccelerationTime")) {
        motor->setRTransitionTime(*v);
        c.trace.debug(QStringLiteral(": dAccelerationTime = ") + QString::number(*v));
    }
    // Ownership passes to the caller here, after the last point at which the function can fail.
    return step.release();
}

// The table only chooses between angle and torque; all further values are the tool's defaults.
// Keys such as Speed or MaxTorque therefore have no effect on a loosening step.
SpindleAction* psetProductionLooseningStep(const PsetProductionContext& c, const QString& strategy)
{
    c.trace.debug(QStringLiteral("create LooseningStep"));
    const bool angle = strategy == QLatin1String("angle");
    if (!angle && strategy != QLatin1String("torque")) {
        c.trace.debug(QStringLiteral(": error : this strategy is not yet managed for a loosening step : strategy = ")
                      + strategy);
        c.trace.debug(QStringLiteral(": error : itsLooseningStep is NULL !"));
        return nullptr;
    }
    // A plain pointer is enough, as no early return follows the allocation.
    auto* step = new LooseningStep(angle ? 1 : 0);
    step->setDefault(c.tool, false);
    return step;
}

// Takes no strategy argument, so the Strategy key has no effect on this type. Null is returned if
// the step lacks the expected stop condition or a motor control, and the unique_ptr then frees the
// step.
SpindleAction* psetProductionPrevailingStep(const PsetProductionContext& c)
{
    c.trace.debug(QStringLiteral("create PrevailingStep"));
    auto step = std::make_unique<PrevailingStep>(0);
    c.trace.debug(QStringLiteral(": update the cycle with :"));
    step->setDefault(c.tool, false);
    PrevailingStrategy* strategy = step->getItsPrevailingStrategy();
    // A missing strategy is turned into a null condition, and dynamic_cast gives null for null.
    // The single test below thus covers a missing strategy, a missing condition and one of another
    // type.
    auto* control = dynamic_cast<ControlPrevailing*>(strategy != nullptr ? strategy->getItsStopCondition() : nullptr);
    if (control == nullptr) {
        c.trace.debug(QStringLiteral(": error : pControlPrevailing is NULL !"));
        return nullptr;
    }
    const PsetProductionTable& t = c.table;
    // The maximum abort torque is a share of the tool's maximum torque, not of the reference torque.
    if (PsetValue v = t.integer("AbortMaxTorque")) {
        control->setRAbortTorqueMax(psetProductionScale(*v, c.toolMaxTorque));
        c.trace.debug(QStringLiteral(": dAbortTorqueMax = ") + QString::number(control->getRAbortTorqueMax()));
    }
    if (PsetValue v = t.integer("MaxTorque")) {
        control->getItsMonitoringTorque()->setRMaxTorque(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dMaxTorque = ")
                      + QString::number(control->getItsMonitoringTorque()->getRMaxTorque()));
    }
    // The same key sets the angle threshold of the monitoring in a tightening step; here it goes
    // to the threshold of the prevailing control.
    if (PsetValue v = t.integer("AngleThreshold")) {
        control->setRPrevailingThreshold(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dAngleThreshold = ") + QString::number(control->getRPrevailingThreshold()));
    }
    if (PsetValue v = t.integer("MinTorque")) {
        control->getItsMonitoringTorque()->setRMinTorque(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dMinTorque = ")
                      + QString::number(control->getItsMonitoringTorque()->getRMinTorque()));
    }
    // The lower abort limit is a share of the reference torque, unlike the upper one. With a
    // nominal reference the two percentages therefore have different bases.
    if (PsetValue v = t.integer("AbortMinTorque")) {
        control->setRAbortTorqueMin(psetProductionScale(*v, c.referenceTorque));
        c.trace.debug(QStringLiteral(": dAbortTorqueMin = ") + QString::number(control->getRAbortTorqueMin()));
    }
    if (PsetValue v = t.integer("StartAngle")) {
        control->setRStartValue(*v);
        c.trace.debug(QStringLiteral(": dStartAngle = ") + QString::number(*v));
    }
    if (PsetValue v = t.integer("EndAngle")) {
        control->setREndValue(*v);
        c.trace.debug(QStringLiteral(": dEndAngle = ") + QString::number(*v));
    }
    MotorCtrl* motor = step->getMotorCtrl();
    if (motor == nullptr) {
        c.trace.debug(QStringLiteral(": error : pMotorCtrl is NULL !"));
        return nullptr;
    }
    if (PsetValue v = t.real("AccelerationTime")) {
        motor->setRTransitionTime(*v);
        c.trace.debug(QStringLiteral(": dAccelerationTime = ") + QString::number(*v));
    }
    // This motor control gets a single speed, and unlike the tightening speed it is not rounded
    // down.
    if (PsetValue v = t.integer("Speed")) {
        motor->setRSpeed(psetProductionScale(*v, c.toolMaxSpeed));
        c.trace.debug(QStringLiteral(": dSpeed = ") + QString::number(motor->getRSpeed()));
    }
    return step.release();
}

} // namespace

// The returned cycle belongs to the caller, who has to delete it. Null comes back for a missing
// tool, an empty table, an excessive speed, a type or strategy without a builder, or a critical
// finding of the final check. A value of 0 for uiMaxTorque or uiMaxSpeed means that the tool's own
// figure is used.
Cycle* PsetUtils::createPSetForProductionTest(int iRefId, const QString& sToolModel, ToolParameters* pToolParameters,
                                              const QHash<QString, QString>& sHListParam, bool bCurrent,
                                              bool bSecondSensor, bool bPulse, uint32_t uiMaxTorque,
                                              uint32_t uiMaxSpeed, uint32_t uiTuId, uint32_t uiToolId)
{
    const PsetProductionTrace trace(getShortFunctionName(__PRETTY_FUNCTION__));
    trace.debug(QStringLiteral(": iRefId = ") + QString::number(iRefId));
    if (pToolParameters == nullptr) {
        trace.critical(QStringLiteral("error : pToolParameters is null"));
        return nullptr;
    }
    // Only a wholly empty table is refused here. In a partly filled one, absent keys leave the
    // defaults, apart from Type and, for tightening and loosening, Strategy, without which no step
    // can be built.
    if (sHListParam.isEmpty()) {
        trace.critical(QStringLiteral("error : sHListParam is empty"));
        return nullptr;
    }
    // The parts are held by unique_ptrs until they are handed to the cycle, so each early return
    // below frees what has been built so far.
    auto pset = std::make_unique<Cycle>();
    auto rotation = std::make_unique<RotationMacStep>();
    auto group = std::make_unique<GroupOfTools>();

    const PsetProductionTable table(sHListParam);
    bool idOk = false;
    // Parsed directly instead of through integer(), so -1 is kept as an ID here. Text that isn't a
    // whole number gives 0.
    const int psetId = table.text("PSetId").trimmed().toInt(&idOk, 10);
    pset->setIId(idOk ? psetId : 0);
    pset->setSDescription(OMString("Production test"));
    pset->getItsUniqueId().generate();

    // Lower-casing these three makes their comparisons independent of case, so "Tightening" and
    // "tightening" select the same builder.
    const QString type = table.lowerText("Type");
    const QString strategy = table.lowerText("Strategy");
    const QString battery = table.lowerText("BatteryType");
    trace.debug(QStringLiteral(": PSetId = ") + QString::number(pset->getIId()));
    trace.debug(QStringLiteral(": Type / StopCondition  = %1 / %2").arg(type, strategy));
    trace.debug(QStringLiteral(": PSetStartTorque = %1%").arg(psetProductionText(table.integer("PSetStartTorque"))));
    trace.debug(
        QStringLiteral(": MaxTorque(%) / MinTorque(%) = %1 / %2")
            .arg(psetProductionText(table.integer("MaxTorque")), psetProductionText(table.integer("MinTorque"))));
    trace.debug(QStringLiteral(": AbortTorque(%) / AbortMinTorque(%) / AbortMaxTorque(%) = %1 / %2 / %3")
                    .arg(psetProductionText(table.integer("AbortTorque")),
                         psetProductionText(table.integer("AbortMinTorque")),
                         psetProductionText(table.integer("AbortMaxTorque"))));
    trace.debug(QStringLiteral(": AngleThreshold = %1%").arg(psetProductionText(table.integer("AngleThreshold"))));
    trace.debug(QStringLiteral(": Angle min/max/abort = %1 / %2 / %3")
                    .arg(psetProductionText(table.integer("MinAngle")), psetProductionText(table.integer("MaxAngle")),
                         psetProductionText(table.integer("AbortAngle"))));
    trace.debug(QStringLiteral(": Angle target/start/end = %1 / %2 / %3")
                    .arg(psetProductionText(table.integer("TargetAngle")),
                         psetProductionText(table.integer("StartAngle")),
                         psetProductionText(table.integer("EndAngle"))));
    trace.debug(QStringLiteral(": MaximumTime / AccelerationTime / CurveTime = %1 / %2 / %3")
                    .arg(psetProductionText(table.integer("MaximumTime")),
                         psetProductionText(table.real("AccelerationTime")),
                         psetProductionText(table.positive(table.real("CurveTime")))));

    // The zeros are placeholders: the torques, the speed and the unit number are filled in below.
    // The step builders must not run before that, or their percentages would be taken of 0.
    PsetProductionContext context{trace, table, *pToolParameters, sToolModel, bCurrent, bSecondSensor, bPulse, 0, 0.0,
                                  0.0,   0.0};
    context.toolMaxTorque = uiMaxTorque != 0 ? static_cast<double>(uiMaxTorque)
                                             : pToolParameters->getToolMaximumTorque();
    // With a given maximum, the nominal torque is 90 percent of it, rounded down: 25 gives 22.5
    // and then 22. Rounding to a tenth first keeps a result that floating-point error left just
    // below a whole number from losing a full unit.
    const double nominalTorque = uiMaxTorque != 0 ? std::floor(std::round(uiMaxTorque * 90.0 / 100.0 * 10.0) / 10.0)
                                                  : pToolParameters->getToolNominalTorque();
    trace.debug(QStringLiteral(": ToolTorque min/nominal/max = %1 / %2 / %3")
                    .arg(pToolParameters->getToolMinimumTorque())
                    .arg(nominalTorque)
                    .arg(context.toolMaxTorque));
    context.referenceTorque = context.toolMaxTorque;
    if (table.text("TargetTorqueSource") == QLatin1String("nominal")) {
        context.referenceTorque = nominalTorque;
        // A nominal torque of 0 would turn each percentage of it into 0. This also happens with a
        // small given maximum: 1 gives 0.9, which is rounded down to 0, and the reference then
        // becomes 0.9 of the maximum without rounding.
        if (nominalTorque == 0.0) {
            trace.debug(QStringLiteral("ToolNominalTorque = 0, use ToolMaximumTorque"));
            context.referenceTorque = context.toolMaxTorque * 0.9;
        }
    }
    trace.debug(QStringLiteral(": ToolTorqueRef / TargetTorque(%) = %1 / %2%")
                    .arg(context.referenceTorque)
                    .arg(psetProductionText(table.real("TargetTorque"))));
    // The tool is asked only if the caller gave no speed. The flag is false just for a BatteryType
    // of 18v, in upper or lower case, and true if the key is missing.
    context.toolMaxSpeed = uiMaxSpeed != 0
                               ? static_cast<double>(uiMaxSpeed)
                               : getToolMaximumValueOnOutput(pToolParameters, battery != QLatin1String("18v"));
    trace.debug(QStringLiteral(": ToolMaxSpeed / speed(%) = %1 / %2%")
                    .arg(context.toolMaxSpeed)
                    .arg(psetProductionText(table.integer("Speed"))));

    // The tool cannot turn faster than its maximum output speed.
    if (PsetValue speed = table.integer("Speed")) {
        const double requested = psetProductionScale(*speed, context.toolMaxSpeed);
        // Loosening is exempt because its builder doesn't read Speed, so an excessive value there
        // never reaches the motor. For the other types the PSet is refused, not capped as an
        // excessive target torque is.
        if (type != QLatin1String("loosening") && requested > context.toolMaxSpeed) {
            trace.critical(QStringLiteral("error : Speed above the tool's maximum speed : %1 / %2")
                               .arg(requested)
                               .arg(context.toolMaxSpeed));
            return nullptr;
        }
    }

    uint32_t tuId = uiTuId;
    uint32_t toolId = uiToolId;
    const QString lowerModel = sToolModel.toLower();
    // A model name containing one of the fragments overrides both numbers passed by the caller.
    // This has to happen before the numbers are used, since the context, the enabled spindle, the
    // tool group, the spindle reference and the final check all have to agree on them.
    for (const char* family : kPsetProductionBatteryFamilies) {
        if (lowerModel.contains(QLatin1String(family))) {
            tuId = 50;
            toolId = 50;
        }
    }
    context.tuId = tuId;
    rotation->setSEnabledSpindle(OMString(QByteArray::number(toolId).constData()));
    trace.debug(QStringLiteral("add ListOfTools"));
    group->setListOfTools(OMList<uint32_t>{toolId});
    pset->addItsGroupOfTools(group.release());

    SpindleAction* step = nullptr;
    if (type == QLatin1String("tightening"))
        step = psetProductionTighteningStep(context, strategy);
    else if (type == QLatin1String("loosening"))
        step = psetProductionLooseningStep(context, strategy);
    else if (type == QLatin1String("prevailing"))
        step = psetProductionPrevailingStep(context);
    else
        trace.debug(QStringLiteral(": step is not yet managed : sType = ") + type);
    // Covers an unknown type as well as a builder that gave up; the cycle and the rotation step
    // are freed on return.
    if (step == nullptr)
        return nullptr;
    rotation->addItsSpindleAction(step);
    rotation->setBStoreResults(true);
    // The same step is given to the rotation and to this entry, which ties the tool number to the
    // action that the tool carries out.
    auto* reference = new IdBroche(static_cast<int32_t>(toolId));
    reference->setItsSpindleAction(step);
    rotation->addItsIdBroche(reference);
    // The plain pointer is kept because the unique_ptr is empty after release, and the step is
    // still needed for the maximum time below.
    RotationMacStep* rotationStep = rotation.release();
    pset->addItsMacStep(rotationStep);
    if (PsetValue maximumTime = table.integer("MaximumTime")) {
        trace.debug(QStringLiteral(": iMaximumTime = ") + QString::number(*maximumTime));
        updateMaximumTime(rotationStep, static_cast<int>(*maximumTime));
    }

    // If no block is created, the start torque, curve, tube nut and pulse settings are skipped,
    // and the cycle goes on to the check without them.
    if (CycleParameterPerSpindle* block = createNewCycleParameterPerSpindle(
            -1, static_cast<int>(tuId), static_cast<int>(toolId), pToolParameters, 0)) {
        if (PsetValue v = table.integer("PSetStartTorque")) {
            block->getItsMeasurementControl().setRCycleStartTorque(psetProductionScale(*v, context.referenceTorque));
            trace.debug(QStringLiteral(": dPSetStartTorque = ")
                        + QString::number(block->getItsMeasurementControl().getRCycleStartTorque()));
        }
        // A curve time of 0 or less counts as not set. The start torque is changed only together
        // with the time, so otherwise both curve defaults stay.
        if (PsetValue v = table.positive(table.real("CurveTime"))) {
            block->getItsCurveParameters().setRStartTorque(0.0);
            block->getItsCurveParameters().setRTime(*v);
        }
        if (sToolModel.contains(QLatin1String("TIRVOA")) && table.text("RotationDirection") == QLatin1String("reverse"))
            block->getItsCalibrationFactorsParameters().setTRunReverseDirection(0);
        trace.debug(QStringLiteral(": TRunReverseDirection = ")
                    + QString::number(block->getItsCalibrationFactorsParameters().getTRunReverseDirection()));
        const ToolAccessoryConfiguration& accessory = pToolParameters->getItsToolAccessoryConfiguration();
        // The index speed and torque come from the tool's accessory configuration, not from the
        // table, and are set only for a tool equipped with a tube nut.
        if (accessory.getIsToolEquippedOfATubeNut()) {
            ReindexTubenutParam reindex;
            reindex.setRIndexSpeed(accessory.getRIndexSpeed());
            reindex.setUiIndexTorque(accessory.getUiIndexTorque());
            block->setItsReindexTubenutParam(&reindex);
            trace.debug(QStringLiteral("indexSpeed = ") + QString::number(accessory.getRIndexSpeed()));
            trace.debug(QStringLiteral("indexTorque = ") + QString::number(accessory.getUiIndexTorque()));
        }
        pset->addItsCycleParameterPerSpindle(block);
        if (bPulse) {
            // Read in pulse mode only. Without a value the threshold that the block already has
            // stays, and the log line shows whichever applies.
            if (PsetValue v = table.real("PulseThreshold"))
                block->getItsMeasurementControl().setRPulseThreshold(psetProductionScale(*v, context.referenceTorque));
            trace.debug(QStringLiteral(": PulseThreshold: ")
                        + QString::number(block->getItsMeasurementControl().getRPulseThreshold()));
        }
    }

    // The values of the table against the tool: a PSet the tool cannot run is not handed out.
    CheckReport report;
    bool jogChecked = false;
    // Runs last because it has to see the finished cycle, including the values from the table and
    // the per-spindle block. It uses toolId after the battery override, the number under which the
    // group was filed.
    pset->checkToolCharacteristics(toolId, *pToolParameters, report, jogChecked, false);
    if (report.isCritical()) {
        // Only critical findings are logged and lead to a refusal; if the report isn't critical,
        // lesser findings pass without a log line.
        for (const CheckMsg* finding : report.getItsCheckMsg())
            if (finding != nullptr && finding->isCritical())
                trace.critical(QStringLiteral("error : parameter %1 out of the tool's limits : %2 to %3")
                                   .arg(finding->getIParameterId())
                                   .arg(finding->getRMinValue())
                                   .arg(finding->getRMaxValue()));
        return nullptr;
    }

    // The markup serves the log alone. If Store fails, the text is left out and the cycle is still
    // returned.
    MarkUpPSBuffer markup;
    if (pset->Store(&markup) == 0)
        trace.debug(QStringLiteral("sMarkup :\n") + QString::fromUtf8(markup.getBuffer().c_str()));
    return pset.release();
}
