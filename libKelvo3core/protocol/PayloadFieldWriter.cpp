#include "protocol/PayloadFieldWriter.h"

#include <cstdio>

PayloadFieldWriter& PayloadFieldWriter::field(const char* text)
{
    itsText += text;
    itsText += kSeparator;
    return *this;
}

PayloadFieldWriter& PayloadFieldWriter::writeInt(int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(value));
    return field(buffer);
}

PayloadFieldWriter& PayloadFieldWriter::writeUnsigned(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%lu", static_cast<unsigned long>(value));
    return field(buffer);
}

PayloadFieldWriter& PayloadFieldWriter::writeBoolWord(bool value)
{
    return field(value ? "true" : "false");
}

PayloadFieldWriter& PayloadFieldWriter::writeBoolDigit(bool value)
{
    return field(value ? "1" : "0");
}

PayloadFieldWriter& PayloadFieldWriter::writeReal(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return field(buffer);
}

PayloadFieldWriter& PayloadFieldWriter::writeText(const RhpString& value)
{
    if (!isFieldText(value))
        itsEncodable = false;
    itsText += value;
    itsText += kSeparator;
    return *this;
}

bool PayloadFieldWriter::isFieldText(const RhpString& value)
{
    for (std::size_t i = 0; i < value.length(); ++i) {
        if (value[i] == kSeparator || value[i] == '\0')
            return false;
    }
    return true;
}
