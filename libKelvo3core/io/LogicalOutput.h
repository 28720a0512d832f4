// LogicalOutput: a logical bit whose events are output events (IO_OUT codes), with a behaviour, its time and a
// light colour (the colour takes no part in the comparison). Not thread-safe: a plain value.
#pragma once

#include "io/LogicalBit.h"

class LogicalOutput : public SerializableTable<LogicalOutput, LogicalBit> {
public:
    LogicalOutput() { construct(0); }
    explicit LogicalOutput(int32_t bit) { construct(bit); }
    LogicalOutput(const LogicalOutput& other) : LogicalOutput() { *this = other; }
    LogicalOutput& operator=(const LogicalOutput& other)
    {
        if (&other != this) {
            assignBit(other);
            rBehaviourTime = other.rBehaviourTime;
            tBehaviour = other.tBehaviour;
            tLightColor = other.tLightColor;
        }
        return *this;
    }
    bool operator==(const LogicalOutput& other) const
    {
        return equalsBit(other) && rBehaviourTime == other.rBehaviourTime && tBehaviour == other.tBehaviour;
    }
    bool operator!=(const LogicalOutput& other) const { return !(*this == other); }

    static void declareTable(SerializableClassTable<LogicalOutput>& table)
    {
        typedef LogicalOutput C;
        table.name("LogicalOutput")
            .attribute(100, "rBehaviourTime", &C::rBehaviourTime, 0.0)
            .attribute(101, "tBehaviour", &C::tBehaviour, 0)
            .attribute(102, "tLightColor", &C::tLightColor, 0)
            .notCompared();
    }

    void serializeAttributes(SerializerForAttributes& s) const override
    {
        LogicalBit::serializeAttributes(s);
        classTable().writeAttributes(*this, s);
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        LogicalBit::unserializeAttributes(u);
        classTable().readAttributes(*this, u);
    }

    // True when one of the bit's events is that output code on that unit and spindle.
    virtual bool isEventAssigned(const int32_t& event, int32_t tighteningUnit, int32_t spindle) const
    {
        for (const IOEvent* e : getItsIOEvent()) {
            if (e->getTOEvent() == event && e->getITighteningUnit() == tighteningUnit && e->getISpindle() == spindle)
                return true;
        }
        return false;
    }

    MODEL_ATTRIBUTE(double, rBehaviourTime, RBehaviourTime)
    MODEL_ATTRIBUTE(int32_t, tBehaviour, TBehaviour)
    MODEL_ATTRIBUTE(int32_t, tLightColor, TLightColor)

private:
    void construct(int32_t bit)
    {
        constructed(bit);
        rBehaviourTime = 5.0;
    }
};

SERIALIZABLE_TABLE_EXTERN(LogicalOutput)
