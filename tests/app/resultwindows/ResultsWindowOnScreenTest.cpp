// A tightening window on a real X display with a window manager (this program runs itself again on an X server
// of its own with openbox): the controllers tree of a made database with its controller selected, the tool box,
// the results dock showing the first page of the controller's results, and the status bar with the version, in
// the analyzer's English texts; the screenshot stays in the build tree's artifacts. Then the window's long messages
// (the wait for the settings file and the refusals of a profile's change) at 800 px wide and at the narrowest width
// the window allows: each is read whole in the message area.
#include "DesktopSession.h"
#include "ResultsWindowFixture.h"

#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "resultwindows/ResultTighteningWindow.h"
#include "widgets/StatusBar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace resultswindowonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_RESULTS_WINDOW_SHOTS";
const char* const kShot = "tightening-window.png";

class TighteningWindowOnScreenChild : public resultswindowtest::WindowFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TighteningWindowOnScreen on an X display of its own";
        WindowFixture::SetUp();
    }
    // A tightening window built on the made database, in the analyzer's English texts (the translator given).
    std::unique_ptr<ResultTighteningWindow> englishWindow(QTranslator& english)
    {
#ifdef KELVO_APP_QM
        EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&english);
#endif
        QCoreApplication::setApplicationVersion(QStringLiteral("1.5.7.3"));
        return built(std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr), false);
    }
};

TEST_F(TighteningWindowOnScreenChild, MadeDatabaseInTheWindow)
{
    QTranslator english;
    std::unique_ptr<ResultTighteningWindow> w = englishWindow(english);
    ControllersTree* tree = w->getControllersTree();
    ASSERT_NE(tree, nullptr);
    tree->onRetranslate();
    w->move(30, 20);
    w->resize(1100, 700);
    w->show();
    ASSERT_TRUE(XvfbTest::exposed(w.get()));
    QModelIndex controller = tree->index(0, 0);
    for (int level = 0; level < 3; ++level)
        controller = tree->index(0, 0, controller);
    ASSERT_TRUE(controller.isValid());
    RightClickTreeView* view = w->getControllerTreePanel()->view();
    view->expandAll();
    view->selectionModel()->setCurrentIndex(controller, QItemSelectionModel::ClearAndSelect);
    // The page arrives from the panel's worker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->isCSVExportPossible(); }, 20000));
    EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
                    .drawnScreenshot()
                    .save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
    QCoreApplication::removeTranslator(&english);
}

TEST(TighteningWindowOnScreen, MadeDatabaseInTheWindow)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("TighteningWindowOnScreenChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

const char* const kMessagesShotsVariable = "KELVO_RESULTS_WINDOW_MESSAGE_SHOTS";
const char* const kMessageKeys[] = {"DCT_MOT_SETTINGS_FILE_HELD", "DCT_MOT_SAVE_FAILS", "DCT_MOT_PROFILE_NOT_DELETED",
                                    "DCT_MOT_ERROR"};

QString messageShot(const char* key, bool narrowest)
{
    return QLatin1String(key) + (narrowest ? QStringLiteral("-narrowest.png") : QStringLiteral("-800.png"));
}

class MessagesOnScreenChild : public TighteningWindowOnScreenChild {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kMessagesShotsVariable))
            GTEST_SKIP() << "run by MessagesOnScreen on an X display of its own";
        WindowFixture::SetUp();
    }
};

// Why the message area's text cannot be read whole there, or is followed by a blank line, or nothing.
QString unreadable(const ResultsWindow& window, const QLabel& label)
{
    if (!label.isVisible())
        return QStringLiteral("hidden");
    const QRect inWindow(label.mapTo(&window, QPoint(0, 0)), label.size());
    if (!window.rect().contains(inWindow))
        return QStringLiteral("the area is outside the window");
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect space = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(space, flags, label.text());
    if (!space.contains(needed))
        return QStringLiteral("the text needs %1 x %2 in %3 x %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(space.width())
            .arg(space.height());
    // Nor does the area keep the lines it needed while narrower.
    if (needed.height() > label.fontMetrics().lineSpacing()
        && space.height() - needed.height() >= label.fontMetrics().lineSpacing())
        return QStringLiteral("a blank line under the text: %1 high for %2").arg(space.height()).arg(needed.height());
    return QString();
}

TEST_F(MessagesOnScreenChild, EveryLongMessageIsReadWhole)
{
    QTranslator english;
    std::unique_ptr<ResultTighteningWindow> w = englishWindow(english);
    w->move(0, 0);
    w->resize(1100, 600);
    w->show();
    ASSERT_TRUE(XvfbTest::exposed(w.get()));
    QLabel* label = messageLabel(*w);
    ASSERT_NE(label, nullptr);
    // The wait first: a refusal, once told, stays over it until the user acts.
    const struct {
        const char* context;
        const char* key;
        bool refusal;
    } messages[] = {{"ResultsWindow", "DCT_MOT_SETTINGS_FILE_HELD", false},
                    {"FilterConfigPanel", "DCT_MOT_SAVE_FAILS", true},
                    {"FilterConfigPanel", "DCT_MOT_PROFILE_NOT_DELETED", true},
                    {"ProfilePanel", "DCT_MOT_ERROR", true}};
    for (const auto& message : messages) {
        const QString text = QCoreApplication::translate(message.context, message.key);
        if (message.refusal)
            w->onDisplayError(text);
        else
            w->onChangeWaits(true);
        ASSERT_EQ(label->text(), text);
        for (const bool narrowest : {false, true, false}) {
            // At 1 px the window's minimum stops the resize at the narrowest width the window allows.
            w->resize(narrowest ? 1 : 800, 600);
            QTest::qWait(300);
            if (!narrowest) {
                EXPECT_EQ(w->width(), 800);
            }
            EXPECT_EQ(unreadable(*w, *label), QString()) << message.key << " at a window of " << w->width() << " px";
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
                qEnvironmentVariable(kMessagesShotsVariable) + QLatin1Char('/') + messageShot(message.key, narrowest)));
        }
    }
    QCoreApplication::removeTranslator(&english);
}

TEST(MessagesOnScreen, EveryLongMessageIsReadWhole)
{
    if (!qEnvironmentVariableIsEmpty(kMessagesShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* key : kMessageKeys)
        names << messageShot(key, false) << messageShot(key, true);
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("MessagesOnScreenChild.*"),
                                                       kMessagesShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       names, 120000);
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < shots.size(); ++i)
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
}

} // namespace

} // namespace resultswindowonscreentest
