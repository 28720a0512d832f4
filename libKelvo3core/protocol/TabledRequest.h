// TabledRequest<C, Family>: a request payload of family Family whose fields are the table C declares in
// declareFields; encode, decode and the encodability check come from the table.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/PayloadFieldTable.h"

#include <cstdint>

template <class C, class Family>
class TabledRequest : public Family {
public:
    static const PayloadFieldTable<C>& fieldTable()
    {
        static const PayloadFieldTable<C> table = [] {
            PayloadFieldTable<C> t;
            C::declareFields(t);
            return t;
        }();
        return table;
    }

    const PayloadFieldLayout* getFieldLayout() const override { return &fieldTable(); }

    RhpString encode() const override
    {
        PayloadFieldWriter writer;
        fieldTable().write(static_cast<const C&>(*this), this->getProtocolVersion(), writer);
        return writer.text();
    }

    bool isEncodable() const override
    {
        PayloadFieldWriter writer;
        fieldTable().write(static_cast<const C&>(*this), this->getProtocolVersion(), writer);
        return writer.isEncodable();
    }

    int32_t decode(char* text, int32_t length) override
    {
        beforeFieldsRead();
        return fieldTable().read(static_cast<C&>(*this), text, length);
    }

protected:
    // Called by decode before any field is read.
    virtual void beforeFieldsRead() {}
};
