// DialogButtonRow: the OK / Cancel row of the tree panel's questions.
#include "controllerstree/DialogButtonRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>
#include <QVariant>
#include <QVBoxLayout>

namespace DialogButtonRow {

void build(QDialog* dialog, QVBoxLayout* layout, QHBoxLayout*& row, QSpacerItem*& spacer, QPushButton*& ok,
           QPushButton*& cancel)
{
    // Created without a parent; addLayout at the end hands the row, and the spacer in it, to the
    // dialog's layout.
    row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(spacer);
    // The buttons are children of the dialog, which deletes them; the form receives plain pointers
    // that it does not own.
    ok = new QPushButton(dialog);
    ok->setObjectName(QStringLiteral("pBtnOK"));
    row->addWidget(ok);
    cancel = new QPushButton(dialog);
    cancel->setObjectName(QStringLiteral("pBtnCancel"));
    row->addWidget(cancel);
    layout->addLayout(row);
}

void setTexts(QPushButton* ok, QPushButton* cancel, const QString& okText, const QString& cancelText,
              const QString& buttonType)
{
    ok->setText(okText);
    // A dynamic property, which a style sheet can select on like a declared one.
    ok->setProperty("pBtnType", buttonType);
    cancel->setText(cancelText);
    cancel->setProperty("pBtnType", buttonType);
}

} // namespace DialogButtonRow
