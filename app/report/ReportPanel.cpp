#include "report/ReportPanel.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"
#include "report/FigureReadState.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/ReportFilters.h"
#include "report/ReportPanelForm.h"
#include "report/ReportPanelRules.h"
#include "report/ReportPanelTexts.h"
#include "report/ReportRequest.h"
#include "report/StopSrcReportThread.h"
#include "settings/Settings.h"
#include "utils/Utils.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QProgressBar>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// The dynamic property of a legend label that holds its row in the legend grid.
const char* const kRowProperty = "row";
const QColor kLegendSelectionColour(172, 172, 172);
const char* const kSelectedCountStyle = "color : white; background-color : rgb(172,172,172);";
constexpr int kLegendRowHeight = 20;
// The legend grid's columns: the label, then the count.
constexpr int kLegendColumn = 0;
constexpr int kCountColumn = 1;

// A stop-source chart's title, with the width that shows all of it.
void setHistogramTitle(Histogram* histogram, const QString& title)
{
    histogram->setTitle(title);
    histogram->setFixedWidth(
        ReportPanelRules::histogramWidth(QFontMetrics(histogram->titleFont()).horizontalAdvance(title)));
}

int legendWidth(const LegendLabel* legend, const QString& text)
{
    return ReportPanelRules::legendRowMinimumWidth(QFontMetrics(legend->font()).horizontalAdvance(text));
}

} // namespace

ReportPanel::ReportPanel(QWidget* parent) : DisplayInterface(parent), ui(new ReportPanelForm)
{
    ui->setupUi(this);
    hideProfileSelector();

    m_pMonitoringThread = new MonitoringReportThread();
    m_pStopSrcThread = new StopSrcReportThread();
    m_pCountThread = new ReportCountThread();

    m_pPieOk = new PieItem(QColor(0, 255, 0), QString(), 0.0);
    m_pPieNok = new PieItem(QColor(255, 0, 0), QString(), 0.0);
    // The percentage scale with its labels on the left; the charts stand between its 0 % and 100 % lines.
    ui->histogramsContents->setBottomMargin(ReportPanelRules::kHistogramsBottomMargin);
    ui->histogramsContents->setTopMargin(ReportPanelRules::kHistogramsTopMargin);
    ui->histogramsContents->setLeftMargin(ReportPanelRules::kScaleLabelsWidth);
    ui->histogramsContents->setScaleLabelsShown(true);
    ui->histogramLayout->setContentsMargins(ReportPanelRules::kScaleLabelsWidth, ReportPanelRules::kHistogramsTopMargin,
                                            0, 0);

    connect(m_pStopSrcThread, &StopSrcReportThread::ended, this, &ReportPanel::onStopSrcThreadFinished);
    connect(m_pStopSrcThread, &ReportRequestThread::progress, ui->progressBar, &QProgressBar::setValue);
    connect(m_pMonitoringThread, &MonitoringReportThread::ended, this, &ReportPanel::onMonitoringThreadFinished);
    connect(m_pMonitoringThread, &ReportRequestThread::progress, ui->progressBarMonitoring, &QProgressBar::setValue);
    connect(m_pCountThread, &ReportCountThread::counted, this, &ReportPanel::onCountThreadFinished);
    connect(m_pCountThread, &ReportRequestThread::progress, ui->progressBarResults, &QProgressBar::setValue);
    const struct {
        ReportRequestThread* thread;
        QLabel* note;
        QProgressBar* bar;
    } figures[] = {{m_pStopSrcThread, ui->lblMSG, ui->progressBar},
                   {m_pMonitoringThread, ui->lblMSGMonitoring, ui->progressBarMonitoring},
                   {m_pCountThread, ui->lblHeldResults, ui->progressBarResults}};
    for (const auto& figure : figures) {
        QLabel* note = figure.note;
        QProgressBar* bar = figure.bar;
        connect(figure.thread, &ReportRequestThread::fileHeld, this,
                [this, note](quint64 token, bool held) { onFileHeld(note, token, held); });
        connect(figure.thread, &ReportRequestThread::heldFailed, this,
                [this, note, bar](quint64 token) { onHeldFailed(note, bar, token); });
    }
    connect(ui->pieChartMonitoring, &PieChart::itemSelected, this, &ReportPanel::onMonitoringItemSelected);

    // Empty figures until the first selection.
    ui->stackedWidget->setCurrentIndex(ReportPanelForm::kDisplayPage);
    ui->stackedWidgetMonitoring->setCurrentIndex(ReportPanelForm::kDisplayPage);
    showReadStates();
}

ReportPanel::~ReportPanel()
{
    // Each thread's destructor joins it; stopping all first lets them give up together.
    m_pStopSrcThread->stop();
    m_pMonitoringThread->stop();
    m_pCountThread->stop();
    delete m_pStopSrcThread;
    delete m_pMonitoringThread;
    delete m_pCountThread;
    // The two result slices belong to the panel, not to the chart that may hold them.
    ui->pieChartPercentResults->rmItem(m_pPieOk, false);
    ui->pieChartPercentResults->rmItem(m_pPieNok, false);
    delete m_pPieOk;
    delete m_pPieNok;
    delete ui;
}

QColor ReportPanel::monitoringItemColor(const int& code)
{
    return ReportPanelRules::monitoringColor(code);
}

sSelectionItem ReportPanel::selection() const
{
    sSelectionItem item;
    item.iType = m_iSelectionType;
    item.vPath = m_qlSelectionValues;
    return item;
}

void ReportPanel::onResultsFrom(sSelectionItem itemPath)
{
    ui->stackedWidget->setCurrentIndex(ReportPanelForm::kLoadingPage);
    ui->stackedWidgetMonitoring->setCurrentIndex(ReportPanelForm::kLoadingPage);
    ui->progressBar->setValue(0);
    ui->progressBarMonitoring->setValue(0);
    ui->progressBarResults->setValue(0);
    ui->progressBarResults->show();
    ui->progressBar->show();
    ui->progressBarMonitoring->show();
    for (QLabel* note : {ui->lblMSG, ui->lblMSGMonitoring, ui->lblHeldResults})
        m_noteStates[note] = FigureReadState::Reading;
    showReadStates();

    m_iSelectionType = itemPath.iType;
    m_qlSelectionValues = itemPath.vPath;

    // The results figure waits for its counts; the old figures go.
    ui->pieChartPercentResults->rmItem(m_pPieOk, false);
    ui->pieChartPercentResults->rmItem(m_pPieNok, false);
    ui->lblNbOK->clear();
    ui->lblNbNOK->clear();
    clearLegend();
    ui->pieChartMonitoring->clear();
    m_qmMonitoringItems.clear();
    clearHistograms();

    startRefresh();
}

void ReportPanel::startRefresh()
{
    ReportRequest request;
    request.token = ++m_token;
    request.selectionKind = m_iSelectionType;
    request.selectionValues = m_qlSelectionValues;
    request.filters = m_qmFilters;
    // All three at once; each drops what it was doing for an older request.
    m_pCountThread->setRequest(request);
    m_pMonitoringThread->setRequest(request);
    m_pStopSrcThread->setRequest(request);
    m_pCountThread->start();
    m_pMonitoringThread->start();
    m_pStopSrcThread->start();
}

void ReportPanel::onProfileView(QString /*profileName*/, sCustomViewProfile /*profile*/) {}

void ReportPanel::onSetFilter(int iProfileId)
{
    onSelectFilterFromConfigPanel(iProfileId);
    m_qmFilters.clear();
    m_iFilterProfileId = -1;
    if (iProfileId >= 0) {
        m_qmFilters = ReportFilters::fromProfile(Settings::getInstance()->loadFilterProfile(iProfileId));
        m_iFilterProfileId = iProfileId;
    }
    sSelectionItem item;
    item.iType = m_iSelectionType;
    item.vPath = m_qlSelectionValues;
    onResultsFrom(item);
}

void ReportPanel::onCountThreadFinished(quint64 token, double okCount, double nokCount)
{
    if (token != m_token)
        return;
    ui->progressBarResults->hide();
    m_noteStates[ui->lblHeldResults] = FigureReadState::Read;
    showReadStates();
    drawCounts(okCount, nokCount);
}

void ReportPanel::onFileHeld(QLabel* note, quint64 token, bool held)
{
    const FigureReadState::State now = m_noteStates.value(note, FigureReadState::NotAsked);
    // A wait's end told after the figure's own end changes nothing.
    if (token != m_token || (now != FigureReadState::Reading && now != FigureReadState::Waiting))
        return;
    m_noteStates[note] = held ? FigureReadState::Waiting : FigureReadState::Reading;
    showReadStates();
}

void ReportPanel::onHeldFailed(QLabel* note, QProgressBar* bar, quint64 token)
{
    if (token != m_token)
        return;
    bar->hide();
    m_noteStates[note] = FigureReadState::NotRead;
    showReadStates();
}

void ReportPanel::showReadStates()
{
    for (QLabel* note : {ui->lblMSG, ui->lblMSGMonitoring, ui->lblHeldResults}) {
        const FigureReadState::State state = m_noteStates.value(note, FigureReadState::NotAsked);
        if (note != ui->lblHeldResults) {
            // A loading page's text: shown only while its figure is not drawn.
            note->setText(FigureReadState::reportLoadingText(state));
            continue;
        }
        const QString text = FigureReadState::noteText(state);
        note->setText(text);
        note->setVisible(!text.isEmpty());
    }
}

void ReportPanel::drawCounts(double okCount, double nokCount)
{
    const ReportPanelRules::CountLabels labels = ReportPanelRules::countLabels(okCount, nokCount);
    ui->pieChartPercentResults->rmItem(m_pPieOk, false);
    ui->pieChartPercentResults->rmItem(m_pPieNok, false);
    m_pPieOk->setValue(okCount);
    m_pPieNok->setValue(nokCount);
    m_pPieOk->setLabel(labels.okSlice);
    m_pPieNok->setLabel(labels.nokSlice);
    ui->lblNbOK->setText(labels.okCount);
    ui->lblNbNOK->setText(labels.nokCount);
    ui->pieChartPercentResults->addItem(m_pPieOk, true);
    ui->pieChartPercentResults->addItem(m_pPieNok, true);
}

void ReportPanel::clearLegend()
{
    // Widgets first (legend labels and counts), then what the grid still holds (the spacer).
    const QList<QWidget*> widgets = ui->scrollLegendsContents->findChildren<QWidget*>(QString(),
                                                                                      Qt::FindDirectChildrenOnly);
    for (QWidget* widget : widgets) {
        ui->gridLayout->removeWidget(widget);
        delete widget;
    }
    while (QLayoutItem* item = ui->gridLayout->takeAt(0))
        delete item;
}

void ReportPanel::clearHistograms()
{
    for (Histogram* histogram : qAsConst(m_qmHistograms)) {
        ui->histogramLayout->removeWidget(histogram);
        delete histogram;
    }
    m_qmHistograms.clear();
}

void ReportPanel::onMonitoringThreadFinished(quint64 token, QMap<int, int> counts)
{
    if (token != m_token)
        return;
    clearLegend();
    ui->pieChartMonitoring->clear();
    m_qmMonitoringItems.clear();

    int row = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it, ++row) {
        const int code = it.key();
        const QColor colour = monitoringItemColor(code);
        auto* item = new PieItem(colour, QString(), it.value());
        m_qmMonitoringItems.insert(code, item);
        ui->pieChartMonitoring->addItem(item, true);

        const QString text = monitoringItemText(code);
        auto* legend = new LegendLabel(ui->scrollLegendsContents);
        legend->setProperty(kRowProperty, row);
        legend->setItemSelectionColor(kLegendSelectionColour);
        legend->setMinimumWidth(legendWidth(legend, text));
        legend->setItemColor(colour);
        legend->setFixedHeight(kLegendRowHeight);
        legend->setItemText(text);
        legend->setItemData(code);
        ui->gridLayout->addWidget(legend, row, kLegendColumn);
        legend->installEventFilter(this);

        auto* count = new QLabel(QString::number(it.value()), ui->scrollLegendsContents);
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->gridLayout->addWidget(count, row, kCountColumn);
    }
    ui->gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, kLegendColumn);
    m_noteStates[ui->lblMSGMonitoring] = FigureReadState::Read;
    showReadStates();
    ui->stackedWidgetMonitoring->setCurrentIndex(ReportPanelForm::kDisplayPage);
}

void ReportPanel::onStopSrcThreadFinished(quint64 token, QMap<int, double> percents)
{
    if (token != m_token)
        return;
    clearHistograms();
    QFont titleFont;
    titleFont.setPointSize(ReportPanelRules::kHistogramTitlePointSize);
    for (auto it = percents.cbegin(); it != percents.cend(); ++it) {
        const int code = it.key();
        const double percent = it.value();
        auto* histogram = new Histogram(this);
        m_qmHistograms.insert(code, histogram);
        histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        histogram->setTitleFont(titleFont);
        setHistogramTitle(histogram, Utils::getSStopSource(code));
        histogram->addBar(QStringLiteral("0"), 0, ReportPanelRules::stopSourceColor(code));
        // The bar in hundredths of a percent, from the same rounded share as its title.
        const ReportPanelRules::ShareBar bar = ReportPanelRules::shareBar(percent);
        histogram->setStartScale(0);
        histogram->setEndScale(ReportPanelRules::kShareScaleEnd);
        histogram->setBaseSize(0, bar.size);
        histogram->setBarTitle(0, bar.title);
        ui->histogramLayout->addWidget(histogram);
    }
    m_noteStates[ui->lblMSG] = FigureReadState::Read;
    showReadStates();
    ui->stackedWidget->setCurrentIndex(ReportPanelForm::kDisplayPage);
}

LegendLabel* ReportPanel::legendAt(int row) const
{
    QLayoutItem* item = ui->gridLayout->itemAtPosition(row, kLegendColumn);
    return item != nullptr ? qobject_cast<LegendLabel*>(item->widget()) : nullptr;
}

QLabel* ReportPanel::countLabelAt(int row) const
{
    QLayoutItem* item = ui->gridLayout->itemAtPosition(row, kCountColumn);
    return item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

void ReportPanel::setRowSelected(int row, bool bSelected)
{
    if (LegendLabel* legend = legendAt(row))
        legend->setSelected(bSelected);
    if (QLabel* count = countLabelAt(row))
        count->setStyleSheet(bSelected ? QString::fromLatin1(kSelectedCountStyle) : QString());
}

void ReportPanel::unselectCurrentRow()
{
    const int selected = ui->pieChartMonitoring->selectedIndex();
    if (selected >= 0)
        setRowSelected(selected, false);
}

bool ReportPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* legend = qobject_cast<LegendLabel*>(watched);
    if (legend == nullptr)
        return DisplayInterface::eventFilter(watched, event);
    const int row = legend->property(kRowProperty).toInt();
    if (event->type() == QEvent::Enter) {
        const auto item = m_qmMonitoringItems.constFind(legend->itemData().toInt());
        if (item != m_qmMonitoringItems.cend()) {
            unselectCurrentRow();
            ui->pieChartMonitoring->onSelectItem(item.value());
            setRowSelected(row, true);
        }
    } else if (event->type() == QEvent::Leave) {
        ui->pieChartMonitoring->onSelectItem(-1);
        setRowSelected(row, false);
    }
    return false;
}

void ReportPanel::onMonitoringItemSelected(int iIndex)
{
    unselectCurrentRow();
    if (iIndex >= 0)
        setRowSelected(iIndex, true);
    ui->pieChartMonitoring->onSelectItem(iIndex);
}

void ReportPanel::retranslateFigures()
{
    for (auto it = m_qmHistograms.cbegin(); it != m_qmHistograms.cend(); ++it)
        setHistogramTitle(it.value(), Utils::getSStopSource(it.key()));
    const QList<LegendLabel*> legends = ui->scrollLegendsContents->findChildren<LegendLabel*>(
        QString(), Qt::FindDirectChildrenOnly);
    for (LegendLabel* legend : legends) {
        const QString text = monitoringItemText(legend->itemData().toInt());
        legend->setItemText(text);
        legend->setMinimumWidth(legendWidth(legend, text));
    }
}

void ReportPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateFigures();
        // The form's texts are those of no state: each figure tells its own again.
        showReadStates();
    }
    DisplayInterface::changeEvent(event);
}

#include "moc_ReportPanel.cpp"
