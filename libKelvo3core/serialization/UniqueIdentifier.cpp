#include "serialization/UniqueIdentifier.h"

#include "base/ByteOrder.h"
#include "serialization/PersistenceSupport.h"
#include "base/RhpBinary.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UniqueIdentifierGenerator.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstring>
#include <string>

namespace {

const char* const kUniqueIdentifierUnit = "UniqueIdentifier";

// The low count hexadecimal digits of value, upper case, as "%0*X" writes them, at out; the end of them.
char* putHexDigits(char* out, uint32_t value, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
        *out++ = digits[(value >> shift) & 0x0Fu];
    return out;
}

// The value of count hexadecimal digits (either case) at text; false when one is no digit.
bool readHex(const char* text, int count, uint32_t& value)
{
    // Each character's digit value, 0xFF for any other character.
    static const struct Digits {
        uint8_t of[256];
        Digits()
        {
            std::memset(of, 0xFF, sizeof of);
            for (int c = 0; c < 10; ++c)
                of['0' + c] = static_cast<uint8_t>(c);
            for (int c = 0; c < 6; ++c)
                of['A' + c] = of['a' + c] = static_cast<uint8_t>(10 + c);
        }
    } kDigits;
    uint32_t result = 0;
    uint32_t refused = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t digit = kDigits.of[static_cast<unsigned char>(text[i])];
        refused |= digit;
        result = (result << 4) | (digit & 0x0Fu);
    }
    // (0xFF is the only value with its high bits set)
    value = (refused & 0xF0u) != 0 ? 0 : result;
    return (refused & 0xF0u) == 0;
}

// The four parts of the plain text (32 digits, part 1 first); false when the text is no such text.
bool readPlain(const OMString& text, uint32_t (&parts)[4])
{
    if (text.length() != 32)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!readHex(text.data() + 8 * i, 8, parts[i]))
            return false;
    }
    return true;
}

} // namespace

void UniqueIdentifier::clear()
{
    iFormat = 1;
    iKey = 0;
    uiPart1 = uiPart2 = uiPart3 = uiPart4 = 0;
}

OMString UniqueIdentifier::getUUIDString() const
{
    if (isNull())
        return OMString();
    char text[32];
    char* at = text;
    for (uint32_t part : {uiPart1, uiPart2, uiPart3, uiPart4})
        at = putHexDigits(at, part, 8);
    return OMString(text, sizeof text);
}

OMString UniqueIdentifier::getUUIDStringForceFormat(int format) const
{
    if (format == 0) {
        // "%08X-%04X-%04X-%04X-%04X%08X" of the parts split at their halves.
        char text[36];
        char* at = putHexDigits(text, uiPart1, 8);
        *at++ = '-';
        at = putHexDigits(at, uiPart2 >> 16, 4);
        *at++ = '-';
        at = putHexDigits(at, uiPart2 & 0xFFFFu, 4);
        *at++ = '-';
        at = putHexDigits(at, uiPart3 >> 16, 4);
        *at++ = '-';
        at = putHexDigits(at, uiPart3 & 0xFFFFu, 4);
        putHexDigits(at, uiPart4, 8);
        return OMString(text, sizeof text);
    }
    if (format == 1)
        return getUUIDString();
    KLOG(ERROR, kUniqueIdentifierUnit, "getUUIDStringForceFormat", "Invalid format value.");
    return OMString();
}

Veltrane::VString UniqueIdentifier::getUUIVString() const
{
    return Veltrane::VString(getUUIDString().str());
}

Veltrane::VString UniqueIdentifier::getUUIVStringForceFormat(int format) const
{
    return Veltrane::VString(getUUIDStringForceFormat(format).str());
}

void UniqueIdentifier::setFromUUIDString(const OMString& text)
{
    const char* t = text.data();
    const std::size_t length = text.length();
    uint32_t parts[6] = {};
    if (length == 36 && t[8] == '-' && t[13] == '-' && t[18] == '-' && t[23] == '-' && readHex(t, 8, parts[0])
        && readHex(t + 9, 4, parts[1]) && readHex(t + 14, 4, parts[2]) && readHex(t + 19, 4, parts[3])
        && readHex(t + 24, 4, parts[4]) && readHex(t + 28, 8, parts[5])) {
        uiPart1 = parts[0];
        uiPart2 = (parts[1] << 16) | parts[2];
        uiPart3 = (parts[3] << 16) | parts[4];
        uiPart4 = parts[5];
        return;
    }
    uint32_t plain[4] = {};
    if (readPlain(text, plain)) {
        uiPart1 = plain[0];
        uiPart2 = plain[1];
        uiPart3 = plain[2];
        uiPart4 = plain[3];
        return;
    }
    uiPart1 = uiPart2 = uiPart3 = uiPart4 = 0;
    if (length > 0)
        KLOG(ERROR, kUniqueIdentifierUnit, "setFromUUIDString",
             "Invalid GUID string format, GUID part are now set to 0");
}

void UniqueIdentifier::setFromHexString(const OMString& text)
{
    uint32_t parts[4] = {};
    if (!readPlain(text, parts))
        parts[0] = parts[1] = parts[2] = parts[3] = 0;
    uiPart1 = parts[0];
    uiPart2 = parts[1];
    uiPart3 = parts[2];
    uiPart4 = parts[3];
}

namespace {
OMString storedText(const UniqueIdentifier& id)
{
    return id.getUUIDStringForceFormat(id.getFormat());
}
void setStoredText(UniqueIdentifier& id, const OMString& text)
{
    id.setFromUUIDString(text);
}
// 32 hexadecimal digits made from the seed, never all zero.
OMString sampleText(uint32_t seed)
{
    return OMString::format("%08X%08X%08X%08X", seed * 2654435761u + 1u, seed + 7u, ~seed, seed * 40503u + 3u);
}
} // namespace

void UniqueIdentifier::declareTable(SerializableClassTable<UniqueIdentifier>& table)
{
    table.name("UniqueIdentifier")
        .accessor<OMString>(1, "sUid", &storedText, &setStoredText, OMString(), -1, nullptr, &sampleText)
        .notCompared()
        .notCopied()
        .attribute(2, "iKey", &UniqueIdentifier::iKey, 0)
        .field("iFormat", &UniqueIdentifier::iFormat, 1, 0, 1)
        .notCompared()
        .field("uiPart1", &UniqueIdentifier::uiPart1, 0u)
        .field("uiPart2", &UniqueIdentifier::uiPart2, 0u)
        .field("uiPart3", &UniqueIdentifier::uiPart3, 0u)
        .field("uiPart4", &UniqueIdentifier::uiPart4, 0u);
}

int UniqueIdentifier::reportLoad(int result)
{
    PersistenceSupport::failedLoad(result, *this, kUniqueIdentifierUnit, "UniqueIdentifier::Load",
                                   PersistenceSupport::LoadWording::File);
    return result;
}

int UniqueIdentifier::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr)
        return reportLoad(-1);
    if (mode == 0 || mode == 1) {
        const int result = support->beginLoad(this, 0);
        if (result != 0)
            return reportLoad(result);
        OMString text;
        support->readText("sUid", text);
        setFromUUIDString(text);
        support->readInt("iKey", iKey);
        support->endLoad(this, mode == 1 ? 0 : 1);
    }
    if (mode == 0 || mode == 2) {
        const int result = support->beginLoad(this, 1);
        if (result != 0)
            return reportLoad(result);
        support->endLoad(this, 0);
    }
    return 0;
}

int UniqueIdentifier::Store(PersistenceSupport* support)
{
    const char* const method = "UniqueIdentifier::Store";
    int result = support != nullptr ? support->beginStore(this) : -1;
    if (result == -1)
        KLOG(ERROR, kUniqueIdentifierUnit, method, "can not open the file");
    if (result != 0)
        return result;
    support->writeText("sUid", ownText());
    support->writeInt("iKey", iKey);
    result = support->endStore(this);
    if (result == -4)
        KLOG(ERROR, kUniqueIdentifierUnit, method, "can not write in the file");
    else if (result == -3)
        KLOG(ERROR, kUniqueIdentifierUnit, method, "store operation failed");
    return result;
}

void UniqueIdentifier::BTFrameBuild(RhpBinary& out, bool swap) const
{
    for (uint32_t part : {uiPart1, uiPart2, uiPart3, uiPart4}) {
        const uint32_t word = swap ? reverseByteOrder(part) : part;
        out.append(reinterpret_cast<const uint8_t*>(&word), sizeof word);
    }
}

bool UniqueIdentifier::BTFrameExtract(const uint8_t* pBuffer, uint32_t& usedSize, bool swap)
{
    if (pBuffer == nullptr) {
        KLOG(ERROR, kUniqueIdentifierUnit, "BTFrameExtract", "pBuffer is NULL");
        return false;
    }
    uint32_t* parts[] = {&uiPart1, &uiPart2, &uiPart3, &uiPart4};
    for (int i = 0; i < 4; ++i) {
        uint32_t word = 0;
        std::memcpy(&word, pBuffer + 4 * i, sizeof word);
        *parts[i] = swap ? reverseByteOrder(word) : word;
    }
    usedSize = 16;
    return true;
}

void UniqueIdentifier::generate()
{
    const std::array<uint32_t, 4> parts = UniqueIdentifierGenerator::generate();
    uiPart1 = parts[0];
    uiPart2 = parts[1];
    uiPart3 = parts[2];
    uiPart4 = parts[3];
}

OMString newUUIDString()
{
    UniqueIdentifier identifier;
    identifier.generate();
    return identifier.getUUIDString();
}

SERIALIZABLE_TABLE_INSTANCE(UniqueIdentifier)
