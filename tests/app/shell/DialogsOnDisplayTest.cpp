// The transfer dialogs and the backup's file dialog on a real X display with a window manager, in English, as a
// user meets them: this test program runs itself again on an X server of its own with openbox, where the child
// test fills the progress dialog and the information dialog with what the storage thread sends them during a run
// that ends well, one stopped from the progress dialog, one whose connection is refused and one whose TLS
// settings cannot be used, shows a refused typed address in the configuration window, opens the backup dialog of
// the main window, and saves a screenshot of the whole screen at each step into the build tree's
// artifacts.
#include "DatabaseCommandsFixture.h"
#include "ShellTestSupport.h"
#include "DesktopSession.h"

#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/TransferDialogLink.h"
#include "paths/AppFolders.h"
#include "transferbase/ContextError.h"

#include <QDir>
#include <QLineEdit>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

const char* const kShotsVariable = "KELVO_DIALOG_SHOTS";
// The whole screen, the window manager's frames included, into the shots' folder once window is drawn on it.
bool saveScreen(const QString& name, QWidget* window)
{
    const QImage shot = XvfbTest::drawnScreen(window);
    return !shot.isNull() && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + name);
}

// Opens the real file dialog of the main window's backup, takes the screen once it is shown, notes where it
// opened and closes it without choosing.
class ScreenshotAsker : public ScriptedAsker {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override
    {
        fileDialogPlaces << proposed;
        // From the dialog's own event loop, once it is on the display.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [this, &poll] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (!dialog || !dialog->isVisible() || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                    continue;
                poll.stop();
                shownFolder = dialog->directory().absolutePath();
                saved = saveScreen(QStringLiteral("backup-dialog-in-data-folder.png"), dialog);
                dialog->reject();
            }
        });
        poll.start(20);
        return UserAsker::saveFileName(parent, caption, proposed, filter);
    }
    QString shownFolder;
    bool saved = false;
};

sLoadInfo unitSummary(int unit, const QString& address, int results, int curves)
{
    sLoadInfo info;
    info.sControllerName = QStringLiteral("Simulated controller");
    info.sAddress = address;
    info.iControllerId = 1;
    info.iTuId = unit;
    info.iResultsStored = results;
    info.iCurvesHandled = curves;
    return info;
}

// Runs only as the child that the test below starts on its display.
class DialogsOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by DialogsOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            return;
        TransferDialogLink::uninstall();
        LoadInfoDialog::deleteInstance();
        LoaderWindow::deleteInstance();
        DatabaseCommandsFixture::TearDown();
    }

    // The progress dialog as the storage thread drives it while the results of a controller come in.
    static LoaderWindow* progress(const QString& address, int read, int total)
    {
        LoaderWindow* loader = LoaderWindow::getInstance();
        loader->reset();
        loader->setLoadType(0);
        loader->setStopButtonVisible(true);
        loader->setDownloadFromNetWork();
        loader->setControllerNumber(1);
        loader->onShow();
        loader->setConnectionInfo(address);
        loader->displayController(QStringLiteral("Simulated controller (") + address + QLatin1Char(')'));
        loader->setTightUnitsNumber(2);
        loader->setTUProgress(false);
        loader->displayLoadInfo(QObject::tr("DCT_MOT_TIGHT_RESULTS"));
        loader->displayLoadInfoRetrieve(QObject::tr("DCT_MOT_TIGHT_RESULTS_RETRIEVED"));
        loader->setResultsToLoad(total);
        loader->setResultsLoaded(read);
        loader->setResultRetrievedCount(read);
        loader->resize(460, loader->sizeHint().height());
        return loader;
    }
};

TEST_F(DialogsOnDisplayChild, TransferDialogsAndTheBackupDialog)
{
    shelltest::EnglishTranslation english;
    TransferDialogLink::install();
    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    const QString address = QStringLiteral("127.0.0.1:8443");

    // A run that ends well: 80 results and their curves from both tightening units.
    summary->clearInfo();
    progress(address, 40, 80);
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-progress-success.png"), LoaderWindow::getInstance()));
    summary->addInfo(unitSummary(1, address, 40, 40));
    summary->addInfo(unitSummary(2, address, 40, 40));
    summary->addErrors({}, {});
    LoaderWindow::getInstance()->hide();
    summary->showInfo();
    EXPECT_EQ(summary->runStateText(), QStringLiteral("The transfer is finished."));
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-summary-success.png"), summary));
    summary->hide();

    // A run stopped from the progress dialog half-way.
    summary->clearInfo();
    LoaderWindow* loader = progress(address, 1200, 20000);
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-progress-stopped.png"), loader));
    loader->findChild<QPushButton*>(QStringLiteral("pBtStop"))->click();
    // As the manager whose run the stop ended tells it.
    summary->onRunStopped();
    summary->addInfo(unitSummary(1, address, 1200, 1200));
    summary->addErrors({}, {});
    loader->hide();
    summary->showInfo();
    EXPECT_TRUE(summary->runStateText().startsWith(QStringLiteral("The transfer was stopped by the user")));
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-summary-stopped.png"), summary));
    summary->hide();

    // A controller that refuses the connection.
    const QString refused = QStringLiteral("127.0.0.1:63443");
    summary->clearInfo();
    loader = progress(refused, 0, 0);
    loader->displayController(QString());
    loader->setConnectionInfo(refused);
    loader->displayLoadInfo(QString());
    loader->displayLoadInfoRetrieve(QString());
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-progress-refused.png"), loader));
    summary->addErrors({ContextError(2, QString(), refused)}, {});
    loader->hide();
    summary->showInfo();
    EXPECT_TRUE(summary->runStateText().startsWith(QStringLiteral("The transfer is finished with errors")));
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-summary-refused.png"), summary));
    summary->hide();

    // A controller reached with TLS settings that cannot be used: the reason and where to set them.
    summary->clearInfo();
    summary->addErrors({ContextError(22, QString(), address,
                                     QVariant(QString::fromLatin1(LoadInfoDialog::kUnusableTlsSettingsPrefix)
                                              + QStringLiteral("the certificate file /home/user/client.pem cannot "
                                                               "be read")))},
                       {});
    summary->showInfo();
    EXPECT_TRUE(summary->runStateText().contains(QStringLiteral("[ControllerTls]")));
    EXPECT_TRUE(saveScreen(QStringLiteral("transfer-summary-tls-settings.png"), summary));
    summary->hide();

    // A typed address with a port the controllers do not use.
    {
        ConfWindow configuration(nullptr, nullptr);
        configuration.newConfiguration(1, {});
        configuration.setIPAddress(QStringLiteral("127.0.0.1:9999"));
        EXPECT_FALSE(configuration.form()->pBtnFromIPSelect->isEnabled());
        EXPECT_TRUE(saveScreen(QStringLiteral("typed-address-refused.png"), &configuration));
        configuration.hide();
    }

    // The backup's own file dialog, opened from the main window.
    ScreenshotAsker asker;
    MainWindow& w = window();
    w.setAsker(&asker);
    w.show();
    w.createDatasBackup();
    w.setAsker(nullptr);
    EXPECT_TRUE(asker.saved);
    EXPECT_EQ(asker.shownFolder, AppFolders::backupFolder());
    ASSERT_EQ(asker.fileDialogPlaces.size(), 1);
    EXPECT_EQ(QFileInfo(asker.fileDialogPlaces.first()).absolutePath(), AppFolders::backupFolder());
}

TEST(DialogsOnDisplay, TransferDialogsInEnglishAndTheBackupDialogInTheDataFolder)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names{
        "transfer-progress-success.png",     "transfer-summary-success.png",  "transfer-progress-stopped.png",
        "transfer-summary-stopped.png",      "transfer-progress-refused.png", "transfer-summary-refused.png",
        "transfer-summary-tls-settings.png", "typed-address-refused.png",     "backup-dialog-in-data-folder.png"};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("DialogsOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 9)) << names.at(i).toStdString();
    }
}

} // namespace
