#include "protocol/FilteredResultsReadingReplyData.h"

#include "protocol/PayloadFieldWriter.h"

void FilteredResultsReadingReplyData::addItem(const RhpString& item)
{
    if (itsCount == itsItems.getSize()) {
        OMStaticArray<RhpString> grown(itsCount * 2 + 1);
        for (std::size_t i = 0; i < itsCount; ++i)
            grown[i] = itsItems[i];
        itsItems = grown;
    }
    itsItems[itsCount++] = item;
}

namespace {
PayloadFieldWriter written(bool flag, const RhpString* begin, const RhpString* end)
{
    PayloadFieldWriter writer;
    writer.writeBoolWord(flag).writeInt(static_cast<int32_t>(end - begin));
    for (const RhpString* item = begin; item != end; ++item)
        writer.writeText(*item);
    return writer;
}
} // namespace

RhpString FilteredResultsReadingReplyData::encode() const
{
    return written(bFlag, beginItems(), endItems()).text();
}

bool FilteredResultsReadingReplyData::isEncodable() const
{
    return written(bFlag, beginItems(), endItems()).isEncodable();
}
