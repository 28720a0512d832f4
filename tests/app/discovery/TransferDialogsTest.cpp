// The progress dialog and the information dialog of a transfer.
#include "client/ClientTlsSettings.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/TransferDialogLink.h"
#include "transfer/ContextErrorTexts.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace {

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class LoaderWindowTest : public ::testing::Test {
protected:
    void TearDown() override { LoaderWindow::deleteInstance(); }
    QString text(const char* name) { return window()->findChild<QLabel*>(QLatin1String(name))->text(); }
    QProgressBar* bar(const char* name) { return window()->findChild<QProgressBar*>(QLatin1String(name)); }
    static LoaderWindow* window() { return LoaderWindow::getInstance(); }
};

TEST_F(LoaderWindowTest, ShowsTheLoadKindAndTheSource)
{
    EXPECT_EQ(LoaderWindow::getInstance(), window());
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
        EXPECT_EQ(text("title"), QLatin1String(k.title)) << k.type;
    }
    window()->hide();

    const struct {
        void (LoaderWindow::*slot)();
        LoaderWindow::ESource source;
    } sources[] = {{&LoaderWindow::setDownloadFromNetWork, LoaderWindow::SOURCE_NETWORK},
                   {&LoaderWindow::setDownloadFromBerth, LoaderWindow::SOURCE_BERTH},
                   {&LoaderWindow::setDownloadFromDB, LoaderWindow::SOURCE_DATABASE_EXPORT},
                   {&LoaderWindow::setUpdateFromDB, LoaderWindow::SOURCE_OLD_DATABASE}};
    for (const auto& s : sources) {
        (window()->*s.slot)();
        EXPECT_EQ(window()->getSource(), s.source);
    }
    window()->setCurrentController(51);
    EXPECT_EQ(window()->getControllerType(), 51);
    EXPECT_FALSE(window()->isWorkgroupShown());
    window()->setCurrentControllerWrk();
    EXPECT_TRUE(window()->isWorkgroupShown());
}

TEST_F(LoaderWindowTest, CountsControllersUnitsAndItems)
{
    window()->setControllerNumber(2);
    window()->setConnectionInfo(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(text("connection"), QStringLiteral("DCT_MOT_CONNECTING 10.0.0.5"));
    window()->setControllerProgress();
    window()->displayController(QStringLiteral("Press 5"));
    EXPECT_EQ(text("connection"), QStringLiteral("Press 5"));
    window()->setTightUnitsNumber(3);
    window()->setTUProgress(false);
    EXPECT_EQ(text("tightUnitState"), QStringLiteral("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    window()->setTUProgress(true);
    EXPECT_EQ(text("tightUnitState"), QStringLiteral("DCT_MOT_UPDATE_THREE_DOTS"));
    window()->displayLoadInfo(QStringLiteral("Results"));
    window()->displayLoadInfoRetrieve(QStringLiteral("retrieved"));
    window()->setResultsToLoad(40);
    window()->setResultsLoaded(25);
    window()->setResultRetrievedCount(32);
    EXPECT_EQ(text("loadInfo"), QStringLiteral("Results"));
    EXPECT_EQ(text("loadInfoRetrieve"), QStringLiteral("retrieved"));
    EXPECT_EQ(text("retrievedCount"), QStringLiteral("32"));
    EXPECT_EQ(bar("controllers")->value(), 1);
    EXPECT_EQ(bar("controllers")->maximum(), 2);
    EXPECT_EQ(bar("tightUnits")->value(), 2);
    EXPECT_EQ(bar("items")->value(), 25);
    EXPECT_EQ(bar("items")->maximum(), 40);

    // More than announced never runs past the end; the next controller starts its units and items afresh.
    window()->setResultsLoaded(41);
    EXPECT_EQ(bar("items")->value(), 40);
    window()->setControllerProgress();
    window()->setControllerProgress();
    EXPECT_EQ(bar("controllers")->value(), 2);
    EXPECT_EQ(bar("tightUnits")->value(), 0);
    EXPECT_EQ(bar("items")->value(), 0);
}

TEST_F(LoaderWindowTest, StopButtonAsksToStop)
{
    QSignalSpy stop(window(), &LoaderWindow::sg_stopLoading);
    window()->findChild<QPushButton*>(QStringLiteral("stop"))->click();
    EXPECT_EQ(stop.count(), 1);
}

sLoadInfo summary(int id, int tu, const QString& address, int results, int curves = 0)
{
    sLoadInfo info;
    info.sControllerName = QStringLiteral("Ctrl %1").arg(id);
    info.sAddress = address;
    info.iControllerId = id;
    info.iTuId = tu;
    info.iResultsStored = results;
    info.iCurvesHandled = curves;
    return info;
}

class LoadInfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog()->clearInfo(); }
    void TearDown() override { LoadInfoDialog::deleteInstance(); }
    static LoadInfoDialog* dialog() { return LoadInfoDialog::getInstance(); }
    QString cellText(int row, int column) { return dialog()->infoModel()->item(row, column)->text(); }
    bool red(int row, int column)
    {
        return dialog()->infoModel()->item(row, column)->background().color() == QColor(Qt::red);
    }
};

TEST_F(LoadInfoDialogTest, KeepsOneSummaryPerControllerAndUnit)
{
    dialog()->addUnitInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 5));
    dialog()->addUnitInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 7));
    dialog()->addUnitInfo(summary(4, 2, QStringLiteral("10.0.0.4"), 1));
    // Without an address or a stored controller nothing is kept.
    dialog()->addUnitInfo(summary(5, 1, QStringLiteral("  "), 9));
    dialog()->addUnitInfo(summary(-1, 1, QStringLiteral("10.0.0.6"), 9));
    const QList<sLoadInfo> kept = dialog()->unitInfos();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].iResultsStored, 7);
    EXPECT_EQ(kept[1].iTuId, 2);
}

TEST_F(LoadInfoDialogTest, OneRowPerControllerWithItsErrors)
{
    dialog()->addUnitInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 5, 3));
    dialog()->addUnitInfo(summary(4, 2, QStringLiteral("10.0.0.4"), 2, 1));
    dialog()->setErrors({ContextError(1, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7")),
                         ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"))},
                        {ContextError(16, 2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"), 3),
                         ContextError(23, 2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))});
    dialog()->setWarning(QStringLiteral("curves without results"));
    dialog()->showInfo();
    ASSERT_TRUE(dialog()->infoModel());
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 2);

    EXPECT_EQ(cellText(0, LoadInfoDialog::COLUMN_CONTROLLER), QStringLiteral("Ctrl 4 (10.0.0.4)"));
    EXPECT_EQ(cellText(0, LoadInfoDialog::COLUMN_RESULTS), QStringLiteral("7"));
    EXPECT_FALSE(red(0, LoadInfoDialog::COLUMN_RESULTS));
    EXPECT_EQ(cellText(0, LoadInfoDialog::COLUMN_CURVES), QStringLiteral("4\nDCT_MOT_CANT_SAVE_CURVE"));
    EXPECT_TRUE(red(0, LoadInfoDialog::COLUMN_CURVES));
    EXPECT_EQ(cellText(0, LoadInfoDialog::COLUMN_TIGHTENING_UNIT),
              QStringLiteral("DCT_MOT_CANT_TEST_TIGHTENING_UNIT_EXISTANCE"));
    EXPECT_TRUE(red(0, LoadInfoDialog::COLUMN_TIGHTENING_UNIT));
    EXPECT_FALSE(red(0, LoadInfoDialog::COLUMN_SYSTEM));

    EXPECT_EQ(cellText(1, LoadInfoDialog::COLUMN_CONTROLLER), QStringLiteral("Ctrl 7 (10.0.0.7)"));
    EXPECT_EQ(cellText(1, LoadInfoDialog::COLUMN_SYSTEM),
              QStringLiteral("DCT_MOT_CONNECTION_TIMEOUT\nDCT_MOT_TLS_ERROR_CHECK_VERSION"));
    EXPECT_TRUE(red(1, LoadInfoDialog::COLUMN_SYSTEM));
    EXPECT_EQ(cellText(1, LoadInfoDialog::COLUMN_TIGHTENING_UNIT),
              QStringLiteral("DCT_MOT_CONNECTION_TIMEOUT / DCT_MOT_TLS_ERROR_CHECK_VERSION"));
    EXPECT_TRUE(red(1, LoadInfoDialog::COLUMN_TIGHTENING_UNIT));
    EXPECT_EQ(dialog()->warning(), QStringLiteral("curves without results"));

    dialog()->clearInfo();
    EXPECT_EQ(dialog()->infoModel(), nullptr);
    EXPECT_TRUE(dialog()->unitInfos().isEmpty());
    EXPECT_EQ(dialog()->currentPage(), 0);
    dialog()->showInfo();
    EXPECT_EQ(dialog()->infoModel()->rowCount(), 0);
}

TEST_F(LoadInfoDialogTest, SummariesAndErrorsArriveQueuedFromAnotherThread)
{
    std::unique_ptr<QThread> thread(QThread::create([] {
        const sLoadInfo info = summary(4, 1, QStringLiteral("10.0.0.4"), 5);
        QMetaObject::invokeMethod(dialog(), "addUnitInfo", Qt::QueuedConnection, Q_ARG(sLoadInfo, info));
        QMetaObject::invokeMethod(dialog(), "setErrors", Qt::QueuedConnection,
                                  Q_ARG(QList<ContextError>, QList<ContextError>{ContextError(17, QStringLiteral("a"))}),
                                  Q_ARG(QList<ContextError>, QList<ContextError>()));
    }));
    thread->start();
    thread->wait();
    EXPECT_TRUE(dialog()->unitInfos().isEmpty());
    QCoreApplication::processEvents();
    dialog()->showInfo();
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 2);
    EXPECT_TRUE(red(1, LoadInfoDialog::COLUMN_RESULTS));
}

TEST_F(LoadInfoDialogTest, OpensShowingEveryColumnWithAnOkButtonAndEachErrorInFull)
{
    const QString longAddress = QStringLiteral("10.0.0.7");
    // An earlier run of short texts leaves its widths behind.
    dialog()->addUnitInfo(summary(9, 1, QStringLiteral("10.0.0.9"), 1));
    dialog()->showInfo();
    dialog()->clearInfo();
    dialog()->addUnitInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 20000, 20000));
    const QString handshake = QStringLiteral("The host name did not match any of the valid hosts for this certificate; "
                                             "the certificate is not yet valid; the issuer certificate is unknown");
    dialog()->setErrors({ContextError(2, QStringLiteral("Ctrl 7"), longAddress),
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
        // Each row is as high as its wrapped texts; each cell's tooltip is its whole text.
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            EXPECT_EQ(dialog()->infoModel()->item(row, column)->toolTip(), cellText(row, column));
            const QRect wrapped = view->fontMetrics().boundingRect(
                QRect(0, 0, view->columnWidth(column) - 8, 10000), Qt::TextWordWrap, cellText(row, column));
            EXPECT_GE(view->rowHeight(row), wrapped.height()) << row << " " << column;
        }
    }
    EXPECT_TRUE(view->wordWrap());
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
    EXPECT_TRUE(cellText(1, LoadInfoDialog::COLUMN_SYSTEM).contains(handshake));
    auto* buttons = dialog()->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_LE(ok->mapTo(dialog(), QPoint(ok->width(), ok->height())).y(), dialog()->height());
    ok->click();
    EXPECT_FALSE(dialog()->isVisible());
}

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
        {"refused", false, {ContextError(2, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))},
         "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"},
        {"stopped from the progress dialog", true, {}, "DCT_MOT_TRANSFER_STOPPED_BY_USER"},
        {"stop recorded by the transfer", false, {ContextError(15, QStringLiteral("Ctrl 4"), QStringLiteral("10.0.0.4"))},
         "DCT_MOT_TRANSFER_STOPPED_BY_USER"},
    };
    for (const Case& c : cases) {
        dialog()->clearInfo();
        dialog()->addUnitInfo(summary(4, 1, QStringLiteral("10.0.0.4"), 3));
        if (c.stop)
            QMetaObject::invokeMethod(LoaderWindow::getInstance()->findChild<QPushButton*>(QStringLiteral("stop")),
                                      "click");
        dialog()->setErrors(c.transferErrors, {});
        dialog()->showInfo();
        EXPECT_EQ(dialog()->runStateText(), QString::fromLatin1(c.state)) << c.name;
        EXPECT_EQ(dialog()->isStopped(), c.stop) << c.name;
    }
    // The next run starts without the stop of the last one.
    dialog()->clearInfo();
    EXPECT_FALSE(dialog()->isStopped());
    TransferDialogLink::uninstall();
    LoaderWindow::deleteInstance();
}

// Gives the text of the unusable TLS settings, with its two places, as the English translation does.
class TlsSettingsText : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "LoadInfoDialog") == 0
            && qstrcmp(source, "DCT_MOT_TLS_SETTINGS_NOT_USABLE_PERCENT1_PERCENT2") == 0)
            return QStringLiteral("unusable: %1; set [ControllerTls] in %2");
        return QString();
    }
};

TEST_F(LoadInfoDialogTest, UnusableTlsSettingsAreToldWithTheReasonAndWhereToSetThem)
{
    TlsSettingsText english;
    QCoreApplication::installTranslator(&english);
    const QString reason = QStringLiteral("the certificate file /home/u/client.pem cannot be read");
    const QString prefix = QString::fromLatin1(LoadInfoDialog::kUnusableTlsSettingsPrefix);
    dialog()->setErrors({ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"), QVariant(prefix + reason)),
                         ContextError(22, QStringLiteral("Ctrl 7"), QStringLiteral("10.0.0.7"), QVariant(prefix + reason))},
                        {});
    dialog()->showInfo();
    ASSERT_EQ(dialog()->infoModel()->rowCount(), 1);
    const QString told = QStringLiteral("unusable: ") + reason + QStringLiteral("; set [ControllerTls] in ")
        + ClientTlsSettings::filePath();
    EXPECT_TRUE(ClientTlsSettings::filePath().endsWith(QStringLiteral("/Kelvo/KelvoAnalyzer.ini")));
    // Told once in the system column (the same reason twice is one text), and above the table.
    EXPECT_EQ(cellText(0, LoadInfoDialog::COLUMN_SYSTEM), told);
    EXPECT_TRUE(red(0, LoadInfoDialog::COLUMN_SYSTEM));
    EXPECT_TRUE(dialog()->runStateText().endsWith(told));
    EXPECT_FALSE(cellText(0, LoadInfoDialog::COLUMN_TIGHTENING_UNIT).contains(prefix));
    QCoreApplication::removeTranslator(&english);
}

} // namespace
