/*
 * Hands the text to zeroFreeTextToBinary, which does the whole decoding.
 */
#include "serialization/DataOverXMLBytes.h"

#include "utilities/TextListFunctions.h"

RhpBinary decodeDataOverXMLBytes(const OMString& text)
{
    return zeroFreeTextToBinary(text);
}
