#include "serialization/xml/XSLRef.h"

OMString XSLRef::getText() const
{
    if (name.empty())
        return OMString();
    return "<?xml-stylesheet href=\"" + name + ".xsl\" type=\"text/xsl\"?>\n";
}
