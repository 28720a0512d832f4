// XSLRef: the style-sheet reference of the XML forms: for the name Status the line
// <?xml-stylesheet href="Status.xsl" type="text/xsl"?> and a line feed; nothing without a name.
// Plain value: not thread-safe.
#pragma once

#include "framework/OMString.h"

class XSLRef {
public:
    XSLRef() = default;
    virtual ~XSLRef() = default;

    const OMString& getName() const { return name; }
    void setName(const OMString& newName) { name = newName; }
    // The reference line, line feed included; empty when no name is set.
    OMString getText() const;

private:
    OMString name;
};
