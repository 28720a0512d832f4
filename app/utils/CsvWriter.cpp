/*
 * A field goes through two steps in a fixed order: neutralised() may put an apostrophe in front,
 * then quoted() wraps the result, so the apostrophe lies inside the quotes. With ";" as separator,
 * =A1;B is written as "'=A1;B". Both record functions build on field() and add no line end.
 */
#include "utils/CsvWriter.h"

#include <QRegularExpression>

namespace {

bool csvWriterStartsFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    switch (text.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool csvWriterIsDashRun(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char('-'))
            return false;
    // An empty text passes the loop without a mismatch but is no run of dashes.
    return !text.isEmpty();
}

} // namespace

bool CsvWriter::isNumber(const QString& text)
{
    // The anchors \A and \z bind the whole text; "$" would also accept a line feed at its end.
    // "-1,5e3" matches and stays as it is, while "-1+2" does not and gets the apostrophe.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?\\z"));
    return pattern.match(text).hasMatch();
}

QString CsvWriter::neutralised(const QString& text)
{
    if (!csvWriterStartsFormula(text) || isNumber(text) || csvWriterIsDashRun(text))
        return text;
    return QLatin1Char('\'') + text;
}

bool CsvWriter::needsQuotes(const QString& text) const
{
    // A spreadsheet's import splits at a comma and a tab too by default, whatever the file's separator: a field
    // that holds one is quoted as well, so that a decimal comma or a name with a comma stays one cell.
    if (itsOthers == OtherSeparators::Quoted && (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\t'))))
        return true;
    return text.contains(itsSeparator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r'))
           || text.contains(QLatin1Char('\n'));
}

QString CsvWriter::quoted(const QString& text)
{
    QString inner = text;
    // The inner quotes are doubled before the outer ones are added, or those would be doubled too:
    // a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString CsvWriter::field(const QString& text) const
{
    const QString safe = neutralised(text);
    return needsQuotes(safe) ? quoted(safe) : safe;
}

QString CsvWriter::quotedField(const QString& text) const
{
    return quoted(neutralised(text));
}

QString CsvWriter::terminatedRecord(const QStringList& fields) const
{
    QString record;
    for (const QString& text : fields)
        record += field(text) + itsSeparator;
    return record;
}

QString CsvWriter::joinedRecord(const QStringList& fields) const
{
    QString record;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += itsSeparator;
        record += field(fields.at(i));
    }
    // An empty list and a list of one empty text both give an empty record.
    return record;
}
