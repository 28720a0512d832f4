// A date typed into a date editor, read against the editor's display format: with the format's separators, with
// others, as digits only, a date alone in a date-time field; what cannot be read, or reads as no date of the
// calendar, is invalid and never another date.
#include "widgets/TypedDateReader.h"

#include <gtest/gtest.h>

namespace typeddatereadertest {

TEST(TypedDateReader, ReadsTheDateTypedWithOrWithoutSeparatorsAndNothingElse)
{
    const QDateTime before(QDate(2026, 12, 30), QTime(8, 15, 20));
    const struct Case {
        const char* typed;
        const char* format;
        const char* read; // ISO text of the date-time read; null: unreadable
    } cases[] = {
        {"01012026", "dd/MM/yyyy", "2026-01-01T08:15:20"},
        {"02012026", "dd/MM/yyyy", "2026-01-02T08:15:20"},
        {"01/12/2026", "dd/MM/yyyy", "2026-12-01T08:15:20"},
        {"1/3/2026", "dd/MM/yyyy", "2026-03-01T08:15:20"},
        {"15.03.2026", "dd/MM/yyyy", "2026-03-15T08:15:20"},
        {" 15 03 2026 ", "dd/MM/yyyy", "2026-03-15T08:15:20"},
        {"03152026", "MM/dd/yyyy", "2026-03-15T08:15:20"},
        {"20260315", "yyyy/MM/dd", "2026-03-15T08:15:20"},
        {"2026/3/15", "yyyy/MM/dd", "2026-03-15T08:15:20"},
        // A date-time field: the date alone keeps the time; the first numbers of the time set them, the rest 0.
        {"15032026", "dd/MM/yyyy HH:mm:ss", "2026-03-15T08:15:20"},
        {"15/03/2026", "dd/MM/yyyy HH:mm:ss", "2026-03-15T08:15:20"},
        {"15/03/2026 17:30", "dd/MM/yyyy HH:mm:ss", "2026-03-15T17:30:00"},
        {"15032026173005", "dd/MM/yyyy HH:mm:ss", "2026-03-15T17:30:05"},
        {"150320261730", "dd/MM/yyyy HH:mm:ss", "2026-03-15T17:30:00"},
        {"010126", "dd/MM/yy", "1926-01-01T08:15:20"},
        // Cannot be read: too few or too many digits, a digit cut off, a number too wide, letters, no date.
        {"0101202", "dd/MM/yyyy", nullptr},
        {"010120261", "dd/MM/yyyy", nullptr},
        {"01/12", "dd/MM/yyyy", nullptr},
        {"01/12/2026/4", "dd/MM/yyyy", nullptr},
        {"001/12/2026", "dd/MM/yyyy", nullptr},
        {"1a/12/2026", "dd/MM/yyyy", nullptr},
        {"", "dd/MM/yyyy", nullptr},
        {"//", "dd/MM/yyyy", nullptr},
        {"150320261", "dd/MM/yyyy HH:mm:ss", nullptr},
        // No date of the calendar: never moved to a near one.
        {"31022026", "dd/MM/yyyy", nullptr},
        {"32/01/2026", "dd/MM/yyyy", nullptr},
        {"01/13/2026", "dd/MM/yyyy", nullptr},
        {"00/01/2026", "dd/MM/yyyy", nullptr},
        {"01010000", "dd/MM/yyyy", nullptr},
        {"15/03/2026 24:00", "dd/MM/yyyy HH:mm:ss", nullptr},
        {"29022028", "dd/MM/yyyy", "2028-02-29T08:15:20"},
        // A format naming its month is read only as written: no digits stand for the name.
        {"15032026", "dd MMM yyyy", nullptr},
    };
    for (const Case& c : cases) {
        const QDateTime read = TypedDateReader::read(QString::fromLatin1(c.typed), QString::fromLatin1(c.format),
                                                     before);
        if (c.read) {
            EXPECT_EQ(read.toString(Qt::ISODate), QLatin1String(c.read)) << c.typed << " as " << c.format;
            EXPECT_EQ(read.timeSpec(), before.timeSpec()) << c.typed;
        } else {
            EXPECT_FALSE(read.isValid()) << c.typed << " as " << c.format << " read "
                                         << read.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(TypedDateReader, TheDigitsOfAShownDateAreTheWayToTypeItWithoutSeparators)
{
    EXPECT_EQ(TypedDateReader::digitsOnly(QStringLiteral("30/12/2026 08:15:20")), QStringLiteral("30122026081520"));
    EXPECT_EQ(TypedDateReader::digitsOnly(QStringLiteral("2026/12/30")), QStringLiteral("20261230"));
}

} // namespace typeddatereadertest
