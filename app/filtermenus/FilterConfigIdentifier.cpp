#include "filtermenus/FilterConfigIdentifier.h"

#include "filtermenus/FilterConfigIdentifierForm.h"
#include "filtermenus/GroupBar.h"

#include <QEvent>
#include <QLineEdit>

FilterConfigIdentifier::FilterConfigIdentifier(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigIdentifierForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigIdentifier::onApply);
    connect(ui->lEdtStrContained, &QLineEdit::editingFinished, this, &FilterConfigIdentifier::identifierEditFinished);
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_TEXT;
}

FilterConfigIdentifier::~FilterConfigIdentifier()
{
    delete ui;
}

void FilterConfigIdentifier::identifierEditFinished()
{
    if (loading)
        return;
    config.value = ui->lEdtStrContained->text();
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigIdentifier::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigIdentifier::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    loading = true;
    ui->lEdtStrContained->setText(configuration.value.toString());
    loading = false;
}

void FilterConfigIdentifier::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigIdentifier::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_FilterConfigIdentifier.cpp"
