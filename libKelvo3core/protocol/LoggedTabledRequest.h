// LoggedTabledRequest<C, Family>: a tabled request payload whose decode records two of its failures at ERROR:
// a field beyond the table ("Unknown parameter <index>") and a payload read to its length with fewer fields
// than the table needs, or empty with length 0 ("Error number of parameter is incorrect"). A field without
// separator and a consumed count other than the length fail without a record. C names its source file and
// decode method (kSourceFile, kDecodeMethod) and may check a field before it is stored (checkField).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/Loggable.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

template <class C, class Family>
class LoggedTabledRequest : public TabledRequest<C, Family> {
public:
    static constexpr const char* kFieldCountError = "Error number of parameter is incorrect";

    int32_t decode(char* text, int32_t length) override
    {
        this->beforeFieldsRead();
        PayloadFieldReader reader(text, length);
        if (!reader.hasPayload()) {
            if (length == 0 && logsFieldCount())
                KLOG(Loggable::ERROR, C::kSourceFile, C::kDecodeMethod, kFieldCountError);
            return -1;
        }
        const PayloadFieldTable<C>& table = TabledRequest<C, Family>::fieldTable();
        do {
            const char* field = reader.next();
            if (field == nullptr)
                return -1;
            const int32_t index = reader.fieldCount() - 1;
            if (index >= table.fieldCount()) {
                KLOG(Loggable::ERROR, C::kSourceFile, C::kDecodeMethod,
                     OMString::format("Unknown parameter %i", static_cast<int>(index)));
                return -1;
            }
            if (!checkField(index, field) || !table.store(static_cast<C&>(*this), index, field))
                return -1;
        } while (!reader.atEnd());
        if (reader.consumed() != length)
            return -1;
        if (reader.fieldCount() >= table.minimum())
            return 0;
        if (logsFieldCount())
            KLOG(Loggable::ERROR, C::kSourceFile, C::kDecodeMethod, kFieldCountError);
        return -1;
    }

protected:
    // False refuses field index of the text (the class records why); called before the field is stored.
    virtual bool checkField(int32_t, const char*) { return true; }
    // False for a class that records only the field beyond its table.
    virtual bool logsFieldCount() const { return true; }
};
