// DeleteDialogForm: the deletion question's widgets.
#include "controllerstree/DeleteDialogForm.h"

#include "controllerstree/DialogButtonRow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QVariant>
#include <QVBoxLayout>

void DeleteDialogForm::setupUi(QDialog* dialog)
{
    // A name the caller set before setupUi is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DeleteDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    // 369 is only the starting width. The equal minimum and maximum below pin the height, while
    // the width stays free until TreePanelDialogs::openFor fixes the whole size.
    dialog->resize(369, 80);
    dialog->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    dialog->setMinimumHeight(80);
    dialog->setMaximumHeight(80);
    // Constructed on the dialog, the layout becomes the dialog's own layout and is deleted with
    // it.
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lblDescription = new QLabel(dialog);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    verticalLayout->addWidget(lblDescription);
    // Fills the four members by reference. It has to run before retranslateUi, which writes to
    // both buttons.
    DialogButtonRow::build(dialog, verticalLayout, horizontalLayout, horizontalSpacer, pBtnOK, pBtnCancel);
    retranslateUi(dialog);
}

void DeleteDialogForm::retranslateUi(QDialog* dialog)
{
    // translate returns the key itself when no translation is found, so the title would then read
    // DCT_MOT_DELETION.
    dialog->setWindowTitle(QCoreApplication::translate("DeleteDialog", "DCT_MOT_DELETION"));
    lblDescription->setText(QCoreApplication::translate("DeleteDialog", "DCT_MOT_ASK_DELETE"));
    // Markers for the application's style sheet.
    lblDescription->setProperty("lblType", QCoreApplication::translate("DeleteDialog", "dialogLabel"));
    DialogButtonRow::setTexts(pBtnOK, pBtnCancel, QCoreApplication::translate("DeleteDialog", "DCT_MOT_OK"),
                              QCoreApplication::translate("DeleteDialog", "DCT_MOT_CANCEL"),
                              QCoreApplication::translate("DeleteDialog", "DialogButton"));
}
