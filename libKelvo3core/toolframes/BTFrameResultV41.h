// BTFrameResultV41: reads the result frame of a battery tool of API version 41 into a Result: a tightening (up to
// ten executed steps of 82 bytes, with the spindle's and every step's pulse count), a loosening (run reverse,
// with its pulse count) or a batch-counter action of one spindle, and the custom-protocol process information.
//
// Frame (big-endian, offsets from the length field): [u16 L][16 result GUID][8 BCD end time][u32 result number]
// [184-byte tool-manager block from 30, starting with the u16 result type and holding four 30-byte tight-code
// texts][tightening-library block from 214 (types 1 and 2 only)][custom-protocol sub-frame][u16 CRC]. In the
// tightening-library block: +0 u32 raw calibration, +4 the 21-byte accessory block, +26 u16 step count, +28 s8
// stop source, +29 u8 spindle report, +46 bool8 cycle start torque reached, +98 s16 pulse count, +112 the step
// records; a loosening's run-reverse part ends with its pulse count at +36 and its sub-frame at +38.
//
// The reference step of a tightening is its last step. Every field is read through the frame work area (the
// 1660-byte maximum, zero-filled): a step count above ten is refused with 8 before any step is made, a
// duplicate step record with 7. A tightening without step records sets the corrupted flag and leaves a dump of
// the frame. The operations are virtual so that a later version replaces only what it changes; the blocks are
// given as frame offsets. Stateless: one object serves every call of a tool's session; not shared between
// threads.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameResult.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include <cstdint>

class Result;
class SpindleActionResult;
class SpindleActionTrend;
class ToolParameters;

class BTFrameResultV41 : public BTFrameResult,
                         public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                         public BTPartialFrameDateTimeV32,
                         public BTPartialFrameGUIDV32,
                         public virtual Loggable {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1660;
    // Frame offsets of the head and of the blocks.
    static constexpr uint32_t RESULT_GUID_OFFSET = 2;
    static constexpr uint32_t END_TIME_OFFSET = 18;
    static constexpr uint32_t RESULT_NUMBER_OFFSET = 26;
    static constexpr uint32_t MANAGER_OFFSET = 30;
    static constexpr uint32_t TIGHTENING_LIBRARY_OFFSET = 214;
    // Offsets from the accessory block of a tightening-library block (which starts calibrationHeadSize() bytes
    // behind the block's start).
    static constexpr uint32_t ACCESSORY_SIZE = 21;
    static constexpr uint32_t STEP_COUNT_FROM_ACCESSORY = 22;
    static constexpr uint32_t STOP_SOURCE_FROM_ACCESSORY = 24;
    static constexpr uint32_t SPINDLE_REPORT_FROM_ACCESSORY = 25;
    static constexpr uint32_t CYCLE_START_FROM_ACCESSORY = 42;
    static constexpr uint32_t PULSE_COUNT_FROM_ACCESSORY = 94;
    static constexpr uint32_t FIRST_STEP_FROM_ACCESSORY = 108;
    // A loosening's run-reverse part ends there: its sub-frame (V41) or its tight-code list (V42 on) follows.
    static constexpr uint32_t RUN_REVERSE_END_FROM_ACCESSORY = 34;
    static constexpr uint32_t MAX_STEP_COUNT = 10;
    static constexpr uint32_t TIGHT_CODE_COUNT = 4;
    static constexpr uint32_t TIGHT_CODE_LENGTH = 30;

    BTFrameResultV41() = default;
    ~BTFrameResultV41() override = default;

    // 1 <= size <= maxFrameSize() (1660).
    bool checkSize(uint32_t size) const override;
    // Envelope with a work area of maxFrameSize(), corrupted-result dump, then extractResultBTData on the work
    // area. corrupted is set to 0 first.
    int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters, int32_t tuNumber,
                    int32_t spindleNumber, int32_t& corrupted) override;

    // Raw batch status 0 to 3 kept, any other -1 (logged).
    virtual int32_t extractBatchStatus(int8_t raw);
    // Raw general status 0xFF gives -1, 0 and 1 kept, any other -2 (logged).
    virtual int32_t extractGeneralStatus(int8_t raw);
    // The frame head and the blocks of its result type.
    virtual int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                        int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted);
    virtual int32_t extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                             ToolParameters& toolParameters);
    virtual int32_t extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                 ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  ToolParameters& toolParameters, int32_t spindleNumber);
    // One custom-protocol sub-frame at the start of the fields given (the 512-byte copy of the locators).
    virtual int32_t extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame);
    // The 512 bytes behind the step records of the tightening-library block (none when the step count is not
    // 1 to 10), decoded as a sub-frame.
    virtual int32_t extractResultCustomProtocolTightening(Result& result, const BTFieldCodec& frame, uint32_t block);
    virtual int32_t extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                    ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultTightLibTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                    ToolParameters& toolParameters, int32_t spindleNumber,
                                                    int32_t& corrupted);
    // Tight codes 1 to 4 from the four 30-byte texts at the frame offset; an empty text leaves none. Always 0.
    virtual int32_t extractTightCodes(Result& result, const BTFieldCodec& frame, uint32_t offset);
    // One step record at the frame offset; calibration 0 lets the torques use the tool's own calibration.
    virtual int32_t extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                  uint32_t record, ToolParameters& toolParameters, double calibration,
                                                  int32_t spindleNumber);
    // The eleven trend bytes at the frame offset. Always 0 inside the frame.
    virtual int32_t extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame, uint32_t offset);

protected:
    // The largest frame and the size of the work area.
    virtual uint32_t maxFrameSize() const;
    // The file field of the messages: the class's source file name.
    virtual const char* unitName() const;
    // Offsets from the tool-manager block of a tightening or a loosening (0: the version has no such field).
    struct ManagerLayout {
        uint32_t tightCodes; // the four 30-byte tight-code texts
        uint32_t apId;
        uint32_t cycleId;
        uint32_t batchStatus; // then the general status and the batch count, NOK count and size
        uint32_t leds; // the LED word (tightening)
    };
    virtual const ManagerLayout& tighteningManager() const;
    virtual const ManagerLayout& looseningManager() const;
    // The batch and general statuses at the frame offset and the three counters behind them.
    int32_t extractManagerStatuses(Result& result, const BTFieldCodec& frame, uint32_t offset);
    // Bytes of the tightening-library block before its accessory block: the u32 raw calibration (4).
    virtual uint32_t calibrationHeadSize() const;
    // The block's calibration before the choice of the tool's own: the raw u32 at the block times the
    // accessory's rCalibrationValueCoeff times 2^-16.
    virtual double blockCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                                    const ToolParameters& toolParameters) const;
    // True (V41 to V44): a step count above ten is refused with 8; false: the first ten records are decoded.
    virtual bool refusesStepCountAboveMax() const;
    // Whether the step just decoded becomes the spindle's reference: V41 takes the last step.
    virtual bool takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const;
    // Reset, unit number, result GUID, end time (also the begin time) and result number at 26.
    int32_t extractHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber);
    // The frame offset of the accessory block of the tightening-library block at the frame offset.
    uint32_t accessoryOffset(uint32_t block) const { return block + calibrationHeadSize(); }
    // The calibration the block's torques use: blockCalibration, or 0 when it equals the tool's own.
    double torqueCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                             const ToolParameters& toolParameters) const;
    // "[TU:<spindle>]" and unitName().
    OMString prefixedFileField(int32_t spindleNumber) const;
    // The tightening-library block of a tightening and its step records; the messages carry the method given.
    int32_t decodeTighteningLibrary(Result& result, const BTFieldCodec& frame, uint32_t block,
                                    ToolParameters& toolParameters, int32_t spindleNumber, int32_t& corrupted,
                                    const char* method);
    // The accessory block at the frame offset, installed into the tool parameters; its calibration coefficient
    // is given back.
    int32_t installAccessory(const BTFieldCodec& frame, uint32_t offset, ToolParameters& toolParameters,
                             double& calibrationCoefficient);
};
