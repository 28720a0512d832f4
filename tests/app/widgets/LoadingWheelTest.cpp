#include "widgets/LoadingWheel.h"
#include "widgets/TimerButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace loadingwheeltest {

namespace {

void ensureApplication()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "loading_wheel";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

bool isBusy(const QProgressBar* bar)
{
    return bar->minimum() == 0 && bar->maximum() == 0;
}

// Runs the event loop until the condition holds or a generous limit passes.
template <typename Condition>
bool eventually(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000)
        QTest::qWait(5);
    return condition();
}

TEST(LoadingWheel, FormIsAFramelessModalWaitWithABusyBar)
{
    ensureApplication();
    LoadingWheel wheel(nullptr, false);
    EXPECT_EQ(wheel.objectName(), QStringLiteral("LoadingWheel"));
    EXPECT_TRUE(wheel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(wheel.windowModality(), Qt::ApplicationModal);
    // Over a window that is not shown yet, it is a modal window of its own, not a widget inside that window.
    {
        QWidget window;
        LoadingWheel over(&window, false);
        over.show();
        EXPECT_TRUE(over.isWindow());
        EXPECT_TRUE(over.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &over);
    }
    // Opaque: a translucent window is black where nothing is drawn on a desktop without a compositor.
    EXPECT_FALSE(wheel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(wheel.autoFillBackground());
    EXPECT_EQ(wheel.minimumSize(), QSize(60, 48));
    EXPECT_EQ(wheel.maximumSize(), QSize(200, 254));
    EXPECT_TRUE(wheel.messageLabel()->text().isEmpty());
    EXPECT_EQ(wheel.messageLabel()->property("lblType").toString(), QStringLiteral("wheelInfo"));
    EXPECT_TRUE(isBusy(wheel.progressBar()));
    EXPECT_FALSE(wheel.progressBar()->isTextVisible());
    EXPECT_TRUE(wheel.abortButton()->isHidden());
    wheel.show();
    EXPECT_FALSE(wheel.abortButton()->isVisible());
    LoadingWheel withAbort(nullptr, true);
    EXPECT_FALSE(withAbort.abortButton()->isHidden());
}

TEST(LoadingWheel, TextWidensTheDialogBeyondItsFormOnlyForLongTexts)
{
    ensureApplication();
    LoadingWheel wheel(nullptr, false);
    wheel.setText(QStringLiteral("Wait"));
    EXPECT_EQ(wheel.minimumWidth(), 200);
    EXPECT_EQ(wheel.messageLabel()->text(), QStringLiteral("Wait"));

    // The label shows the message in the font the width is measured in: a bold message of 20 pixels.
    EXPECT_EQ(wheel.messageLabel()->font().pixelSize(), 20);
    EXPECT_TRUE(wheel.messageLabel()->font().bold());

    const QString longText(60, QLatin1Char('W'));
    const int advance = QFontMetrics(wheel.messageLabel()->font()).horizontalAdvance(longText);
    const int expected = advance + 2 * LoadingWheel::kTextMargin;
    ASSERT_GT(expected, 200);
    wheel.setText(longText);
    EXPECT_EQ(wheel.minimumWidth(), expected);
    EXPECT_GE(wheel.maximumWidth(), expected);
    // Laid out, the message keeps its margin from both edges of the box.
    wheel.adjustSize();
    wheel.layout()->activate();
    EXPECT_EQ(wheel.messageLabel()->margin(), LoadingWheel::kTextMargin);
    EXPECT_GE(wheel.messageLabel()->width(), advance + 2 * LoadingWheel::kTextMargin);
}

TEST(LoadingWheel, PercentageMakesADeterminateBarAndZeroOfZeroIsBusyAgain)
{
    ensureApplication();
    LoadingWheel wheel(nullptr, false);
    wheel.percentage(30, 120);
    EXPECT_EQ(wheel.progressBar()->maximum(), 120);
    EXPECT_EQ(wheel.progressBar()->value(), 30);
    wheel.percentage(0, 0);
    EXPECT_TRUE(isBusy(wheel.progressBar()));
}

TEST(LoadingWheel, AbortShowsTheAbortTextAndStaysUntilTheWorkerEnds)
{
    ensureApplication();
    QPointer<LoadingWheel> wheel = new LoadingWheel(nullptr, true);
    QSignalSpy aborts(wheel.data(), &LoadingWheel::sg_abort);
    wheel->show();
    wheel->percentage(5, 10);
    QTest::mouseClick(wheel->abortButton(), Qt::LeftButton);
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_EQ(wheel->messageLabel()->text(), QStringLiteral("DCT_MOT_ABORT"));
    EXPECT_TRUE(isBusy(wheel->progressBar()));
    EXPECT_TRUE(wheel->isVisible());

    // The completion signal of the worker deletes it at once.
    QObject worker;
    QObject::connect(&worker, &QObject::objectNameChanged, wheel.data(), &LoadingWheel::ondestroy);
    worker.setObjectName(QStringLiteral("done"));
    EXPECT_TRUE(wheel.isNull());
}

TEST(TimerButton, TicksRepeatWhileHeldAndStopOnRelease)
{
    ensureApplication();
    TimerButton button;
    button.show();
    QSignalSpy ticks(&button, &TimerButton::tick);

    // Without a frame range no frame ever changes.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_EQ(button.timeLine().state(), QTimeLine::NotRunning);

    button.setFrameRange(4);
    button.setDuration(40);
    QTest::mousePress(&button, Qt::LeftButton);
    // More ticks than one pass of the time line has frames: it started over.
    EXPECT_TRUE(eventually([&] { return ticks.count() > 6; }));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.timeLine().state(), QTimeLine::NotRunning);

    button.desactive();
    EXPECT_FALSE(button.isEnabled());
    button.active();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.timeLine().state(), QTimeLine::NotRunning);
}

} // namespace

} // namespace loadingwheeltest
