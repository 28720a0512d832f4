// BTLocalProgramLayout: the local program record of one interface version: its size, where each field lies and how
// wide the torque fields are, the factor of the speeds and the version's own fields (final speed, speed control,
// run-reverse speed, pulse settings). Offsets from the first byte of the record (the length word); kAbsent marks a
// field the version does not have; the CRC lies in the record's last two bytes. Constant data, made once by the
// named codec of the version (BTFrameLocalProgramV40::layout() and so on), a later version starting from an
// earlier table and changing what moved.
#pragma once

#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTRecordFields.h"

#include <cstdint>
#include <initializer_list>

struct BTLocalProgramLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;

    // The source name in the log records ("BTFrameLocalProgramV48").
    const char* file = "";
    uint16_t size = 0;

    // Head (the same in every version).
    uint16_t guid = 2;
    uint16_t number = 18;
    uint16_t description = 20;
    uint16_t descriptionLength = 26;
    uint16_t enabled = 46;

    // Program fields.
    uint16_t controlType = kAbsent;
    uint16_t clockwise = kAbsent;
    uint16_t targetTorque = kAbsent;
    uint16_t targetAngle = kAbsent;
    uint16_t minAngle = kAbsent;
    uint16_t maxAngle = kAbsent;
    uint16_t minTorque = kAbsent;
    uint16_t maxTorque = kAbsent;
    uint16_t abortAngle = kAbsent;
    uint16_t abortTorque = kAbsent;
    uint16_t removeFastenerLimit = kAbsent;
    uint16_t cycleStartTorque = kAbsent;
    uint16_t angleThreshold = kAbsent;
    uint16_t rundownSpeed = kAbsent;
    uint16_t transitionTime = kAbsent;
    uint16_t downshiftSpeed = kAbsent;
    uint16_t downshiftTorque = kAbsent;
    uint16_t ergoStopEnabled = kAbsent;
    uint16_t ergoStopTime = kAbsent;
    uint16_t maximumTime = kAbsent;
    uint16_t pulseThreshold = kAbsent;
    uint16_t pulseAmplitude = kAbsent;

    // The fields of the newer versions.
    uint16_t finalSpeed = kAbsent;
    uint16_t speedControl = kAbsent;
    uint16_t pulseControlMode = kAbsent;
    uint16_t halfPulseAmplitude = kAbsent;
    uint16_t pulseRampDuration = kAbsent;
    uint16_t runReverseSpeed = kAbsent;

    // Torques in hundredths as 16-bit fields (rounded with the limit 65535) or 32-bit fields (limit 4294967295).
    BTFieldCodec::Type torqueType = BTFieldCodec::Type::U16;
    // Rundown and downshift speeds: whole rpm in 16-bit fields rounded with the limit 32767 (factor 1) or tenths
    // rounded with the limit 65535 (factor 10).
    double speedFactor = 1.0;

    uint16_t crc() const { return static_cast<uint16_t>(size - 2); }

    // This table with every field from offset `first` on lying `delta` bytes later (the record grows by delta).
    BTLocalProgramLayout shifted(uint16_t first, uint16_t delta) const
    {
        BTLocalProgramLayout l = *this;
        for (uint16_t BTLocalProgramLayout::*field : {&BTLocalProgramLayout::controlType,
                                                      &BTLocalProgramLayout::clockwise,
                                                      &BTLocalProgramLayout::targetTorque,
                                                      &BTLocalProgramLayout::targetAngle,
                                                      &BTLocalProgramLayout::minAngle,
                                                      &BTLocalProgramLayout::maxAngle,
                                                      &BTLocalProgramLayout::minTorque,
                                                      &BTLocalProgramLayout::maxTorque,
                                                      &BTLocalProgramLayout::abortAngle,
                                                      &BTLocalProgramLayout::abortTorque,
                                                      &BTLocalProgramLayout::removeFastenerLimit,
                                                      &BTLocalProgramLayout::cycleStartTorque,
                                                      &BTLocalProgramLayout::angleThreshold,
                                                      &BTLocalProgramLayout::rundownSpeed,
                                                      &BTLocalProgramLayout::transitionTime,
                                                      &BTLocalProgramLayout::downshiftSpeed,
                                                      &BTLocalProgramLayout::downshiftTorque,
                                                      &BTLocalProgramLayout::ergoStopEnabled,
                                                      &BTLocalProgramLayout::ergoStopTime,
                                                      &BTLocalProgramLayout::maximumTime,
                                                      &BTLocalProgramLayout::pulseThreshold,
                                                      &BTLocalProgramLayout::pulseAmplitude}) {
            if (l.*field != kAbsent && l.*field >= first)
                l.*field = static_cast<uint16_t>(l.*field + delta);
        }
        l.size = static_cast<uint16_t>(size + delta);
        return l;
    }
};
