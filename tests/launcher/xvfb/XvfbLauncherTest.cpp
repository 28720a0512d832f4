/*
 * Runs the launcher on a private X server and checks it from outside, through window geometry,
 * window states, screenshots and the log of started programs. Both tests write the dock position
 * to the store before starting the launcher, then wait for the bar's window at the matching place
 * before going on. Waits poll a condition up to a time limit, since launcher, window manager and
 * started program all run as separate processes.
 */
#include "XvfbLauncherFixture.h"

namespace {

TEST_F(XvfbLauncherTest, AClickStartsTheProgramOnceAndASecondClickRaisesItsWindow)
{
    writeStore(0);
    startLauncher();
    const QPoint docked(kScreenWidth - 110, (kScreenHeight - 320) / 2);
    ASSERT_NE(waitForBarAt(docked), 0u);
    // The 0 must match the position written to the store: the offset comes from a model bar docked
    // the same way, and another dock could send the click elsewhere.
    const QPoint button = docked + centreInBar("pBtnKelvoPC", 0);
    const QPoint tab = docked + centreInBar("pBtnOpenClose", 0);

    click(button);
    quint64 programWindow = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<qint64> started = startedPrograms();
            // Two logged starts leave this at 0, so a double start fails the wait instead of
            // passing with the first window.
            programWindow = started.size() == 1 ? windowOf(started.first()) : 0;
            return programWindow && windows->windowState(programWindow) == 1;
        },
        kWaitMs))
        << "the program did not start with a window";
    EXPECT_EQ(runningCopies(), 1);

    minimise(programWindow);
    ASSERT_TRUE(waitUntil([&] { return windows->windowState(programWindow) == 3; }, kWaitMs));

    click(button);
    EXPECT_TRUE(waitUntil(
        [&] { return windows->windowState(programWindow) == 1 && windows->activeWindow() == programWindow; }, kWaitMs))
        << "the running program's window was not restored and raised";

    // The tab's slide comes after the second click in the launcher's queue: once the bar has folded,
    // that click has been handled.
    click(tab);
    // Folding moves the window 70 pixels right, to kScreenWidth - 40, so 40 pixel columns stay on
    // the screen.
    ASSERT_TRUE(waitUntil(
        [&] { return probe->geometry(windowOf(launcher.processId())).topLeft() == docked + QPoint(70, 0); }, kWaitMs));
    // The log also counts a copy that has already ended, which runningCopies() cannot see.
    EXPECT_EQ(startedPrograms().size(), 1);
    EXPECT_EQ(runningCopies(), 1);

    // The started program does not belong to the launcher: it runs on when the launcher ends.
    endProcess(launcher);
    EXPECT_EQ(runningCopies(), 1);
}

TEST_F(XvfbLauncherTest, TheBarOnEachEdge)
{
    struct Edge {
        const char* name;
        int code;
        QRect place;
    };
    const Edge edges[] = {
        {"right", 0, {kScreenWidth - 110, (kScreenHeight - 320) / 2, 110, 320}},
        {"left", 1, {0, (kScreenHeight - 320) / 2, 110, 320}},
        {"top", 2, {(kScreenWidth - 320) / 2, 0, 320, 110}},
        {"bottom", 3, {(kScreenWidth - 320) / 2, kScreenHeight - 110, 320, 110}},
    };
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        writeStore(edge.code);
        startLauncher();
        const quint64 bar = waitForBarAt(edge.place.topLeft());
        ASSERT_NE(bar, 0u);
        EXPECT_EQ(probe->geometry(bar).size(), edge.place.size());

        // The screen is black but for what the bar paints.
        QImage shot;
        // Every second pixel each way is sampled: 55 x 160 = 8800 points for a 110 x 320 bar. The
        // mask drops alpha, so opaque black counts as unpainted.
        auto paintedInBar = [&] {
            int painted = 0;
            for (int y = edge.place.top(); y <= edge.place.bottom(); y += 2)
                for (int x = edge.place.left(); x <= edge.place.right(); x += 2)
                    painted += (shot.pixel(x, y) & 0xffffff) ? 1 : 0;
            return painted;
        };
        EXPECT_TRUE(waitUntil(
            [&] {
                shot = probe->screenshot();
                return !shot.isNull() && paintedInBar() > 200;
            },
            kWaitMs))
            << "the bar is not drawn at its edge";
        EXPECT_TRUE(shot.save(artifacts + QStringLiteral("/bar-%1.png").arg(QLatin1String(edge.name))));
        // The same QProcess is started again for the next edge, which needs it to have ended.
        endProcess(launcher);
    }
}

}
