/*
 * Builds the error dialog's widgets in one pass, stores them in the form's public pointers and
 * hands their ownership to the dialog. setupUi has to run once, before any of those pointers is
 * used, since they are null until then.
 */
#include "discovery/ErrDialogForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The texts of the form, in its own context.
QString errDialogText(const char* key)
{
    // A key without a loaded translation comes back unchanged, so the dialog then shows the key
    // itself.
    return QCoreApplication::translate("ErrDialog", key);
}
} // namespace

void ErrDialogForm::setupUi(QDialog* errDialog)
{
    if (errDialog->objectName().isEmpty())
        errDialog->setObjectName(QStringLiteral("ErrDialog"));
    errDialog->setWindowModality(Qt::ApplicationModal);
    errDialog->resize(329, 136);
    errDialog->setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    errDialog->setModal(true);
    errDialog->setWindowTitle(errDialogText("DCT_MOT_ERROR"));

    // Given the dialog as parent, this becomes its layout. The two inner layouts are created
    // without a parent and get one from addLayout.
    verticalLayout = new QVBoxLayout(errDialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lblIcon = new QLabel(errDialog);
    lblIcon->setObjectName(QStringLiteral("lblIcon"));
    lblIcon->setPixmap(QPixmap(QStringLiteral(":/img/icones/erroricon.png")));
    lblIcon->setProperty("lblType", QStringLiteral("dialogLabelRed"));
    horizontalLayout->addWidget(lblIcon);
    lblError = new QLabel(errDialog);
    lblError->setObjectName(QStringLiteral("lblError"));
    lblError->setWordWrap(true);
    lblError->setProperty("lblType", QStringLiteral("dialogLabelRed"));
    horizontalLayout->addWidget(lblError);
    verticalLayout->addLayout(horizontalLayout);

    hLayButtons = new QHBoxLayout();
    hLayButtons->setObjectName(QStringLiteral("hLayButtons"));
    // The expanding spacer takes the spare width and keeps both buttons at the right edge.
    hLayButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtnContinue = new QPushButton(errDialog);
    pBtnContinue->setObjectName(QStringLiteral("pBtnContinue"));
    pBtnContinue->setText(errDialogText("DCT_MOT_CONTINUE_SZ0"));
    hLayButtons->addWidget(pBtnContinue);
    pBtnCancel = new QPushButton(errDialog);
    pBtnCancel->setObjectName(QStringLiteral("pBtnCancel"));
    pBtnCancel->setText(errDialogText("DCT_MOT_CANCEL"));
    hLayButtons->addWidget(pBtnCancel);
    verticalLayout->addLayout(hLayButtons);

    // Connects slots by the pattern on_object_signal. ErrDialog's onCancel and onIgnore do not
    // match it, so the explicit connections there are the ones that serve the buttons.
    QMetaObject::connectSlotsByName(errDialog);
}
