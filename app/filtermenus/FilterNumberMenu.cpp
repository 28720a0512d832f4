/*
 * Parses the typed text into a number condition and runs the apply, reset, restore and save flow
 * around it. All paths that make a condition go through numberMenuBuild, which adds the offset and
 * picks the match function. appliedValue keeps the text as typed, never the shifted numbers, so a
 * saved entry can be parsed again with the offset added just once.
 */
#include "filtermenus/FilterNumberMenu.h"

#include "filtermenus/FilterNumberMenuForm.h"
#include "filtermenus/StoredNumber.h"
#include "widgets/HelpButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

#include <limits>

namespace {

// The number of an entry part plus the offset, as wide as an unsigned 32-bit result number: an int where it
// fits one, a 64-bit integer above.
QVariant numberMenuShifted(const QString& part, int offset)
{
    bool whole = false;
    qint64 number = part.trimmed().toLongLong(&whole);
    if (!whole)
        number = StoredNumber::fromText(part);
    // Added in 64 bits and then clamped: "0" with offset -1 gives -1, and "5000000000" ends at
    // 4294967295. "3000000000" with offset -1 gives 2999999999, which exceeds an int and stays a
    // 64-bit value.
    const qint64 shifted = qBound<qint64>(std::numeric_limits<int>::min(), number + offset,
                                          std::numeric_limits<quint32>::max());
    if (shifted <= std::numeric_limits<int>::max())
        return static_cast<int>(shifted);
    return shifted;
}

// Rebuilds the values, operators, connectors and match of a number condition from an entry; false (and no
// values, no match) when the entry holds no number.
bool numberMenuBuild(Filter& condition, const QString& text, int offset)
{
    // Old entries must go first, since a list could otherwise keep keys of a longer one before it.
    // applyType is not touched, so a menu keeps the one set in its constructor.
    condition.values.clear();
    condition.operators.clear();
    condition.connectors.clear();
    condition.match = nullptr;
    // The dash is tested before the semicolon, so a text with both is read as a range.
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        const bool openBegin = parts.first().trimmed().isEmpty();
        const bool openEnd = parts.last().trimmed().isEmpty();
        if (openBegin && openEnd)
            return false;
        // "10-20" with offset -1 gives Begin >= 9 and End <= 19; "10-" gives Begin >= 9 alone,
        // matched by filterIntAtLeast. The AND connector is added in both cases.
        condition.values[QStringLiteral("Begin")] = numberMenuShifted(parts.first(), offset);
        condition.operators[QStringLiteral("Begin")] = QStringLiteral(">=");
        condition.connectors.append(QStringLiteral("AND"));
        if (!openEnd) {
            condition.match = filterIntInRange;
            condition.values[QStringLiteral("End")] = numberMenuShifted(parts.at(1), offset);
            condition.operators[QStringLiteral("End")] = QStringLiteral("<=");
        } else {
            condition.match = filterIntAtLeast;
        }
        return true;
    }
    if (text.contains(QLatin1Char(';'))) {
        int position = 0;
        for (const QString& part : text.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
            if (part.trimmed().isEmpty())
                continue;
            // Counts only the parts that are kept, so keys run without gaps: "4;;9" with offset 0
            // gives "0" = 4 and "1" = 9.
            const QString key = QString::number(position++);
            condition.connectors.append(QStringLiteral("OR"));
            condition.operators[key] = QStringLiteral("=");
            condition.values[key] = numberMenuShifted(part, offset);
        }
        // Reached with entries such as ";", where every part was skipped and nothing was stored.
        if (position == 0)
            return false;
        condition.match = filterIntEqualsAny;
        return true;
    }
    if (text.trimmed().isEmpty())
        return false;
    condition.match = filterIntEquals;
    condition.values[QStringLiteral("Value")] = numberMenuShifted(text, offset);
    condition.operators[QStringLiteral("Value")] = QStringLiteral("=");
    return true;
}

} // namespace

FilterNumberMenu::FilterNumberMenu(const Enum_ProfileColumn& eColumn, const int& offset, QWidget* parent)
    : FilterSubMenuWithApply(eColumn, parent), ui(new FilterNumberMenuForm), m_iOffset(offset)
{
    ui->setupUi(this);
    ui->pBtnHelp->hide();
    // The edit owns the validator. A partial match counts as intermediate input, which the edit
    // lets the user type; so an open range such as "10-" can be entered although the pattern's
    // range has two numbers.
    ui->lEdtResults->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(entryPattern())), ui->lEdtResults));
    connect(ui->lEdtResults, &QLineEdit::textChanged, this, &FilterNumberMenu::onTextChange);
    connect(ui->pBtnApply, &QPushButton::clicked, this, [this]() { onApply(); });
    connect(ui->pBtnReset, &QPushButton::clicked, this, [this]() { onReset(); });
    // The column decides what the condition applies to: steps, tools or, for all other columns,
    // results.
    if (eColumn == PROFILE_COL_STEP)
        filter.applyType = FILTER_APPLY_STEP;
    else if (eColumn == PROFILE_COL_SPINDLE)
        filter.applyType = FILTER_APPLY_TOOL;
    else
        filter.applyType = FILTER_APPLY_RESULT;
    ui->pBtnApply->setEnabled(false);
    ui->pBtnReset->setEnabled(false);
}

FilterNumberMenu::~FilterNumberMenu()
{
    delete ui;
}

const char* FilterNumberMenu::entryPattern()
{
    return "(((((0)|([1-9][\\d]*));)* ((0)|([1-9][\\d]*))) |(((0)|([1-9][\\d]*))-((0)|([1-9][\\d]*))))";
}

// Also runs when code changes the text through setText, and looks only at whether the text is
// empty, not at whether it holds a number.
void FilterNumberMenu::onTextChange(QString text)
{
    ui->pBtnApply->setEnabled(!text.isEmpty());
}

void FilterNumberMenu::fillFilterStruct()
{
    numberMenuBuild(filter, ui->lEdtResults->text(), m_iOffset);
}

void FilterNumberMenu::onApply()
{
    fillFilterStruct();
    // fillFilterStruct returns nothing, so empty values are the sign that the entry, for example
    // ";", made no condition.
    if (filter.values.isEmpty()) {
        // Nothing but empty parts: no condition, so whatever was applied is withdrawn.
        ui->pBtnReset->setEnabled(false);
        appliedValue = QVariant();
        emit showFilterText(QString());
        emit removeFilter(eColumn);
        emit filterApplied(false);
        return;
    }
    ui->pBtnReset->setEnabled(true);
    appliedValue = ui->lEdtResults->text();
    emit showFilterText(appliedValue.toString());
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

// Leaves the typed text in the entry, so it can be applied again; resetFilter empties the entry
// too.
void FilterNumberMenu::onReset()
{
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    emit showFilterText(QString());
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

// The flag is ignored: the signals go out on every call.
void FilterNumberMenu::resetFilter(bool)
{
    appliedValue = QVariant();
    ui->lEdtResults->setText(QString());
    emit showFilterText(QString());
    ui->pBtnApply->setEnabled(false);
    ui->pBtnReset->setEnabled(false);
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

void FilterNumberMenu::showCurrentFilter()
{
    // An invalid appliedValue means no filter, and then no signal is sent.
    if (appliedValue.isValid())
        emit showFilterText(appliedValue.toString());
}

// bEmit governs only removeFilter and applyFilter; the text and filterApplied go out either way,
// so the display follows the restored entry.
void FilterNumberMenu::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    const QString text = config.value.toString();
    ui->lEdtResults->setText(text);
    const bool hasCondition = numberMenuBuild(filter, text, m_iOffset);
    // The two buttons can differ: ";" enables Apply, as the entry is not empty, but not Reset, as
    // there is no condition.
    ui->pBtnApply->setEnabled(!text.isEmpty());
    ui->pBtnReset->setEnabled(hasCondition);
    if (hasCondition) {
        appliedValue = ui->lEdtResults->text();
        emit showFilterText(appliedValue.toString());
        if (bEmit) {
            // The column's earlier condition is withdrawn before the new one is sent.
            emit removeFilter(eColumn);
            emit applyFilter(eColumn, filter);
        }
    } else {
        appliedValue = QVariant();
        emit showFilterText(QString());
        if (bEmit)
            emit removeFilter(eColumn);
    }
    emit filterApplied(hasCondition);
}

struct_FilterConfiguration FilterNumberMenu::save(bool& bActive)
{
    struct_FilterConfiguration config;
    // Saves what is applied; text typed since then but not applied is left out.
    config.value = appliedValue.isValid() ? appliedValue.toString() : QString();
    config.applyType = filter.applyType;
    config.valuesType = ARG_TEXT;
    bActive = appliedValue.isValid();
    return config;
}

void FilterNumberMenu::showEvent(QShowEvent* event)
{
    FilterSubMenuWithApply::showEvent(event);
    // The menu opens with the keyboard in its entry, as the date menus open in their first editor.
    ui->lEdtResults->setFocus(Qt::PopupFocusReason);
}

void FilterNumberMenu::keyPressEvent(QKeyEvent* event)
{
    // Return applies only while the entry has the focus and Apply is enabled. A key that
    // applyOnReturn does not take goes on to the base class.
    if (!applyOnReturn(event, focusWidget() == ui->lEdtResults, ui->pBtnApply->isEnabled()))
        FilterSubMenuWithApply::keyPressEvent(event);
}

bool FilterNumberMenu::focusNextPrevChild(bool next)
{
    return nextField(next);
}

void FilterNumberMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterSubMenuWithApply::changeEvent(event);
}

Filter FilterNumberMenu::createFilter(const QVariant& value, int offset)
{
    // Starts from a fresh Filter and drops the parser's result, so a caller recognises a failed
    // parse by the empty values.
    Filter result;
    numberMenuBuild(result, value.toString(), offset);
    return result;
}

#include "moc_FilterNumberMenu.cpp"
