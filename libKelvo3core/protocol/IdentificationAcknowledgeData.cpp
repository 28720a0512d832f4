#include "protocol/IdentificationAcknowledgeData.h"

#include "protocol/ReplyFieldText.h"

void IdentificationAcknowledgeData::write(PayloadFieldWriter& writer) const
{
    writer.writeInt(iFirstValue).writeInt(iSecondValue);
    writer.writeText(ReplyFieldText::rightsText(bRead, bWrite, bExecute)).writeText(sSecondText);
    writer.writeInt(static_cast<int32_t>(lTexts.getCount()));
    for (const RhpString& item : lTexts)
        writer.writeText(item);
    writer.writeText(sFirstText);
}

RhpString IdentificationAcknowledgeData::encode() const
{
    PayloadFieldWriter writer;
    write(writer);
    return writer.text();
}

bool IdentificationAcknowledgeData::isEncodable() const
{
    PayloadFieldWriter writer;
    write(writer);
    return writer.isEncodable();
}
