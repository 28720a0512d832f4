/*
 * Checks a label that shows a message for a time and then hides, and a slider that announces user
 * changes as undo commands. The label is watched through its timer, visibility and minimum height;
 * two of its tests let real time pass. The slider gets synthetic mouse, wheel and key events
 * through a subclass that collects the commands and values it announces. Its tests turn on the
 * last recorded value, from which the next command counts: user changes move it, setValue() does
 * not, so each test calls initOldValue() after setting its start value.
 */
#include "widgets/CmdMySlider.h"
#include "widgets/myLabelDisplayInfo.h"
#include "widgets/mySlider.h"

#include "EventWait.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <map>
#include <memory>
#include <vector>

namespace timedlabelandslidertest {

using widgetstest::ensureWidgetsApplication;

TEST(TimedLabel, EachDisplayTypeShowsTheMessageForItsTime)
{
    ensureWidgetsApplication();
    // Types 2, 3 and 4 choose 1.5, 4 and 10 seconds. The others, among them the neighbours 1 and 5
    // and a negative number, show the message with no timer.
    const struct {
        int type;
        int shownMs; // 0: until hidden
    } table[] = {{2, 1500}, {3, 4000}, {4, 10000}, {0, 0}, {1, 0}, {5, 0}, {-1, 0}};
    for (const auto& row : table) {
        // A new label for each row, so neither a timer nor a text left by the previous type can
        // pass for this one's.
        myLabelDisplayInfo label;
        label.display(QStringLiteral("saved"), row.type);
        // With a null ancestor this equals isVisible(). The label has no parent, so it is shown as
        // a window of its own.
        EXPECT_TRUE(label.isVisibleTo(nullptr)) << row.type;
        EXPECT_EQ(label.text(), QStringLiteral("saved"));
        EXPECT_EQ(label.timer()->isActive(), row.shownMs > 0) << row.type;
        if (row.shownMs > 0) {
            EXPECT_EQ(label.timer()->interval(), row.shownMs) << row.type;
        }
    }
}

TEST(TimedLabel, ANewMessageRestartsTheTimeAndTheLabelHidesWithoutItsStyleSheet)
{
    ensureWidgetsApplication();
    myLabelDisplayInfo label;
    label.display(QStringLiteral("first"), QStringLiteral("color: red;"), 3);
    label.display(QStringLiteral("second"), QStringLiteral("color: green;"), 2);
    EXPECT_EQ(label.timer()->interval(), 1500);
    // Restarted for 1.5 s (a coarse timer may add 5 %), not left at the 4 s of the first message.
    EXPECT_LT(label.timer()->remainingTime(), 2000);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(EventWait::until([&] { return !label.isVisibleTo(nullptr); }, 10000));
    // The bound lies below 1500 because the clock starts after display() and a coarse timer may
    // fire 5 % early, 75 ms here.
    EXPECT_GE(clock.elapsed(), 1300);
    // Hiding drops the style sheet but keeps the text, as the last check shows.
    EXPECT_TRUE(label.styleSheet().isEmpty());
    EXPECT_FALSE(label.timer()->isActive()) << "the timer stops at its first timeout";
    EXPECT_EQ(label.text(), QStringLiteral("second"));
}

TEST(TimedLabel, AnUntimedMessageStopsARunningTimeOnceAndStays)
{
    ensureWidgetsApplication();
    // The line about the stopped timer is logged at DEBUG1, so the level is set to let it through
    // to the capture.
    LogLevelScope level(Loggable::DEBUG1);
    myLabelDisplayInfo label;
    label.display(QStringLiteral("timed"), 2);
    // Starts after the timed message, so the text holds only what the two untimed calls log.
    LogCapture log;
    label.display(QStringLiteral("stays"), 0);
    label.display(QStringLiteral("stays again"), 0);
    const std::string text = log.text();
    const std::string line = "|myLabelDisplayInfo::display()|stop timer";
    EXPECT_TRUE(widgetstest::loggedLine(text, "DEBUG1", "myLabelDisplayInfo::display()", "stop timer")) << text;
    // Searching from the front and from the back ends at the same place when the line occurs once.
    // The second untimed call finds no running timer and so logs no stop.
    EXPECT_EQ(text.find(line), text.rfind(line)) << "logged once";
    EXPECT_FALSE(label.timer()->isActive());
    // Longer than the 1500 ms of the timed message: a timer that had kept running would have
    // hidden the label by now.
    QTest::qWait(1700);
    EXPECT_TRUE(label.isVisibleTo(nullptr));
    EXPECT_EQ(label.text(), QStringLiteral("stays again"));
    label.setStyleSheet(QStringLiteral("color: red;"));
    label.hideDisplay();
    EXPECT_FALSE(label.isVisibleTo(nullptr));
    EXPECT_TRUE(label.styleSheet().isEmpty());
}

// Word-wrapped, the label asks for its text on one line and, narrower, for every line the text takes there,
// whatever width it had before; unwrapped it is a plain label.
TEST(TimedLabel, AWrappedMessageAsksForTheLinesItTakesAtItsWidth)
{
    ensureWidgetsApplication();
    const QString text = QStringLiteral("The filter could not be saved: the settings file may be in use by another "
                                        "program. Close that program, or wait until it has finished with the file.");
    // The unwrapped label sets no minimum height, even at 120 px, where the text does not fit.
    myLabelDisplayInfo plain;
    plain.display(text, 0);
    plain.resize(120, 10);
    EXPECT_EQ(plain.minimumHeight(), 0);
    myLabelDisplayInfo label;
    label.setWordWrap(true);
    label.display(text, 0);
    // The font depends on the platform, so the expected sizes are taken from its metrics and not
    // written as fixed pixels.
    const int line = label.fontMetrics().height();
    const int oneLine = label.sizeHint().width();
    EXPECT_GE(oneLine, label.fontMetrics().horizontalAdvance(text));
    EXPECT_EQ(label.sizeHint().height(), line);
    // Narrow, wide, narrow again, then exactly and well past the one line.
    const int widths[] = {120, 400, 120, 250, oneLine, oneLine * 3};
    // Keeps the height first seen for each width. emplace() leaves an existing entry alone and
    // returns it, so the second visit to 120 px, coming from 400, is compared with the first; a
    // height left over from 400 px would differ.
    std::map<int, int> firstHeight;
    for (const int width : widths) {
        label.resize(width, 10);
        const int height = label.minimumHeight();
        const auto first = firstHeight.emplace(width, height).first;
        EXPECT_EQ(height, first->second) << width << " px after a narrower or wider label";
        if (width >= oneLine)
            EXPECT_EQ(height, line) << width;
        else
            EXPECT_GE(height, 2 * line) << width;
    }
    // Strictly falling, which needs a text long enough to take a different number of lines at 120,
    // 250 and 400 px. A shorter text could give equal heights.
    EXPECT_GT(firstHeight[120], firstHeight[250]);
    EXPECT_GT(firstHeight[250], firstHeight[400]);
}

// A slider whose handle places the test can read, and the commands it announced.
class ProbeSlider : public mySlider {
public:
    // Eleven values on 220 px put neighbouring handle places well apart, so a mouse position
    // stands for one value. The object name is needed because it appears in the command's text.
    ProbeSlider()
    {
        setOrientation(Qt::Horizontal);
        setRange(0, 10);
        resize(220, 24);
        setObjectName(QStringLiteral("sliderBdArchive"));
        // The signal passes a raw pointer; the slot takes ownership at once, so a command lives
        // until commands is cleared or the probe goes.
        connect(this, &mySlider::sg_addUndo, this, [this](CmdUndoBase* command) { commands.emplace_back(command); });
        connect(this, &mySlider::sg_valueUpdated, this, [this](int value) { updates << value; });
    }
    // The middle of the handle when the slider stands at the value.
    QPoint handleAt(int value) const
    {
        // Asks the style where the handle would be, without moving the slider: the option is
        // filled from the present state, then position and value are replaced by the wanted ones.
        // This way the tests aim correctly under different styles.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.sliderPosition = value;
        option.sliderValue = value;
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
    void mouse(QEvent::Type type, QPoint at)
    {
        // A move is caused by no button while the left one is held; a release names the left
        // button, which is no longer held. QSlider ignores a press or release whose buttons do not
        // fit together this way.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, mapToGlobal(at), button, held, Qt::NoModifier);
        // Delivered before the call returns, so a test can check the slider on its next line.
        QApplication::sendEvent(this, &event);
    }
    // The values of the one command announced, as "old > new".
    std::string onlyCommand() const
    {
        // With none or several commands the result is a text such as "2 commands", so a failed
        // comparison prints its own reason.
        if (commands.size() != 1)
            return std::to_string(commands.size()) + " commands";
        const auto* command = dynamic_cast<const CmdMySlider*>(commands.front().get());
        return command ? std::to_string(command->oldValue()) + " > " + std::to_string(command->newValue())
                       : "another command";
    }

    std::vector<std::unique_ptr<CmdUndoBase>> commands;
    QList<int> updates;
};

TEST(UndoSlider, ADragIsOneCommandFromPressToRelease)
{
    ensureWidgetsApplication();
    ProbeSlider slider;
    slider.setValue(3);
    // Makes 3 the value the next command counts from.
    slider.initOldValue();
    slider.mouse(QEvent::MouseButtonPress, slider.handleAt(3));
    // The drag passes 7 on its way to 5. Neither the command, "3 > 5", nor the list of updates may
    // mention 7: both are made at the release.
    slider.mouse(QEvent::MouseMove, slider.handleAt(7));
    EXPECT_EQ(slider.value(), 7);
    slider.mouse(QEvent::MouseMove, slider.handleAt(5));
    EXPECT_TRUE(slider.commands.empty()) << "dragging records nothing by itself";
    slider.mouse(QEvent::MouseButtonRelease, slider.handleAt(5));
    EXPECT_EQ(slider.onlyCommand(), "3 > 5");
    EXPECT_EQ(slider.commands.front()->text(), QStringLiteral("Slider[sliderBdArchive] 3 > 5"));
    EXPECT_EQ(slider.updates, QList<int>{5});

    // A press and release that change nothing announce nothing.
    slider.commands.clear();
    slider.mouse(QEvent::MouseButtonPress, slider.handleAt(5));
    slider.mouse(QEvent::MouseButtonRelease, slider.handleAt(5));
    EXPECT_TRUE(slider.commands.empty());
    EXPECT_EQ(slider.updates, QList<int>{5});
}

TEST(UndoSlider, WheelStepsAndReleasedKeysAreRecordedButProgramChangesAreNot)
{
    ensureWidgetsApplication();
    ProbeSlider slider;
    slider.setValue(2);
    slider.initOldValue();
    slider.setValue(6);
    EXPECT_TRUE(slider.commands.empty());
    EXPECT_EQ(slider.oldValue(), 2) << "the next change starts from the last recorded value";

    // An angle delta of 120 is one notch of a common wheel.
    QWheelEvent wheel(QPointF(10, 10), QPointF(slider.mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    // The command starts at 2 although the slider stood at 6, so it spans the program's change
    // too. The end is read from the slider because the size of a wheel step depends on settings.
    EXPECT_EQ(slider.onlyCommand(), std::to_string(2) + " > " + std::to_string(slider.value()));

    // A held key is one change, recorded at its release.
    slider.commands.clear();
    slider.initOldValue();
    const int start = slider.value();
    // Two presses with no release between them act as a held key: each moves one step, and the
    // single command covers both, from start to start - 2.
    QTest::keyPress(&slider, Qt::Key_Left);
    QTest::keyPress(&slider, Qt::Key_Left);
    EXPECT_TRUE(slider.commands.empty());
    QTest::keyRelease(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.onlyCommand(), std::to_string(start) + " > " + std::to_string(start - 2));
}

TEST(UndoSlider, RestoringAValueRecordsNothingAndKeepsTheLastRecordedValue)
{
    ensureWidgetsApplication();
    ProbeSlider slider;
    slider.setValue(3);
    slider.initOldValue();
    slider.mouse(QEvent::MouseButtonPress, slider.handleAt(3));
    slider.mouse(QEvent::MouseMove, slider.handleAt(5));
    slider.mouse(QEvent::MouseButtonRelease, slider.handleAt(5));
    ASSERT_EQ(slider.onlyCommand(), "3 > 5");
    slider.commands.clear();
    slider.updates.clear();

    // Sets the value to 2 with no signal and no command, while the last recorded value stays 5.
    // The drag from 2 to 4 is therefore announced as "5 > 4", not "2 > 4".
    slider.restoreOldValue(2);
    EXPECT_EQ(slider.value(), 2);
    EXPECT_TRUE(slider.updates.isEmpty());
    EXPECT_TRUE(slider.commands.empty());
    slider.mouse(QEvent::MouseButtonPress, slider.handleAt(2));
    slider.mouse(QEvent::MouseMove, slider.handleAt(4));
    slider.mouse(QEvent::MouseButtonRelease, slider.handleAt(4));
    EXPECT_EQ(slider.onlyCommand(), "5 > 4");
}

} // namespace timedlabelandslidertest
