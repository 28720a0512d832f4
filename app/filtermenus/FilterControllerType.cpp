/*
 * Turns the choice of one controller type in a column menu into a filter condition, and back into
 * a stored code. Everything hangs on the row index of the choices() table: a click slot passes its
 * row to choose(), which builds the condition through filterForCode() and then emits the icon and
 * the filter. onInit() restores a choice from a stored code, and save() returns the code to store.
 * The All button has no row of its own, so index -1 stands for it.
 */
#include "filtermenus/FilterControllerType.h"

#include "filtermenus/FilterControllerTypeForm.h"
#include "filtermenus/StoredNumber.h"
#include "utils/AppLog.h"

#include <QEvent>
#include <QRadioButton>

namespace {

const char* const kFilterControllerTypeUnit = "FilterControllerType";

} // namespace

// The row order is a contract: the onShow slots pass fixed row numbers (workgroup is 3, station is
// 5), and typeButton(i) is asked for the button of row i. Moving or inserting a row means changing
// both. The table is built once, at first use.
const QVector<FilterControllerType::Choice>& FilterControllerType::choices()
{
    static const QVector<Choice> table = {
        {0, "rBtnFonction", ":/img/icones/Kelvofunction.png", "function"},
        {1, "rBtnVision", ":/img/icones/Kelvovision.png", "vision"},
        {2, "rBtnTwin", ":/img/icones/twinKelvo.png", "twin"},
        {kWorkgroupCode, "rBtnWorkgroup", ":/img/icones/workgroup.png", "workgroup"},
        {3, "rBtnNode", ":/img/icones/kelvo3Node.png", "node"},
        {kStationCode, "rBtnStation", ":/img/icones/Kelvo3Station.png", "station"},
        {50, "rBtnLunetAdvanced", ":/img/icones/Tamsel.png", "lunetadvanced"},
        {51, "rBtnLunetCStandalone", ":/img/icones/Tamsel.png", "lunetcstandalone"},
    };
    return table;
}

// Codes that count as one choice, station; filterForCode() matches all three together.
QVariantList FilterControllerType::stationCodes()
{
    return {4, 6, 9};
}

// Gives the table row of a code, or -1 when no row has it. Code 6 is first mapped to kStationCode
// and so ends at row 5; code 2 is found directly at row 2.
int FilterControllerType::choiceOfCode(int code)
{
    if (stationCodes().contains(code))
        code = kStationCode;
    const QVector<Choice>& table = choices();
    for (int i = 0; i < table.size(); ++i)
        if (table.at(i).code == code)
            return i;
    return -1;
}

// Builds the two-part condition on Value and workgroup. Code 2 gives Value = 2 AND workgroup =
// false; code 4, 6 or 9 gives Value = the list 4, 6, 9 AND workgroup = false. A negative code such
// as -1 turns the test round: Value <> -1 AND workgroup = true.
Filter FilterControllerType::filterForCode(int code)
{
    Filter condition;
    condition.match = filterControllerType;
    condition.operators[QStringLiteral("workgroup")] = QStringLiteral("=");
    condition.connectors.append(QStringLiteral("AND"));
    const bool workgroup = code < 0;
    condition.values[QStringLiteral("Value")] = stationCodes().contains(code) ? QVariant(stationCodes())
                                                                              : QVariant(code);
    condition.values[QStringLiteral("workgroup")] = workgroup;
    condition.operators[QStringLiteral("Value")] = workgroup ? QStringLiteral("<>") : QStringLiteral("=");
    return condition;
}

// Goes through the same builder as the menu's own choices, so a stored value and a click on the
// same type yield the same condition.
Filter FilterControllerType::createFilter(const QVariant& value)
{
    return filterForCode(StoredNumber::fromValue(value));
}

FilterControllerType::FilterControllerType(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent), ui(new FilterControllerTypeForm)
{
    ui->setupUi(this);
    // The match and the connector are set once here. setChoice() relies on this and must not
    // append the connector again, or the list would grow with each click.
    filter.match = filterControllerType;
    filter.operators[QStringLiteral("Value")] = QStringLiteral("=");
    filter.operators[QStringLiteral("workgroup")] = QStringLiteral("=");
    filter.connectors.append(QStringLiteral("AND"));

    // clicked is not emitted by setChecked(), so onInit() and resetFilter() can move the selection
    // without running these slots, and emit what is needed themselves.
    connect(ui->rBtnAll, &QRadioButton::clicked, this, &FilterControllerType::onShowAll);
    connect(ui->rBtnFonction, &QRadioButton::clicked, this, &FilterControllerType::onShowFonction);
    connect(ui->rBtnVision, &QRadioButton::clicked, this, &FilterControllerType::onShowVision);
    connect(ui->rBtnTwin, &QRadioButton::clicked, this, &FilterControllerType::onShowTwin);
    connect(ui->rBtnNode, &QRadioButton::clicked, this, &FilterControllerType::onShowNode);
    connect(ui->rBtnStation, &QRadioButton::clicked, this, &FilterControllerType::onShowStation);
    connect(ui->rBtnLunetAdvanced, &QRadioButton::clicked, this, &FilterControllerType::onShowLunetAdvanced);
    connect(ui->rBtnLunetCStandalone, &QRadioButton::clicked, this, &FilterControllerType::onShowLunetCStandalone);
    connect(ui->rBtnWorkgroup, &QRadioButton::clicked, this, &FilterControllerType::onShowWorkgroup);
}

FilterControllerType::~FilterControllerType()
{
    delete ui;
}

// An empty pixmap is sent for every icon name, as each choice shows its icon under its own name
// and the earlier choice is not remembered.
void FilterControllerType::clearIcons()
{
    for (const Choice& choice : choices())
        emit showFilterIcon(QPixmap(), QLatin1String(choice.iconName));
}

// The values and operators of choice `index`; the connector and the test stay as built.
void FilterControllerType::setChoice(int index)
{
    const Filter condition = filterForCode(choices().at(index).code);
    filter.values[QStringLiteral("Value")] = condition.values.value(QStringLiteral("Value"));
    filter.values[QStringLiteral("workgroup")] = condition.values.value(QStringLiteral("workgroup"));
    filter.operators[QStringLiteral("Value")] = condition.operators.value(QStringLiteral("Value"));
    filter.operators[QStringLiteral("workgroup")] = QStringLiteral("=");
}

// The index must be a valid row. Old icons are cleared before the new one is shown; the other way
// round, the new icon would be wiped too. The condition is complete before applyFilter carries it
// out.
void FilterControllerType::choose(int index)
{
    APP_DEBUG(kFilterControllerTypeUnit, QStringLiteral("FilterControllerType::choose()"));
    clearIcons();
    setChoice(index);
    const Choice& choice = choices().at(index);
    emit showFilterIcon(QPixmap(QLatin1String(choice.icon)), QLatin1String(choice.iconName));
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

void FilterControllerType::onShowAll()
{
    APP_DEBUG(kFilterControllerTypeUnit, QStringLiteral("FilterControllerType::onShowAll()"));
    // The operators and the workgroup value keep their last state; setChoice() rewrites them all
    // when a type is next chosen.
    filter.values[QStringLiteral("Value")] = -2;
    clearIcons();
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

void FilterControllerType::onShowFonction()
{
    choose(0);
}

void FilterControllerType::onShowVision()
{
    choose(1);
}

void FilterControllerType::onShowTwin()
{
    choose(2);
}

void FilterControllerType::onShowWorkgroup()
{
    choose(3);
}

void FilterControllerType::onShowNode()
{
    choose(4);
}

void FilterControllerType::onShowStation()
{
    choose(5);
}

void FilterControllerType::onShowLunetAdvanced()
{
    choose(6);
}

void FilterControllerType::onShowLunetCStandalone()
{
    choose(7);
}

// Returns the row of the checked type, or -1 when no type button is checked, as with All.
int FilterControllerType::checkedChoice() const
{
    for (int i = 0; i < choices().size(); ++i)
        if (ui->typeButton(i)->isChecked())
            return i;
    return -1;
}

// The filter is removed in every case; bNotify only decides whether filterApplied(false) follows.
void FilterControllerType::resetFilter(bool bNotify)
{
    APP_DEBUG(kFilterControllerTypeUnit, QStringLiteral("FilterControllerType::resetFilter()"));
    clearIcons();
    filter.values[QStringLiteral("Value")] = -2;
    ui->rBtnAll->setChecked(true);
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

// Sends the icon of the current choice again without touching the filter; with All checked it
// sends nothing.
void FilterControllerType::showCurrentFilter()
{
    const int index = checkedChoice();
    if (index < 0)
        return;
    const Choice& choice = choices().at(index);
    emit showFilterIcon(QPixmap(QLatin1String(choice.icon)), QLatin1String(choice.iconName));
}

// Restores the menu from a stored configuration. The text "2" selects row 2, twin; a text that is
// no number, or a code without a row, selects All. bApply governs only the applyFilter and
// removeFilter signals: icons and filterApplied go out either way.
void FilterControllerType::onInit(const struct_FilterConfiguration& configuration, bool bApply)
{
    APP_DEBUG(kFilterControllerTypeUnit, QStringLiteral("FilterControllerType::onInit()"));
    bool isNumber = false;
    const int code = StoredNumber::fromText(configuration.value.toString(), &isNumber);
    // The flag decides, not the code, because 0 is a real code (row 0).
    const int index = isNumber ? choiceOfCode(code) : -1;
    if (index >= 0) {
        ui->typeButton(index)->setChecked(true);
        setChoice(index);
        clearIcons();
        const Choice& choice = choices().at(index);
        emit showFilterIcon(QPixmap(QLatin1String(choice.icon)), QLatin1String(choice.iconName));
    } else {
        ui->rBtnAll->setChecked(true);
        clearIcons();
    }
    if (ui->rBtnAll->isChecked()) {
        if (bApply)
            emit removeFilter(eColumn);
        emit filterApplied(false);
    } else {
        if (bApply) {
            // The column's earlier condition is taken off before the new one is applied.
            emit removeFilter(eColumn);
            emit applyFilter(eColumn, filter);
        }
        emit filterApplied(true);
    }
}

// bHasFilter is an output and tells whether a type is chosen. With All checked the returned value
// can still be -2, so the caller has to look at the flag. A station choice comes back as a single
// code, which onInit() maps to row 5 again.
struct_FilterConfiguration FilterControllerType::save(bool& bHasFilter)
{
    APP_DEBUG(kFilterControllerTypeUnit, QStringLiteral("FilterControllerType::save()"));
    struct_FilterConfiguration configuration;
    const QVariant value = filter.values.value(QStringLiteral("Value"));
    // Station's condition holds its three codes; it is stored as its own code.
    configuration.value = value.type() == QVariant::List ? QVariant(kStationCode) : value;
    configuration.applyType = FILTER_APPLY_RESULT;
    configuration.valuesType = ARG_INTEGER_CODE;
    bHasFilter = !ui->rBtnAll->isChecked();
    return configuration;
}

void FilterControllerType::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMenu::changeEvent(event);
}

#include "moc_FilterControllerType.cpp"
