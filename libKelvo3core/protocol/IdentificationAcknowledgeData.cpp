#include "protocol/IdentificationAcknowledgeData.h"

#include "protocol/PayloadFieldReader.h"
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

int32_t IdentificationAcknowledgeData::decode(char* text, int32_t length)
{
    PayloadFieldReader reader(text, length);
    if (!reader.hasPayload())
        return -1;
    const char* first = reader.next();
    const char* second = first != nullptr ? reader.next() : nullptr;
    const char* rights = second != nullptr ? reader.next() : nullptr;
    const char* secondText = rights != nullptr ? reader.next() : nullptr;
    const char* count = secondText != nullptr ? reader.next() : nullptr;
    if (count == nullptr)
        return -1;
    ReplyFieldText::readInt(first, iFirstValue);
    ReplyFieldText::readInt(second, iSecondValue);
    ReplyFieldText::readRights(rights, bRead, bWrite, bExecute);
    sSecondText = secondText;
    int32_t items = 0;
    ReplyFieldText::readInt(count, items);
    if (items < 0)
        return -1;
    OMList<RhpString> texts;
    for (int32_t i = 0; i < items; ++i) {
        const char* item = reader.next();
        if (item == nullptr)
            return -1;
        texts.add(item);
    }
    const char* firstText = reader.next();
    if (firstText == nullptr || !reader.endsWith(0))
        return -1;
    lTexts = texts;
    sFirstText = firstText;
    return 0;
}
