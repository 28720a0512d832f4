/*
 * Shows the results counted for a selection: two pies by status in one tab, a histogram per PSet
 * in the other, each tab with its own filters. A change of selection or filter builds a request
 * with a fresh token and hands it to the one query thread; the answers come back queued, and only
 * the one whose token is still awaited fills the charts. A token of 0 means that the tab awaits
 * nothing. The read states change along with the tokens, and showReadStates() puts them on the
 * pies and the note labels.
 */
#include "report/ControllersResultsStatsPage.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/HistogramBackgroundGeometry.h"
#include "charts/HistogramGeometry.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"
#include "report/ControllersResultsStatsPageForm.h"
#include "report/FigureReadState.h"
#include "report/StatisticsFilters.h"
#include "report/StatisticsPsetTitles.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimeEdit>

#include <algorithm>
#include <utility>

namespace {

const QColor kStatsPageNokColor(255, 0, 0);
const QColor kStatsPageOkColor(0, 255, 0);
// The width of a PSet's histogram whose title fits in it.
constexpr int kStatsPageHistogramWidth = 150;

// The value with exactly two decimals and "%".
QString statsPagePercentText(double percent)
{
    return QString::number(percent, 'f', 2) + QLatin1Char('%');
}

// The OK and NOK shares among the OK and NOK results, 0 and 0 when there are none.
void statsPagePercentages(int ok, int nok, double& okPercent, double& nokPercent)
{
    // Both are set before the early return, so that the caller gets 0 and 0, not a division by
    // zero, when nothing was counted.
    okPercent = 0;
    nokPercent = 0;
    if (ok + nok == 0)
        return;
    // With 3 OK and 1 NOK each result is worth 25, which gives 75 and 25.
    const double share = 100.0 / double(ok + nok);
    okPercent = share * double(ok);
    nokPercent = share * double(nok);
}

} // namespace

// today gives the date that fills the editors and from which the preset intervals are reckoned; an
// empty function is replaced by the system's current date, so m_today can be called without a
// test.
ControllersResultsStatsPage::ControllersResultsStatsPage(QWidget* parent, std::function<QDate()> today)
    : QWidget(parent),
      ui(new ControllersResultsStatsPageForm),
      m_today(today ? std::move(today) : std::function<QDate()>(&QDate::currentDate)),
      m_pQueryThread(new StatisticsQueryThread)
{
    ui->setupUi(this);
    // A box ticked at once filters on today, the whole day (set before the editors' couplings are connected).
    const QDate day = m_today();
    for (QDateTimeEdit* date : {ui->dtEdtStartPie, ui->dtEdtEndPie, ui->dtEdtStart, ui->dtEdtEnd})
        date->setDate(day);
    for (QTimeEdit* time : {ui->tEdtStartPie, ui->tEdtStart})
        time->setTime(QTime(0, 0, 0));
    for (QTimeEdit* time : {ui->tEdtEndPie, ui->tEdtEnd})
        time->setTime(QTime(23, 59, 59));
    // These names are the keys of the filters in the factories and in the requests; adding,
    // removing and looking up a filter must use the same one. The date goes by another column in
    // each tab.
    m_sResultsDateColumn = QStringLiteral("res_date");
    m_sPsetDateColumn = QStringLiteral("Pset_date");
    m_sPsetNumColumn = QStringLiteral("res_psetNum");
    // The validator refuses only typing that can no longer become a valid list. An unfinished list
    // stays in the editor and reaches numberFilter() through textChanged.
    ui->ledtNumbersList->setValidator(
        new QRegularExpressionValidator(QRegularExpression(StatisticsFilters::numberPattern()), ui->ledtNumbersList));
    // The margins of histogramLayout are computed from these two further down; set them first, or
    // the histograms no longer meet the background's lines.
    ui->histogramsContents->setTopMargin(40);
    ui->histogramsContents->setBottomMargin(40);
    // The percentage labels in the left margin, room kept for the widest ("100%") and a gap on either side.
    const int labelsWidth = std::max(ReportPanelRules::kScaleLabelsWidth,
                                     ui->histogramsContents->fontMetrics().horizontalAdvance(QStringLiteral("100%"))
                                         + 2 * HistogramBackgroundGeometry::kLabelGap);
    ui->histogramsContents->setLeftMargin(labelsWidth);
    ui->histogramsContents->setScaleLabelsShown(true);
    // The histograms stand between the background's margins, right of its percentage labels: the top of each
    // (its 100 %) on the background's 100 % line, its base line (above its title band) on the 0 % line.
    ui->histogramLayout->setContentsMargins(labelsWidth, ui->histogramsContents->topMargin(), 0,
                                            ui->histogramsContents->bottomMargin()
                                                - HistogramGeometry::kTitleBandHeight);
    // Without settings the editors keep the formats of the form, and no format change is listened
    // to.
    Settings* settings = Settings::existingInstance();
    if (settings) {
        for (QDateTimeEdit* date : {ui->dtEdtStartPie, ui->dtEdtEndPie, ui->dtEdtStart, ui->dtEdtEnd})
            date->setDisplayFormat(settings->getDateFormat());
        for (QTimeEdit* time : {ui->tEdtStartPie, ui->tEdtEndPie, ui->tEdtStart, ui->tEdtEnd})
            time->setDisplayFormat(settings->getTimeFormat());
    }

    m_pPieOk = new PieItem(QColor(0, 255, 0), QString(), 0);
    m_pPieNok = new PieItem(QColor(255, 0, 0), QString(), 0);
    m_pPieLoosening = new PieItem(QColor(0, 0, 255), QString(), 0);
    m_pPieBatchIncrement = new PieItem(QColor(255, 255, 0), QString(), 0);
    m_pPieBatchDecrement = new PieItem(QColor(255, 85, 0), QString(), 0);
    m_pPiePercentOk = new PieItem(QColor(2, 255, 0), QString(), 0);
    m_pPiePercentNok = new PieItem(QColor(255, 0, 0), QString(), 0);
    // The charts own their items from here on.
    for (PieItem* item : {m_pPieOk, m_pPieNok, m_pPieLoosening, m_pPieBatchIncrement, m_pPieBatchDecrement}) {
        ui->pieChartResultsByController->addItem(item);
        connect(item, &PieItem::itemChange, ui->pieChartResultsByController, &PieChart::onItemChange);
    }
    for (PieItem* item : {m_pPiePercentOk, m_pPiePercentNok}) {
        ui->pieChartPercentResultsByController->addItem(item);
        connect(item, &PieItem::itemChange, ui->pieChartPercentResultsByController, &PieChart::onItemChange);
    }

    if (settings) {
        connect(settings, &SoftSettings::dateFormatChanged, this, &ControllersResultsStatsPage::onDateFormatChanged);
        connect(settings, &SoftSettings::timeFormatChanged, this, &ControllersResultsStatsPage::onTimeFormatChanged);
    }
    connect(ui->ledtNumbersList, &QLineEdit::textChanged, this, &ControllersResultsStatsPage::onSortByNumberTextChange);
    m_iSelectionType = 0;
    // The box can be ticked only while the list holds a text; updatePsetFilters() and
    // onSortByNumberTextChange() keep to this rule.
    ui->cBxFilterApplyNumber->setEnabled(false);

    // clicked comes from the user only, not from setChecked(), so the code can untick a box
    // without starting another count. The combos below are different: currentIndexChanged also
    // comes when the code sets the index, and the date slots have to reckon with it.
    connect(ui->cBxApplyDatePie, &QCheckBox::clicked, this, &ControllersResultsStatsPage::onPieDateApply);
    connect(ui->cBxApplyTimePie, &QCheckBox::clicked, this, &ControllersResultsStatsPage::onPieTimeApply);
    connect(ui->cBxFilterApplyNumber, &QCheckBox::clicked, this, &ControllersResultsStatsPage::onPsetNumApply);
    connect(ui->cBxApplyDate, &QCheckBox::clicked, this, &ControllersResultsStatsPage::onPsetDateApply);
    connect(ui->cBxApplyTime, &QCheckBox::clicked, this, &ControllersResultsStatsPage::onPsetTimeApply);
    connect(ui->cboIntervalTypePie, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ControllersResultsStatsPage::onPieIntervalTypeChange);
    connect(ui->cboIntervalType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ControllersResultsStatsPage::onIntervalTypeChange);
    connect(ui->dtEdtStartPie, &QDateTimeEdit::dateChanged, this, &ControllersResultsStatsPage::setMinDateEndPie);
    connect(ui->dtEdtEndPie, &QDateTimeEdit::dateChanged, this, &ControllersResultsStatsPage::setMaxDateStartPie);
    connect(ui->tEdtStartPie, &QTimeEdit::timeChanged, this, &ControllersResultsStatsPage::setMinTimeEndPie);
    connect(ui->tEdtEndPie, &QTimeEdit::timeChanged, this, &ControllersResultsStatsPage::setMaxTimeStartPie);
    connect(ui->dtEdtStart, &QDateTimeEdit::dateChanged, this, &ControllersResultsStatsPage::setMinDateEnd);
    connect(ui->dtEdtEnd, &QDateTimeEdit::dateChanged, this, &ControllersResultsStatsPage::setMaxDateStart);
    connect(ui->tEdtStart, &QTimeEdit::timeChanged, this, &ControllersResultsStatsPage::setMinTimeEnd);
    connect(ui->tEdtEnd, &QTimeEdit::timeChanged, this, &ControllersResultsStatsPage::setMaxTimeStart);

    // Queued, so that the slots run in the page's own event loop. An answer can thus arrive after
    // its request was replaced or cleared, which is why every one of these slots compares tokens
    // first.
    connect(m_pQueryThread, &StatisticsQueryThread::resultsCounted, this,
            &ControllersResultsStatsPage::onResultsCounted, Qt::QueuedConnection);
    connect(m_pQueryThread, &StatisticsQueryThread::psetsCounted, this, &ControllersResultsStatsPage::onPsetsCounted,
            Qt::QueuedConnection);
    connect(m_pQueryThread, &StatisticsQueryThread::progressed, this, &ControllersResultsStatsPage::onProgressed,
            Qt::QueuedConnection);
    connect(m_pQueryThread, &StatisticsQueryThread::fileHeld, this, &ControllersResultsStatsPage::onFileHeld,
            Qt::QueuedConnection);
    connect(m_pQueryThread, &StatisticsQueryThread::heldFailed, this, &ControllersResultsStatsPage::onHeldFailed,
            Qt::QueuedConnection);
    showReadStates();
}

ControllersResultsStatsPage::~ControllersResultsStatsPage()
{
    // No run outlives the page; the pie items go with their charts, the histograms with the page.
    delete m_pQueryThread;
    delete ui;
}

// Reads the layout and not m_qmHistograms, because the layout gives the histograms in the order
// they were added, the order in which they stand on the page. Layout items that hold no histogram
// are skipped.
QList<Histogram*> ControllersResultsStatsPage::histograms() const
{
    QList<Histogram*> shown;
    for (int i = 0; i < ui->histogramLayout->count(); ++i)
        if (auto* histogram = qobject_cast<Histogram*>(ui->histogramLayout->itemAt(i)->widget()))
            shown.append(histogram);
    return shown;
}

// The five counts of the first pie, then the two shares of the second; clearPies() relies on
// finding the items of both here.
QList<PieItem*> ControllersResultsStatsPage::pieItems() const
{
    return {m_pPieOk,        m_pPieNok,       m_pPieLoosening, m_pPieBatchIncrement, m_pPieBatchDecrement,
            m_pPiePercentOk, m_pPiePercentNok};
}

QMap<QString, Filter> ControllersResultsStatsPage::resultsFilters() const
{
    QMap<QString, Filter> filters;
    // Operator [] makes the entry that getFilter() fills, so hasFilter() is asked first; otherwise
    // a filter that is not applied would go into the request as an empty one.
    if (m_resultsFilterFactory.hasFilter(m_sResultsDateColumn))
        m_resultsFilterFactory.getFilter(m_sResultsDateColumn, filters[m_sResultsDateColumn]);
    return filters;
}

QMap<QString, Filter> ControllersResultsStatsPage::psetFilters() const
{
    QMap<QString, Filter> filters;
    for (const QString& key : {m_sPsetNumColumn, m_sPsetDateColumn})
        if (m_psetFilterFactory.hasFilter(key))
            m_psetFilterFactory.getFilter(key, filters[key]);
    return filters;
}

void ControllersResultsStatsPage::setSelected(sSelectionItem item)
{
    // Both values are stored before either update, since each update copies them into its request.
    // One selection thus starts two counts, each with the filters of its own tab.
    m_iSelectionType = item.iType;
    m_qlSelectionValues = item.vPath;
    updateResultsStats();
    updatePsetStats();
}

void ControllersResultsStatsPage::clearSelection()
{
    m_iSelectionType = 0;
    m_qlSelectionValues.clear();
    // An answer still awaited would fill the charts again.
    m_pQueryThread->stop();
    // An answer may already lie in the event queue when the thread is stopped; with the awaited
    // tokens at 0 it matches nothing and is dropped.
    m_resultsToken = 0;
    m_psetToken = 0;
    ui->progressBarResults->hide();
    ui->progressBarPsets->hide();
    m_resultsState = FigureReadState::NotAsked;
    m_psetState = FigureReadState::NotAsked;
    clearStats();
    showReadStates();
}

void ControllersResultsStatsPage::updateResultsStats()
{
    StatisticsQueryThread::Request request;
    request.token = m_pQueryThread->nextToken();
    request.selectionKind = m_iSelectionType;
    request.selectionValues = m_qlSelectionValues;
    request.filters = resultsFilters();
    // Replacing the awaited token is what cancels the earlier request for the page: if 7 is
    // awaited and 8 is asked for, a late answer with 7 no longer counts. The token must be stored
    // before the request is handed over.
    m_resultsToken = request.token;
    ui->progressBarResults->setValue(0);
    ui->progressBarResults->show();
    // The pies of the counts before are no figures of this request: empty, they say that they are being read.
    clearPies();
    m_resultsState = FigureReadState::Reading;
    showReadStates();
    m_pQueryThread->request(StatisticsQueryThread::ResultsByStatus, request);
}

void ControllersResultsStatsPage::updatePsetStats()
{
    StatisticsQueryThread::Request request;
    request.token = m_pQueryThread->nextToken();
    request.selectionKind = m_iSelectionType;
    request.selectionValues = m_qlSelectionValues;
    request.filters = psetFilters();
    // Each tab has a token of its own, so a refresh here does not invalidate a running count of
    // the pies. The histograms of the count before stay in place until createHistograms() or
    // onHeldFailed() removes them.
    m_psetToken = request.token;
    ui->progressBarPsets->setValue(0);
    ui->progressBarPsets->show();
    m_psetState = FigureReadState::Reading;
    showReadStates();
    m_pQueryThread->request(StatisticsQueryThread::ResultsByPset, request);
}

void ControllersResultsStatsPage::onResultsCounted(quint64 token, StatisticsQueryThread::StatusCounts counts)
{
    // An answer to a replaced request leaves everything as it is, the progress bar included,
    // because the newer count is still running.
    if (token != m_resultsToken)
        return;
    // The answer has come: with the token at 0, progress or held signals of this run that arrive
    // later change nothing.
    m_resultsToken = 0;
    ui->progressBarResults->hide();
    m_resultsState = FigureReadState::Read;
    showReadStates();
    createPieCharts(counts);
}

void ControllersResultsStatsPage::onPsetsCounted(quint64 token, QList<StatisticsQueryThread::PsetCounts> psets)
{
    // The same course as for the pies, with this tab's token, bar and state.
    if (token != m_psetToken)
        return;
    m_psetToken = 0;
    ui->progressBarPsets->hide();
    m_psetState = FigureReadState::Read;
    showReadStates();
    createHistograms(psets);
}

void ControllersResultsStatsPage::onProgressed(quint64 token, int kind, int percent)
{
    // The kind picks the bar and the token must be the one that tab awaits. The test against 0
    // keeps a tab that awaits nothing from matching a token of 0.
    if (kind == StatisticsQueryThread::ResultsByStatus && token == m_resultsToken && token != 0)
        ui->progressBarResults->setValue(percent);
    else if (kind == StatisticsQueryThread::ResultsByPset && token == m_psetToken && token != 0)
        ui->progressBarPsets->setValue(percent);
}

void ControllersResultsStatsPage::onFileHeld(quint64 token, int /*kind*/, bool held)
{
    // One worker counts both tabs in turn: the refresh that waits for its turn waits for the same file.
    if (token == 0 || (token != m_resultsToken && token != m_psetToken))
        return;
    const FigureReadState::State state = held ? FigureReadState::Waiting : FigureReadState::Reading;
    // Only a tab that still awaits an answer changes its state: with the pies already read and the
    // PSets still being counted, a held file sets the PSet tab to Waiting and leaves the pies at
    // Read. When the file is free again, the state goes back to Reading.
    if (m_resultsToken != 0)
        m_resultsState = state;
    if (m_psetToken != 0)
        m_psetState = state;
    showReadStates();
}

void ControllersResultsStatsPage::showReadStates()
{
    // Empty pies say "No results" only of counts read: not while the count runs or waits for the file, nor when it
    // was not read.
    const QString pieText = FigureReadState::statisticsPieText(m_resultsState);
    ui->pieChartResultsByController->setEmptyText(pieText);
    ui->pieChartPercentResultsByController->setEmptyText(pieText);
    // Each tab's state is paired with its label; a state without a note hides the label instead of
    // leaving it empty on the page.
    for (const auto& tab :
         {std::make_pair(m_resultsState, ui->lblHeldResults), std::make_pair(m_psetState, ui->lblHeldPsets)}) {
        const QString note = FigureReadState::noteText(tab.first);
        tab.second->setText(note);
        tab.second->setVisible(!note.isEmpty());
    }
}

void ControllersResultsStatsPage::onHeldFailed(quint64 token, int kind)
{
    const bool results = kind == StatisticsQueryThread::ResultsByStatus;
    // Any kind other than ResultsByStatus is taken as the PSet count, here and in the branches
    // below.
    if (token == 0 || token != (results ? m_resultsToken : m_psetToken))
        return;
    if (results) {
        m_resultsToken = 0;
        ui->progressBarResults->hide();
        m_resultsState = FigureReadState::NotRead;
        clearPies();
    } else {
        m_psetToken = 0;
        ui->progressBarPsets->hide();
        m_psetState = FigureReadState::NotRead;
        // The histograms still on show belong to an earlier count and would pass for the figures
        // of the request that failed.
        deleteHistograms();
    }
    showReadStates();
}

void ControllersResultsStatsPage::createPieCharts(const StatisticsQueryThread::StatusCounts& counts)
{
    const QList<QPair<PieItem*, int>> items = {{m_pPieOk, counts.ok},
                                               {m_pPieNok, counts.nok},
                                               {m_pPieLoosening, counts.loosening},
                                               {m_pPieBatchIncrement, counts.batchIncrement},
                                               {m_pPieBatchDecrement, counts.batchDecrement}};
    for (const auto& item : items) {
        // The label is the count itself, so a status without results is labelled "0"; an empty
        // label is left to clearPies().
        item.first->setLabel(QString::number(item.second));
        item.first->setValue(item.second);
    }
    double okPercent = 0;
    double nokPercent = 0;
    // Only OK and NOK enter the shares. With 3 OK, 1 NOK and 2 loosenings, the first pie gets 3, 1
    // and 2, the second "75.00%" and "25.00%".
    statsPagePercentages(counts.ok, counts.nok, okPercent, nokPercent);
    m_pPiePercentOk->setLabel(statsPagePercentText(okPercent));
    m_pPiePercentOk->setValue(okPercent);
    m_pPiePercentNok->setLabel(statsPagePercentText(nokPercent));
    m_pPiePercentNok->setValue(nokPercent);
}

void ControllersResultsStatsPage::deleteHistograms()
{
    // Deleted at once and not later through the event loop, so that histograms() finds none of the
    // old ones when the new ones are added right after. The map is emptied last, as its pointers
    // are invalid by then.
    for (Histogram* histogram : qAsConst(m_qmHistograms)) {
        ui->histogramLayout->removeWidget(histogram);
        delete histogram;
    }
    m_qmHistograms.clear();
}

void ControllersResultsStatsPage::createHistograms(const QList<StatisticsQueryThread::PsetCounts>& psets)
{
    // The old histograms go first, so an empty list of PSets leaves the tab without any.
    deleteHistograms();
    for (const StatisticsQueryThread::PsetCounts& pset : psets) {
        auto* histogram = new Histogram(this);
        histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        histogram->setMinimumHeight(150);
        ui->histogramLayout->addWidget(histogram);
        // deleteHistograms() walks this map, not the layout: a histogram missing from it would
        // stay on the page at the next count.
        m_qmHistograms.insert(pset.key, histogram);
        // The counts are gone once this method returns. retitleHistograms() builds titles from
        // these values later, after a change of language or format, and must find them under the
        // same names.
        histogram->itsNamedValues.insert(QStringLiteral("Pset_Num"), pset.number);
        histogram->itsNamedValues.insert(QStringLiteral("Pset_date"), pset.date);
        histogram->itsNamedValues.insert(QStringLiteral("Pset_version"), pset.version);
        histogram->itsNamedValues.insert(QStringLiteral("Pset_name"), pset.name);
        histogram->itsNamedValues.insert(QStringLiteral("Pset_unitPlace"), pset.unitPlace);
        histogram->itsNamedValues.insert(QStringLiteral("Pset_unitName"), pset.unitName);
        QFont titleFont = histogram->titleFont();
        titleFont.setPointSize(10);
        histogram->setTitleFont(titleFont);
        // The order fixes the indexes used below: bar 0 is NOK, bar 1 is OK. Size and title are
        // set afterwards, so both start at 0.
        histogram->addBar(QStringLiteral("0"), 0, kStatsPageNokColor);
        histogram->addBar(QStringLiteral("0"), 0, kStatsPageOkColor);
        // The bars in hundredths of a percent, each from the same rounded share as its title.
        const PsetBars bars = psetBars(pset.ok, pset.nok);
        histogram->setStartScale(0);
        histogram->setEndScale(ReportPanelRules::kShareScaleEnd);
        histogram->setBaseSize(0, bars.nok.size);
        histogram->setBaseSize(1, bars.ok.size);
        histogram->setBarTitle(0, bars.nok.title);
        histogram->setBarTitle(1, bars.ok.title);
    }
    // Titles are given only now because they are worked out from all histograms together, not one
    // by one.
    retitleHistograms(false);
}

ControllersResultsStatsPage::PsetBars ControllersResultsStatsPage::psetBars(int ok, int nok)
{
    double okPercent = 0;
    double nokPercent = 0;
    // With 3 OK and 1 NOK, shareBar() gets 25 for the NOK bar and 75 for the OK bar; a PSet with
    // neither gets 0 for both. NOK stands first in the returned pair, as in the bars.
    statsPagePercentages(ok, nok, okPercent, nokPercent);
    return {ReportPanelRules::shareBar(nokPercent), ReportPanelRules::shareBar(okPercent)};
}

void ControllersResultsStatsPage::clearPies()
{
    for (PieItem* item : pieItems()) {
        // An empty label and a value of 0 on all seven items empty both pies, which then have only
        // the text set by showReadStates() to show.
        item->setLabel(QString());
        item->setValue(0);
    }
}

void ControllersResultsStatsPage::clearStats()
{
    deleteHistograms();
    clearPies();
}

void ControllersResultsStatsPage::retitleHistograms(bool bWithDate)
{
    const QList<Histogram*> shown = histograms();
    QList<StatisticsPsetTitles::Bar> bars;
    // The bars are gathered in the order of shown, and the titles are taken by the same index
    // below; both loops must keep to this one list.
    for (const Histogram* histogram : shown) {
        const QMap<QString, QVariant>& named = histogram->itsNamedValues;
        bars.append({named.value(QStringLiteral("Pset_Num")), named.value(QStringLiteral("Pset_version")),
                     named.value(QStringLiteral("Pset_unitPlace")).toInt(),
                     named.value(QStringLiteral("Pset_unitName")).toString()});
    }
    const QStringList titles = StatisticsPsetTitles::titles(
        bars, QCoreApplication::translate("ControllersResultsStatsPage", "DCT_MOT_PSET"),
        QCoreApplication::translate("ControllersResultsStatsPage", "DCT_MOT_TIGHTENING_UNIT"));
    // The date format is read from the settings at each call, with a fixed one when there are no
    // settings, so titles follow a changed format as soon as this method runs again.
    const Settings* settings = Settings::existingInstance();
    const QString format = settings ? settings->getDateTimeFormat() : QStringLiteral("dd/MM/yyyy HH:mm:ss");
    for (int i = 0; i < shown.size(); ++i) {
        Histogram* histogram = shown[i];
        // value() gives an empty title, not an access out of range, should there be fewer titles
        // than histograms.
        QString title = titles.value(i);
        // The date goes on a line of its own, turned into local time; the width below is therefore
        // measured line by line.
        if (bWithDate)
            title += QLatin1Char('\n')
                     + histogram->itsNamedValues.value(QStringLiteral("Pset_date"))
                           .toDateTime()
                           .toLocalTime()
                           .toString(format);
        histogram->setTitle(title);
        // As wide as the widest line of its title needs, so that the unit added to a title shows.
        const QFontMetrics metrics(histogram->titleFont());
        int width = kStatsPageHistogramWidth;
        for (const QString& line : title.split(QLatin1Char('\n')))
            width = ReportPanelRules::histogramWidth(metrics.horizontalAdvance(line), width);
        histogram->setFixedWidth(width);
    }
}

// The state passed by the click is not used: date and time share one filter, so
// updateResultsFilters() reads both boxes again whichever was clicked.
void ControllersResultsStatsPage::onPieDateApply(bool)
{
    updateResultsFilters();
}

void ControllersResultsStatsPage::onPieTimeApply(bool)
{
    updateResultsFilters();
}

// Number, date and time of the PSets likewise go through one method that rebuilds all filters of
// the tab.
void ControllersResultsStatsPage::onPsetNumApply(bool)
{
    updatePsetFilters();
}

void ControllersResultsStatsPage::onPsetDateApply(bool)
{
    updatePsetFilters();
}

void ControllersResultsStatsPage::onPsetTimeApply(bool)
{
    updatePsetFilters();
}

void ControllersResultsStatsPage::updateResultsFilters()
{
    // Removed first and added again only if a box is ticked, so that unticking both leaves the
    // pies without a date filter.
    m_resultsFilterFactory.removeFilter(m_sResultsDateColumn);
    const bool applyDate = ui->cBxApplyDatePie->isChecked();
    const bool applyTime = ui->cBxApplyTimePie->isChecked();
    // The filter is built in any case, with a flag for each half: a ticked date with an unticked
    // time passes true and false, and the filter is then added because one of the two is ticked.
    m_resultsDateFilter = StatisticsFilters::dateTimeFilter(applyDate, ui->dtEdtStartPie->date(),
                                                            ui->dtEdtEndPie->date(), applyTime,
                                                            ui->tEdtStartPie->time(), ui->tEdtEndPie->time());
    if (applyDate || applyTime)
        m_resultsFilterFactory.addFilter(m_sResultsDateColumn, m_resultsDateFilter);
    // Each call starts a new count, also when the filter came out the same; callers that make
    // several changes should call once, at the end.
    updateResultsStats();
}

void ControllersResultsStatsPage::updatePsetFilters()
{
    // Taken out before the text is looked at, so that an emptied list or an unticked box needs no
    // removal of its own.
    m_psetFilterFactory.removeFilter(m_sPsetNumColumn);
    const QString numbers = ui->ledtNumbersList->text();
    if (!numbers.isEmpty()) {
        ui->cBxFilterApplyNumber->setEnabled(true);
        // Built even while the box is unticked; only the ticked box puts it into the factory and
        // so into the request.
        m_psetNumberFilter = StatisticsFilters::numberFilter(numbers);
        if (ui->cBxFilterApplyNumber->isChecked())
            m_psetFilterFactory.addFilter(m_sPsetNumColumn, m_psetNumberFilter);
    } else {
        // The refresh below shows every PSet again.
        ui->cBxFilterApplyNumber->setEnabled(false);
        // Unticking here emits no clicked signal, so this method is not entered a second time.
        ui->cBxFilterApplyNumber->setChecked(false);
    }
    m_psetFilterFactory.removeFilter(m_sPsetDateColumn);
    const bool applyDate = ui->cBxApplyDate->isChecked();
    const bool applyTime = ui->cBxApplyTime->isChecked();
    m_psetDateFilter = StatisticsFilters::dateTimeFilter(applyDate, ui->dtEdtStart->date(), ui->dtEdtEnd->date(),
                                                         applyTime, ui->tEdtStart->time(), ui->tEdtEnd->time());
    if (applyDate || applyTime)
        m_psetFilterFactory.addFilter(m_sPsetDateColumn, m_psetDateFilter);
    updatePsetStats();
}

void ControllersResultsStatsPage::onSortByNumberTextChange(QString text)
{
    if (!text.isEmpty()) {
        ui->cBxFilterApplyNumber->setEnabled(true);
        m_psetNumberFilter = StatisticsFilters::numberFilter(text);
        // With the box unticked, typing only makes the box available and nothing is counted. With
        // it ticked, each change of the text counts again: typing "1" and then "2" sends requests
        // for 1 and for 12, and the token drops the first answer if it comes late.
        if (ui->cBxFilterApplyNumber->isChecked()) {
            m_psetFilterFactory.removeFilter(m_sPsetNumColumn);
            m_psetFilterFactory.addFilter(m_sPsetNumColumn, m_psetNumberFilter);
            updatePsetStats();
        }
        return;
    }
    ui->cBxFilterApplyNumber->setEnabled(false);
    // An emptied list changes the figures only if its filter was applied; otherwise no count is
    // started.
    if (ui->cBxFilterApplyNumber->isChecked()) {
        // Unchecking by program emits no click: no apply slot runs.
        ui->cBxFilterApplyNumber->setChecked(false);
        m_psetFilterFactory.removeFilter(m_sPsetNumColumn);
        updatePsetStats();
    }
}

void ControllersResultsStatsPage::onPieIntervalTypeChange(int index)
{
    // While this is set, the date slots only keep start and end in order; they neither put the
    // combo back to index 0 nor refresh, so the preset chosen stays shown and one count runs for
    // both dates.
    m_bPieIntervalUpdating = true;
    const QPair<QDate, QDate> interval = StatisticsFilters::presetInterval(index, m_today());
    // A preset without an interval gives an invalid date: the editors keep their dates and the tab
    // is only refreshed.
    if (interval.first.isValid()) {
        // The start moves back and the end forward first, so that the editors never show a start after the end.
        setMaxDateStartPie(interval.first);
        setMinDateEndPie(interval.second);
        ui->dtEdtStartPie->setDate(interval.first);
        ui->dtEdtEndPie->setDate(interval.second);
    }
    updateResultsFilters();
    // Reset only after the dates are set, since setDate() runs the date slots before it returns.
    m_bPieIntervalUpdating = false;
}

void ControllersResultsStatsPage::onIntervalTypeChange(int index)
{
    // This tab has a flag of its own, so that a preset here does not silence the date editors of
    // the pies. The steps are those of onPieIntervalTypeChange() and need the same order.
    m_bPsetIntervalUpdating = true;
    const QPair<QDate, QDate> interval = StatisticsFilters::presetInterval(index, m_today());
    if (interval.first.isValid()) {
        setMaxDateStart(interval.first);
        setMinDateEnd(interval.second);
        ui->dtEdtStart->setDate(interval.first);
        ui->dtEdtEnd->setDate(interval.second);
    }
    updatePsetFilters();
    m_bPsetIntervalUpdating = false;
}

void ControllersResultsStatsPage::setMinDateEndPie(QDate date)
{
    // Moving the start to the 15th with the end at the 12th sets the end to the 15th, which runs
    // setMaxDateStartPie(15th); the start is not later than that, so the two slots do not go on
    // calling each other.
    if (ui->dtEdtEndPie->date() < date)
        ui->dtEdtEndPie->setDate(date);
    if (!m_bPieIntervalUpdating) {
        // A date changed by hand no longer belongs to the preset shown. If another index was
        // chosen, this runs onPieIntervalTypeChange(0), which refreshes by itself; the refresh
        // below comes later, so its token is the one awaited.
        ui->cboIntervalTypePie->setCurrentIndex(0);
        updateResultsFilters();
    }
}

void ControllersResultsStatsPage::setMaxDateStartPie(QDate date)
{
    // The mirror of setMinDateEndPie(): an end set before the start pulls the start back to it.
    if (ui->dtEdtStartPie->date() > date)
        ui->dtEdtStartPie->setDate(date);
    if (!m_bPieIntervalUpdating) {
        ui->cboIntervalTypePie->setCurrentIndex(0);
        updateResultsFilters();
    }
}

void ControllersResultsStatsPage::setMinTimeEndPie(QTime time)
{
    // Times are compared without their dates, so the end time is kept from lying before the start
    // time even when the dates differ: a start of 10:00 moves an end of 08:00 to 10:00. No flag is
    // needed, as presets do not touch the times.
    if (ui->tEdtEndPie->time() < time)
        ui->tEdtEndPie->setTime(time);
    updateResultsFilters();
}

void ControllersResultsStatsPage::setMaxTimeStartPie(QTime time)
{
    if (ui->tEdtStartPie->time() > time)
        ui->tEdtStartPie->setTime(time);
    updateResultsFilters();
}

void ControllersResultsStatsPage::setMinDateEnd(QDate date)
{
    // The PSet tab's counterpart of setMinDateEndPie(), with the same rule that start never passes
    // end; it must test this tab's flag and reset this tab's combo.
    if (ui->dtEdtEnd->date() < date)
        ui->dtEdtEnd->setDate(date);
    if (!m_bPsetIntervalUpdating) {
        ui->cboIntervalType->setCurrentIndex(0);
        updatePsetFilters();
    }
}

void ControllersResultsStatsPage::setMaxDateStart(QDate date)
{
    if (ui->dtEdtStart->date() > date)
        ui->dtEdtStart->setDate(date);
    if (!m_bPsetIntervalUpdating) {
        ui->cboIntervalType->setCurrentIndex(0);
        updatePsetFilters();
    }
}

void ControllersResultsStatsPage::setMinTimeEnd(QTime time)
{
    // As in the pie tab, an end time before the start is raised to it, and the nested call of
    // setMaxTimeStart() finds nothing left to move.
    if (ui->tEdtEnd->time() < time)
        ui->tEdtEnd->setTime(time);
    updatePsetFilters();
}

void ControllersResultsStatsPage::setMaxTimeStart(QTime time)
{
    if (ui->tEdtStart->time() > time)
        ui->tEdtStart->setTime(time);
    updatePsetFilters();
}

void ControllersResultsStatsPage::onDateFormatChanged(QString format)
{
    for (QDateTimeEdit* date : {ui->dtEdtStartPie, ui->dtEdtEndPie, ui->dtEdtStart, ui->dtEdtEnd})
        date->setDisplayFormat(format);
    // The titles take their format from the settings and not from the argument, so the settings
    // must already hold the new format when they emit the signal.
    retitleHistograms(true);
}

void ControllersResultsStatsPage::onTimeFormatChanged(QString format)
{
    for (QTimeEdit* time : {ui->tEdtStartPie, ui->tEdtEndPie, ui->tEdtStart, ui->tEdtEnd})
        time->setDisplayFormat(format);
    // The titles show date and time together, so a new time format concerns them as much as a new
    // date format.
    retitleHistograms(true);
}

void ControllersResultsStatsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Refilling the combos runs each tab's preset slot (index -1, then 0), which refreshes the tab.
        ui->retranslateUi(this);
        // The refresh answers later through the event queue; until then the present histograms
        // stay on the page and need their words in the new language now.
        retitleHistograms(false);
        // The form's texts are those of no state: each figure tells its own again.
        showReadStates();
    }
    // The base class gets every event, the language change included, once the page has dealt with
    // it.
    QWidget::changeEvent(event);
}

#include "moc_ControllersResultsStatsPage.cpp"
