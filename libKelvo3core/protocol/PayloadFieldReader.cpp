#include "protocol/PayloadFieldReader.h"

const char* PayloadFieldReader::next()
{
    // Not hasPayload: the first separator, once consumed, is a zero byte at the start of the text.
    if (itsText == nullptr || itsLength <= 0 || atEnd())
        return nullptr;
    char* field = itsText + itsConsumed;
    for (int32_t i = itsConsumed; i < itsLength && itsText[i] != '\0'; ++i) {
        if (itsText[i] == kSeparator) {
            itsText[i] = '\0';
            itsConsumed = i + 1;
            ++itsCount;
            return field;
        }
    }
    return nullptr;
}
