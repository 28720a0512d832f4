// The paged result model's fixed answers: the header value of a column per role, the item flags by column, and
// the sort attribute of a column key with the ORDER BY clause it writes.
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include "ResultModelsTestApplication.h"

#include <gtest/gtest.h>

#include <QIcon>

#include <vector>

namespace profileresulttreemodeltablestest {

using resultmodelstest::ensureApplication;

TEST(ProfileResultTreeModelTables, HeaderValuePerRole)
{
    ensureApplication();
    struct Case {
        const char* name;
        const char* key;
        int column;
        int role;
        QVariant expected;
    };
    const std::vector<Case> cases = {
        {"key role", "res_date", 1, 256, QVariant(QStringLiteral("res_date"))},
        {"column role", "res_date", 1, 257, QVariant(1)},
        {"filterable role, filterable column", "res_date", 1, 258, QVariant(true)},
        {"filterable role, status column", "res_status", 5, 258, QVariant(false)},
        {"filterable role, identifier column", "res_tightCode3", 87, 258, QVariant(true)},
        {"decoration of a column without filter", "res_status", 5, Qt::DecorationRole, QVariant()},
        {"edit role", "res_date", 1, Qt::EditRole, QVariant()},
        {"background role", "res_date", 1, Qt::BackgroundRole, QVariant()},
        {"role beyond the header roles", "res_date", 1, 259, QVariant()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileResultTreeModel::headerValue(QLatin1String(c.key), c.column, c.role), c.expected) << c.name;

    // Display and tool tip: the column's header text; decoration of a filterable column: the filter icon.
    const QString pulse = ProfileResultTreeModel::headerText(QStringLiteral("MONITOR_PULSE"));
    EXPECT_TRUE(pulse.endsWith(QStringLiteral("(P)"))) << pulse.toStdString();
    EXPECT_EQ(ProfileResultTreeModel::headerValue(QStringLiteral("MONITOR_PULSE"), 54, Qt::DisplayRole).toString(),
              pulse);
    EXPECT_EQ(ProfileResultTreeModel::headerValue(QStringLiteral("MONITOR_PULSE"), 54, Qt::ToolTipRole).toString(),
              pulse);
    const QVariant icon = ProfileResultTreeModel::headerValue(QStringLiteral("res_date"), 1, Qt::DecorationRole);
    ASSERT_TRUE(icon.canConvert<QIcon>());
    EXPECT_FALSE(icon.value<QIcon>().isNull());
    EXPECT_FALSE(icon.value<QIcon>().pixmap(16, 16).isNull()) << "the icon's picture is in the resources";
}

TEST(ProfileResultTreeModelTables, FlagsByColumn)
{
    struct Case {
        const char* name;
        int column;
        int curveColumn;
        int flags;
    };
    const std::vector<Case> cases = {
        {"no curve-selection column", 0, -1, 0x21},
        {"another column than the curve selection", 1, 2, 0x21},
        {"the curve-selection column", 2, 2, 0x31},
        {"curve selection first", 0, 0, 0x31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(ProfileResultTreeModel::flagsOf(c.column, c.curveColumn)), c.flags) << c.name;
}

// Each key's attribute and the ORDER BY it writes: the date orders by the whole date and time (the day first, which
// the date indexes give in order, then the stored date and time), every term in the sort's direction; MONITOR_TORQUE
// is no column of the results and writes none.
TEST(ProfileResultTreeModelTables, SortAttributeOfKey)
{
    struct Case {
        const char* key;
        const char* attribute;
        const char* descending;
    };
    const std::vector<Case> cases = {
        {"res_date", " date(res_date), res_date", " ORDER BY  date(res_date) DESC, res_date DESC"},
        {"res_time", " time(res_date)", " ORDER BY  time(res_date) DESC"},
        {"res_date_time", " res_date", " ORDER BY  res_date DESC"},
        {"res_psetNum", "res_psetNum", " ORDER BY res_psetNum DESC"},
        {"res_resNum", "res_resNum", " ORDER BY res_resNum DESC"},
        {"MONITOR_TORQUE", "MONITOR_TORQUE", ""},
    };
    for (const Case& c : cases) {
        const QString attribute = ProfileResultTreeModel::sortAttributeOfKey(QLatin1String(c.key));
        EXPECT_EQ(attribute, QLatin1String(c.attribute)) << c.key;
        const QString descending = QLatin1String(c.descending);
        EXPECT_EQ(ResultToolRowHybridFilterFactory::orderByClause(attribute, false), descending) << c.key;
        QString ascending = descending;
        ascending.replace(QStringLiteral(" DESC"), QStringLiteral(" ASC"));
        EXPECT_EQ(ResultToolRowHybridFilterFactory::orderByClause(attribute, true), ascending) << c.key;
    }
}

} // namespace profileresulttreemodeltablestest
