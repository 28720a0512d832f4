#include "protocol/PayloadFieldReader.h"

const char* PayloadFieldReader::next()
{
    if (!hasPayload() || atEnd())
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
