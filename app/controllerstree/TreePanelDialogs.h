// TreePanelDialogs: how the controllers tree panel asks its three questions (a new name, a deletion, the number of
// last results to retrieve) without an event loop of its own. Each ask shows its dialog application-modal, without
// a parent, deleted when it closes, at a fixed size, and calls back only when the user accepts; nothing is called
// on Cancel. parent is the asker: the callback runs only while it exists, and the dialog is rejected when it goes; the
// dialog is transient for the asker's window, so that the window manager keeps it above that window.
// Tests replace the operations (they are virtual) to answer at once.
// GUI thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TreePanelDialogs {
public:
    TreePanelDialogs() = default;
    virtual ~TreePanelDialogs();
    TreePanelDialogs(const TreePanelDialogs&) = delete;
    TreePanelDialogs& operator=(const TreePanelDialogs&) = delete;

    // The name of a new entry: title of the window, a proposal that is not taken, the names taken at that level.
    virtual void askNewName(QWidget* parent, const QString& title, const QString& proposal, const QStringList& taken,
                            std::function<void(QString)> onAccepted);
    // Whether the current item is to be deleted.
    virtual void confirmDelete(QWidget* parent, std::function<void()> onAccepted);
    // How many of the last results to retrieve; the dialog stores the number as the setting before onAccepted.
    virtual void askNumberToRetrieve(QWidget* parent, std::function<void()> onAccepted);

    // The dialog last opened by this object while it is open; null otherwise.
    QDialog* openDialog() const;

private:
    // Opens dialog (deleted on closing) and ties it to parent.
    void openFor(QWidget* parent, QDialog* dialog);

    QPointer<QDialog> itsOpenDialog;
};
