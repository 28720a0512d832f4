/*
 * Edits one value of a store that setSettings() hands over. OK writes the field back and announces
 * it with SettingsChanged; Cancel and Escape only hide the window. Without a store, OK just hides
 * it too.
 */
#include "Settings.h"

#include "ui_Settings.h"

#include <QEvent>
#include <QSettings>
#include <QShortcut>

Settings::Settings(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint),
      ui(new Ui::Settings),
      settings(nullptr)
{
    ui->setupUi(this);
    connect(ui->pBtnOK, &QAbstractButton::clicked, this, &Settings::onOk);
    connect(ui->pBtnCancel, &QAbstractButton::clicked, this, &QWidget::hide);
    // Escape is Cancel, as in a dialog: the edit is dropped.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Goes through the button, so Escape follows whatever Cancel is connected to.
    connect(cancel, &QShortcut::activated, ui->pBtnCancel, &QAbstractButton::click);
}

Settings::~Settings()
{
    delete ui;
}

void Settings::setSettings(QSettings* settings)
{
    this->settings = settings;
    if (settings)
        ui->lEdtKelvoNet_path->setText(settings->value(QStringLiteral("KelvoNet_path")).toString());
}

void Settings::onOk()
{
    if (settings) {
        // Stored before the signal, so a directly connected slot already reads the new address.
        settings->setValue(QStringLiteral("KelvoNet_path"), ui->lEdtKelvoNet_path->text());
        emit SettingsChanged();
    }
    hide();
}

void Settings::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the texts are then looked up
    // again.
    if (event->type() != QEvent::LanguageChange)
        return;
    setWindowTitle(tr("DCT_MOT_CONFIGURATION"));
    ui->lblKelvoNet_path->setText(tr("DCT_MOT_KELVONET"));
    ui->pBtnCancel->setText(tr("DCT_MOT_CANCEL"));
    ui->pBtnOK->setText(tr("DCT_MOT_OK"));
}
