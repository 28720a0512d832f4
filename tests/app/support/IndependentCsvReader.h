// Reads a written CSV file back with Python's csv module (run through QProcess), as a spreadsheet or another
// program would: the records with their cells, and the cells a spreadsheet would take for a formula (they
// start with "=", "+", "-", "@", a tab or a CR, are no number and no run of dashes alone). The reader knows
// nothing of the program's writer.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

struct IndependentCsvRead {
    bool ok = false;
    QString error;
    QList<QStringList> records;
    QStringList formulaCells;
};

inline IndependentCsvRead readCsvIndependently(const QString& path, QChar separator = QLatin1Char(';'))
{
    static const char* const script = R"(
import csv, json, sys
def is_number(cell):
    try:
        float(cell.replace(',', '.'))
        return True
    except ValueError:
        return False
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    records = list(csv.reader(f, delimiter=sys.argv[2], quotechar='"', strict=True))
formulas = [c for r in records for c in r
            if c[:1] in ('=', '+', '-', '@', '\t', '\r') and not is_number(c) and c.strip('-') != '']
json.dump({'records': records, 'formulas': formulas}, sys.stdout)
)";
    IndependentCsvRead read;
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(script), path, QString(separator)});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        read.error = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return read;
    }
    const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue& record : answer.value(QStringLiteral("records")).toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : record.toArray())
            cells << cell.toString();
        read.records << cells;
    }
    for (const QJsonValue& cell : answer.value(QStringLiteral("formulas")).toArray())
        read.formulaCells << cell.toString();
    read.ok = true;
    return read;
}
