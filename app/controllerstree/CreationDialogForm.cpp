// CreationDialogForm: the name dialog's widgets.
#include "controllerstree/CreationDialogForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Builds the widgets in the order they appear. The dialog becomes the parent of the field and
// buttons and deletes them, so the members are plain pointers. Meant for one call per dialog: the
// members are overwritten.
void CreationDialogForm::setupUi(QDialog* dialog)
{
    // A name the caller gave the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CreationDialog"));
    dialog->resize(400, 85);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lEdtName = new QLineEdit(dialog);
    lEdtName->setObjectName(QStringLiteral("lEdtName"));
    verticalLayout->addWidget(lEdtName);
    // Takes the spare height, which keeps the field at the top and the buttons at the bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pBtnOk = new QPushButton(dialog);
    pBtnOk->setObjectName(QStringLiteral("pBtnOk"));
    horizontalLayout->addWidget(pBtnOk);
    // Takes the spare width, so OK stays left and Cancel right.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    pBtnCancel = new QPushButton(dialog);
    pBtnCancel->setObjectName(QStringLiteral("pBtnCancel"));
    horizontalLayout->addWidget(pBtnCancel);
    verticalLayout->addLayout(horizontalLayout);
    // Comes last because it uses both buttons.
    retranslateUi(dialog);
}

// Sets texts only, so it can run again on a language change without losing the typed name.
void CreationDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CreationDialog", "Dialog"));
    pBtnOk->setText(QCoreApplication::translate("CreationDialog", "DCT_MOT_OK"));
    pBtnCancel->setText(QCoreApplication::translate("CreationDialog", "DCT_MOT_CANCEL"));
}
