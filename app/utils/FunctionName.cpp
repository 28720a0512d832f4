#include "utils/FunctionName.h"

#include "utils/AppLog.h"

#include <cstring>

namespace {
const char* const kFunctionNameUnit = "FunctionName";
// Characters kept of the name; a "(" among them gets its ")" on top.
constexpr std::size_t kFunctionNameMaxLength = 255;
} // namespace

char* getShortFunctionName(const char* signature)
{
    thread_local char buffer[kFunctionNameMaxLength + 2];
    buffer[0] = '\0';
    if (!signature)
        return buffer;
    // A leading "virtual" or "static" goes with the character after it; only the first letters are looked at.
    const char* text = signature;
    if (std::strncmp(text, "virtual", 7) == 0)
        text += text[7] ? 8 : 7;
    else if (std::strncmp(text, "static", 6) == 0)
        text += text[6] ? 7 : 6;
    // The return type is what lies up to the first blank, when that blank comes before the first "(". Only
    // the first blank counts, so "QPair<double, double> f()" keeps "double> f()".
    const char* blank = nullptr;
    for (const char* c = text; *c; ++c) {
        if (*c == '(') {
            if (blank)
                text = blank + 1;
            break;
        }
        if (*c == ' ' && !blank)
            blank = c;
    }
    std::size_t length = 0;
    while (length < kFunctionNameMaxLength && text[length]) {
        buffer[length] = text[length];
        if (text[length++] == '(') {
            buffer[length++] = ')';
            break;
        }
    }
    buffer[length] = '\0';
    return buffer;
}

void kelvo_assert(const char* message, const char* file, int line)
{
    QString text = QStringLiteral("Assert failed : File %1, Line %2").arg(QString::fromLatin1(file)).arg(line);
    if (message)
        text += QLatin1Char('\n') + QString::fromUtf8(message);
    APP_CRITICAL(kFunctionNameUnit, text);
}

RhpString qStringToRhpString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return RhpString(bytes.constData());
}
