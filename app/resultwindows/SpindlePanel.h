// SpindlePanel: the details of one spindle or one step of a tightening result in the results panel: the status
// picture and the stop source, the torque table (lower limit, measured torque, upper limit, then the offset and
// prevailing torques by strategy), its legend, the angle table, the report picture of the tool families that
// measure nothing, and the monitoring table of sixteen quantities with their statuses. It shows either a line
// of the profile view (displayResultRow) or an item of the result tree with the markup of its PSet
// (displayResultItem); every number is kept in its base unit and shown again in the current units when they
// change, every text again when the language changes.
// GUI thread only.
#pragma once

#include "utils/Units.h"

#include <QWidget>

class QEvent;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class ResultToolRow;
class SpindlePanelForm;
class TreeItem;

class SpindlePanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMonitoringRows = 16;

    explicit SpindlePanel(QWidget* parent = nullptr);
    ~SpindlePanel() override;
    SpindlePanel(const SpindlePanel&) = delete;
    SpindlePanel& operator=(const SpindlePanel&) = delete;

    // A line of the profile view; the line must stay valid while it is the current one.
    void displayResultRow(ResultToolRow* row);
    // A tool or step item of the result tree, with the stored markup of its result's PSet.
    void displayResultItem(TreeItem* item, const QString& psetMarkup);

    // The limits of the shown step and spindle in the current units (0 without limits).
    double getTorqueMax() const;
    double getTorqueMin() const;
    double getAngleMax() const;
    double getAngleMin() const;

    void readLimitsFromRow(ResultToolRow* row);
    void readLimitsFromPset(const QString& psetMarkup, int spindleId, int stepId);
    // The translated text of a strategy code; empty for codes without text.
    static QString getStrategyText(int code);
    void updateTitle();

    // The monitoring table.
    void fillMonitoringFromRow(ResultToolRow* row);
    void fillMonitoringFromItem(TreeItem* item);
    void updateMonitoringRows();
    void updateMonitoringTable(ResultToolRow* row);
    static QString getStatusStyleSheet(int status);

    // The tool family of a line: the family of its spindle's tool in its result (0 when not known).
    static int toolFamilyOf(const ResultToolRow* row);

    // The form, for the results panel's layout and for the tests.
    const SpindlePanelForm* form() const { return m_pUi; }

public slots:
    void onUnitChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildTables(int strategy, int torqueStatus, int angleStatus);
    void fillLimitAndValueRows(int torqueStatus, int angleStatus);
    void toolFamilyView(int strategy, int torqueStatus, int angleStatus, ResultToolRow* row);
    void fillMonitoringRow(int row, double value, int status);
    void setMonitoringText(int row);
    void fitMonitoringRow(int row);
    void setStatusPicture(const QString& path);
    void fitTableHeights();
    void setHeaders();
    void setLimitToolTips();
    void setTorqueCell(int row, double baseValue);
    QLineEdit* monitoringEdit(int row) const;
    QString torqueText(double baseValue) const;
    QString angleText(double baseValue) const;
    QTableWidgetItem* valueItem(const QString& text) const;

    SpindlePanelForm* m_pUi = nullptr;

    bool m_bRowHasValue[kMonitoringRows] = {};
    double m_dTorqueMax = 0.0;
    double m_dTorqueMin = 0.0;
    double m_dAngleMax = 0.0;
    double m_dAngleMin = 0.0;
    double m_dMonitoringValue[kMonitoringRows] = {};
    int m_iStopSource = -1;
    double m_dTorqueOffset = 0.0;
    double m_dPrevTorqueMin = 0.0;
    double m_dPrevTorqueMean = 0.0;
    double m_dPrevTorqueMax = 0.0;
    int m_iStopCondition = -1;
    int m_iStrategy = -1;
    int m_iResultType = -1;
    // Not owned: the results panel's model owns the line.
    ResultToolRow* m_pCurrentRow = nullptr;
    bool m_bDigitalWrench = false;
    // The rows of the offset and prevailing torques in the torque table of the last build (-1 none).
    int m_iOffsetRow = -1;
    int m_iPrevMinRow = -1;
    int m_iPrevMeanRow = -1;
    int m_iPrevMaxRow = -1;
};
