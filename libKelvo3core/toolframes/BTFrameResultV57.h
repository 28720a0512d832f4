// BTFrameResultV57: reads the stored result record of a battery tool of API version 57 to 59 into a Result: its
// identifiers, date, numbers and statuses, and by result type a tightening (up to ten 86-byte step records with a
// gyroscope angle and twelve trend bytes), a loosening with its run-reverse report, or a batch event; each with
// the variable tight-code list and, for a tightening or a loosening, the custom-protocol sub-frame behind it. The
// record carries raw tool units, converted through the caller's ToolParameters after the record's removable
// accessory has been installed into them (the tool parameters keep it after the call).
//
// Record (big-endian, offsets from the length field): [u16 L][16 result GUID][8 BCD date][u32 result number]
// [u32 extra number][tool-manager block from 34, starting with the u16 result type][tightening-library block
// (tightening, then the step records) or run-reverse block (loosening)][tight-code list][custom-protocol sub-frame]
// [u16 CRC]. BTFrameResultV60 is the same record with 28 more bytes in every tool-manager block (operation count
// and assembly-operation description); the Layout says where the blocks lie.
//
// Every read lies inside the zero-filled work area (1894 bytes, the largest record the layout allows, which
// checkSize accepts whole); a step count above ten is refused with 8 before any step is made, a tight-code count
// above ten reads ten entries, and a duplicate step record is refused with 7. A tightening without step records
// sets the corrupted flag and leaves a dump of the record (BTCorruptedResultDump).
// One object serves every call of a tool's session; it keeps the last accessory block it read (21 bytes) and
// what they read as, so that a record with the same bytes installs that accessory without reading the block
// again (other bytes are read anew). Not shared between threads.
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
#include <memory>

class BTRawUnits;
class RemovableAccessory;
class RemovableAccessoryForBT;
class Result;
class SpindleActionResult;
class SpindleActionTrend;
class ToolParameters;

class BTFrameResultV57 : public BTFrameResult,
                         public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                         public BTPartialFrameDateTimeV32,
                         public virtual Loggable,
                         public BTPartialFrameGUIDV32 {
public:
    // Where the parts of a record of this family lie (frame offsets) and how large it may be.
    struct Layout {
        const char* unit; // the log records' file field: the class's source file name
        uint32_t largestAccepted; // checkSize: 1 to this
        uint32_t workAreaSize; // the zero-filled copy that every field is read from
        uint32_t tighteningManager; // tool-manager block of a tightening or a loosening
        uint32_t batchManager; // tool-manager block of a batch result
        uint32_t batchTightCodes; // tight-code list of a batch result
        uint32_t library; // tightening-library block and run-reverse block
        uint32_t runReverseTightCodes; // tight-code list of a loosening
        bool carriesOperation; // operation count and assembly-operation description in the manager blocks
    };

    // The record's fixed sizes and the offsets inside its blocks.
    static constexpr uint32_t HEAD_RESULT_NUMBER_OFFSET = 26;
    static constexpr uint32_t HEAD_EXTRA_NUMBER_OFFSET = 30;
    static constexpr uint32_t RESULT_TYPE_OFFSET = 34;
    static constexpr uint32_t LIBRARY_HEAD_SIZE = 120;
    static constexpr uint32_t LIBRARY_STEP_COUNT = 30;
    static constexpr uint32_t STEP_RECORD_SIZE = 86;
    static constexpr uint32_t MAX_STEP_COUNT = 10;
    static constexpr uint32_t DESCRIPTION_LENGTH = 26;

    static const Layout LAYOUT;

    BTFrameResultV57();
    ~BTFrameResultV57() override;

    // 1 <= size <= the largest record the layout allows (1894 for V57).
    bool checkSize(uint32_t size) const override;
    // Envelope ("Incorrect CRC=<stored> (Recalculated=<computed>)"), the corrupted-result dump, then
    // extractResultBTData on the work area. corrupted is set to 0 first.
    int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters, int32_t tuNumber,
                    int32_t spindleNumber, int32_t& corrupted) override;

    // Raw batch status 0 to 4 kept, any other -1 (logged).
    virtual int32_t extractBatchStatus(int8_t raw);
    // Raw general status -1, 0 and 1 kept, any other -2 (logged).
    virtual int32_t extractGeneralStatus(int8_t raw);
    // The whole payload: the head and the blocks of its result type, in order; the first non-zero status stops.
    virtual int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                        int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted);
    // The batch tool-manager block at the offset (tool parameters not used).
    virtual int32_t extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                             ToolParameters& toolParameters);
    // The tight-code list at the offset; always 0.
    virtual int32_t extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list);
    virtual int32_t extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                 ToolParameters& toolParameters, int32_t spindleNumber);
    virtual int32_t extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  ToolParameters& toolParameters, int32_t spindleNumber);
    // One custom-protocol sub-frame held in a buffer of at least 512 bytes: 0 when absent, 7, 8 or 9.
    virtual int32_t extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame);
    virtual int32_t extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                    ToolParameters& toolParameters, int32_t spindleNumber);
    // Finds the sub-frame behind the loosening's tight-code list at the offset and decodes it.
    virtual int32_t extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t list);
    virtual int32_t extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list);
    // Finds the sub-frame behind the step records and the tight-code list of the block at the offset.
    virtual int32_t extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                  uint32_t block);
    // The tightening-library block at the offset and its step records.
    virtual int32_t extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber,
                                                          int32_t& corrupted);
    // Finds the tight-code list behind the step records of the block at the offset and decodes it; always 0.
    virtual int32_t extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                              uint32_t block);
    // One step record at the frame offset, converted with the record's units; their calibration 0 lets the
    // torques use the tool's own calibration (and reads the mean and minimum torques signed).
    virtual int32_t extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                  uint32_t record, const BTRawUnits& units, int32_t spindleNumber);
    // The twelve trend bytes at the frame offset; always 0.
    virtual int32_t extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame, uint32_t offset);

    // The layout of the version.
    virtual const Layout& layout() const { return LAYOUT; }

    // Frame offset of the tight-code list behind the step records of the tightening-library block at the offset
    // (the step count taken as at most ten).
    static uint32_t tighteningTightCodesOf(const BTFieldCodec& frame, uint32_t block);

protected:
    // The statuses and counters of a tool-manager block, from the offset of its assembly-process number.
    void extractManagerNumbers(Result& result, const BTFieldCodec& frame, uint32_t numbers);
    // The operation count and the description (at the given distance) of the versions that carry them.
    void extractOperation(Result& result, const BTFieldCodec& frame, uint32_t numbers,
                          uint32_t descriptionAfterNumbers);
    // Decodes the accessory block of the tightening-library or run-reverse block at the offset (or takes the
    // accessory of the last block read when the bytes are the same) and installs it into the tool parameters;
    // accessory is then the decoded accessory.
    int32_t installAccessory(const BTFieldCodec& frame, uint32_t block, ToolParameters& toolParameters,
                             const RemovableAccessory*& accessory);
    // The start of a tightening-library or run-reverse block: 7 with ERROR "<actionName> is NULL" when the
    // result holds no such action, else installAccessory.
    int32_t beginLibraryBlock(const void* action, const char* actionName, const BTFieldCodec& frame, uint32_t block,
                              ToolParameters& toolParameters, const RemovableAccessory*& accessory,
                              int32_t spindleNumber, const char* method);

private:
    // The accessory block read last and the accessory it read as (none before the first).
    uint8_t itsAccessoryBytes[kBlockSize] = {};
    std::unique_ptr<RemovableAccessoryForBT> itsAccessory;
};
