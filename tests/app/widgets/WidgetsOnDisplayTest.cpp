// The status bar, the tree combo box and the scrolling message box, and the progress dialogs of a deletion, of a
// database copy and of the controllers tree's read, on a real X display with a window manager and no compositor:
// this test program runs itself again on an X server of its own with openbox, where the child shows each widget as
// a user meets it and saves a screenshot of the whole screen into the build tree's artifacts.
#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/ScrollMessageBox.h"
#include "widgets/StatusBar.h"
#include "widgets/myComboBoxTree.h"

#include "widgets/AppContext.h"
#include "widgets/BackupRun.h"
#include "widgets/BoxPlace.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"

#include "DatasFixture.h"
#include "DesktopSession.h"
#include "EventWait.h"
#include "HeldFileLock.h"
#include "RecordingAsker.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace widgetsondisplaytest {

const char* const kWidgetShotsVariable = "KELVO_WIDGET_SHOTS";
const char* const kWidgetShots[] = {"status-bar.png", "combo-box-tree.png", "scroll-message-box.png"};
const char* const kDeleteProgressShot = "delete-progress-dialog.png";
const char* const kCopyProgressShot = "copy-progress-dialog.png";
const char* const kArchiveProgressShot = "archive-progress-dialog.png";
// The job boxes as their callers show them, before their jobs' first counts.
const char* const kFirstPaintShots[] = {"first-paint-tree-read.png", "first-paint-export.png",
                                        "first-paint-archive.png", "first-paint-import.png"};
const char* const kTreeUnderBoxShot = "tree-read-under-a-purge.png";
const char* const kHeldBackupShot = "backup-waits-for-a-held-file.png";
const char* const kHeldDeletionShot = "tree-deletion-file-held.png";

// The screen once it is drawn, in the place of drawn when given (the text of a box whose bar keeps moving).
bool saveWidgetScreen(const char* name, const QWidget* drawn = nullptr)
{
    const QRect area = drawn ? QRect(drawn->mapToGlobal(QPoint(0, 0)), drawn->size()) : QRect();
    // (a line of text holds its colour and the box's at least)
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot(area, drawn ? 2 : 8, drawn ? 1 : 5);
    return !shot.isNull()
           && shot.save(qEnvironmentVariable(kWidgetShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

QString widgetIcon(const QString& folder, const QString& name, Qt::GlobalColor colour)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x)
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 144)
                picture.setPixel(x, y, QColor(colour).rgb());
    const QString path = folder + QLatin1Char('/') + name;
    picture.save(path);
    return path;
}

TEST(WidgetsOnDisplayChild, StatusBarTreeComboAndScrollBox)
{
    if (qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
        GTEST_SKIP() << "run by WidgetsOnDisplay on an X display of its own";
    widgetstest::ensureWidgetsApplication();
    QTemporaryDir icons;
    ASSERT_TRUE(icons.isValid());

    // A results window's status bar: user and database on the left, a timed message, the access level right.
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Status bar"));
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch(1);
        auto* bar = new StatusBar(&window, true);
        bar->addArea(QStringLiteral("User: operator"), Qt::AlignLeft,
                     widgetIcon(icons.path(), QStringLiteral("user.png"), Qt::darkGreen));
        bar->addArea(QStringLiteral("Database: results.db3"), Qt::AlignLeft);
        bar->addStretch(1);
        bar->addTimerArea(QString(), Qt::AlignLeft);
        bar->addArea(QStringLiteral("Access level: expert"), Qt::AlignRight,
                     widgetIcon(icons.path(), QStringLiteral("key.png"), Qt::darkYellow));
        bar->updateTimerText(3, QStringLiteral("12 results stored"), QStringLiteral("color: white; background: #2a7;"),
                             4);
        layout->addWidget(bar);
        window.resize(900, 140);
        window.move(40, 40);
        window.show();
        EXPECT_TRUE(saveWidgetScreen(kWidgetShots[0]));
    }

    // The curve selection of a curve window: closed with its summary text, and open below it.
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Curve selection"));
        QStandardItemModel model;
        auto* spindle = new QStandardItem(QStringLiteral("Spindle 1"));
        for (const char* name : {"Torque", "Angle", "Current"}) {
            auto* curve = new QStandardItem(QString::fromLatin1(name));
            curve->setCheckable(true);
            curve->setCheckState(qstrcmp(name, "Current") == 0 ? Qt::Unchecked : Qt::Checked);
            spindle->appendRow(curve);
        }
        model.appendRow(spindle);
        auto* closed = new myComboBoxTree(&window);
        closed->setModel(&model);
        closed->setDisplayText(QStringLiteral("2 curves shown"));
        closed->setGeometry(20, 20, 260, 28);
        auto* box = new myComboBoxTree(&window);
        box->setModel(&model);
        box->setDisplayText(QStringLiteral("2 curves shown"));
        box->setExpanded(model.index(0, 0), true);
        box->setGeometry(20, 70, 260, 28);
        window.resize(320, 260);
        window.move(40, 40);
        window.show();
        ASSERT_TRUE(XvfbTest::exposed(&window));
        box->showPopup();
        EXPECT_EQ(closed->currentText(), QStringLiteral("Spindle 1")) << "the closed box shows its own text instead";
        EXPECT_TRUE(saveWidgetScreen(kWidgetShots[1]));
        box->hidePopup();
    }

    // A synchronisation warning too long for a message box.
    {
        QString text;
        for (int i = 1; i <= 60; ++i)
            text += QStringLiteral("Curve %1 of tightening unit 2 could not be matched to a result.\n").arg(i);
        ScrollMessageBox box(QMessageBox::Warning, QStringLiteral("Curve synchronisation"), text, QDialogButtonBox::Ok);
        box.setDefaultButton(QDialogButtonBox::Ok);
        box.show();
        ASSERT_TRUE(XvfbTest::exposed(&box));
        EXPECT_EQ(box.width(),
                  ScrollMessageBox::boxWidth(
                      QGuiApplication::primaryScreen()->availableGeometry().width(),
                      QFontMetrics(QApplication::font("QWorkspaceTitleBar")).horizontalAdvance(box.windowTitle()),
                      box.layout()->totalMinimumSize().width()));
        EXPECT_TRUE(saveWidgetScreen(kWidgetShots[2]));
    }
}

TEST(WidgetsOnDisplay, StatusBarTreeComboAndScrollBoxAreDrawn)
{
    if (!qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
        GTEST_SKIP() << "the child itself";
    // The server's answer comes in through the event loop.
    widgetstest::ensureWidgetsApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* name : kWidgetShots)
        names << QLatin1String(name);
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("WidgetsOnDisplayChild.StatusBarTreeComboAndScrollBox"), kWidgetShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), names, 90000);
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 9)) << names.at(i).toStdString();
    }
}

// The share of pure black pixels of the screen inside the area, in percent.
int blackPercent(const QImage& shot, const QRect& area)
{
    const QRect inside = area.intersected(shot.rect());
    int black = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            black += (shot.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
    return inside.isEmpty() ? 100 : black * 100 / (inside.width() * inside.height());
}

// The labels of a shown dialog are drawn on its own background, not in a black box.
void expectLabelsDrawn(const char* shotName, std::initializer_list<const QLabel*> labels)
{
    const QImage shot(qEnvironmentVariable(kWidgetShotsVariable) + QLatin1Char('/') + QLatin1String(shotName));
    ASSERT_FALSE(shot.isNull()) << shotName;
    for (const QLabel* label : labels) {
        const QRect area(label->mapToGlobal(QPoint(0, 0)), label->size());
        EXPECT_LT(blackPercent(shot, area), 30) << shotName << " " << label->objectName().toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(shot, 3, 1, area)) << shotName << " " << label->objectName().toStdString();
    }
}

// The program's English texts, while it lives.
class EnglishTexts {
public:
    EnglishTexts()
    {
        EXPECT_TRUE(itsTranslator.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&itsTranslator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&itsTranslator); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    QTranslator itsTranslator;
};

// A deletion of controllers and a database export under way, each over the window that started it, on a desktop
// without a compositor.
TEST(WidgetsOnDisplayChild, DeletionAndCopyProgressDialogs)
{
    if (qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
        GTEST_SKIP() << "run by WidgetsOnDisplay on an X display of its own";
    widgetstest::ensureWidgetsApplication();
    const EnglishTexts english;

    QWidget main;
    main.setWindowTitle(QStringLiteral("Controllers"));
    main.resize(1000, 640);
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(XvfbTest::exposed(&main));

    auto* deletion = new ControllersDbLoadingWheelDelete(&main);
    deletion->launch();
    deletion->onSetMaxValue(400);
    deletion->onSetValue(120);
    ASSERT_TRUE(XvfbTest::exposed(deletion));
    EXPECT_TRUE(saveWidgetScreen(kDeleteProgressShot));
    expectLabelsDrawn(kDeleteProgressShot, {deletion->messageLabel()});
    deletion->ondestroy();

    auto* copy = new ControllersDbLoadingWheelImportExport(&main);
    copy->setTransfertMode(TRANSFER_EXPORT);
    copy->launch();
    copy->onNbDataCountChange(TABLE_CONTROLLERS, 4);
    copy->onNbDataChange(TABLE_CONTROLLERS, 2);
    copy->onNbDataCountChange(TABLE_ASSEMBLY_PROCESS_RESULTS, 900);
    copy->onNbDataChange(TABLE_ASSEMBLY_PROCESS_RESULTS, 350);
    copy->percentage(350, 900);
    // With the results' total the bar shows their share moved, the curves and tool rows out of theirs.
    copy->onNbDataCountChange(TABLE_RESULTS, 1200);
    copy->onNbDataCountChange(TABLE_TOOLS, 2400);
    copy->onNbDataCountChange(TABLE_CURVES_RESULTS, 900);
    copy->onNbDataChange(TABLE_CURVES_RESULTS, 225);
    copy->onNbDataChange(TABLE_TOOLS, 600);
    copy->onNbDataChange(TABLE_RESULTS, 300);
    EXPECT_EQ(copy->progressBar()->value(), 300);
    EXPECT_EQ(copy->progressBar()->maximum(), 1200);
    ASSERT_TRUE(XvfbTest::exposed(copy));
    EXPECT_TRUE(saveWidgetScreen(kCopyProgressShot));
    expectLabelsDrawn(kCopyProgressShot, {copy->messageLabel()});
    copy->ondestroy();
}

TEST(WidgetsOnDisplay, DeletionAndCopyProgressDialogsShowTheirTexts)
{
    if (!qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
        GTEST_SKIP() << "the child itself";
    widgetstest::ensureWidgetsApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("WidgetsOnDisplayChild.DeletionAndCopyProgressDialogs"), kWidgetShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kDeleteProgressShot), QLatin1String(kCopyProgressShot)},
        90000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

// How far the text drawn in an area of the screen keeps from the area's left and right edges, in pixels (-1 when
// no text is drawn there): a pixel of text differs from the area's background, taken at its top left corner.
struct TextGaps {
    int left = -1;
    int right = -1;
};
TextGaps textGaps(const QImage& shot, const QRect& area)
{
    const QRect inside = area.intersected(shot.rect());
    if (inside.width() < 3 || inside.height() < 3)
        return {};
    const QColor background = shot.pixelColor(inside.left() + 1, inside.top() + 1);
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QColor pixel = shot.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                    + std::abs(pixel.blue() - background.blue())
                > 96) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return first < 0 ? TextGaps() : TextGaps{first - inside.left(), inside.right() - last};
}

// Runs the child test of that name (suite and test) on an X display of its own, which saves the screenshots named.
void expectChildShots(const char* child, const QStringList& names)
{
    const QVector<QImage> shots = XvfbTest::childShots(QLatin1String(child), kWidgetShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 90000);
    ASSERT_EQ(shots.size(), names.size());
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

// Notes the Shift key's press reaching a widget of the application.
class ShiftSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            seen = true;
        return false;
    }
};

// Types the keys, then Shift, which no box or field takes, and waits until the application has had the Shift: the
// display server delivers the keys in order, so the keys before it are handled then. Whether it came.
bool keysHandled(XvfbTest::DisplayInput& input, const QStringList& keys)
{
    ShiftSeen shift;
    QCoreApplication::instance()->installEventFilter(&shift);
    const bool handled = input.keys(keys + QStringList{QStringLiteral("shift")})
                         && widgetstest::eventually([&] { return shift.seen; });
    QCoreApplication::instance()->removeEventFilter(&shift);
    return handled;
}

// The maximised main window with a field, as the user works in it.
struct MainWithField {
    MainWithField()
    {
        main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
        field->setGeometry(20, 20, 300, 28);
        main.showMaximized();
    }
    // The keyboard given to the field; whether the window manager made the window active.
    bool focus(XvfbTest::DisplayProbe& probe)
    {
        main.activateWindow();
        field->setFocus(Qt::OtherFocusReason);
        return widgetstest::eventually([&] { return probe.activeWindow() == main.winId(); });
    }
    // Whether the keyboard is in the field, for the window manager and for the application.
    bool hasKeyboard(XvfbTest::DisplayProbe& probe)
    {
        return widgetstest::eventually([&] {
            return probe.activeWindow() == main.winId() && QApplication::activeWindow() == &main
                   && QApplication::focusWidget() == field;
        });
    }

    QWidget main;
    QLineEdit* field = new QLineEdit(&main);
};

// The archive's progress box over the main window, as the program shows it before the run's first count.
ControllersDbLoadingWheelImportExport* shownArchiveBox(QWidget& main)
{
    auto* box = new ControllersDbLoadingWheelImportExport(&main);
    box->setTransfertMode(TRANSFER_ARCHIVE);
    box->showTitleAndAbort(QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"));
    BoxPlace::keepOverMaximised(*box, &main);
    box->show();
    return box;
}

// The archive's progress box over the maximised main window, as the program shows it, told what an archive of half
// of a file of a million results tells, step after step, figures of every width up to the largest a count takes:
// each line is drawn whole, centred in the box and off its edges, whatever the figures (the box grows for them).
// Once the box ends, the keyboard is back in the main window, in the field that had it.
TEST(WidgetsOnDisplayChild, ArchiveProgressBoxDrawsEveryLineWhole)
{
    if (qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
        GTEST_SKIP() << "run by WidgetsOnDisplay on an X display of its own";
    widgetstest::ensureWidgetsApplication();
    const EnglishTexts english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());

    MainWithField window;
    QWidget& main = window.main;
    QLineEdit* field = window.field;
    ASSERT_TRUE(XvfbTest::exposed(&main));
    ASSERT_TRUE(window.focus(probe));

    auto* box = shownArchiveBox(main);
    ASSERT_TRUE(XvfbTest::exposed(box));
    const QString held = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    struct Step {
        const char* what;
        int results[2]; // handled, to handle (-1: not known)
        int tools[2];
        int curves[2];
        bool note; // another program holds the file meanwhile
        bool judged; // the lines alone: a note's wrapped sentence may come near the edges
    };
    const Step steps[] = {
        {"the count", {0, 415637}, {0, -1}, {0, -1}, false, true},
        {"moving, no totals of the tool rows and curves yet", {120000, 415637}, {240000, -1}, {9000, -1}, false, true},
        {"the totals", {226551, 415637}, {655057, 831274}, {31120, 32338}, false, true},
        {"another program holds the file", {226551, 415637}, {655057, 831274}, {31120, 32338}, true, false},
        {"the file free again", {300000, 415637}, {700000, 831274}, {32000, 32338}, false, true},
        {"the largest figures",
         {2147483647, 2147483647},
         {2147483647, 2147483647},
         {1999999999, 2147483647},
         false,
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        box->onNbDataCountChange(TABLE_CONTROLLERS, 10);
        box->onNbDataChange(TABLE_CONTROLLERS, 10);
        box->onNbDataCountChange(TABLE_RESULTS, step.results[1]);
        box->onNbDataChange(TABLE_RESULTS, step.results[0]);
        box->onNbDataCountChange(TABLE_TOOLS, step.tools[1]);
        box->onNbDataChange(TABLE_TOOLS, step.tools[0]);
        box->onNbDataCountChange(TABLE_CURVES_RESULTS, step.curves[1]);
        box->onNbDataChange(TABLE_CURVES_RESULTS, step.curves[0]);
        box->setNote(step.note ? held : QString());
        const bool last = &step == &steps[std::size(steps) - 1];
        if (last) {
            EXPECT_TRUE(saveWidgetScreen(kArchiveProgressShot));
        }
        if (!step.judged)
            continue;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
        const QLabel* lines = box->messageLabel();
        // (The box's frame is drawn over its outer pixels.)
        const TextGaps gaps = textGaps(shot,
                                       QRect(lines->mapToGlobal(QPoint(0, 0)), lines->size()).adjusted(2, 2, -2, -2));
        EXPECT_GE(gaps.left, 4) << "a line runs to the box's left edge";
        EXPECT_GE(gaps.right, 4) << "a line runs to the box's right edge";
        EXPECT_LE(std::abs(gaps.left - gaps.right), 3)
            << "the lines are not centred: " << gaps.left << " " << gaps.right;
        EXPECT_TRUE(screen->availableGeometry().contains(probe.framedGeometryOnceFramed(box->winId())));
    }

    box->ondestroy();
    EXPECT_TRUE(window.hasKeyboard(probe)) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    EXPECT_TRUE(input.type(QStringLiteral("typed")));
    EXPECT_TRUE(widgetstest::eventually([&] { return field->text() == QStringLiteral("typed"); }))
        << "the field holds \"" << field->text().toStdString() << "\"";
}

TEST(WidgetsOnDisplay, ArchiveProgressBoxDrawsEveryLineWhole)
{
    if (const char* missing = XvfbTest::missingForTyping(kWidgetShotsVariable))
        GTEST_SKIP() << missing;
    widgetstest::ensureWidgetsApplication();
    expectChildShots("WidgetsOnDisplayChild.ArchiveProgressBoxDrawsEveryLineWhole",
                     {QLatin1String(kArchiveProgressShot)});
}

// A child test of the job boxes over the maximised main window with a field, in the program's English texts.
class JobBoxesOnDisplayChild : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
            GTEST_SKIP() << "run by WidgetsOnDisplay on an X display of its own";
        widgetstest::ensureWidgetsApplication();
        itsEnglish = std::make_unique<EnglishTexts>();
        itsProbe = std::make_unique<XvfbTest::DisplayProbe>(qgetenv("DISPLAY"));
        ASSERT_TRUE(itsProbe->connected());
        itsInput = std::make_unique<XvfbTest::DisplayInput>(QProcessEnvironment::systemEnvironment());
        itsWindow = std::make_unique<MainWithField>();
        ASSERT_TRUE(XvfbTest::exposed(&itsWindow->main));
    }

    std::unique_ptr<EnglishTexts> itsEnglish;
    std::unique_ptr<XvfbTest::DisplayProbe> itsProbe;
    std::unique_ptr<XvfbTest::DisplayInput> itsInput;
    std::unique_ptr<MainWithField> itsWindow;
};

// The job boxes over the maximised main window as their callers show them, before their jobs have told anything
// (a first count that waits for a file another program holds): each box draws its lines from its first paint,
// above the main window. The keyboard is in the box that can be stopped, where Escape asks the job to stop and the
// box stays; the tree's box leaves it in the main window's field, where Escape does nothing to the box. Once the
// box ends, the keyboard is back in the field.
TEST_F(JobBoxesOnDisplayChild, DrawTheirLinesFromTheirFirstPaint)
{
    XvfbTest::DisplayProbe& probe = *itsProbe;
    XvfbTest::DisplayInput& input = *itsInput;
    MainWithField& window = *itsWindow;
    QWidget& main = window.main;
    // The box of an export or an import, as the controllers tree shows it.
    const auto copyBox = [&main](enum_transferMode mode) {
        auto* box = new ControllersDbLoadingWheelImportExport(&main);
        box->setTransfertMode(mode);
        box->show();
        return box;
    };

    const struct {
        const char* shot;
        std::function<QDialog*()> show;
        bool takesTheKeyboard;
    } boxes[] = {
        {kFirstPaintShots[0],
         [] {
             auto* wheel = new ControllersDBLoadingWheel(nullptr);
             wheel->setBusyMode();
             wheel->launch();
             return wheel;
         },
         false},
        {kFirstPaintShots[1], [&] { return copyBox(TRANSFER_EXPORT); }, true},
        {kFirstPaintShots[2], [&main] { return shownArchiveBox(main); }, true},
        {kFirstPaintShots[3], [&] { return copyBox(TRANSFER_IMPORT); }, true},
    };
    for (const auto& made : boxes) {
        SCOPED_TRACE(made.shot);
        ASSERT_TRUE(window.focus(probe));
        QPointer<QDialog> box = made.show();
        ASSERT_TRUE(XvfbTest::exposed(box.data()));
        const auto* lines = box->findChild<QLabel*>(QStringLiteral("lblMSG"));
        EXPECT_TRUE(saveWidgetScreen(made.shot, lines));
        ASSERT_NE(lines, nullptr);
        // Where the window manager put the box (the toolkit may not have heard of it yet): text inside the label,
        // off the box's frame drawn over its outer pixels, on the box's own background.
        const QImage shot(qEnvironmentVariable(kWidgetShotsVariable) + QLatin1Char('/') + QLatin1String(made.shot));
        const QRect area = QRect(probe.geometry(box->winId()).topLeft() + lines->mapTo(box.data(), QPoint(0, 0)),
                                 lines->size());
        EXPECT_LT(blackPercent(shot, area), 30);
        EXPECT_GE(textGaps(shot, area.adjusted(3, 3, -3, -3)).left, 0) << "no lines drawn";
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(main.winId())))
            << "the box is under the main window";
        if (made.takesTheKeyboard)
            EXPECT_TRUE(widgetstest::eventually([&] { return probe.activeWindow() == box->winId(); }))
                << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        else
            EXPECT_TRUE(window.hasKeyboard(probe))
                << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        QSignalSpy stops(box.data(), SIGNAL(sg_closeRequest()));
        // A box with Abort says, after Escape as after the button, that its job stops; the others keep their lines.
        const auto* abort = box->findChild<QPushButton*>(QStringLiteral("pBtnAbort"));
        const QString shown = abort && abort->isVisible() ? QCoreApplication::translate("QObject", "DCT_MOT_ABORT")
                                                          : lines->text();
        if (made.takesTheKeyboard) {
            ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
            EXPECT_TRUE(widgetstest::eventually([&] { return stops.count() == 1; })) << "Escape asked no stop";
        } else {
            ASSERT_TRUE(keysHandled(input, {QStringLiteral("Escape")})) << "the keys did not come";
        }
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(lines->text(), shown);
        QMetaObject::invokeMethod(box.data(), "ondestroy");
        EXPECT_TRUE(box.isNull());
        EXPECT_TRUE(window.hasKeyboard(probe))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    }
}

TEST(WidgetsOnDisplay, JobBoxesDrawTheirLinesFromTheirFirstPaint)
{
    if (const char* missing = XvfbTest::missingForTyping(kWidgetShotsVariable))
        GTEST_SKIP() << missing;
    widgetstest::ensureWidgetsApplication();
    QStringList names;
    for (const char* name : kFirstPaintShots)
        names << QLatin1String(name);
    expectChildShots("JobBoxesOnDisplayChild.DrawTheirLinesFromTheirFirstPaint", names);
}

// The controllers tree read again while a box holds the program (a purge's end rebuilds the tree while its box
// waits on for a file another program holds): the tree's box stands above the main window but under that box, which
// keeps the keyboard, so that its text and Abort stay in sight and Escape stops the purge.
TEST_F(JobBoxesOnDisplayChild, TheTreesBoxStandsUnderABoxThatHoldsTheProgram)
{
    XvfbTest::DisplayProbe& probe = *itsProbe;
    MainWithField& window = *itsWindow;
    // As the program's application object has it: the keyboard goes back to the window that had it.
    KeyboardReturn::watch();
    ASSERT_TRUE(window.focus(probe));
    AppContext::setMainWindow(&window.main);

    QPointer<LoadingWheel> purge = new LoadingWheel(&window.main, true);
    purge->setText(QStringLiteral("Another program holds the results file: the purge waits until it is free..."));
    QSignalSpy stops(purge.data(), &LoadingWheel::sg_abort);
    purge->show();
    ASSERT_TRUE(XvfbTest::exposed(purge.data()));
    ASSERT_TRUE(widgetstest::eventually([&] { return probe.activeWindow() == purge->winId(); }));

    QPointer<ControllersDBLoadingWheel> tree = new ControllersDBLoadingWheel(nullptr);
    tree->setBusyMode();
    tree->launch();
    ASSERT_TRUE(XvfbTest::exposed(tree.data()));
    const auto place = [&](QWidget* shown) {
        return probe.stackingOrder().indexOf(static_cast<uint32_t>(shown->winId()));
    };
    EXPECT_TRUE(widgetstest::eventually([&] {
        return place(tree) < place(purge) && place(tree) > place(&window.main);
    })) << "main "
        << place(&window.main) << ", purge " << place(purge) << ", tree " << place(tree);
    EXPECT_TRUE(saveWidgetScreen(kTreeUnderBoxShot));
    EXPECT_EQ(probe.activeWindow(), purge->winId())
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    ASSERT_TRUE(itsInput->keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(widgetstest::eventually([&] { return stops.count() == 1; })) << "Escape did not stop the purge";
    EXPECT_TRUE(tree->isVisible());

    purge->ondestroy();
    tree->ondestroy();
    AppContext::setMainWindow(nullptr);
    EXPECT_TRUE(window.hasKeyboard(probe)) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

TEST(WidgetsOnDisplay, TheTreesBoxStandsUnderABoxThatHoldsTheProgram)
{
    if (const char* missing = XvfbTest::missingForTyping(kWidgetShotsVariable))
        GTEST_SKIP() << missing;
    widgetstest::ensureWidgetsApplication();
    expectChildShots("JobBoxesOnDisplayChild.TheTreesBoxStandsUnderABoxThatHoldsTheProgram",
                     {QLatin1String(kTreeUnderBoxShot)});
}

// A backup over the maximised main window while another program holds the results file: from the wait's start its
// box says what waits for the file, above the main window with the keyboard (Escape leaves it: a backup has no
// Abort), the copy for a program that keeps it from being read,
// the purge after it for one that reads it; once the file is let go the backup is written, and told.
class BackupOnDisplayChild : public DatasFixture {
protected:
    static void SetUpTestSuite() { widgetstest::ensureWidgetsApplication(); }
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kWidgetShotsVariable))
            GTEST_SKIP() << "run by WidgetsOnDisplay on an X display of its own";
        DatasFixture::SetUp();
    }
};

TEST_F(BackupOnDisplayChild, TheBoxTellsAWaitForAHeldResultsFile)
{
    EnglishTexts english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    const struct {
        const char* what;
        apptest::HeldFileLock::Kind lock;
        bool purge;
        const char* told;
    } cases[] = {
        {"copy", apptest::HeldFileLock::Exclusive, false, "the backup waits"},
        {"purge after the copy", apptest::HeldFileLock::Read, true, "the purge waits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loaded();
        sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_date) VALUES ('a', 'b', 1, 1, '2024-01-01T00:00:00')")});
        MainWithField window;
        ASSERT_TRUE(XvfbTest::exposed(&window.main));
        ASSERT_TRUE(window.focus(probe));
        const QString held = QStringLiteral("Another program holds the results file: ") + QLatin1String(c.told)
                             + QStringLiteral(" until it is free...");
        const QString destination = m_folder.file(QLatin1String(c.what).left(4) + QStringLiteral(".db"));
        RecordingAsker asker;
        auto lock = std::make_unique<apptest::HeldFileLock>(Datas::defaultDataBasePath(), c.lock);
        BackupRun::start(&window.main, asker, destination, c.purge);
        const QPointer<LoadingWheel> box = window.main.findChild<LoadingWheel*>();
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(widgetstest::eventually([&] { return box && box->messageLabel()->text() == held; }))
            << "the box says: " << (box ? box->messageLabel()->text().toStdString() : std::string("(gone)"));
        ASSERT_FALSE(box.isNull()) << "the backup did not wait";
        if (!c.purge) {
            EXPECT_TRUE(saveWidgetScreen(kHeldBackupShot, box->messageLabel()));
        }
        ASSERT_FALSE(box.isNull()) << "the backup gave up its wait";
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(window.main.winId())))
            << "the box is under the main window";
        EXPECT_TRUE(widgetstest::eventually([&] { return box && probe.activeWindow() == box->winId(); }))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        // A backup has no Abort: Escape leaves the box and the copy as they are.
        ASSERT_TRUE(keysHandled(input, {QStringLiteral("Escape")})) << "the keys did not come";
        EXPECT_TRUE(box && box->isVisible()) << "Escape closed the box";
        EXPECT_EQ(asker.boxCount(), 0);
        lock.reset();
        ASSERT_TRUE(widgetstest::eventually([&] { return asker.boxCount() > 0; }));
        EXPECT_EQ(asker.informations, QStringList{QStringLiteral("Backup: The backup is written to ") + destination});
        EXPECT_TRUE(box.isNull());
        EXPECT_TRUE(window.hasKeyboard(probe))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

TEST(WidgetsOnDisplay, TheBackupsBoxTellsAWaitForAHeldResultsFile)
{
    if (const char* missing = XvfbTest::missingForTyping(kWidgetShotsVariable))
        GTEST_SKIP() << missing;
    widgetstest::ensureWidgetsApplication();
    expectChildShots("BackupOnDisplayChild.TheBoxTellsAWaitForAHeldResultsFile", {QLatin1String(kHeldBackupShot)});
}

// The controllers tree's deletion box over the maximised main window, as the tree shows it, told that another
// program holds the results file: the note is drawn whole inside the box, which grows for it and stays above the
// main window with the keyboard, where Escape asks the deletion to stop and the box stays. The note gone, the box
// tells the stop; once it ends, the keyboard is back in the field.
TEST_F(JobBoxesOnDisplayChild, TheTreesDeletionBoxTellsAHeldFileAndKeepsTheKeyboard)
{
    XvfbTest::DisplayProbe& probe = *itsProbe;
    MainWithField& window = *itsWindow;
    KeyboardReturn::watch();
    ASSERT_TRUE(window.focus(probe));
    const QString held = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_DELETE");
    ASSERT_NE(held, QStringLiteral("DCT_MOT_RESULTS_FILE_HELD_DELETE"));

    QPointer<ControllersDbLoadingWheelDelete> box = new ControllersDbLoadingWheelDelete(&window.main);
    box->launch();
    box->onSetMaxValue(400);
    box->onSetValue(120);
    ASSERT_TRUE(XvfbTest::exposed(box.data()));
    EXPECT_TRUE(widgetstest::eventually([&] { return probe.activeWindow() == box->winId(); }))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    const QSize before = box->size();
    box->setNote(held);
    EXPECT_TRUE(saveWidgetScreen(kHeldDeletionShot, box->messageLabel()));
    const QLabel* note = box->messageLabel();
    EXPECT_EQ(note->text(), held);
    EXPECT_GT(box->height(), before.height()) << "the box did not grow for the note";
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note is cut";
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shot(qEnvironmentVariable(kWidgetShotsVariable) + QLatin1Char('/') + QLatin1String(kHeldDeletionShot));
    const QRect area = QRect(probe.geometry(box->winId()).topLeft() + note->mapTo(box.data(), QPoint(0, 0)),
                             note->size());
    const TextGaps gaps = textGaps(shot, area.adjusted(2, 2, -2, -2));
    EXPECT_GE(gaps.left, 2) << "the note runs to the box's left edge";
    EXPECT_GE(gaps.right, 2) << "the note runs to the label's right edge";
    EXPECT_TRUE(screen->availableGeometry().contains(probe.framedGeometryOnceFramed(box->winId())));
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
              stacking.indexOf(static_cast<uint32_t>(window.main.winId())))
        << "the box is under the main window";
    EXPECT_EQ(probe.activeWindow(), box->winId())
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();

    QSignalSpy stops(box.data(), &ControllersDbLoadingWheelDelete::sg_abort);
    ASSERT_TRUE(itsInput->keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(widgetstest::eventually([&] { return stops.count() == 1; })) << "Escape asked no stop";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(note->text(), held);
    box->setNote(QString());
    EXPECT_EQ(note->text(), QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));

    box->ondestroy();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(window.hasKeyboard(probe)) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

TEST(WidgetsOnDisplay, TheTreesDeletionBoxTellsAHeldFileAndKeepsTheKeyboard)
{
    if (const char* missing = XvfbTest::missingForTyping(kWidgetShotsVariable))
        GTEST_SKIP() << missing;
    widgetstest::ensureWidgetsApplication();
    expectChildShots("JobBoxesOnDisplayChild.TheTreesDeletionBoxTellsAHeldFileAndKeepsTheKeyboard",
                     {QLatin1String(kHeldDeletionShot)});
}

} // namespace widgetsondisplaytest
