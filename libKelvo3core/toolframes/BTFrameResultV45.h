// BTFrameResultV45: reads the result frame of a battery tool of API versions 45 and 46 into a Result: a
// tightening (up to ten executed steps of 82 bytes), a loosening (run reverse) or a batch-counter action of one
// spindle, with the tool's tight-code list and the custom-protocol process information it attached.
//
// Frame (big-endian, offsets from the length field): [u16 L][16 result GUID][8 BCD date][u32 result number]
// [u32 extra result number][tool-manager block from 34, starting with the u16 result type][tightening-library
// block from 98 (tightening and loosening)][tight-code list][custom-protocol sub-frame][u16 CRC]. A batch result
// has a 46-byte tool-manager block and its tight-code list at 80, no sub-frame. The tightening-library block
// starts with the raw calibration value and the 21-byte accessory block; every later field of the block is
// placed from the accessory block, so a version that widens the calibration head (V56) only moves the block.
//
// The reference step of a tightening is its first step whose own report is not OK, the last step when all are.
// Every field is read through the frame work area (zero-filled, the version's size): counts from the record
// (steps, tight codes, sub-frame length) are bounded so that no read leaves it. Stateless; one object serves a
// tool's session; not shared between threads.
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

class RemovableAccessory;
class Result;
class SpindleActionResult;
class SpindleActionTrend;
class ToolParameters;

class BTFrameResultV45 : public BTFrameResult,
                         public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                         public BTPartialFrameDateTimeV32,
                         public virtual Loggable,
                         public BTPartialFrameGUIDV32 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1846;
    // Frame offsets of the head and of the blocks.
    static constexpr uint32_t RESULT_GUID_OFFSET = 2;
    static constexpr uint32_t DATE_OFFSET = 18;
    static constexpr uint32_t RESULT_NUMBER_OFFSET = 26;
    static constexpr uint32_t EXTRA_NUMBER_OFFSET = 30;
    static constexpr uint32_t MANAGER_OFFSET = 34;
    static constexpr uint32_t BATCH_TIGHT_CODES_OFFSET = 80;
    static constexpr uint32_t TIGHTENING_LIBRARY_OFFSET = 98;
    // Offsets from the accessory block of a tightening-library block.
    static constexpr uint32_t ACCESSORY_SIZE = 21;
    static constexpr uint32_t STEP_COUNT_FROM_ACCESSORY = 22;
    static constexpr uint32_t FIRST_STEP_FROM_ACCESSORY = 108;
    static constexpr uint32_t RUN_REVERSE_SIZE_FROM_ACCESSORY = 34;
    static constexpr uint32_t STEP_RECORD_SIZE = 82;
    static constexpr uint32_t MAX_STEP_COUNT = 10;

    BTFrameResultV45() = default;
    ~BTFrameResultV45() override = default;

    // 1 <= size <= 1846.
    bool checkSize(uint32_t size) const override;
    // Envelope, corrupted-result dump, then extractResultBTData on the work area. corrupted is set to 0 first.
    int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters, int32_t tuNumber,
                    int32_t spindleNumber, int32_t& corrupted) override;

    // Raw batch status 0 to 4 kept, any other -1 (logged).
    virtual int32_t extractBatchStatus(int8_t raw);
    // Raw general status -1, 0 and 1 kept, any other -2 (logged).
    virtual int32_t extractGeneralStatus(int8_t raw);
    // The frame head and the blocks of its result type. Blocks and lists are given as frame offsets.
    virtual int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                        int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted);
    virtual int32_t extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                             ToolParameters& toolParameters);
    virtual int32_t extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list);
    virtual int32_t extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                 ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  ToolParameters& toolParameters, int32_t spindleNumber);
    // One custom-protocol sub-frame held in a buffer of 512 bytes.
    virtual int32_t extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame);
    virtual int32_t extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                    ToolParameters& toolParameters, int32_t spindleNumber);
    // The sub-frame behind the loosening's tight-code list at the frame offset.
    virtual int32_t extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t list);
    virtual int32_t extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame,
                                                              uint32_t list);
    // The sub-frame behind the step records and the tight-code list of the tightening-library block.
    virtual int32_t extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t block);
    virtual int32_t extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber,
                                                          int32_t& corrupted);
    virtual int32_t extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                              uint32_t block);
    // One step record at the frame offset; calibration 0 lets the torques use the tool's own calibration.
    virtual int32_t extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                  uint32_t record, ToolParameters& toolParameters,
                                                  double calibration, int32_t spindleNumber);
    // The eleven trend bytes at the frame offset.
    virtual int32_t extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                 uint32_t offset);

protected:
    // The source file name that the messages carry.
    virtual const char* sourceFileName() const;
    // The size of the work area of extract.
    virtual uint32_t workAreaSize() const;
    // Bytes of the tightening-library block before its accessory block (the calibration head).
    virtual uint32_t calibrationHeadSize() const;
    // The block's calibration value, before the choice of the tool's own: the raw u32 at the block times the
    // accessory's rCalibrationValueCoeff times 2^-16.
    virtual double blockCalibration(const BTFieldCodec& frame, uint32_t block,
                                    const RemovableAccessory& accessory) const;
    // The frame offset of the accessory block of the tightening-library block at the frame offset.
    uint32_t accessoryOffset(uint32_t block) const { return block + calibrationHeadSize(); }
    // The frame offset of the tight-code list of a loosening.
    uint32_t looseningTightCodesOffset() const;
    // "[TU:<spindle>]" and the source file name: the file field of the tightening-library messages.
    OMString prefixedFileField(int32_t spindleNumber) const;
    // Decodes the block's accessory, installs it into the tool parameters and gives the calibration that the
    // conversions take (0 when it equals the tool's own).
    int32_t installAccessory(const BTFieldCodec& frame, uint32_t block, ToolParameters& toolParameters,
                             double& calibration);
    // The frame offset of the tight-code list behind the step records of the tightening-library block.
    uint32_t tighteningTightCodesOffset(const BTFieldCodec& frame, uint32_t block) const;
    // The step records read from the tightening-library block: its step count, at most ten.
    uint32_t stepCountOf(const BTFieldCodec& frame, uint32_t block) const;
    // The curve GUID at the frame offset into the Result's entry keyed by the spindle (made when absent).
    int32_t extractCurveGUID(Result& result, const BTFieldCodec& frame, uint32_t offset, int32_t spindleNumber);
    // The statuses, the assembly-process number and the batch counters of a tool-manager block, placed from the
    // assembly-process number (statuses at +4 and +5, counters from +6).
    int32_t extractStatusesAndCounters(Result& result, const BTFieldCodec& frame, uint32_t apNumber);
    // Decodes the sub-frame at the frame offset, copied as far as its declared length allows.
    int32_t extractCustomProtocolAt(Result& result, const BTFieldCodec& frame, uint32_t offset);
};
