#include "utils/Utils.h"

QString Utils::versionPrefix(const QString& text)
{
    int end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('.'))
            break;
        ++end;
    }
    return text.left(end);
}
