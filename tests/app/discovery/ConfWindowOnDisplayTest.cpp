// The configuration window's typed-address, docking-station port and database import pages on a real X display
// with a window manager (this program runs itself again on an X server of its own with openbox), with the English
// texts; the screenshots stay in the build tree's artifacts. The import page, over a main window, with the keyboard
// and left by Escape typed on the display.
#include "../transfer/ExportFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "TransferSingletons.h"

#include "berth/berthDiscovery.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/AppContext.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace confwindowondisplaytest {

const char* const kShotsVariable = "KELVO_CONF_WINDOW_SHOTS";
const char* const kShots[] = {"conf-typed-address-refused.png", "conf-docking-station-port.png",
                              "conf-database-import.png"};
const char* const kEscapeShot = "conf-database-import-over-the-main-window.png";
const char* const kCheckShot = "conf-database-check-over-the-window.png";

// The whole screen, once the windows had time to be drawn, into the shots' folder.
bool save(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    return shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

// Two docking stations ready on their ports.
class TwoStations : public berthDiscovery {
public:
    bool getBerthInfo(berthInfo&, const QString&) const override { return false; }
    void scanComPort() override
    {
        for (const char* port : {"/dev/pts/17", "/dev/ttyACM1"}) {
            berthInfo info;
            info.m_sPortName = QString::fromLatin1(port);
            info.m_sToolName = QStringLiteral("Station");
            info.m_iToolFamily = 6;
            info.m_iDeviceState = 1;
            emit sg_addBerth(info);
        }
        emit sg_scanTerminated();
    }
};

// Sets seen when key is pressed in watched.
class KeyWatch : public QObject {
public:
    KeyWatch(QObject* watched, int key, bool& seen) : itsKey(key), itsSeen(seen) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == itsKey)
            itsSeen = true;
        return false;
    }

private:
    const int itsKey;
    bool& itsSeen;
};

class ConfWindowOnDisplayChild : public ExportFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ConfWindowOnDisplay on an X display of its own";
        ExportFixture::SetUp();
        sql({"INSERT INTO Factory_table VALUES('Plant North', '')",
             "INSERT INTO AssemblyLine_table VALUES('Plant North', 'Line 4', '')",
             "INSERT INTO WorkingArea_table VALUES('Plant North', 'Line 4', 'Cell 12', '')"});
        Settings::getInstance()->load();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            return;
        AppContext::setMainWindow(nullptr);
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        ExportFixture::TearDown();
    }
    // The program's main window, a field its central widget.
    static bool shownMainWindow(QMainWindow& main, QLineEdit*& field)
    {
        main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
        field = new QLineEdit(&main);
        main.setCentralWidget(field);
        main.setGeometry(20, 40, 900, 640);
        AppContext::setMainWindow(&main);
        main.show();
        return XvfbTest::exposed(&main);
    }
};

TEST_F(ConfWindowOnDisplayChild, Pages)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    TwoStations stations;
    ConfWindow window(&stations, nullptr);
    window.move(60, 60);
    window.resize(760, 560);
    window.newConfiguration(1, {QStringLiteral("Plant North"), QStringLiteral("Line 4")});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    window.form()->lEdIPAddress->setFocus();
    window.form()->lEdIPAddress->clear();
    QTest::keyClicks(window.form()->lEdIPAddress, QStringLiteral("10.0.0.5:80"));
    EXPECT_FALSE(window.form()->lblIPAddressRefused->isHidden());
    EXPECT_FALSE(window.form()->pBtnFromIPSelect->isEnabled());
    EXPECT_TRUE(save(kShots[0]));

    window.newConfiguration(2, {QStringLiteral("Plant North")});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    EXPECT_EQ(window.form()->cbxCOMPort->count(), 2);
    EXPECT_TRUE(window.form()->pBtnFromCOMSelect->isEnabled());
    // The tool on the first port read since: its entry names the tool and the port, longer than before.
    berthInfo read;
    read.m_sPortName = QStringLiteral("/dev/pts/17");
    read.m_sToolName = QStringLiteral("Battery tool - Standalone");
    read.m_sToolSerialNumber = QStringLiteral("B7700123");
    read.m_iToolFamily = 6;
    read.m_iDeviceState = 1;
    emit stations.sg_addBerth(read);
    EXPECT_TRUE(save(kShots[1]));
    // The closed list shows the chosen entry whole, the port's path at its end included.
    const QComboBox* ports = window.form()->cbxCOMPort;
    EXPECT_TRUE(ports->currentText().endsWith(QLatin1String("(/dev/pts/17)"))) << ports->currentText().toStdString();
    EXPECT_GT(ports->width() - ports->fontMetrics().horizontalAdvance(ports->currentText()), 20)
        << ports->width() << " pixels for " << ports->currentText().toStdString();
    window.hide();

    window.loadKelvo3DB({QStringLiteral("Plant North"), QStringLiteral("Line 4"), QStringLiteral("Cell 12"),
                         QStringLiteral("/nowhere/export.zip")});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    ASSERT_TRUE(EventWait::until([&] { return !window.zipFileChecking(); }, 60000));
    EXPECT_FALSE(window.form()->lblParamsDBNotFound->isHidden());
    EXPECT_TRUE(save(kShots[2]));
    window.onCancel();
    QCoreApplication::removeTranslator(&english);
}

// A loaded export on the import page, the window asked from a main window whose field has the keyboard: the window
// stands over the main window with the keyboard; Escape typed on the display leaves it as Cancel does (the export
// let go, its copy out of the zip file removed) and the keyboard goes back to the main window's field.
TEST_F(ConfWindowOnDisplayChild, EscapeOnTheImportPageLeavesItAsCancelAndGivesTheKeyboardBack)
{
    const auto extracted = [] {
        return QDir(AppFolders::dataFolder()).entryList({QStringLiteral("temp-*")}, QDir::Dirs | QDir::Hidden);
    };
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    KeyboardReturn::watch();
    QMainWindow main;
    QLineEdit* field = nullptr;
    ASSERT_TRUE(shownMainWindow(main, field));
    main.activateWindow();
    field->setFocus();
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == main.winId(); }, XvfbTest::kWaitMs));

    ConfWindow window(nullptr, nullptr);
    window.loadKelvo3DB(
        {QStringLiteral("Plant North"), QStringLiteral("Line 4"), QStringLiteral("Cell 12"),
         exporttest::packExport(m_staging.path(), {},
                                exporttest::markupTable(QStringLiteral("TightResults_TU1"),
                                                        {exporttest::marked(exporttest::result(1, 1))}))});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    ASSERT_TRUE(EventWait::until([&] { return !window.zipFileChecking(); }, 60000));
    EXPECT_TRUE(window.form()->pBtnOK->isEnabled());
    EXPECT_EQ(extracted().size(), 1);
    EXPECT_TRUE(EventWait::until([&] { return probe.activeWindow() == window.winId(); }, XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_TRUE(EventWait::until([&] { return probe.stackingOrder().contains(static_cast<uint32_t>(window.winId())); },
                                 XvfbTest::kWaitMs));
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(window.winId())),
              stacking.indexOf(static_cast<uint32_t>(main.winId())))
        << "the configuration window stands under the main window";
    EXPECT_TRUE(save(kEscapeShot));

    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return !window.isVisible(); }, XvfbTest::kWaitMs)) << "Escape left it open";
    EXPECT_EQ(TransferManagerKelvo3DB::getInstance()->getParamDatabaseStatus(), 1);
    EXPECT_TRUE(extracted().isEmpty()) << extracted().join(' ').toStdString();
    EXPECT_TRUE(
        EventWait::until([&] { return probe.activeWindow() == main.winId() && QApplication::focusWidget() == field; },
                         XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

// A check of an export that lasts until the test lets it end (its zip file a pipe that nothing writes yet): its wait
// box stands over the window, centred, with the keyboard; Escape leaves the box and the window as they are (the check
// cannot be stopped); once the check has ended, the box is gone, the verdicts shown and the keyboard is back in the
// window's field.
TEST_F(ConfWindowOnDisplayChild, TheExportsCheckIsToldOverTheWindowWithTheKeyboard)
{
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    KeyboardReturn::watch();
    QMainWindow main;
    QLineEdit* mainField = nullptr;
    ASSERT_TRUE(shownMainWindow(main, mainField));
    ConfWindow window(nullptr, nullptr);
    window.loadKelvo3DB({QStringLiteral("Plant North"), QStringLiteral("Line 4"), QStringLiteral("Cell 12")});
    ASSERT_TRUE(XvfbTest::exposed(&window));
    QLineEdit* field = window.form()->lEdtDirectoryDB;
    field->setFocus();
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == window.winId(); }, XvfbTest::kWaitMs));

    const QByteArray pipe = QFile::encodeName(m_staging.filePath(QStringLiteral("export.zip")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    field->setText(QFile::decodeName(pipe));
    window.onEditKelvo3ZipFile();
    ASSERT_TRUE(window.zipFileChecking());
    QPointer<LoadingWheel> box;
    for (LoadingWheel* shown : window.findChildren<LoadingWheel*>())
        if (shown->isVisible())
            box = shown;
    ASSERT_FALSE(box.isNull());
    const auto boxId = static_cast<uint32_t>(box->winId());
    EXPECT_TRUE(EventWait::until([&] { return probe.stackingOrder().contains(boxId) && probe.activeWindow() == boxId; },
                                 XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_EQ(probe.items(boxId, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).value(0), window.winId())
        << "the box was not told to stand over the window";
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(boxId), stacking.indexOf(static_cast<uint32_t>(window.winId())));
    const QRect framed = probe.geometry(boxId);
    const QRect over = probe.framedGeometryOnceFramed(window.winId());
    EXPECT_LE((framed.center() - over.center()).manhattanLength(), 40)
        << "the box at " << framed.x() << ", " << framed.y() << ", the window at " << over.x() << ", " << over.y();
    EXPECT_TRUE(save(kCheckShot));

    // Escape reaches the box, which stays: without it the window would take it and be left.
    bool escaped = false;
    KeyWatch watch(box, Qt::Key_Escape, escaped);
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return escaped; }, XvfbTest::kWaitMs)) << "Escape did not reach the box";
    EXPECT_FALSE(box.isNull());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.zipFileChecking());

    // The check reads the pipe once a writer opens it; at its end nothing was read.
    int writer = -1;
    ASSERT_TRUE(
        EventWait::until([&] { return (writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK)) >= 0; }, 60000));
    ::close(writer);
    ASSERT_TRUE(EventWait::until([&] { return !window.zipFileChecking(); }, 60000));
    EXPECT_TRUE(box.isNull()) << "the box was left open";
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.form()->lblParamsDBNotFound->isHidden());
    EXPECT_TRUE(
        EventWait::until([&] { return probe.activeWindow() == window.winId() && QApplication::focusWidget() == field; },
                         XvfbTest::kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    window.onCancel();
    AppContext::setMainWindow(nullptr);
}

TEST(ConfWindowOnDisplay, ImportPageOverTheMainWindowLeftByEscape)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ConfWindowOnDisplayChild.EscapeOnTheImportPage*"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kEscapeShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(ConfWindowOnDisplay, TheExportsCheckIsToldOverTheWindow)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ConfWindowOnDisplayChild.TheExportsCheck*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kCheckShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(ConfWindowOnDisplay, Pages)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* name : kShots)
        names << QLatin1String(name);
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ConfWindowOnDisplayChild.Pages"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    ASSERT_EQ(shots.size(), 3);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace confwindowondisplaytest
