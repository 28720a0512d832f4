// The configuration window's import page over exports packed by the test: the verdicts of a check, and an import
// started from the page that lands at the place chosen in the window.
#include "../transfer/ExportFixture.h"
#include "EventWait.h"
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "RecordingAsker.h"
#include "TransferSingletons.h"

#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/TransferDialogLink.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/AppContext.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace exporttest;

namespace {

class ConfWindowImportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Settings::getInstance()->load();
        sql({"INSERT INTO Factory_table VALUES('Plant', '')",
             "INSERT INTO AssemblyLine_table VALUES('Plant', 'Line', '')",
             "INSERT INTO WorkingArea_table VALUES('Plant', 'Line', 'Area', '')"});
        TransferDialogLink::install();
        window = std::make_unique<ConfWindow>(nullptr, nullptr);
        f = window->form();
    }
    void TearDown() override
    {
        window.reset();
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        ExportFixture::TearDown();
    }
    // Both files with their own identities, packed (the results file left out when resultsSerial is null).
    QString pack(const char* paramsSerial, const char* resultsSerial, const char* type = "sarnet-x")
    {
        const QString params = m_staging.filePath(QStringLiteral("Kelvo3params.db"));
        const QString results = m_staging.filePath(QStringLiteral("Kelvo3results.db"));
        QFile::remove(params);
        QFile::remove(results);
        const QString mac = QStringLiteral("AA:BB:CC:DD:EE:07");
        const QString kind = QString::fromLatin1(type);
        writeDatabase(params, identity(QStringLiteral("Press 7"), kind, mac, paramsSerial));
        QList<ZipEntry> entries = {{QStringLiteral("Kelvo3params.db"), fileBytes(params)}};
        if (resultsSerial) {
            writeDatabase(results, identity(QStringLiteral("Press 7"), kind, mac, resultsSerial)
                                       + markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))}));
            entries << ZipEntry{QStringLiteral("Kelvo3results.db"), fileBytes(results)};
        }
        const QString zip = m_staging.filePath(QStringLiteral("pack.zip"));
        QFile::remove(zip);
        EXPECT_TRUE(writeZip(zip, entries));
        return zip;
    }
    // An export whose parameter file has its index pages overwritten: its tables still read, its integrity check
    // fails (a corrupted database); the results file is sound. Empty when it could not be made.
    QString corruptedPack()
    {
        const QString params = m_staging.filePath(QStringLiteral("Kelvo3params.db"));
        const QString results = m_staging.filePath(QStringLiteral("Kelvo3results.db"));
        const QString mac = QStringLiteral("AA:BB:CC:DD:EE:07");
        QFile::remove(params);
        QFile::remove(results);
        writeDatabase(params,
                      identity(QStringLiteral("Press 7"), QStringLiteral("sarnet-x"), mac, QStringLiteral("SN-7"))
                          + QList<QPair<QString, QList<QByteArray>>>{
                              exporttest::sql(QStringLiteral("CREATE TABLE Filler (x TEXT)")),
                              exporttest::sql(QStringLiteral(
                                  "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 400) "
                                  "INSERT INTO Filler SELECT printf('%040d', i) FROM c")),
                              exporttest::sql(QStringLiteral("CREATE INDEX FillerX ON Filler (x)"))});
        writeDatabase(results,
                      identity(QStringLiteral("Press 7"), QStringLiteral("sarnet-x"), mac, QStringLiteral("SN-7"))
                          + markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))}));
        // The index was made last: its pages end the file. The last one's page type becomes one that does not exist.
        QByteArray bytes = fileBytes(params);
        const int pageSize = 4096;
        if (bytes.size() % pageSize != 0 || bytes.size() <= 4 * pageSize) {
            ADD_FAILURE() << "the parameter file is " << bytes.size() << " bytes";
            return QString();
        }
        bytes[bytes.size() - pageSize] = '\x55';
        const QString zip = m_staging.filePath(QStringLiteral("corrupted.zip"));
        EXPECT_TRUE(writeZip(zip, {{QStringLiteral("Kelvo3params.db"), bytes},
                                   {QStringLiteral("Kelvo3results.db"), fileBytes(results)}}));
        return zip;
    }
    // Whether the running check of the zip file ended, its verdicts shown.
    bool checked() const
    {
        return EventWait::until([this] { return !window->zipFileChecking(); }, 60000);
    }
    // The names of the shown verdict labels.
    QStringList verdicts() const
    {
        QStringList shown;
        for (QLabel* l : {f->lblResultsDBError, f->lblNoControllerInfo, f->lblControllerNoIP, f->lblParamDBCorrupted,
                          f->lblParamDBError, f->lblResultsDBCorrupted, f->lblParamsDBNotFound, f->lblResultsDBNotFound,
                          f->lblControllerInfoNotMatch, f->lblControllerWarning})
            if (!l->isHidden())
                shown << l->objectName();
        return shown;
    }

    // The controller's type picture shown, and the icon of that name (under ":/img/icones/").
    QImage typeShown() const { return f->lblControllerType->pixmap(Qt::ReturnByValue).toImage(); }
    static QImage icon(const char* name)
    {
        const QImage image = QPixmap(QStringLiteral(":/img/icones/") + QLatin1String(name)).toImage();
        EXPECT_FALSE(image.isNull()) << name;
        return image;
    }

    std::unique_ptr<ConfWindow> window;
    ConfWindowForm* f = nullptr;
};

TEST_F(ConfWindowImportTest, CheckShowsItsVerdictsBeforeTheWindowOpens)
{
    const struct Case {
        const char* paramsSerial;
        const char* resultsSerial;
        QStringList verdicts;
        const char* controller;
        bool importable;
    } cases[] = {
        {"SN-7", "SN-7", {"lblControllerNoIP"}, "Press 7", true},
        {"SN-7", "SN-8", {"lblControllerInfoNotMatch"}, "", false},
        // A zip file without one of its files is refused whole: neither file is found.
        {"SN-7", nullptr, {"lblParamsDBNotFound", "lblResultsDBNotFound"}, "", false},
    };
    for (const Case& c : cases) {
        window->hide();
        window->loadKelvo3DB({QString(), QString(), QString(), pack(c.paramsSerial, c.resultsSerial)});
        ASSERT_TRUE(checked());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(f->stkWdgMain->currentIndex(), 1);
        EXPECT_EQ(verdicts(), c.verdicts) << c.paramsSerial << (c.resultsSerial ? c.resultsSerial : "-");
        EXPECT_EQ(f->lEdtController->text(), QString::fromLatin1(c.controller));
        EXPECT_EQ(f->pBtnOK->isEnabled(), c.importable);
        EXPECT_TRUE(f->chBxForceLoading->isHidden());
    }
    // An emptied path disables the import.
    f->lEdtDirectoryDB->clear();
    window->onEditKelvo3ZipFile();
    EXPECT_FALSE(f->pBtnOK->isEnabled());
}

// A check after another on the shown window: the verdicts on the controller are the last file's alone. An export
// that tells no controller to import (identities that differ, a file missing) leaves neither the earlier export's
// known-controller warning nor its new-controller notice shown, nor its controller's name and type picture (a
// "sarnet-x" is of type 6).
TEST_F(ConfWindowImportTest, AFileCheckedAfterAnotherShowsNoVerdictOfTheEarlierOnTheController)
{
    const struct Case {
        const char* what;
        bool stored;
        const char* paramsSerial;
        const char* resultsSerial;
        QStringList verdicts;
    } cases[] = {
        {"a known controller, then identities that differ", true, "SN-7", "SN-8", {"lblControllerInfoNotMatch"}},
        {"a new controller, then identities that differ", false, "SN-7", "SN-8", {"lblControllerInfoNotMatch"}},
        {"a known controller, then a file missing",
         true,
         "SN-7",
         nullptr,
         {"lblParamsDBNotFound", "lblResultsDBNotFound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql({QStringLiteral("DELETE FROM Controllers_table")});
        if (c.stored)
            sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
                 "VALUES (70, 'Press 7', 'SN-7', 'AA:BB:CC:DD:EE:07', 6)"});
        window->loadKelvo3DB({});
        f->lEdtDirectoryDB->setText(pack("SN-7", "SN-7"));
        window->onEditKelvo3ZipFile();
        ASSERT_TRUE(checked());
        ASSERT_EQ(verdicts(), QStringList({c.stored ? "lblControllerWarning" : "lblControllerNoIP"}));
        ASSERT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
        EXPECT_EQ(typeShown(), icon("Sarnet.png"));
        // Under a name of its own: the path whose verdicts are shown is not checked again.
        const QString second = m_staging.filePath(QStringLiteral("second.zip"));
        QFile::remove(second);
        ASSERT_TRUE(QFile::rename(pack(c.paramsSerial, c.resultsSerial), second));
        f->lEdtDirectoryDB->setText(second);
        window->onEditKelvo3ZipFile();
        ASSERT_TRUE(checked());
        EXPECT_EQ(verdicts(), c.verdicts);
        EXPECT_EQ(f->lEdtController->text(), QString());
        EXPECT_EQ(typeShown(), icon("KelvoUnknown.png"));
        EXPECT_FALSE(f->pBtnOK->isEnabled());
        window->onCancel();
    }
}

// The exported controller's type, named in its export, shown by its icon once the check found both files of one
// controller; a type without an icon of its own shows the unknown controller, as the page opens.
TEST_F(ConfWindowImportTest, TheCheckShowsTheIconOfTheExportedControllersType)
{
    const struct {
        const char* type;
        const char* icon;
    } cases[] = {{"kelvo3 multi", "KelvoUnknown.png"},
                 {"a press of its own", "KelvoUnknown.png"},
                 {"kelvo3 function", "Kelvofunction.png"},
                 {"Kelvo3 Vision", "Kelvovision.png"},
                 {"kelvo3 twin", "twinKelvo.png"},
                 {"kelvo3 station", "SarnetW.png"},
                 {"sarnet-w", "SarnetW.png"},
                 {"sarnet-x", "Sarnet.png"},
                 {"sarnet-D", "SarnetSolo.png"},
                 {"orvik", "OrvikFM-X.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QImage icon = QPixmap(QStringLiteral(":/img/icones/") + QLatin1String(c.icon)).toImage();
        ASSERT_FALSE(icon.isNull()) << c.icon;
        window->hide();
        window->loadKelvo3DB({QString(), QString(), QString(), pack("SN-7", "SN-7", c.type)});
        ASSERT_TRUE(checked());
        EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
        EXPECT_EQ(f->lblControllerType->pixmap(Qt::ReturnByValue).toImage(), icon) << c.icon;
    }
    // An export checked after one whose controller was shown (the last above), telling none itself (identities that
    // differ): the icon of the earlier one's type goes with its name.
    const QString other = m_staging.filePath(QStringLiteral("other.zip"));
    ASSERT_TRUE(QFile::rename(pack("SN-7", "SN-8", "orvik"), other));
    f->lEdtDirectoryDB->setText(other);
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(checked());
    EXPECT_EQ(f->lEdtController->text(), QString());
    EXPECT_EQ(f->lblControllerType->pixmap(Qt::ReturnByValue).toImage(),
              QPixmap(QStringLiteral(":/img/icones/KelvoUnknown.png")).toImage());
}

// Notes each wait box shown: the window it stands over, whether it holds the keyboard's modality, and whether the
// check was still running then.
class WaitBoxShows : public QObject {
public:
    explicit WaitBoxShows(const ConfWindow& window) : itsWindow(window) { qApp->installEventFilter(this); }
    ~WaitBoxShows() override { qApp->removeEventFilter(this); }
    struct Shown {
        QWidget* over;
        bool modal;
        bool checking;
    };
    QList<Shown> shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<LoadingWheel*>(object))
                shown << Shown{box->parentWidget(), box->isModal(), itsWindow.zipFileChecking()};
        return false;
    }

private:
    const ConfWindow& itsWindow;
};

// The check's reads (the extraction, the integrity checks) run off the window's thread: asked with the request or on
// the shown window, the check is told at once by a wait box over the window, modal, gone once the verdicts are shown.
TEST_F(ConfWindowImportTest, TheCheckIsToldByAWaitBoxOverTheWindowUntilItsVerdicts)
{
    const struct Case {
        const char* way;
        bool withTheRequest;
    } cases[] = {{"asked with the request", true}, {"checked on the shown window", false}};
    const auto waitBoxesShown = [] {
        int count = 0;
        for (QWidget* w : QApplication::allWidgets())
            count += qobject_cast<LoadingWheel*>(w) && w->isVisible();
        return count;
    };
    for (const Case& c : cases) {
        window->hide();
        const QString zip = pack("SN-7", "SN-7");
        WaitBoxShows boxes(*window);
        if (c.withTheRequest) {
            window->loadKelvo3DB({QString(), QString(), QString(), zip});
        } else {
            window->loadKelvo3DB({});
            f->lEdtDirectoryDB->setText(zip);
            window->onEditKelvo3ZipFile();
        }
        // Nothing of it read on this thread yet: the window answers meanwhile.
        EXPECT_TRUE(window->zipFileChecking()) << c.way;
        EXPECT_FALSE(f->pBtnOK->isEnabled()) << c.way;
        EXPECT_TRUE(f->lEdtController->text().isEmpty()) << c.way;
        ASSERT_TRUE(checked()) << c.way;
        ASSERT_EQ(boxes.shown.size(), 1) << c.way;
        EXPECT_EQ(boxes.shown.at(0).over, window.get()) << c.way;
        EXPECT_TRUE(boxes.shown.at(0).modal) << c.way;
        EXPECT_TRUE(boxes.shown.at(0).checking) << c.way << ": shown once the check had ended";
        EXPECT_EQ(waitBoxesShown(), 0) << c.way << ": left open";
        EXPECT_TRUE(f->pBtnOK->isEnabled()) << c.way;
        EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7")) << c.way;
    }
}

// The look-up of whether the results file stores the exported controller, while another program holds that file:
// it waits off the window's thread, told at once by the check's wait box; the file let go from this thread then, the
// stored controller is told.
TEST_F(ConfWindowImportTest, TheLookUpOfTheStoredControllerWaitsForAHeldResultsFileToldByTheWaitBox)
{
    sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
         "VALUES (70, 'Press 7', 'SN-7', 'AA:BB:CC:DD:EE:07', 6)"});
    const QString zip = pack("SN-7", "SN-7");
    const auto boxTellsTheHeldFile = [] {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* box = qobject_cast<LoadingWheel*>(w);
            if (box && box->isVisible() && box->messageLabel()->text() == LoadingWheel::heldFileText())
                return true;
        }
        return false;
    };
    window->loadKelvo3DB({});
    shelltest::ExclusiveLock held(defaultPath());
    ASSERT_TRUE(held.held()) << held.said();
    f->lEdtDirectoryDB->setText(zip);
    window->onEditKelvo3ZipFile();
    EventWait::until([&] { return boxTellsTheHeldFile() || !window->zipFileChecking(); }, 60000);
    EXPECT_TRUE(boxTellsTheHeldFile());
    EXPECT_TRUE(window->zipFileChecking());
    ASSERT_TRUE(held.release());
    ASSERT_TRUE(checked());
    EXPECT_EQ(verdicts(), QStringList({"lblControllerWarning"}));
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    window->onCancel();
}

// The same look-up while another program holds the results file past the wait's bound: given up, it tells nothing of
// whether the file stores the controller. Neither the known controller's warning nor the new one's notice is shown,
// and the read given up is told in a box over the window.
TEST_F(ConfWindowImportTest, ALookUpGivenUpForAHeldResultsFileShowsNoVerdictOnTheControllerAndIsTold)
{
    sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
         "VALUES (70, 'Press 7', 'SN-7', 'AA:BB:CC:DD:EE:07', 6)"});
    const QString zip = pack("SN-7", "SN-7");
    // The check's connection waits a short busy time-out: its look-up is given up soon.
    const apptest::BusyTimeoutScope shortWait(500);
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    window->loadKelvo3DB({});
    shelltest::ExclusiveLock held(defaultPath());
    ASSERT_TRUE(held.held()) << held.said();
    f->lEdtDirectoryDB->setText(zip);
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(checked());
    EventWait::until([&] { return !asker.criticals.isEmpty(); }, 60000);
    AppContext::setUserAsker(nullptr);
    ASSERT_TRUE(held.release());
    EXPECT_EQ(verdicts(), QStringList());
    EXPECT_EQ(asker.criticals, QStringList({HeldEditRetry::text(HeldEditRetry::kRead.title) + QStringLiteral(": ")
                                            + HeldEditRetry::text(HeldEditRetry::kRead.held)}));
    ASSERT_EQ(asker.boxParents.size(), 1);
    EXPECT_EQ(asker.boxParents.at(0), window.get());
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    window->onCancel();
}

// A file that is no export, checked while another program holds the results file: its verdicts come from the file
// alone, at once, and the wait box never tells the results file held (nothing of the results file is read for it).
TEST_F(ConfWindowImportTest, AFileThatIsNoExportIsToldAtOnceBesideAHeldResultsFile)
{
    const QString noZip = m_staging.filePath(QStringLiteral("text.zip"));
    QFile text(noZip);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("no zip file at all\n") > 0);
    text.close();
    const struct Case {
        const char* what;
        QString path;
    } cases[] = {{"without its results file", pack("SN-7", nullptr)}, {"no zip file", noZip}};
    bool told = false;
    WaitBoxShows boxes(*window);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&told] {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* box = qobject_cast<LoadingWheel*>(w);
            told = told || (box && box->isVisible() && box->messageLabel()->text() == LoadingWheel::heldFileText());
        }
    });
    watch.start(10);
    window->loadKelvo3DB({});
    shelltest::ExclusiveLock held(defaultPath());
    ASSERT_TRUE(held.held()) << held.said();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f->lEdtDirectoryDB->setText(c.path);
        window->onEditKelvo3ZipFile();
        ASSERT_TRUE(checked());
        EXPECT_EQ(verdicts(), QStringList({"lblParamsDBNotFound", "lblResultsDBNotFound"}));
        EXPECT_FALSE(f->pBtnOK->isEnabled());
    }
    EXPECT_FALSE(told) << "the box told the results file held";
    EXPECT_EQ(boxes.shown.size(), 2);
    ASSERT_TRUE(held.release());
    window->onCancel();
}

// A quit while a check runs (its zip file a pipe that nothing writes): the import's manager stops the check and goes
// once the check has ended, so that the check never reads on through a manager that has gone: no reader is left on
// the pipe then. Nothing writes to the pipe unless the manager's end has not returned after a minute.
TEST_F(ConfWindowImportTest, TheManagerStopsARunningCheckAndGoesOnlyOnceItHasEnded)
{
    window->loadKelvo3DB({});
    const QByteArray pipe = QFile::encodeName(m_staging.filePath(QStringLiteral("held.zip")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    f->lEdtDirectoryDB->setText(QFile::decodeName(pipe));
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(window->zipFileChecking());
    std::atomic<bool> returned{false};
    std::atomic<bool> written{false};
    std::thread writer([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!returned && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (returned)
            return;
        written = true;
        // Opened once the check's reader is there (a bounded wait for it); closed at once, the check reads nothing.
        int fd = -1;
        const auto readerBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO
               && std::chrono::steady_clock::now() < readerBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (fd >= 0)
            ::close(fd);
    });
    TransferManagerKelvo3DB::deleteInstance();
    returned = true;
    const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    const int openError = errno;
    writer.join();
    EXPECT_FALSE(written) << "the manager's end waited for the pipe";
    EXPECT_LT(fd, 0) << "the check still reads";
    EXPECT_EQ(openError, ENXIO);
    if (fd >= 0)
        ::close(fd);
    ASSERT_TRUE(checked());
}

// The window left while a check runs and shown again on another page (a controller's configuration) before it ends:
// its end lets the export go and checks nothing more, though the import page's field now names an importable file
// (the checked path, a pipe, replaced by an export while the check reads it).
TEST_F(ConfWindowImportTest, ACheckEndedOnAnotherPageChecksNothingMore)
{
    window->loadKelvo3DB({});
    const QString path = m_staging.filePath(QStringLiteral("held.zip"));
    const QByteArray pipe = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    WaitBoxShows boxes(*window);
    f->lEdtDirectoryDB->setText(path);
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(window->zipFileChecking());
    window->reject();
    window->newConfiguration(1, {});
    ASSERT_TRUE(window->isVisible());
    const QString zip = pack("SN-7", "SN-7");
    std::atomic<bool> replaced{false};
    std::thread writer([&] {
        // Once the check's reader has the pipe open (a bounded wait for it), an export takes its name; the pipe is
        // closed with nothing written.
        int fd = -1;
        const auto readerBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO
               && std::chrono::steady_clock::now() < readerBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        replaced = fd >= 0 && ::rename(QFile::encodeName(zip).constData(), pipe.constData()) == 0;
        if (fd >= 0)
            ::close(fd);
    });
    writer.join();
    ASSERT_TRUE(replaced);
    ASSERT_TRUE(checked());
    EXPECT_EQ(f->stkWdgMain->currentIndex(), 0);
    EXPECT_EQ(boxes.shown.size(), 1) << "a check started on the configuration page";
    EXPECT_EQ(TransferManagerKelvo3DB::getInstance()->getParamDatabaseStatus(), 1);
    EXPECT_EQ(TransferManagerKelvo3DB::getInstance()->getResultDatabaseStatus(), 1);
}

// A path typed without Return: Import is offered as soon as the path names an importable file, and no longer
// once it does not.
TEST_F(ConfWindowImportTest, ATypedPathOffersTheImportWithoutReturn)
{
    window->loadKelvo3DB({});
    const QString zip = pack("SN-7", "SN-7");
    f->lEdtDirectoryDB->setFocus();
    QTest::keyClicks(f->lEdtDirectoryDB, zip.left(zip.size() - 4));
    EXPECT_FALSE(f->pBtnOK->isEnabled()) << "a path that names no file";
    EXPECT_TRUE(verdicts().isEmpty()) << verdicts().join(' ').toStdString();
    QTest::keyClicks(f->lEdtDirectoryDB, QStringLiteral(".zip"));
    ASSERT_TRUE(checked());
    EXPECT_EQ(f->lEdtDirectoryDB->text(), zip);
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    QTest::keyClick(f->lEdtDirectoryDB, Qt::Key_X);
    EXPECT_FALSE(f->pBtnOK->isEnabled());
    QTest::keyClick(f->lEdtDirectoryDB, Qt::Key_Backspace);
    ASSERT_TRUE(checked());
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    // Return on the whole path checks it again: still offered.
    QTest::keyClick(f->lEdtDirectoryDB, Qt::Key_Return);
    ASSERT_TRUE(checked());
    EXPECT_TRUE(f->pBtnOK->isEnabled());
}

// The field's editing ended by its focus leaving for Import (the end of the field's editing that Qt gives when the
// check's wait box has not taken the keyboard from it meanwhile): the path whose verdicts are shown is not checked
// again, which would take Import away from under the click that left the field. Return in the field checks again.
TEST_F(ConfWindowImportTest, LeavingTheCheckedFieldForImportKeepsItOffered)
{
    window->loadKelvo3DB({});
    window->show();
    // The keyboard in the field, its window active again once a wait box has gone. The window asks the display for
    // the keyboard, as a window manager would give it back: without one, the box's going may leave the keyboard at
    // no window of the display (seen under load: the program's active window the configuration window, its field
    // the widget for keys, the display's window for keys none), and the program's own active window never makes it
    // the display's.
    const auto intoTheField = [this]() -> testing::AssertionResult {
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        f->lEdtDirectoryDB->setFocus();
        if (QTest::qWaitForWindowActive(window.get()) && f->lEdtDirectoryDB->hasFocus())
            return testing::AssertionSuccess();
        const QWindow* display = QGuiApplication::focusWindow();
        const QWidget* widget = QApplication::focusWidget();
        return testing::AssertionFailure()
               << "the display's window for keys: "
               << (display ? (display == window->windowHandle() ? "this window" : "another") : "none")
               << ", the program's widget for keys: " << (widget ? widget->objectName().toStdString() : "none");
    };
    ASSERT_TRUE(intoTheField());
    QTest::keyClicks(f->lEdtDirectoryDB, pack("SN-7", "SN-7"));
    ASSERT_TRUE(checked());
    ASSERT_TRUE(f->pBtnOK->isEnabled());
    ASSERT_TRUE(intoTheField());
    f->pBtnOK->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(f->lEdtDirectoryDB->hasFocus());
    window->onEditKelvo3ZipFile();
    EXPECT_FALSE(window->zipFileChecking()) << "checked again";
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    ASSERT_TRUE(intoTheField());
    QTest::keyClick(f->lEdtDirectoryDB, Qt::Key_Return);
    EXPECT_TRUE(window->zipFileChecking());
    ASSERT_TRUE(checked());
    EXPECT_TRUE(f->pBtnOK->isEnabled());
}

TEST_F(ConfWindowImportTest, ImportLandsAtThePlaceChosenInTheWindow)
{
    window->loadKelvo3DB({});
    const QString factory = f->cBoFactory->currentText();
    const QString station = f->cBoStation->currentText();
    ASSERT_FALSE(station.isEmpty());
    f->lEdtDirectoryDB->setText(pack("SN-7", "SN-7"));
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(checked());
    ASSERT_TRUE(f->pBtnOK->isEnabled());
    QSignalSpy finished(TransferManagerKelvo3DB::getInstance(), &AnalyzerTransferManager::sg_retrieveFinished);
    f->pBtnOK->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")), QVariantList{1});
    EXPECT_EQ(column(QStringLiteral("SELECT ctrl_factory || '/' || ctrl_workingArea FROM Controllers_table")),
              QVariantList{factory + QLatin1Char('/') + station});
}

// However the window is left, a loaded export is let go: its databases closed and the copy taken out of the zip
// file (under the data folder) removed, as Cancel does.
TEST_F(ConfWindowImportTest, LeavingTheWindowLetsTheLoadedExportGo)
{
    const auto extracted = [] {
        return QDir(AppFolders::dataFolder()).entryList({QStringLiteral("temp-*")}, QDir::Dirs | QDir::Hidden);
    };
    const struct Case {
        const char* way;
        std::function<void(ConfWindow&)> leave;
    } cases[] = {
        {"Cancel", [](ConfWindow& w) { w.form()->pBtnCancelDB->click(); }},
        {"Escape",
         [](ConfWindow& w) {
             QTest::keyClick(w.focusWidget() ? w.focusWidget() : static_cast<QWidget*>(&w), Qt::Key_Escape);
         }},
        {"close", [](ConfWindow& w) { w.close(); }},
    };
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    for (const Case& c : cases) {
        window->loadKelvo3DB({QString(), QString(), QString(), pack("SN-7", "SN-7")});
        ASSERT_TRUE(checked()) << c.way;
        f->lEdtDirectoryDB->setFocus();
        ASSERT_TRUE(f->pBtnOK->isEnabled()) << c.way;
        ASSERT_EQ(extracted().size(), 1) << c.way;
        QSignalSpy rejected(window.get(), &QDialog::rejected);
        c.leave(*window);
        EXPECT_FALSE(window->isVisible()) << c.way;
        EXPECT_EQ(rejected.count(), 1) << c.way;
        EXPECT_EQ(manager->getParamDatabaseStatus(), 1) << c.way;
        EXPECT_EQ(manager->getResultDatabaseStatus(), 1) << c.way;
        EXPECT_TRUE(extracted().isEmpty()) << c.way << ": " << extracted().join(' ').toStdString();
    }
}

TEST_F(ConfWindowImportTest, FileDialogStartsInThePerUserDataFolderAndItsChoiceIsChecked)
{
    QStringList asked;
    QString answer;
    window->setFileChooser([&](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
        asked << caption << folder << filter;
        return answer;
    });
    window->loadKelvo3DB({});
    window->onLoadKelvo3Directory();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.at(1), AppFolders::dataFolder() + QLatin1Char('/'));
    EXPECT_NE(asked.at(1), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_EQ(asked.at(2), QStringLiteral("Zip file (*.zip)"));
    // Nothing chosen: the field stays empty; a chosen file is checked at once.
    EXPECT_TRUE(f->lEdtDirectoryDB->text().isEmpty());
    answer = pack("SN-7", "SN-7");
    window->onLoadKelvo3Directory();
    ASSERT_TRUE(checked());
    EXPECT_EQ(f->lEdtDirectoryDB->text(), answer);
    EXPECT_TRUE(f->pBtnOK->isEnabled());
}

// Without a chooser of its own the window asks the program's asker, as every other file dialog does.
TEST_F(ConfWindowImportTest, FileIsChosenThroughTheUserAsker)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    window->loadKelvo3DB({});
    asker.files.push_back(pack("SN-7", "SN-7"));
    f->pBtnBrowseDirectoryDB->click();
    ASSERT_TRUE(checked());
    AppContext::setUserAsker(nullptr);
    ASSERT_EQ(asker.fileDialogs.size(), 1);
    EXPECT_EQ(asker.fileDialogs.at(0), ConfWindow::tr("DCT_MOT_LOAD_DATABASE") + QStringLiteral(" Zip file (*.zip)"));
    EXPECT_EQ(asker.fileDialogPlaces, QStringList({AppFolders::dataFolder() + QLatin1Char('/')}));
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    EXPECT_TRUE(f->pBtnOK->isEnabled());
}

// The parameter file of an export whose index pages are overwritten: its tables still read, its integrity check
// fails (a corrupted database); the results file is sound. The controller is the known one or a new one.
TEST_F(ConfWindowImportTest, CorruptedParametersCanBeForcedAndAKnownControllerIsWarnedOf)
{
    sql({"INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name, ctrl_serial, ctrl_MAC, ctrl_type) "
         "VALUES (70, 'Press 7', 'SN-7', 'AA:BB:CC:DD:EE:07', 6)"});
    const QString zip = corruptedPack();
    ASSERT_FALSE(zip.isEmpty());
    window->loadKelvo3DB({QString(), QString(), QString(), zip});
    ASSERT_TRUE(checked());
    EXPECT_EQ(TransferManagerKelvo3DB::getInstance()->getParamDatabaseStatus(), 3);
    EXPECT_EQ(TransferManagerKelvo3DB::getInstance()->getResultDatabaseStatus(), 0);
    EXPECT_EQ(verdicts(), QStringList({"lblParamDBCorrupted", "lblControllerWarning"}));
    EXPECT_EQ(f->lEdtController->text(), QStringLiteral("Press 7"));
    EXPECT_FALSE(f->chBxForceLoading->isHidden());
    EXPECT_FALSE(f->pBtnOK->isEnabled());
    // Forcing enables the import, and taking it back disables it again.
    f->chBxForceLoading->click();
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    f->chBxForceLoading->click();
    EXPECT_FALSE(f->pBtnOK->isEnabled());

    // A sound export of the known controller: the warning, no "no address" notice, import enabled.
    window->loadKelvo3DB({QString(), QString(), QString(), pack("SN-7", "SN-7")});
    ASSERT_TRUE(checked());
    EXPECT_EQ(verdicts(), QStringList({"lblControllerWarning"}));
    EXPECT_TRUE(f->chBxForceLoading->isHidden());
    EXPECT_TRUE(f->pBtnOK->isEnabled());
    window->onCancel();
}

// A path typed over that of a corrupted export whose import was forced: the next file's check (a sound export whose
// identities differ) leaves none of the corrupted file's verdicts shown and nothing to force its import by.
TEST_F(ConfWindowImportTest, AFileTypedOverAForcedCorruptedOneKeepsNoneOfItsVerdictsNorTheForcing)
{
    window->loadKelvo3DB({});
    f->lEdtDirectoryDB->setText(corruptedPack());
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(checked());
    ASSERT_EQ(verdicts(), QStringList({"lblControllerNoIP", "lblParamDBCorrupted"}));
    f->chBxForceLoading->click();
    ASSERT_TRUE(f->pBtnOK->isEnabled());
    f->lEdtDirectoryDB->setText(pack("SN-7", "SN-8"));
    window->onEditKelvo3ZipFile();
    ASSERT_TRUE(checked());
    EXPECT_EQ(verdicts(), QStringList({"lblControllerInfoNotMatch"}));
    EXPECT_TRUE(f->chBxForceLoading->isHidden());
    EXPECT_FALSE(f->chBxForceLoading->isChecked());
    EXPECT_FALSE(f->pBtnOK->isEnabled());
    window->onCancel();
}

} // namespace
