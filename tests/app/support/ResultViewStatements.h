// The statements a paged result view runs, as ResultToolRowHybridFilterFactory writes them, with their bound
// values for a file made by ResultsDatabaseMaker (unit 1 of controller 1 and its spindle 1, a PSet of that
// unit), and the look-up of the tool rows of a result. Shared by the index tests and the results database
// benchmark: none may scan Result_table or Tools_table whole.
#pragma once

#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <array>
#include <deque>
#include <string>

namespace resultviews {

struct Statement {
    const char* name;
    QString text;
    QList<QPair<QString, QVariant>> binds;
};

inline QString rowColumns()
{
    return QString::fromLatin1(SQL_RESULT_ROW_COLUMNS);
}

// The selection values of a kind for unit 1 of controller 1 in the made files.
inline QList<QVariant> selectionOf(int kind, const QString& psetGuid1, const QString& psetGuid2, int psetNumber,
                                   const QString& toolSerial)
{
    switch (kind) {
    case 0:
        return {QStringLiteral("Factory")};
    case 1:
        return {QStringLiteral("Factory"), QStringLiteral("Line 1")};
    case 2:
        return {QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    case 5:
        return {QVariant(), QVariant(), QVariant(), 1, 1, 1};
    case 6:
        return {QVariant(), QVariant(), QVariant(), 1, 1, 1, toolSerial};
    case 7:
        return {QVariant(), QVariant(), QVariant(), 1, 1, psetNumber};
    case 8:
        return {QVariant(), QVariant(), QVariant(), 1, 1, psetNumber, psetGuid1, psetGuid2};
    default:
        return {QVariant(), QVariant(), QVariant(), 1, 1};
    }
}

inline Statement fromFactory(const char* name, const ResultToolRowHybridFilterFactory::Statement& built)
{
    return {name, built.text, built.binds()};
}

// The first page of each selection kind as a new view asks for it (results form, newest first: by result
// number, the profile's default, and by date as the date column's title sorts), and the tool rows of one result.
inline QList<Statement> firstPageStatements(const QString& psetGuid1, const QString& psetGuid2, int psetNumber,
                                            const QString& toolSerial = QStringLiteral("T1-1"))
{
    static const char* const names[2][9] = {
        {"whole base (factory)", "assembly line", "place (working area)", "controller", "tightening unit",
         "spindle (tools)", "tool (tools)", "PSet number", "PSet GUID"},
        {"whole base by date", "assembly line by date", "place by date", "controller by date",
         "tightening unit by date", "spindle by date", "tool by date", "PSet number by date", "PSet GUID by date"}};
    static const char* const sorts[2] = {"res_resNum", " date(res_date), res_date"};
    const ResultToolRowHybridFilterFactory factory;
    QList<Statement> statements;
    for (int sort = 0; sort < 2; ++sort)
        for (int kind = 0; kind <= 8; ++kind)
            statements << fromFactory(
                names[sort][kind],
                factory.rowStatement(kind, selectionOf(kind, psetGuid1, psetGuid2, psetNumber, toolSerial), false,
                                     QString::fromLatin1(sorts[sort]), false));
    statements << Statement{"tool rows of a result",
                            QStringLiteral("SELECT * FROM Tools_table WHERE tools_resGUIDFirstPart=:g1 AND "
                                           "tools_resGUIDSecondPart=:g2 AND tools_resNum=:num"),
                            {{QStringLiteral(":g1"), QStringLiteral("1")},
                             {QStringLiteral(":g2"), QStringLiteral("2")},
                             {QStringLiteral(":num"), 3}}};
    return statements;
}

// Every statement a view runs: the row and count statements of each selection kind in the results and the
// curve form, under the profile's default sort attribute ("res_resNum") and the date forms, and under the
// SQL-side filters of each group, and under a date-time filter alone.
inline QList<Statement> viewStatements(const QString& psetGuid1, const QString& psetGuid2, int psetNumber,
                                       const QString& toolSerial)
{
    static const char* const rowNames[2][9] = {
        {"rows: factory", "rows: line", "rows: area", "rows: controller", "rows: unit", "rows: spindle", "rows: tool",
         "rows: PSet number", "rows: PSet"},
        {"curve rows: factory", "curve rows: line", "curve rows: area", "curve rows: controller", "curve rows: unit",
         "curve rows: spindle", "curve rows: tool", "curve rows: PSet number", "curve rows: PSet"}};
    static const char* const countNames[2][9] = {
        {"count: factory", "count: line", "count: area", "count: controller", "count: unit", "count: spindle",
         "count: tool", "count: PSet number", "count: PSet"},
        {"curve count: factory", "curve count: line", "curve count: area", "curve count: controller",
         "curve count: unit", "curve count: spindle", "curve count: tool", "curve count: PSet number",
         "curve count: PSet"}};
    struct Sort {
        const char* attribute;
        bool ascending;
    };
    static const Sort sorts[] = {{"res_resNum", false},
                                 {" date(res_date)", false},
                                 {" date(res_date)", true},
                                 {" date(res_date), res_date", false},
                                 {" date(res_date), res_date", true},
                                 {" res_date", false},
                                 {" time(res_date)", true}};
    QList<Statement> statements;
    const auto add = [&](const ResultToolRowHybridFilterFactory& factory, const auto& rows, const auto& counts,
                         const Sort& sort) {
        for (int curve = 0; curve < 2; ++curve) {
            for (int kind = 0; kind <= 8; ++kind) {
                const QList<QVariant> selection = selectionOf(kind, psetGuid1, psetGuid2, psetNumber, toolSerial);
                const QString attribute = QString::fromLatin1(sort.attribute);
                statements << fromFactory(rows[curve][kind],
                                          factory.rowStatement(kind, selection, curve, attribute, sort.ascending));
                statements << fromFactory(counts[curve][kind],
                                          factory.countStatement(kind, selection, curve, attribute, sort.ascending));
            }
        }
    };
    const ResultToolRowHybridFilterFactory plain;
    for (const Sort& sort : sorts)
        add(plain, rowNames, countNames, sort);

    static const char* const filteredRows[2][9] = {
        {"filtered rows: factory", "filtered rows: line", "filtered rows: area", "filtered rows: controller",
         "filtered rows: unit", "filtered rows: spindle", "filtered rows: tool", "filtered rows: PSet number",
         "filtered rows: PSet"},
        {"filtered curve rows: factory", "filtered curve rows: line", "filtered curve rows: area",
         "filtered curve rows: controller", "filtered curve rows: unit", "filtered curve rows: spindle",
         "filtered curve rows: tool", "filtered curve rows: PSet number", "filtered curve rows: PSet"}};
    static const char* const filteredCounts[2][9] = {
        {"filtered count: factory", "filtered count: line", "filtered count: area", "filtered count: controller",
         "filtered count: unit", "filtered count: spindle", "filtered count: tool", "filtered count: PSet number",
         "filtered count: PSet"},
        {"filtered curve count: factory", "filtered curve count: line", "filtered curve count: area",
         "filtered curve count: controller", "filtered curve count: unit", "filtered curve count: spindle",
         "filtered curve count: tool", "filtered curve count: PSet number", "filtered curve count: PSet"}};
    ResultToolRowHybridFilterFactory filtered;
    filtered.addFilter(PROFILE_COL_RESULT_DATE,
                       FilterDate::createFilter(QVariantList{QDate(2000, 1, 1), QDate(2099, 12, 31)}));
    filtered.addFilter(PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1));
    filtered.addFilter(PROFILE_COL_RESULT_TYPE, FilterResultType::createFilter(8));
    filtered.addFilter(PROFILE_COL_TIGHTENING_UNIT, FilterNumberMenu::createFilter(QStringLiteral("1-3"), -1));
    filtered.addFilter(PROFILE_COL_CONTROLLER_NAME, FilterIdentifierMenu::createFilter(QStringLiteral("Ctrl")));
    add(filtered, filteredRows, filteredCounts, sorts[0]);

    // The names of the date-time group: "date-time " before the plain names, kept for the process.
    static const auto prefixed = [](const char* const(&plain)[2][9]) {
        static std::deque<std::string> kept;
        std::array<std::array<const char*, 9>, 2> names{};
        for (int curve = 0; curve < 2; ++curve)
            for (int kind = 0; kind < 9; ++kind)
                names[curve][kind] = kept.emplace_back(std::string("date-time ") + plain[curve][kind]).c_str();
        return names;
    };
    static const auto dateTimeRows = prefixed(rowNames);
    static const auto dateTimeCounts = prefixed(countNames);
    ResultToolRowHybridFilterFactory dateTime;
    dateTime.addFilter(PROFILE_COL_RESULT_DATE_TIME, FilterDateAndTime::makeFilter(QVariantList{
                                                         QDateTime(QDate(2024, 1, 2), QTime(8, 0), Qt::UTC),
                                                         QDateTime(QDate(2024, 1, 2), QTime(18, 0), Qt::UTC)}));
    add(dateTime, dateTimeRows, dateTimeCounts, sorts[0]);
    return statements;
}

} // namespace resultviews
