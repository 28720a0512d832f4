// EmbeddedTorqueTransducer: a torque transducer built into a tool, with two sets of calibration data (the
// Cx4 set is used when bUseCx4Data is set). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "utilities/TimeValue.h"

class EmbeddedTorqueTransducer {
public:
    EmbeddedTorqueTransducer() : rCalibrationValue(0.0), rCalibrationValueCx4(0.0), bUseCx4Data(false) {}
    virtual ~EmbeddedTorqueTransducer() = default;

    MODEL_ATTRIBUTE(double, rCalibrationValue, RCalibrationValue)
    MODEL_ATTRIBUTE(double, rCalibrationValueCx4, RCalibrationValueCx4)
    MODEL_ATTRIBUTE(bool, bUseCx4Data, BUseCx4Data)

    const TimeValue& getTorqueLastCalibrationDate() const { return TorqueLastCalibrationDate; }
    void setTorqueLastCalibrationDate(const TimeValue& value) { TorqueLastCalibrationDate = value; }
    const TimeValue& getTorqueLastCalibrationDateCx4() const { return TorqueLastCalibrationDateCx4; }
    void setTorqueLastCalibrationDateCx4(const TimeValue& value) { TorqueLastCalibrationDateCx4 = value; }

    // The last calibration date of the set in use.
    const TimeValue& getLastCalibrationDate() const
    {
        return bUseCx4Data ? TorqueLastCalibrationDateCx4 : TorqueLastCalibrationDate;
    }
    // The calibration value of the set in use.
    double getCalibrationValue() const { return bUseCx4Data ? rCalibrationValueCx4 : rCalibrationValue; }

private:
    TimeValue TorqueLastCalibrationDate;
    TimeValue TorqueLastCalibrationDateCx4;
};
