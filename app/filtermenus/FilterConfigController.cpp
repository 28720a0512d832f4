/*
 * Maps eight radio buttons to controller type codes and back. A click goes through its onShow slot
 * to choose, which stores the code and emits the configuration with its column. Loading goes
 * through StoredNumber and FilterControllerType, because the codes are neither consecutive nor one
 * to a button, so a position in a list could not stand for them. While loading is set, neither
 * choose nor onApply emits.
 */
#include "filtermenus/FilterConfigController.h"

#include "filtermenus/FilterConfigControllerForm.h"
#include "filtermenus/FilterControllerType.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"

#include <QEvent>
#include <QRadioButton>

FilterConfigController::FilterConfigController(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigControllerForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    // The bar is checked and opened before these connections, so its initial state is not
    // announced as a user's action.
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigController::onApply);
    connect(ui->rBtnFonction, &QRadioButton::clicked, this, &FilterConfigController::onShowFonction);
    connect(ui->rBtnVision, &QRadioButton::clicked, this, &FilterConfigController::onShowVision);
    connect(ui->rBtnTwin, &QRadioButton::clicked, this, &FilterConfigController::onShowTwin);
    connect(ui->rBtnWorkgroup, &QRadioButton::clicked, this, &FilterConfigController::onShowWorkgroup);
    connect(ui->rBtnNode, &QRadioButton::clicked, this, &FilterConfigController::onShowNode);
    connect(ui->rBtnStation, &QRadioButton::clicked, this, &FilterConfigController::onShowStation);
    connect(ui->rBtnLunetAdvanced, &QRadioButton::clicked, this, &FilterConfigController::onShowLunetAdvanced);
    connect(ui->rBtnLunetCStandalone, &QRadioButton::clicked, this, &FilterConfigController::onShowLunetCStandalone);

    // No code until the user chooses one: -1 would be the Workgroup filter, stored though nothing was chosen.
    config.value = QVariant();
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_INTEGER_CODE;
}

FilterConfigController::~FilterConfigController()
{
    delete ui;
}

void FilterConfigController::setConfiguration(const struct_FilterConfiguration& configuration)
{
    loading = true;
    // The stored value is kept unchanged: a stored 9 checks Station but stays 9 in the
    // configuration, and becomes 4 when the user clicks Station.
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    int code = 0;
    // The result tells whether the value could be read; the code alone cannot, since 0 and -1 are
    // both real choices.
    if (StoredNumber::wholeNumber(configuration.value, code)) {
        // The menu's reading of a code: 4, 6 and 9 are Station, -1 is Workgroup.
        QRadioButton* button = ui->typeButton(FilterControllerType::choiceOfCode(code));
        // A code that belongs to no choice may have no button, hence the null check.
        if (button)
            button->setChecked(true);
    }
    loading = false;
}

void FilterConfigController::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigController::choose(int code)
{
    if (loading)
        return;
    // The value is set before the signal, so receivers get the new code.
    config.value = code;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigController::onShowFonction()
{
    choose(0);
}

void FilterConfigController::onShowVision()
{
    choose(1);
}

void FilterConfigController::onShowTwin()
{
    choose(2);
}

void FilterConfigController::onShowNode()
{
    choose(3);
}

// One report: the code 4 names the Station choice, which the filters read as the types 4, 6 and 9.
void FilterConfigController::onShowStation()
{
    choose(4);
}

void FilterConfigController::onShowLunetAdvanced()
{
    choose(50);
}

void FilterConfigController::onShowLunetCStandalone()
{
    choose(51);
}

void FilterConfigController::onShowWorkgroup()
{
    choose(-1);
}

void FilterConfigController::onApply(bool bApply)
{
    // Sets whether the group may open, also during loading, when the applied signal is held back.
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigController::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_FilterConfigController.cpp"
