#include "storage/RetrieverMarkup.h"

#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QSet>

#include <limits>

QStringList packageItems(const OMString& text, const QString& opening)
{
    const QString whole = QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size()));
    QStringList items;
    int at = whole.indexOf(opening);
    // What comes before the first opening is a part of its own.
    if (at != 0 && !whole.isEmpty())
        items << opening + (at < 0 ? whole : whole.left(at));
    while (at >= 0) {
        const int next = whole.indexOf(opening, at + opening.size());
        const int end = next < 0 ? whole.size() : next;
        if (end > at + opening.size())
            items << whole.mid(at, end - at);
        at = next;
    }
    return items;
}

namespace {
// Objects nested deeper are declined: far below the markup reader's own bound, far above any result's depth.
constexpr int kMaxNesting = 64;

// The lines of a markup text, each taken as the markup reader takes it: an identity line, else an attribute line,
// else a tag, else no element at all.
class MarkupLines {
public:
    enum Kind { NONE, OPEN, CLOSE, ATTRIBUTE, IDENT, END };

    explicit MarkupLines(QStringView text) : m_text(text) {}

    // Reads the next line into kind, name (a tag's or an attribute's) and value (an attribute's, an identity's).
    void next()
    {
        static const QString kIdent = QStringLiteral("__Ident : ");
        if (m_start >= m_text.size()) {
            kind = END;
            return;
        }
        int end = m_text.indexOf(QLatin1Char('\n'), m_start);
        const int next = end < 0 ? m_text.size() : end + 1;
        if (end < 0)
            end = m_text.size();
        if (end > m_start && m_text.at(end - 1) == QLatin1Char('\r'))
            --end;
        const QStringView line = m_text.mid(m_start, end - m_start);
        m_start = next;
        if (line.size() > kIdent.size() && line.startsWith(kIdent)) {
            kind = IDENT;
            value = line.mid(kIdent.size());
            return;
        }
        const int separator = separatorIn(line);
        if (separator >= 0) {
            kind = ATTRIBUTE;
            name = line.left(separator);
            value = line.mid(separator + kSeparatorLength);
            return;
        }
        const int open = line.indexOf(QLatin1Char('<'));
        const int close = line.lastIndexOf(QLatin1Char('>'));
        if (open >= 0 && close > open) {
            const bool closing = line.at(open + 1) == QLatin1Char('/');
            kind = closing ? CLOSE : OPEN;
            const int from = open + (closing ? 2 : 1);
            name = line.mid(from, close - from);
            return;
        }
        kind = NONE;
    }

    Kind kind = NONE;
    QStringView name;
    QStringView value;

private:
    static constexpr int kSeparatorLength = 3;

    // Where the first " : " of the line after its first character starts, -1 when none does. Its colon is looked
    // for by the fast search of one character rather than the text's search, which costs more on every line.
    static int separatorIn(QStringView line)
    {
        for (qsizetype colon = line.indexOf(QLatin1Char(':'), 2); colon >= 0;
             colon = line.indexOf(QLatin1Char(':'), colon + 1)) {
            if (colon + 1 < line.size() && line.at(colon - 1) == QLatin1Char(' ')
                && line.at(colon + 1) == QLatin1Char(' '))
                return static_cast<int>(colon - 1);
        }
        return -1;
    }

    QStringView m_text;
    int m_start = 0;
};

// The walk of the markup reader through a text, without objects: it reads the text whole or not at all, and keeps
// the value of one attribute line of the main object.
class MainAttributeReading {
public:
    MainAttributeReading(QStringView text, const QString& name) : m_lines(text), m_name(name) {}

    // As the reader's main object read: root tag, identity, the main object of class className, root close.
    bool read(const QString& className, QStringView& value)
    {
        m_lines.next();
        if (m_lines.kind != MarkupLines::OPEN)
            return false;
        const QStringView root = m_lines.name;
        m_lines.next();
        if (m_lines.kind != MarkupLines::IDENT || !registered(m_lines.value))
            return false;
        m_lines.next();
        if (m_lines.kind != MarkupLines::OPEN || m_lines.name != className || !object(0))
            return false;
        m_lines.next();
        if (m_lines.kind != MarkupLines::CLOSE || m_lines.name != root || !m_found)
            return false;
        value = m_value;
        return true;
    }

private:
    // An object from its open tag (the current line) to its close tag, level objects deep.
    bool object(int level)
    {
        if (level >= kMaxNesting)
            return false;
        const QStringView tag = m_lines.name;
        for (m_lines.next(); m_lines.kind == MarkupLines::ATTRIBUTE; m_lines.next()) {
            if (level == 0 && m_lines.name == m_name) {
                // The reader keeps the first of two such lines; the result is loaded to be sure.
                if (m_found)
                    return false;
                m_value = m_lines.value;
                m_found = true;
            }
        }
        for (; m_lines.kind == MarkupLines::OPEN; m_lines.next()) {
            if (!block(level))
                return false;
        }
        return m_lines.kind == MarkupLines::CLOSE && m_lines.name == tag;
    }

    // A composition or link block from its open tag (the current line) to its close tag.
    bool block(int level)
    {
        const QStringView role = m_lines.name;
        m_lines.next();
        while (m_lines.kind == MarkupLines::IDENT) {
            const QStringView identity = m_lines.value;
            m_lines.next();
            if (m_lines.kind != MarkupLines::OPEN)
                continue; // a link
            if (!registered(identity) || !object(level + 1))
                return false;
            m_lines.next();
        }
        return m_lines.kind == MarkupLines::CLOSE && m_lines.name == role;
    }

    // Notes an owned object's identity; false when it is not written as the writer writes one (the reader's
    // reading of it is not followed here) or was given already (the reader refuses the object).
    bool registered(QStringView identity)
    {
        if (identity.isEmpty() || identity.size() > 9)
            return false;
        int id = 0;
        for (const QChar c : identity) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            id = id * 10 + (c.unicode() - '0');
        }
        if (m_identities.contains(id))
            return false;
        m_identities.insert(id);
        return true;
    }

    MarkupLines m_lines;
    const QString& m_name;
    QSet<int> m_identities;
    bool m_found = false;
    QStringView m_value;
};
} // namespace

bool mainAttributeOf(const QString& markup, const QString& className, const QString& name, QStringView& value)
{
    return MainAttributeReading(markup, name).read(className, value);
}

bool mainIdOf(const QString& markup, const QString& className, const QString& name, quint32& id)
{
    QStringView text;
    if (!mainAttributeOf(markup, className, name, text) || text.isEmpty() || text.size() > 10)
        return false;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + static_cast<quint64>(c.unicode() - '0');
    }
    if (value > std::numeric_limits<quint32>::max())
        return false;
    id = static_cast<quint32>(value);
    return true;
}

bool loadFromMarkup(const QString& markup, SerializableCompatiblePersistentItem& item)
{
    const QByteArray bytes = markup.toUtf8();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return item.Load(&buffer, 0) == 0;
}

bool binaryForm(const Serializable& item, QByteArray& bytes)
{
    RhpBinary binary;
    if (!item.serialize(binary, SERIALIZATION_BINARY))
        return false;
    bytes = QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
    return true;
}
