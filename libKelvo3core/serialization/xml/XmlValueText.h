// XmlValueText: the text of a string value inside an element of the XML forms, and its conversion back.
// Written: "&" as "&amp;", "<" as "&lt;", ">" as "&gt;" and a line feed as "&#10;", every other byte as it is,
// so that the value holds no markup and stays on its line. Read: the five predefined entities and decimal or
// hexadecimal character references give their characters (UTF-8), the byte 0x07 gives a line feed (the
// line-feed mark of texts written before), and an "&" that starts none of these stays as it is.
// Stateless: thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <string>

class XmlValueText {
public:
    static void appendEscaped(OMString& out, const char* data, std::size_t length);
    static void appendUnescaped(std::string& out, const char* data, std::size_t length);
    static OMString unescaped(const char* data, std::size_t length);
};
