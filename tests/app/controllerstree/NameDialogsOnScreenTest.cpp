// The name, deletion and number-of-results dialogs on a real X display with a window manager (this program runs
// itself again on an X server of its own with openbox), with the English texts, opened as the panel opens them at
// a fixed size (no resize handle under their buttons); the screenshot stays in the build tree's artifacts.
#include "ControllersTreeBuildFixture.h"
#include "DesktopSession.h"

#include "controllerstree/CreationDialog.h"
#include "controllerstree/CreationDialogForm.h"
#include "controllerstree/TreePanelDialogs.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace namedialogsonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_NAME_DIALOGS_SHOTS";
const char* const kDialogsShot = "controllers-tree-dialogs.png";

TEST(NameDialogsOnScreenChild, ThreeQuestions)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by NameDialogsOnScreen on an X display of its own";
    controllerstreetest::ensureApplication();
    apptest::LoadedSettings settings({QStringLiteral("UPDATE SoftParameters SET soft_nbResults = 250")});
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    QWidget asker;
    TreePanelDialogs dialogs;
    dialogs.askNewName(&asker, QStringLiteral("Working area"), QStringLiteral("Area 4"), {QStringLiteral("Area 1")},
                       [](QString) {});
    QPointer<QDialog> name = dialogs.openDialog();
    dialogs.confirmDelete(&asker, [] {});
    QPointer<QDialog> deletion = dialogs.openDialog();
    dialogs.askNumberToRetrieve(&asker, [] {});
    QPointer<QDialog> update = dialogs.openDialog();
    ASSERT_TRUE(name && deletion && update);
    // A taken name typed: the field turns red.
    qobject_cast<CreationDialog*>(name.data())->form()->lEdtName->setText(QStringLiteral("Area 1"));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    int y = 40;
    for (QDialog* dialog : {name.data(), deletion.data(), update.data()}) {
        dialog->move(60, y);
        ASSERT_TRUE(XvfbTest::exposed(dialog));
        y += probe.framedGeometryOnceFramed(dialog->winId()).height() + 40;
    }
    // Fixed in size, so the window manager frames them without a resize handle: the frame below the buttons is
    // no thicker than at the sides.
    for (QDialog* dialog : {name.data(), deletion.data(), update.data()}) {
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->objectName().toStdString();
        const QRect frame = probe.framedGeometryOnceFramed(dialog->winId());
        const QRect inside = probe.geometry(dialog->winId());
        EXPECT_EQ(frame.bottom() - inside.bottom(), inside.left() - frame.left()) << dialog->objectName().toStdString();
    }
    // The screen once the dialogs stand drawn in their places.
    const QImage shot = probe.drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kDialogsShot)));
    for (QDialog* dialog : {name.data(), deletion.data(), update.data()})
        dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&english);
}

TEST(NameDialogsOnScreen, ThreeQuestions)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("NameDialogsOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kDialogsShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace namedialogsonscreentest
