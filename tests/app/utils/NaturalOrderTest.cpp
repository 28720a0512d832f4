// Natural text order and the value-set condition of the column filters.
#include "utils/NaturalOrder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace naturalordertest {

TEST(NaturalOrder, TrailingNumbersSortByValue)
{
    const struct {
        const char* a;
        const char* b;
        bool less;
    } table[] = {
        {"Profile 9", "Profile 10", true},
        {"Profile 10", "Profile 9", false},
        // A difference at the first character keeps the plain order.
        {"A10", "B2", true},
        {"10", "9", true},
        // Rests that are not integers keep the plain order.
        {"Item 2a", "Item 10a", false},
        {"Item 10a", "Item 2a", true},
        // No difference within the shorter text: the plain order.
        {"abc", "abcd", true},
        {"abcd", "abc", false},
        {"abc", "abc", false},
        {"", "a", true},
        {"Profile 9", "profile 10", true},
    };
    for (const auto& row : table)
        EXPECT_EQ(naturalLessThan(QLatin1String(row.a), QLatin1String(row.b)), row.less) << row.a << " / " << row.b;
    QStringList names{QStringLiteral("View 10"), QStringLiteral("View 2"), QStringLiteral("View 1")};
    std::sort(names.begin(), names.end(), naturalLessThan);
    EXPECT_EQ(names, (QStringList{QStringLiteral("View 1"), QStringLiteral("View 2"), QStringLiteral("View 10")}));
}

TEST(NaturalOrder, ValuesPassWhenTheSetHoldsTheirInteger)
{
    const struct {
        QVariant value;
        QList<QVariant> accepted;
        bool passes;
    } table[] = {
        {QVariant(3), {1, 3}, true},
        {QVariant(2), {1, 3}, false},
        {QVariant(QStringLiteral("3")), {QStringLiteral("1"), QStringLiteral("3")}, true},
        // A text that is no number counts as 0.
        {QVariant(QStringLiteral("abc")), {0}, true},
        {QVariant(QStringLiteral("abc")), {1}, false},
        {QVariant(QVariantList{5, 2}), {5}, true},
        {QVariant(QVariantList{5, 2}), {2}, false},
        {QVariant(QVariantList{}), {0}, false},
        {QVariant(3), {}, false},
    };
    for (const auto& row : table) {
        QMap<QString, QVariant> parameters;
        for (int i = 0; i < row.accepted.size(); ++i)
            parameters.insert(QStringLiteral("k%1").arg(i), row.accepted.at(i));
        EXPECT_EQ(filterIntInList(row.value, parameters), row.passes) << row.value.toString().toStdString();
    }
}

} // namespace naturalordertest
