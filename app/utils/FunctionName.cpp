#include "utils/FunctionName.h"

#include <cstring>

namespace {
constexpr std::size_t kMaxName = 256;
}

char* getShortFunctionName(const char* signature)
{
    thread_local char buffer[kMaxName + 2];
    buffer[0] = '\0';
    if (!signature)
        return buffer;
    const char* text = signature;
    if (std::strncmp(text, "virtual ", 8) == 0)
        text += 8;
    else if (std::strncmp(text, "static ", 7) == 0)
        text += 7;
    // The return type ends at the last blank before the first "(" outside template brackets, so that a
    // return type such as QMap<int, unsigned int> is dropped whole.
    const char* paren = std::strchr(text, '(');
    const char* end = paren ? paren : text + std::strlen(text);
    const char* blank = nullptr;
    int depth = 0;
    for (const char* c = text; c < end; ++c) {
        if (*c == '<')
            ++depth;
        else if (*c == '>' && depth > 0)
            --depth;
        else if (*c == ' ' && depth == 0)
            blank = c;
    }
    if (blank)
        text = blank + 1;
    std::size_t length = std::strlen(text);
    if (length > kMaxName)
        length = kMaxName;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    char* open = std::strchr(buffer, '(');
    if (open) {
        open[1] = ')';
        open[2] = '\0';
    }
    return buffer;
}

RhpString qStringToRhpString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return RhpString(bytes.constData());
}
