// LoadingWheel: the program's wait dialog: frameless and application-modal, a large message, an optional abort
// button and a progress bar that is a busy indicator until a caller reports numbers, on an opaque background with
// a thin border (seen on any desktop, with or without a compositor). A worker's completion signal connected to
// ondestroy() hides and deletes it. Escape (or the window's close request) does what the abort button does; without
// the button, the work cannot be stopped and the box stays.
// Loop thread only.
#pragma once

#include "widgets/FramelessDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class LoadingWheel : public FramelessDialog {
    Q_OBJECT

public:
    // The margin, in pixels, between the message and each edge of the box.
    static constexpr int kTextMargin = 12;
    // The least height of the box (a wrapped message makes it taller).
    static constexpr int kMinimumHeight = 48;

    LoadingWheel(QWidget* parent, bool showAbort);
    ~LoadingWheel() override;

    QLabel* messageLabel() const;
    QPushButton* abortButton() const;
    QProgressBar* progressBar() const;

    // The look shared by the progress dialogs of long jobs: their abort button (made on parent, with its text), and
    // the bar's busy mode.
    static QPushButton* abortButton(QWidget* parent, const QString& text);
    static void setBusy(QProgressBar* bar);
    // The message of a wait for a file that another program holds.
    static QString heldFileText();
    // The note of figures not read because another program held the file past the busy time-out.
    static QString figuresNotReadText();

signals:
    void sg_abort();

public slots:
    void setText(QString text);
    // The message wrapped within maxWidth pixels, the box no wider (a sentence over a dialog that is not wider).
    void setWrappedText(const QString& text, int maxWidth);
    void percentage(int iValue, int iMaxValue);
    void onAbort();
    void ondestroy();
    // Escape and the window's close request: the abort button's click when it is shown, else nothing.
    void reject() override;

private:
    struct Form {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* lblMSG = nullptr;
        QPushButton* pBtnAbort = nullptr;
        QProgressBar* progressBar = nullptr;
    };
    Form* m_pForm = nullptr;
};
