// TreePanelDialogs: the panel's three questions, each shown application-modal and answered through a callback.
#include "controllerstree/TreePanelDialogs.h"

#include "controllerstree/CreationDialog.h"
#include "controllerstree/DeleteDialog.h"
#include "controllerstree/UpdateDialog.h"

#include <QWidget>
#include <QWindow>

TreePanelDialogs::~TreePanelDialogs() = default;

void TreePanelDialogs::openFor(QWidget* parent, QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal, all three alike, from before the window exists, and shown with show() (open() would make
    // it window-modal): a click on the window that a window-modal question holds leaves the keyboard with that
    // window, away from the question, whereas an application-modal question is handed the keyboard back.
    dialog->setWindowModality(Qt::ApplicationModal);
    // The question dies with its asker.
    if (parent)
        QObject::connect(parent, &QObject::destroyed, dialog, &QDialog::reject);
    // Above the asker's window, which the window manager keeps under it: a click on that window, which the question
    // holds, would otherwise bury the question under it, with the keyboard, out of sight.
    if (parent) {
        dialog->winId();
        if (QWindow* asker = parent->window()->windowHandle(); asker && dialog->windowHandle())
            dialog->windowHandle()->setTransientParent(asker);
    }
    // A short question has nothing to gain from a bigger window: at a fixed size the window manager draws no
    // resize handle, which under the buttons of so small a window reads as a stray line.
    dialog->setFixedSize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    itsOpenDialog = dialog;
    dialog->show();
}

void TreePanelDialogs::askNewName(QWidget* parent, const QString& title, const QString& proposal,
                                  const QStringList& taken, std::function<void(QString)> onAccepted)
{
    auto* dialog = new CreationDialog();
    dialog->setWindowTitle(title);
    dialog->setDefaultName(proposal, taken);
    QObject* context = parent ? static_cast<QObject*>(parent) : dialog;
    QObject::connect(dialog, &QDialog::accepted, context, [dialog, onAccepted]() {
        if (onAccepted)
            onAccepted(dialog->getName());
    });
    openFor(parent, dialog);
}

void TreePanelDialogs::confirmDelete(QWidget* parent, std::function<void()> onAccepted)
{
    auto* dialog = new DeleteDialog();
    QObject* context = parent ? static_cast<QObject*>(parent) : dialog;
    QObject::connect(dialog, &QDialog::accepted, context, [onAccepted]() {
        if (onAccepted)
            onAccepted();
    });
    openFor(parent, dialog);
}

void TreePanelDialogs::askNumberToRetrieve(QWidget* parent, std::function<void()> onAccepted)
{
    auto* dialog = new UpdateDialog();
    QObject* context = parent ? static_cast<QObject*>(parent) : dialog;
    QObject::connect(dialog, &QDialog::accepted, context, [onAccepted]() {
        if (onAccepted)
            onAccepted();
    });
    openFor(parent, dialog);
}

QDialog* TreePanelDialogs::openDialog() const
{
    return itsOpenDialog.data();
}
