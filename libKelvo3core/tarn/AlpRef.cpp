#include "tarn/AlpRef.h"

#include "tarn/OctetData.h"

#include <cstring>

namespace AlpRefHandlerImplementationPkg {

int AlpRef::getValueSize() const
{
    return 0;
}

int AlpRef::packValue(const OctetData& value, uint16_t* words, uint16_t count) const
{
    if (value.getData() == nullptr || words == nullptr) {
        return 0;
    }
    std::size_t bytes = value.getLength();
    const std::size_t capacity = static_cast<std::size_t>(count) * 2;
    if (bytes > capacity) {
        bytes = capacity;
    }
    std::memcpy(words, value.getData(), bytes);
    return static_cast<int>(bytes);
}

void AlpRef::unpackValue(const uint16_t* words, uint16_t count, OctetData& value) const
{
    value.clear();
    if (words != nullptr && count > 0) {
        value.append(reinterpret_cast<const uint8_t*>(words), static_cast<uint32_t>(count) * 2);
    }
}

void AlpRef::init(int number, const OMString& name, const OMString& className, int size, const OMString& checksumGroup,
                  const OMString& access, const OMString& comment, const OMString& options)
{
    itsNumber = number;
    itsName = name;
    itsClass = className;
    itsSize = size;
    itsChecksumGroup = checksumGroupCode(checksumGroup);
    itsAccess = access;
    itsComment = comment;
    itsOptions = options;
}

int AlpRef::checksumGroupCode(const OMString& text)
{
    if (text == "BPG") {
        return 255;
    }
    for (int group = 1; group <= 10; ++group) {
        if (text == OMString::format("CS%d", group)) {
            return group;
        }
    }
    return 0;
}

OctetData AlpRef::copyOfWords(const uint16_t* words, uint16_t count)
{
    if (words == nullptr || count == 0) {
        return OctetData();
    }
    return OctetData(reinterpret_cast<const uint8_t*>(words), static_cast<uint32_t>(count) * 2);
}

} // namespace AlpRefHandlerImplementationPkg
