/*
 * Builds a label over a progress bar and passes the transfer's figures on to the bar. The widgets
 * are children of the dialog, which deletes them; the Widgets struct holds just pointers. Call
 * setMaximum before the first setValue of a transfer.
 */
#include "discovery/FileTransfertDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

FileTransfertDialog::FileTransfertDialog(QWidget* parent) : QDialog(parent), m_pWidgets(new Widgets)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileTransfertDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(513, 59);
    m_pWidgets->verticalLayout = new QVBoxLayout(this);
    m_pWidgets->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pWidgets->lbl = new QLabel(this);
    m_pWidgets->lbl->setObjectName(QStringLiteral("lbl"));
    m_pWidgets->verticalLayout->addWidget(m_pWidgets->lbl);
    m_pWidgets->progressBar = new QProgressBar(this);
    m_pWidgets->progressBar->setObjectName(QStringLiteral("progressBar"));
    m_pWidgets->progressBar->setValue(24);
    m_pWidgets->verticalLayout->addWidget(m_pWidgets->progressBar);
    const QString title = QCoreApplication::translate("FileTransfertDialog", "DCT_MOT_FILE_TRANSFERT");
    setWindowTitle(title);
    m_pWidgets->lbl->setText(title);
    QMetaObject::connectSlotsByName(this);
}

FileTransfertDialog::~FileTransfertDialog() = default;

QLabel* FileTransfertDialog::label() const
{
    return m_pWidgets->lbl;
}

QProgressBar* FileTransfertDialog::progressBar() const
{
    return m_pWidgets->progressBar;
}

// QDialog's close event calls reject() as well and is ignored while the dialog is still visible,
// so the empty body covers both Escape and close.
void FileTransfertDialog::reject() {}

void FileTransfertDialog::setMaximum(qlonglong maximum)
{
    m_pWidgets->progressBar->setMaximum(static_cast<int>(maximum));
    m_pWidgets->progressBar->setValue(0);
}

void FileTransfertDialog::setValue(qlonglong value)
{
    // QProgressBar ignores a value outside its range: after setMaximum(500), 250 shows half, while
    // 600 changes nothing.
    m_pWidgets->progressBar->setValue(static_cast<int>(value));
}

#include "moc_FileTransfertDialog.cpp"
