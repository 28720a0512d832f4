// The filter configuration panel saving while another program holds the settings file, on a real X display with
// a window manager: this test program runs itself again on an X server of its own with openbox. The child adds a
// condition to a stored profile while the file is held (a read transaction, an exclusive lock, a lock that goes
// while the save waits for it), with or without other writes queued ahead, and clicks Apply while the save waits. A
// timer on the GUI thread measures the longest stall of the event loop meanwhile, judged against the save's own
// wait in the same run; the panel must keep on running, tell the outcome when the file answered, show the
// profile as the file holds it, and have the window apply what it shows. The figures go into the artifacts beside
// the screenshot.
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/FilterConfigPanelForm.h"
#include "settings/SettingsWriter.h"

#include "DesktopSession.h"
#include "FilterMenusTestSupport.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "LoadedSettings.h"
#include "StallMeter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>

namespace filterconfigpanellockedsaveondisplaytest {

const char* const kShotsVariable = "KELVO_FILTER_PANEL_LOCKED_SAVE";
const char* const kShot = "filter-config-panel-refused-save.png";
const char* const kStallFile = "filter-config-panel-save-stall.txt";
// The busy time-out of every connection in the child: a save that waits for another program waits this long.
const int kBusyMs = 800;

struct LockedSave {
    const char* name;
    apptest::HeldFileLock::Kind lock;
    int writesAhead; // other settings changes queued before the save
    // The lock goes once the save waits for it (the writes ahead waited for it to their time-out), or is held
    // until the save is answered.
    bool goesWhileTheSaveWaits;
    bool stored;
};

TEST(FilterConfigPanelLockedSaveChild, SavesWhileTheFileIsHeld)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by FilterConfigPanelLockedSaveOnDisplay on an X display of its own";
    filtermenustest::ensureApplication();
    const apptest::BusyTimeoutScope busy(kBusyMs);
    apptest::LoadedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'Night shift')")});
    FilterConfigPanel panel;
    panel.setWindowTitle(QStringLiteral("Filter configuration"));
    panel.resize(340, 700);
    panel.move(20, 10);
    panel.show();
    ASSERT_TRUE(XvfbTest::exposed(&panel));
    QComboBox* profiles = panel.form()->cBoProfile;
    QComboBox* columns = panel.form()->cBoFilters;
    profiles->setCurrentIndex(profiles->findText(QStringLiteral("Night shift")));
    int statusEntry = -1;
    for (int i = 1; i < columns->count(); ++i)
        if (columns->itemData(i, Qt::UserRole).toInt() == PROFILE_COL_RESULT_STATUS)
            statusEntry = i;
    ASSERT_GT(statusEntry, 0);

    const LockedSave cases[] = {
        {"read transaction, two writes ahead", apptest::HeldFileLock::Read, 2, false, false},
        {"exclusive lock", apptest::HeldFileLock::Exclusive, 0, false, false},
        {"exclusive lock that goes", apptest::HeldFileLock::Exclusive, 1, true, true},
    };
    double longest = 0;
    QString figures;
    for (const LockedSave& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy told(&panel, &FilterConfigPanel::sendOKMsg);
        QSignalSpy refused(&panel, &FilterConfigPanel::sendErrorMsg);
        QSignalSpy applied(&panel, &FilterConfigPanel::applyFilter);
        // Held on a thread of its own, so that the save's own thread lets it go as it begins to wait for it.
        auto lock = std::make_shared<apptest::HeldReadThread>(settings.file(), c.lock);
        lock->take();
        const auto savesWaited = std::make_shared<std::atomic<int>>(0);
        if (c.goesWhileTheSaveWaits)
            SettingsWriter::setLockMetHook([lock, savesWaited](const QString& what) {
                if (what.contains(QStringLiteral("Filter_table")) && (*savesWaited)++ == 0)
                    lock->release();
            });
        for (int i = 0; i < c.writesAhead; ++i)
            settings->changeTimeOut(static_cast<uint>(20 + i));

        columns->setCurrentIndex(0);
        StallMeter meter;
        QElapsedTimer clock;
        clock.start();
        // The user adds the result status under the profile, then clicks Apply while the save waits.
        columns->setCurrentIndex(statusEntry);
        const double addMs = clock.nsecsElapsed() / 1e6;
        panel.form()->pBtnApplyButton->click();
        EXPECT_EQ(told.count() + refused.count(), 0) << "told before the file answered";
        EXPECT_EQ(applied.count(), 0) << "applied before the save was answered";
        QSignalSpy& answer = c.stored ? told : refused;
        const bool answered = answer.wait((c.writesAhead + 2) * kBusyMs + 5000);
        const double stall = meter.longestMs();
        const qint64 answeredMs = clock.elapsed();
        SettingsWriter::setLockMetHook(nullptr);
        ASSERT_TRUE(answered);
        EXPECT_EQ(*savesWaited > 0, c.goesWhileTheSaveWaits) << "the save did not wait for the lock";
        longest = std::max(longest, stall);
        figures += QStringLiteral("%1: longest stall %2 ms, the save answered after %3 ms (the add returned after "
                                  "%4 ms)\n")
                       .arg(QLatin1String(c.name))
                       .arg(stall, 0, 'f', 1)
                       .arg(answeredMs)
                       .arg(addMs, 0, 'f', 1);
        // The event loop kept on running while the save waited: a window that waited for the file would stand
        // still the whole wait (the figure of this run is written beside the screenshot).
        EXPECT_LT(stall, answeredMs / 2.0) << "the save waited " << answeredMs << " ms";
        // The answer came after the file's: a refusal only once the busy time-out was spent.
        if (!c.stored) {
            EXPECT_GE(answeredMs, kBusyMs);
        }
        lock.reset();

        // The panel shows what the file holds, and the window applies just that.
        const QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored = Settings::getInstance()->loadFilterProfile(
            1);
        EXPECT_EQ(panel.configurations().keys(), stored.keys());
        EXPECT_EQ(panel.configWidgets().contains(PROFILE_COL_RESULT_STATUS), c.stored);
        EXPECT_EQ(stored.contains(PROFILE_COL_RESULT_STATUS), c.stored);
        EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM Filter_table WHERE Filter_Id=1")),
                  QVariantList{c.stored ? 1 : 0});
        ASSERT_EQ(applied.count(), 1);
        EXPECT_EQ(applied.at(0).at(0).toInt(), 1);
        EXPECT_EQ(told.count() + refused.count(), 1);
        if (!c.stored) {
            // The panel drawn as it is now, after the refusal.
            const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
            EXPECT_TRUE(!shot.isNull()
                        && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
        }
    }
    figures += QStringLiteral("longest stall of all: %1 ms\n").arg(longest, 0, 'f', 1);
    QFile out(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kStallFile));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(figures.toUtf8());
}

TEST(FilterConfigPanelLockedSaveOnDisplay, TheWindowRunsOnWhileASaveWaitsAndShowsTheFile)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    filtermenustest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("FilterConfigPanelLockedSaveChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       QStringList{QLatin1String(kShot)}, 90000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    QFile figures(QStringLiteral(KELVO_ARTIFACTS_DIR "/") + QLatin1String(kStallFile));
    if (figures.open(QIODevice::ReadOnly))
        std::cout << figures.readAll().toStdString();
}

} // namespace filterconfigpanellockedsaveondisplaytest
