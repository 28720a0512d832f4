/*
 * Turns clicks on the type buttons and signals of the four text pages into filters sent out under
 * field names. Both sources end in onFilterApplied or onFilterRemoved, which update the list of
 * applied names and its count before emitting, so a receiver that asks for the count sees the new
 * state. The type page goes through chooseType, which refills one shared condition from the choice
 * table. resetFilter clears the list and count itself and then announces the empty state.
 */
#include "filtermenus/FilterControllersTree.h"

#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterControllersTreeForm.h"
#include "filtermenus/FilterIdentifierWidget.h"
#include "utils/AppLog.h"

#include <QEvent>
#include <QRadioButton>

namespace {

const char* const kFilterControllersTreeUnit = "FilterControllersTree";
// The number of field names the menu filters on: four text pages and the type page.
const qint8 kFilterControllersTreeFields = 5;

} // namespace

const char* const FilterControllersTree::kTypeField = "ctrl_type";

FilterControllersTree::FilterControllersTree(const QString& assemblyLineField, const QString& controllerField,
                                             QWidget* parent)
    : FilterTreeMenu(parent),
      ui(new FilterControllersTreeForm),
      assemblyLineField(assemblyLineField),
      controllerField(controllerField)
{
    ui->setupUi(this);
    // The key is the name a page sends with its signals, so each page must have its own for the
    // count to tell them apart.
    ui->pageFactory->setKey(QStringLiteral("fact_name"));
    ui->pageAssemblyLine->setKey(assemblyLineField);
    ui->pageWorkingArea->setKey(QStringLiteral("wka_name"));
    ui->pageController->setKey(controllerField);

    // The test and the connector are set once. chooseType replaces only values and operators, so
    // the list of connectors keeps its single "AND" however often the type changes.
    typeFilter.match = filterControllerType;
    typeFilter.operators[QStringLiteral("Value")] = QStringLiteral("=");
    typeFilter.operators[QStringLiteral("workgroup")] = QStringLiteral("=");
    typeFilter.connectors.append(QStringLiteral("AND"));

    for (FilterIdentifierWidget* page :
         {ui->pageFactory, ui->pageAssemblyLine, ui->pageWorkingArea, ui->pageController}) {
        connect(page, &FilterIdentifierWidget::applyFilter, this, &FilterControllersTree::onFilterApplied);
        connect(page, &FilterIdentifierWidget::removeFilter, this, &FilterControllersTree::onFilterRemoved);
    }
    connect(ui->rBtnAll, &QRadioButton::clicked, this, &FilterControllersTree::onShowAll);
    connect(ui->rBtnFonction, &QRadioButton::clicked, this, &FilterControllersTree::onShowFonction);
    connect(ui->rBtnVision, &QRadioButton::clicked, this, &FilterControllersTree::onShowVision);
    connect(ui->rBtnTwin, &QRadioButton::clicked, this, &FilterControllersTree::onShowTwin);
    connect(ui->rBtnWorkgroup, &QRadioButton::clicked, this, &FilterControllersTree::onShowWorkgroup);
    connect(ui->rBtnNode, &QRadioButton::clicked, this, &FilterControllersTree::onShowNode);
    connect(ui->rBtnStation, &QRadioButton::clicked, this, &FilterControllersTree::onShowStation);
    connect(ui->rBtnLunetAdvanced, &QRadioButton::clicked, this, &FilterControllersTree::onShowLunetAdvanced);
    connect(ui->rBtnLunetCStandalone, &QRadioButton::clicked, this, &FilterControllersTree::onShowLunetCStandalone);
}

FilterControllersTree::~FilterControllersTree()
{
    // Frees only the struct of pointers; the widgets are children of this menu and go with it.
    delete ui;
}

// Sends the condition for one row of choices(); index must be a valid row, as at() does not accept
// any other.
void FilterControllersTree::chooseType(int index, bool bChecked)
{
    if (!bChecked)
        return;
    const Filter condition = FilterControllerType::filterForCode(FilterControllerType::choices().at(index).code);
    typeFilter.values[QStringLiteral("Value")] = condition.values.value(QStringLiteral("Value"));
    typeFilter.values[QStringLiteral("workgroup")] = condition.values.value(QStringLiteral("workgroup"));
    // Copied on each choice because it varies: the workgroup row needs "<>", and choosing Station
    // afterwards must bring back "=".
    typeFilter.operators[QStringLiteral("Value")] = condition.operators.value(QStringLiteral("Value"));
    typeFilter.operators[QStringLiteral("workgroup")] = QStringLiteral("=");
    onFilterApplied(QLatin1String(kTypeField), typeFilter);
}

void FilterControllersTree::onShowAll(bool)
{
    // Choosing "all" means having no type filter, so the field is withdrawn instead of being given
    // a condition that matches everything.
    onFilterRemoved(QLatin1String(kTypeField));
}

// This slot and the ones after it pass their button's row in choices(), from 0 here to 7 for
// onShowLunetCStandalone. The numbers must follow the table if its order changes.
void FilterControllersTree::onShowFonction(bool bChecked)
{
    chooseType(0, bChecked);
}

void FilterControllersTree::onShowVision(bool bChecked)
{
    chooseType(1, bChecked);
}

void FilterControllersTree::onShowTwin(bool bChecked)
{
    chooseType(2, bChecked);
}

void FilterControllersTree::onShowWorkgroup(bool bChecked)
{
    chooseType(3, bChecked);
}

void FilterControllersTree::onShowNode(bool bChecked)
{
    chooseType(4, bChecked);
}

void FilterControllersTree::onShowStation(bool bChecked)
{
    chooseType(5, bChecked);
}

void FilterControllersTree::onShowLunetAdvanced(bool bChecked)
{
    chooseType(6, bChecked);
}

void FilterControllersTree::onShowLunetCStandalone(bool bChecked)
{
    chooseType(7, bChecked);
}

void FilterControllersTree::onFilterApplied(QString name, Filter filter)
{
    APP_DEBUG(kFilterControllersTreeUnit, QStringLiteral("FilterControllersTree::onFilterApplied()"));
    // Applying a field again replaces its condition but counts once: factory applied twice and
    // then the type gives a count of 2, not 3.
    if (!appliedNames.contains(name)) {
        appliedNames.append(name);
        if (appliedCount < kFilterControllersTreeFields)
            ++appliedCount;
    }
    emit applyFilter(name, filter);
    emit filterApplied(true);
}

void FilterControllersTree::onFilterRemoved(QString name)
{
    APP_DEBUG(kFilterControllersTreeUnit, QStringLiteral("FilterControllersTree::onFilterRemoved()"));
    // Only a name that was really applied lowers the count, so withdrawing an unused page leaves
    // the other filters counted.
    if (appliedNames.removeAll(name) > 0 && appliedCount > 0)
        --appliedCount;
    // Sent even if the name was not applied; receivers must accept the removal of a field they do
    // not hold.
    emit removeFilter(name);
    // While another field still carries a filter, nothing is reported here and the menu remains
    // marked as filtered.
    if (appliedCount == 0)
        emit filterApplied(false);
}

void FilterControllersTree::resetFilter(bool)
{
    APP_DEBUG(kFilterControllersTreeUnit, QStringLiteral("FilterControllersTree::resetFilter()"));
    for (FilterIdentifierWidget* page :
         {ui->pageFactory, ui->pageAssemblyLine, ui->pageWorkingArea, ui->pageController})
        page->onReset();
    // setChecked does not emit clicked, so onShowAll does not run; the type filter is withdrawn by
    // the explicit signal at the end.
    ui->rBtnAll->setChecked(true);
    appliedNames.clear();
    appliedCount = 0;
    emit filterApplied(false);
    emit removeFilter(QLatin1String(kTypeField));
}

void FilterControllersTree::showCurrentFilter() {}

void FilterControllersTree::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMenu::changeEvent(event);
}

#include "moc_FilterControllersTree.cpp"
