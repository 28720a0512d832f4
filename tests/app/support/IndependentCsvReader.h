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

// separators: one character, read by the csv module; several, each a separator, as a spreadsheet's import box
// reads with more than one ticked (a field between double quotes is one cell whatever it holds).
inline IndependentCsvRead readCsvIndependently(const QString& path, const QString& separators = QStringLiteral(";"))
{
    static const char* const script = R"(
import csv, json, sys
def is_number(cell):
    try:
        float(cell.replace(',', '.'))
        return True
    except ValueError:
        return False
def read_with_several(text, seps):
    records, record, cell, i, quoted, was_quoted = [], [], [], 0, False, False
    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"' and text[i + 1:i + 2] == '"':
                cell.append('"')
                i += 1
            elif c == '"':
                quoted = False
            else:
                cell.append(c)
        elif c == '"':
            if cell or was_quoted:
                raise ValueError('quote inside an unquoted field')
            quoted = was_quoted = True
        elif c in seps:
            record.append(''.join(cell))
            cell, was_quoted = [], False
        elif c == '\n' or (c == '\r' and text[i + 1:i + 2] == '\n'):
            i += 1 if c == '\r' else 0
            record.append(''.join(cell))
            records.append(record)
            record, cell, was_quoted = [], [], False
        else:
            if was_quoted:
                raise ValueError('text after a closing quote')
            cell.append(c)
        i += 1
    if quoted:
        raise ValueError('unclosed quote')
    if cell or record or was_quoted:
        record.append(''.join(cell))
        records.append(record)
    return records
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    if len(sys.argv[2]) == 1:
        records = list(csv.reader(f, delimiter=sys.argv[2], quotechar='"', strict=True))
    else:
        records = read_with_several(f.read(), sys.argv[2])
formulas = [c for r in records for c in r
            if c[:1] in ('=', '+', '-', '@', '\t', '\r') and not is_number(c) and c.strip('-') != '']
json.dump({'records': records, 'formulas': formulas}, sys.stdout)
)";
    IndependentCsvRead read;
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(script), path, separators});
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
