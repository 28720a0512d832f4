// ResultListByIDReadingReplyData: a package of tightening results in markup text form (payload text), with the
// tightening unit, the number of results in the package, three integers that no reader uses and the size of the
// data; the analyzer reads only the text. Its byte form carries the binary result buffer in place of the text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class ResultListByIDReadingReplyData : public FieldTableReply<ResultListByIDReadingReplyData, ReadingReplyData> {
public:
    ResultListByIDReadingReplyData()
    {
        iTUId = 0;
        iResultCount = 0;
        iReservedThird = 0;
        iReservedFourth = 0;
        iReservedFifth = 0;
        uiDataSize = 0;
    }
    ~ResultListByIDReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<ResultListByIDReadingReplyData>& table);
    // Fields 1 to 6, then the binary result buffer as it is, then one 0x10; the payload text is not written.
    RhpBinary encodeBinary() const override;
    // The bytes travel as they are.
    bool isEncodable() const override { return true; }
    RhpBinary& getBinaryResult() { return aBinaryResult; }
    const RhpBinary& getBinaryResult() const { return aBinaryResult; }
    void setBinaryResult(const RhpBinary& value) { aBinaryResult = value; }

private:
    RhpBinary aBinaryResult;

public:
    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iResultCount, IResultCount)
    MODEL_ATTRIBUTE(int32_t, iReservedThird, IReservedThird)
    MODEL_ATTRIBUTE(int32_t, iReservedFourth, IReservedFourth)
    MODEL_ATTRIBUTE(int32_t, iReservedFifth, IReservedFifth)
    MODEL_ATTRIBUTE(uint32_t, uiDataSize, UiDataSize)
};

FIELD_TABLE_REPLY_EXTERN(ResultListByIDReadingReplyData)
