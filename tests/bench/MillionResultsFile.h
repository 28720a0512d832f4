// The million-result file the results benchmarks read, made when missing (KELVO_BENCH_RESULTS=10000000 makes and
// reads a file of ten million results of the same hierarchy instead), and what the benchmarks that time runs on it
// share: the number of runs, the file they read (or a copy of their own for those that write), opening it as the
// results database and the median of their ratios.
#pragma once

#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

// The file's path, told ready on standard output with the seconds it took and detail after them; empty after
// telling on standard error why it could not be had.
inline QString benchMillionResultsFile(const QString& detail = QString())
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    const QString path = ResultsDatabaseMaker::millionResultsFile(error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "million-result file: %s\n", qPrintable(error));
        return QString();
    }
    std::printf("results file %s (%llu results) ready in %.1f s%s\n", qPrintable(path),
                static_cast<unsigned long long>(ResultsDatabaseMaker::benchSizes().resultCount()),
                timer.elapsed() / 1000.0, qPrintable(detail));
    return path;
}

// A copy of the million-result file in folder, for a benchmark that writes to its database: the kept file is
// shared by every benchmark (and read by the others while one runs). Empty (told on standard error) when it
// cannot be had.
inline QString benchMillionResultsCopy(const QString& folder, const QString& detail = QString())
{
    const QString kept = benchMillionResultsFile(detail);
    if (kept.isEmpty())
        return QString();
    const QString copy = folder + QStringLiteral("/million.db");
    QFile::remove(copy);
    if (!QFile::copy(kept, copy)) {
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(kept), qPrintable(copy));
        return QString();
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// The runs of a benchmark: KELVO_BENCH_RUNS, 3 unless set.
inline int benchRuns()
{
    return qEnvironmentVariableIsSet("KELVO_BENCH_RUNS") ? qEnvironmentVariableIntValue("KELVO_BENCH_RUNS") : 3;
}

// The file named by the variable (a copy: the results database may update it), or else the million-result file;
// empty (told on standard error) when it cannot be had.
inline QString benchResultsFile(const char* variable)
{
    const QString named = qEnvironmentVariable(variable);
    return named.isEmpty() ? benchMillionResultsFile() : named;
}

// The median of the values (the upper one of an even count); 0 for none.
inline double benchMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Opens the file as the results database (Datas) after loading the settings; false when it cannot be opened.
inline bool benchLoadResults(const QString& path)
{
    Settings::getInstance()->load();
    Datas* datas = Datas::getInstance(path);
    return datas->loadDataBase() && datas->connectDataBase() && datas->initialize();
}

// The plan SQLite gives the statement with its values, its lines joined by "; " (empty when it cannot be prepared).
inline QString benchQueryPlan(QSqlDatabase& db, const QString& text, const QList<QPair<QString, QVariant>>& binds = {})
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + text);
    for (const auto& bind : binds)
        query.bindValue(bind.first, bind.second);
    QStringList lines;
    if (query.exec())
        while (query.next())
            lines << query.value(3).toString();
    return lines.join(QStringLiteral("; "));
}
