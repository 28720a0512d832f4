// UpdateDialogForm: the number-of-results question's widgets.
#include "controllerstree/UpdateDialogForm.h"

#include "controllerstree/DialogButtonRow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QVariant>
#include <QSpinBox>
#include <QVBoxLayout>

void UpdateDialogForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UpdateDialog"));
    // Same as application-modal in Qt.
    dialog->setModal(true);
    dialog->resize(354, 85);
    // Only the maximum is set here, so the height may still shrink, unlike the deletion
    // question's.
    dialog->setMaximumHeight(85);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Has no parent until addLayout below gives it to the dialog's layout.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lblResultNumber = new QLabel(dialog);
    lblResultNumber->setObjectName(QStringLiteral("lblResultNumber"));
    horizontalLayout_2->addWidget(lblResultNumber);
    spBxNumberToLoad = new QSpinBox(dialog);
    spBxNumberToLoad->setObjectName(QStringLiteral("spBxNumberToLoad"));
    spBxNumberToLoad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The same bounds as UpdateDialog's kMinimumNumber and kMaximumNumber, to which the stored
    // number is clamped; change them together. Without this call the spin box would keep Qt's
    // default maximum of 99 and show a stored 500 as 99.
    spBxNumberToLoad->setRange(1, 1000000);
    // A first value only: the constructor of UpdateDialog replaces it with the stored number.
    spBxNumberToLoad->setValue(1);
    horizontalLayout_2->addWidget(spBxNumberToLoad);
    verticalLayout->addLayout(horizontalLayout_2);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);
    DialogButtonRow::build(dialog, verticalLayout, horizontalLayout, horizontalSpacer, pBtnOK, pBtnCancel);
    // Comes last because it writes to the label and to both buttons.
    retranslateUi(dialog);
}

void UpdateDialogForm::retranslateUi(QDialog* dialog)
{
    // The spin box is left alone, so a language change while the dialog is open keeps the number
    // already entered.
    dialog->setWindowTitle(QCoreApplication::translate("UpdateDialog", "DCT_MOT_UPDATE_LAST"));
    lblResultNumber->setText(QCoreApplication::translate("UpdateDialog", "DCT_MOT_NUMBER_OF_RESULTS"));
    // Markers for the application's style sheet.
    DialogButtonRow::setTexts(pBtnOK, pBtnCancel, QCoreApplication::translate("UpdateDialog", "DCT_MOT_OK"),
                              QCoreApplication::translate("UpdateDialog", "DCT_MOT_CANCEL"),
                              QCoreApplication::translate("UpdateDialog", "DialogButton"));
}
