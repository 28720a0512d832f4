// What the controllers-tree tests on a real X display share: the program's English texts in the child test, the
// child's fixture on a made database, a look that waits for the window manager, and the parent test's check of the
// one screenshot the child leaves.
#pragma once

#include "ControllersTreeBuildFixture.h"
#include "DesktopSession.h"
#include "EventWait.h"
#include "XvfbDesktop.h"

#include <QCoreApplication>
#include <QTest>
#include <QImage>
#include <QString>
#include <QTranslator>
#include <QVector>

#include <gtest/gtest.h>

#include <functional>

namespace controllerstreetest {

// Loads the program's English texts into english and installs it; the test removes it at its end.
inline void installEnglishTexts(QTranslator& english)
{
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#else
    Q_UNUSED(english);
#endif
}

// Whether condition holds, or comes to hold within the display's long wait (the window manager's answers, seconds
// late on a loaded machine; a condition that holds is seen at once).
inline bool comesTrue(const std::function<bool()>& condition)
{
    return EventWait::until(condition, XvfbTest::kWaitMs);
}

// The child test's fixture: the made database and the program's English texts; skipped unless the parent test runs
// it on a display of its own (shotsVariable set).
class MadeDatabaseOnScreen : public MadeDatabase {
protected:
    MadeDatabaseOnScreen(const char* shotsVariable, const char* parentTest)
        : itsShotsVariable(shotsVariable), itsParentTest(parentTest)
    {
    }
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(itsShotsVariable))
            GTEST_SKIP() << "run by " << itsParentTest << " on an X display of its own";
        MadeDatabase::SetUp();
        installEnglishTexts(itsEnglish);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&itsEnglish);
        MadeDatabase::TearDown();
    }

private:
    const char* itsShotsVariable;
    const char* itsParentTest;
    QTranslator itsEnglish;
};

// Runs the child tests that match filter on an X server of their own and checks the one coloured shot they save.
inline void expectOneChildShot(const QString& filter, const char* shotsVariable, const char* shotName)
{
    const QVector<QImage> shots = XvfbTest::childShots(filter, shotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(shotName)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace controllerstreetest
