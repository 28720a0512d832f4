/*
 * Checks that Utils::fillExternalAPBitItems appends fifty items behind whatever a combo box
 * already holds, each with an input code as its data, the text of Utils::getSExternalAPBit and no
 * icon.
 */
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

namespace utilsexternalapbitstest {

void ensureApplication()
{
    if (!QApplication::instance()) {
        // Static because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "external_ap_bits";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// Items already in the combo stay in front; bits 1 to 10 carry inputs 85 to 94, bits 11 to 50 inputs 226 on.
TEST(UtilsExternalAPBits, FiftyBitsWithTheirInputCodes)
{
    ensureApplication();
    QComboBox empty;
    Utils::fillExternalAPBitItems(&empty);
    ASSERT_EQ(empty.count(), 50);
    EXPECT_EQ(empty.itemData(10).toInt(), 226);
    struct Row {
        int index;
        int data;
    };
    // Rows 9 and 10 stand on both sides of the jump from 94 to 226; row 49 is bit 50, so 226 + 39
    // = 265.
    for (const Row& row : {Row{0, 85}, Row{9, 94}, Row{10, 226}, Row{49, 265}}) {
        EXPECT_EQ(empty.itemData(row.index).toInt(), row.data) << row.index;
        EXPECT_EQ(empty.itemText(row.index), Utils::getSExternalAPBit(row.index + 1)) << row.index;
        EXPECT_TRUE(empty.itemIcon(row.index).isNull()) << row.index;
    }

    QComboBox filled;
    filled.addItem(QStringLiteral("first"), 1);
    Utils::fillExternalAPBitItems(&filled);
    ASSERT_EQ(filled.count(), 51);
    EXPECT_EQ(filled.itemText(0), QStringLiteral("first"));
    EXPECT_EQ(filled.itemData(1).toInt(), 85);

    // A null combo must be tolerated: reaching the end is the check.
    Utils::fillExternalAPBitItems(nullptr);
}

} // namespace utilsexternalapbitstest
