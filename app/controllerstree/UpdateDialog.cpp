// UpdateDialog: the number of last results to retrieve, stored as the setting.
#include "controllerstree/UpdateDialog.h"

#include "controllerstree/UpdateDialogForm.h"
#include "settings/Settings.h"

#include <QEvent>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

UpdateDialog::UpdateDialog(QWidget* parent) : QDialog(parent), itsUi(std::make_unique<UpdateDialogForm>())
{
    itsUi->setupUi(this);
    for (QSpinBox* spinBox : findChildren<QSpinBox*>())
        spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // The stored number is unsigned: clamp it before it becomes the box's int.
    const uint stored = Settings::getInstance()->getNumberToRetrieve();
    itsUi->spBxNumberToLoad->setValue(static_cast<int>(std::clamp<uint>(stored, kMinimumNumber, kMaximumNumber)));
    connect(itsUi->pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(itsUi->pBtnOK, &QPushButton::clicked, this, &UpdateDialog::onOk);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::onOk()
{
    Settings::getInstance()->changeNumberToRetrieve(static_cast<uint>(itsUi->spBxNumberToLoad->value()));
    accept();
}

void UpdateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        itsUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_UpdateDialog.cpp"
