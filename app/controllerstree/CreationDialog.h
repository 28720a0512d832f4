// CreationDialog: asks for the name of a new factory, assembly line or working area. The caller gives a proposal
// and the names already taken at that level; an empty name or a taken one (case sensitive) turns the field red and
// disables OK, and the characters a name may not hold cannot be typed. On acceptance getName is the entered name.
// Texts in the context "CreationDialog".
// GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class CreationDialogForm;

class CreationDialog : public QDialog {
    Q_OBJECT

public:
    explicit CreationDialog(QWidget* parent = nullptr);
    ~CreationDialog() override;

    // Stores the taken names, shows the proposal, enables OK for a proposal that is neither empty nor taken and
    // gives OK the focus, so that Enter accepts the proposal.
    void setDefaultName(const QString& name, const QStringList& names);
    QString getName() const;

    CreationDialogForm* form() const { return itsUi.get(); }

public slots:
    // The name check, run on every change of the text.
    void onNameChange(QString sName);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CreationDialogForm> itsUi;
    QStringList itsTakenNames;
};
