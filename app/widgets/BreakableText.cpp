/*
 * Puts zero-width spaces into long words and takes them out again from copied pieces. breakable
 * splits the text at white space and sends the words over the limit through brokenWord; asWritten
 * walks the shown and the written text side by side to tell added characters from the text's own.
 */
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
    // The division needs longest to be at least 1, which breakable checks before it calls.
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
        // No chance goes after the last character. With longest 4, "ab/cdefgh" becomes ab/, cdef
        // and gh with a chance between them: the slash ends the first stretch, the count of 4 the
        // second.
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
        // White space is copied unchanged, line breaks included; it also moves the loop on when
        // the text starts with a space and the word is empty.
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        start = end;
    }
    return out;
}

QString BreakableText::asWritten(const QString& copied, const QString& shown, const QString& written, int start)
{
    // An empty shown must stop here: every string contains the empty one, so the replacement below
    // would insert written throughout.
    if (shown == written || copied.isEmpty() || shown.isEmpty())
        return copied;
    if (copied.contains(shown)) {
        QString out = copied;
        return out.replace(shown, written);
    }
    if (start < 0)
        start = shown.indexOf(copied);
    // A start given by the caller is checked too, since the piece may not stand there.
    if (start < 0 || start + copied.size() > shown.size() || shown.mid(start, copied.size()) != copied)
        return copied;
    // The characters of shown that breakable put in: those where shown and written part.
    QString out;
    out.reserve(copied.size());
    // The walk starts at 0, not at start, because w must be in step with shown. For written "a/b"
    // and a piece from index 1 of its shown form, the slash matches, the chance differs from "b"
    // and is dropped, then "b" matches: "/b". A zero-width space that written has itself matches
    // and stays.
    int w = 0;
    for (int i = 0; i < start + copied.size(); ++i) {
        const bool own = w < written.size() && shown.at(i) == written.at(w);
        if (own)
            ++w;
        if (i >= start && (own || shown.at(i) != kBreakChance))
            out += shown.at(i);
    }
    return out;
}
