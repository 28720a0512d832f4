// IdentificationAcknowledgeData: reply to an identification: rights, two integers, two texts and a list of
// texts. The client reads none of it, but a controller does send it: it decodes the form it encodes, so that
// the reply is received as a reply and not as a broken frame.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "protocol/PayloadFieldWriter.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class IdentificationAcknowledgeData : public RequestReplyData {
public:
    IdentificationAcknowledgeData()
    {
        bRead = false;
        bWrite = false;
        bExecute = false;
        iFirstValue = 0;
        iSecondValue = 0;
    }
    ~IdentificationAcknowledgeData() override = default;

    // The first integer, the second, the rights, the second text, the item count, every item, the first text.
    RhpString encode() const override;
    // Reads that form: exactly as many items as the count announces, every byte consumed; 0 on success,
    // -1 otherwise (fields read before the failure keep their new values).
    int32_t decode(char* text, int32_t length) override;
    bool isEncodable() const override;

    MODEL_ATTRIBUTE(bool, bRead, BRead)
    MODEL_ATTRIBUTE(bool, bWrite, BWrite)
    MODEL_ATTRIBUTE(bool, bExecute, BExecute)
    MODEL_ATTRIBUTE(int32_t, iFirstValue, IFirstValue)
    MODEL_ATTRIBUTE(int32_t, iSecondValue, ISecondValue)
    MODEL_ATTRIBUTE(RhpString, sFirstText, SFirstText)
    MODEL_ATTRIBUTE(RhpString, sSecondText, SSecondText)
    MODEL_ATTRIBUTE(OMList<RhpString>, lTexts, LTexts)

private:
    void write(PayloadFieldWriter& writer) const;
};
