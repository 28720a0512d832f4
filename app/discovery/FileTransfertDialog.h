// FileTransfertDialog: the progress of one file transfer, as a labelled progress bar (application modal). It offers
// no stop: Escape and the window's close leave it shown; its owner hides it at the transfer's end.
// GUI thread only.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QVBoxLayout;

class FileTransfertDialog : public QDialog {
    Q_OBJECT

public:
    explicit FileTransfertDialog(QWidget* parent = nullptr);
    ~FileTransfertDialog() override;

    QLabel* label() const;
    QProgressBar* progressBar() const;
    // Escape and the window's close: nothing.
    void reject() override;

public slots:
    // The bar's maximum, its value back to 0 (0 leaves a busy bar); both narrowed to 32 bits.
    void setMaximum(qlonglong maximum);
    void setValue(qlonglong value);

private:
    struct Widgets {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* lbl = nullptr;
        QProgressBar* progressBar = nullptr;
    };
    std::unique_ptr<Widgets> m_pWidgets;
};
