/*
 * Each method runs a modal Qt box or dialog and returns after the user has closed it, so the
 * caller's code waits while events are still handled.
 */
#include "shell/UserAsker.h"

#include <QFileDialog>
#include <QMessageBox>

void UserAsker::critical(const QString& title, const QString& text)
{
    // Without a parent the box is a top-level window of its own, so it can be shown before any
    // main window exists.
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

void UserAsker::information(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool UserAsker::acknowledge(QWidget* parent, const QString& title, const QString& text)
{
    // Escape also counts as Ok, since a box's single button is its escape button.
    return QMessageBox::information(parent, title, text, QMessageBox::Ok, QMessageBox::Ok) == QMessageBox::Ok;
}

bool UserAsker::askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Closing the box without a choice yields No, whichever button is the default.
    return box.exec() == QMessageBox::Yes;
}

QString UserAsker::openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString UserAsker::saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}
