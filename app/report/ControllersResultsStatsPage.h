// ControllersResultsStatsPage: the statistics of the stored results of one controllers-tree selection, on two
// tabs: the results tab (a pie of the results by status and a pie of the OK/NOK shares, optionally within a date
// and a time-of-day interval) and the PSet tab (one OK/NOK histogram per PSet, optionally restricted to PSet
// numbers and to a date and a time-of-day interval). Its host hands it the selection with setSelected.
// The controls build the tabs' filters (StatisticsFilters); a refresh hands the tab's statement kind, selection
// and filters to the page's StatisticsQueryThread, which runs it on a connection of its own and answers with the
// counts; the latest request of each tab wins, an older reply is dropped. While a tab's refresh is awaited, its
// progress bar shows and follows the share of it counted (a place's controllers counted), and the results tab's
// pies are empty and say that they are being read; "No results" only of counts that came. A wait for the file
// that another program holds, and a give-up, are told in the note under the tab's bar (FigureReadState), in the
// language of the moment. No statement runs on the GUI thread.
// GUI thread only.
#pragma once

#include "database/sSelectionItem.h"
#include "filters/Filter.h"
#include "report/FigureReadState.h"
#include "report/ReportPanelRules.h"
#include "report/StatisticsQueryThread.h"
#include "resultmodels/QueryFilterFactory.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QWidget>

#include <functional>

class ControllersResultsStatsPageForm;
class Histogram;
class PieItem;
class QEvent;

class ControllersResultsStatsPage : public QWidget {
    Q_OBJECT

public:
    // today gives the day the editors start on and the presets count from (the system's date when empty); the
    // date editors start on it, the time editors on the whole day (00:00:00 to 23:59:59).
    explicit ControllersResultsStatsPage(QWidget* parent = nullptr, std::function<QDate()> today = {});
    ~ControllersResultsStatsPage() override;

    // The last selection handed by setSelected (kind 0 and no values before it and after clearSelection).
    int selectionType() const { return m_iSelectionType; }
    const QVariantList& selectionValues() const { return m_qlSelectionValues; }
    // Nothing selected any more: the charts are cleared.
    void clearSelection();

    // The form's widgets.
    const ControllersResultsStatsPageForm* form() const { return ui; }
    // The histograms of the PSet tab, left to right.
    QList<Histogram*> histograms() const;
    // The seven pie items: OK, NOK, loosening, batch increment, batch decrement, percent OK, percent NOK.
    QList<PieItem*> pieItems() const;
    // A refresh of either tab is asked and its answer has not arrived yet.
    // The worker of both refreshes (tests count requests by its tokens and hold its runs).
    StatisticsQueryThread* queryThread() const { return m_pQueryThread; }
    bool isRefreshing() const { return m_resultsToken != 0 || m_psetToken != 0; }
    // The filters installed at the moment (empty map: none), as the next refresh of each tab hands them on.
    QMap<QString, Filter> resultsFilters() const;
    QMap<QString, Filter> psetFilters() const;

    // The NOK and OK bars of a PSet's histogram, on a scale of 0 to ReportPanelRules::kShareScaleEnd: each
    // share among the OK and NOK results (none: both 0) rounded once to the hundredth for its size and its title,
    // as the report's stop-source bars are.
    struct PsetBars {
        ReportPanelRules::ShareBar nok;
        ReportPanelRules::ShareBar ok;
    };
    static PsetBars psetBars(int ok, int nok);

public slots:
    void setSelected(sSelectionItem item);
    void updateResultsStats();
    void updatePsetStats();

    void onPieDateApply(bool bChecked);
    void onPieTimeApply(bool bChecked);
    void onPsetNumApply(bool bChecked);
    void onPsetDateApply(bool bChecked);
    void onPsetTimeApply(bool bChecked);
    void onSortByNumberTextChange(QString text);
    void onPieIntervalTypeChange(int index);
    void onIntervalTypeChange(int index);
    void setMinDateEndPie(QDate date);
    void setMaxDateStartPie(QDate date);
    void setMinTimeEndPie(QTime time);
    void setMaxTimeStartPie(QTime time);
    void setMinDateEnd(QDate date);
    void setMaxDateStart(QDate date);
    void setMinTimeEnd(QTime time);
    void setMaxTimeStart(QTime time);
    void onDateFormatChanged(QString format);
    void onTimeFormatChanged(QString format);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onResultsCounted(quint64 token, StatisticsQueryThread::StatusCounts counts);
    void onPsetsCounted(quint64 token, QList<StatisticsQueryThread::PsetCounts> psets);
    // The share counted of the tab's refresh awaited, on its progress bar.
    void onProgressed(quint64 token, int kind, int percent);
    // A refresh awaited waits for another program to let go of the file, or no longer does: the note of each tab
    // whose refresh is awaited says so.
    void onFileHeld(quint64 token, int kind, bool held);
    // The tab's refresh awaited gave up on the held file: its charts stay empty and its note says why.
    void onHeldFailed(quint64 token, int kind);

private:
    // Fill the charts from a refresh's counts.
    void createPieCharts(const StatisticsQueryThread::StatusCounts& counts);
    void createHistograms(const QList<StatisticsQueryThread::PsetCounts>& psets);
    void clearStats();
    // The texts of each tab's read state (FigureReadState): the pies' words, the notes under the bars.
    void showReadStates();
    // The pies without slices.
    void clearPies();
    void deleteHistograms();
    // Rebuild the tab's filters from its controls, then refresh the tab.
    void updateResultsFilters();
    void updatePsetFilters();
    // The histogram titles (StatisticsPsetTitles): without the PSet date, or with it in the settings' date and
    // time formats; each histogram as wide as its title needs.
    void retitleHistograms(bool bWithDate);

    ControllersResultsStatsPageForm* ui = nullptr;
    std::function<QDate()> m_today;
    int m_iSelectionType = 0;
    QVariantList m_qlSelectionValues;
    PieItem* m_pPieOk = nullptr;
    PieItem* m_pPieNok = nullptr;
    PieItem* m_pPieLoosening = nullptr;
    PieItem* m_pPieBatchIncrement = nullptr;
    PieItem* m_pPieBatchDecrement = nullptr;
    PieItem* m_pPiePercentOk = nullptr;
    PieItem* m_pPiePercentNok = nullptr;
    // PSet GUID halves ("first:second") -> its histogram (a child of the page).
    QMap<QString, Histogram*> m_qmHistograms;
    QString m_sResultsDateColumn;
    QString m_sPsetDateColumn;
    QString m_sPsetNumColumn;
    Filter m_resultsDateFilter;
    Filter m_psetDateFilter;
    Filter m_psetNumberFilter;
    QueryFilterFactory m_resultsFilterFactory;
    QueryFilterFactory m_psetFilterFactory;
    bool m_bPieIntervalUpdating = false;
    bool m_bPsetIntervalUpdating = false;
    // The worker of both refreshes and the token of each tab's request awaited (0: none).
    StatisticsQueryThread* m_pQueryThread = nullptr;
    quint64 m_resultsToken = 0;
    quint64 m_psetToken = 0;
    // Where the reading of each tab's figures stands.
    FigureReadState::State m_resultsState = FigureReadState::NotAsked;
    FigureReadState::State m_psetState = FigureReadState::NotAsked;
};
