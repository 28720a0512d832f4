/*
 * Copies a text whole or cuts it, then stating the full length.
 */
#include "serialization/InputExcerpt.h"

#include <string>

OMString InputExcerpt::of(std::string_view text)
{
    if (text.size() <= kMaxBytes)
        return OMString(text.data(), text.size());
    // A 300-byte text gives its first 256 bytes, then "... (300 bytes)".
    OMString excerpt(text.data(), kMaxBytes);
    excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    return excerpt;
}
