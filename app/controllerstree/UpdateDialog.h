// UpdateDialog: asks how many of the last results to retrieve when a tree item is updated. It shows the stored
// number; OK stores the spin box's number as the setting (the retrieval reads the setting) and accepts; Cancel
// changes nothing. Texts in the context "UpdateDialog".
// GUI thread only.
#pragma once

#include <QDialog>

#include <memory>

class UpdateDialogForm;

class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumNumber = 1;
    static constexpr int kMaximumNumber = 1000000;

    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

    UpdateDialogForm* form() const { return itsUi.get(); }

public slots:
    // Stores the number and accepts, whatever became of the store.
    void onOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<UpdateDialogForm> itsUi;
};
