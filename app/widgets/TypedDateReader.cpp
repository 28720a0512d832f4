#include "widgets/TypedDateReader.h"

#include <QVector>

namespace {

// One number of a display format: which part of the date or time it is and how many digits it takes at most
// (its width when the numbers come as digits only).
struct Section {
    char part; // 'd', 'M', 'y', 'H' (hours, whatever the letter's case), 'm', 's', 'z'
    int width;
    bool twoDigitYear;
};

// The numbers of the format in their order; false when the format holds a part written by name or a mark.
bool numericSections(const QString& format, QVector<Section>& sections)
{
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const int close = format.indexOf(QLatin1Char('\''), i + 1);
            i = close < 0 ? format.size() : close + 1;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        const char letter = c.toLatin1();
        switch (letter) {
        case 'd':
        case 'M':
        case 'h':
        case 'H':
        case 'm':
        case 's':
            if (run > 2)
                return false;
            sections.append({letter == 'h' ? 'H' : letter, 2, false});
            break;
        case 'y':
            if (run != 2 && run != 4)
                return false;
            sections.append({'y', run, run == 2});
            break;
        case 'z':
            if (run > 3)
                return false;
            sections.append({'z', 3, false});
            break;
        case 'A':
        case 'a':
        case 't':
            return false;
        default:
            break;
        }
        i += run;
    }
    return !sections.isEmpty();
}

bool isDatePart(char part)
{
    return part == 'd' || part == 'M' || part == 'y';
}

// The typed numbers: the runs of digits between separators, or the digits cut at the sections' widths.
bool typedNumbers(const QString& typed, const QVector<Section>& sections, QVector<int>& numbers)
{
    bool separated = false;
    for (const QChar c : typed) {
        if (c.isLetter())
            return false;
        if (!c.isDigit())
            separated = true;
    }
    if (separated) {
        QString run;
        const auto take = [&] {
            if (run.isEmpty())
                return true;
            if (numbers.size() >= sections.size() || run.size() > sections.at(numbers.size()).width)
                return false;
            numbers.append(run.toInt());
            run.clear();
            return true;
        };
        for (const QChar c : typed) {
            if (c.isDigit()) {
                run += c;
            } else if (!take()) {
                return false;
            }
        }
        return take();
    }
    int at = 0;
    for (const Section& section : sections) {
        if (at == typed.size())
            break;
        if (at + section.width > typed.size())
            return false;
        numbers.append(typed.mid(at, section.width).toInt());
        at += section.width;
    }
    return at == typed.size();
}

} // namespace

QDateTime TypedDateReader::read(const QString& typed, const QString& format, const QDateTime& before)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QDateTime();
    QVector<Section> sections;
    if (!numericSections(format, sections)) {
        const QDateTime written = QDateTime::fromString(text, format);
        return written.isValid() ? QDateTime(written.date(), written.time(), before.timeSpec()) : QDateTime();
    }
    QVector<int> numbers;
    if (!typedNumbers(text, sections, numbers))
        return QDateTime();
    // Every part of the date is typed; of the time, none (it stays) or the first ones (the rest is 0).
    for (int i = numbers.size(); i < sections.size(); ++i)
        if (isDatePart(sections.at(i).part))
            return QDateTime();
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool timeTyped = false;
    for (int i = 0; i < numbers.size(); ++i) {
        const int value = numbers.at(i);
        timeTyped = timeTyped || !isDatePart(sections.at(i).part);
        switch (sections.at(i).part) {
        case 'd':
            day = value;
            break;
        case 'M':
            month = value;
            break;
        case 'y':
            year = sections.at(i).twoDigitYear ? 1900 + value : value;
            break;
        case 'H':
            hour = value;
            break;
        case 'm':
            minute = value;
            break;
        case 's':
            second = value;
            break;
        default:
            millisecond = value;
            break;
        }
    }
    if (year < 1 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, millisecond))
        return QDateTime();
    const QTime time = timeTyped ? QTime(hour, minute, second, millisecond) : before.time();
    return QDateTime(QDate(year, month, day), time.isValid() ? time : QTime(0, 0), before.timeSpec());
}

QString TypedDateReader::digitsOnly(const QString& shown)
{
    QString digits;
    for (const QChar c : shown)
        if (c.isDigit())
            digits += c;
    return digits;
}
