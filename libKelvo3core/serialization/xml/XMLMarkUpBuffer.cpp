#include "serialization/xml/XMLMarkUpBuffer.h"

#include "serialization/xml/XMLBlock.h"

XMLMarkUpBuffer::XMLMarkUpBuffer(const OMString& rootName) : MarkUpBuffer(new XMLBlock(rootName, XMLBlock::KIND_ROOT))
{
}
