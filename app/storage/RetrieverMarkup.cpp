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
