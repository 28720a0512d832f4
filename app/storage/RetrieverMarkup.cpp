#include "storage/RetrieverMarkup.h"

#include "base/RhpBinary.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QSqlError>
#include <QSqlQuery>

QStringList splitPackage(const OMString& text, const QString& opening)
{
    return QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size())).split(opening, Qt::SkipEmptyParts);
}

bool mainAttributeOf(const QString& part, const QString& name, QStringView& value)
{
    static const QString kIdent = QStringLiteral("__Ident : ");
    static const QString kSeparator = QStringLiteral(" : ");
    const QStringView text(part);
    // The root is opened before the part: the main object's attributes are those at depth 1.
    int depth = 0;
    bool found = false;
    int start = 0;
    while (start < text.size()) {
        int end = part.indexOf(QLatin1Char('\n'), start);
        const int next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > start && text.at(end - 1) == QLatin1Char('\r'))
            --end;
        const QStringView line = text.mid(start, end - start);
        start = next;
        if (line.size() > kIdent.size() && line.startsWith(kIdent))
            continue;
        // As the markup reader takes a line: a tag when it is bracketed whole, an empty element ignored, and only
        // then an attribute line.
        if (line.size() > 1 && line.front() == QLatin1Char('<') && line.back() == QLatin1Char('>')) {
            if (line.at(line.size() - 2) != QLatin1Char('/'))
                depth += line.at(1) == QLatin1Char('/') ? -1 : 1;
            continue;
        }
        const int separator = line.indexOf(kSeparator, 1);
        if (separator >= 0 && depth == 1 && line.left(separator) == name) {
            if (found)
                return false;
            value = line.mid(separator + kSeparator.size());
            found = true;
        }
    }
    // A part that does not close the root opened before it was cut short: its id says nothing of what was read.
    return found && depth < 0;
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

bool existsInDatabase(QSqlQuery* query, std::initializer_list<QPair<QString, QVariant>> values, bool& found,
                      const char* unit)
{
    found = false;
    if (query == nullptr) {
        APP_CRITICAL(unit, QStringLiteral("SQL Error no query on the results database"));
        return false;
    }
    for (const auto& value : values)
        query->bindValue(value.first, value.second);
    if (!query->exec()) {
        APP_CRITICAL(unit, QStringLiteral("SQL Error %1 %2").arg(query->lastQuery(), query->lastError().text()));
        return false;
    }
    found = query->next();
    query->finish();
    return true;
}
