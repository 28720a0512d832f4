// The page numbers of the paging combo as a table of page counts on a real combo box: the entries and their
// page indexes, a page found by its index (and none outside the count), and the current entry after the count
// changes.
#include "resultwindows/PageNumberModel.h"

#include "ResultWindowsTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(PageNumberModel, EntriesAndLookUpsOfACombo)
{
    resultwindowstest::ensureWidgetsApplication();
    QComboBox combo;
    auto* pages = new PageNumberModel(&combo);
    combo.setModel(pages);
    const struct {
        int count;
        int rows;
        int current; // set after the count, as the paging panel does
    } cases[] = {{-1, 0, -1}, {0, 0, -1}, {1, 1, 0}, {3, 3, 2}, {100000, 100000, 99999}, {2, 2, 1}};
    for (const auto& c : cases) {
        pages->setPageCount(c.count);
        combo.setCurrentIndex(c.current);
        ASSERT_EQ(combo.count(), c.rows) << c.count;
        EXPECT_EQ(combo.currentIndex(), c.current) << c.count;
        if (c.rows > 0) {
            EXPECT_EQ(combo.itemText(0), QStringLiteral("1")) << c.count;
            EXPECT_EQ(combo.itemText(c.rows - 1), QString::number(c.rows)) << c.count;
            EXPECT_EQ(combo.itemData(c.rows - 1).toInt(), c.rows - 1) << c.count;
            EXPECT_EQ(combo.currentData().toInt(), c.current) << c.count;
            EXPECT_EQ(combo.currentText(), QString::number(c.current + 1)) << c.count;
        }
        for (int page : {0, c.rows / 2, c.rows - 1}) {
            if (page >= 0 && page < c.rows) {
                EXPECT_EQ(combo.findData(page), page) << c.count << " page " << page;
            }
        }
        for (const QVariant& outside : {QVariant(-1), QVariant(c.rows), QVariant(QStringLiteral("x"))})
            EXPECT_EQ(combo.findData(outside), -1) << c.count << " " << outside.toString().toStdString();
        // Looked up by text, the entries are found as a combo finds any.
        if (c.rows > 0) {
            EXPECT_EQ(combo.findText(QString::number(c.rows)), c.rows - 1) << c.count;
        }
    }
}

} // namespace
