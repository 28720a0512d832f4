// What the controllers-tree tests on a real X display share: the program's English texts in the child test, and
// the parent test's check of the one screenshot the child leaves.
#pragma once

#include "DesktopSession.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QTranslator>
#include <QVector>

#include <gtest/gtest.h>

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
