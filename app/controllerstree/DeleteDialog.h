// DeleteDialog: asks whether the current tree item is to be deleted; accepted only through OK. Its height stays
// 80 whatever the window is resized to. Texts in the context "DeleteDialog".
// GUI thread only.
#pragma once

#include <QDialog>

#include <memory>

class DeleteDialogForm;

class DeleteDialog : public QDialog {
    Q_OBJECT

public:
    explicit DeleteDialog(QWidget* parent = nullptr);
    ~DeleteDialog() override;

    DeleteDialogForm* form() const { return itsUi.get(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<DeleteDialogForm> itsUi;
};
