// BTFrameResultV32: reads the result frame of a battery tool of API version 32 into a Result: a tightening (with
// up to ten executed steps), a loosening (run reverse) or a batch-counter action of one spindle. The frame carries
// raw tool units; they are converted through the tool's ToolParameters, after the removable accessory that the
// frame describes has been installed into them (the tool parameters keep it after the call).
//
// Frame (big-endian, offsets from the length field): [u16 L][16 result GUID][8 BCD end time][184 tool-manager
// block, starting with the u16 result type][tightening-library block (types 1 and 2 only)][u16 CRC]. The step
// records of a tightening are 78 bytes each from offset 318; ten of them fill the 1100-byte maximum.
//
// Every field is read through the frame work area (a zero-filled copy of the maximum frame size): nothing is read
// outside it, and a step count that would place records beyond it is refused with 8. A frame whose tightening
// holds no step record sets the corrupted flag and leaves a dump of the frame (BTCorruptedResultDump).
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameResult.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include <cstdint>

class BTRawUnits;
class Result;
class SpindleActionResult;
class SpindleActionTrend;
class ToolParameters;

class BTFrameResultV32 : public BTFrameResult,
                         public BTPartialFrameGUIDV32,
                         public BTPartialFrameDateTimeV32,
                         public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                         public virtual Loggable {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1100;
    // Frame offsets of the head.
    static constexpr uint32_t RESULT_GUID_OFFSET = 2;
    static constexpr uint32_t END_TIME_OFFSET = 18;
    static constexpr uint32_t RESULT_TYPE_OFFSET = 26;
    static constexpr uint32_t TIGHTENING_LIBRARY_OFFSET = 210;
    static constexpr uint32_t ACCESSORY_OFFSET = 214;
    static constexpr uint32_t STEP_COUNT_OFFSET = 236;
    static constexpr uint32_t FIRST_STEP_OFFSET = 318;
    static constexpr uint32_t STEP_RECORD_SIZE = 78;
    static constexpr uint32_t MAX_STEP_COUNT = (MAX_FRAME_SIZE - FIRST_STEP_OFFSET) / STEP_RECORD_SIZE;
    static constexpr uint32_t TIGHT_CODE_COUNT = 4;
    static constexpr uint32_t TIGHT_CODE_LENGTH = 30;

    BTFrameResultV32() = default;
    ~BTFrameResultV32() override = default;

    // 1 <= size <= maxFrameSize() (1100).
    bool checkSize(uint32_t size) const override;
    // Envelope, corrupted-result dump, then extractResultBTData on the work area. corrupted is set to 0 first.
    int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters, int32_t tuNumber,
                    int32_t spindleNumber, int32_t& corrupted) override;

    // Raw batch status 0 to 3 kept, any other -1 (logged).
    virtual int32_t extractBatchStatus(int8_t raw);
    // Raw general status 0xFF gives -1, 0 and 1 kept, any other -2 (logged).
    virtual int32_t extractGeneralStatus(int8_t raw);
    // The frame head and the blocks of its result type; fields are read at frame offsets.
    virtual int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                        int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted);
    virtual int32_t extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters);
    virtual int32_t extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame,
                                                 ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame,
                                                  ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame,
                                                    ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultTightLibTightening(Result& result, const BTFieldCodec& frame,
                                                    ToolParameters& toolParameters, int32_t spindleNumber,
                                                    int32_t& corrupted);
    // Tight codes 1 to 4 from the four 30-byte texts at the offset; an empty text leaves no tight code.
    virtual int32_t extractTightCodes(Result& result, const BTFieldCodec& frame, uint32_t offset);
    // One step record at the frame offset; calibration 0 lets the torques use the tool's own calibration.
    virtual int32_t extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                  uint32_t offset, ToolParameters& toolParameters, double calibration,
                                                  int32_t spindleNumber);
    // The ten trend bytes at the frame offset.
    virtual int32_t extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame, uint32_t offset);

    // The calibration that the frame's torques use: the frame's own (raw at 210 times the accessory's
    // rCalibrationValueCoeff, times 2^-16) when it differs from the tool's calibration of transducer 0, else 0.
    static double frameCalibration(const BTFieldCodec& frame, const ToolParameters& toolParameters);
    // Model values of the step type (control, strategy); false for 13 and above 16.
    static bool mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy);

protected:
    // The largest frame and the work area of extract (MAX_FRAME_SIZE); the later versions that read their blocks
    // through these operations give their own.
    virtual uint32_t maxFrameSize() const { return MAX_FRAME_SIZE; }
    // The file field of the messages: the class's source file name ("BTFrameResultV32.cpp").
    virtual const char* unitName() const;
    // The measured values of a step record at the frame offset (the table of rows), in raw units converted.
    virtual int32_t extractStepValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t offset,
                                      const BTRawUnits& units, double calibration);
    // Resets the result and reads the GUID and the end time (the end time is also the beginning).
    int32_t extractResultHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber);
    // Makes the result's action of the type and reads its blocks: the tool-manager and tightening-library blocks
    // of a tightening (1) or a loosening (2), the tool-manager block of a batch type; another type is refused with
    // 7. The blocks are read at the offsets of this version's frame.
    int32_t extractResultKind(Result& result, uint16_t type, const BTFieldCodec& blocks, ToolParameters& toolParameters,
                              int32_t spindleNumber, int32_t& corrupted);
    // Result types decoded as batch results: 3 to 6.
    virtual bool isBatchType(uint16_t type) const;
    // "[TU:<spindle>]" and the source file name: the file field of the tightening-library messages (composed
    // only for a message that is written: it costs a formatting on every call).
    OMString prefixedFileField(int32_t spindleNumber) const;
    // The maximum-torque warning (file field prefixed with the spindle) and the number of decimals of the tool's
    // maximum torque.
    uint32_t displayDecimalsOfTool(const ToolParameters& toolParameters, int32_t spindleNumber,
                                   const char* method) const;
    // Decodes the accessory block and installs it into the tool parameters.
    int32_t installAccessory(const BTFieldCodec& frame, ToolParameters& toolParameters);
};
