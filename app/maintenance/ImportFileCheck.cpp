#include "maintenance/ImportFileCheck.h"

#include <QSqlDatabase>

const QList<ImportFileCheck::CopiedTable>& ImportFileCheck::copiedTables()
{
    static const QList<CopiedTable> tables;
    return tables;
}

int ImportFileCheck::check(const QString& file, const QSqlDatabase& destination, QString* reason, int valueLimit)
{
    // First form: every file is refused until the checks are in.
    Q_UNUSED(file);
    Q_UNUSED(destination);
    Q_UNUSED(valueLimit);
    if (reason)
        *reason = QStringLiteral("import file check not built yet");
    return FILE_UNREADABLE;
}
