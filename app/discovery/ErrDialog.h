// ErrDialog: an error message with the choice to continue or to cancel the operation that raised it (cancel
// only when continuing is disabled). showMessage opens it (never a nested event loop); the answer comes with
// finished(int): 1 cancel, 0 continue. Escape and the window's close are Cancel: the operation does not go on past
// an error the user did not choose to pass.
// GUI thread only.
#pragma once

#include <QDialog>

#include <memory>

class ErrDialogForm;

class ErrDialog : public QDialog {
    Q_OBJECT

public:
    explicit ErrDialog(QWidget* parent = nullptr, const bool& bContinueDisabled = false);
    ~ErrDialog() override;

    // Puts the message in and opens the dialog; returns at once with the result of the last answer (0 before
    // any), the new answer coming with finished(int).
    int showMessage(const QString& message);
    const ErrDialogForm& form() const { return *m_pForm; }
    // Escape and the window's close: Cancel.
    void reject() override;

public slots:
    void onCancel();
    void onIgnore();

private:
    std::unique_ptr<ErrDialogForm> m_pForm;
};
