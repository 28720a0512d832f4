/*
 * Forwards clicks on the check box and the open/close button as checked and opened. setChecked on
 * the bar is silent, because Qt emits clicked for clicks and not for setChecked, whereas setOpen
 * and canOpen emit opened themselves.
 */
#include "filtermenus/GroupBar.h"

#include "filtermenus/GroupBarForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

GroupBar::GroupBar(QWidget* parent) : QWidget(parent), ui(new GroupBarForm)
{
    ui->setupUi(this);
    connect(ui->chBxActive, &QCheckBox::clicked, this, &GroupBar::checked);
    connect(ui->pBtnOpenClose, &QPushButton::clicked, this, &GroupBar::opened);
}

GroupBar::~GroupBar()
{
    delete ui;
}

bool GroupBar::isChecked() const
{
    return ui->chBxActive->isChecked();
}

void GroupBar::setTitle(QString title)
{
    ui->lblTitle->setText(title);
}

void GroupBar::enableCheck(bool bEnable)
{
    ui->chBxActive->setEnabled(bEnable);
}

void GroupBar::setCheckable(bool bCheckable)
{
    ui->chBxActive->setVisible(bCheckable);
}

void GroupBar::setChecked(bool bIsChecked)
{
    ui->chBxActive->setChecked(bIsChecked);
}

void GroupBar::setOpen(bool bOpen)
{
    ui->pBtnOpenClose->setChecked(bOpen);
    emit opened(bOpen);
}

void GroupBar::canOpen(bool canOpen)
{
    ui->pBtnOpenClose->setEnabled(canOpen);
    // Forbidding also closes the bar and tells the owner; allowing it again leaves the bar closed.
    if (!canOpen) {
        ui->pBtnOpenClose->setChecked(false);
        emit opened(false);
    }
}

#include "moc_GroupBar.cpp"
