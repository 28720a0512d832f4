// ToolsResultIndex: the unique index of the tool rows by result.
#include "database/ToolsResultIndex.h"

#include "database/Datas.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

bool ToolsResultIndex::update(QString& error)
{
    // SQLite keeps the text of the CREATE statement, and the comparison is made on that text. Even
    // a different space counts as another definition, so this string must match what SQLite stores
    // or the index would be rebuilt on every call.
    const QString wanted = QStringLiteral(
        "CREATE UNIQUE INDEX IDX_RESGUIDTOOLS ON Tools_table (tools_spindleID, tools_resGUID, tools_resNum)");
    std::unique_ptr<QSqlQuery> query(Datas::getInstance()->createQuery(false));
    if (!query)
        return true;
    query->prepare(QStringLiteral("SELECT sql FROM sqlite_master where type=:idxType AND name=:idxName"));
    query->bindValue(QStringLiteral(":idxType"), QStringLiteral("index"));
    query->bindValue(QStringLiteral(":idxName"), QStringLiteral("IDX_RESGUIDTOOLS"));
    if (!query->exec()) {
        error = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
        return false;
    }
    // No row means that the index does not exist; it is then left absent, not created.
    if (!query->next() || query->value(0).toString() == wanted)
        return true;
    if (!query->exec(QStringLiteral("DROP INDEX IDX_RESGUIDTOOLS")) || !query->exec(wanted)) {
        // lastQuery() names whichever of the two statements failed.
        error = query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
        return false;
    }
    return true;
}
