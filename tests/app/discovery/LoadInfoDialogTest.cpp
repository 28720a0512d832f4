// The transfer summary's rows: the cells of kept records, the errors merged into them by controller address and
// name, the warning box, the connection error page, the log file and the small texts of the table.
#include "LoadInfoDialogFixture.h"

#include "discovery/LoadInfoDialogForm.h"
#include "transferbase/ContextErrorTexts.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace loadinfodialogtest {

using loadinfotest::record;

class LoadInfoRows : public loadinfotest::LoadInfoDialogFixture {
protected:
    // A row as text: name|address|unit|results|curves, with "!" after each red cell.
    static QString rowText(int row)
    {
        QStringList cells;
        for (int column = InfoModel::COLUMN_NAME; column < InfoModel::COLUMN_COUNT; ++column)
            cells << cellText(row, column) + (red(row, column) ? QStringLiteral("!") : QString());
        return cells.join(QLatin1Char('|'));
    }
    static QStringList rows()
    {
        QStringList all;
        for (int row = 0; row < dialog()->infoModel()->rowCount(); ++row)
            all << rowText(row);
        return all;
    }
};

TEST_F(LoadInfoRows, CellsOfAKeptRecord)
{
    const struct Case {
        const char* name;
        const char* address;
        int unit;
        int results, resultErrors, curves, curvesMissing, curveErrors;
        const char* row;
    } cases[] = {
        {"the first unit shows 1", "10.0.0.1", 0, 12, 2, 12, 1, 1, "P|10.0.0.1|1|10|10"},
        {"the controller as a whole", "10.0.0.1", -1, 0, 0, 0, 0, 0, "P|10.0.0.1|---|0|0"},
        {"more failed than stored", "10.0.0.1", 3, 3, 5, 2, 3, 0, "P|10.0.0.1|4|---|---"},
        // An export that matched no stored system has no address to show.
        {"an unmatched export", "0.0.0.0", 1, 4, 0, 0, 0, 0, "P|---|2|4|0"},
    };
    for (const Case& c : cases) {
        dialog()->clearInfo();
        sLoadInfo info = record(4, c.unit, QStringLiteral("P"), QLatin1String(c.address));
        info.iResultsStored = c.results;
        info.iResultErrors = c.resultErrors;
        info.iCurvesHandled = c.curves;
        info.iCurvesMissing = c.curvesMissing;
        info.iCurveErrors = c.curveErrors;
        // Errors given with a record are not kept: only the run's lists bring errors.
        info.transferErrors[1] << QVariant();
        dialog()->addInfo(info);
        dialog()->showInfo();
        EXPECT_EQ(rows(), QStringList{QLatin1String(c.row)}) << c.name;
    }
    // Six columns, with or without records; the headers in the global context.
    dialog()->clearInfo();
    EXPECT_EQ(dialog()->infoModel()->columnCount(), 6);
    const char* const headers[] = {"",
                                   "DCT_MOT_SYSTEM",
                                   "DCT_MOT_ADDRESS",
                                   "DCT_MOT_TIGHTENING_UNIT",
                                   "DCT_MOT_NUMBER_OF_RESULTS",
                                   "DCT_MOT_TOTAL_NUMBER_OF_SAVED_CURVES"};
    for (int section = 0; section < 6; ++section)
        EXPECT_EQ(dialog()->infoModel()->headerData(section, Qt::Horizontal).toString(),
                  QLatin1String(headers[section]));
    EXPECT_FALSE(dialog()->infoModel()->headerData(1, Qt::Vertical).isValid());
}

// The results column counts every result stored, batch increments and decrements with them, which the result
// list does not show: its English header says so, so that the two counts agree for a reader.
TEST_F(LoadInfoRows, TheResultsHeaderSaysWhatItCounts)
{
#ifndef KELVO_APP_QM
    GTEST_SKIP() << "no compiled English translation";
#else
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(dialog()->infoModel()->headerData(InfoModel::COLUMN_RESULTS, Qt::Horizontal).toString(),
              QStringLiteral("Results stored (batch increments and decrements included)"));
    QCoreApplication::removeTranslator(&english);
#endif
}

TEST_F(LoadInfoRows, ErrorsJoinTheirControllersRecordsAndReplaceNone)
{
    const QString press = QStringLiteral("10.0.0.4");
    sLoadInfo first = record(4, 0, QStringLiteral("Press"), press);
    first.iControllerType = 9;
    first.iResultsStored = 7;
    dialog()->addInfo(first);
    dialog()->addInfo(record(4, 1, QStringLiteral("Press"), press));
    dialog()->addInfo(record(6, 0, QStringLiteral("Bench"), QStringLiteral("10.0.0.6")));
    dialog()->addErrors(
        {// The whole controller could not be reached: on both of its units.
         ContextError(1, -1, QStringLiteral("Press"), press),
         // Unit 4 of a known controller: a row of its own, with the controller's type.
         ContextError(17, 4, QStringLiteral("Press"), press),
         // Two controllers missing from the database, on one address (a docking station's port) and another.
         ContextError(2, -1, QStringLiteral("Station A"), QStringLiteral("COM3")),
         ContextError(2, -1, QStringLiteral("Station B"), QStringLiteral("COM3")),
         ContextError(2, -1, QStringLiteral("Gone"), QStringLiteral("10.0.0.9")),
         // A later error of the first missing one joins its record.
         ContextError(21, -1, QStringLiteral("Station A"), QStringLiteral("COM3"), QVariant(QStringLiteral("1.2")))},
        {ContextError(10, 0, QStringLiteral("Bench"), QStringLiteral("10.0.0.6"))});
    dialog()->showInfo();
    const QStringList expected = {
        QStringLiteral("Station A!|COM3|DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER!|0|0"),
        QStringLiteral("Station B!|COM3|DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER!|0|0"),
        QStringLiteral("Gone!|10.0.0.9|DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER!|0|0"),
        QStringLiteral("Press!|10.0.0.4|DCT_MOT_CONNECTION_TIMEOUT!|7|0"),
        QStringLiteral("Press!|10.0.0.4|DCT_MOT_CONNECTION_TIMEOUT!|0|0"),
        // What a unit found stored already says so in its cell (a second import of one export).
        QStringLiteral("Press|10.0.0.4|5|0 - DCT_MOT_TIGHTENING_RESULTS_ALREADY_EXIST!|0"),
        QStringLiteral("Bench|10.0.0.6|1|0!|0"),
    };
    EXPECT_EQ(rows(), expected);
    const QList<sLoadInfo> kept = dialog()->getInfoList();
    ASSERT_EQ(kept.size(), 7);
    EXPECT_EQ(kept[0].transferErrors.keys(), (QList<int>{2, 21}));
    EXPECT_EQ(kept[5].iControllerType, 9);
    EXPECT_EQ(kept[5].iControllerId, 4);
    EXPECT_LT(kept[0].iControllerId, 0);
    EXPECT_NE(kept[0].iControllerId, kept[1].iControllerId);
    // A connection error is written across the unit, result and curve columns, with the warning picture.
    QTableView* view = dialog()->form().tabView;
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(view->columnSpan(row, InfoModel::COLUMN_TIGHTENING_UNIT), row < 5 ? 3 : 1) << row;
    EXPECT_TRUE(cell(3, InfoModel::COLUMN_TIGHTENING_UNIT, Qt::DecorationRole).isValid());
    EXPECT_FALSE(cell(5, InfoModel::COLUMN_TIGHTENING_UNIT, Qt::DecorationRole).isValid());
    EXPECT_EQ(cell(3, InfoModel::COLUMN_TIGHTENING_UNIT, Qt::ToolTipRole).toString(),
              QStringLiteral("DCT_MOT_CONNECTION_TIMEOUT"));
}

// Every transfer-error code that ends a controller's read shows its reason in the controller's row, in red: across
// the unit, result and curve columns when nothing of it was read, beside the unit otherwise (what the unit stored
// stays in sight); the run is told as finished with errors. The codes that end no read leave the unit cell alone,
// and the plain fall-back is a warning: nothing red, the counts shown, the run finished, the warning named.
TEST_F(LoadInfoRows, EveryCodeThatEndsAReadShowsItsReasonInItsRow)
{
    const QList<int> connection = {1, 2, 3, 20, 21, 22, 23, 27};
    const QList<int> readEnding = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
    const QString press = QStringLiteral("10.0.0.4");
    QTableView* view = dialog()->form().tabView;
    for (int code = 1; code <= TRANSFER_ERROR_NO_TLS; ++code) {
        SCOPED_TRACE(code);
        // Codes 20 and 21 name a path or a version, 22, 26 and 27 what the socket said.
        const QVariant value = code == 20   ? QVariant(QStringLiteral("F>L>W>Press"))
                               : code == 21 ? QVariant(QStringLiteral("1.2"))
                                            : QVariant(QStringLiteral("The remote host closed the connection"));
        const QString reason = transferErrorText(code, {value});
        const bool ends = connection.contains(code) || readEnding.contains(code);
        for (const bool unitRead : {false, true}) {
            SCOPED_TRACE(unitRead ? "a unit read" : "nothing read");
            dialog()->clearInfo();
            if (unitRead) {
                sLoadInfo unit = record(4, 0, QStringLiteral("Press"), press);
                unit.iResultsStored = 5;
                dialog()->addInfo(unit);
            }
            dialog()->addErrors({ContextError(code, -1, QStringLiteral("Press"), press, value)}, {});
            dialog()->showInfo();
            ASSERT_EQ(dialog()->infoModel()->rowCount(), 1);
            const QString unitCell = cellText(0, InfoModel::COLUMN_TIGHTENING_UNIT);
            const bool spanned = view->columnSpan(0, InfoModel::COLUMN_TIGHTENING_UNIT) == 3;
            if (!ends) {
                EXPECT_EQ(unitCell, unitRead ? QStringLiteral("1") : QStringLiteral("---"));
                EXPECT_FALSE(spanned);
                continue;
            }
            ASSERT_FALSE(reason.isEmpty());
            EXPECT_TRUE(red(0, InfoModel::COLUMN_TIGHTENING_UNIT));
            EXPECT_EQ(dialog()->runStateText(), QLatin1String(code == 23 ? "DCT_MOT_TRANSFER_FINISHED"
                                                                         : "DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"));
            if (unitRead && readEnding.contains(code)) {
                EXPECT_EQ(unitCell, QStringLiteral("1: ") + reason);
                EXPECT_FALSE(spanned);
                EXPECT_EQ(cellText(0, InfoModel::COLUMN_RESULTS), QStringLiteral("5"));
            } else {
                EXPECT_EQ(unitCell, reason);
                EXPECT_TRUE(spanned);
            }
        }
    }

    // Read over plain text as the settings allow.
    dialog()->clearInfo();
    sLoadInfo unit = record(4, 0, QStringLiteral("Press"), press);
    unit.iResultsStored = 8350;
    unit.iCurvesHandled = 40000;
    dialog()->addInfo(unit);
    const QVariant closed = QStringLiteral("The remote host closed the connection");
    dialog()->addErrors({ContextError(TRANSFER_WARNING_PLAIN_FALLBACK, -1, QStringLiteral("Press"), press, closed)},
                        {});
    dialog()->showInfo();
    const QString warning = transferErrorText(TRANSFER_WARNING_PLAIN_FALLBACK, {closed});
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Press|10.0.0.4|1|8350|40000")});
    EXPECT_EQ(view->columnSpan(0, InfoModel::COLUMN_TIGHTENING_UNIT), 1);
    EXPECT_EQ(tip(0, InfoModel::COLUMN_NAME), warning);
    EXPECT_TRUE(cell(0, InfoModel::COLUMN_NAME, Qt::DecorationRole).isValid());
    EXPECT_EQ(dialog()->runStateText(), QStringLiteral("DCT_MOT_TRANSFER_FINISHED\nPress (10.0.0.4): ") + warning);
    // The controller's own name is shown as it came, never read as markup.
    const QLabel* state = dialog()->findChild<QLabel*>(QStringLiteral("runState"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->textFormat(), Qt::PlainText);
}

TEST_F(LoadInfoRows, WarningOnceAndTheConnectionErrorPage)
{
    // The warning comes before the summary shows: it stands over the main window.
    QWidget main;
    AppContext::setMainWindow(&main);
    main.show();
    dialog()->setWarning(QStringLiteral("first"));
    dialog()->setWarning(QStringLiteral("curves without results"));
    dialog()->showInfo();
    // Nothing recorded: the connection error page, and the dialog still opens without blocking.
    EXPECT_EQ(dialog()->currentPage(), 1);
    EXPECT_EQ(dialog()->form().stckWdg->currentWidget(), dialog()->form().PageConnectionError);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(asker.warnings, QStringList{QStringLiteral("Kelvo Analyser: curves without results")});
    ASSERT_EQ(asker.boxParents.size(), 1);
    EXPECT_EQ(asker.boxParents.first().data(), &main);
    AppContext::setMainWindow(nullptr);
    dialog()->hide();
    dialog()->addInfo(record(4, 0, QStringLiteral("P"), QStringLiteral("10.0.0.1")));
    EXPECT_EQ(dialog()->currentPage(), 0);
    dialog()->showInfo();
    EXPECT_EQ(asker.warnings.size(), 1);
    EXPECT_EQ(dialog()->form().tabView->model(), dialog()->infoModel());
    // Records of runs with no clearing between them add up.
    dialog()->addInfo(record(5, 0, QStringLiteral("Q"), QStringLiteral("10.0.0.2")));
    EXPECT_EQ(dialog()->getInfoList().size(), 2);
    // The log button only for "-dev".
    EXPECT_FALSE(dialog()->form().pBtnLog->isVisibleTo(dialog()));
}

TEST_F(LoadInfoRows, LogFileOfTheDataFolderOpenedWhenThere)
{
    QTemporaryDir data;
    const QByteArray before = qgetenv("KELVO_DATA_DIR");
    qputenv("KELVO_DATA_DIR", data.path().toUtf8());
    dialog()->openLog();
    EXPECT_TRUE(asker.opened.isEmpty());
    QFile log(data.filePath(QStringLiteral("loading_result.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    dialog()->form().pBtnLog->click();
    ASSERT_EQ(asker.opened.size(), 1);
    EXPECT_EQ(asker.opened.at(0).toLocalFile(), log.fileName());
    if (before.isEmpty())
        qunsetenv("KELVO_DATA_DIR");
    else
        qputenv("KELVO_DATA_DIR", before);
}

TEST_F(LoadInfoRows, StorageThreadWritesWhileTheTableIsRead)
{
    dialog()->addInfo(record(1, 0, QStringLiteral("P"), QStringLiteral("10.0.0.1")));
    dialog()->showInfo();
    std::unique_ptr<QThread> thread(QThread::create([] {
        for (int unit = 1; unit <= 200; ++unit)
            dialog()->addInfo(record(1, unit, QStringLiteral("P"), QStringLiteral("10.0.0.1")));
        dialog()->addErrors({ContextError(17, -1, QStringLiteral("P"), QStringLiteral("10.0.0.1"))}, {});
    }));
    thread->start();
    // The view reads rows while they come in.
    while (!thread->isFinished()) {
        InfoModel* model = dialog()->infoModel();
        for (int row = 0; row < model->rowCount(); row += 17)
            (void)model->data(model->index(row, InfoModel::COLUMN_RESULTS));
    }
    thread->wait();
    const QList<sLoadInfo> kept = dialog()->getInfoList();
    ASSERT_EQ(kept.size(), 201);
    for (const sLoadInfo& info : kept)
        EXPECT_EQ(info.transferErrors.value(17).size(), 1) << info.iTuId;
}

TEST(InfoModelTexts, ErrorCodesAndPathChanges)
{
    const struct {
        int code;
        const char* text;
    } codes[] = {{0, "DCT_MOT_NO_ERROR"},
                 {2, "DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER"},
                 {15, "DCT_MOT_CANCEL_BY_USER"},
                 {16, "DCT_MOT_UNKNOWN_ERROR"},
                 {1, ""},
                 {99, ""}};
    for (const auto& c : codes)
        EXPECT_EQ(InfoModel::errorCodeText(c.code), QLatin1String(c.text)) << c.code;

    const QStringList location = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("P")};
    const struct {
        const char* name;
        QStringList oldPath;
        QStringList newPath;
        QString controller;
        bool differs;
    } paths[] = {
        {"no old path", {}, location, QStringLiteral("P"), false},
        {"same place and name", location, location, QStringLiteral("P"), false},
        {"another working area",
         location,
         {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("X")},
         QStringLiteral("P"),
         true},
        {"renamed", location, location, QStringLiteral("Q"), true},
    };
    for (const auto& p : paths)
        EXPECT_EQ(InfoModel::pathDiffers(p.oldPath, p.newPath, p.controller), p.differs) << p.name;
}

} // namespace loadinfodialogtest
