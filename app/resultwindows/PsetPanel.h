// PsetPanel: the information block of the results panel for the result the user selects: who produced it
// (system, serial number, software version, tightening unit, tool and cable data, curve comment), the result
// itself (number on its status colour, date, time, PSet, PSet name and version, assembly process, batch count)
// and its identifiers. The results panel fills it field by field; each fill shows or hides its row. The panel
// keeps the shown date and time so that a change of the date or time format renders them again.
// GUI thread only.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class PsetPanelForm;
class QEvent;
namespace PsetPanelRules {
struct RowState;
}
class QTableWidget;

class PsetPanel : public QWidget {
    Q_OBJECT

public:
    explicit PsetPanel(QWidget* parent = nullptr);
    ~PsetPanel() override;

    // The system row: the name with the icon of the controller type (or of a workgroup). Shows the system and
    // tool rows again; the two battery types then hide all but the system, the software version and the tool
    // serial number, and label the row with their own name.
    void setSystem(const int& controllerType, bool bWorkgroup, const QString& name);
    void setSerialNumber(const QString& serialNumber);
    void setSoftwareVersion(const QString& softwareVersion);
    // A negative number hides the row (its text unchanged).
    void setTighteningUnit(const int& unitNumber, const QString& unitName);
    // These rows are shown with the text when it is not empty and bShow is set, else hidden with "---".
    void setToolModel(const QString& text, bool bShow);
    void setToolSerial(const QString& text, bool bShow);
    void setToolComment(const QString& text, bool bShow);
    void setCableSerial(const QString& text, bool bShow);
    void setCableComment(const QString& text, bool bShow);
    void setCurveComment(const QString& text, bool bShow);
    // Shows or hides the tool model, serial number and comment rows.
    void showToolRows(const bool& bShow);
    // The number on green (OK) or red (not OK), on white for a batch result.
    void setResultNumber(quint32 number, bool bOk, bool bBatch);
    // Keeps the date-time and shows it with the settings' date and time formats; the second form builds it in
    // local time.
    void setDateTime(const QDateTime& dateTime);
    void setDateTime(const QDate& date, const QTime& time);
    void setPset(const int& psetNumber);
    void setPsetName(const QString& name);
    void setPsetVersion(const QString& version);
    void setAssemblyProcess(qint64 apNumber);
    void setAssemblyProcessName(const QString& name);
    void setBatchCount(quint32 count, quint32 size);
    // One row per value, its label (with the identifier icon) before it; the table is shown only with rows.
    void setIdentifiers(const QStringList& values, const QStringList& labels);
    // 25 pixels a row of the longest table (shown rows), plus 40.
    void updateMinimumHeight();

    QDateTime shownDateTime() const { return m_shownDateTime; }
    // The form, for the results panel's layout and for tests.
    const PsetPanelForm* form() const { return m_pUi; }

public slots:
    // Renders the shown date-time again with the current formats.
    void onChangeDateTimeFormat();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The value item of a row (made by the constructor).
    void setValue(QTableWidget* table, int row, const QString& text);
    void showRow(QTableWidget* table, int row, bool bShow);
    void applyRow(QTableWidget* table, int row, const PsetPanelRules::RowState& state);
    void resizeColumns();

    PsetPanelForm* m_pUi = nullptr;
    QDateTime m_shownDateTime;
};
