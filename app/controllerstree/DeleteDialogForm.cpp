// DeleteDialogForm: the deletion question's widgets.
#include "controllerstree/DeleteDialogForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QVBoxLayout>

void DeleteDialogForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DeleteDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(369, 80);
    dialog->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    dialog->setMinimumHeight(80);
    dialog->setMaximumHeight(80);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lblDescription = new QLabel(dialog);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    verticalLayout->addWidget(lblDescription);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    pBtnOK = new QPushButton(dialog);
    pBtnOK->setObjectName(QStringLiteral("pBtnOK"));
    horizontalLayout->addWidget(pBtnOK);
    pBtnCancel = new QPushButton(dialog);
    pBtnCancel->setObjectName(QStringLiteral("pBtnCancel"));
    horizontalLayout->addWidget(pBtnCancel);
    verticalLayout->addLayout(horizontalLayout);
    retranslateUi(dialog);
}

void DeleteDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DeleteDialog", "DCT_MOT_DELETION"));
    lblDescription->setText(QCoreApplication::translate("DeleteDialog", "DCT_MOT_ASK_DELETE"));
    // Markers for the application's style sheet.
    lblDescription->setProperty("lblType", QCoreApplication::translate("DeleteDialog", "dialogLabel"));
    const QString buttonType = QCoreApplication::translate("DeleteDialog", "DialogButton");
    pBtnOK->setText(QCoreApplication::translate("DeleteDialog", "DCT_MOT_OK"));
    pBtnOK->setProperty("pBtnType", buttonType);
    pBtnCancel->setText(QCoreApplication::translate("DeleteDialog", "DCT_MOT_CANCEL"));
    pBtnCancel->setProperty("pBtnType", buttonType);
}
