/*
 * Builds the SELECT texts without running them or checking that the table exists.
 */
#include "database/ExportFileStatements.h"

#include "database/SqlQueryHelpers.h"

QString ExportFileStatements::rowCount(const QString& table)
{
    return QStringLiteral("SELECT COUNT(*) FROM ") + quoteSqlIdentifier(table);
}

QString ExportFileStatements::markups(const QString& table)
{
    // Without ORDER BY, row order is unspecified.
    return QStringLiteral("SELECT Markup FROM ") + quoteSqlIdentifier(table);
}
