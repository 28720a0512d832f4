// CsvWriter: the fields and records of every separated-value file the program writes (the result views'
// exports, the result scan, the curve and table exports, the structure comparison reports). A field that
// holds the separator, a comma, a tab, a double quote, CR or LF is written between double quotes with its own
// quotes doubled, so a spreadsheet or any CSV reader reads it back whole, line breaks included, also one whose
// import splits at a comma and a tab beside the separator (a decimal comma stays one cell). A text that a
// spreadsheet would take for a formula (it starts with "=", "+", "-", "@", a tab or a CR) is written behind an
// apostrophe; numbers, negative ones and those with a decimal comma or an exponent included, and a run of
// dashes alone (the views' "---" for a value that has none) stay as they are. Line ends, encoding and the
// file itself are the caller's.
// Thread-safe: a value without state beyond its separator.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class CsvWriter {
public:
    // Whether a field with a comma or a tab is quoted too. Kept: only for a fixed layout whose readers take
    // every such field unquoted (the result scan).
    enum class OtherSeparators { Quoted, Kept };

    explicit CsvWriter(QChar separator = QLatin1Char(';'), OtherSeparators others = OtherSeparators::Quoted)
        : itsSeparator(separator), itsOthers(others)
    {
    }

    QChar separator() const { return itsSeparator; }

    // The field as written: neutralised, then quoted when it needs it.
    QString field(const QString& text) const;
    // The field always between double quotes (the layouts that quote a field whatever it holds), neutralised.
    QString quotedField(const QString& text) const;
    // Every field followed by the separator, the last one included ("a;b;").
    QString terminatedRecord(const QStringList& fields) const;
    // The fields with the separator between them ("a;b").
    QString joinedRecord(const QStringList& fields) const;

    // The text behind an apostrophe when a spreadsheet would read it as a formula, else unchanged.
    static QString neutralised(const QString& text);
    // A decimal number as the exports write it: an optional sign, digits with one optional "." or "," and an
    // optional exponent.
    static bool isNumber(const QString& text);

private:
    bool needsQuotes(const QString& text) const;
    static QString quoted(const QString& text);

    QChar itsSeparator;
    OtherSeparators itsOthers;
};
