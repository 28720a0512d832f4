// The progress dialog and the information dialog of a transfer.
#include "client/ClientTlsSettings.h"
#include "LoadInfoDialogFixture.h"

#include "discovery/LoadInfoDialogForm.h"
#include "discovery/LoaderWindow.h"
#include "discovery/LoaderWindowForm.h"
#include "discovery/TransferDialogLink.h"
#include "transferbase/ContextErrorTexts.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTableView>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace {

// Works on the one window that getInstance() hands out and drops it after each test, so titles,
// counters and bars set by one test do not reach the next.
class LoaderWindowTest : public ::testing::Test {
protected:
    void TearDown() override { LoaderWindow::deleteInstance(); }
    // Finds the label by its object name and reads it at once, so the name must be one the
    // window's form really uses.
    QString text(const char* name) { return window()->findChild<QLabel*>(QLatin1String(name))->text(); }
    QProgressBar* bar(const char* name) { return window()->findChild<QProgressBar*>(QLatin1String(name)); }
    static LoaderWindow* window() { return LoaderWindow::getInstance(); }
};

// Walks one window through the load kinds and then through the sources. The titles, the picture
// and the rows must follow the last call, whatever the call before it left behind.
TEST_F(LoaderWindowTest, ShowsTheLoadKindAndTheSource)
{
    // The helpers fetch the window anew for each check, so getInstance() must keep returning the
    // same object for a value set in one line to be seen in the next.
    EXPECT_EQ(LoaderWindow::getInstance(), window());
    // Only type 1 has the update title; 0, 2 and 3 share the downloading one. With 1 first, the
    // pass for 0 also proves that the update title is replaced.
    const struct {
        int type;
        const char* title;
    } kinds[] = {{1, "DCT_MOT_UPDATE_DATABASE_THREE_DOTS"},
                 {0, "DCT_MOT_DOWNLOADING_THREE_DOTS"},
                 {2, "DCT_MOT_DOWNLOADING_THREE_DOTS"},
                 {3, "DCT_MOT_DOWNLOADING_THREE_DOTS"}};
    for (const auto& k : kinds) {
        window()->setLoadType(k.type);
        window()->onShow();
        EXPECT_TRUE(window()->isVisible());
        EXPECT_EQ(text("lblTitleConnection"), QLatin1String(k.title)) << k.type;
        EXPECT_EQ(window()->windowTitle(), QLatin1String(k.title)) << k.type;
    }
    // From here the window is hidden, so isVisible() would be false for its children too. The
    // checks below use isVisibleTo(window()), which tells whether a child would show if the window
    // did.
    window()->hide();

    // Each row holds a pointer to the member function that chooses the source, and what the window
    // must then report. Only the second row expects the battery notice, so the third also checks
    // that it goes away again.
    const struct {
        void (LoaderWindow::*slot)();
        LoaderWindow::ESource source;
        const char* picture;
        bool battery;
    } sources[] = {{&LoaderWindow::setDownloadFromNetWork, LoaderWindow::SOURCE_NETWORK,
                    ":/img/icones/dataTransferToViewer.png", false},
                   {&LoaderWindow::setDownloadFromBerth, LoaderWindow::SOURCE_BERTH,
                    ":/img/icones/tamselTransferToViewer.png", true},
                   {&LoaderWindow::setDownloadFromDB, LoaderWindow::SOURCE_DATABASE_EXPORT,
                    ":/img/icones/kelvo3DBTransferToViewer.png", false},
                   {&LoaderWindow::setUpdateFromDB, LoaderWindow::SOURCE_OLD_DATABASE,
                    ":/img/icones/oldDBTransferToViewer.png", false}};
    const LoaderWindowForm& form = window()->form();
    for (const auto& s : sources) {
        (window()->*s.slot)();
        EXPECT_EQ(window()->getSource(), s.source);
        EXPECT_EQ(window()->sourcePicture(), QLatin1String(s.picture));
        // A docking station: the battery notice instead of the tightening-unit row.
        EXPECT_EQ(form.lblBattery->isVisibleTo(window()), s.battery) << s.picture;
        // The label, the bar and the count of the unit row must switch together, opposite to the
        // battery notice.
        for (QWidget* unitRow : std::initializer_list<QWidget*>{form.lblTightUnit, form.prgBarTU, form.lblTUCount})
            EXPECT_EQ(unitRow->isVisibleTo(window()), !s.battery) << s.picture;
    }
    // A plain controller type leaves the workgroup flag off; only setCurrentControllerWrk() turns
    // it on and brings the workgroup picture.
    window()->setCurrentController(51);
    EXPECT_EQ(window()->getControllerType(), 51);
    EXPECT_FALSE(window()->isWorkgroupShown());
    window()->setCurrentControllerWrk();
    EXPECT_TRUE(window()->isWorkgroupShown());
    EXPECT_EQ(window()->controllerPicture(), QStringLiteral(":/img/icones/workgroup.png"));
}

// Follows one run: totals are announced first, then progress calls move the counts. The texts and
// bars are read together at the end of the first controller, then the limits and the reset for the
// next one are tried.
TEST_F(LoaderWindowTest, CountsControllersUnitsAndItems)
{
    window()->setControllerNumber(2);
    window()->setConnectionInfo(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(text("lblAction"), QStringLiteral("DCT_MOT_CONNECTING"));
    // The first step of the two announced controllers, read below as "1/2".
    window()->setControllerProgress();
    window()->displayController(QStringLiteral("Press 5"));
    EXPECT_EQ(text("lblController"), QStringLiteral("Press 5"));
    EXPECT_EQ(window()->form().controllerBox->title(), QStringLiteral("Press 5"));
    window()->setTightUnitsNumber(3);
    // The argument picks the title, false for downloading and true for updating. Both calls also
    // count one unit, which gives "2/3" after the two of them.
    window()->setTUProgress(false);
    EXPECT_EQ(text("lblTitleConnection"), QStringLiteral("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    window()->setTUProgress(true);
    EXPECT_EQ(text("lblTitleConnection"), QStringLiteral("DCT_MOT_UPDATE_THREE_DOTS"));
    window()->displayLoadInfo(QStringLiteral("Results"));
    window()->displayLoadInfoRetrieve(QStringLiteral("retrieved"));
    // One total serves two counters: with 40 announced, 25 loaded reads "25/40" and 32 retrieved
    // reads "32/40".
    window()->setResultsToLoad(40);
    window()->setResultsLoaded(25);
    window()->setResultRetrievedCount(32);
    // The text of displayLoadInfo() has replaced the connecting text that setConnectionInfo() put
    // in the same label.
    EXPECT_EQ(text("lblAction"), QStringLiteral("Results"));
    EXPECT_EQ(text("lblRetrieveTitle"), QStringLiteral("retrieved"));
    EXPECT_EQ(text("lblRetrieveCount"), QStringLiteral("32/40"));
    EXPECT_EQ(text("lblResultCount"), QStringLiteral("25/40"));
    EXPECT_EQ(text("lblTUCount"), QStringLiteral("2/3"));
    EXPECT_EQ(text("lblControllerCount"), QStringLiteral("1/2"));
    EXPECT_EQ(bar("prgBarControllers")->value(), 1);
    EXPECT_EQ(bar("prgBarControllers")->maximum(), 2);
    EXPECT_EQ(bar("prgBarTU")->value(), 2);
    // The bar follows the loaded count, 25, and not the 32 retrieved, although that was set last.
    EXPECT_EQ(bar("prgBarResults")->value(), 25);
    EXPECT_EQ(bar("prgBarResults")->maximum(), 40);

    // More than announced never runs past the end; the next controller starts its units and items afresh.
    window()->setResultsLoaded(41);
    // Only the upper bound is required after 41 of 40; which value the bar keeps is left open.
    EXPECT_LE(bar("prgBarResults")->value(), 40);
    // One step was already counted, so these two make three against the two announced, and the bar
    // must stay at 2.
    window()->setControllerProgress();
    window()->setControllerProgress();
    EXPECT_EQ(bar("prgBarControllers")->value(), 2);
    // A new connection clears the unit and result counts: the unit text goes back to dashes, the
    // result text is empty and both maximums are 0 until new totals are announced.
    window()->setConnectionInfo(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(text("lblTUCount"), QStringLiteral("--/--"));
    EXPECT_EQ(bar("prgBarTU")->maximum(), 0);
    EXPECT_EQ(bar("prgBarResults")->maximum(), 0);
    EXPECT_EQ(text("lblResultCount"), QString());
}

// The window does not end a transfer here, it only emits the request. The spy is connected before
// the click, and the signal comes within click(), so no event loop is needed.
TEST_F(LoaderWindowTest, StopButtonAsksToStop)
{
    QSignalSpy stop(window(), &LoaderWindow::sg_stopLoading);
    window()->findChild<QPushButton*>(QStringLiteral("pBtStop"))->click();
    EXPECT_EQ(stop.count(), 1);
}

sLoadInfo summary(int id, int tu, const QString& address, int results, int curves = 0)
{
    sLoadInfo info = loadinfotest::record(id, tu, QStringLiteral("Ctrl %1").arg(id), address);
    info.iResultsStored = results;
    info.iCurvesHandled = curves;
    return info;
}

using LoadInfoDialogTest = loadinfotest::LoadInfoDialogFixture;

// A second summary for the same controller and unit replaces the first instead of adding a row or
// summing: of five calls two entries remain, and the first holds 7 results, not 12.
TEST_F(LoadInfoDialogTest, KeepsOneSummaryPerControllerAndUnit)
{
    dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 5));
    dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 7));
    dialog()->addInfo(summary(4, 2, QStringLiteral("10.0.0.4"), 1));
    // Without an address or a stored controller nothing is kept.
    dialog()->addInfo(summary(5, 1, QStringLiteral("  "), 9));
    // Each of the two refused records is wrong in one way only: the one before has a valid id but
    // a blank address, this one an address but an id below 0.
    dialog()->addInfo(summary(-1, 1, QStringLiteral("10.0.0.6"), 9));
    const QList<sLoadInfo> kept = dialog()->unitInfos();
    // The size must be certain before the list is indexed, so a wrong count ends the test here.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].iResultsStored, 7);
    EXPECT_EQ(kept[1].iTuId, 2);
}

// Two units of Ctrl 4 and a controller known only by its errors make three rows. Every error must
// colour its own cell and leave the neighbouring cells and rows alone.
TEST_F(LoadInfoDialogTest, OneRowPerTighteningUnitWithItsErrors)
{
    dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 5, 3));
    dialog()->addInfo(summary(4, 2, QStringLiteral("10.0.0.4"), 2, 1));
    // The first list holds errors of a whole controller, the second errors of one unit. The unit
    // errors are matched by controller and unit id, so both of these belong to the row of unit 2.
    dialog()->addErrors({ContextError(1, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7")),
                         ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"))},
                        {ContextError(16, 2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), 3),
                         ContextError(23, 2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))});
    dialog()->setWarning(QStringLiteral("curves without results"));
    dialog()->showInfo();
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 3);

    // The controller missing from the database comes first, under its own id below 0.
    EXPECT_EQ(cellText(0, InfoModel::COLUMN_NAME), QStringLiteral("Ctrl 7"));
    EXPECT_EQ(cellText(0, InfoModel::COLUMN_ADDRESS), QStringLiteral("10.0.0.7"));
    EXPECT_TRUE(red(0, InfoModel::COLUMN_NAME));
    // Two errors of one controller share its row, in the order they were added: on separate lines
    // in the tooltip, divided by a slash in the cell.
    EXPECT_EQ(tip(0, InfoModel::COLUMN_NAME),
              QStringLiteral("DCT_MOT_CONNECTION_TIMEOUT\nDCT_MOT_TLS_ERROR_CHECK_VERSION"));
    EXPECT_EQ(cellText(0, InfoModel::COLUMN_TIGHTENING_UNIT),
              QStringLiteral("DCT_MOT_CONNECTION_TIMEOUT / DCT_MOT_TLS_ERROR_CHECK_VERSION"));
    EXPECT_TRUE(red(0, InfoModel::COLUMN_TIGHTENING_UNIT));
    QTableView* view = dialog()->form().tabView;
    EXPECT_EQ(view->columnSpan(0, InfoModel::COLUMN_TIGHTENING_UNIT), 3);

    EXPECT_EQ(cellText(1, InfoModel::COLUMN_NAME), QStringLiteral("Ctrl 4"));
    // The column shows the unit id plus one: the summary with unit 1 reads "2", and the one with
    // unit 2 reads "3".
    EXPECT_EQ(cellText(1, InfoModel::COLUMN_TIGHTENING_UNIT), QStringLiteral("2"));
    EXPECT_EQ(cellText(1, InfoModel::COLUMN_RESULTS), QStringLiteral("5"));
    EXPECT_EQ(cellText(1, InfoModel::COLUMN_CURVES), QStringLiteral("3"));
    // The errors name unit 2 alone, so this row of the same controller stays without red.
    EXPECT_FALSE(red(1, InfoModel::COLUMN_RESULTS));
    EXPECT_FALSE(red(1, InfoModel::COLUMN_CURVES));
    EXPECT_EQ(view->columnSpan(1, InfoModel::COLUMN_TIGHTENING_UNIT), 1);

    EXPECT_EQ(cellText(2, InfoModel::COLUMN_TIGHTENING_UNIT), QStringLiteral("3"));
    // Error 16 marks the unit cell and error 23 the curves cell. The curve count stays readable
    // beside its error, and the controller's name is not red, since neither error is about the
    // connection.
    EXPECT_TRUE(red(2, InfoModel::COLUMN_TIGHTENING_UNIT));
    EXPECT_EQ(tip(2, InfoModel::COLUMN_TIGHTENING_UNIT), QStringLiteral("DCT_MOT_CANT_TEST_TIGHTENING_UNIT_EXISTANCE"));
    EXPECT_EQ(cellText(2, InfoModel::COLUMN_CURVES), QStringLiteral("1"));
    EXPECT_TRUE(red(2, InfoModel::COLUMN_CURVES));
    EXPECT_EQ(tip(2, InfoModel::COLUMN_CURVES), QStringLiteral("DCT_MOT_CANT_SAVE_CURVE"));
    EXPECT_FALSE(red(2, InfoModel::COLUMN_NAME));
    // The warning is shown once, in a box over the dialog.
    EXPECT_EQ(asker.warnings, QStringList{QStringLiteral("Kelvo Analyser: curves without results")});
    // The text is emptied once shown. That is why the second showInfo() below opens no further box
    // and the count of warnings stays at 1.
    EXPECT_TRUE(dialog()->warning().isEmpty());

    // Clearing takes the model off the view and goes back to page 0. Showing again moves to page 1
    // even with no rows, so an empty run still gets its summary page.
    dialog()->clearInfo();
    EXPECT_EQ(view->model(), nullptr);
    EXPECT_TRUE(dialog()->unitInfos().isEmpty());
    EXPECT_EQ(dialog()->currentPage(), 0);
    dialog()->showInfo();
    EXPECT_EQ(dialog()->infoModel()->rowCount(), 0);
    EXPECT_EQ(dialog()->currentPage(), 1);
    EXPECT_EQ(asker.warnings.size(), 1);
}

// A worker thread may call addInfo() and addErrors() directly, while the widgets are left to the
// GUI thread.
TEST_F(LoadInfoDialogTest, SummariesAndErrorsComeFromAnotherThread)
{
    std::unique_ptr<QThread> thread(QThread::create([] {
        dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 5));
        dialog()->addErrors({ContextError(17, QStringLiteral("a"))}, {});
    }));
    thread->start();
    // The GUI thread is blocked here and handles no events, so a call in the worker that waited
    // for the GUI thread would hang the test. The thread must also have ended before the pointer
    // deletes it.
    thread->wait();
    // Kept at once, under the dialog's lock; the widgets change when the GUI thread runs.
    EXPECT_EQ(dialog()->unitInfos().size(), 2);
    QCoreApplication::processEvents();
    dialog()->showInfo();
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 2);
    // The error gave only "a" for its controller, which got an entry of its own, sorted before the
    // stored controller and shown with that text as its address.
    EXPECT_EQ(cellText(0, InfoModel::COLUMN_ADDRESS), QStringLiteral("a"));
    EXPECT_TRUE(red(0, InfoModel::COLUMN_RESULTS));
}

// The dialog must fit its contents on opening: columns sized for the current texts, long errors
// wrapped and not cut, and the button within reach.
TEST_F(LoadInfoDialogTest, OpensShowingEveryColumnWithAnOkButtonAndEachErrorInFull)
{
    const QString longAddress = QStringLiteral("10.0.0.7");
    // An earlier run of short texts leaves its widths behind.
    dialog()->addInfo(summary(9, 1, QStringLiteral("10.0.0.9"), 1));
    dialog()->showInfo();
    dialog()->clearInfo();
    dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 20000, 20000));
    // Passed as the detail of error 22 below, this text is too long for one line and must still
    // appear whole.
    const QString handshake = QStringLiteral("The host name did not match any of the valid hosts for this certificate; "
                                             "the certificate is not yet valid; the issuer certificate is unknown");
    dialog()->addErrors({ContextError(2, QStringLiteral("Ctrl 7"), longAddress),
                         ContextError(22, QStringLiteral("Ctrl 7"), longAddress, QVariant(handshake))},
                        {});
    dialog()->showInfo();
    QTableView* view = dialog()->findChild<QTableView*>();
    ASSERT_TRUE(view);
    // Every column lies inside the table's visible width, which lies inside the dialog.
    EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
    EXPECT_GE(dialog()->width(), 640);
    EXPECT_LE(view->geometry().right(), dialog()->width());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // Each row is as high as its wrapped texts (a connection error over its three columns).
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            // A spanning cell has the width of all its columns, so a connection error is measured
            // over three columns and a plain cell over one.
            int width = 0;
            for (int spanned = 0; spanned < view->columnSpan(row, column); ++spanned)
                width += view->columnWidth(column + spanned);
            // The text is wrapped 8 pixels narrower than the cell, with ample height to grow
            // downwards. The row must be at least as high as the result.
            const QRect wrapped = view->fontMetrics().boundingRect(QRect(0, 0, width - 8, 10000), Qt::TextWordWrap,
                                                                   cellText(row, column));
            EXPECT_GE(view->rowHeight(row), wrapped.height()) << row << " " << column;
        }
    }
    EXPECT_TRUE(view->wordWrap());
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
    // The connection error in full, in the row and as its tooltip.
    EXPECT_TRUE(cellText(0, InfoModel::COLUMN_TIGHTENING_UNIT).contains(handshake));
    EXPECT_TRUE(tip(0, InfoModel::COLUMN_TIGHTENING_UNIT).contains(handshake));
    QPushButton* ok = dialog()->form().pBtnOK;
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isVisible());
    // The button's lower right corner, mapped to the dialog's coordinates, must not lie below the
    // dialog's edge.
    EXPECT_LE(ok->mapTo(dialog(), QPoint(ok->width(), ok->height())).y(), dialog()->height());
    QSignalSpy accepted(dialog(), &QDialog::accepted);
    ok->click();
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(accepted.count(), 1);
}

// Return closes the summary whatever has the focus in it: its table, or nothing when no record came.
TEST_F(LoadInfoDialogTest, ReturnClosesTheSummary)
{
    // The second pass clears the record of the first, so the same dialog is tried with a filled
    // and with an empty table.
    for (bool records : {true, false}) {
        dialog()->clearInfo();
        if (records)
            dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 3));
        dialog()->showInfo();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog())) << records;
        QTableView* view = dialog()->findChild<QTableView*>();
        ASSERT_TRUE(view);
        // With records the key goes to the focused table and has to find its way to the dialog;
        // without them it goes to the dialog itself.
        QWidget* target = records ? static_cast<QWidget*>(view) : static_cast<QWidget*>(dialog());
        if (records)
            view->setFocus();
        // Made anew in each pass, so a count of 1 means one acceptance for this key press alone.
        QSignalSpy accepted(dialog(), &QDialog::accepted);
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(accepted.count(), 1) << records;
        EXPECT_FALSE(dialog()->isVisible()) << records;
    }
}

// The closing state depends on which errors came, not on whether there were any. Here 2 and 24
// make it finished with errors, 17, 18, 19 and 23 alone leave it finished, and 15 makes it
// stopped.
TEST_F(LoadInfoDialogTest, SaysWhetherTheRunEndedOrWasStopped)
{
    TransferDialogLink::install();
    const struct Case {
        const char* name;
        bool stop;
        QList<ContextError> transferErrors;
        const char* state;
    } cases[] = {
        {"finished", false, {}, "DCT_MOT_TRANSFER_FINISHED"},
        {"refused",
         false,
         {ContextError(2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))},
         "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"},
        // A second import of one export finds everything stored: told in the cells, but the run ended well.
        {"results already stored",
         false,
         {ContextError(17, 1, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QVariant(3)),
          ContextError(18, 1, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QVariant(2)),
          ContextError(19, 1, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QVariant(1))},
         "DCT_MOT_TRANSFER_FINISHED"},
        {"already stored beside a refusal",
         false,
         {ContextError(17, 1, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QVariant(3)),
          ContextError(2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))},
         "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"},
        // A known tool that the user chose not to update: told on its row, the user's choice is no failure.
        {"skipped by the user",
         false,
         {ContextError(23, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QStringLiteral("F>L>W>Ctrl 4 - 4"))},
         "DCT_MOT_TRANSFER_FINISHED"},
        // Results not stored because another system holds results with their GUIDs: they are missing here.
        {"results of another system",
         false,
         {ContextError(24, 1, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), QVariant(3))},
         "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"},
        {"stopped by the user", true, {}, "DCT_MOT_TRANSFER_STOPPED_BY_USER"},
        {"stop recorded by the transfer",
         false,
         {ContextError(15, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))},
         "DCT_MOT_TRANSFER_STOPPED_BY_USER"},
    };
    // All cases share one dialog, so each must start from clearInfo(); otherwise the refusal of
    // the second case would still count in the third.
    for (const Case& c : cases) {
        dialog()->clearInfo();
        dialog()->addInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 3));
        // The stop, as the manager whose run it ended tells it.
        if (c.stop)
            dialog()->onRunStopped();
        dialog()->addErrors(c.transferErrors, {});
        dialog()->showInfo();
        EXPECT_EQ(dialog()->runStateText(), QString::fromLatin1(c.state)) << c.name;
        // The flag tells only of onRunStopped(). In the last case error 15 gives the stopped text
        // while isStopped() stays false.
        EXPECT_EQ(dialog()->isStopped(), c.stop) << c.name;
    }
    // The next run starts without the stop of the last one.
    dialog()->clearInfo();
    EXPECT_FALSE(dialog()->isStopped());
    TransferDialogLink::uninstall();
    // The tear-down that deletes this window belongs to LoaderWindowTest and does not run for this
    // fixture.
    LoaderWindow::deleteInstance();
}

// Gives the text of the unusable TLS settings, with its two places, as the English translation does.
class TlsSettingsText : public QTranslator {
public:
    // A translator with no file loaded reports itself as empty. This one carries its text in
    // translate(), so it must say otherwise to be installed as a working one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both the context and the key must match, so the text is given to this dialog alone.
        if (qstrcmp(context, "LoadInfoDialog") == 0
            && qstrcmp(source, "DCT_MOT_TLS_SETTINGS_NOT_USABLE_PERCENT1_PERCENT2") == 0)
            return QStringLiteral("unusable: %1; set [ControllerTls] in %2");
        // A null string means no translation, and Qt goes on to the next translator or to the
        // source text. The other labels therefore keep their keys.
        return QString();
    }
};

// Error 22 normally counts as a connection error. With the prefix in its detail it is told as a
// problem of the settings instead, with the reason and the settings file filled into the
// translated text.
TEST_F(LoadInfoDialogTest, UnusableTlsSettingsAreToldWithTheReasonAndWhereToSetThem)
{
    TlsSettingsText english;
    QCoreApplication::installTranslator(&english);
    const QString reason = QStringLiteral("the certificate file /home/u/client.pem cannot be read");
    const QString prefix = QString::fromLatin1(LoadInfoDialog::kUnusableTlsSettingsPrefix);
    // The same error twice, as two attempts on one controller would give it, must end in one row
    // and one text.
    dialog()->addErrors(
        {ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"), QVariant(prefix + reason)),
         ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"), QVariant(prefix + reason))},
        {});
    dialog()->showInfo();
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 1);
    const QString told = QStringLiteral("unusable: ") + reason + QStringLiteral("; set [ControllerTls] in ")
                         + ClientTlsSettings::filePath();
    EXPECT_TRUE(ClientTlsSettings::filePath().endsWith(QStringLiteral("/Kelvo/KelvoAnalyzer.ini")));
    // Told once on the controller's name (the same reason twice is one text), and above the table.
    EXPECT_EQ(tip(0, InfoModel::COLUMN_NAME), told);
    EXPECT_TRUE(red(0, InfoModel::COLUMN_NAME));
    // Only the end is compared, because the state of the run stands before the settings text.
    EXPECT_TRUE(dialog()->runStateText().endsWith(told));
    // The prefix is a mark for the dialog and must not reach the user; the row is not treated as a
    // connection error either.
    EXPECT_FALSE(cellText(0, InfoModel::COLUMN_TIGHTENING_UNIT).contains(prefix));
    EXPECT_FALSE(InfoModel::hasConnectionError(dialog()->getInfoList().value(0)));
    // Qt keeps only the pointer, and the translator is a local object, so it is taken out before
    // it goes.
    QCoreApplication::removeTranslator(&english);
}

} // namespace
