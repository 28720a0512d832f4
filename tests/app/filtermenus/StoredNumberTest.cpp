// Reading a stored whole number as the settings database gives it back: the rounding reader (with its ok flag
// and its fallback) and the strict reader that refuses fractions, on one table of stored forms.
#include "filtermenus/StoredNumber.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <limits>

namespace storednumbertest {

struct StoredCase {
    QVariant stored;
    bool isNumber; // the rounding reader finds a number
    int rounded; // what it reads (0 when none)
    bool isWhole; // the strict reader accepts it
};

TEST(StoredNumber, ReadsEveryStoredFormOfANumber)
{
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    const QList<StoredCase> cases = {
        {QVariant(3), true, 3, true},
        {QVariant(QStringLiteral("-1")), true, -1, true},
        {QVariant(QStringLiteral(" 7 ")), true, 7, true},
        {QVariant(QStringLiteral("2.0")), true, 2, true},
        {QVariant(QStringLiteral("-1.0")), true, -1, true},
        {QVariant(2.0), true, 2, true},
        {QVariant(QStringLiteral("2.5")), true, 3, false},
        {QVariant(QStringLiteral("2.4")), true, 2, false},
        {QVariant(1.6), true, 2, false},
        {QVariant(QStringLiteral("1e2")), true, 100, true},
        {QVariant(QString::number(maxInt)), true, maxInt, true},
        {QVariant(QString::number(minInt)), true, minInt, true},
        {QVariant(QStringLiteral("4294967296")), false, 0, false},
        {QVariant(QStringLiteral("-4294967296.0")), false, 0, false},
        {QVariant(QStringLiteral("inf")), false, 0, false},
        {QVariant(QStringLiteral("nan")), false, 0, false},
        {QVariant(QStringLiteral("abc")), false, 0, false},
        {QVariant(QStringLiteral("")), false, 0, false},
        {QVariant(), false, 0, false},
    };
    for (const StoredCase& c : cases) {
        const QString shown = c.stored.toString();
        bool ok = !c.isNumber;
        EXPECT_EQ(StoredNumber::fromText(c.stored.toString(), &ok), c.rounded) << qPrintable(shown);
        EXPECT_EQ(ok, c.isNumber) << qPrintable(shown);
        EXPECT_EQ(StoredNumber::fromValue(c.stored, -9), c.isNumber ? c.rounded : -9) << qPrintable(shown);
        int whole = -9;
        EXPECT_EQ(StoredNumber::wholeNumber(c.stored, whole), c.isWhole) << qPrintable(shown);
        EXPECT_EQ(whole, c.isWhole ? c.rounded : -9) << qPrintable(shown) << " leaves the result alone when refused";
    }
}

} // namespace storednumbertest
