#include "serialization/XMLMarkUpBuffer.h"

#include "serialization/XMLBlock.h"

XMLMarkUpBuffer::XMLMarkUpBuffer(const OMString& rootName) : MarkUpBuffer(new XMLBlock(rootName, XMLBlock::KIND_ROOT))
{
}
