// AlpRef: one device data item of an item table: its name, reference number, size in 16-bit words, checksum
// group and descriptive texts, and the conversion between the caller's byte value and the item's words. Bytes
// 2i and 2i+1 of a value are word i in host memory order; items never reorder bytes. The kinds of item derive
// from it and override the conversions. Plain value: filled once by the loader, then only read.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class OctetData;

namespace AlpRefHandlerImplementationPkg {

class AlpRef {
public:
    AlpRef() = default;
    AlpRef(const AlpRef&) = delete;
    AlpRef& operator=(const AlpRef&) = delete;
    virtual ~AlpRef() = default;

    // The fixed size in bytes of this kind's value; 0 for a plain item.
    virtual int getValueSize() const;
    // Copies at most count * 2 bytes of value into words unchanged; the number of bytes copied.
    virtual int packValue(const OctetData& value, uint16_t* words, uint16_t count) const;
    // Empties value, then appends count * 2 bytes of words unchanged.
    virtual void unpackValue(const uint16_t* words, uint16_t count, OctetData& value) const;

    // Fills the item once, right after creation; the group text becomes its code (checksumGroupCode).
    void init(int number, const OMString& name, const OMString& className, int size, const OMString& checksumGroup,
              const OMString& access, const OMString& comment, const OMString& options);

    // "CS1" to "CS10" give 1 to 10, "BPG" 255, any other text 0 (exact, case-sensitive).
    static int checksumGroupCode(const OMString& text);

    const OMString& getAccess() const { return itsAccess; }
    int getChecksumGroup() const { return itsChecksumGroup; }
    const OMString& getClass() const { return itsClass; }
    const OMString& getComment() const { return itsComment; }
    const OMString& getName() const { return itsName; }
    const OMString& getOptions() const { return itsOptions; }
    int getNumber() const { return itsNumber; }
    int getSize() const { return itsSize; }

protected:
    // A new buffer holding a copy of count words (count * 2 bytes).
    static OctetData copyOfWords(const uint16_t* words, uint16_t count);

private:
    OMString itsAccess;
    int itsChecksumGroup = 0;
    OMString itsClass;
    OMString itsComment;
    OMString itsName;
    OMString itsOptions;
    int itsNumber = 0;
    int itsSize = 0;
};

} // namespace AlpRefHandlerImplementationPkg
