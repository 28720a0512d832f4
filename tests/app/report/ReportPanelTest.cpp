// The report panel offscreen on a made results database (results of several tool rows each): its form after
// set-up, the counts and stop-source shares it draws for selections of several kinds equal to those the sqlite3
// program computes from the file, an empty selection, a filter profile, a refresh replaced by a newer one (only
// the newest is drawn, older replies are dropped), the legend's hover highlighting and the retranslation of the
// figures on a language change.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "HeldWriteTransaction.h"
#include "LoadedSettings.h"
#include "OtherProgramTransaction.h"
#include "ReportTestSupport.h"
#include "SavedProfiles.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"
#include "database/Datas.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelForm.h"
#include "report/ReportPanelRules.h"
#include "report/ReportPanelTexts.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportRequest.h"
#include "utils/Utils.h"
#include "widgets/LoadingWheel.h"

#include <QFontMetrics>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLatin1String>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace reportpaneltest {

namespace {

// The widgets application, made before any test of the program makes a plain one.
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
::testing::Environment* const g_widgetsApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

// Answers every text with its context and key.
class ContextKeyTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

// The panel with the replies of its threads and the pie's hover open to the tests.
class ExposedPanel : public ReportPanel {
public:
    using ReportPanel::onCountThreadFinished;
    using ReportPanel::onMonitoringItemSelected;
    using ReportPanel::onMonitoringThreadFinished;
    using ReportPanel::onStopSrcThreadFinished;
    using ReportPanel::ReportPanel;
};

constexpr int kFigureTimeoutMs = 20000;

using reporttest::Selection;

sSelectionItem itemOf(const Selection& selection)
{
    sSelectionItem item;
    item.iType = selection.kind;
    item.vPath = selection.values;
    item.sName = selection.name;
    return item;
}

class ReportPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString made = reporttest::madeResults();
        ASSERT_FALSE(made.isEmpty());
        // A copy where some tool rows end on the unknown stop source (-1) too.
        m_file = m_copyFolder.filePath(QStringLiteral("report.db"));
        ASSERT_TRUE(QFile::copy(made, m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        apptest::runSql(m_file, {QStringLiteral("UPDATE Tools_table SET tools_stopReason=-1 WHERE rowid % 7 = 0")});
        m_settings = std::make_unique<apptest::LoadedSettings>();
        Datas::deleteInstance();
        Datas* datas = Datas::getInstance(m_file);
        ASSERT_TRUE(datas->loadUserDataBase(m_file));
        m_panel = std::make_unique<ExposedPanel>();
        m_panel->resize(900, 640);
    }
    void TearDown() override
    {
        m_panel.reset();
        Datas::deleteInstance();
        m_settings.reset();
    }

    const ReportPanelForm& form() const { return *m_panel->form(); }

    // Every kind of selection (1 to 11) on the file, the first ones on the factory, the controller, then ever
    // narrower.
    QList<Selection> selections() const { return reporttest::selections(m_file); }
    Selection selectionOfKind(int kind) const
    {
        for (const Selection& selection : selections())
            if (selection.kind == kind)
                return selection;
        ADD_FAILURE() << "no selection of kind " << kind;
        return {};
    }

    // The results of the selection with that status, each once, as sqlite3 counts them.
    double sqliteCount(const Selection& selection, int status) const
    {
        return reporttest::sqlite3Rows(m_file, reporttest::selectedResults(selection, status)).size();
    }

    // The share in percent of each stop source: every result of the selection weighs one, shared evenly between
    // its tool rows there.
    QMap<int, double> sqliteStopSources(const Selection& selection) const
    {
        QMap<QString, QList<int>> byResult;
        for (const QString& row : reporttest::sqlite3Rows(m_file, reporttest::selectedToolRows(selection)))
            byResult[row.section(QLatin1Char('|'), 0, 2)] << row.section(QLatin1Char('|'), 3, 3).toInt();
        QMap<int, double> shares;
        for (const QList<int>& codes : qAsConst(byResult))
            for (int code : codes)
                shares[code] += 1.0 / codes.size();
        for (double& share : shares)
            share = share * 100.0 / byResult.size();
        return shares;
    }

    // Waits for the three figures of the latest refresh.
    bool figuresDrawn() const
    {
        return QTest::qWaitFor(
            [this] {
                return form().stackedWidget->currentIndex() == ReportPanelForm::kDisplayPage
                       && form().stackedWidgetMonitoring->currentIndex() == ReportPanelForm::kDisplayPage
                       && !form().lblNbOK->text().isEmpty();
            },
            kFigureTimeoutMs);
    }

    QVector<LegendLabel*> legends() const
    {
        QVector<LegendLabel*> rows;
        for (int row = 0; row < form().gridLayout->rowCount(); ++row) {
            QLayoutItem* item = form().gridLayout->itemAtPosition(row, 0);
            if (item != nullptr)
                if (auto* legend = qobject_cast<LegendLabel*>(item->widget()))
                    rows << legend;
        }
        return rows;
    }
    QLabel* countLabel(int row) const
    {
        QLayoutItem* item = form().gridLayout->itemAtPosition(row, 1);
        return item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    }

    // The figures drawn agree with the counts and shares of the file for the selection.
    void expectFigures(const Selection& selection) const
    {
        const double ok = sqliteCount(selection, 1);
        const double nok = sqliteCount(selection, -1);
        const ReportPanelRules::CountLabels labels = ReportPanelRules::countLabels(ok, nok);
        EXPECT_EQ(form().lblNbOK->text(), labels.okCount) << selection.name.toStdString();
        EXPECT_EQ(form().lblNbNOK->text(), labels.nokCount) << selection.name.toStdString();
        EXPECT_EQ(m_panel->okItem()->value(), ok) << selection.name.toStdString();
        EXPECT_EQ(m_panel->nokItem()->value(), nok) << selection.name.toStdString();
        EXPECT_EQ(m_panel->okItem()->label(), labels.okSlice) << selection.name.toStdString();
        EXPECT_EQ(form().pieChartPercentResults->items().size(), 2) << selection.name.toStdString();

        const QMap<int, double> shares = sqliteStopSources(selection);
        EXPECT_EQ(m_panel->histograms().keys(), shares.keys()) << selection.name.toStdString();
        for (auto it = shares.cbegin(); it != shares.cend(); ++it) {
            const Histogram* histogram = m_panel->histograms().value(it.key());
            ASSERT_NE(histogram, nullptr) << selection.name.toStdString();
            const ReportPanelRules::ShareBar bar = ReportPanelRules::shareBar(it.value());
            EXPECT_EQ(histogram->barValue(0), bar.size) << selection.name.toStdString() << " " << it.key();
            EXPECT_EQ(histogram->barTitle(0), bar.title) << selection.name.toStdString();
            EXPECT_EQ(histogram->endScale(), ReportPanelRules::kShareScaleEnd) << selection.name.toStdString();
            // The whole name has room: the band's text is the title itself, not an elided one.
            EXPECT_GE(histogram->width(), QFontMetrics(histogram->titleFont()).horizontalAdvance(histogram->title()))
                << selection.name.toStdString() << " " << it.key();
            EXPECT_EQ(histogram->barColor(0), ReportPanelRules::stopSourceColor(it.key()))
                << selection.name.toStdString();
            EXPECT_EQ(histogram->title(), Utils::getSStopSource(it.key())) << selection.name.toStdString();
            EXPECT_EQ(histogram->parentWidget(), form().histogramsContents) << selection.name.toStdString();
        }

        // One slice and one legend row per counted code, in code order, with its count.
        const QList<int> codes = m_panel->monitoringItems().keys();
        const QVector<LegendLabel*> rows = legends();
        ASSERT_EQ(rows.size(), codes.size()) << selection.name.toStdString();
        ASSERT_EQ(form().pieChartMonitoring->items().size(), codes.size()) << selection.name.toStdString();
        for (int row = 0; row < rows.size(); ++row) {
            const int code = codes.at(row);
            EXPECT_EQ(rows.at(row)->itemData().toInt(), code);
            EXPECT_EQ(rows.at(row)->itemText(), monitoringItemText(code));
            EXPECT_EQ(rows.at(row)->itemColor(), ReportPanel::monitoringItemColor(code));
            EXPECT_EQ(form().pieChartMonitoring->items().at(row), m_panel->monitoringItems().value(code));
            ASSERT_NE(countLabel(row), nullptr);
            EXPECT_EQ(countLabel(row)->text(),
                      QString::number(static_cast<int>(m_panel->monitoringItems().value(code)->value())));
        }
    }

    QTemporaryDir m_copyFolder;
    QString m_file;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<ExposedPanel> m_panel;
};

} // namespace

TEST_F(ReportPanelTest, FormAfterSetUpShowsEmptyFiguresAndItsPalettes)
{
    // The form alone: the monitoring box on its chart page, the stop-source box loading.
    QMainWindow bare;
    ReportPanelForm bareForm;
    bareForm.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QStringLiteral("ReportPanel"));
    EXPECT_EQ(bareForm.stackedWidgetMonitoring->currentIndex(), ReportPanelForm::kDisplayPage);
    EXPECT_EQ(bareForm.stackedWidget->currentIndex(), ReportPanelForm::kLoadingPage);
    EXPECT_EQ(bare.centralWidget(), bareForm.centralwidget);

    // The panel shows both figures' display pages, empty, before its first selection.
    EXPECT_EQ(form().stackedWidgetMonitoring->currentIndex(), ReportPanelForm::kDisplayPage);
    EXPECT_EQ(form().stackedWidget->currentIndex(), ReportPanelForm::kDisplayPage);
    EXPECT_EQ(m_panel->currentToken(), 0u);
    EXPECT_TRUE(form().lblNbOK->text().isEmpty());
    EXPECT_TRUE(form().lblNbNOK->text().isEmpty());
    EXPECT_TRUE(form().pieChartPercentResults->items().isEmpty());
    for (const QProgressBar* bar : {form().progressBar, form().progressBarMonitoring}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_FALSE(bar->isTextVisible());
    }
    EXPECT_EQ(form().histogramsContents->bottomMargin(), ReportPanelRules::kHistogramsBottomMargin);
    EXPECT_EQ(form().scrollArea->widget(), form().histogramsContents);
    EXPECT_EQ(form().scrollLegends->widget(), form().scrollLegendsContents);
    EXPECT_EQ(form().legendlblPercentOK->itemColor(), QColor(0, 255, 0));
    EXPECT_EQ(form().legendlblPercentNOK->itemColor(), QColor(255, 0, 0));
    // Only the filter selector of the tool bar shows.
    EXPECT_FALSE(m_panel->toolBarActions().at(1)->isVisible());
    EXPECT_TRUE(m_panel->toolBarActions().at(3)->isVisible());

    // Good counts green, bad counts red, both grey when disabled.
    struct Case {
        const QLabel* label;
        QColor active;
    };
    for (const Case& c : {Case{form().lblNbOK, QColor(0, 255, 0)}, Case{form().lblResultsOK, QColor(0, 255, 0)},
                          Case{form().lblNbNOK, QColor(255, 0, 0)}, Case{form().lblResultsNOK, QColor(255, 0, 0)}}) {
        const QPalette palette = c.label->palette();
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), c.active)
            << c.label->objectName().toStdString();
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::WindowText), c.active);
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    }
    EXPECT_EQ(form().lblNbOK->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
}

TEST_F(ReportPanelTest, FiguresEqualTheCountsOfTheFile)
{
    const QList<Selection> cases = selections();
    ASSERT_EQ(cases.size(), 11);
    for (const Selection& selection : cases) {
        m_panel->onResultsFrom(itemOf(selection));
        // The loading pages show until the threads answer.
        EXPECT_EQ(form().stackedWidget->currentIndex(), ReportPanelForm::kLoadingPage) << selection.name.toStdString();
        EXPECT_EQ(form().stackedWidgetMonitoring->currentIndex(), ReportPanelForm::kLoadingPage);
        ASSERT_TRUE(figuresDrawn()) << selection.name.toStdString();
        expectFigures(selection);
        EXPECT_EQ(m_panel->selection().iType, selection.kind);
        EXPECT_EQ(m_panel->selection().vPath, selection.values);
    }
    // The made file gives each figure something to draw, and the counts above are of results, not of their tool
    // rows: the controller's results have more tool rows than there are results.
    const Selection controller = selectionOfKind(4);
    const double ok = sqliteCount(controller, 1);
    EXPECT_GT(ok, 0);
    EXPECT_GT(sqliteCount(controller, -1), 0);
    const int okToolRows
        = reporttest::sqlite3Value(
              m_file, QStringLiteral("SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON "
                                     "c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier JOIN Tools_table t ON "
                                     "t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND "
                                     "t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum "
                                     "WHERE r.res_status=1 AND %1")
                          .arg(controller.onResult))
              .toInt();
    EXPECT_GT(okToolRows, ok);

    // The monitoring figure is the monitoring thread's answer for the same request, slice for slice.
    m_panel->onResultsFrom(itemOf(controller));
    ASSERT_TRUE(figuresDrawn());
    MonitoringReportThread monitoring;
    reporttest::Answers answers;
    answers.follow(monitoring);
    ReportRequest request;
    request.token = 1;
    request.selectionKind = controller.kind;
    request.selectionValues = controller.values;
    monitoring.setRequest(request);
    monitoring.start();
    ASSERT_TRUE(answers.waitForEnds(1));
    const auto counts = answers.ends.at(0).value.value<QMap<int, int>>();
    ASSERT_GE(counts.size(), 2);
    ASSERT_EQ(m_panel->monitoringItems().keys(), counts.keys());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        EXPECT_EQ(m_panel->monitoringItems().value(it.key())->value(), it.value()) << it.key();
    // The unknown stop source, a black bar.
    ASSERT_TRUE(m_panel->histograms().contains(-1));
    EXPECT_EQ(m_panel->histograms().value(-1)->barColor(0), QColor(0, 0, 0));
    EXPECT_GT(m_panel->histograms().size(), 3);
}

TEST_F(ReportPanelTest, NoResultShowsDashesAndEmptyFigures)
{
    m_panel->onResultsFrom({1, {QStringLiteral("no such factory")}, {}});
    ASSERT_TRUE(figuresDrawn());
    EXPECT_EQ(form().lblNbOK->text(), QStringLiteral("---"));
    EXPECT_EQ(form().lblNbNOK->text(), QStringLiteral("---"));
    EXPECT_TRUE(m_panel->okItem()->label().isEmpty());
    EXPECT_TRUE(m_panel->nokItem()->label().isEmpty());
    EXPECT_TRUE(form().pieChartMonitoring->items().isEmpty());
    EXPECT_TRUE(m_panel->histograms().isEmpty());
    EXPECT_TRUE(legends().isEmpty());
    // Only the spacer is left in the legend grid.
    ASSERT_EQ(form().gridLayout->count(), 1);
    EXPECT_NE(form().gridLayout->itemAt(0)->spacerItem(), nullptr);
}

TEST_F(ReportPanelTest, AFilterProfileNarrowsTheCountsAndNoneRestoresThem)
{
    const Selection controller = selectionOfKind(4);
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile((*m_settings).get(), QStringLiteral("only OK"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
    struct_FilterConfiguration onlyOk;
    onlyOk.value = 1;
    profile.insert(PROFILE_COL_RESULT_STATUS, onlyOk);
    ASSERT_TRUE(apptest::updateFilter((*m_settings).get(), id, profile));
    // A panel made now lists the profile in its filter selector.
    m_panel = std::make_unique<ExposedPanel>();

    m_panel->onResultsFrom(itemOf(controller));
    ASSERT_TRUE(figuresDrawn());
    const quint64 before = m_panel->currentToken();
    m_panel->onSetFilter(id);
    EXPECT_EQ(m_panel->currentToken(), before + 1);
    EXPECT_EQ(m_panel->filterProfileId(), id);
    EXPECT_EQ(m_panel->filterCombo()->currentData().toInt(), id);
    ASSERT_TRUE(figuresDrawn());
    EXPECT_EQ(form().lblNbOK->text(), ReportPanelRules::countText(sqliteCount(controller, 1)));
    EXPECT_EQ(form().lblNbNOK->text(), QStringLiteral("0"));
    EXPECT_EQ(m_panel->okItem()->label(), QStringLiteral("100.00%"));
    // No NOK result passes the filter: nothing to count in the monitoring figure.
    EXPECT_TRUE(m_panel->monitoringItems().isEmpty());

    // No filter: the same selection again, unfiltered.
    m_panel->onSetFilter(-1);
    EXPECT_EQ(m_panel->filterProfileId(), -1);
    EXPECT_EQ(m_panel->selection().vPath, controller.values);
    ASSERT_TRUE(figuresDrawn());
    expectFigures(controller);
}

// While the results are counted, the results box's progress bar shows and follows the share counted (a factory's
// controllers); the counts hide it.
TEST_F(ReportPanelTest, TheResultsCountShowsItsProgressWhileItRuns)
{
    QList<int> told;
    QObject::connect(form().progressBarResults, &QProgressBar::valueChanged, [&told](int v) { told << v; });
    EXPECT_TRUE(form().progressBarResults->isHidden());
    m_panel->onResultsFrom(itemOf(selectionOfKind(1)));
    EXPECT_FALSE(form().progressBarResults->isHidden());
    EXPECT_EQ(form().progressBarResults->value(), 0);
    m_panel->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/report-counting.png"));
    ASSERT_TRUE(figuresDrawn());
    EXPECT_TRUE(form().progressBarResults->isHidden());
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), 100);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

TEST_F(ReportPanelTest, OnlyTheNewestRefreshIsDrawn)
{
    const Selection whole = selectionOfKind(1);
    const Selection pset = selectionOfKind(10);
    // A long refresh replaced at once by a short one: the figures are the short one's, and stay so.
    m_panel->onResultsFrom(itemOf(whole));
    const quint64 first = m_panel->currentToken();
    m_panel->onResultsFrom(itemOf(pset));
    EXPECT_EQ(m_panel->currentToken(), first + 1);
    ASSERT_TRUE(figuresDrawn());
    QTest::qWait(300);
    expectFigures(pset);

    // Replies of the older refresh that arrive late change nothing.
    const QString okShown = form().lblNbOK->text();
    const QList<int> histogramCodes = m_panel->histograms().keys();
    const QList<int> monitoringCodes = m_panel->monitoringItems().keys();
    m_panel->onCountThreadFinished(first, 12345678.0, 1.0);
    m_panel->onStopSrcThreadFinished(first, {{27, 100.0}});
    m_panel->onMonitoringThreadFinished(first, {{3, 9}, {8, 2}});
    EXPECT_EQ(form().lblNbOK->text(), okShown);
    EXPECT_EQ(m_panel->histograms().keys(), histogramCodes);
    EXPECT_EQ(m_panel->monitoringItems().keys(), monitoringCodes);
    expectFigures(pset);
}

TEST_F(ReportPanelTest, HoveringALegendRowHighlightsItAndItsSlice)
{
    m_panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    m_panel->onResultsFrom({1, {QStringLiteral("no such factory")}, {}});
    ASSERT_TRUE(figuresDrawn());
    // A monitoring figure of three codes, as its thread would answer it.
    m_panel->onMonitoringThreadFinished(m_panel->currentToken(), {{3, 5}, {8, 2}, {79, 1}});
    const QVector<LegendLabel*> rows = legends();
    ASSERT_EQ(rows.size(), 3);
    const PieChart* pie = form().pieChartMonitoring;
    const QString selectedStyle = QStringLiteral("color : white; background-color : rgb(172,172,172);");
    for (int row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows.at(row)->property("row").toInt(), row);
        EXPECT_EQ(rows.at(row)->height(), 20);
        EXPECT_EQ(rows.at(row)->itemSelectionColor(), QColor(172, 172, 172));
        EXPECT_EQ(rows.at(row)->minimumWidth(),
                  QFontMetrics(rows.at(row)->font()).horizontalAdvance(rows.at(row)->itemText()) + 100);
        EXPECT_EQ(countLabel(row)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
    const auto selectedRows = [&] {
        QVector<int> selected;
        for (int row = 0; row < rows.size(); ++row) {
            const bool styled = countLabel(row)->styleSheet() == selectedStyle;
            EXPECT_EQ(styled, rows.at(row)->isSelected()) << row;
            if (rows.at(row)->isSelected())
                selected << row;
        }
        return selected;
    };

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rows.at(1), &enter);
    EXPECT_EQ(pie->selectedIndex(), 1);
    EXPECT_EQ(selectedRows(), QVector<int>{1});
    // Entering another row moves the highlight.
    QApplication::sendEvent(rows.at(2), &enter);
    EXPECT_EQ(pie->selectedIndex(), 2);
    EXPECT_EQ(selectedRows(), QVector<int>{2});
    QApplication::sendEvent(rows.at(2), &leave);
    EXPECT_EQ(pie->selectedIndex(), -1);
    EXPECT_TRUE(selectedRows().isEmpty());

    // The pointer over a slice highlights the legend row of the same index; over no slice, none.
    const QImage picture = form().pieChartMonitoring->grab().toImage();
    QPoint inSlice(-1, -1);
    for (int y = 0; y < picture.height() && inSlice.x() < 0; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == ReportPanel::monitoringItemColor(8)) {
                inSlice = QPoint(x, y);
                break;
            }
    ASSERT_GE(inSlice.x(), 0) << "no pixel of the second slice";
    QMouseEvent move(QEvent::MouseMove, inSlice, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form().pieChartMonitoring, &move);
    EXPECT_EQ(pie->selectedIndex(), 1);
    EXPECT_EQ(selectedRows(), QVector<int>{1});
    m_panel->onMonitoringItemSelected(-1);
    EXPECT_EQ(pie->selectedIndex(), -1);
    EXPECT_TRUE(selectedRows().isEmpty());
    m_panel->onMonitoringItemSelected(0);
    EXPECT_EQ(selectedRows(), QVector<int>{0});
}

TEST_F(ReportPanelTest, LanguageChangeRetranslatesTheFormAndTheFigures)
{
    m_panel->onResultsFrom(itemOf(selectionOfKind(4)));
    ASSERT_TRUE(figuresDrawn());
    m_panel->onMonitoringThreadFinished(m_panel->currentToken(), {{3, 5}, {79, 1}});
    ASSERT_FALSE(m_panel->histograms().isEmpty());

    ContextKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to its windows.
    QCoreApplication::sendPostedEvents(m_panel.get(), QEvent::LanguageChange);
    const QString results = QStringLiteral("<ReportPanel:DCT_MOT_RESULTS>");
    EXPECT_EQ(form().gBxResults->title(), results);
    EXPECT_EQ(form().lblResultsOK->text(), results);
    EXPECT_EQ(form().gBxStopSrc->title(), QStringLiteral("<ReportPanel:DCT_MOT_STOP_SOURCE>"));
    EXPECT_EQ(form().legendlblPercentNOK->itemText(), QStringLiteral("<ReportPanel:DCT_MOT_TIGHTENING_NOT_OK>"));
    EXPECT_EQ(form().lblMSGMonitoring->text(), QStringLiteral("<ReportPanel:DCT_MOT_LOAD>"));
    // The tool bar of the base follows too.
    EXPECT_EQ(m_panel->filterCombo()->itemText(0), QStringLiteral("<QObject:DCT_MOT_NO_FILTER>"));
    for (auto it = m_panel->histograms().cbegin(); it != m_panel->histograms().cend(); ++it)
        EXPECT_EQ(it.value()->title(), Utils::getSStopSource(it.key()));
    EXPECT_TRUE(m_panel->histograms().first()->title().startsWith(QStringLiteral("<Utils:")));
    const QVector<LegendLabel*> rows = legends();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1)->itemText(), QStringLiteral("<ReportPanel:DCT_MOT_TIME> <ReportPanel:DCT_MOT_ABORT>"));
    EXPECT_EQ(rows.at(1)->minimumWidth(),
              QFontMetrics(rows.at(1)->font()).horizontalAdvance(rows.at(1)->itemText()) + 100);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(m_panel.get(), QEvent::LanguageChange);
    EXPECT_EQ(rows.at(1)->itemText(), monitoringItemText(79));
}

// Another program holds the file while the panel reads (the sqlite3 shell inside BEGIN EXCLUSIVE): each figure says
// that it waits, or, held past the busy time-out, that it was not read. A change of language meanwhile has each
// figure say the same in the new language: the loading pages and the note under the results pie keep their state.
TEST_F(ReportPanelTest, AfterALanguageChangeEachFigureTellsItsReadStateInTheNewLanguage)
{
    const struct {
        const char* name;
        // The busy time-out: longer than the test when it is to wait.
        int busyTimeoutMs;
        const char* key;
        QString (*text)();
    } cases[] = {
        {"waiting", 600000, "DCT_MOT_WAITING_FOR_LOCKED_DATABASE", &LoadingWheel::heldFileText},
        {"not read", 1000, "DCT_MOT_FIGURES_NOT_READ_DATABASE_LOCKED", &LoadingWheel::figuresNotReadText},
    };
    // Read before the file is held.
    const sSelectionItem controller = itemOf(selectionOfKind(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        apptest::OtherProgramTransaction other(m_file, {QStringLiteral("SELECT 1 FROM Result_table")},
                                               QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.inside()) << other.said();
        m_panel->onResultsFrom(controller);
        const auto told = [this](const QString& text) {
            return form().lblMSG->text() == text && form().lblMSGMonitoring->text() == text
                   && form().lblHeldResults->text() == text && !form().lblHeldResults->isHidden();
        };
        const QString english = c.text();
        EXPECT_TRUE(QTest::qWaitFor([&] { return told(english); }, 60000))
            << form().lblMSG->text().toStdString() << " / " << form().lblMSGMonitoring->text().toStdString() << " / "
            << form().lblHeldResults->text().toStdString();

        ContextKeyTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(m_panel.get(), QEvent::LanguageChange);
        EXPECT_TRUE(told(QStringLiteral("<KelvoAnalyzerApp:%1>").arg(QLatin1String(c.key))))
            << form().lblMSG->text().toStdString() << " / " << form().lblMSGMonitoring->text().toStdString() << " / "
            << form().lblHeldResults->text().toStdString();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(m_panel.get(), QEvent::LanguageChange);
        EXPECT_TRUE(told(english));

        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
        // Let go while it waits: the figures come, their note goes.
        if (c.busyTimeoutMs > 1000) {
            EXPECT_TRUE(figuresDrawn());
            EXPECT_TRUE(form().lblHeldResults->isHidden());
        }
    }
}

} // namespace reportpaneltest
