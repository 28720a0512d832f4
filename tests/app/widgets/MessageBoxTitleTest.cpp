// The least width of a message box for its title: the title and the title bar's reserve, at most 90 % of the
// screen; and a real box widened to it.
#include "WidgetsTestSupport.h"

#include "widgets/MessageBoxTitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

TEST(MessageBoxTitle, LeastWidthIsTheTitleAndItsReserveWithinTheScreen)
{
    // The reserve comes from the class, so the rows hold for another value of it as long as it
    // stays under the smallest cap used, 720 for the screen of 800. On a screen of 1600 the cap is
    // 1440: a title of 1440 - reserve reaches it exactly, one of 3000 is cut to it. A screen width
    // of 0 means no cap.
    const int reserve = MessageBoxTitle::kTitleBarReserve;
    const struct {
        const char* name;
        int title;
        int screen;
        int width;
    } cases[] = {
        {"short title", 40, 1600, 40 + reserve},      {"no title", 0, 1600, reserve},
        {"screen unknown", 500, 0, 500 + reserve},    {"just fits the screen", 1440 - reserve, 1600, 1440},
        {"longer than the screen", 3000, 1600, 1440}, {"negative width read as none", -5, 800, reserve},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxTitle::leastWidth(c.title, c.screen), c.width) << c.name;
}

TEST(MessageBoxTitle, ABoxWithAShortTextIsWidenedForItsTitle)
{
    widgetstest::ensureWidgetsApplication();
    const QString title = QStringLiteral("The database can't be loaded: a title longer than its text");
    QMessageBox box(QMessageBox::Critical, title, QStringLiteral("Short."), QMessageBox::Ok);
    // Taken before keepWhole, so that the check against least proves the short text alone leaves
    // the box too narrow; otherwise the last check could pass with nothing widened.
    const int before = box.sizeHint().width();
    MessageBoxTitle::keepWhole(box);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int least = MessageBoxTitle::leastWidth(QFontMetrics(bold).horizontalAdvance(title),
                                                  screen ? screen->availableGeometry().width() : 0);
    EXPECT_LT(before, least);
    EXPECT_GE(box.sizeHint().width(), least);
}
