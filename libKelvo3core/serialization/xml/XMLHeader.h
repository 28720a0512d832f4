// XMLHeader: the XML declaration of the XML forms; with its constructor values the line
// <?xml version="1.0" encoding="UTF-8" standalone="yes" ?> and a line feed. Plain value: not thread-safe.
#pragma once

#include "framework/OMString.h"

class XMLHeader {
public:
    XMLHeader() = default;
    virtual ~XMLHeader() = default;

    bool getStandalone() const { return standalone; }
    const OMString& getEncoding() const { return encoding; }
    const OMString& getVersion() const { return version; }
    // The declaration line, line feed included.
    OMString getText() const;

private:
    bool standalone = true;
    OMString encoding = "UTF-8";
    OMString version = "1.0";
};
