/*
 * Writes the details of one result into three tables, row by row. The constructor builds the form
 * and adds the value items that the setters then fill. Many setters take a text and a visibility
 * from PsetPanelRules and hand both to applyRow. Row visibility is shared state: setSystem,
 * showToolRows, setTighteningUnit and applyRow all change it, and the last call for a row wins. A
 * language change rewrites the labels, and a format change renders the stored date-time again.
 */
#include "resultwindows/PsetPanel.h"

#include "resultwindows/PsetPanelForm.h"
#include "resultwindows/PsetPanelRules.h"
#include "settings/Settings.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// The value item of the system row also keeps whether the last system shown was a workgroup.
constexpr int kPsetPanelWorkgroupRole = Qt::UserRole + 1;

// Looks up the system-row labels, whose keys are registered in the "QObject" context; the form's
// own labels use "PsetPanel".
QString psetPanelObjectText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

} // namespace

PsetPanel::PsetPanel(QWidget* parent) : QWidget(parent), m_pUi(new PsetPanelForm)
{
    m_pUi->setupUi(this);
    // Without a Settings instance at construction no connection is made, and format changes then
    // reach the panel only through a direct call of the slot.
    if (Settings* settings = Settings::existingInstance()) {
        connect(settings, &SoftSettings::dateFormatChanged, this, &PsetPanel::onChangeDateTimeFormat);
        connect(settings, &SoftSettings::timeFormatChanged, this, &PsetPanel::onChangeDateTimeFormat);
    }
    // The form creates label items only. The value items must exist before any fill, because
    // setSystem and setResultNumber use them without a null check. The identifiers table has no
    // rows yet and gets its items in setIdentifiers.
    for (QTableWidget* table : {m_pUi->tWdgFirst, m_pUi->tWdgSecond})
        for (int row = 0; row < table->rowCount(); ++row)
            table->setItem(row, PsetPanelForm::kValueColumn, new QTableWidgetItem);
    resizeColumns();
}

PsetPanel::~PsetPanel()
{
    // Frees only the form object with its pointers; the widgets are children of this panel and go
    // with QWidget's destructor.
    delete m_pUi;
}

void PsetPanel::setValue(QTableWidget* table, int row, const QString& text)
{
    if (QTableWidgetItem* value = table->item(row, PsetPanelForm::kValueColumn))
        value->setText(text);
}

void PsetPanel::showRow(QTableWidget* table, int row, bool bShow)
{
    table->setRowHidden(row, !bShow);
}

void PsetPanel::resizeColumns()
{
    m_pUi->tWdgFirst->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->tWdgSecond->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Call this before the setters of the single rows: it shows eight rows regardless of their
// content, so a row hidden earlier for an empty text would reappear with "---".
void PsetPanel::setSystem(const int& controllerType, bool bWorkgroup, const QString& name)
{
    QTableWidget* first = m_pUi->tWdgFirst;
    QTableWidgetItem* value = first->item(PsetPanelForm::RowSystem, PsetPanelForm::kValueColumn);
    QTableWidgetItem* label = first->item(PsetPanelForm::RowSystem, PsetPanelForm::kLabelColumn);
    value->setText(name);
    // Undoes the hiding left by an earlier battery system before the new system's hidden rows are
    // applied at the end. The software version is absent from the list because systemHiddenRows
    // never hides it.
    for (int row : {PsetPanelForm::RowSerialNumber, PsetPanelForm::RowTighteningUnit, PsetPanelForm::RowToolModel,
                    PsetPanelForm::RowToolSerial, PsetPanelForm::RowToolComment, PsetPanelForm::RowCableSerial,
                    PsetPanelForm::RowCableComment, PsetPanelForm::RowCurveComment})
        showRow(first, row, true);
    // The last controller type that was no workgroup stays with the item.
    if (!bWorkgroup)
        value->setData(Qt::UserRole, controllerType);
    // changeEvent reads this flag to decide whether the label needs restoring after a translation;
    // the type alone cannot tell, since it survives a switch to a workgroup.
    value->setData(kPsetPanelWorkgroupRole, bWorkgroup);
    value->setIcon(QIcon(PsetPanelRules::systemIcon(controllerType, bWorkgroup)));
    label->setText(psetPanelObjectText(PsetPanelRules::systemLabelKey(controllerType, bWorkgroup)));
    for (int row : PsetPanelRules::systemHiddenRows(controllerType, bWorkgroup))
        showRow(first, row, false);
}

void PsetPanel::setSerialNumber(const QString& serialNumber)
{
    setValue(m_pUi->tWdgFirst, PsetPanelForm::RowSerialNumber, serialNumber);
}

void PsetPanel::setSoftwareVersion(const QString& softwareVersion)
{
    setValue(m_pUi->tWdgFirst, PsetPanelForm::RowSoftwareVersion, softwareVersion);
}

void PsetPanel::setTighteningUnit(const int& unitNumber, const QString& unitName)
{
    if (unitNumber < 0) {
        showRow(m_pUi->tWdgFirst, PsetPanelForm::RowTighteningUnit, false);
        return;
    }
    showRow(m_pUi->tWdgFirst, PsetPanelForm::RowTighteningUnit, true);
    setValue(m_pUi->tWdgFirst, PsetPanelForm::RowTighteningUnit,
             PsetPanelRules::tighteningUnitText(unitNumber, unitName));
}

// The text is written even when the row is hidden, so "---" replaces the previous result's value.
// If setSystem or showToolRows shows the row again, no stale value appears.
void PsetPanel::applyRow(QTableWidget* table, int row, const PsetPanelRules::RowState& state)
{
    setValue(table, row, state.text);
    showRow(table, row, state.shown);
}

void PsetPanel::setToolModel(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowToolModel, PsetPanelRules::shownText(text, bShow));
}

void PsetPanel::setToolSerial(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowToolSerial, PsetPanelRules::shownText(text, bShow));
}

void PsetPanel::setToolComment(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowToolComment, PsetPanelRules::shownText(text, bShow));
}

void PsetPanel::setCableSerial(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowCableSerial, PsetPanelRules::shownText(text, bShow));
}

void PsetPanel::setCableComment(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowCableComment, PsetPanelRules::shownText(text, bShow));
}

void PsetPanel::setCurveComment(const QString& text, bool bShow)
{
    applyRow(m_pUi->tWdgFirst, PsetPanelForm::RowCurveComment, PsetPanelRules::shownText(text, bShow));
}

// Changes visibility only; the texts stay, so a row without data comes back showing the "---" that
// its setter stored.
void PsetPanel::showToolRows(const bool& bShow)
{
    for (int row : {PsetPanelForm::RowToolModel, PsetPanelForm::RowToolSerial, PsetPanelForm::RowToolComment})
        showRow(m_pUi->tWdgFirst, row, bShow);
}

void PsetPanel::setResultNumber(quint32 number, bool bOk, bool bBatch)
{
    QTableWidgetItem* value = m_pUi->tWdgSecond->item(PsetPanelForm::RowResult, PsetPanelForm::kValueColumn);
    value->setText(QString::number(number));
    const PsetPanelRules::NumberColours colours = PsetPanelRules::resultNumberColours(bOk, bBatch);
    value->setBackground(QBrush(colours.background));
    value->setForeground(QBrush(colours.text));
}

// The date-time is stored before formatting, so a later format change can render it again even if
// no settings existed now. Without settings, or with an invalid date-time, the texts are empty but
// both rows keep their visibility.
void PsetPanel::setDateTime(const QDateTime& dateTime)
{
    m_shownDateTime = dateTime;
    QString date;
    QString time;
    if (const Settings* settings = Settings::existingInstance()) {
        date = dateTime.date().toString(settings->getDateFormat());
        time = dateTime.time().toString(settings->getTimeFormat());
    }
    setValue(m_pUi->tWdgSecond, PsetPanelForm::RowDate, date);
    setValue(m_pUi->tWdgSecond, PsetPanelForm::RowTime, time);
}

void PsetPanel::setDateTime(const QDate& date, const QTime& time)
{
    // Goes through the other overload so that this date-time, too, is kept for rendering again.
    setDateTime(QDateTime(date, time, Qt::LocalTime));
}

void PsetPanel::setPset(const int& psetNumber)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowPset, PsetPanelRules::psetRow(psetNumber));
}

void PsetPanel::setPsetName(const QString& name)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowPsetName, PsetPanelRules::shownText(name, true));
}

void PsetPanel::setPsetVersion(const QString& version)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowPsetVersion, PsetPanelRules::shownText(version, true));
}

void PsetPanel::setAssemblyProcess(qint64 apNumber)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowAssemblyProcess, PsetPanelRules::assemblyProcessRow(apNumber));
}

void PsetPanel::setAssemblyProcessName(const QString& name)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowAssemblyProcessName, PsetPanelRules::shownText(name, true));
}

void PsetPanel::setBatchCount(quint32 count, quint32 size)
{
    applyRow(m_pUi->tWdgSecond, PsetPanelForm::RowBatchCount, PsetPanelRules::batchRow(count, size));
}

void PsetPanel::setIdentifiers(const QStringList& values, const QStringList& labels)
{
    QTableWidget* table = m_pUi->tbIdentifiers;
    // clear() removes the items but keeps the table's dimensions, hence the explicit row and
    // column counts that follow.
    table->clear();
    table->setRowCount(values.size());
    table->setColumnCount(2);
    const QIcon icon(QStringLiteral(":/img/icones/StartConditionByID.png"));
    for (int row = 0; row < values.size(); ++row) {
        // value() gives an empty string past the end of the list: three values with two labels
        // leave the third label blank, and surplus labels are ignored.
        auto* label = new QTableWidgetItem(icon, labels.value(row));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        table->setItem(row, PsetPanelForm::kLabelColumn, label);
        table->setItem(row, PsetPanelForm::kValueColumn, new QTableWidgetItem(values.at(row)));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVisible(table->rowCount() > 0);
}

// No setter calls this, so it has to run after the fills and after any change of row visibility.
// Hidden rows are left out of the first two counts; identifier rows are never hidden here, so
// their full count is used.
void PsetPanel::updateMinimumHeight()
{
    setMinimumHeight(0);
    const auto shownRows = [](const QTableWidget* table) {
        int shown = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                ++shown;
        return shown;
    };
    setMinimumHeight(PsetPanelRules::minimumHeight(shownRows(m_pUi->tWdgFirst), shownRows(m_pUi->tWdgSecond),
                                                   m_pUi->tbIdentifiers->rowCount()));
}

void PsetPanel::onChangeDateTimeFormat()
{
    // Passing the stored value back in stores it unchanged and formats it with the current
    // settings.
    setDateTime(m_shownDateTime);
    resizeColumns();
}

// retranslateUi gives the system row its general label, so a battery system's special label has to
// be set again afterwards. Values are not translated and stay as filled.
void PsetPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        resizeColumns();
        // The battery systems keep their own label.
        const QTableWidgetItem* value = m_pUi->tWdgFirst->item(PsetPanelForm::RowSystem, PsetPanelForm::kValueColumn);
        // Invalid until setSystem has run for a system that is not a workgroup; the general label
        // is then right. A non-empty list of hidden rows serves below as the test for a battery
        // type.
        const QVariant type = value->data(Qt::UserRole);
        if (type.isValid() && !value->data(kPsetPanelWorkgroupRole).toBool()
            && !PsetPanelRules::systemHiddenRows(type.toInt(), false).isEmpty())
            m_pUi->tWdgFirst->item(PsetPanelForm::RowSystem, PsetPanelForm::kLabelColumn)
                ->setText(psetPanelObjectText(PsetPanelRules::systemLabelKey(type.toInt(), false)));
    }
    QWidget::changeEvent(event);
}

#include "moc_PsetPanel.cpp"
