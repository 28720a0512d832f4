/*
 * Runs the loosening after a NOK through a jog motor control held by value, and reads stored steps
 * that name this part by the class MotorCtrl. Such a read goes through three calls in order: a
 * temporary object is handed out, its values are copied into the step once filled, and it is
 * released when the whole read is done. Other compositions take the base class's path.
 */
#include "pset/LooseningOnNOKStep.h"

namespace {
constexpr const char* kMotorCtrl = "itsMotorCtrl";
} // namespace

void LooseningOnNOKStep::declareTable(SerializableClassTable<LooseningOnNOKStep>& table)
{
    table.name("LooseningOnNOKStep").compositionByValue(kMotorCtrl, &LooseningOnNOKStep::itsMotorCtrl);
}

Serializable* LooseningOnNOKStep::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                   unsigned index, bool& toBeFilled)
{
    if (index == 0 && sCompName == OMString(kMotorCtrl) && className == OMString("MotorCtrl")) {
        // Starts from the values held, so that what the stored object lacks keeps them.
        auto* read = new MotorCtrl();
        // Only the common motor control attributes can be seeded here, since the temporary object
        // has no jog fields.
        read->copyAttributesFrom(itsMotorCtrl);
        toBeFilled = true;
        return read;
    }
    return SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl>::unserializeGetCompositionPointer(
        sCompName, className, index, toBeFilled);
}

bool LooseningOnNOKStep::unserializeFillMap(const OMString& sCompName, Serializable* object)
{
    auto* read = dynamic_cast<MotorCtrl*>(object);
    if (sCompName != OMString(kMotorCtrl) || read == nullptr)
        return SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl>::unserializeFillMap(sCompName, object);
    // The qualified call copies at the MotorCtrl level, so the jog angle, repetitions and other
    // jog fields of the step keep their values.
    itsMotorCtrl.SerializableTable<MotorCtrl, SerializableCompatiblePersistentItem>::copyAttributesFrom(*read);
    // The step takes ownership here, and any object kept from an earlier fill is deleted.
    itsMotorCtrlRead.reset(read);
    return true;
}

void LooseningOnNOKStep::unserializeIsDone()
{
    SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl>::unserializeIsDone();
    // Released after the base class has finished, so the object outlives that last stage of the
    // read.
    itsMotorCtrlRead.reset();
}

void LooseningOnNOKStep::resetToDefault()
{
    SerializableTable<LooseningOnNOKStep, SpindleActionWithMotorCtrl>::resetToDefault();
    // Follows the base reset so that kind 5 is what remains.
    itsMotorCtrl.setTEnumSpindleAction(5);
}

bool LooseningOnNOKStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    // The last argument asks for the jog angle of 30.
    itsMotorCtrl.setDefault(tool, keepPulseValues, true);
    return result;
}

void LooseningOnNOKStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                                   int32_t& codes, CheckReport& report, bool reportOk)
{
    if (!refusedWithTubeNut(tool, codes, report, "LooseningOnNOKStep.cpp", "checkAdditionalParameters",
                            "loosening on NOK step is disabled with tubenut tool !"))
        itsMotorCtrl.check(tool, spindle, codes, report, reportOk);
}

bool LooseningOnNOKStep::findInParts(const int32_t& id, double& value) const
{
    // An id above the motor control's range gives false without a lookup.
    return id <= kLastMotorCtrlId && itsMotorCtrl.find(id, value);
}

bool LooseningOnNOKStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return id <= kLastMotorCtrlId && itsMotorCtrl.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(LooseningOnNOKStep)
