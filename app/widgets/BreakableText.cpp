#include "widgets/BreakableText.h"

#include <QTextDocument>

namespace {
const QChar kBreakChance(0x200B);

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The word with its break chances.
QString brokenWord(const QString& word, int longest)
{
    QString out;
    out.reserve(word.size() + word.size() / longest + 8);
    int stretch = 0;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        out += c;
        // A surrogate pair stays together.
        if (c.isHighSurrogate() && i + 1 < word.size())
            out += word.at(++i);
        ++stretch;
        const bool last = i + 1 == word.size();
        if (!last && (isSeparator(c) || stretch >= longest)) {
            out += kBreakChance;
            stretch = 0;
        }
    }
    return out;
}
} // namespace

QString BreakableText::breakable(const QString& text, int longestWord)
{
    // Markup is left as it is: a break chance inside a tag would spoil it.
    if (longestWord < 1 || Qt::mightBeRichText(text))
        return text;
    QString out;
    out.reserve(text.size());
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        out += word.size() > longestWord ? brokenWord(word, longestWord) : word;
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        start = end;
    }
    return out;
}
