// Strategy: what a step of a tightening program is (its step kind and strategy kind) and the owner of the
// step's stop condition, kept linked back to it. Each strategy class accepts only some stop-condition classes
// when it is read.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <vector>

class CheckReport;
class CycleParameterPerSpindle;
class MonitoringCondition;
class StopCondition;
class ToolParameters;

class Strategy : public SerializableTable<Strategy, SerializableCompatiblePersistentItem> {
public:
    ~Strategy() override;

    static void declareTable(SerializableClassTable<Strategy>& table);

    // Any composition other than an accepted stop condition under "itsStopCondition" leaves none.
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

    virtual Strategy* clone() const = 0;
    // 0 tightening, 1 self-tap, 2 loosening, 4 prevailing, 8 external tool, 9 brake, 10 residual torque/angle.
    virtual int32_t getStepKind() const = 0;
    virtual int32_t getStrategyType() const = 0;
    virtual bool isPrevailingStrategy() const { return false; }
    virtual bool getSynchronisation() const = 0;
    // The class names of the stop conditions this strategy takes when read.
    virtual std::vector<const char*> getAcceptedStopConditions() const = 0;
    bool acceptsStopCondition(const OMString& className) const;

    StopCondition* getItsStopCondition() const { return itsStopCondition; }
    // Binds both sides: s leaves the strategy that held it; the stop condition held before is unbound, not
    // deleted (its disposal is the caller's). Null only unbinds.
    void setItsStopCondition(StopCondition* s);
    // The strategy side alone (the stop condition keeps both sides in step through it).
    void _setItsStopCondition(StopCondition* s);
    void _clearItsStopCondition() { itsStopCondition = nullptr; }
    // Deletes the stop condition held.
    void deleteItsStopCondition();
    // The stop condition's kind, -1 without one.
    int32_t getStopConditionType() const;

    // A value of the stop condition by parameter id, answered by the stop condition's own lookup when this
    // strategy reaches stop conditions of its kind; false (value untouched, nothing written) without a stop
    // condition or for a kind the strategy does not reach.
    virtual bool find(const int32_t& id, double& value) const;
    virtual bool find(const int32_t& id, int32_t& value) const;
    virtual bool findAndSet(const int32_t& id, const double& value);

    // Forwarded to the stop condition; nothing without one.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk);
    void setDefault(const ToolParameters& tool, bool flag);
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

    // Same class, step kind, strategy kind and stop-condition kind, then identical stop conditions (or none
    // on both sides).
    bool isIdentical(const Strategy& other) const;
    // The comparison of the strategies is isIdentical: the step kind of a tightening strategy is held outside
    // the stored attributes, so the table's equality alone would not see it.
    bool operator==(const Strategy& other) const { return isIdentical(other); }
    bool operator!=(const Strategy& other) const { return !isIdentical(other); }

protected:
    Strategy() = default;
    // Whether the values of a stop condition of that kind are reached through this strategy.
    virtual bool routesStopConditionKind(int32_t /*kind*/) const { return false; }
    // The stop condition held when its kind is routed, else null.
    StopCondition* routedStopCondition() const;
    // Deletes the stop condition held, then binds a clone of other's.
    void assignFrom(const Strategy& other);
    // Synchronisation as the stop condition asks it (false without one).
    bool stopConditionSynchronisation() const;

private:
    StopCondition* itsStopCondition = nullptr;
};

// The copy of a strategy class: a default object, then the stop condition of other cloned and bound.
#define STRATEGY_COPY(Class) \
    Class(const Class& other) : Class() \
    { \
        assignFrom(other); \
    } \
    Class& operator=(const Class& other) \
    { \
        assignFrom(other); \
        return *this; \
    } \
    Strategy* clone() const override \
    { \
        return new Class(*this); \
    }

SERIALIZABLE_TABLE_EXTERN(Strategy)
