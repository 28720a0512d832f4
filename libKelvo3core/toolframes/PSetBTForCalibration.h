// PSetBTForCalibration: one program a battery tool offers for calibration: its number (the key of its entry in
// PSetBTForCalibrationList) and its description.
// Plain value; not thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class PSetBTForCalibration {
public:
    PSetBTForCalibration() = default;
    explicit PSetBTForCalibration(uint32_t id) : uiId(id) {}
    PSetBTForCalibration(const PSetBTForCalibration&) = default;
    PSetBTForCalibration& operator=(const PSetBTForCalibration&) = default;
    virtual ~PSetBTForCalibration() = default;

    const OMString& getDescription() const { return sDescription; }
    void setDescription(const OMString& description) { sDescription = description; }
    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t id) { uiId = id; }

private:
    OMString sDescription;
    uint32_t uiId = 0;
};
