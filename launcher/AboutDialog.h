// AboutDialog: the modal window with the launcher's name and version. GUI thread only.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

public slots:
    void onDispose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::AboutDialog* ui;
};
