#include "serialization/xml/XMLHeader.h"

OMString XMLHeader::getText() const
{
    return "<?xml version=\"" + version + "\" encoding=\"" + encoding + "\" standalone=\"" + (standalone ? "yes" : "no")
           + "\" ?>\n";
}
