// StartByNumber: the start condition that fires when the number of its own process is asked for from its
// configured source (eSource, a SOURCE_AP value, 0 = SOURCE_IO). Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartConditionSimple.h"

class StartByNumber : public SerializableTable<StartByNumber, StartConditionSimple> {
public:
    StartByNumber()
    {
        tClassType = START_BY_NUMBER;
        resetToDefault();
    }
    StartByNumber(const StartByNumber& other) : StartByNumber() { *this = other; }
    StartByNumber& operator=(const StartByNumber& other);
    // Its comparison (the shared part with the AP number), which the table gives too; kept beside the copy.
    bool operator==(const StartByNumber& other) const { return isEqual(&other); }
    bool operator!=(const StartByNumber& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<StartByNumber>& table)
    {
        table.name("StartByNumber")
            .checked<int32_t>(101, "eSource", &StartByNumber::eSource, 0, {-1, 15, "SOURCE_AP", "SOURCE_IO"});
    }

    StartCondition* clone() const override { return new StartByNumber(*this); }
    StartCondition* createCondition() const override { return new StartByNumber(); }
    // Under the mutex: fires when started, from eSource, with a number other than 0 that is the process's.
    bool evaluateNumber(int32_t source, uint32_t number) override;
    bool getStartNumberSource(int32_t& source) const override
    {
        source = eSource;
        return true;
    }
    bool isEqual(const StartCondition* other) const override;

    MODEL_ATTRIBUTE(int32_t, eSource, ESource)
};

SERIALIZABLE_TABLE_EXTERN(StartByNumber)
