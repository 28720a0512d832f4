/*
 * Keeps a stored state code and six exclusive radio buttons in step. A click runs through its
 * onShow slot to choose, which stores the code and reports the configuration with its column; a
 * stored configuration takes the opposite way through setConfiguration. The inherited loading flag
 * separates the two, so that showing a stored choice is not reported as a user's change.
 */
#include "filtermenus/FilterConfigAPStatus.h"

#include "filtermenus/FilterConfigAPStatusForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"

#include <QEvent>
#include <QRadioButton>

FilterConfigAPStatus::FilterConfigAPStatus(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigAPStatusForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    // Connected after the bar got its initial state, so construction itself does not run onApply.
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigAPStatus::onApply);
    connect(ui->rBtnCompleted, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowCompleted);
    connect(ui->rBtnFailed, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowFailed);
    connect(ui->rBtnPaused, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowPaused);
    connect(ui->rBtnRunning, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowRunning);
    connect(ui->rBtnAborted, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowAborted);
    connect(ui->rBtnNotRunning, &QRadioButton::clicked, this, &FilterConfigAPStatus::onShowNotRunning);

    config.valuesType = ARG_INTEGER_CODE;
    config.applyType = FILTER_APPLY_RESULT;
    // Matches the Failed button, which the form checks at first.
    config.value = 4;
}

FilterConfigAPStatus::~FilterConfigAPStatus()
{
    delete ui;
}

QList<QRadioButton*> FilterConfigAPStatus::buttonsByCode() const
{
    // The position must equal the code that the button's slot passes to choose: Paused is at index
    // 2 and its slot passes 2.
    return {ui->rBtnRunning, ui->rBtnAborted, ui->rBtnPaused, ui->rBtnCompleted, ui->rBtnFailed, ui->rBtnNotRunning};
}

void FilterConfigAPStatus::setConfiguration(const struct_FilterConfiguration& configuration)
{
    loading = true;
    // The value is kept as stored even when it matches no button; a click replaces it.
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    const QList<QRadioButton*> buttons = buttonsByCode();
    int code = -1;
    // A stored 2 checks Paused; a 6, a -1 or a value that is no whole number clears all six, so no
    // state is shown that the configuration does not hold.
    if (StoredNumber::wholeNumber(configuration.value, code) && code >= 0 && code < buttons.size()) {
        buttons.at(code)->setChecked(true);
    } else {
        // Exclusive buttons cannot all be cleared while they are exclusive.
        for (QRadioButton* button : buttons) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    loading = false;
}

void FilterConfigAPStatus::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigAPStatus::choose(int code)
{
    if (loading)
        return;
    config.value = code;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigAPStatus::onShowCompleted()
{
    choose(3);
}

void FilterConfigAPStatus::onShowFailed()
{
    choose(4);
}

void FilterConfigAPStatus::onShowPaused()
{
    choose(2);
}

void FilterConfigAPStatus::onShowRunning()
{
    choose(0);
}

void FilterConfigAPStatus::onShowAborted()
{
    choose(1);
}

void FilterConfigAPStatus::onShowNotRunning()
{
    choose(5);
}

void FilterConfigAPStatus::onApply(bool bApply)
{
    // The bar follows the check state during loading too; the signal alone is held back.
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigAPStatus::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

#include "moc_FilterConfigAPStatus.cpp"
