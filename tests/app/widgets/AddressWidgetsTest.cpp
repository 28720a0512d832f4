/*
 * Checks the helpers that move a device address between one text and a pair of widgets, a line
 * edit for the host and a combo box for the port. The first test fills a combo from a port list
 * and selects in it. The second splits an address into both widgets and joins it back, so it needs
 * a filled combo first. Missing widgets are answered with false, 0 or an empty text.
 */
#include "widgets/AddressWidgets.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

void ensureApplication()
{
    if (!QApplication::instance()) {
        // QApplication keeps references to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "address_widgets";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

TEST(AddressWidgets, PortCombosAreFilledReadAndSelected)
{
    ensureApplication();
    EXPECT_FALSE(fillPortCombo(nullptr, IPAddressUtils::ALL_PORTS));
    EXPECT_FALSE(selectPortInCombo(nullptr, 443));
    EXPECT_EQ(comboCurrentInt(nullptr), 0);
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    ASSERT_TRUE(fillPortCombo(&combo, IPAddressUtils::ALL_PORTS));
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), QStringLiteral("63130"));
    const struct {
        // Ports outside the list, here 80 and 0, fall back to 443.
        int port;
        const char* selected;
    } table[] = {{8443, "8443"}, {63130, "63130"}, {80, "443"}, {0, "443"}};
    for (const auto& row : table) {
        // Moves the selection away first, so that a call that does nothing is noticed.
        combo.setCurrentIndex(2);
        EXPECT_TRUE(selectPortInCombo(&combo, row.port));
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(row.selected)) << row.port;
    }
    EXPECT_EQ(comboCurrentInt(&combo), 443);
    ASSERT_TRUE(fillPortCombo(&combo, IPAddressUtils::PLAIN_PORTS));
    // True does not mean that the port was found: the selection is empty afterwards.
    EXPECT_TRUE(selectPortInCombo(&combo, 8443));
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(AddressWidgets, AddressesAreSplitIntoTheWidgetsAndJoinedBack)
{
    ensureApplication();
    QLineEdit field;
    QComboBox combo;
    fillPortCombo(&combo, IPAddressUtils::ALL_PORTS);
    EXPECT_FALSE(splitAddressToWidgets(nullptr, nullptr, QStringLiteral("10.0.0.1")));
    ASSERT_TRUE(splitAddressToWidgets(&field, &combo, QStringLiteral("10.0.0.1:63443")));
    EXPECT_EQ(field.text(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("63443"));
    EXPECT_EQ(joinAddressFromWidgets(&field, &combo), QStringLiteral("10.0.0.1:63443"));
    {
        LogCapture quiet;
        EXPECT_FALSE(splitAddressToWidgets(&field, &combo, QStringLiteral("10.0.0")));
        field.setText(QStringLiteral("not an address"));
        // A bad host gives an empty text even though the combo still holds a port.
        EXPECT_EQ(joinAddressFromWidgets(&field, &combo), QString());
    }
    EXPECT_EQ(joinAddressFromWidgets(nullptr, &combo), QString());
}

} // namespace
