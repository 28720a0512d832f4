// InputExcerpt: the part of a reader's input that a log record quotes: the text itself when it is short, else
// its first kMaxBytes bytes followed by "..." and its length, so that a hostile input cannot flood the log.
// Stateless: thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <string>
#include <string_view>

class InputExcerpt {
public:
    // The most bytes of the input that a record quotes.
    static constexpr std::size_t kMaxBytes = 256;

    static OMString of(std::string_view text);
    static OMString of(const OMString& text) { return of(std::string_view(text.data(), text.length())); }
    static OMString of(const std::string& text) { return of(std::string_view(text)); }
    static OMString of(const char* data, std::size_t length) { return of(std::string_view(data, length)); }
};
