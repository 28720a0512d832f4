// libFuzzer target: arbitrary rows of a filter profile in the settings database (any column code, kind,
// application and two stored texts or numbers, as SQLite gives them back) read by the settings service and
// turned into the column conditions of a result view. Every crash is a finding, and so is a condition whose
// comparisons, functions or connectors are not the builders' own or whose text value is not the stored text:
// values stay values, whatever they hold.
#include "FuzzInput.h"

#include "filtermenus/MakeFilters.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct FilterRowsFixture {
    QTemporaryDir folder;
    Settings* settings = nullptr;
    QString connection = QStringLiteral("fuzz_filter_rows");
    int profile = -1;

    FilterRowsFixture()
    {
        qputenv("KELVO_DATA_DIR", folder.path().toUtf8());
        settings = Settings::getInstance();
        settings->load();
        bool created = false;
        settings->createNewFilterProfile(QStringLiteral("fuzz"), nullptr, [this, &created](bool stored, int id) {
            created = stored;
            profile = id;
        });
        settings->flushWrites();
        if (!created)
            std::abort();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(Settings::dataBasePath());
        if (!db.open())
            std::abort();
    }
};

FilterRowsFixture& filterRowsFixture()
{
    static int argc = 1;
    static char name[] = "fuzz_filter_rows";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    static FilterRowsFixture* fixture = new FilterRowsFixture;
    return *fixture;
}

// The next text of the input, up to a zero byte or the end.
QString filterRowsText(const uint8_t*& data, const uint8_t* end)
{
    const uint8_t* start = data;
    while (data < end && *data != 0)
        ++data;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(start), static_cast<int>(data - start));
    if (data < end)
        ++data;
    return text;
}

void filterRowsCheck(const QMap<Enum_ProfileColumn, Filter>& filters,
                     const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& stored)
{
    static const QStringList operators{"=", "<>", ">=", "<=", " LIKE "};
    static const QStringList functions{"date", "time"};
    static const QStringList connectors{"AND", "OR"};
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        const Filter& filter = it.value();
        for (const QString& op : filter.operators)
            if (!operators.contains(op))
                std::abort();
        for (const QString& function : filter.functions)
            if (!functions.contains(function))
                std::abort();
        for (const QString& connector : filter.connectors)
            if (!connectors.contains(connector))
                std::abort();
        if (filter.applyType != FILTER_APPLY_RESULT)
            std::abort();
        if (filter.operators.value(QStringLiteral("Value")) == QLatin1String(" LIKE ")
            && filter.values.value(QStringLiteral("Value")).toString()
                   != QLatin1Char('%') + stored.value(it.key()).value.toString() + QLatin1Char('%'))
            std::abort();
    }
}

} // namespace

// Rows of the input: column code, kind, application and a flag byte (bit 0: the first value stored as a
// number), then two zero-ended texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size > 4096)
        return 0;
    FilterRowsFixture& fixture = filterRowsFixture();
    QSqlDatabase db = QSqlDatabase::database(fixture.connection);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM Filter_table WHERE Filter_Id=:id"));
    query.bindValue(QStringLiteral(":id"), fixture.profile);
    query.exec();
    db.transaction();
    query.prepare(QStringLiteral("INSERT INTO Filter_table VALUES(:id, :column, :type, :apply, :value1, :value2)"));
    const uint8_t* end = data + size;
    while (end - data >= 4) {
        const int column = data[0] % 100;
        const int type = data[1] % 8;
        const int apply = data[2] % 4;
        const bool number = data[3] & 1;
        data += 4;
        const QString first = filterRowsText(data, end);
        const QString second = filterRowsText(data, end);
        query.bindValue(QStringLiteral(":id"), fixture.profile);
        query.bindValue(QStringLiteral(":column"), column);
        query.bindValue(QStringLiteral(":type"), type);
        query.bindValue(QStringLiteral(":apply"), apply);
        query.bindValue(QStringLiteral(":value1"), number ? QVariant(first.toDouble()) : QVariant(first));
        query.bindValue(QStringLiteral(":value2"), second);
        query.exec();
    }
    db.commit();
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored = fixture.settings->loadFilterProfile(
        fixture.profile);
    filterRowsCheck(makeFilters(stored), stored);
    return 0;
}
