/*
 * Fills the form with the version and shows the dialog at once; the close button and the window's
 * close event both end in onDispose.
 */
#include "AboutDialog.h"

#include "ui_AboutDialog.h"

namespace {
const char* const kLauncherVersion = "1.0.3.0";
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    setModal(true);
    ui->lblVersion->setText(QStringLiteral("v") + QLatin1String(kLauncherVersion));
    connect(ui->pBtnClose, &QAbstractButton::clicked, this, &AboutDialog::onDispose);
    show();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::onDispose()
{
    // Hiding also ends a running exec().
    hide();
}

void AboutDialog::closeEvent(QCloseEvent*)
{
    onDispose();
}
