/*
 * Checks how the button's icon grows, shrinks and returns as the pointer enters, presses, releases
 * and leaves. Events are delivered synchronously, so a test can read the animation's new target
 * right after sending one, but it has to wait for the animation to stop before it reads the final
 * icon size.
 */
#include "LaunchButton.h"
#include "LauncherTestSupport.h"

#include <QSignalSpy>

using LauncherTest::waitUntil;

namespace {

class LaunchButtonTest : public LauncherTest::LauncherTestCase {
protected:
    void SetUp() override
    {
        LauncherTestCase::SetUp();
        button.setIconSize(QSize(50, 50));
        button.resize(70, 70);
        button.show();
    }

    bool animationStopped() const { return button.iconAnimation().state() == QAbstractAnimation::Stopped; }

    // Built anew for each test along with the fixture; as a widget it needs the QApplication to
    // exist by then.
    LaunchButton button;
};

void sendPlainEvent(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

TEST_F(LaunchButtonTest, AnimatesItsIconSizeAndKeepsItUntilThePointerComes)
{
    const QPropertyAnimation& animation = button.iconAnimation();
    EXPECT_EQ(animation.targetObject(), &button);
    EXPECT_EQ(animation.propertyName(), QByteArray("iconSize"));
    EXPECT_EQ(animation.duration(), 300);
    EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::Linear);
    EXPECT_TRUE(animationStopped());
    EXPECT_EQ(button.iconSize(), QSize(50, 50));
}

TEST_F(LaunchButtonTest, PointerInPressReleaseOutRunsTheFourSizeSteps)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        QSize from;
        QSize to;
        int duration;
    };
    // The sizes form a chain from the resting 50: enter grows to 80, press shrinks to 20, release
    // returns to 80 and leave to 50. A step's start is the end of the one before, which is why the
    // loop lets an animation finish before the next event.
    const Step steps[] = {
        {"enter", [&] { sendPlainEvent(&button, QEvent::Enter); }, {50, 50}, {80, 80}, 300},
        {"press", [&] { QTest::mousePress(&button, Qt::LeftButton); }, {80, 80}, {20, 20}, 100},
        {"release", [&] { QTest::mouseRelease(&button, Qt::LeftButton); }, {20, 20}, {80, 80}, 300},
        {"leave", [&] { sendPlainEvent(&button, QEvent::Leave); }, {80, 80}, {50, 50}, 300},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const QPropertyAnimation& animation = button.iconAnimation();
        EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
        EXPECT_EQ(animation.startValue().toSize(), step.from);
        EXPECT_EQ(animation.endValue().toSize(), step.to);
        EXPECT_EQ(animation.duration(), step.duration);
        ASSERT_TRUE(waitUntil([&] { return animationStopped(); }));
        EXPECT_EQ(button.iconSize(), step.to);
    }
}

TEST_F(LaunchButtonTest, PointerEventsBetweenPressAndReleaseKeepTheShortDuration)
{
    QTest::mousePress(&button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return animationStopped(); }));
    sendPlainEvent(&button, QEvent::Leave);
    // With no mouse button held a leave runs for 300 ms; the pending press keeps it at 100 until
    // the release.
    EXPECT_EQ(button.iconAnimation().duration(), 100);
    QTest::mouseRelease(&button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return animationStopped(); }));
    sendPlainEvent(&button, QEvent::Enter);
    EXPECT_EQ(button.iconAnimation().duration(), 300);
}

TEST_F(LaunchButtonTest, AnEventDuringARunningAnimationRetargetsIt)
{
    sendPlainEvent(&button, QEvent::Enter);
    // Sent while the growth to 80 is still running, so the target must turn back to 50 without a
    // wait.
    sendPlainEvent(&button, QEvent::Leave);
    EXPECT_EQ(button.iconAnimation().state(), QAbstractAnimation::Running);
    EXPECT_EQ(button.iconAnimation().endValue().toSize(), QSize(50, 50));
    ASSERT_TRUE(waitUntil([&] { return animationStopped(); }));
    EXPECT_EQ(button.iconSize(), QSize(50, 50));
}

TEST_F(LaunchButtonTest, AClickStillEmitsClicked)
{
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The click's press aims at 20 and its release at 80. The release comes last, so the target is
    // 80 even though no enter event was sent.
    EXPECT_EQ(button.iconAnimation().endValue().toSize(), QSize(80, 80));
}

}
