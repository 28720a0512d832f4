// ScrollMessageBox: a modal box laid out like a message box (standard icon, text, standard buttons) whose text
// sits in a scroll area, for texts too long for a message box; the static functions show one and answer the
// standard button that closed it. GUI thread only.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScreen;

class ScrollMessageBox : public QDialog {
    Q_OBJECT

public:
    ScrollMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                     QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::NoButton, QWidget* parent = nullptr);

    static int critical(QWidget* parent, const QString& title, const QString& text,
                        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int information(QWidget* parent, const QString& title, const QString& text,
                           QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                           QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int question(QWidget* parent, const QString& title, const QString& text,
                        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Yes | QDialogButtonBox::No,
                        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                       QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);

    void setDefaultButton(QDialogButtonBox::StandardButton which);
    void setDefaultButton(QPushButton* button);
    QPixmap standardIcon(QMessageBox::Icon icon);
    // The width the box takes on a screen whose available width is screenWidth, for a title of titleWidth pixels
    // and a layout of minimumWidth: the larger of the layout's minimum and the title plus 100, the title limited
    // to the screen (to 1000 and 480 less than the screen above 1024 pixels).
    static int boxWidth(int screenWidth, int titleWidth, int minimumWidth);

    QLabel* label() const { return itsLabel; }
    QDialogButtonBox* buttonBox() const { return itsButtonBox; }

public slots:
    void handle_buttonClicked(QAbstractButton* button);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateSize();
    static int run(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                   QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton);

    QLabel* itsLabel;
    QDialogButtonBox* itsButtonBox;
};
