#include "protocol/StartSessionAcknowledgeData.h"

namespace {
// The three rights in one field.
struct RightsRow : ReplyFieldTable<StartSessionAcknowledgeData>::Row {
    typedef StartSessionAcknowledgeData C;
    bool read(C& o, const char* text) const override
    {
        bool r = false, w = false, x = false;
        ReplyFieldText::readRights(text, r, w, x);
        o.setBRead(r);
        o.setBWrite(w);
        o.setBExecute(x);
        return true;
    }
    void write(const C& o, PayloadFieldWriter& out) const override
    {
        out.writeText(ReplyFieldText::rightsText(o.getBRead(), o.getBWrite(), o.getBExecute()));
    }
    bool equal(const C& a, const C& b) const override
    {
        return a.getBRead() == b.getBRead() && a.getBWrite() == b.getBWrite() && a.getBExecute() == b.getBExecute();
    }
    void fill(C& o, uint32_t seed) const override
    {
        o.setBRead((seed & 1) != 0);
        o.setBWrite(true);
        o.setBExecute((seed & 1) == 0);
    }
};
} // namespace

void StartSessionAcknowledgeData::declareFields(ReplyFieldTable<StartSessionAcknowledgeData>& table)
{
    table.text(&StartSessionAcknowledgeData::sText).integer(&StartSessionAcknowledgeData::iValue).row(new RightsRow());
}

FIELD_TABLE_REPLY_INSTANCE(StartSessionAcknowledgeData)
