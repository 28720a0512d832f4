/*
 * Each way out of the dialog, by button, Escape or window close, ends in done(), which hides it
 * and emits finished(int). The object stays usable, so showMessage can open it again with another
 * text.
 */
#include "discovery/ErrDialog.h"

#include "discovery/ErrDialogForm.h"

#include <QLabel>
#include <QPushButton>

ErrDialog::ErrDialog(QWidget* parent, const bool& bContinueDisabled) : QDialog(parent), m_pForm(new ErrDialogForm)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    m_pForm->setupUi(this);
    connect(m_pForm->pBtnCancel, &QPushButton::clicked, this, &ErrDialog::onCancel);
    connect(m_pForm->pBtnContinue, &QPushButton::clicked, this, &ErrDialog::onIgnore);
    if (bContinueDisabled)
        m_pForm->pBtnContinue->setEnabled(false);
}

ErrDialog::~ErrDialog() = default;

int ErrDialog::showMessage(const QString& message)
{
    // Read before open(), which sets the result back to 0.
    const int last = result();
    m_pForm->lblError->setText(message);
    open();
    return last;
}

void ErrDialog::onCancel()
{
    done(1);
}

void ErrDialog::onIgnore()
{
    done(0);
}

void ErrDialog::reject()
{
    onCancel();
}

#include "moc_ErrDialog.cpp"
