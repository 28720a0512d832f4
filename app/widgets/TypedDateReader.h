// TypedDateReader: reads a date, or a date and time, typed on the keyboard against the display format of the
// editor it was typed into. The numbers come in the format's order of day, month, year (and hours, minutes,
// seconds), either with separators between them, the format's or any others ("15/03/2026", "15.3.2026"), or as
// digits only, each number at its full width ("15032026", a year of four digits). Where the format ends with a
// time, the numbers may stop after the date (the time stays as it was) or after any number of the time (the
// rest is 0). A format that writes a month or a day by its name, or a morning/afternoon mark, is read only as
// written. What cannot be read so, or reads as no date of the calendar, gives an invalid date-time: nothing is
// guessed.
// Thread-safe (no state).
#pragma once

#include <QDateTime>
#include <QString>

class TypedDateReader {
public:
    // The date-time typed, in the time spec of before; before gives the time kept when only a date was typed.
    static QDateTime read(const QString& typed, const QString& format, const QDateTime& before);
    // The same date-time as a user may type it without separators (the digits of the text shown).
    static QString digitsOnly(const QString& shown);
};
