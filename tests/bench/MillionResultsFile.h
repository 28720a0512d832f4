// The million-result file the results benchmarks read, made when missing.
#pragma once

#include "ResultsDatabaseMaker.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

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
    std::printf("million-result file %s ready in %.1f s%s\n", qPrintable(path), timer.elapsed() / 1000.0,
                qPrintable(detail));
    return path;
}
