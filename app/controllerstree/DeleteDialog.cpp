// DeleteDialog: the deletion question.
#include "controllerstree/DeleteDialog.h"

#include "controllerstree/DeleteDialogForm.h"

#include <QEvent>
#include <QPushButton>

DeleteDialog::DeleteDialog(QWidget* parent) : QDialog(parent), itsUi(std::make_unique<DeleteDialogForm>())
{
    // setupUi must come first: it creates the buttons that the connections below dereference.
    itsUi->setupUi(this);
    connect(itsUi->pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(itsUi->pBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because unique_ptr needs the complete DeleteDialogForm to delete it.
DeleteDialog::~DeleteDialog() = default;

void DeleteDialog::changeEvent(QEvent* event)
{
    // Sent by Qt when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        itsUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_DeleteDialog.cpp"
