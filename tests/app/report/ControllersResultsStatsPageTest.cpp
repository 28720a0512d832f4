// The statistics page offscreen on a copy of the made results file whose statuses a test sets with the sqlite3
// program: the form, the pies and histograms a selection fills, the presets and the coupling of the editors, the
// date, time and number filters, language and format changes.
#include "HeldWriteTransaction.h"
#include "LoadedSettings.h"
#include "OtherProgramTransaction.h"
#include "StatisticsTestSupport.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/HistogramBackgroundGeometry.h"
#include "charts/HistogramGeometry.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ControllersResultsStatsPageForm.h"
#include "report/StatisticsFilters.h"
#include "widgets/HelpButton.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QSemaphore>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <memory>

namespace statspagetest {

namespace {

// The widgets application, made before the first test of the program unless one is made already.
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_report_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
    }
};

const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

// Answers every text with its context and key.
class ContextKeyTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

// The page's text of the key, as the settings' language gives it.
QString pageText(const char* key)
{
    return QCoreApplication::translate("ControllersResultsStatsPage", key);
}

// A selection of kind 5 (a tightening unit), as the controllers tree hands it.
sSelectionItem unit(int controller, int tightening)
{
    sSelectionItem item;
    item.iType = 5;
    item.vPath = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), controller, tightening};
    return item;
}

// The page on a copy of the made file in which controller 1's unit 1 holds 3 OK, 1 NOK and 2 loosening results
// (numbers 1 to 6) and nothing counted else, its unit 2 only loosening results, and controller 2's unit 1 2 OK and
// 1 NOK results of the PSet of its result 1 and only loosening and batch results else.
class StatsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_settings = std::make_unique<apptest::LoadedSettings>();
        m_file = statstest::copyOfMade(m_folder);
        const QString unit11 = QStringLiteral("res_cUniqueIdentifier=1 AND res_tuID=1");
        const QString unit21 = QStringLiteral("res_cUniqueIdentifier=2 AND res_tuID=1");
        m_pset = reporttest::sqlite3Value(m_file, QStringLiteral("SELECT res_psetNum FROM Result_table WHERE %1 AND "
                                                                 "res_resNum=1")
                                                      .arg(unit21))
                     .toInt();
        const QStringList three = reporttest::sqlite3Rows(
            m_file,
            QStringLiteral("SELECT res_resNum FROM Result_table WHERE %1 AND res_psetNum=%2 ORDER BY res_resNum "
                           "LIMIT 3")
                .arg(unit21)
                .arg(m_pset));
        ASSERT_EQ(three.size(), 3);
        statstest::sqlite3Exec(
            m_file,
            QStringLiteral(
                "UPDATE Result_table SET res_status=0 WHERE %1; "
                "UPDATE Result_table SET res_status=1 WHERE %1 AND res_resNum IN (1,2,3); "
                "UPDATE Result_table SET res_status=-1 WHERE %1 AND res_resNum=4; "
                "UPDATE Result_table SET res_status=-2 WHERE %1 AND res_resNum IN (5,6); "
                "UPDATE Result_table SET res_status=-2 WHERE res_cUniqueIdentifier=1 AND res_tuID=2; "
                "UPDATE Result_table SET res_status=CASE res_resNum % 3 WHEN 0 THEN -2 WHEN 1 THEN 3 ELSE 4 END "
                "WHERE %2; "
                "UPDATE Result_table SET res_status=1 WHERE %2 AND res_resNum IN (%3,%4); "
                "UPDATE Result_table SET res_status=-1 WHERE %2 AND res_resNum=%5;")
                .arg(unit11, unit21, three[0], three[1], three[2]));
        Datas::getInstance(m_file);
        m_page = std::make_unique<ControllersResultsStatsPage>(nullptr);
        m_page->resize(889, 564);
    }
    void TearDown() override
    {
        m_page.reset();
        Datas::deleteInstance();
        m_settings.reset();
    }

    const ControllersResultsStatsPageForm& form() const { return *m_page->form(); }
    quint64 requests() const { return m_page->queryThread()->lastIssuedToken(); }
    // Waits until every refresh asked has been answered (30 s at most).
    bool refreshed() const
    {
        QElapsedTimer timer;
        timer.start();
        while (m_page->isRefreshing() && timer.elapsed() < 30000)
            QTest::qWait(5);
        return !m_page->isRefreshing();
    }
    QStringList pieLabels() const
    {
        QStringList labels;
        for (const PieItem* item : m_page->pieItems())
            labels << item->label();
        return labels;
    }
    // "number|NOK bar|NOK title|OK bar|OK title" of each histogram.
    QStringList bars() const
    {
        QStringList shown;
        for (const Histogram* histogram : m_page->histograms())
            shown << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(histogram->itsNamedValues.value(QStringLiteral("Pset_Num")).toString())
                         .arg(histogram->barValue(0))
                         .arg(histogram->barTitle(0))
                         .arg(histogram->barValue(1))
                         .arg(histogram->barTitle(1));
        shown.sort();
        return shown;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    QString m_file;
    int m_pset = 0;
    std::unique_ptr<ControllersResultsStatsPage> m_page;
};

} // namespace

// The widgets of the form where the page's code and its style sheet look for them, and the page as made: nothing
// selected, nothing asked of the database, empty pies, no histogram, the number box disabled.
TEST_F(StatsPageTest, FormAsBuiltAndThePageBeforeASelection)
{
    const struct {
        const char* name;
        const char* className;
        const char* text;
    } widgets[] = {
        {"tabWdgResultsStats", "QTabWidget", nullptr},
        {"tabResultsStats", "QWidget", nullptr},
        {"label", "QLabel", "DCT_MOT_GLOBAL_DATA"},
        {"label_2", "QLabel", "DCT_MOT_TIGTENING_STAT"},
        {"pieChartResultsByController", "PieChart", nullptr},
        {"pieChartPercentResultsByController", "PieChart", nullptr},
        {"legendlblOK", "LegendLabel", "DCT_MOT_TIGHTENING_OK"},
        {"legendlblNOK", "LegendLabel", "DCT_MOT_TIGHTENING_NOT_OK"},
        {"legendlblLoosening", "LegendLabel", "DCT_MOT_RUN_REVERSE"},
        {"LegendlblBatchIncr", "LegendLabel", "DCT_MOT_BATCH_INCREMENT_SZ15"},
        {"LegendlblBatchDecr", "LegendLabel", "DCT_MOT_BATCH_DECREMENT_SZ15"},
        {"legendlblPercentOK", "LegendLabel", "DCT_MOT_TIGHTENING_OK"},
        {"legendlblPercentNOK", "LegendLabel", "DCT_MOT_TIGHTENING_NOT_OK"},
        {"groupBox_3", "QGroupBox", "DCT_MOT_DATE"},
        {"groupBox_4", "QGroupBox", "DCT_MOT_TIME"},
        {"cBxApplyDatePie", "QCheckBox", "DCT_MOT_APPLY"},
        {"dtEdtStartPie", "QDateTimeEdit", nullptr},
        {"tEdtEndPie", "QTimeEdit", nullptr},
        {"tabPsetStats", "QWidget", nullptr},
        {"scrollArea", "QScrollArea", nullptr},
        {"histogramsContents", "HistogramBackground", nullptr},
        {"legendlblPsetNOK", "LegendLabel", "DCT_MOT_TIGHTENING_NOT_OK"},
        {"legendlblPsetOK", "LegendLabel", "DCT_MOT_TIGHTENING_OK"},
        {"gBxPsetNumFilter", "QGroupBox", "DCT_MOT_NUMBER_FILTER"},
        {"lblPset", "QLabel", "DCT_MOT_PSET"},
        {"ledtNumbersList", "QLineEdit", nullptr},
        {"pBtnHelp", "HelpButton", "?"},
        {"cBxFilterApplyNumber", "QCheckBox", "DCT_MOT_APPLY"},
        {"groupBox", "QGroupBox", "DCT_MOT_DATE"},
        {"lblStart", "QLabel", "DCT_MOT_START"},
        {"lblEnd_2", "QLabel", "DCT_MOT_END"},
        {"cBxApplyTime", "QCheckBox", "DCT_MOT_APPLY"},
    };
    for (const auto& w : widgets) {
        const QWidget* widget = m_page->findChild<QWidget*>(QLatin1String(w.name));
        ASSERT_NE(widget, nullptr) << w.name;
        EXPECT_STREQ(widget->metaObject()->className(), w.className) << w.name;
        if (!w.text)
            continue;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (auto* legend = qobject_cast<const LegendLabel*>(widget))
            text = legend->itemText();
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            text = box->title();
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        EXPECT_EQ(text, pageText(w.text)) << w.name;
    }
    EXPECT_EQ(m_page->objectName(), QStringLiteral("ControllersResultsStatsPage"));
    // The settings' English texts.
    EXPECT_EQ(form().tabWdgResultsStats->tabText(0), QStringLiteral("Results statistics"));
    EXPECT_EQ(form().tabWdgResultsStats->tabText(1), QStringLiteral("PSet statistics"));
    EXPECT_EQ(form().tabWdgResultsStats->currentIndex(), 0);
    EXPECT_EQ(form().label->property("lblType").toString(), QStringLiteral("bigTransparentLabel"));
    EXPECT_EQ(form().lblStart_3->property("lblType").toString(), QStringLiteral("minitransparentLabel"));
    EXPECT_EQ(form().tabPsetStats->property("wdgType").toString(), QStringLiteral("dialogWidget"));
    EXPECT_EQ(form().histogramsContents->topMargin(), 40);
    EXPECT_EQ(form().histogramsContents->bottomMargin(), 40);
    // The percentage scale carries its numbers in the left margin, the widest of them whole, the histograms
    // right of them.
    EXPECT_TRUE(form().histogramsContents->scaleLabelsShown());
    const int widest = form().histogramsContents->fontMetrics().horizontalAdvance(QStringLiteral("100%"));
    EXPECT_GE(form().histogramsContents->leftMargin() - HistogramBackgroundGeometry::kLabelGap, widest);
    EXPECT_EQ(form().histogramLayout->contentsMargins().left(), form().histogramsContents->leftMargin());
    EXPECT_EQ(form().legendlblLoosening->itemColor(), QColor(0, 0, 255));
    EXPECT_TRUE(form().dtEdtEnd->calendarPopup());
    EXPECT_EQ(form().dtEdtStart->displayFormat(), (*m_settings)->getDateFormat());
    EXPECT_EQ(form().tEdtStart->displayFormat(), (*m_settings)->getTimeFormat());
    for (const QComboBox* combo : {form().cboIntervalTypePie, form().cboIntervalType}) {
        ASSERT_EQ(combo->count(), 9);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("Custom"));
        EXPECT_EQ(combo->itemText(6), QStringLiteral("Last month"));
        EXPECT_EQ(combo->currentIndex(), 0);
    }
    // The pie items in the charts' order, with their colours (the percent OK one (2, 255, 0)).
    const QList<QColor> colours = {QColor(0, 255, 0),  QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                                   QColor(255, 85, 0), QColor(2, 255, 0), QColor(255, 0, 0)};
    const QList<PieItem*> items = m_page->pieItems();
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i)->color(), colours.at(i)) << i;
        EXPECT_EQ(items.at(i)->value(), 0.0) << i;
    }
    EXPECT_EQ(form().pieChartResultsByController->items(), items.mid(0, 5));
    EXPECT_EQ(form().pieChartPercentResultsByController->items(), items.mid(5));
    EXPECT_EQ(m_page->selectionType(), 0);
    EXPECT_TRUE(m_page->selectionValues().isEmpty());
    EXPECT_TRUE(m_page->histograms().isEmpty());
    EXPECT_FALSE(form().cBxFilterApplyNumber->isEnabled());
    EXPECT_TRUE(m_page->resultsFilters().isEmpty());
    EXPECT_TRUE(m_page->psetFilters().isEmpty());
    EXPECT_EQ(requests(), 0u);
}

// The pies of a selection: counts as labels, OK and NOK shares among OK and NOK results only with two decimals,
// 0.00% twice when there is none; the selection kept for the host.
TEST_F(StatsPageTest, PiesOfASelection)
{
    const struct {
        const char* name;
        int controller;
        int tightening;
        QStringList labels;
        double okPercent;
    } cases[] = {
        {"3 OK, 1 NOK, 2 loosening", 1, 1, {"3", "1", "2", "0", "0", "75.00%", "25.00%"}, 75.0},
        {"only loosening", 1, 2, {"0", "0", "50", "0", "0", "0.00%", "0.00%"}, 0.0},
    };
    for (const auto& c : cases) {
        const sSelectionItem item = unit(c.controller, c.tightening);
        m_page->setSelected(item);
        EXPECT_EQ(m_page->selectionType(), 5);
        EXPECT_EQ(m_page->selectionValues(), item.vPath);
        ASSERT_TRUE(refreshed()) << c.name;
        EXPECT_EQ(pieLabels(), c.labels) << c.name;
        EXPECT_DOUBLE_EQ(m_page->pieItems().at(5)->value(), c.okPercent) << c.name;
        // Each chart's total follows its items.
        double total = 0;
        for (const PieItem* item : m_page->pieItems().mid(0, 5))
            total += item->value();
        EXPECT_DOUBLE_EQ(form().pieChartResultsByController->total(), total) << c.name;
    }
    // The loosening count is the sqlite3 program's.
    EXPECT_EQ(
        reporttest::sqlite3Value(m_file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                        "res_cUniqueIdentifier=1 AND res_tuID=2 AND res_status=-2")),
        QStringLiteral("50"));
    // Nothing selected any more: empty labels, zero values.
    m_page->clearSelection();
    EXPECT_EQ(m_page->selectionType(), 0);
    EXPECT_EQ(pieLabels(), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_EQ(m_page->pieItems().at(2)->value(), 0.0);
}

// One histogram per PSet of the unit: 2 OK and 1 NOK give bars of 6667 (OK, 66.67%) and 3333 (NOK, 33.33%) in
// hundredths of a percent, PSets of only loosening and batch results two bars of 0 titled 0.00%; a PSet selected after the unit shows its own only,
// the unit selected again replaces it by the unit's.
TEST_F(StatsPageTest, HistogramsOfThePsets)
{
    m_page->setSelected(unit(2, 1));
    ASSERT_TRUE(refreshed());
    QStringList expected;
    for (int number = 1; number <= 3; ++number)
        expected << (number == m_pset ? QStringLiteral("%1|3333|33.33%|6667|66.67%").arg(number)
                                      : QStringLiteral("%1|0|0.00%|0|0.00%").arg(number));
    EXPECT_EQ(bars(), expected);
    const QList<Histogram*> shown = m_page->histograms();
    ASSERT_EQ(shown.size(), 3);
    for (const Histogram* histogram : shown) {
        const QString number = histogram->itsNamedValues.value(QStringLiteral("Pset_Num")).toString();
        EXPECT_EQ(histogram->title(), QStringLiteral("PSet %1 - 1.0").arg(number));
        EXPECT_EQ(histogram->toolTip(), histogram->title());
        EXPECT_EQ(histogram->itsNamedValues.value(QStringLiteral("Pset_name")).toString(),
                  QStringLiteral("PSet %1 of unit 1").arg(number));
        EXPECT_TRUE(histogram->itsNamedValues.value(QStringLiteral("Pset_date")).toDateTime().isValid());
        EXPECT_EQ(histogram->barColor(0), QColor(255, 0, 0));
        EXPECT_EQ(histogram->barColor(1), QColor(0, 255, 0));
        EXPECT_EQ(histogram->width(), 150);
        EXPECT_EQ(histogram->endScale(), ReportPanelRules::kShareScaleEnd);
    }

    // Shown, each histogram's scale lies on the background's lines: its top on the 100 % line, its base line on
    // the 0 % line.
    form().tabWdgResultsStats->setCurrentIndex(1);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    const HistogramBackground* background = form().histogramsContents;
    const QVector<int> lines = HistogramBackgroundGeometry::lineHeights(
        background->height(), background->topMargin(), background->bottomMargin(), background->percentageScale());
    ASSERT_GE(lines.size(), 2);
    for (const Histogram* histogram : shown) {
        EXPECT_EQ(histogram->y(), lines.last());
        EXPECT_EQ(histogram->y() + static_cast<int>(HistogramGeometry::baseLine(histogram->height())), lines.first());
    }

    sSelectionItem pset = unit(2, 1);
    pset.iType = 10;
    pset.vPath << m_pset;
    m_page->setSelected(pset);
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(bars(), QStringList{QStringLiteral("%1|3333|33.33%|6667|66.67%").arg(m_pset)});
    QPointer<Histogram> psetLevel = m_page->histograms().value(0);
    m_page->setSelected(unit(2, 1));
    ASSERT_TRUE(refreshed());
    EXPECT_TRUE(psetLevel.isNull());
    EXPECT_EQ(bars(), expected);
}

// While a tab's refresh runs, its progress bar shows and follows the share counted; its answer hides it. A factory
// of the file's controllers (both moved into one area) is counted one controller after the other: each bar goes to
// 50 and then to 100.
TEST_F(StatsPageTest, EachTabShowsItsProgressWhileItsRefreshRuns)
{
    statstest::sqlite3Exec(m_file, QStringLiteral("UPDATE Controllers_table SET ctrl_factory='F', "
                                                  "ctrl_assemblyLine='L', ctrl_workingArea='W';"));
    QSemaphore held;
    QSemaphore release;
    std::atomic<bool> holding{true};
    m_page->queryThread()->setRowHook([&](StatisticsQueryThread::Kind, quint64, qint64) {
        if (holding) {
            held.release();
            release.acquire();
        }
    });
    QList<int> results;
    QList<int> psets;
    QObject::connect(form().progressBarResults, &QProgressBar::valueChanged, [&results](int v) { results << v; });
    QObject::connect(form().progressBarPsets, &QProgressBar::valueChanged, [&psets](int v) { psets << v; });
    EXPECT_TRUE(form().progressBarResults->isHidden());
    EXPECT_TRUE(form().progressBarPsets->isHidden());
    sSelectionItem factory;
    factory.iType = 1;
    factory.vPath = {QStringLiteral("F")};
    m_page->setSelected(factory);
    // Held at the first row of the first controller (the results without a unit, counted first, have none): both
    // bars show, below their end.
    ASSERT_TRUE(held.tryAcquire(1, 30000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form().progressBarResults->isHidden());
    EXPECT_FALSE(form().progressBarPsets->isHidden());
    EXPECT_LT(form().progressBarResults->value(), 50);
    m_page->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/statistics-counting.png"));
    form().tabWdgResultsStats->setCurrentIndex(1);
    m_page->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/statistics-psets-counting.png"));
    form().tabWdgResultsStats->setCurrentIndex(0);
    holding = false;
    release.release();
    ASSERT_TRUE(refreshed());
    m_page->queryThread()->setRowHook({});
    // After each unit of each of the two controllers (and their results without a unit): rising to 100, half at
    // the first controller's end.
    for (const QList<int>* steps : {&results, &psets}) {
        EXPECT_TRUE(std::is_sorted(steps->begin(), steps->end()));
        EXPECT_GE(steps->size(), 4);
        EXPECT_TRUE(steps->contains(50));
        EXPECT_EQ(steps->value(steps->size() - 1), 100);
    }
    EXPECT_TRUE(form().progressBarResults->isHidden());
    EXPECT_TRUE(form().progressBarPsets->isHidden());
}

// While the results tab's count runs (held at its first row, on a file nobody else holds), both pies are empty and
// say that they are being read, not the figures of the count before nor "No results"; the count's figures follow.
// "No results" only once a count came back with none; nothing selected, the pies say nothing.
TEST_F(StatsPageTest, APieWaitingForItsCountSaysItIsBeingRead)
{
    m_page->setSelected(unit(1, 1));
    ASSERT_TRUE(refreshed());
    const QStringList counted = {"3", "1", "2", "0", "0", "75.00%", "25.00%"};
    ASSERT_EQ(pieLabels(), counted);
    const auto pieTexts = [this] {
        return QStringList{form().pieChartResultsByController->emptyText(),
                           form().pieChartPercentResultsByController->emptyText()};
    };
    QSemaphore held;
    QSemaphore release;
    std::atomic<bool> holding{true};
    m_page->queryThread()->setRowHook([&](StatisticsQueryThread::Kind kind, quint64, qint64) {
        if (holding && kind == StatisticsQueryThread::ResultsByStatus) {
            held.release();
            release.acquire();
        }
    });
    m_page->setSelected(unit(1, 1));
    ASSERT_TRUE(held.tryAcquire(1, 30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(pieLabels(), (QStringList{"", "", "", "", "", "", ""}));
    for (const PieItem* item : m_page->pieItems())
        EXPECT_EQ(item->value(), 0.0);
    EXPECT_EQ(pieTexts(), (QStringList{pageText("DCT_MOT_LOAD"), pageText("DCT_MOT_LOAD")}));
    EXPECT_EQ(pageText("DCT_MOT_LOAD"), QStringLiteral("Loading..."));
    EXPECT_TRUE(form().lblHeldResults->isHidden());
    holding = false;
    release.release();
    ASSERT_TRUE(refreshed());
    m_page->queryThread()->setRowHook({});
    EXPECT_EQ(pieLabels(), counted);

    // A unit without results: the count came back with none.
    m_page->setSelected(unit(9, 9));
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(pieTexts(), (QStringList{QStringLiteral("No results"), QStringLiteral("No results")}));
    m_page->clearSelection();
    EXPECT_EQ(pieTexts(), (QStringList{QString(), QString()}));
}

// Another program holds the file past the busy time-out (the sqlite3 shell inside BEGIN EXCLUSIVE): each tab's
// note says its figures were not read, the pies say nothing. A change of language refreshes both tabs: the pies say
// in the new language that they are being read, and the notes, once the file is given up on again, say in it that
// the figures were not read.
TEST_F(StatsPageTest, AfterALanguageChangeEachTabTellsItsReadStateInTheNewLanguage)
{
    const apptest::BusyTimeoutScope timeout(1000);
    apptest::OtherProgramTransaction other(m_file, {QStringLiteral("SELECT 1 FROM Result_table")},
                                           QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(other.inside()) << other.said();
    const ControllersResultsStatsPageForm& f = form();
    const auto notesSay = [&f](const QString& text) {
        return f.lblHeldResults->text() == text && !f.lblHeldResults->isHidden() && f.lblHeldPsets->text() == text
               && !f.lblHeldPsets->isHidden();
    };
    m_page->setSelected(unit(1, 1));
    ASSERT_TRUE(refreshed());
    EXPECT_TRUE(notesSay(LoadingWheel::figuresNotReadText())) << f.lblHeldResults->text().toStdString();
    EXPECT_TRUE(f.pieChartResultsByController->emptyText().isEmpty());

    ContextKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(m_page->isRefreshing());
    const QString reading = QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_LOAD>");
    EXPECT_EQ(f.pieChartResultsByController->emptyText(), reading);
    EXPECT_EQ(f.pieChartPercentResultsByController->emptyText(), reading);
    EXPECT_TRUE(f.lblHeldResults->isHidden());
    ASSERT_TRUE(refreshed());
    EXPECT_TRUE(notesSay(QStringLiteral("<KelvoAnalyzerApp:DCT_MOT_FIGURES_NOT_READ_DATABASE_LOCKED>")))
        << f.lblHeldResults->text().toStdString();
    EXPECT_TRUE(f.pieChartResultsByController->emptyText().isEmpty());
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ASSERT_TRUE(refreshed());
    EXPECT_TRUE(f.lblHeldResults->isHidden());
    EXPECT_EQ(pieLabels().first(), QStringLiteral("3"));
}

// Where a field stands in the page, once the page's layouts have taken every change made so far: each layout
// request delivered may ask the layout around it for another, delivered in turn (without running the loop, so no
// answer of the worker is taken meanwhile).
class LaidOut : public QObject {
public:
    static QRect place(const QWidget* field, const QWidget* page)
    {
        LaidOut counter;
        qApp->installEventFilter(&counter);
        do {
            counter.itsRequests = 0;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        } while (counter.itsRequests > 0);
        qApp->removeEventFilter(&counter);
        return QRect(field->mapTo(page, QPoint()), field->size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++itsRequests;
        return QObject::eventFilter(watched, event);
    }

private:
    int itsRequests = 0;
};

// The fields of both tabs stand where they stood while a count runs (its progress bar shown) and while a tab's note
// tells that its figures were not read: a click aimed at a field while the figures are read lands in it.
TEST_F(StatsPageTest, TheFieldsStandStillWhileTheFiguresAreReadAndTold)
{
    const ControllersResultsStatsPageForm& f = form();
    const QList<QList<QWidget*>> tabs = {{f.cboIntervalTypePie, f.dtEdtStartPie, f.dtEdtEndPie, f.cBxApplyDatePie,
                                          f.tEdtStartPie, f.tEdtEndPie, f.cBxApplyTimePie},
                                         {f.ledtNumbersList, f.cboIntervalType, f.dtEdtStart, f.dtEdtEnd,
                                          f.cBxApplyDate, f.tEdtStart, f.tEdtEnd, f.cBxApplyTime}};
    const auto places = [this, &f, &tabs] {
        QStringList all;
        for (int tab = 0; tab < tabs.size(); ++tab) {
            f.tabWdgResultsStats->setCurrentIndex(tab);
            for (const QWidget* field : tabs.at(tab)) {
                const QRect place = LaidOut::place(field, m_page.get());
                all << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(field->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height());
            }
        }
        f.tabWdgResultsStats->setCurrentIndex(0);
        return all;
    };
    // Tall enough for each tab's column with its note under the boxes (a shorter page squeezes them all).
    m_page->resize(889, 700);
    m_page->show();
    const QStringList before = places();

    // The count's answers wait in the event loop, which does not run before the places are taken.
    m_page->setSelected(unit(1, 1));
    EXPECT_FALSE(f.progressBarResults->isHidden());
    EXPECT_FALSE(f.progressBarPsets->isHidden());
    EXPECT_EQ(places(), before) << "while counting";
    ASSERT_TRUE(refreshed());

    const apptest::BusyTimeoutScope timeout(1000);
    apptest::OtherProgramTransaction other(m_file, {QStringLiteral("SELECT 1 FROM Result_table")},
                                           QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(other.inside()) << other.said();
    m_page->setSelected(unit(1, 1));
    ASSERT_TRUE(refreshed());
    EXPECT_FALSE(f.lblHeldResults->isHidden());
    EXPECT_FALSE(f.lblHeldPsets->isHidden());
    EXPECT_EQ(places(), before) << "with the notes told";
    EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
}

// The bars of a PSet from its OK and NOK counts: each share rounded once to the hundredth gives the bar's size (in
// hundredths of a percent) and its title, so that a share just under a title's value does not stand a step lower
// (4.9999 % stood at 4 under "5.00%").
TEST(StatsPagePsetBars, EachBarFromTheShareItsTitleShows)
{
    const struct {
        const char* what;
        int ok;
        int nok;
        int nokSize;
        const char* nokTitle;
        int okSize;
        const char* okTitle;
    } cases[] = {
        {"no OK or NOK result", 0, 0, 0, "0.00%", 0, "0.00%"},
        {"only OK", 5, 0, 0, "0.00%", 10000, "100.00%"},
        {"only NOK", 0, 3, 10000, "100.00%", 0, "0.00%"},
        {"thirds", 2, 1, 3333, "33.33%", 6667, "66.67%"},
        {"sevenths", 6, 1, 1429, "14.29%", 8571, "85.71%"},
        {"a share of 4.9999 %", 950001, 49999, 500, "5.00%", 9500, "95.00%"},
        {"a share of 4.9951 % rounds up", 950049, 49951, 500, "5.00%", 9500, "95.00%"},
        {"a share of 4.9949 % rounds down", 950051, 49949, 499, "4.99%", 9501, "95.01%"},
        {"one in a million", 999999, 1, 0, "0.00%", 10000, "100.00%"},
    };
    for (const auto& c : cases) {
        const ControllersResultsStatsPage::PsetBars bars = ControllersResultsStatsPage::psetBars(c.ok, c.nok);
        EXPECT_EQ(bars.nok, (ReportPanelRules::ShareBar{c.nokSize, QLatin1String(c.nokTitle)})) << c.what;
        EXPECT_EQ(bars.ok, (ReportPanelRules::ShareBar{c.okSize, QLatin1String(c.okTitle)})) << c.what;
    }
}

// A fresh page's editors stand on the day its clock gives, the whole day: ticking the boxes at once keeps today's
// results (here the results' own day) instead of filtering everything out; the presets count from the same clock.
TEST_F(StatsPageTest, FreshEditorsStandOnTodayTheWholeDay)
{
    const QDate day(2026, 1, 1);
    ControllersResultsStatsPage page(nullptr, [day] { return day; });
    const ControllersResultsStatsPageForm& f = *page.form();
    for (const QDateTimeEdit* date : {f.dtEdtStartPie, f.dtEdtEndPie, f.dtEdtStart, f.dtEdtEnd})
        EXPECT_EQ(date->date(), day) << date->objectName().toStdString();
    const struct {
        const QTimeEdit* edit;
        QTime time;
    } times[] = {{f.tEdtStartPie, QTime(0, 0, 0)},
                 {f.tEdtEndPie, QTime(23, 59, 59)},
                 {f.tEdtStart, QTime(0, 0, 0)},
                 {f.tEdtEnd, QTime(23, 59, 59)}};
    for (const auto& t : times)
        EXPECT_EQ(t.edit->time(), t.time) << t.edit->objectName().toStdString();
    EXPECT_EQ(page.queryThread()->lastIssuedToken(), 0u) << "setting the editors asks nothing";

    page.setSelected(unit(1, 1));
    const auto settled = [&page] {
        QElapsedTimer timer;
        timer.start();
        while (page.isRefreshing() && timer.elapsed() < 30000)
            QTest::qWait(5);
        return !page.isRefreshing();
    };
    ASSERT_TRUE(settled());
    QStringList unfiltered;
    for (const PieItem* item : page.pieItems())
        unfiltered << item->label();
    EXPECT_EQ(unfiltered.mid(0, 3), (QStringList{"3", "1", "2"}));
    f.cBxApplyDatePie->click();
    f.cBxApplyTimePie->click();
    ASSERT_TRUE(settled());
    const Filter filter = page.resultsFilters().value(QStringLiteral("res_date"));
    EXPECT_EQ(filter.values.value(QStringLiteral("BeginDate")).toDate(), day);
    EXPECT_EQ(filter.values.value(QStringLiteral("EndDate")).toDate(), day);
    EXPECT_EQ(filter.values.value(QStringLiteral("BeginTime")).toTime(), QTime(0, 0, 0));
    EXPECT_EQ(filter.values.value(QStringLiteral("EndTime")).toTime(), QTime(23, 59, 59));
    QStringList filtered;
    for (const PieItem* item : page.pieItems())
        filtered << item->label();
    EXPECT_EQ(filtered, unfiltered);

    f.cboIntervalTypePie->setCurrentIndex(StatisticsFilters::Yesterday);
    EXPECT_EQ(f.dtEdtStartPie->date(), day.addDays(-1));
    f.cboIntervalType->setCurrentIndex(StatisticsFilters::ThisMonth);
    EXPECT_EQ(f.dtEdtEnd->date(), QDate(2026, 1, 31));
    ASSERT_TRUE(settled());
}

// The presets of both tabs: the editors move to the interval (the end first when the start passes it) with one
// refresh of the tab only; a hand edit of a start after the end moves the end to it and returns the combo to
// "custom"; a time start after the end moves the end time.
TEST_F(StatsPageTest, PresetsAndTheCouplingOfTheEditors)
{
    const ControllersResultsStatsPageForm& f = form();
    const struct {
        const char* name;
        QComboBox* combo;
        QDateTimeEdit* start;
        QDateTimeEdit* end;
        QTimeEdit* startTime;
        QTimeEdit* endTime;
    } tabs[] = {
        {"results tab", f.cboIntervalTypePie, f.dtEdtStartPie, f.dtEdtEndPie, f.tEdtStartPie, f.tEdtEndPie},
        {"PSet tab", f.cboIntervalType, f.dtEdtStart, f.dtEdtEnd, f.tEdtStart, f.tEdtEnd},
    };
    const QDate today = QDate::currentDate();
    for (const auto& tab : tabs) {
        // Every date the editors show on the way: never a start after the end.
        QStringList crossed;
        const auto check = [&crossed, &tab](const QDate&) {
            if (tab.start->date() > tab.end->date())
                crossed << tab.start->date().toString(Qt::ISODate) + QLatin1Char('>')
                               + tab.end->date().toString(Qt::ISODate);
        };
        QObject watcher;
        QObject::connect(tab.start, &QDateTimeEdit::dateChanged, &watcher, check);
        QObject::connect(tab.end, &QDateTimeEdit::dateChanged, &watcher, check);
        tab.end->setDate(QDate(2001, 1, 20));
        tab.start->setDate(QDate(2001, 1, 10));
        EXPECT_EQ(tab.combo->currentIndex(), 0) << tab.name;
        ASSERT_TRUE(refreshed());
        for (const int preset :
             {int(StatisticsFilters::ThisYear), int(StatisticsFilters::LastWeek), int(StatisticsFilters::Today)}) {
            const QPair<QDate, QDate> interval = StatisticsFilters::presetInterval(preset, today);
            const quint64 before = requests();
            tab.combo->setCurrentIndex(preset);
            EXPECT_EQ(requests(), before + 1) << tab.name << " one refresh for preset " << preset;
            EXPECT_EQ(tab.start->date(), interval.first) << tab.name << " " << preset;
            EXPECT_EQ(tab.end->date(), interval.second) << tab.name << " " << preset;
            EXPECT_EQ(tab.combo->currentIndex(), preset) << tab.name;
            ASSERT_TRUE(refreshed());
        }
        const QDate later = today.addDays(5);
        tab.start->setDate(later);
        EXPECT_EQ(tab.end->date(), later) << tab.name;
        EXPECT_EQ(tab.combo->currentIndex(), 0) << tab.name;
        // Moving the end before the start brings the start back.
        tab.end->setDate(today);
        EXPECT_EQ(tab.start->date(), today) << tab.name;
        EXPECT_TRUE(crossed.isEmpty()) << tab.name << ": " << crossed.join(QLatin1Char(' ')).toStdString();
        tab.endTime->setTime(QTime(10, 0));
        tab.startTime->setTime(QTime(11, 0));
        EXPECT_EQ(tab.endTime->time(), QTime(11, 0)) << tab.name;
        tab.startTime->setTime(QTime(9, 0));
        tab.endTime->setTime(QTime(8, 30));
        EXPECT_EQ(tab.startTime->time(), QTime(8, 30)) << tab.name;
        ASSERT_TRUE(refreshed());
    }
}

// A controller's two units hold PSets of the same numbers and version: each bar's title names its unit as the
// controllers tree does (its stored name, or the unit word and its place from 1 when the name is blank), and the
// histogram is wide enough for the whole title; a unit selected alone keeps the plain titles.
TEST_F(StatsPageTest, HistogramsOfTwoUnitsNameTheirUnit)
{
    statstest::sqlite3Exec(m_file, QStringLiteral("UPDATE TighteningUnits_table SET tUnint_name=' ' WHERE "
                                                  "tUnint_cUniqueIdentifier=2 AND tUnint_ID=2;"));
    const QString named = reporttest::sqlite3Value(m_file,
                                                   QStringLiteral("SELECT tUnint_name FROM "
                                                                  "TighteningUnits_table WHERE "
                                                                  "tUnint_cUniqueIdentifier=2 AND tUnint_ID=1"));
    ASSERT_FALSE(named.trimmed().isEmpty());
    sSelectionItem controller;
    controller.iType = 4;
    controller.vPath = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 2};
    m_page->setSelected(controller);
    ASSERT_TRUE(refreshed());
    QStringList titles;
    for (const Histogram* histogram : m_page->histograms()) {
        titles << histogram->title();
        EXPECT_GE(histogram->width(), QFontMetrics(histogram->titleFont()).horizontalAdvance(histogram->title()))
            << histogram->title().toStdString();
    }
    titles.sort();
    QStringList expected;
    for (int number = 1; number <= 3; ++number)
        expected << QStringLiteral("PSet %1 - 1.0 - %2").arg(number).arg(named)
                 << QStringLiteral("PSet %1 - 1.0 - Tightening unit 3").arg(number);
    expected.sort();
    EXPECT_EQ(titles, expected);

    m_page->setSelected(unit(2, 1));
    ASSERT_TRUE(refreshed());
    ASSERT_EQ(m_page->histograms().size(), 3);
    for (const Histogram* histogram : m_page->histograms()) {
        EXPECT_EQ(histogram->title(), QStringLiteral("PSet %1 - 1.0")
                                          .arg(histogram->itsNamedValues.value(QStringLiteral("Pset_Num")).toString()));
        EXPECT_EQ(histogram->width(), 150);
    }
}

// Each of the four date editors typed into as a user types (the first section selected, as a Tab into it leaves
// it, the date with or without its separators, then Return) takes the typed date, leaves the other editor of its
// tab where it was (the digits on the way read days after the end: 30 January, then 30 December 2026), and its
// tab's filter holds the typed interval.
TEST_F(StatsPageTest, TypedDatesAreTakenByEachDateEditor)
{
    const ControllersResultsStatsPageForm& f = form();
    struct Case {
        const char* what;
        QDateTimeEdit* start;
        QDateTimeEdit* end;
        QCheckBox* apply;
        bool typeEnd;
        const char* typed;
        bool resultsTab;
    };
    const Case cases[] = {
        {"results start", f.dtEdtStartPie, f.dtEdtEndPie, f.cBxApplyDatePie, false, "30/12/2025", true},
        {"results start, digits only", f.dtEdtStartPie, f.dtEdtEndPie, f.cBxApplyDatePie, false, "30122025", true},
        {"results end", f.dtEdtStartPie, f.dtEdtEndPie, f.cBxApplyDatePie, true, "15/01/2026", true},
        {"PSet start", f.dtEdtStart, f.dtEdtEnd, f.cBxApplyDate, false, "30/12/2025", false},
        {"PSet start, digits only", f.dtEdtStart, f.dtEdtEnd, f.cBxApplyDate, false, "30122025", false},
        {"PSet end", f.dtEdtStart, f.dtEdtEnd, f.cBxApplyDate, true, "15/01/2026", false},
    };
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    for (const Case& c : cases) {
        f.tabWdgResultsStats->setCurrentIndex(c.resultsTab ? 0 : 1);
        c.start->setDate(QDate(2026, 1, 10));
        c.end->setDate(QDate(2026, 1, 31));
        if (!c.apply->isChecked())
            c.apply->click();
        QDateTimeEdit* typedInto = c.typeEnd ? c.end : c.start;
        QApplication::setActiveWindow(m_page.get());
        typedInto->setFocus(Qt::TabFocusReason);
        typedInto->setCurrentSectionIndex(0);
        typedInto->setSelectedSection(typedInto->sectionAt(0));
        QTest::keyClicks(typedInto, QString::fromLatin1(c.typed));
        QTest::keyClick(typedInto, Qt::Key_Return);

        const QDate start = c.typeEnd ? QDate(2026, 1, 10) : QDate(2025, 12, 30);
        const QDate end = c.typeEnd ? QDate(2026, 1, 15) : QDate(2026, 1, 31);
        EXPECT_EQ(c.start->date(), start) << c.what;
        EXPECT_EQ(c.end->date(), end) << c.what;
        const QMap<QString, Filter> filters = c.resultsTab ? m_page->resultsFilters() : m_page->psetFilters();
        const Filter filter = filters.value(c.resultsTab ? QStringLiteral("res_date") : QStringLiteral("Pset_date"));
        EXPECT_EQ(filter.values.value(QStringLiteral("BeginDate")).toDate(), start) << c.what;
        EXPECT_EQ(filter.values.value(QStringLiteral("EndDate")).toDate(), end) << c.what;
        ASSERT_TRUE(refreshed());
    }
}

// The date and time boxes install the tab's filter (time alone whatever the date, both together) and the pies
// count what the sqlite3 program counts under the same conditions.
TEST_F(StatsPageTest, DateAndTimeBoxesFilterTheirTab)
{
    const ControllersResultsStatsPageForm& f = form();
    m_page->setSelected(unit(1, 1));
    ASSERT_TRUE(refreshed());
    // Results 1 to 6 end one minute apart from 00:01 (UTC) of 2026-01-01.
    f.tEdtStartPie->setTime(QTime(0, 0));
    f.tEdtEndPie->setTime(QTime(0, 3, 30));
    f.cBxApplyTimePie->click();
    ASSERT_TRUE(refreshed());
    const QMap<QString, Filter> timeOnly = m_page->resultsFilters();
    ASSERT_EQ(timeOnly.keys(), QStringList{QStringLiteral("res_date")});
    EXPECT_EQ(timeOnly.first().values.keys(), (QStringList{"BeginTime", "EndTime"}));
    const QString condition = QStringLiteral(
                                  "res_cUniqueIdentifier=1 AND res_tuID=1 AND time(res_date) BETWEEN '%1' AND '%2'")
                                  .arg(f.tEdtStartPie->time().toString(Qt::ISODate),
                                       f.tEdtEndPie->time().toString(Qt::ISODate));
    const QString ok = reporttest::sqlite3Value(m_file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE %1 AND "
                                                                       "res_status=1")
                                                            .arg(condition));
    EXPECT_EQ(ok, QStringLiteral("3"));
    EXPECT_EQ(pieLabels(), (QStringList{ok, "0", "0", "0", "0", "100.00%", "0.00%"}));

    // Both: a date interval without the results' day leaves nothing.
    f.dtEdtEndPie->setDate(QDate(2025, 12, 31));
    f.dtEdtStartPie->setDate(QDate(2025, 12, 1));
    f.cBxApplyDatePie->click();
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(m_page->resultsFilters().value(QStringLiteral("res_date")).values.size(), 4);
    EXPECT_EQ(pieLabels(), (QStringList{"0", "0", "0", "0", "0", "0.00%", "0.00%"}));
    f.cBxApplyDatePie->click();
    f.cBxApplyTimePie->click();
    ASSERT_TRUE(refreshed());
    EXPECT_TRUE(m_page->resultsFilters().isEmpty());
    EXPECT_EQ(pieLabels().mid(0, 3), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(m_page->psetFilters().isEmpty()) << "each tab its own filters";

    // The PSet tab's boxes filter on the PSet's date: none of the PSets is of a day in 2001.
    f.dtEdtEnd->setDate(QDate(2001, 1, 31));
    f.dtEdtStart->setDate(QDate(2001, 1, 1));
    f.cBxApplyDate->click();
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(m_page->psetFilters().keys(), QStringList{QStringLiteral("Pset_date")});
    EXPECT_TRUE(m_page->histograms().isEmpty());
    f.cBxApplyDate->click();
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(m_page->histograms().size(), 3);
}

// The number text: refused characters never reach it; typed while the box is unchecked it changes nothing; the
// box applies it; a new text refilters at once; emptying it unchecks and disables the box and shows all PSets.
TEST_F(StatsPageTest, PsetNumberText)
{
    const ControllersResultsStatsPageForm& f = form();
    m_page->setSelected(unit(2, 1));
    ASSERT_TRUE(refreshed());
    ASSERT_EQ(m_page->histograms().size(), 3);
    f.ledtNumbersList->setFocus();
    QTest::keyClicks(f.ledtNumbersList, QStringLiteral("a0"));
    EXPECT_TRUE(f.ledtNumbersList->text().isEmpty());
    const quint64 before = requests();
    QTest::keyClicks(f.ledtNumbersList, QStringLiteral("2"));
    EXPECT_EQ(f.ledtNumbersList->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.cBxFilterApplyNumber->isEnabled());
    EXPECT_EQ(requests(), before) << "unchecked: no statistics change";
    f.cBxFilterApplyNumber->click();
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(m_page->psetFilters().keys(), QStringList{QStringLiteral("res_psetNum")});
    ASSERT_EQ(m_page->histograms().size(), 1);
    EXPECT_EQ(m_page->histograms().first()->itsNamedValues.value(QStringLiteral("Pset_Num")).toInt(), 2);
    QTest::keyClicks(f.ledtNumbersList, QStringLiteral("-3"));
    ASSERT_TRUE(refreshed());
    EXPECT_EQ(m_page->histograms().size(), 2);
    f.ledtNumbersList->clear();
    ASSERT_TRUE(refreshed());
    EXPECT_FALSE(f.cBxFilterApplyNumber->isChecked());
    EXPECT_FALSE(f.cBxFilterApplyNumber->isEnabled());
    EXPECT_TRUE(m_page->psetFilters().isEmpty());
    EXPECT_EQ(m_page->histograms().size(), 3);
}

// A language change retranslates the form in the page's context, brings both combos back to "custom" refreshing
// each tab twice, and titles the histograms without date; a date or time format change gives the editors the
// format and titles the histograms with the PSet's date in the settings' formats.
TEST_F(StatsPageTest, LanguageAndFormatChanges)
{
    const ControllersResultsStatsPageForm& f = form();
    m_page->setSelected(unit(2, 1));
    ASSERT_TRUE(refreshed());
    f.cboIntervalTypePie->setCurrentIndex(StatisticsFilters::ThisMonth);
    f.cboIntervalType->setCurrentIndex(StatisticsFilters::LastYear);
    ASSERT_TRUE(refreshed());

    (*m_settings)->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    (*m_settings)->changeTimeFormat(QStringLiteral("HH:mm"));
    EXPECT_EQ(f.dtEdtEndPie->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(f.tEdtStart->displayFormat(), QStringLiteral("HH:mm"));
    for (const Histogram* histogram : m_page->histograms()) {
        const QDateTime date = histogram->itsNamedValues.value(QStringLiteral("Pset_date")).toDateTime();
        EXPECT_EQ(histogram->title(), QStringLiteral("PSet %1 - 1.0\n%2")
                                          .arg(histogram->itsNamedValues.value(QStringLiteral("Pset_Num")).toString(),
                                               date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    }

    ContextKeyTranslator translator;
    const quint64 before = requests();
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(requests(), before + 4) << "each tab's preset slot twice";
    EXPECT_EQ(f.cboIntervalTypePie->currentIndex(), 0);
    EXPECT_EQ(f.cboIntervalType->currentIndex(), 0);
    EXPECT_EQ(f.cboIntervalType->itemText(3), QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_THIS_WEEK>"));
    EXPECT_EQ(f.legendlblPsetOK->itemText(), QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_TIGHTENING_OK>"));
    EXPECT_EQ(f.dtEdtStart->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(refreshed());
    ASSERT_EQ(m_page->histograms().size(), 3);
    for (const Histogram* histogram : m_page->histograms())
        EXPECT_EQ(histogram->title(), QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_PSET> %1 - 1.0")
                                          .arg(histogram->itsNamedValues.value(QStringLiteral("Pset_Num")).toString()));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace statspagetest
