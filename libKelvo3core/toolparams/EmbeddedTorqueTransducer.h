// EmbeddedTorqueTransducer: a torque transducer built into a tool: calibration values, dates and tightening
// counts in two sets (the Cx4 set is the one in use when bUseCx4Data is set), its two-stage amplifier, offset
// and span references and a linearisation table; computes the amplifier gain from gain tables shared by all
// transducers, and the theoretical span. Loading merges into what the record holds (the reset before reading
// does nothing); clear zeroes all but the linearisation table and the set selection.
// Not thread-safe: a plain value; the shared gain tables take no lock (nothing changes them while tools are
// read).
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class EmbeddedTorqueTransducer
    : public SerializableTable<EmbeddedTorqueTransducer, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kLinearizationSize = 5;
    static constexpr uint32_t kFirstStageGains = 128;
    static constexpr uint32_t kSecondStageGains = 8;

    EmbeddedTorqueTransducer() { classTable().reset(*this); }
    ~EmbeddedTorqueTransducer() override = default;

    static void declareTable(SerializableClassTable<EmbeddedTorqueTransducer>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Dates to time 0, calibration values, counts and amplifier values to 0; the linearisation table and the
    // set selection are kept.
    void clear();
    // "EmbeddedTorqueTransducer", one "  <name> : <value>" line per value, the gain and the two spans.
    OMString dump() const;

    // Element index (0 to 4) of the linearisation table; 0 outside (and nothing stored).
    double getArLinearizationCoeff(uint32_t index) const;
    void setArLinearizationCoeff(uint32_t index, double value);
    uint32_t getAuiLinearizationInterValue(uint32_t index) const;
    void setAuiLinearizationInterValue(uint32_t index, uint32_t value);

    const TimeValue& getTorqueLastCalibrationDate() const { return TorqueLastCalibrationDate; }
    void setTorqueLastCalibrationDate(const TimeValue& value) { TorqueLastCalibrationDate = value; }
    const TimeValue& getTorqueLastCalibrationDateCx4() const { return TorqueLastCalibrationDateCx4; }
    void setTorqueLastCalibrationDateCx4(const TimeValue& value) { TorqueLastCalibrationDateCx4 = value; }
    const TimeValue& getTorqueNextCalibrationDate() const { return TorqueNextCalibrationDate; }
    void setTorqueNextCalibrationDate(const TimeValue& value) { TorqueNextCalibrationDate = value; }
    const TimeValue& getTorqueNextCalibrationDateCx4() const { return TorqueNextCalibrationDateCx4; }
    void setTorqueNextCalibrationDateCx4(const TimeValue& value) { TorqueNextCalibrationDateCx4 = value; }

    // The values of the set in use.
    double getCalibrationValue() const { return bUseCx4Data ? rCalibrationValueCx4 : rCalibrationValue; }
    void setCalibrationValue(double value) { (bUseCx4Data ? rCalibrationValueCx4 : rCalibrationValue) = value; }
    const TimeValue& getLastCalibrationDate() const
    {
        return bUseCx4Data ? TorqueLastCalibrationDateCx4 : TorqueLastCalibrationDate;
    }
    void setLastCalibrationDate(const TimeValue& value)
    {
        (bUseCx4Data ? TorqueLastCalibrationDateCx4 : TorqueLastCalibrationDate) = value;
    }
    const TimeValue& getNextCalibrationDate() const
    {
        return bUseCx4Data ? TorqueNextCalibrationDateCx4 : TorqueNextCalibrationDate;
    }
    void setNextCalibrationDate(const TimeValue& value)
    {
        (bUseCx4Data ? TorqueNextCalibrationDateCx4 : TorqueNextCalibrationDate) = value;
    }
    uint32_t getTightsAtCalibration() const { return bUseCx4Data ? uiTightsAtCalibrationCx4 : uiTightsAtCalibration; }
    void setTightsAtCalibration(uint32_t value)
    {
        (bUseCx4Data ? uiTightsAtCalibrationCx4 : uiTightsAtCalibration) = value;
    }

    // The product of the two stage gains of the battery or the other tables; 1.0 when a stage index is out of
    // its table (65535: no gain set).
    double getAmplifierGain(bool isBatteryTool) const;
    // trunc(gain x k x 4095 / 3.3) with the non-battery gain, k 0.010132 for generation 1 (V7 tools and
    // later), 0.01348 otherwise (the form without argument).
    int32_t getTheoricalSpan(int32_t generation) const;
    int32_t getTheoricalSpan() const { return getTheoricalSpan(0); }

    // The shared gain tables; an index outside the table reads 0 and stores nothing.
    static double getBTFirstStageGain(uint32_t index);
    static void setBTFirstStageGain(uint32_t index, double value);
    static double getBTSecondStageGain(uint32_t index);
    static void setBTSecondStageGain(uint32_t index, double value);
    static double getFirstStageGain(uint32_t index);
    static void setFirstStageGain(uint32_t index, double value);
    static double getSecondStageGain(uint32_t index);
    static void setSecondStageGain(uint32_t index, double value);

    MODEL_ATTRIBUTE(double, rCalibrationValue, RCalibrationValue)
    MODEL_ATTRIBUTE(double, rCalibrationValueCx4, RCalibrationValueCx4)
    MODEL_ATTRIBUTE(double, rInitialCalibrationValue, RInitialCalibrationValue)
    MODEL_ATTRIBUTE(uint32_t, uiTightsAtCalibration, UiTightsAtCalibration)
    MODEL_ATTRIBUTE(uint32_t, uiTightsAtCalibrationCx4, UiTightsAtCalibrationCx4)
    MODEL_ATTRIBUTE(uint16_t, usAmplifierFirstStageGain, UsAmplifierFirstStageGain)
    MODEL_ATTRIBUTE(uint16_t, usAmplifierOffset, UsAmplifierOffset)
    MODEL_ATTRIBUTE(uint16_t, usAmplifierSecondStageGain, UsAmplifierSecondStageGain)
    MODEL_ATTRIBUTE(uint16_t, usMaxOffsetTolerance, UsMaxOffsetTolerance)
    MODEL_ATTRIBUTE(uint16_t, usMinOffsetTolerance, UsMinOffsetTolerance)
    MODEL_ATTRIBUTE(uint16_t, usSpanReference, UsSpanReference)
    MODEL_ATTRIBUTE(uint16_t, usSpanTolerance, UsSpanTolerance)
    MODEL_ATTRIBUTE(bool, bUseCx4Data, BUseCx4Data)

private:
    double arLinearizationCoeff[kLinearizationSize];
    uint32_t auiLinearizationInterValue[kLinearizationSize];
    TimeValue TorqueLastCalibrationDate;
    TimeValue TorqueLastCalibrationDateCx4;
    TimeValue TorqueNextCalibrationDate;
    TimeValue TorqueNextCalibrationDateCx4;
};

SERIALIZABLE_TABLE_EXTERN(EmbeddedTorqueTransducer)
