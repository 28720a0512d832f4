#include "serialization/PSBuffer.h"

PSBuffer& PSBuffer::operator=(const OMString& newText)
{
    if (text != newText)
        text = newText;
    return *this;
}
