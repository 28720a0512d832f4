// The byte decoding of the data-over-XML form: the form carries an object's binary bytes as a text without
// zero bytes (see binaryToZeroFreeText), and its reader turns that text back into the bytes here.
// Thread-safe (a pure function).
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

// Walks the text up to its first zero byte: 0xFF 0xFE gives 0xFF, 0xFF 0xFF gives 0xFE, an 0xFF followed by
// anything else (or standing last) gives nothing and only the 0xFF is consumed; every other byte c gives c - 1.
RhpBinary decodeDataOverXMLBytes(const OMString& text);
