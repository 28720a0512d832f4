// ReplyFieldTable<C>: the fields of one reply or acknowledgement payload class, in wire order, with the
// separated-field decode and the field-by-field encode that every such class shares. A class lists its
// fields once (declareFields) and adds code only for what a row cannot say.
// Thread rule: the table is built once and then only read (thread-safe); the objects it reads and writes are
// not thread-safe (loop thread only, as every frame payload).
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "protocol/PayloadFieldReader.h"
#include "protocol/PayloadFieldWriter.h"
#include "protocol/ReplyFieldText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// How a separated-field decode ended; the classes that log a failure read the details.
struct ReplyDecodeOutcome {
    enum Kind : int32_t { Done, EmptyInput, NoSeparator, TooManyFields, Refused, LengthMismatch, TooFewFields };
    Kind kind = EmptyInput;
    int32_t fieldCount = 0; // fields read (for TooManyFields: the index of the field refused)
    int32_t bytesConsumed = 0; // separators included
    int32_t result() const { return kind == Done ? 0 : -1; }
};

template <typename C>
class ReplyFieldTable {
public:
    // One field: reads its text into the object (false when the class refuses it), writes its text form,
    // compares and fills the value (tests).
    struct Row {
        virtual ~Row() = default;
        virtual bool read(C& object, const char* text) const = 0;
        virtual void write(const C& object, PayloadFieldWriter& out) const = 0;
        virtual bool equal(const C& a, const C& b) const = 0;
        virtual void fill(C& object, uint32_t seed) const = 0;
        int32_t sinceVersion = -2147483647 - 1; // written only from this protocol version on
    };

    template <typename T>
    using Getter = std::function<T(const C&)>;
    template <typename T>
    using Setter = std::function<void(C&, const T&)>;

    // Signed integer: "%i", read as by atoi.
    ReplyFieldTable& integer(Getter<int32_t> get, Setter<int32_t> set)
    {
        return add(new ValueRow<int32_t>(std::move(get), std::move(set), &ReplyFieldText::readInt, &writeInt));
    }
    ReplyFieldTable& integer(int32_t C::*m) { return integer(getterOf(m), setterOf(m)); }
    // Unsigned 32-bit: "%lu", read in automatic base.
    ReplyFieldTable& unsignedNumber(Getter<uint32_t> get, Setter<uint32_t> set)
    {
        return add(new ValueRow<uint32_t>(std::move(get), std::move(set), &ReplyFieldText::readUnsignedAutoBase,
                                          &writeUnsigned));
    }
    ReplyFieldTable& unsignedNumber(uint32_t C::*m) { return unsignedNumber(getterOf(m), setterOf(m)); }
    // Unsigned 32-bit written "%u" and read as an int.
    ReplyFieldTable& unsignedAsInt(uint32_t C::*m)
    {
        return add(
            new ValueRow<uint32_t>(getterOf(m), setterOf(m), &ReplyFieldText::readIntAsUnsigned, &writeUnsigned));
    }
    // Flag: "1" or "0", true when the number read is 1.
    ReplyFieldTable& flag(Getter<bool> get, Setter<bool> set)
    {
        return add(new ValueRow<bool>(std::move(get), std::move(set), &ReplyFieldText::readFlag, &writeFlag));
    }
    ReplyFieldTable& flag(bool C::*m) { return flag(getterOf(m), setterOf(m)); }
    // Input flag travelling as a direction: "0" for input, "1" for output; every number but 1 reads as input.
    ReplyFieldTable& inputDirection(bool C::*m)
    {
        return add(
            new ValueRow<bool>(getterOf(m), setterOf(m), &ReplyFieldText::readInputDirection, &writeInputDirection));
    }
    // Text as it is.
    ReplyFieldTable& text(Getter<RhpString> get, Setter<RhpString> set)
    {
        return add(new ValueRow<RhpString>(std::move(get), std::move(set), &ReplyFieldText::readText, &writeText));
    }
    ReplyFieldTable& text(RhpString C::*m) { return text(getterOf(m), setterOf(m)); }
    // The frame data's integer id and payload text.
    ReplyFieldTable& id()
    {
        return integer([](const C& o) { return o.getUnitId(); }, [](C& o, const int32_t& v) { o.setUnitId(v); });
    }
    ReplyFieldTable& payloadText()
    {
        return text([](const C& o) { return o.getData(); }, [](C& o, const RhpString& v) { o.setData(v); });
    }
    // Texts: every item followed by ",", read by splitting at commas and dropping empty items.
    ReplyFieldTable& textList(OMList<RhpString> C::*m)
    {
        return add(
            new ValueRow<OMList<RhpString>>(getterOf(m), setterOf(m), &ReplyFieldText::readTextList, &writeTextList));
    }
    // Unsigned numbers: every item "%u" followed by ",", items read as by atoi.
    ReplyFieldTable& numberList(OMList<uint32_t> C::*m)
    {
        return add(new ValueRow<OMList<uint32_t>>(getterOf(m), setterOf(m), &ReplyFieldText::readNumberList,
                                                  &writeNumberList));
    }
    // Device parameter id: "%i"; a value above the last parameter id is refused (the member keeps its value).
    ReplyFieldTable& deviceParameterId(int32_t C::*m)
    {
        return add(new ValueRow<int32_t>(getterOf(m), setterOf(m), &ReplyFieldText::readDeviceParameterId, &writeInt));
    }
    // Numbers (read as by atoi) or texts, every item followed by ":", cut at runs of ":".
    ReplyFieldTable& colonNumberList(OMList<uint32_t> C::*m)
    {
        return add(new ValueRow<OMList<uint32_t>>(getterOf(m), setterOf(m), &ReplyFieldText::readColonNumberList,
                                                  &writeColonNumberList));
    }
    ReplyFieldTable& colonTextList(OMList<RhpString> C::*m)
    {
        return add(new ValueRow<OMList<RhpString>>(getterOf(m), setterOf(m), &ReplyFieldText::readColonTextList,
                                                   &writeColonTextList));
    }
    // Entries "key:value," of a map from unsigned number to int, ascending; the first entry of a key wins.
    ReplyFieldTable& numberMap(std::map<uint32_t, int32_t> C::*m)
    {
        return add(new ValueRow<std::map<uint32_t, int32_t>>(getterOf(m), setterOf(m), &ReplyFieldText::readNumberMap,
                                                             &writeNumberMap));
    }
    // Entries "text:number," of a list of pairs.
    ReplyFieldTable& pairList(OMList<ReplyFieldText::TextAndNumber> C::*m)
    {
        return add(new ValueRow<OMList<ReplyFieldText::TextAndNumber>>(getterOf(m), setterOf(m),
                                                                       &ReplyFieldText::readPairList, &writePairList));
    }
    // A field of the class's own form.
    ReplyFieldTable& row(Row* r) { return add(r); }
    // The last row is written only from this protocol version on.
    ReplyFieldTable& since(int32_t version)
    {
        m_rows.back()->sinceVersion = version;
        return *this;
    }
    // Fewest fields a payload may have (all of them unless set).
    ReplyFieldTable& required(int32_t count)
    {
        m_required = count;
        return *this;
    }

    int32_t fieldCount() const { return static_cast<int32_t>(m_rows.size()); }
    int32_t requiredCount() const { return m_required < 0 ? fieldCount() : m_required; }

    // The separated-field rule: fields up to each 0x10 (overwritten with 0); the bytes consumed must equal the
    // length and between required and all fields must be read. Fields read before a failure keep their value.
    ReplyDecodeOutcome decode(C& object, char* data, int32_t length, int32_t required = -1) const
    {
        ReplyDecodeOutcome out;
        PayloadFieldReader reader(data, length);
        if (!reader.hasPayload())
            return out;
        const int32_t fewest = required < 0 ? requiredCount() : required;
        for (;;) {
            const char* field = reader.next();
            if (field == nullptr) {
                out.kind = ReplyDecodeOutcome::NoSeparator;
                return out;
            }
            out.fieldCount = reader.fieldCount() - 1;
            if (out.fieldCount >= fieldCount()) {
                out.kind = ReplyDecodeOutcome::TooManyFields;
                return out;
            }
            if (!m_rows[static_cast<std::size_t>(out.fieldCount)]->read(object, field)) {
                out.kind = ReplyDecodeOutcome::Refused;
                return out;
            }
            out.fieldCount = reader.fieldCount();
            out.bytesConsumed = reader.consumed();
            if (reader.atEnd()) {
                if (out.bytesConsumed != length)
                    out.kind = ReplyDecodeOutcome::LengthMismatch;
                else if (out.fieldCount < fewest)
                    out.kind = ReplyDecodeOutcome::TooFewFields;
                else
                    out.kind = ReplyDecodeOutcome::Done;
                return out;
            }
        }
    }

    // Every field written at this protocol version, each followed by 0x10; the writer says whether every
    // text can travel.
    void encode(const C& object, PayloadFieldWriter& out, int32_t version) const
    {
        for (const auto& r : m_rows)
            if (version >= r->sinceVersion)
                r->write(object, out);
    }

    // The fields written at that protocol version equal.
    bool equal(const C& a, const C& b, int32_t version = 2147483647) const
    {
        for (const auto& r : m_rows)
            if (version >= r->sinceVersion && !r->equal(a, b))
                return false;
        return true;
    }
    void fill(C& object, uint32_t seed) const
    {
        for (const auto& r : m_rows)
            r->fill(object, seed++);
    }

private:
    template <typename T>
    struct ValueRow : Row {
        ValueRow(Getter<T> g, Setter<T> s, bool (*r)(const char*, T&), void (*w)(const T&, PayloadFieldWriter&))
            : get(std::move(g)), set(std::move(s)), readText(r), writeValue(w)
        {
        }
        bool read(C& object, const char* text) const override
        {
            T value = get(object);
            if (!readText(text, value))
                return false;
            set(object, value);
            return true;
        }
        void write(const C& object, PayloadFieldWriter& out) const override { writeValue(get(object), out); }
        bool equal(const C& a, const C& b) const override { return get(a) == get(b); }
        void fill(C& object, uint32_t seed) const override { set(object, ReplyFieldText::sample<T>(seed)); }
        Getter<T> get;
        Setter<T> set;
        bool (*readText)(const char*, T&);
        void (*writeValue)(const T&, PayloadFieldWriter&);
    };

    static void writeInt(const int32_t& v, PayloadFieldWriter& w) { w.writeInt(v); }
    static void writeUnsigned(const uint32_t& v, PayloadFieldWriter& w) { w.writeUnsigned(v); }
    static void writeFlag(const bool& v, PayloadFieldWriter& w) { w.writeBoolDigit(v); }
    static void writeInputDirection(const bool& v, PayloadFieldWriter& w) { w.writeBoolDigit(!v); }
    static void writeText(const RhpString& v, PayloadFieldWriter& w) { w.writeText(v); }
    static void writeTextList(const OMList<RhpString>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::textListText(v));
    }
    static void writeNumberList(const OMList<uint32_t>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::numberListText(v));
    }

    static void writeColonNumberList(const OMList<uint32_t>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::colonNumberListText(v));
    }
    static void writeColonTextList(const OMList<RhpString>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::colonTextListText(v));
    }
    static void writeNumberMap(const std::map<uint32_t, int32_t>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::numberMapText(v));
    }
    static void writePairList(const OMList<ReplyFieldText::TextAndNumber>& v, PayloadFieldWriter& w)
    {
        w.writeText(ReplyFieldText::pairListText(v));
    }

    template <typename T>
    static Getter<T> getterOf(T C::*m)
    {
        return [m](const C& o) { return o.*m; };
    }
    template <typename T>
    static Setter<T> setterOf(T C::*m)
    {
        return [m](C& o, const T& v) { o.*m = v; };
    }
    ReplyFieldTable& add(Row* r)
    {
        m_rows.emplace_back(r);
        return *this;
    }

    std::vector<std::unique_ptr<Row>> m_rows;
    int32_t m_required = -1;
};
