/*
 * part() replaces refused characters one for one, proposed() trims and shortens that result in
 * front of an unchanged tail, and withSuffix() works separately on a path already chosen.
 */
#include "utils/ExportFileName.h"

#include <QFileInfo>

namespace {

bool exportFileNameRefused(QChar c)
{
    // Format characters are invisible, and some reverse the reading direction, so a name could
    // look different from what it is.
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
        return true;
    switch (c.unicode()) {
    case '/':
    case '\\':
    case '"':
    case '\'':
    case '`':
    case ':':
    case '*':
    case '?':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

} // namespace

QString ExportFileName::part(const QString& stored)
{
    QString part;
    part.reserve(stored.size());
    for (const QChar c : stored)
        part += exportFileNameRefused(c) ? QChar(QLatin1Char('_')) : c;
    return part;
}

QString ExportFileName::proposed(const QString& name, const QString& tail)
{
    QString head = part(name);
    int first = 0;
    while (first < head.size()
           && (head.at(first) == QLatin1Char('-') || head.at(first) == QLatin1Char('.') || head.at(first).isSpace()))
        ++first;
    // Trimming follows the replacement: " .-Rig/2" becomes "Rig_2". A name of such leading
    // characters alone leaves just the tail.
    head = head.mid(first);
    const int tailBytes = tail.toUtf8().size();
    // Cut whole characters (a surrogate pair is one) off the end until the name fits.
    while (!head.isEmpty() && head.toUtf8().size() + tailBytes > kMaxBytes) {
        // The limit counts bytes, the cut goes by character: 200 "é" (400 bytes) before a 20-byte
        // tail end as 117, since 234 + 20 fits and 236 + 20 does not.
        int cut = head.size() - 1;
        if (cut > 0 && head.at(cut).isLowSurrogate() && head.at(cut - 1).isHighSurrogate())
            --cut;
        head.truncate(cut);
    }
    return head + tail;
}

QString ExportFileName::withSuffix(const QString& path, const QString& suffix)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}
