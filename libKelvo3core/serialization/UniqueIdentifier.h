// UniqueIdentifier: the 128-bit identity (GUID) of stored objects, four 32-bit parts (part 1 most significant),
// with a small key (iKey) that travels with it and the text form the object writes of itself (0 dashed,
// 1 plain). Null when the four parts are 0. Plain text: 32 upper-case hexadecimal digits (empty when null);
// dashed text: "%08X-%04X-%04X-%04X-%04X%08X". Serialised as "sUid" (its own text) and "iKey"; stored and
// loaded through a persistence support with the same two parameters.
// Thread rule: not thread-safe; an identifier is used on one thread at a time (generate itself is thread-safe).
#pragma once

#include "base/VString.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class RhpBinary;

class UniqueIdentifier : public SerializableTable<UniqueIdentifier>, public PersistentItem {
public:
    UniqueIdentifier() = default;
    SERIALIZABLE_TABLE_COPY(UniqueIdentifier)
    // Stored attributes: the text in its own format ("sUid") and the key ("iKey"). Equal key and parts; the
    // format is copied but does not count.
    static void declareTable(SerializableClassTable<UniqueIdentifier>& table);

    // Persistence: mode 0 or 1 reads in the creation pass, modes 0 and 2 run the reading pass.
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        static const OMString name("UniqueIdentifier");
        return name;
    }
    bool classNameLasts(const OMString& name) const override { return &name == &UniqueIdentifier::getClassName(); }
    void newLink(const OMString&, const OMString&) override {}
    void resetToDefault() override { clear(); }

    // Format 1, key 0, parts 0.
    void clear();
    int32_t getIKey() const { return iKey; }
    void setIKey(int32_t key) { iKey = key; }
    int32_t getFormat() const { return iFormat; }
    void setFormat(int32_t format) { iFormat = format; }
    uint32_t getPart1() const { return uiPart1; }
    uint32_t getPart2() const { return uiPart2; }
    uint32_t getPart3() const { return uiPart3; }
    uint32_t getPart4() const { return uiPart4; }
    void setPart1(uint32_t part) { uiPart1 = part; }
    void setPart2(uint32_t part) { uiPart2 = part; }
    void setPart3(uint32_t part) { uiPart3 = part; }
    void setPart4(uint32_t part) { uiPart4 = part; }
    bool isNull() const { return uiPart1 == 0 && uiPart2 == 0 && uiPart3 == 0 && uiPart4 == 0; }

    OMString getUUIDString() const;
    // 0 the dashed text (also for a null identifier), 1 the plain text; any other value logs an error and
    // gives the empty text.
    OMString getUUIDStringForceFormat(int format) const;
    // The same texts as VString.
    Veltrane::VString getUUIVString() const;
    Veltrane::VString getUUIVStringForceFormat(int format) const;
    // Reads the dashed or the plain text (hexadecimal digits of either case); any other text gives a null
    // identifier and, unless empty, an error. Key and format stay.
    void setFromUUIDString(const OMString& text);
    // Exactly 32 hexadecimal digits set the parts; any other text sets them to 0.
    void setFromHexString(const OMString& text);

    // The four parts as 32-bit words in host order, or byte-swapped.
    void BTFrameBuild(RhpBinary& out, bool swap) const;
    // The four parts from 16 bytes (byte-swapped under swap); usedSize becomes 16. False (logged) for a null
    // buffer.
    bool BTFrameExtract(const uint8_t* pBuffer, uint32_t& usedSize, bool swap);

    // New random parts; key and format stay.
    void generate();

private:
    OMString ownText() const { return getUUIDStringForceFormat(iFormat); }
    int reportLoad(int result);

    int32_t iFormat = 1;
    int32_t iKey = 0;
    uint32_t uiPart1 = 0;
    uint32_t uiPart2 = 0;
    uint32_t uiPart3 = 0;
    uint32_t uiPart4 = 0;
};

// The plain text of a newly generated identifier.
OMString newUUIDString();

SERIALIZABLE_TABLE_EXTERN(UniqueIdentifier)
