/*
 * Fills the panel in two stages: a display method first copies the limits, strategy, torques and
 * monitoring values into members, then the tables are built from those members. The order matters,
 * because buildTables and the methods under it read the members and not the line or the item. A
 * unit change writes the cells again from the same members, and a language change renews the
 * texts, so neither needs the source of the data. Statuses are not kept: they are passed down as
 * arguments and survive as cell colours and style sheets.
 */
#include "resultwindows/SpindlePanel.h"

#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"
#include "resultmodels/TreeItem.h"
#include "resultwindows/SpindlePanelForm.h"
#include "resultwindows/SpindlePanelRules.h"
#include "settings/Settings.h"
#include "utils/PsetUtils.h"
#include "utils/TorqueUnit.h"
#include "utils/Utils.h"

#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>

#include <memory>

namespace {

// Besides being shown, this text marks a value cell without a measurement: spindleNoValue compares
// with it, so that a unit change does not put a number there.
const char kSpindleNoValue[] = "---";
// The PSet parameters of the limits of a rotation step.
const int32_t kSpindleLowerTorqueId = 543;
const int32_t kSpindleUpperTorqueId = 542;
const int32_t kSpindleLowerAngleId = 514;
const int32_t kSpindleUpperAngleId = 513;
// Residual torque/angle: a digital wrench measures no angle limits with it.
const int kSpindleResidualStrategy = 11;
const int kSpindleDigitalWrenchFamily = 8;
// The monitoring rows that a digital wrench does not fill.
const int kSpindleRundownAngleRow = 12;
const int kSpindleCurrentRow = 13;
const int kSpindleNoStatus = 255;
// Room around the monitoring table's labels (the cells' margins) and before its values.
const int kMonitoringSpacing = 16;

bool spindleNoValue(const QTableWidgetItem* item)
{
    // A cell that was never made counts as having no value, so a caller may use the item as soon
    // as this returns false.
    return item == nullptr || item->text() == QLatin1String(kSpindleNoValue);
}

Settings* spindleSettings()
{
    return Settings::getInstance();
}

// The result kind of a line: its result's, else its own.
int spindleResultKindOf(const ResultToolRow* row)
{
    return row->psCommonResultPart != nullptr ? row->psCommonResultPart->resultType : row->rowType;
}

} // namespace

SpindlePanel::SpindlePanel(QWidget* parent) : QWidget(parent), m_pUi(new SpindlePanelForm)
{
    m_pUi->setupUi(this);
    m_pUi->lEdtStopSrc->setContextMenuPolicy(Qt::NoContextMenu);
    connect(spindleSettings(), &SoftSettings::unitChanged, this, &SpindlePanel::onUnitChange);

    QTableWidget* monitoring = m_pUi->tableWdgMonitoring;
    monitoring->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    monitoring->horizontalHeader()->setStretchLastSection(true);
    // The edits are disabled, whose text would be a light grey, unreadable on the yellow and lime of their
    // statuses: it is black there (white on red and black, as their style sheets say).
    QPalette readable = monitoring->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    for (int row = 0; row < kMonitoringRows; ++row) {
        auto* edit = new QLineEdit(monitoring);
        edit->setEnabled(false);
        edit->setReadOnly(true);
        edit->setMaximumWidth(100);
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        edit->setPalette(readable);
        // The table takes ownership of the edit; monitoringEdit finds it again in column 1, while
        // column 0 holds the labels.
        monitoring->setCellWidget(row, 1, edit);
    }
}

SpindlePanel::~SpindlePanel()
{
    delete m_pUi;
}

int SpindlePanel::toolFamilyOf(const ResultToolRow* row)
{
    if (row == nullptr || row->psCommonResultPart == nullptr)
        return 0;
    // value() looks the spindle up without inserting, so an unknown id yields a default tool and
    // leaves the map as it was.
    return row->psCommonResultPart->mapToolData.value(row->iSpindleId).toolFamily;
}

// Everything that toolFamilyView reads must be in the members before it is called: the limits, the
// result kind, the torque offset, the prevailing torques, the current line, the monitoring values
// and the digital wrench flag. Moving one of these below that call would build the tables from the
// line shown before. A null line leaves the panel unchanged.
void SpindlePanel::displayResultRow(ResultToolRow* row)
{
    if (row == nullptr)
        return;
    const int kind = spindleResultKindOf(row);
    setStatusPicture(SpindlePanelRules::rowStatusPicture(kind, row->spindleStatus, row->stepStatus));
    readLimitsFromRow(row);
    m_iStopCondition = row->stepControl;
    m_iStrategy = row->stepStrategy;
    m_iResultType = kind;
    // The title is made from the result kind, strategy and stop condition, so it has to follow the
    // three assignments above.
    updateTitle();
    m_dTorqueOffset = row->torqueOffset;
    m_dPrevTorqueMin = row->minTorque;
    m_dPrevTorqueMean = row->meanTorque;
    m_dPrevTorqueMax = row->maxTorque;
    m_pCurrentRow = row;
    // The measured torque and angle of the upper tables come out of the monitoring values, hence
    // this fill before toolFamilyView.
    fillMonitoringFromRow(row);
    m_bDigitalWrench = toolFamilyOf(row) == kSpindleDigitalWrenchFamily;
    // The trends of the two control quantities serve as the statuses that colour the measured
    // torque and angle cells.
    toolFamilyView(m_iStrategy, row->monitorings[ResultToolRow::MONITOR_TORQUE].trend,
                   row->monitorings[ResultToolRow::MONITOR_ANGLE].trend, row);
    updateMonitoringTable(row);
    m_iStopSource = row->stopSource;
    // A batch line shows no stop source; the code is still kept in the member, and changeEvent
    // applies the same rule when it writes the text again.
    m_pUi->lEdtStopSrc->setText(SpindlePanelRules::isBatchKind(m_iResultType) ? QString()
                                                                              : Utils::getSStopSource(m_iStopSource));
}

// Same sequence as displayResultRow, but the numbers come from the item's named data and the
// limits from the markup. It calls buildTables directly, without toolFamilyView, because an item
// brings no line from which a tool family could be read.
void SpindlePanel::displayResultItem(TreeItem* item, const QString& psetMarkup)
{
    if (item == nullptr)
        return;
    const auto integer = [item](const char* key) { return item->data(QLatin1String(key)).toInt(); };
    const auto real = [item](const char* key) { return item->data(QLatin1String(key)).toDouble(); };
    // Drops the line shown before, so that fillLimitAndValueRows no longer takes the tool family
    // from it and no pointer to it is kept.
    m_pCurrentRow = nullptr;
    setStatusPicture(
        SpindlePanelRules::itemStatusPicture(integer("ItemType"), integer("toolStatus"), integer("stepStatus")));
    readLimitsFromPset(psetMarkup, integer("SpindleID"), integer("StepID"));
    m_dTorqueOffset = real("torqueOffset");
    m_iStrategy = integer("strategy");
    m_iStopCondition = integer("stopCondition");
    updateTitle();
    m_dPrevTorqueMean = real("prevTorqueMean");
    m_dPrevTorqueMin = real("prevTorqueMin");
    m_dPrevTorqueMax = real("prevTorqueMax");
    // Has to run before buildTables, which takes the measured torque and angle from the values
    // stored here.
    fillMonitoringFromItem(item);
    buildTables(m_iStrategy, SpindlePanelRules::signedStatus(integer("Torque_status")),
                SpindlePanelRules::signedStatus(integer("Angle_status")));
    updateMonitoringRows();
    m_iStopSource = integer("Stop_source");
    m_pUi->lEdtStopSrc->setText(Utils::getSStopSource(m_iStopSource));
}

// This getter and the three after it convert at the time of the call, so a caller that keeps the
// result must ask again after a unit change.
double SpindlePanel::getTorqueMax() const
{
    return spindleSettings()->convertValueByType(m_dTorqueMax, UNIT_TYPE_TORQUE);
}

double SpindlePanel::getTorqueMin() const
{
    return spindleSettings()->convertValueByType(m_dTorqueMin, UNIT_TYPE_TORQUE);
}

double SpindlePanel::getAngleMax() const
{
    return spindleSettings()->convertValueByType(m_dAngleMax, UNIT_TYPE_ANGLE);
}

double SpindlePanel::getAngleMin() const
{
    return spindleSettings()->convertValueByType(m_dAngleMin, UNIT_TYPE_ANGLE);
}

void SpindlePanel::readLimitsFromRow(ResultToolRow* row)
{
    // Cleared first, so that each early return below leaves "no limits" and not those of the
    // previous line.
    m_dTorqueMax = m_dTorqueMin = m_dAngleMax = m_dAngleMin = 0.0;
    const int family = toolFamilyOf(row);
    if (row == nullptr || SpindlePanelRules::isFamilyWithoutMeasures(family))
        return;
    const PsetDataStruct* pset = row->psCommonResultPart != nullptr ? row->psCommonResultPart->pPset : nullptr;
    if (pset == nullptr)
        return;
    // The line counts its steps from 1 and the key from 0: step 3 is looked up as 2, together with
    // the spindle id.
    const auto found = pset->mpMonitorings.constFind(PsetDataStruct::monitoringKey(row->step - 1, row->iSpindleId));
    // The map holds an index into monitoringLimits, not the limits themselves; an index that is
    // negative or past the end is treated like a missing entry.
    if (found == pset->mpMonitorings.constEnd() || found.value() < 0 || found.value() >= pset->monitoringLimits.size())
        return;
    const MonitoringLimits& limits = pset->monitoringLimits.at(found.value());
    m_dTorqueMax = limits.upper[ResultToolRow::MONITOR_TORQUE];
    m_dTorqueMin = limits.lower[ResultToolRow::MONITOR_TORQUE];
    m_dAngleMax = limits.upper[ResultToolRow::MONITOR_ANGLE];
    m_dAngleMin = limits.lower[ResultToolRow::MONITOR_ANGLE];
    // Only the angle pair goes back to 0 here; the torque limits read above stay.
    if (family == kSpindleDigitalWrenchFamily && row->stepStrategy == kSpindleResidualStrategy)
        m_dAngleMax = m_dAngleMin = 0.0;
}

// Loads the whole markup into a temporary Cycle and takes the four limits of one spindle from one
// step. Markup that does not load, an unknown step, a step of another type or a missing parameter
// all end with the four limits at 0.
void SpindlePanel::readLimitsFromPset(const QString& psetMarkup, int spindleId, int stepId)
{
    m_dTorqueMax = m_dTorqueMin = m_dAngleMax = m_dAngleMin = 0.0;
    const QByteArray bytes = psetMarkup.toUtf8();
    auto buffer = std::make_unique<MarkUpPSBuffer>();
    // The length is that of the UTF-8 bytes, not of the QString: a character such as é is one unit
    // there but two bytes here.
    buffer->setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto cycle = std::make_unique<Cycle>();
    if (cycle->Load(buffer.get(), 0) != 0)
        return;
    // The sign is tested before the cast, since -1 would turn into 4294967295. Unlike the step of
    // a line in readLimitsFromRow, this id is used as it stands, without subtracting 1.
    const MacStep* step = stepId < 0 ? nullptr : cycle->getMacStep(static_cast<uint32_t>(stepId));
    // The static_cast below is unchecked and relies on this test: type 0 is what makes the step a
    // RotationMacStep.
    if (step == nullptr || step->getMacStepType() != 0)
        return;
    const auto* rotation = static_cast<const RotationMacStep*>(step);
    // Read into locals so that the members take all four limits or none. If the upper angle is
    // missing, for example, the torque limits already found are dropped too.
    double lowerTorque = 0.0;
    double upperTorque = 0.0;
    double lowerAngle = 0.0;
    double upperAngle = 0.0;
    if (!rotation->find(spindleId, kSpindleLowerTorqueId, lowerTorque)
        || !rotation->find(spindleId, kSpindleUpperTorqueId, upperTorque)
        || !rotation->find(spindleId, kSpindleLowerAngleId, lowerAngle)
        || !rotation->find(spindleId, kSpindleUpperAngleId, upperAngle))
        return;
    m_dTorqueMin = lowerTorque;
    m_dTorqueMax = upperTorque;
    m_dAngleMin = lowerAngle;
    m_dAngleMax = upperAngle;
}

QString SpindlePanel::getStrategyText(int code)
{
    const char* key = SpindlePanelRules::strategyKey(code);
    // The key is known only at run time; tr looks it up in this class's context and returns the
    // key itself when there is no translation.
    return key != nullptr ? tr(key) : QString();
}

void SpindlePanel::updateTitle()
{
    QString title;
    // The batch test comes first, so a batch line gets its fixed title whatever its strategy is.
    // Otherwise the title is the strategy text and a blank, followed by the stop condition for the
    // strategies that have one.
    if (SpindlePanelRules::isBatchKind(m_iResultType))
        title = tr("DCT_MOT_BATCH_INCREMENT_SZ15");
    else if (SpindlePanelRules::titleHasStopCondition(m_iStrategy))
        title = getStrategyText(m_iStrategy) + QLatin1Char(' ') + Utils::getSStrategy(m_iStopCondition);
    else
        title = getStrategyText(m_iStrategy) + QLatin1Char(' ');
    m_pUi->gBxInfo->setTitle(title);
}

void SpindlePanel::setStatusPicture(const QString& path)
{
    // An empty path clears the label, so the picture of the previous result does not stay.
    m_pUi->lblstepStatus->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
    // A pixmap does not tell which file it was loaded from, so the path is kept beside it as a
    // property.
    m_pUi->lblstepStatus->setProperty("picture", path);
}

QString SpindlePanel::torqueText(double baseValue) const
{
    return TorqueUnit::formatDoubleAdaptive(spindleSettings()->convertValueByType(baseValue, UNIT_TYPE_TORQUE), 3);
}

QString SpindlePanel::angleText(double baseValue) const
{
    return Utils::getSValueByUnitType(spindleSettings()->convertValueByType(baseValue, UNIT_TYPE_ANGLE),
                                      UNIT_TYPE_ANGLE);
}

QTableWidgetItem* SpindlePanel::valueItem(const QString& text) const
{
    // The item belongs to no table yet; the caller must hand it to setItem, which takes ownership.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void SpindlePanel::setTorqueCell(int row, double baseValue)
{
    // Row -1 stands for a torque that the present layout does not show, so callers may pass the
    // remembered rows without testing them.
    if (row < 0 || row >= m_pUi->tWdgTorque->rowCount())
        return;
    QTableWidgetItem* item = m_pUi->tWdgTorque->item(row, 0);
    if (item == nullptr)
        m_pUi->tWdgTorque->setItem(row, 0, valueItem(torqueText(baseValue)));
    else
        item->setText(torqueText(baseValue));
}

// Rebuilds both tables from nothing, since the number of torque rows depends on the strategy, the
// digital wrench flag and the offset. The strategy argument chooses the layout, while
// fillLimitAndValueRows uses m_iStrategy for the angle limits, so the two must be the same, as
// they are in both callers.
void SpindlePanel::buildTables(int strategy, int torqueStatus, int angleStatus)
{
    QTableWidget* torque = m_pUi->tWdgTorque;
    QTableWidget* angle = m_pUi->tWdgAngle;
    // clear() deletes the cells but keeps the dimensions, so the row count is set to 0 as well.
    torque->clear();
    torque->setRowCount(0);
    torque->setColumnCount(1);
    angle->clear();
    angle->setRowCount(0);
    angle->setColumnCount(1);
    angle->setRowCount(SpindlePanelRules::kAngleRows);
    // Hides the optional legend rows first; the layout then shows the ones it needs, and none is
    // left over from an earlier strategy.
    for (int row = SpindlePanelRules::kSeparatorRow; row <= 8; ++row)
        m_pUi->tWdgLegend->hideRow(row);

    const SpindlePanelRules::TorqueLayout layout = SpindlePanelRules::torqueLayout(
        PsetUtils::isPrevailingStrategy(strategy), m_bDigitalWrench, m_dTorqueOffset);
    // The rows must exist before the setTorqueCell calls below, which silently skip a row beyond
    // the row count.
    torque->setRowCount(layout.rows);
    for (int row : layout.legendRows)
        m_pUi->tWdgLegend->showRow(row);
    // Remembered because onUnitChange rewrites these cells without working out the layout again.
    m_iOffsetRow = layout.offsetRow;
    m_iPrevMinRow = layout.prevailingMinRow;
    m_iPrevMeanRow = layout.prevailingMeanRow;
    m_iPrevMaxRow = layout.prevailingMaxRow;
    setTorqueCell(m_iOffsetRow, m_dTorqueOffset);
    setTorqueCell(m_iPrevMinRow, m_dPrevTorqueMin);
    setTorqueCell(m_iPrevMeanRow, m_dPrevTorqueMean);
    setTorqueCell(m_iPrevMaxRow, m_dPrevTorqueMax);

    fillLimitAndValueRows(torqueStatus, angleStatus);
    torque->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    angle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes last, as the heights depend on the final row counts.
    fitTableHeights();
}

// The headings are ordinary cells in the first table row, not Qt header sections, so they have to
// be written again after a rebuild, a unit change or a language change. With the unit name Nm, the
// torque heading ends in " (Nm)".
void SpindlePanel::setHeaders()
{
    const struct {
        QTableWidget* table;
        QString text;
    } headers[] = {
        {m_pUi->tWdgTorque, tr("DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS") + QStringLiteral(" (")
                                + spindleSettings()->getUnitNameByType(UNIT_TYPE_TORQUE) + QLatin1Char(')')},
        {m_pUi->tWdgAngle, tr("DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS") + QStringLiteral(" (")
                               + spindleSettings()->getUnitNameByType(UNIT_TYPE_ANGLE) + QLatin1Char(')')},
    };
    for (const auto& header : headers) {
        QTableWidgetItem* item = header.table->item(SpindlePanelRules::kHeaderRow, 0);
        // After a rebuild the cell is missing and is made here; on a unit or language change the
        // existing one gets a new text.
        if (item == nullptr) {
            item = new QTableWidgetItem();
            header.table->setItem(SpindlePanelRules::kHeaderRow, 0, item);
        }
        item->setText(header.text);
        QFont font = item->font();
        font.setWeight(75);
        item->setFont(font);
    }
}

void SpindlePanel::setLimitToolTips()
{
    for (QTableWidget* table : {m_pUi->tWdgTorque, m_pUi->tWdgAngle}) {
        // The cell may not exist, so each one is tested before it is used.
        if (QTableWidgetItem* lower = table->item(SpindlePanelRules::kLowerLimitRow, 0))
            lower->setToolTip(tr("DCT_MOT_MIN"));
        if (QTableWidgetItem* upper = table->item(SpindlePanelRules::kUpperLimitRow, 0))
            upper->setToolTip(tr("DCT_MOT_MAX"));
    }
}

// Fills the rows common to all strategies: heading, lower limit, measured value and upper limit.
// The limits of a quantity are shown as a pair or replaced by dashes as a pair.
void SpindlePanel::fillLimitAndValueRows(int torqueStatus, int angleStatus)
{
    QTableWidget* torque = m_pUi->tWdgTorque;
    QTableWidget* angle = m_pUi->tWdgAngle;
    const QString dash = QString::fromLatin1(kSpindleNoValue);
    setHeaders();

    const bool torqueLimits = SpindlePanelRules::torqueLimitsShown(m_dTorqueMin, m_dTorqueMax);
    torque->setItem(SpindlePanelRules::kLowerLimitRow, 0, valueItem(torqueLimits ? torqueText(m_dTorqueMin) : dash));
    torque->setItem(SpindlePanelRules::kUpperLimitRow, 0, valueItem(torqueLimits ? torqueText(m_dTorqueMax) : dash));
    // Unlike for torque, the strategy also has a say in whether the angle limits are shown.
    const bool angleLimits = SpindlePanelRules::angleLimitsShown(m_dAngleMin, m_dAngleMax, m_iStrategy);
    angle->setItem(SpindlePanelRules::kLowerLimitRow, 0, valueItem(angleLimits ? angleText(m_dAngleMin) : dash));
    angle->setItem(SpindlePanelRules::kUpperLimitRow, 0, valueItem(angleLimits ? angleText(m_dAngleMax) : dash));
    // Must follow the setItem calls above: they replace the cells, and a tool tip set earlier
    // would go with the old ones.
    setLimitToolTips();

    // Without a current line, toolFamilyOf gets null and answers 0, so an item of the tree is
    // judged with family 0.
    const bool values = SpindlePanelRules::measuredValuesShown(m_pCurrentRow != nullptr, toolFamilyOf(m_pCurrentRow),
                                                               m_iResultType);
    const struct {
        QTableWidget* table;
        QString text;
        int status;
    } cells[] = {
        {torque, values ? torqueText(m_dMonitoringValue[SpindlePanelRules::kControlTorqueRow]) : dash, torqueStatus},
        {angle, values ? angleText(m_dMonitoringValue[SpindlePanelRules::kControlAngleRow]) : dash, angleStatus},
    };
    for (const auto& cell : cells) {
        QTableWidgetItem* item = valueItem(cell.text);
        item->setBackground(SpindlePanelRules::valueBackground(cell.status));
        const QColor text = SpindlePanelRules::valueTextColour(cell.status);
        // An invalid colour means that the status asks for no special text colour, and the cell
        // keeps the default of the table.
        if (text.isValid())
            item->setForeground(text);
        cell.table->setItem(SpindlePanelRules::kValueRow, 0, item);
    }
}

void SpindlePanel::fitTableHeights()
{
    // Takes all rows to be as high as the first: 6 rows of 20 pixels make 120. A table without
    // rows gets height 0.
    for (QTableWidget* table : {m_pUi->tWdgTorque, m_pUi->tWdgAngle})
        table->setFixedHeight(table->rowCount() * (table->rowCount() > 0 ? table->rowHeight(0) : 0));
}

// Builds the tables, then adapts the panel to the tool family of the line. What one family hides
// has to be shown again for the next, because the same widgets serve all lines.
void SpindlePanel::toolFamilyView(int strategy, int torqueStatus, int angleStatus, ResultToolRow* row)
{
    // Hidden at the start and shown again at the end, which only families without measures reach.
    m_pUi->lblReportStatus->hide();
    buildTables(strategy, torqueStatus, angleStatus);
    const int family = toolFamilyOf(row);
    if (!SpindlePanelRules::isFamilyWithoutMeasures(family)) {
        // Undoes the hiding of the angle table that an earlier line's family may have caused.
        m_pUi->tWdgAngle->show();
        m_pUi->tWdgTorque->showRow(SpindlePanelRules::kValueRow);
        m_pUi->tWdgLegend->showRow(SpindlePanelRules::kValueRow);
        return;
    }
    if (SpindlePanelRules::familyHidesAngleTable(family))
        m_pUi->tWdgAngle->hide();
    // A line without a result counts as general status 0.
    const int general = row != nullptr && row->psCommonResultPart != nullptr ? row->psCommonResultPart->generalStatus
                                                                             : 0;
    const QString current = m_pUi->lblReportStatus->property("picture").toString();
    // The rule also receives the path shown now, and the file is loaded again only if the answer
    // differs from it.
    const QString picture = SpindlePanelRules::reportPicture(general, m_iResultType, current);
    if (picture != current) {
        m_pUi->lblReportStatus->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
        m_pUi->lblReportStatus->setProperty("picture", picture);
    }
    m_pUi->lblReportStatus->show();
}

QLineEdit* SpindlePanel::monitoringEdit(int row) const
{
    // Gives null when the cell holds no line edit, so callers test the result.
    return qobject_cast<QLineEdit*>(m_pUi->tableWdgMonitoring->cellWidget(row, 1));
}

// Writes the stored value of a row as number, blank and unit name. The row indexes the value array
// directly and must lie between 0 and kMonitoringRows - 1.
void SpindlePanel::setMonitoringText(int row)
{
    const SpindlePanelRules::MonitoringRow& rowRule = SpindlePanelRules::monitoringRow(row);
    if (QLineEdit* edit = monitoringEdit(row))
        edit->setText(
            SpindlePanelRules::monitoringNumber(
                spindleSettings()->convertValueByType(m_dMonitoringValue[row], rowRule.unitType), rowRule.format)
            + QLatin1Char(' ') + spindleSettings()->getUnitNameByType(rowRule.unitType));
}

void SpindlePanel::fillMonitoringRow(int row, double value, int status)
{
    // Stored before setMonitoringText is called, which takes the number from this array and not
    // from an argument.
    m_dMonitoringValue[row] = value;
    setMonitoringText(row);
    if (QLineEdit* edit = monitoringEdit(row))
        edit->setStyleSheet(getStatusStyleSheet(status));
    // This flag, not the value, decides in updateMonitoringRows whether the row is shown; a
    // measured 0.0 with a status stays visible.
    m_bRowHasValue[row] = SpindlePanelRules::hasStatus(status);
}

void SpindlePanel::fillMonitoringFromRow(ResultToolRow* row)
{
    if (row == nullptr)
        return;
    const int family = toolFamilyOf(row);
    const bool noMeasures = SpindlePanelRules::isFamilyWithoutMeasures(family);
    // 255 does not fit into a qint8 and becomes -1; that is the status passed on for quantities
    // the family does not measure.
    const MonitoringStruct none{0.0, static_cast<qint8>(kSpindleNoStatus)};
    const MonitoringStruct zero{0.0, 0};
    const auto& m = row->monitorings;
    // The position in this array is the row number, and monitoringRow(i) supplies unit and format
    // for the same number, so entries must not be moved. Counted from 0, the rundown angle is 12
    // and the current 13, as the constants above expect. The entries set to zero are quantities
    // for which nothing is read from the line.
    const MonitoringStruct sources[kMonitoringRows] = {
        noMeasures ? none : row->monitoringStruct(ResultToolRow::MONITOR_TORQUE),
        noMeasures ? none : row->monitoringStruct(ResultToolRow::MONITOR_TORQUE_ADDITIONAL),
        zero,
        zero,
        zero,
        m[ResultToolRow::MONITOR_TORQUERATE],
        noMeasures ? none : row->monitoringStruct(ResultToolRow::MONITOR_ANGLE),
        noMeasures ? none : row->monitoringStruct(ResultToolRow::MONITOR_ANGLE_ADDITIONAL),
        zero,
        zero,
        zero,
        m[ResultToolRow::MONITOR_OVERALLANGLE],
        m[ResultToolRow::MONITOR_RUNDOWNANGLE],
        m[ResultToolRow::MONITOR_CURRENT],
        m[ResultToolRow::MONITOR_TIME],
        m[ResultToolRow::MONITOR_OVERALLTIME],
    };
    for (int i = 0; i < kMonitoringRows; ++i)
        fillMonitoringRow(i, sources[i].value, sources[i].trend);
    // After the loop, since fillMonitoringRow sets these flags from the statuses. The values and
    // texts remain; only the rows will be hidden.
    if (family == kSpindleDigitalWrenchFamily)
        m_bRowHasValue[kSpindleRundownAngleRow] = m_bRowHasValue[kSpindleCurrentRow] = false;
}

// The rule of each row names the keys of its value and status, so here all sixteen rows are read
// from the item, including those that fillMonitoringFromRow sets to zero.
void SpindlePanel::fillMonitoringFromItem(TreeItem* item)
{
    if (item == nullptr)
        return;
    for (int i = 0; i < kMonitoringRows; ++i) {
        const SpindlePanelRules::MonitoringRow& rowRule = SpindlePanelRules::monitoringRow(i);
        fillMonitoringRow(i, item->data(QLatin1String(rowRule.valueKey)).toDouble(),
                          SpindlePanelRules::signedStatus(item->data(QLatin1String(rowRule.statusKey)).toInt()));
    }
}

void SpindlePanel::fitMonitoringRow(int row)
{
    // The fixed width replaces the maximum of 100 from the constructor: a text 110 pixels wide
    // gives an edit of 130.
    if (QLineEdit* edit = monitoringEdit(row))
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 20);
}

// Shows the rows that have a status and fits the table to them. The flags must be filled
// beforehand by one of the fillMonitoring methods.
void SpindlePanel::updateMonitoringRows()
{
    QTableWidget* table = m_pUi->tableWdgMonitoring;
    QList<bool> hasValue;
    // These two give the minimum width of the table: a label of 120, an edit of 80 and a frame of
    // 1 make 120 + 80 + 2 + 16 = 218.
    int widestLabel = 0;
    int widestEdit = 0;
    for (int row = 0; row < kMonitoringRows; ++row) {
        hasValue << m_bRowHasValue[row];
        if (m_bRowHasValue[row]) {
            table->showRow(row);
            fitMonitoringRow(row);
            if (const QTableWidgetItem* label = table->item(row, 0))
                widestLabel = qMax(widestLabel, table->fontMetrics().horizontalAdvance(label->text()));
            if (QLineEdit* edit = monitoringEdit(row))
                widestEdit = qMax(widestEdit, edit->width());
        } else {
            table->hideRow(row);
        }
    }
    // Wide enough for its labels and its widest value: a value is never cut.
    table->setMinimumWidth(widestLabel + widestEdit + 2 * table->frameWidth() + kMonitoringSpacing);
    table->setVisible(SpindlePanelRules::monitoringTableShown(hasValue));
    // Hidden after the loop, which may have shown them: the control torque and angle already stand
    // in the tables above.
    table->hideRow(SpindlePanelRules::kControlTorqueRow);
    table->hideRow(SpindlePanelRules::kControlAngleRow);
}

void SpindlePanel::updateMonitoringTable(ResultToolRow* row)
{
    // For a family without measures the whole table goes, even if rows such as the times carry a
    // status.
    if (SpindlePanelRules::isFamilyWithoutMeasures(toolFamilyOf(row)))
        m_pUi->tableWdgMonitoring->hide();
    else
        updateMonitoringRows();
}

QString SpindlePanel::getStatusStyleSheet(int status)
{
    return SpindlePanelRules::statusStyleSheet(status);
}

// Writes new texts into the existing cells instead of rebuilding, because the statuses needed for
// the colours are not stored.
void SpindlePanel::onUnitChange()
{
    QTableWidget* torque = m_pUi->tWdgTorque;
    QTableWidget* angle = m_pUi->tWdgAngle;
    // Nothing has been displayed yet; the first display converts with the units valid by then.
    if (torque->rowCount() == 0 || angle->rowCount() == 0)
        return;
    setHeaders();
    // Limits shown as dashes fail this test and stay dashes.
    if (SpindlePanelRules::torqueLimitsShown(m_dTorqueMin, m_dTorqueMax)) {
        setTorqueCell(SpindlePanelRules::kLowerLimitRow, m_dTorqueMin);
        setTorqueCell(SpindlePanelRules::kUpperLimitRow, m_dTorqueMax);
    }
    // The test also covers a missing cell, which is why item() can be used below without another
    // check.
    if (!spindleNoValue(torque->item(SpindlePanelRules::kValueRow, 0)))
        torque->item(SpindlePanelRules::kValueRow, 0)
            ->setText(torqueText(m_dMonitoringValue[SpindlePanelRules::kControlTorqueRow]));
    if (SpindlePanelRules::angleLimitsShown(m_dAngleMin, m_dAngleMax, m_iStrategy)) {
        if (QTableWidgetItem* lower = angle->item(SpindlePanelRules::kLowerLimitRow, 0))
            lower->setText(angleText(m_dAngleMin));
        if (QTableWidgetItem* upper = angle->item(SpindlePanelRules::kUpperLimitRow, 0))
            upper->setText(angleText(m_dAngleMax));
    }
    if (!spindleNoValue(angle->item(SpindlePanelRules::kValueRow, 0)))
        angle->item(SpindlePanelRules::kValueRow, 0)
            ->setText(angleText(m_dMonitoringValue[SpindlePanelRules::kControlAngleRow]));
    // Rows that the last layout did not have are -1 and are skipped by setTorqueCell.
    setTorqueCell(m_iOffsetRow, m_dTorqueOffset);
    setTorqueCell(m_iPrevMinRow, m_dPrevTorqueMin);
    setTorqueCell(m_iPrevMeanRow, m_dPrevTorqueMean);
    setTorqueCell(m_iPrevMaxRow, m_dPrevTorqueMax);
    fitTableHeights();

    for (int row = 0; row < kMonitoringRows; ++row) {
        // Hidden rows get the new text too, so no row keeps a number in the old unit.
        setMonitoringText(row);
        // The control rows must be left out, as showRow would bring back what updateMonitoringRows
        // hid.
        if (row == SpindlePanelRules::kControlTorqueRow || row == SpindlePanelRules::kControlAngleRow
            || !m_bRowHasValue[row])
            continue;
        m_pUi->tableWdgMonitoring->showRow(row);
        fitMonitoringRow(row);
    }
}

void SpindlePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Runs first because it writes the form's own texts; those that depend on the displayed
        // result are set after it.
        m_pUi->retranslateUi(this);
        m_pUi->lEdtStopSrc->setText(
            SpindlePanelRules::isBatchKind(m_iResultType) ? QString() : Utils::getSStopSource(m_iStopSource));
        updateTitle();
        // Before the first build there are no rows for headings or tool tips.
        if (m_pUi->tWdgTorque->rowCount() > 0 && m_pUi->tWdgTorque->columnCount() > 0) {
            setHeaders();
            setLimitToolTips();
        }
        fitTableHeights();
    }
    // The base class gets each event, including the language change handled above.
    QWidget::changeEvent(event);
}

#include "moc_SpindlePanel.cpp"
