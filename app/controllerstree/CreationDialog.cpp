// CreationDialog: the name of a new place and its check.
#include "controllerstree/CreationDialog.h"

#include "controllerstree/ControllerTreeEditor.h"
#include "controllerstree/CreationDialogForm.h"
#include "widgets/ForbiddenCharValidator.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

CreationDialog::CreationDialog(QWidget* parent) : QDialog(parent), itsUi(std::make_unique<CreationDialogForm>())
{
    itsUi->setupUi(this);
    itsUi->pBtnOk->setEnabled(false);
    // Return in the name field takes the typed name. Without a default button the dialog would make the first
    // button after the focused OK in the focus chain, Cancel, its default when shown, and Return there would
    // drop the name.
    itsUi->pBtnOk->setDefault(true);
    // The same rule as the tree's own name field.
    itsUi->lEdtName->setMaxLength(ControllerTreeEditor::kMaxNameLength);
    itsUi->lEdtName->setValidator(
        new ForbiddenCharValidator(ControllerTreeEditor::forbiddenCharacters(), -1, -1, itsUi->lEdtName));
    connect(itsUi->pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(itsUi->pBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(itsUi->lEdtName, &QLineEdit::textChanged, this, &CreationDialog::onNameChange);
}

CreationDialog::~CreationDialog() = default;

void CreationDialog::setDefaultName(const QString& name, const QStringList& names)
{
    itsTakenNames = names;
    itsUi->lEdtName->setText(name);
    // OK follows the name check also for a proposal that is taken; an empty one is not checked, so it stays
    // without the red.
    itsUi->pBtnOk->setEnabled(!name.isEmpty() && !itsTakenNames.contains(name, Qt::CaseSensitive));
    itsUi->pBtnOk->setFocus(Qt::OtherFocusReason);
}

QString CreationDialog::getName() const
{
    return itsUi->lEdtName->text();
}

void CreationDialog::onNameChange(QString sName)
{
    const bool refused = sName.isEmpty() || itsTakenNames.contains(sName, Qt::CaseSensitive);
    itsUi->lEdtName->setStyleSheet(refused ? QStringLiteral("background-color : red") : QString());
    itsUi->pBtnOk->setEnabled(!refused);
}

void CreationDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        itsUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

#include "moc_CreationDialog.cpp"
