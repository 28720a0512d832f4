// LoadingWheel: the program's wait dialog: frameless and application-modal, a large message, an optional abort
// button and a progress bar that is a busy indicator until a caller reports numbers. A worker's completion signal
// connected to ondestroy() hides and deletes it.
// Loop thread only.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class LoadingWheel : public QDialog {
    Q_OBJECT

public:
    LoadingWheel(QWidget* parent, bool showAbort);
    ~LoadingWheel() override;

    QLabel* messageLabel() const;
    QPushButton* abortButton() const;
    QProgressBar* progressBar() const;

signals:
    void sg_abort();

public slots:
    void setText(QString text);
    void percentage(int iValue, int iMaxValue);
    void onAbort();
    void ondestroy();

private:
    struct Form {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* lblMSG = nullptr;
        QPushButton* pBtnAbort = nullptr;
        QProgressBar* progressBar = nullptr;
    };
    Form* m_pForm = nullptr;
};
