// The report panel offscreen on a made results database (results of several tool rows each): its form after
// set-up, the counts and stop-source shares it draws for selections of several kinds equal to those the sqlite3
// program computes from the file, an empty selection, a filter profile, a refresh replaced by a newer one (only
// the newest is drawn, older replies are dropped), the legend's hover highlighting and the retranslation of the
// figures on a language change.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "LoadedSettings.h"
#include "ReportTestSupport.h"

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
#include "utils/Utils.h"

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
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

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
    using ReportPanel::ReportPanel;
    using ReportPanel::onCountThreadFinished;
    using ReportPanel::onMonitoringItemSelected;
    using ReportPanel::onMonitoringThreadFinished;
    using ReportPanel::onStopSrcThreadFinished;
};

constexpr int kFigureTimeoutMs = 20000;

// A selection of the controllers tree and the same condition written for the sqlite3 program: on the result
// and controller rows (the counts) and on the tool and controller rows (the stop sources).
struct Selection {
    const char* name;
    sSelectionItem item;
    QString resultCondition;
    QString toolCondition;
};

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

class ReportPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString made = reporttest::madeResults();
        ASSERT_FALSE(made.isEmpty());
        // A copy whose tool rows end on several stop sources (the unknown one -1 too), the two tool rows of a
        // result often on different ones.
        m_file = m_copyFolder.filePath(QStringLiteral("report.db"));
        ASSERT_TRUE(QFile::copy(made, m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        apptest::runSql(m_file, {QStringLiteral("UPDATE Tools_table SET tools_stopReason = CASE WHEN rowid % 7 = 0 "
                                                "THEN -1 ELSE (rowid % 4) * 5 + 3 END")});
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

    // The first controller of the file and, under it, its first unit, spindle and PSet.
    QStringList firstController() const
    {
        return reporttest::sqlite3Value(m_file, QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, "
                                                               "ctrl_workingArea, ctrl_uniqueIdentifier FROM "
                                                               "Controllers_table ORDER BY ctrl_uniqueIdentifier "
                                                               "LIMIT 1"))
            .split(QLatin1Char('|'));
    }
    QString firstOf(const QString& statement) const { return reporttest::sqlite3Value(m_file, statement); }

    QVector<Selection> selections() const
    {
        const QStringList controller = firstController();
        EXPECT_EQ(controller.size(), 4);
        if (controller.size() != 4)
            return {};
        const QString factory = controller.at(0);
        const QString cid = controller.at(3);
        const int unit = firstOf(QStringLiteral("SELECT MIN(res_tuID) FROM Result_table WHERE res_cUniqueIdentifier=%1")
                                     .arg(quoted(cid)))
                             .toInt();
        const int spindle = firstOf(QStringLiteral("SELECT MIN(tools_spindleID) FROM Tools_table WHERE "
                                                   "tools_cUniqueIdentifier=%1 AND tools_tuID=%2")
                                        .arg(quoted(cid))
                                        .arg(unit))
                                .toInt();
        const int pset = firstOf(QStringLiteral("SELECT MAX(res_psetNum) FROM Result_table WHERE "
                                                "res_cUniqueIdentifier=%1 AND res_tuID=%2")
                                     .arg(quoted(cid))
                                     .arg(unit))
                             .toInt();
        const QVariantList path{factory, controller.at(1), controller.at(2), cid, unit};
        const QString onController = QStringLiteral("ctrl_uniqueIdentifier=%1").arg(quoted(cid));
        return {
            {"factory", {1, {factory}, {}}, QStringLiteral("ctrl_factory=%1").arg(quoted(factory)),
             QStringLiteral("ctrl_factory=%1").arg(quoted(factory))},
            {"controller", {4, path.mid(0, 4), {}}, onController, onController},
            {"unit", {5, path, {}}, onController + QStringLiteral(" AND res_tuID=%1").arg(unit),
             onController + QStringLiteral(" AND tools_tuID=%1").arg(unit)},
            {"spindle", {6, path + QVariantList{spindle}, {}},
             onController + QStringLiteral(" AND res_tuID=%1 AND tools_spindleID=%2").arg(unit).arg(spindle),
             onController + QStringLiteral(" AND tools_tuID=%1 AND tools_spindleID=%2").arg(unit).arg(spindle)},
            {"pset", {10, path + QVariantList{pset}, {}},
             onController + QStringLiteral(" AND res_tuID=%1 AND res_psetNum=%2").arg(unit).arg(pset),
             onController + QStringLiteral(" AND tools_tuID=%1 AND tools_psetNum=%2").arg(unit).arg(pset)},
        };
    }

    // The results of the selection with that status, each once, as sqlite3 counts them.
    double sqliteCount(const Selection& selection, int status) const
    {
        return firstOf(QStringLiteral("SELECT COUNT(*) FROM Result_table JOIN Controllers_table ON "
                                      "ctrl_uniqueIdentifier=res_cUniqueIdentifier WHERE res_status=%1 AND EXISTS "
                                      "(SELECT 1 FROM Tools_table WHERE tools_resGUIDFirstPart=res_GUIDFirstPart "
                                      "AND tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum "
                                      "AND (%2))")
                           .arg(status)
                           .arg(selection.resultCondition))
            .toDouble();
    }

    // The share in percent of each stop source: every result of the selection weighs one, shared evenly between
    // its tool rows there.
    QMap<int, double> sqliteStopSources(const Selection& selection) const
    {
        const QStringList rows = reporttest::sqlite3Rows(
            m_file, QStringLiteral("SELECT res_GUIDFirstPart || ':' || res_GUIDSecondPart || ':' || res_resNum, "
                                   "tools_stopReason FROM Tools_table JOIN Controllers_table ON "
                                   "ctrl_uniqueIdentifier=tools_cUniqueIdentifier JOIN Result_table ON "
                                   "res_cUniqueIdentifier=ctrl_uniqueIdentifier AND "
                                   "res_GUIDFirstPart=tools_resGUIDFirstPart AND "
                                   "res_GUIDSecondPart=tools_resGUIDSecondPart AND res_resNum=tools_resNum WHERE %1")
                        .arg(selection.toolCondition));
        QMap<QString, QList<int>> byResult;
        for (const QString& row : rows) {
            const QStringList columns = row.split(QLatin1Char('|'));
            byResult[columns.value(0)] << columns.value(1).toInt();
        }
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
                return form().stackedWidget->currentIndex() == ReportPanelForm::kDisplayPage &&
                       form().stackedWidgetMonitoring->currentIndex() == ReportPanelForm::kDisplayPage &&
                       !form().lblNbOK->text().isEmpty();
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
        EXPECT_EQ(form().lblNbOK->text(), labels.okCount) << selection.name;
        EXPECT_EQ(form().lblNbNOK->text(), labels.nokCount) << selection.name;
        EXPECT_EQ(m_panel->okItem()->value(), ok) << selection.name;
        EXPECT_EQ(m_panel->nokItem()->value(), nok) << selection.name;
        EXPECT_EQ(m_panel->okItem()->label(), labels.okSlice) << selection.name;
        EXPECT_EQ(form().pieChartPercentResults->items().size(), 2) << selection.name;

        const QMap<int, double> shares = sqliteStopSources(selection);
        EXPECT_EQ(m_panel->histograms().keys(), shares.keys()) << selection.name;
        for (auto it = shares.cbegin(); it != shares.cend(); ++it) {
            const Histogram* histogram = m_panel->histograms().value(it.key());
            ASSERT_NE(histogram, nullptr) << selection.name;
            EXPECT_EQ(histogram->barValue(0), static_cast<int>(it.value())) << selection.name << " " << it.key();
            EXPECT_EQ(histogram->barTitle(0), ReportPanelRules::percentText(it.value())) << selection.name;
            EXPECT_EQ(histogram->barColor(0), ReportPanelRules::stopSourceColor(it.key())) << selection.name;
            EXPECT_EQ(histogram->title(), Utils::getSStopSource(it.key())) << selection.name;
            EXPECT_EQ(histogram->parentWidget(), form().histogramsContents) << selection.name;
        }

        // One slice and one legend row per counted code, in code order, with its count.
        const QList<int> codes = m_panel->monitoringItems().keys();
        const QVector<LegendLabel*> rows = legends();
        ASSERT_EQ(rows.size(), codes.size()) << selection.name;
        ASSERT_EQ(form().pieChartMonitoring->items().size(), codes.size()) << selection.name;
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
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), c.active) << c.label->objectName().toStdString();
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::WindowText), c.active);
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    }
    EXPECT_EQ(form().lblNbOK->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
}

TEST_F(ReportPanelTest, FiguresEqualTheCountsOfTheFile)
{
    const QVector<Selection> cases = selections();
    ASSERT_EQ(cases.size(), 5);
    for (const Selection& selection : cases) {
        m_panel->onResultsFrom(selection.item);
        // The loading pages show until the threads answer.
        EXPECT_EQ(form().stackedWidget->currentIndex(), ReportPanelForm::kLoadingPage) << selection.name;
        EXPECT_EQ(form().stackedWidgetMonitoring->currentIndex(), ReportPanelForm::kLoadingPage);
        ASSERT_TRUE(figuresDrawn()) << selection.name;
        expectFigures(selection);
        EXPECT_EQ(m_panel->selection().iType, selection.item.iType);
        EXPECT_EQ(m_panel->selection().vPath, selection.item.vPath);
    }
    // The made file gives each figure something to draw, and the counts above are of results, not of their tool
    // rows: the controller's results have more tool rows than there are results.
    const Selection& controller = cases.at(1);
    EXPECT_GT(sqliteCount(controller, 1), 0);
    EXPECT_GT(sqliteCount(controller, -1), 0);
    const double toolRows =
        firstOf(QStringLiteral("SELECT COUNT(*) FROM Result_table JOIN Controllers_table ON "
                               "ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN Tools_table ON "
                               "tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart "
                               "AND tools_resNum=res_resNum WHERE res_status=1 AND %1")
                    .arg(controller.resultCondition))
            .toDouble();
    EXPECT_GT(toolRows, sqliteCount(controller, 1));
    m_panel->onResultsFrom(controller.item);
    ASSERT_TRUE(figuresDrawn());
    EXPECT_EQ(m_panel->histograms().keys(), (QList<int>{-1, 3, 8, 13, 18}));
    // The torque trends of the NOK results' last steps are in their tool rows too: low, high and abort slices
    // (codes 1, 3 and 4) as many as sqlite3 counts there.
    QMap<int, int> torque;
    for (const QString& row : reporttest::sqlite3Rows(
             m_file, QStringLiteral("SELECT tools_lastTorqueTrend, COUNT(*) FROM Result_table JOIN Controllers_table "
                                    "ON ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN Tools_table ON "
                                    "tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                                    "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum WHERE "
                                    "res_status=-1 AND tools_lastTorqueTrend IN (1, 3, 4) AND %1 GROUP BY 1")
                        .arg(controller.resultCondition)))
        torque.insert(row.section(QLatin1Char('|'), 0, 0).toInt(), row.section(QLatin1Char('|'), 1, 1).toInt());
    ASSERT_FALSE(torque.isEmpty());
    for (auto it = torque.cbegin(); it != torque.cend(); ++it) {
        ASSERT_TRUE(m_panel->monitoringItems().contains(it.key())) << it.key();
        EXPECT_EQ(m_panel->monitoringItems().value(it.key())->value(), it.value()) << it.key();
    }
    EXPECT_EQ(m_panel->histograms().value(-1)->barColor(0), QColor(0, 0, 0));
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
    const Selection controller = selections().value(1);
    int id = -1;
    ASSERT_TRUE((*m_settings)->createNewFilterProfile(QStringLiteral("only OK"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
    struct_FilterConfiguration onlyOk;
    onlyOk.value = 1;
    profile.insert(PROFILE_COL_RESULT_STATUS, onlyOk);
    ASSERT_TRUE((*m_settings)->updateFilter(id, profile));
    // A panel made now lists the profile in its filter selector.
    m_panel = std::make_unique<ExposedPanel>();

    m_panel->onResultsFrom(controller.item);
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
    EXPECT_EQ(m_panel->selection().vPath, controller.item.vPath);
    ASSERT_TRUE(figuresDrawn());
    expectFigures(controller);
}

TEST_F(ReportPanelTest, OnlyTheNewestRefreshIsDrawn)
{
    const QVector<Selection> cases = selections();
    ASSERT_EQ(cases.size(), 5);
    const Selection& whole = cases.at(0);
    const Selection& pset = cases.at(4);
    // A long refresh replaced at once by a short one: the figures are the short one's, and stay so.
    m_panel->onResultsFrom(whole.item);
    const quint64 first = m_panel->currentToken();
    m_panel->onResultsFrom(pset.item);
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
    m_panel->onResultsFrom(selections().value(1).item);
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
    EXPECT_EQ(rows.at(1)->itemText(),
              QStringLiteral("<ReportPanel:DCT_MOT_TIME> <ReportPanel:DCT_MOT_ABORT>"));
    EXPECT_EQ(rows.at(1)->minimumWidth(),
              QFontMetrics(rows.at(1)->font()).horizontalAdvance(rows.at(1)->itemText()) + 100);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(m_panel.get(), QEvent::LanguageChange);
    EXPECT_EQ(rows.at(1)->itemText(), monitoringItemText(79));
}

} // namespace reportpaneltest
