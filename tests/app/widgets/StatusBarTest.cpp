/*
 * Drives a StatusBar through its public calls and checks the result from outside, finding the
 * layout, frame and labels by object name and reading their state. Area ids count from 1 in the
 * order of adding, and an area's labels end in the same number, so a test can go from an id to its
 * widgets. The fixture writes one picture per test, twice as wide as high, which lets the size
 * checks tell a fitted icon from one kept as loaded. Refused ids are observed through captured log
 * text, timed areas through the timer of their label.
 */
#include "widgets/StatusBar.h"
#include "widgets/myLabelDisplayInfo.h"

#include "LogCapture.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace statusbartest {

using widgetstest::ensureWidgetsApplication;

// A 40 x 20 picture in a folder of the test's own.
class StatusBarFixture : public ::testing::Test {
protected:
    // The application has to exist before a widget is built. A failed ASSERT here ends SetUp, and
    // GoogleTest then skips the test body, so no test runs without its picture.
    void SetUp() override
    {
        ensureWidgetsApplication();
        ASSERT_TRUE(folder.isValid());
        icon = folder.filePath(QStringLiteral("icon.png"));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(icon));
    }
    static QHBoxLayout* row(StatusBar& bar) { return bar.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout")); }
    // Walks the layout in order and writes one word per item, so a single string comparison checks
    // order, separators and stretches together. An item without a widget counts as a stretch, a
    // label gives its object name, and another widget counts as a line.
    static QString rowNames(StatusBar& bar)
    {
        QStringList names;
        QHBoxLayout* layout = row(bar);
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            names << (!widget                         ? QStringLiteral("stretch")
                      : qobject_cast<QLabel*>(widget) ? widget->objectName()
                                                      : QStringLiteral("line"));
        }
        return names.join(QLatin1Char(' '));
    }
    // The type argument is a check as well: findChild() returns null when the name belongs to an
    // object of another class, which is how a test asks whether a label is a timed one.
    template <typename Label = QLabel>
    static Label* label(StatusBar& bar, const QString& name)
    {
        return bar.findChild<Label*>(name);
    }

    // Deletes the folder with its picture when the fixture goes, so paths under it are good for
    // one test only.
    QTemporaryDir folder;
    QString icon;
};

TEST_F(StatusBarFixture, FormCarriesItsNamesAndAreasGetIdsInOrder)
{
    // The second argument decides on separators: true puts a line before each area after the
    // first, false, as for the second bar below, puts none.
    StatusBar bar(nullptr, true);
    EXPECT_EQ(bar.objectName(), QStringLiteral("StatusBar"));
    EXPECT_EQ(bar.size(), QSize(867, 68));
    EXPECT_EQ(bar.windowTitle(), QStringLiteral("Form"));
    auto* frame = bar.findChild<QFrame*>(QStringLiteral("frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("frameType").toString(), QStringLiteral("Window"));
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    EXPECT_STREQ(bar.metaObject()->className(), "StatusBar");

    bar.addArea(QStringLiteral("user"), Qt::AlignLeft, icon);
    // A stretch takes a place in the row but no id: the next area is still number 2, and
    // areaCount() gives 4.
    bar.addStretch(1);
    bar.addArea(QStringLiteral("right"), Qt::AlignRight, icon);
    bar.addTimerArea(QString(), Qt::AlignHCenter | Qt::AlignVCenter, icon);
    bar.addArea(QStringLiteral("plain"), Qt::AlignLeft);
    EXPECT_EQ(bar.areaCount(), 4);
    // Right alignment puts the text before the icon, as in lblText2 lblIcon2; the left and centred
    // areas put the icon first. The last area has no picture and so no icon label, and its text
    // still carries the area's number, 4.
    EXPECT_EQ(rowNames(bar), QStringLiteral("lblIcon1 lblText1 stretch line lblText2 lblIcon2 line lblIcon3 lblText3 "
                                            "line lblText4"));
    EXPECT_EQ(label(bar, QStringLiteral("lblText2"))->property("lblType").toString(), QStringLiteral("StatusBarText"));
    EXPECT_EQ(label(bar, QStringLiteral("lblIcon2"))->property("lblType").toString(), QStringLiteral("StatusBarIcon"));
    EXPECT_EQ(label(bar, QStringLiteral("lblText2"))->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(bar.getText(1), QStringLiteral("user"));
    // Timed areas are timed labels, hidden until shown; plain ones are plain labels.
    EXPECT_NE(label<myLabelDisplayInfo>(bar, QStringLiteral("lblText3")), nullptr);
    // The bar itself is not shown, so isVisible() would be false for both kinds of label;
    // isHidden() tells them apart.
    EXPECT_TRUE(label(bar, QStringLiteral("lblText3"))->isHidden());
    EXPECT_TRUE(label(bar, QStringLiteral("lblIcon3"))->isHidden());
    EXPECT_EQ(label<myLabelDisplayInfo>(bar, QStringLiteral("lblText1")), nullptr);
    EXPECT_FALSE(label(bar, QStringLiteral("lblText1"))->isHidden());

    StatusBar plain(nullptr, false);
    plain.addArea(QStringLiteral("a"), Qt::AlignLeft);
    plain.addArea(QStringLiteral("b"), Qt::AlignLeft);
    EXPECT_EQ(rowNames(plain), QStringLiteral("lblText1 lblText2"));
}

TEST_F(StatusBarFixture, IconsAreFittedOrKeptAsLoadedAndAnEmptyPathIsIgnored)
{
    StatusBar bar;
    bar.addArea(QStringLiteral("scaled"), Qt::AlignLeft, icon, true);
    bar.addArea(QStringLiteral("as loaded"), Qt::AlignLeft, icon, false);
    QLabel* scaled = label(bar, QStringLiteral("lblIcon1"));
    QLabel* loaded = label(bar, QStringLiteral("lblIcon2"));
    // Fitting keeps the proportions: 40 x 20 becomes 20 x 10, while the label may still grow to 20
    // x 20. Unfitted, the maximum size follows the picture.
    EXPECT_EQ(scaled->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
    EXPECT_EQ(scaled->maximumSize(), QSize(20, 20));
    EXPECT_EQ(loaded->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    EXPECT_EQ(loaded->maximumSize(), QSize(40, 20));

    bar.updateIcon(2, QString());
    EXPECT_EQ(loaded->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    // Without the last argument the picture is fitted, so the choice made in addArea() does not
    // carry over to an update: the label goes from 40 x 20 to 20 x 10.
    bar.updateIcon(2, icon);
    EXPECT_EQ(loaded->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
    // Unlike an empty path, a path that loads nothing replaces the picture with a null one. Its
    // size is 0 x 0, which becomes the label's maximum.
    bar.updateIcon(1, folder.filePath(QStringLiteral("missing.png")), false);
    EXPECT_TRUE(scaled->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(scaled->maximumSize(), QSize(0, 0));
}

TEST_F(StatusBarFixture, IdsOutsideTheAreasAreRefusedWithTheirLogLine)
{
    StatusBar bar;
    bar.addArea(QStringLiteral("one"), Qt::AlignLeft, icon);
    bar.addTimerArea(QStringLiteral("two"), Qt::AlignLeft);
    bar.addArea(QStringLiteral("three"), Qt::AlignLeft);
    // The lambdas bring calls with different arguments to one shape that takes just the id. The
    // message stands in each row because the wording differs: three begin with "()", and the one
    // of getText() ends with the id.
    const struct {
        const char* operation;
        std::function<void(int)> call;
        const char* function;
        const char* message;
    } table[] = {
        {"updateTimerText", [&](int id) { bar.updateTimerText(id, QStringLiteral("x"), QString(), 2); },
         "updateTimerText", "--> Error : iId is not correct !"},
        {"updateStyleSheet", [&](int id) { bar.updateStyleSheet(id, QStringLiteral("color: red;")); },
         "updateStyleSheet", "--> Error : iId is not correct !"},
        {"updateIcon", [&](int id) { bar.updateIcon(id, icon, false); }, "updateIcon",
         "--> Error : iId is not correct !"},
        {"updateText", [&](int id) { bar.updateText(id, QStringLiteral("x")); }, "updateText",
         "() --> Error : iId is not correct !"},
        {"updateTimerIcon", [&](int id) { bar.updateTimerIcon(id, icon, 2, true); }, "updateTimerIcon",
         "() --> Error : iId is not correct !"},
        {"getText", [&](int id) { EXPECT_TRUE(bar.getText(id).isEmpty()); }, "getText",
         "() --> Error : iId is not correct ! iId ="},
    };
    for (const auto& row : table)
        for (int id : {0, 4}) {
            // A new capture per call, so a line logged for an earlier id cannot satisfy this
            // check. With three areas, 0 and 4 are the ids just outside the range; for 4,
            // getText() must end its line with "iId =4".
            LogCapture log;
            row.call(id);
            EXPECT_TRUE(widgetstest::loggedLine(
                log.text(), "CRITICAL", std::string("StatusBar::") + row.function + "()",
                row.message + (row.function == std::string("getText") ? std::to_string(id) : "")))
                << row.operation << " " << id << log.text();
        }
    // Twelve refused calls later, the texts and the style sheet are as they were.
    EXPECT_EQ(bar.getText(1), QStringLiteral("one"));
    EXPECT_EQ(bar.getText(3), QStringLiteral("three"));
    EXPECT_TRUE(label(bar, QStringLiteral("lblText1"))->styleSheet().isEmpty());

    // The last id works; a negative id and a timed call on a plain area find no label and say nothing.
    LogCapture quiet;
    bar.updateText(3, QStringLiteral("changed"));
    bar.updateText(-1, QStringLiteral("nowhere"));
    bar.updateTimerText(1, QStringLiteral("not timed"), QString(), 0);
    bar.updateTimerIcon(3, icon, 0, true);
    EXPECT_EQ(quiet.text(), "");
    EXPECT_EQ(bar.getText(3), QStringLiteral("changed"));
    EXPECT_EQ(bar.getText(1), QStringLiteral("one"));
    // A timed area's text changes without showing it.
    bar.updateText(2, QStringLiteral("hidden"));
    EXPECT_EQ(bar.getText(2), QStringLiteral("hidden"));
    EXPECT_TRUE(label(bar, QStringLiteral("lblText2"))->isHidden());
}

TEST_F(StatusBarFixture, TimedAreasShowTextsAndPicturesForTheirTime)
{
    StatusBar bar;
    bar.addTimerArea(QString(), Qt::AlignLeft);
    // Times 2, 3 and 4 mean 1.5, 4 and 10 seconds; 0 and the unlisted 7 show the text with no
    // timer running.
    const struct {
        int time;
        int shownMs; // 0: until further notice
    } table[] = {{2, 1500}, {3, 4000}, {4, 10000}, {0, 0}, {7, 0}};
    auto* text = label<myLabelDisplayInfo>(bar, QStringLiteral("lblText1"));
    ASSERT_NE(text, nullptr);
    for (const auto& row : table) {
        bar.updateTimerText(1, QStringLiteral("saved"), QStringLiteral("color: green;"), row.time);
        EXPECT_FALSE(text->isHidden()) << row.time;
        EXPECT_EQ(text->text(), QStringLiteral("saved"));
        EXPECT_EQ(text->styleSheet(), QStringLiteral("color: green;"));
        // The untimed rows follow the timed ones on the same label, so a timer still running from
        // the 10 second row would be noticed here.
        EXPECT_EQ(text->timer()->isActive(), row.shownMs > 0) << row.time;
        if (row.shownMs > 0) {
            EXPECT_EQ(text->timer()->interval(), row.shownMs) << row.time;
        }
        // Takes the place of the timeout, so the loop need not wait, and makes the next row show
        // the label and set its style afresh.
        text->hideDisplay();
        EXPECT_TRUE(text->isHidden());
        EXPECT_TRUE(text->styleSheet().isEmpty());
    }
    // Text and style are set first so that the checks below can see the picture replace both, and
    // an untimed display turn into one of 4 seconds.
    bar.updateTimerText(1, QStringLiteral("styled"), QStringLiteral("color: red;"), 0);
    bar.updateTimerIcon(1, icon, 3, true);
    EXPECT_FALSE(text->isHidden());
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(text->styleSheet().isEmpty());
    EXPECT_EQ(text->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
    EXPECT_EQ(text->timer()->interval(), 4000);
}

} // namespace statusbartest
