// StopCondition: base of the stop-condition classes (the Control classes): the target and abort limits of one
// step of a tightening program, its embedded angle and torque monitoring, its list of additional monitoring
// conditions (owned, each linked back) and the link to the strategy that owns it.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "framework/OMList.h"
#include "serialization/SerializableTreeComparison.h"

#include <cstdint>

class Strategy;

class StopCondition : public SerializableTable<StopCondition, SerializableCompatiblePersistentItem> {
public:
    ~StopCondition() override;

    static void declareTable(SerializableClassTable<StopCondition>& table);

    // The embedded monitorings are reset before they are read into; an unknown composition or class is
    // refused with a line on standard output.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    // ---- Kind, strategy link -------------------------------------------------------------------------------
    virtual int32_t getType() const = 0;
    virtual StopCondition* clone() const = 0;
    virtual void setDefault(const ToolParameters& tool, bool flag) = 0;
    // Whether the step asks for synchronisation (the torque controls answer their flag).
    virtual bool isSynchronised() const { return false; }
    // Tests the values against the tool and the spindle, then places the check context in the monitoring
    // conditions and runs their checks (embedded angle, embedded torque, the list).
    virtual void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                       CheckReport& report, bool reportOk);
    // True for the same object, or another of the same class with equal stored attributes (numbers compared
    // exactly), identical embedded monitorings and additional lists holding identical conditions in any order.
    virtual bool isIdentical(const StopCondition* other) const;
    bool isDifferent(const StopCondition* other) const { return !isIdentical(other); }
    // The base part of other: abort limits, ResetNbPulses, the embedded monitorings and clones of its
    // additional monitoring conditions. The strategy link is kept.
    void copy(const StopCondition& other);

    Strategy* getItsStrategy() const { return itsStrategy; }
    // Links both sides: s then holds this stop condition (the one it held loses its link); the strategy this
    // one was linked to holds none. Null only unlinks this side and the strategy's.
    void setItsStrategy(Strategy* s);
    void _setItsStrategy(Strategy* s) { itsStrategy = s; }
    void _clearItsStrategy() { itsStrategy = nullptr; }
    // The owning strategy's kind and step kind (-1 without), and whether it is a prevailing strategy.
    int32_t getStrategyType() const;
    int32_t getStepType() const;
    bool isPrevailingStrategy() const;

    // ---- Values by parameter id ------------------------------------------------------------------------------
    // Writes the value of that id with the conversion of its attribute; false (nothing changed) when the
    // condition does not answer the id: its own ids (up to 451), then the embedded angle and torque monitoring,
    // then the first listed condition of a kind the class searches that knows the id.
    bool findAndSet(const int32_t& id, const double& value);
    // Reads it; false (value untouched) when not answered or an enumeration is beyond its readable values.
    bool find(const int32_t& id, double& value) const;
    bool find(const int32_t& id, int32_t& value) const;

    // ---- Monitoring conditions -----------------------------------------------------------------------------
    MonitoringAngle* getItsMonitoringAngle() { return &itsMonitoringAngle; }
    const MonitoringAngle* getItsMonitoringAngle() const { return &itsMonitoringAngle; }
    MonitoringTorque* getItsMonitoringTorque() { return &itsMonitoringTorque; }
    const MonitoringTorque* getItsMonitoringTorque() const { return &itsMonitoringTorque; }

    const OMList<MonitoringCondition*>& getItsAdditionalMonitoringCondition() const
    {
        return itsAdditionalMonitoringCondition;
    }
    // Takes m over (from another stop condition too) and appends it.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);
    // Unlinks m and takes it off the list, without deleting it.
    void removeItsAdditionalMonitoringCondition(MonitoringCondition* m);
    // The list alone, without touching m's link (the monitoring side of the association).
    void _addItsAdditionalMonitoringCondition(MonitoringCondition* m) { itsAdditionalMonitoringCondition.add(m); }
    void _removeItsAdditionalMonitoringCondition(MonitoringCondition* m) { itsAdditionalMonitoringCondition.remove(m); }
    // The first listed condition of that kind, or null (the embedded ones are not searched).
    MonitoringCondition* findItsAdditionalMonitoringCondition(Enum_MonitoringCondition kind) const;
    // Unlinks and takes off the first listed condition of that kind, without deleting it; returns it or null.
    MonitoringCondition* removeAdditionalMonitoringConditionOfType(Enum_MonitoringCondition kind);
    void deleteAllAdditionalMonitoringConditions();

    // A new unowned monitoring condition of the named class, or null for a name that is none of them.
    static MonitoringCondition* createMonitoringCondition(const OMString& className);
    // The line written on standard output for a composition that cannot be read.
    static void printRefusedComposition(const OMString& sCompName, const OMString& className);

    MODEL_ATTRIBUTE(bool, ResetNbPulses, ResetNbPulses)
    MODEL_ATTRIBUTE(double, rAbortAngle, RAbortAngle)
    MODEL_ATTRIBUTE(double, rAbortTorque, RAbortTorque)

protected:
    StopCondition();

    // Runs the checks of the embedded angle and torque monitoring, then of the listed conditions; place
    // sets the context of each listed condition just before its check.
    template <typename Place>
    void checkMonitorings(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                          CheckReport& report, bool reportOk, Place place)
    {
        itsMonitoringAngle.check(tool, spindle, result, report, reportOk);
        itsMonitoringTorque.check(tool, spindle, result, report, reportOk);
        checkAdditionalMonitorings(tool, spindle, result, report, reportOk, place);
    }
    template <typename Place>
    void checkAdditionalMonitorings(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                    int32_t& result, CheckReport& report, bool reportOk, Place place)
    {
        for (MonitoringCondition* m : itsAdditionalMonitoringCondition) {
            place(*m);
            m->check(tool, spindle, result, report, reportOk);
        }
    }
    // The comparison of the classes whose type test accepts derived classes: other is a C (or derives from
    // it) and equal in every row of C and of the levels below it.
    template <typename C>
    static bool identicalAs(const C& self, const StopCondition* other)
    {
        if (other == &self)
            return true;
        const C* same = dynamic_cast<const C*>(other);
        if (same == nullptr)
            return false;
        const SerializableTreeComparison cmp(self, *same);
        return C::levelEqual(self, *same, cmp);
    }
    // The class's own ids; the base answers 400, 401 and 451.
    virtual ConditionParameter ownParameterById(int32_t id) const;
    // Whether the list walk asks listed conditions of that kind.
    virtual bool searchesKind(int32_t kind, bool reading) const;
    // The kinds the self-tap and prevailing controls search: a listed angle monitoring (on reading only) and the
    // kinds of the base but stick-slip and torque-rate monitorings.
    static bool searchesWithoutRates(int32_t kind, bool reading);
    // Logs an id up to 451 that the class does not answer (the base on writing and reading).
    virtual void logUnknownParameter(int32_t id, bool writing) const;
    // The lookup of an id: own ids, embedded monitorings, then the list.
    virtual ConditionParameter parameterLookup(int32_t id, bool reading) const;
    // The embedded monitorings and the list alone.
    ConditionParameter monitoringParameter(int32_t id, bool reading) const;

    // setDefault of the embedded monitorings, then of the listed ones in list order.
    void setDefaultEmbeddedMonitorings(const ToolParameters& tool, bool flag);
    void setDefaultAdditionalMonitorings(const ToolParameters& tool, bool flag);

private:
    OMList<MonitoringCondition*> itsAdditionalMonitoringCondition;
    MonitoringAngle itsMonitoringAngle;
    MonitoringTorque itsMonitoringTorque;
    Strategy* itsStrategy = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(StopCondition)
