// ReportPanel: the report of the report window for the item selected in the controllers tree and the active
// filter profile, in three figures: the OK and NOK results (counts and a two-slice pie), the out-of-limit
// monitorings of the NOK results (a pie with one legend row per slice) and the share of each stop source (one
// bar chart per source over a percentage scale).
// A refresh (onResultsFrom, onSetFilter) hands one request, with a new token, to the three report threads at
// once and shows the loading pages and the results' progress bar (each following its thread's progress); each
// figure is drawn when its thread's reply with the latest token arrives,
// older replies are dropped. A figure's wait for the file that another program holds, and its give-up, are told on
// its loading page or under the results pie, in the language of the moment. No query runs on the GUI thread. The
// threads are stopped (not waited for) by a new refresh and joined by the destructor.
// GUI thread only.
#pragma once

#include "filters/Filter.h"
#include "report/DisplayInterface.h"
#include "report/FigureReadState.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

class Histogram;
class LegendLabel;
class MonitoringReportThread;
class PieItem;
class QEvent;
class QLabel;
class QProgressBar;
class ReportCountThread;
class ReportPanelForm;
class StopSrcReportThread;

class ReportPanel : public DisplayInterface {
    Q_OBJECT

public:
    explicit ReportPanel(QWidget* parent = nullptr);
    ~ReportPanel() override;

    // The colour of a monitoring code's slice; invalid for a code without one.
    static QColor monitoringItemColor(const int& code);

    // The form, for the report window's layout and for tests.
    const ReportPanelForm* form() const { return ui; }
    // The token of the latest refresh (0 before the first).
    quint64 currentToken() const { return m_token; }
    // The selection the panel reports on (kind 0 and no values before the first).
    sSelectionItem selection() const;
    // The id of the filter profile applied (-1: none).
    int filterProfileId() const { return m_iFilterProfileId; }
    // The slices of the results pie, held for the panel's lifetime.
    const PieItem* okItem() const { return m_pPieOk; }
    const PieItem* nokItem() const { return m_pPieNok; }
    // The bar charts of the stop-source figure by stop-source code.
    const QMap<int, Histogram*>& histograms() const { return m_qmHistograms; }
    // The slices of the monitoring pie by monitoring code.
    const QMap<int, PieItem*>& monitoringItems() const { return m_qmMonitoringItems; }

public slots:
    void onResultsFrom(sSelectionItem itemPath) override;
    // The report has no view profiles: does nothing.
    void onProfileView(QString profileName, sCustomViewProfile profile) override;
    // Loads the filter profile (none for a negative id) and refreshes the stored selection.
    void onSetFilter(int iProfileId) override;

protected slots:
    // Replies of the report threads; those of an older refresh than the latest are dropped.
    void onStopSrcThreadFinished(quint64 token, QMap<int, double> percents);
    void onMonitoringThreadFinished(quint64 token, QMap<int, int> counts);
    // The monitoring pie's hover: highlights the legend row of that index (-1: none).
    void onMonitoringItemSelected(int iIndex);
    void onCountThreadFinished(quint64 token, double okCount, double nokCount);
    // A figure's run waits for another program to let go of the file, or no longer does: its note says so.
    void onFileHeld(QLabel* note, quint64 token, bool held);
    // A figure's run gave up on the held file: its figure stays empty, its note says why.
    void onHeldFailed(QLabel* note, QProgressBar* bar, quint64 token);

protected:
    // Legend rows: Enter highlights the row and its slice, Leave clears both. Never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Hands the current selection and filters to the three threads under a new token.
    void startRefresh();
    void clearLegend();
    void clearHistograms();
    void drawCounts(double okCount, double nokCount);
    // Unselects the legend row of the monitoring pie's selected slice, if any.
    void unselectCurrentRow();
    void setRowSelected(int row, bool bSelected);
    LegendLabel* legendAt(int row) const;
    QLabel* countLabelAt(int row) const;
    void retranslateFigures();
    // The texts of each figure's read state (FigureReadState): its loading page's text, the results' note.
    void showReadStates();

    ReportPanelForm* ui = nullptr;
    PieItem* m_pPieOk = nullptr;
    PieItem* m_pPieNok = nullptr;
    // The active filter profile as factory filters by column key (empty: no filter).
    QMap<QString, Filter> m_qmFilters;
    int m_iFilterProfileId = -1;
    int m_iSelectionType = 0;
    QVariantList m_qlSelectionValues;
    quint64 m_token = 0;
    QMap<int, Histogram*> m_qmHistograms;
    QMap<int, PieItem*> m_qmMonitoringItems;
    ReportCountThread* m_pCountThread = nullptr;
    StopSrcReportThread* m_pStopSrcThread = nullptr;
    MonitoringReportThread* m_pMonitoringThread = nullptr;
    // Where the reading of each figure stands, by the label that tells it (the two loading pages' texts and the
    // note under the results pie).
    QMap<QLabel*, FigureReadState::State> m_noteStates;
};
