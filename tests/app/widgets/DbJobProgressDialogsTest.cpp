// The progress dialogs of the database jobs: the tree-loading counts, the copy counts, the deletion's estimate of
// the time left, and how each dialog turns closing into a stop request and ends with its job.
#include "WidgetsTestSupport.h"

#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/DbJobProgressText.h"
#include "widgets/DeletionTimeEstimate.h"
#include "widgets/LoadingWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTranslator>

namespace dbjobprogresstest {

namespace {

using widgetstest::ensureWidgetsApplication;

QString line(const char* label, const QString& value)
{
    return QStringLiteral("<span style=\"color: #D42B1E;\">") + QLatin1String(label) + QStringLiteral("</span>")
           + value;
}

const QString kHead = QStringLiteral("<html><head>  <meta content=\"text/html; charset=ISO-8859-1\" "
                                     "http-equiv=\"content-type\">  <title></title></head><body style=\" "
                                     "font-family:'MS Shell Dlg 2'; font-style:normal; font-size:11pt;\">");
const QString kTail = QStringLiteral("</body></html>");

TEST(DbJobProgressText, TreeCountsOneLineEachWithoutABreakAfterTheLast)
{
    const int counts[ELT_COUNT] = {1, -1, 3, 5};
    EXPECT_EQ(DbJobProgressText::treeLoadingText(counts),
              kHead + line("Factories: ", "1") + "<br>" + line("Assembly lines: ", "0") + "<br>"
                  + line("Working areas: ", "3") + "<br>" + line("Controllers: ", "5") + kTail);
}

TEST(DbJobProgressText, CopyCountsShowFourTablesEachEndingInABreak)
{
    int handled[TABLE_COUNT] = {};
    int toHandle[TABLE_COUNT] = {};
    handled[TABLE_RESULTS] = 30;
    toHandle[TABLE_RESULTS] = 120;
    handled[TABLE_CONTROLLERS] = 1;
    toHandle[TABLE_CONTROLLERS] = 2;
    handled[TABLE_TOOLS] = 7;
    toHandle[TABLE_TOOLS] = 9;
    // Tables that are counted but not shown.
    handled[TABLE_PSET_INFO] = 55;
    toHandle[TABLE_FACTORY] = 66;
    EXPECT_EQ(DbJobProgressText::copyText(handled, toHandle),
              kHead + line("Controllers: ", "1/2<br>") + line("Curves: ", "0/0<br>") + line("Results: ", "30/120<br>")
                  + line("Tool results: ", "7/9<br>") + kTail);
    // A total the job has not counted yet is negative: the count stands alone, never "0/-1".
    toHandle[TABLE_TOOLS] = -1;
    handled[TABLE_TOOLS] = 0;
    toHandle[TABLE_CURVES_RESULTS] = -1;
    handled[TABLE_CURVES_RESULTS] = 12;
    EXPECT_EQ(DbJobProgressText::copyText(handled, toHandle),
              kHead + line("Controllers: ", "1/2<br>") + line("Curves: ", "12<br>") + line("Results: ", "30/120<br>")
                  + line("Tool results: ", "0<br>") + kTail);
}

// The lines laid out for the largest counts they reach: a count of a line with a total as long as the longer of
// the two, the total as it is, a count without a total as it is, each digit the one given.
TEST(DbJobProgressText, CopyLinesLaidOutForTheLargestCountsTheyReach)
{
    const struct {
        const char* what;
        int handled[4]; // controllers, curves, results, tool rows
        int toHandle[4];
        const char* lines[4];
    } cases[] = {
        {"nothing counted", {0, 0, 0, 0}, {0, 0, 0, 0}, {"8/8", "8/8", "8/8", "8/8"}},
        {"counts below their totals", {1, 12, 30, 7}, {10, 4000, 120, 9}, {"88/88", "8888/8888", "888/888", "8/8"}},
        {"no totals yet", {2, 12, 0, 655057}, {10, -1, -1, -1}, {"88/88", "88", "8", "888888"}},
        {"a count past its total",
         {3, 1500, 226551, 655057},
         {2, 999, 415637, 831274},
         {"8/8", "8888/888", "888888/888888", "888888/888888"}},
        {"the largest",
         {INT_MAX, 0, INT_MAX, 1},
         {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
         {"8888888888/8888888888", "8888888888/8888888888", "8888888888/8888888888", "8888888888/8888888888"}},
    };
    const TypeImportExportTable tables[] = {TABLE_CONTROLLERS, TABLE_CURVES_RESULTS, TABLE_RESULTS, TABLE_TOOLS};
    for (const auto& c : cases) {
        int handled[TABLE_COUNT] = {};
        int toHandle[TABLE_COUNT] = {};
        for (int i = 0; i < 4; ++i) {
            handled[tables[i]] = c.handled[i];
            toHandle[tables[i]] = c.toHandle[i];
        }
        // Tables that are counted but not shown change nothing.
        handled[TABLE_PSET_INFO] = 123456789;
        EXPECT_EQ(DbJobProgressText::copyTextLaidOut(handled, toHandle, QLatin1Char('8')),
                  kHead + line("Controllers: ", QLatin1String(c.lines[0]) + "<br>")
                      + line("Curves: ", QLatin1String(c.lines[1]) + "<br>")
                      + line("Results: ", QLatin1String(c.lines[2]) + "<br>")
                      + line("Tool results: ", QLatin1String(c.lines[3]) + "<br>") + kTail)
            << c.what;
    }
}

// The box as wide as its lines at the largest counts they reach, whatever the figures: in the label's own font,
// no count up to a line's total (each of the figures made of one digit, and others) makes its text wider than the
// box leaves the lines; the box never gets narrower as the figures grow, and its label is as wide.
TEST(DbJobProgressText, TheBoxIsAsWideAsItsLinesAtTheLargestCounts)
{
    ensureWidgetsApplication();
    ControllersDbLoadingWheelImportExport box;
    box.showTitleAndAbort(QStringLiteral("Archive"));
    const QFont font = box.messageLabel()->font();
    const int totals[] = {0, 9, 10, 415637, 831274, 1000000, 99999999, INT_MAX};
    int before = 0;
    for (const int total : totals) {
        SCOPED_TRACE(total);
        int handled[TABLE_COUNT] = {};
        int toHandle[TABLE_COUNT] = {};
        for (const TypeImportExportTable table :
             {TABLE_CONTROLLERS, TABLE_CURVES_RESULTS, TABLE_RESULTS, TABLE_TOOLS}) {
            toHandle[table] = total;
            box.onNbDataCountChange(table, total);
        }
        box.onNbDataChange(TABLE_RESULTS, total / 3);
        ASSERT_GE(box.minimumWidth(), before);
        before = box.minimumWidth();
        EXPECT_GE(box.width(), box.minimumWidth());
        // What the label leaves for its text: the box's width less the margins of the title on either side.
        const int room = box.minimumWidth() - 2 * LoadingWheel::kTextMargin;
        QList<int> counts{0, 1, total / 7, total / 3, total - 1, total};
        for (char digit = '1'; digit <= '9'; ++digit) {
            const QString same = QString(QString::number(total).size(), QLatin1Char(digit));
            if (same.toLongLong() <= total)
                counts << same.toInt();
        }
        for (const int count : counts) {
            if (count < 0)
                continue;
            for (const TypeImportExportTable table :
                 {TABLE_CONTROLLERS, TABLE_CURVES_RESULTS, TABLE_RESULTS, TABLE_TOOLS})
                handled[table] = count;
            EXPECT_LE(DbJobProgressText::textWidth(DbJobProgressText::copyText(handled, toHandle), font), room)
                << count;
            QLabel label;
            label.setFont(font);
            label.setTextFormat(Qt::RichText);
            label.setText(DbJobProgressText::copyText(handled, toHandle));
            EXPECT_LE(label.sizeHint().width(), room) << count << " as a label lays it out";
        }
    }
}

TEST(DbJobProgressText, DurationsAsHoursMinutesSecondsWrappingAtADay)
{
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = {{0, "00:00:00"},        {-5000, "00:00:00"},          {999, "00:00:00"},      {90000, "00:01:30"},
                 {3599999, "00:59:59"},  {3600000, "01:00:00"},        {86399000, "23:59:59"}, {86400000, "00:00:00"},
                 {90061000, "01:01:01"}, {qint64(1) << 40, "19:53:47"}};
    for (const auto& c : cases)
        EXPECT_EQ(DbJobProgressText::durationText(c.ms), QLatin1String(c.text)) << c.ms;
}

TEST(DeletionTimeEstimate, GrowsAtOnceShrinksBeyondAFifthAndIsShownFromTwoPercent)
{
    struct Case {
        const char* what;
        qint64 before;
        bool validBefore;
        int value;
        int maxValue;
        qint64 elapsed;
        qint64 after;
        bool validAfter;
    };
    const Case cases[] = {
        {"10 % after 10 s", 0, false, 100, 1000, 10000, 100000, true},
        {"1 %: computed, not shown", 0, false, 10, 1000, 10000, 1000000, false},
        {"2 %: shown", 0, false, 20, 1000, 10000, 500000, true},
        {"3 %", 0, false, 30, 1000, 3000, 100000, true},
        {"a drop of a tenth is kept", 100000, true, 100, 1000, 9000, 100000, true},
        {"a drop of a fifth exactly is kept", 100000, true, 100, 1000, 8000, 100000, true},
        {"a drop beyond a fifth replaces", 100000, true, 100, 1000, 7900, 79000, true},
        {"a rise replaces", 100000, true, 100, 1000, 10100, 101000, true},
        {"nothing deleted: 0 replaces, the flag stays", 100000, true, 0, 1000, 5000, 0, true},
        {"nothing deleted over nothing", 0, false, 0, 1000, 5000, 0, false},
        {"no total yet: unchanged", 100000, true, 100, 0, 5000, 100000, true},
        // 64-bit products: value x 100 and max x elapsed overflow an int.
        {"large deletion", 0, false, 50000000, 2000000000, 60000, 2400000, true},
    };
    for (const Case& c : cases) {
        DeletionTimeEstimate estimate;
        // The starting state reached through the operation itself: 10 % done in a tenth of the time.
        if (c.before > 0)
            estimate.compute(100, 1000, c.before / 10);
        ASSERT_EQ(estimate.estimatedTime(), c.before) << c.what;
        ASSERT_EQ(estimate.isValid(), c.validBefore) << c.what;
        estimate.compute(c.value, c.maxValue, c.elapsed);
        EXPECT_EQ(estimate.estimatedTime(), c.after) << c.what;
        EXPECT_EQ(estimate.isValid(), c.validAfter) << c.what;
    }
    DeletionTimeEstimate estimate;
    estimate.compute(100, 1000, 10000);
    EXPECT_EQ(estimate.remaining(10000), 90000);
    EXPECT_EQ(estimate.remaining(100000), 0);
    EXPECT_EQ(estimate.remaining(250000), 0);
}

TEST(ControllersDBLoadingWheel, CountsEachKindFromItsRunningIndex)
{
    ensureWidgetsApplication();
    QPointer<ControllersDBLoadingWheel> wheel = new ControllersDBLoadingWheel(nullptr);
    EXPECT_TRUE(wheel->abortButton()->isHidden());
    EXPECT_EQ(wheel->messageLabel()->textFormat(), Qt::RichText);
    wheel->percentage(3, 10);
    wheel->setBusyMode();
    EXPECT_EQ(wheel->progressBar()->maximum(), 0);
    EXPECT_EQ(wheel->progressBar()->minimum(), 0);

    wheel->onLoadedElementsProgression(ELT_CONTROLLER, 8);
    wheel->launch();
    EXPECT_TRUE(wheel->isVisible());
    // A sign that the tree is being read, which leaves the keyboard to the window that has it.
    EXPECT_EQ(wheel->windowModality(), Qt::NonModal);
    EXPECT_TRUE(wheel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(wheel->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(wheel->loadedCount(ELT_CONTROLLER), -1) << "launch() forgets the former counts";
    wheel->onLoadedElementsProgression(ELT_FACTORY, 0);
    const QString first = wheel->messageLabel()->text();
    EXPECT_TRUE(first.contains(line("Factories: ", "1<br>"))) << first.toStdString();
    // The kinds none of which was read yet read 0, never "-1".
    EXPECT_TRUE(first.contains(line("Assembly lines: ", "0<br>"))) << first.toStdString();
    EXPECT_TRUE(first.contains(line("Working areas: ", "0<br>"))) << first.toStdString();
    EXPECT_TRUE(first.contains(line("Controllers: ", "0</body>"))) << first.toStdString();

    wheel->onLoadedElementsProgression(ELT_WORKING_AREA, 2);
    wheel->onLoadedElementsProgression(ELT_CONTROLLER, 4);
    const QString later = wheel->messageLabel()->text();
    EXPECT_TRUE(later.contains(line("Working areas: ", "3<br>"))) << later.toStdString();
    EXPECT_TRUE(later.contains(line("Controllers: ", "5</body>"))) << later.toStdString();
    // A kind the tree never sends changes nothing.
    wheel->onLoadedElementsProgression(static_cast<TypeEltCtrlProgression>(4), 1);
    wheel->onLoadedElementsProgression(static_cast<TypeEltCtrlProgression>(-1), 1);
    EXPECT_EQ(wheel->messageLabel()->text(), later);

    // Its own setText leaves the width as it is.
    const int width = wheel->minimumWidth();
    wheel->setText(QString(80, QLatin1Char('W')));
    EXPECT_EQ(wheel->minimumWidth(), width);
    EXPECT_EQ(wheel->messageLabel()->text(), QString(80, QLatin1Char('W')));
    wheel->ondestroy();
    EXPECT_TRUE(wheel.isNull());
}

// The counts of a tree built on its worker arrive queued, many in one batch: none is drawn while the batch is
// read (each drawing held the loop), and the loop then draws the last.
TEST(ControllersDBLoadingWheel, ABatchOfCountsIsDrawnByTheLoopAfterIt)
{
    ensureWidgetsApplication();
    QPointer<ControllersDBLoadingWheel> wheel = new ControllersDBLoadingWheel(nullptr);
    wheel->launch();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wheel.data()));
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return QObject::eventFilter(watched, event);
        }
    } counter;
    QLabel* label = wheel->messageLabel();
    label->installEventFilter(&counter);
    for (int index = 0; index < 40; ++index)
        wheel->onLoadedElementsProgression(ELT_CONTROLLER, index);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(label->text().contains(line("Controllers: ", "40</body>"))) << label->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 5000));
    label->removeEventFilter(&counter);
    wheel->ondestroy();
}

TEST(ControllersDBLoadingWheel, TheWindowsDialogFontAliasDrawsWithTheDefaultFont)
{
    ensureWidgetsApplication();
    const QString alias = QLatin1String(DbJobProgressText::fontAlias());
    if (QFontDatabase().families().contains(alias, Qt::CaseInsensitive))
        GTEST_SKIP() << "the system has a font of that name";
    ControllersDBLoadingWheel wheel(nullptr);
    const QString family = QFontInfo(QApplication::font()).family();
    EXPECT_EQ(QFontInfo(QFont(alias)).family(), family);
    // The progress text itself draws with it.
    const int counts[ELT_COUNT] = {1, 1, 1, 1};
    QTextDocument document;
    document.setHtml(DbJobProgressText::treeLoadingText(counts));
    EXPECT_EQ(QFontInfo(document.begin().begin().fragment().charFormat().font()).family(), family);
}

TEST(ControllersDbLoadingWheelImportExport, FormCountsAndClosingAsksTheJobToStop)
{
    ensureWidgetsApplication();
    QPointer<ControllersDbLoadingWheelImportExport> dialog = new ControllersDbLoadingWheelImportExport(nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("ControllersDbLoadingWheelImportExport"));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // Opaque: a translucent window is black where nothing is drawn on a desktop without a compositor.
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(dialog->size(), QSize(358, 126));
    EXPECT_EQ(dialog->maximumSize(), QSize(500, 254));
    EXPECT_EQ(dialog->transferMode(), -1);
    EXPECT_EQ(dialog->messageLabel()->property("lblType").toString(), QStringLiteral("wheelInfo"));
    EXPECT_EQ(dialog->progressBar()->maximum(), 0);
    // Its first paint, before the job has counted anything: no line reads "0/0".
    for (const char* label : {"Controllers: ", "Curves: ", "Results: ", "Tool results: "})
        EXPECT_TRUE(dialog->messageLabel()->text().contains(line(label, "0<br>"))) << label;
    auto* abort = dialog->findChild<QPushButton*>(QStringLiteral("pBtnAbort"));
    ASSERT_NE(abort, nullptr);
    EXPECT_TRUE(abort->isHidden());

    QSignalSpy stops(dialog.data(), &ControllersDbLoadingWheelImportExport::sg_closeRequest);
    dialog->setTransfertMode(TRANSFER_EXPORT);
    EXPECT_EQ(dialog->transferMode(), TRANSFER_EXPORT);
    dialog->onNbDataCountChange(TABLE_TOOLS, 9);
    dialog->launch();
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->onNbDataCountChange(TABLE_RESULTS, 120);
    dialog->onNbDataChange(TABLE_RESULTS, 30);
    const QString text = dialog->messageLabel()->text();
    EXPECT_TRUE(text.contains(line("Results: ", "30/120<br>"))) << text.toStdString();
    // A total the job has not told yet is not shown as one of nothing to copy.
    for (const char* label : {"Controllers: ", "Curves: "})
        EXPECT_TRUE(text.contains(line(label, "0<br>"))) << label;
    EXPECT_TRUE(text.contains(line("Tool results: ", "0<br>"))) << "launch() cleared the counts";
    dialog->onNbDataChange(TABLE_PSET_INFO, 3);
    dialog->onNbDataChange(static_cast<TypeImportExportTable>(TABLE_COUNT), 3);
    EXPECT_EQ(dialog->messageLabel()->text(), text);

    // Each Escape asks once; the dialog stays until the job's end.
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    EXPECT_EQ(stops.count(), 2);
    EXPECT_TRUE(dialog->isVisible());
    dialog->percentage(4, 8);
    EXPECT_EQ(dialog->progressBar()->value(), 4);
    dialog->onAbort();
    EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("DCT_MOT_ABORT"));
    EXPECT_EQ(dialog->progressBar()->maximum(), 0);
    EXPECT_EQ(dialog->progressBar()->value(), -1);
    dialog->ondestroy();
    EXPECT_TRUE(dialog.isNull());
}

// Each job's box shown as its caller shows it, before the job has told anything: its lines are there, with the
// counts known so far, from the first paint (a job's first count may come long after the box is shown); a total not
// told yet is none known, not one of nothing to copy.
TEST(DbJobProgressBoxes, EachBoxShowsItsLinesBeforeTheJobsFirstCount)
{
    ensureWidgetsApplication();
    const int noneReported[ELT_COUNT] = {-1, -1, -1, -1};
    const int none[TABLE_COUNT] = {};
    int notTold[TABLE_COUNT];
    std::fill(std::begin(notTold), std::end(notTold), -1);
    const struct {
        const char* name;
        std::function<QDialog*()> show;
        QString lines;
    } boxes[] = {
        {"controllers tree read",
         [] {
             auto* wheel = new ControllersDBLoadingWheel(nullptr);
             wheel->setBusyMode();
             wheel->launch();
             return wheel;
         },
         DbJobProgressText::treeLoadingText(noneReported)},
        {"controller export",
         [] {
             auto* box = new ControllersDbLoadingWheelImportExport(nullptr);
             box->setTransfertMode(TRANSFER_EXPORT);
             box->show();
             return box;
         },
         DbJobProgressText::copyText(none, notTold)},
        {"archive",
         [] {
             auto* box = new ControllersDbLoadingWheelImportExport(nullptr);
             box->setTransfertMode(TRANSFER_ARCHIVE);
             box->showTitleAndAbort(QStringLiteral("Archive"));
             box->show();
             return box;
         },
         DbJobProgressText::copyText(none, notTold)},
    };
    for (const auto& made : boxes) {
        SCOPED_TRACE(made.name);
        QPointer<QDialog> box = made.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
        const auto* label = box->findChild<QLabel*>(QStringLiteral("lblMSG"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), made.lines);
        delete box;
    }
}

// The deletion dialog with the elapsed time set by the test.
class TimedDeleteDialog : public ControllersDbLoadingWheelDelete {
public:
    qint64 elapsed = 0;

protected:
    qint64 elapsedMs() const override { return elapsed; }
};

TEST(ControllersDbLoadingWheelDelete, FormAndAbortDisplay)
{
    ensureWidgetsApplication();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    QPointer<ControllersDbLoadingWheelDelete> dialog = new ControllersDbLoadingWheelDelete(nullptr);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("ControllersDbLoadingWheelDelete"));
    EXPECT_EQ(dialog->size(), QSize(411, 126));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wait"));
    EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("Estimated time remaining"));
    EXPECT_EQ(dialog->abortButton()->text(), QStringLiteral("Abort"));
    for (QLabel* label : {dialog->messageLabel(), dialog->timeLabel()}) {
        EXPECT_EQ(label->property("lblType").toString(), QStringLiteral("wheelInfo"));
        EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #D42B1E;"));
    }
    EXPECT_EQ(dialog->timeLabel()->movie(), dialog->waitingMovie());
    EXPECT_FALSE(dialog->abortButton()->isHidden());
    EXPECT_FALSE(dialog->estimateTimer()->isActive());

    QSignalSpy aborts(dialog.data(), &ControllersDbLoadingWheelDelete::sg_abort);
    QSignalSpy closes(dialog.data(), &ControllersDbLoadingWheelDelete::sg_closeRequest);
    dialog->launch();
    dialog->onSetMaxValue(50);
    dialog->onSetValue(10);
    EXPECT_EQ(dialog->progressBar()->maximum(), 50);
    EXPECT_EQ(dialog->progressBar()->value(), 10);
    QTest::mouseClick(dialog->abortButton(), Qt::LeftButton);
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_EQ(closes.count(), 0);
    EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("DCT_MOT_ABORT"));
    EXPECT_EQ(dialog->progressBar()->maximum(), 0);
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
    dialog->ondestroy();
    EXPECT_TRUE(dialog.isNull());
}

TEST(ControllersDbLoadingWheelDelete, EstimateAfterAPauseThenTimeLeftEverySecond)
{
    ensureWidgetsApplication();
    TimedDeleteDialog dialog;
    dialog.show();
    dialog.onSetMaxValue(1000);
    EXPECT_TRUE(dialog.estimateTimer()->isActive());
    EXPECT_EQ(dialog.estimateTimer()->interval(), 5000);

    // 1 %: estimated but not shown, the animation stays.
    dialog.onSetValue(10);
    dialog.elapsed = 10000;
    dialog.onComputeEstimated();
    EXPECT_FALSE(dialog.estimateTimer()->isActive());
    EXPECT_FALSE(dialog.estimate().isValid());
    EXPECT_EQ(dialog.estimate().estimatedTime(), 1000000);
    dialog.onDisplay();
    EXPECT_EQ(dialog.timeLabel()->movie(), dialog.waitingMovie());

    // 10 % at 10 s: 100 s in all, 1:30 left.
    dialog.onSetValue(100);
    EXPECT_TRUE(dialog.estimateTimer()->isActive());
    dialog.onComputeEstimated();
    EXPECT_EQ(dialog.estimate().estimatedTime(), 100000);
    EXPECT_TRUE(dialog.estimate().isValid());
    dialog.onDisplay();
    EXPECT_EQ(dialog.timeLabel()->movie(), nullptr);
    EXPECT_EQ(dialog.waitingMovie()->state(), QMovie::NotRunning);
    EXPECT_EQ(dialog.timeLabel()->text(), QStringLiteral("00:01:30"));
    dialog.elapsed = 100500;
    dialog.onDisplay();
    EXPECT_EQ(dialog.timeLabel()->text(), QStringLiteral("00:00:00"));
}

TEST(ControllersDbLoadingWheelDelete, ReportsFasterThanThePausePostponeTheEstimate)
{
    ensureWidgetsApplication();
    TimedDeleteDialog dialog;
    // Reports a quarter of a pause shortened to 500 ms apart, for longer than a pause in all, with no event handled
    // between them (however long the scheduler keeps this thread away, no timer can end a pause meanwhile): each
    // report starts the pause again, so that the events handled right after the last one bring no estimate, where
    // the pause begun with the total would have ended long before.
    const int pauseMs = 500;
    dialog.setEstimateDelayMs(pauseMs);
    dialog.onSetMaxValue(1000);
    QSignalSpy estimates(dialog.estimateTimer(), &QTimer::timeout);
    QElapsedTimer reporting;
    reporting.start();
    for (int value = 1; value <= 6; ++value) {
        QThread::msleep(pauseMs / 4);
        dialog.onSetValue(value * 10);
    }
    ASSERT_GT(reporting.elapsed(), pauseMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(estimates.count(), 0);
    dialog.elapsed = 10000;
    EXPECT_TRUE(estimates.wait(5000));
    EXPECT_EQ(estimates.count(), 1);
    EXPECT_TRUE(dialog.estimate().isValid());
    EXPECT_FALSE(dialog.estimateTimer()->isActive()) << "one estimate per pause";
}

// Every wait box with an abort button: Escape, or the window's close request, does what a click on the button
// does (the job is asked to stop once, through the signal its job hears, the box says so and stays until the job's
// end); a box that cannot be stopped stays as it was, with nothing asked.
TEST(WaitBoxes, EscapeDoesWhatAbortDoesAndABoxThatCannotBeStoppedStays)
{
    ensureWidgetsApplication();
    struct Box {
        const char* name;
        std::function<QDialog*()> make;
        bool stoppable;
        const char* stop;
    };
    const Box boxes[] = {
        {"wait box with abort (a view's export or loading)", [] { return new LoadingWheel(nullptr, true); }, true,
         SIGNAL(sg_abort())},
        {"deletion", [] { return new ControllersDbLoadingWheelDelete(nullptr); }, true, SIGNAL(sg_abort())},
        {"archive",
         [] {
             auto* box = new ControllersDbLoadingWheelImportExport(nullptr);
             box->setTransfertMode(TRANSFER_ARCHIVE);
             box->showTitleAndAbort(QStringLiteral("Archive"));
             return box;
         },
         true, SIGNAL(sg_closeRequest())},
        {"wait box without abort", [] { return new LoadingWheel(nullptr, false); }, false, SIGNAL(sg_abort())},
        {"tree loading", [] { return new ControllersDBLoadingWheel(nullptr); }, false, SIGNAL(sg_abort())},
    };
    const struct {
        const char* name;
        std::function<void(QDialog*)> act;
    } ways[] = {
        {"Abort clicked",
         [](QDialog* box) {
             if (auto* abort = box->findChild<QPushButton*>(QStringLiteral("pBtnAbort")); abort && abort->isVisible())
                 QTest::mouseClick(abort, Qt::LeftButton);
         }},
        {"Escape", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close request", [](QDialog* box) { box->close(); }},
    };
    for (const Box& made : boxes)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(made.name) + ", " + way.name);
            QPointer<QDialog> box = made.make();
            QSignalSpy stops(box.data(), made.stop);
            box->show();
            auto* label = box->findChild<QLabel*>(QStringLiteral("lblMSG"));
            ASSERT_NE(label, nullptr);
            label->setText(QStringLiteral("Working"));
            way.act(box);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(stops.count(), made.stoppable ? 1 : 0);
            EXPECT_EQ(label->text(), made.stoppable ? QStringLiteral("DCT_MOT_ABORT") : QStringLiteral("Working"));
            EXPECT_EQ(box->result(), 0);
            delete box;
        }
}

} // namespace

} // namespace dbjobprogresstest
