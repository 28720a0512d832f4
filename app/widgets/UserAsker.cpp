#include "widgets/UserAsker.h"

#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/BoxTextCopy.h"
#include "widgets/BreakableText.h"
#include "widgets/HiddenNamesProxy.h"
#include "widgets/MainWindowHold.h"
#include "widgets/MessageBoxTitle.h"
#include "utils/QueuedCall.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace {

// A box without a parent while no window of the program is shown (a second start, a start that cannot go on) has
// nothing of the program's to stand over: the window manager may stack it under another program's window that
// the user works in or that opens later, and the program would wait unseen. Such a box stays above the others.
void keepInSight(QMessageBox& box, QWidget* parent)
{
    if (parent)
        return;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &box && widget->isVisible())
            return;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

// A box over the main window (or over nothing) that closed while a dialog holds the main window, as the progress
// dialog of a transfer does: the keyboard goes back to that dialog, so that its keys (Return, Escape) act at once.
void giveBackKeyboard(QWidget* parent)
{
    if (!parent || parent->window() == AppContext::mainWindow())
        MainWindowHold::activateHoldingDialog();
}

// A box with its title kept whole; the button it was closed with.
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, BreakableText::breakable(text), buttons, parent);
    BoxTextCopy::keepWritten(box, text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    MessageBoxTitle::keepWhole(box);
    keepInSight(box, parent);
    BoxPlace::keepOverMaximised(box, parent);
    const auto button = static_cast<QMessageBox::StandardButton>(box.exec());
    giveBackKeyboard(parent);
    return button;
}

} // namespace

void UserAsker::critical(QWidget* parent, const QString& title, const QString& text)
{
    runBox(QMessageBox::Critical, parent, title, text, QMessageBox::Ok);
}

void UserAsker::information(QWidget* parent, const QString& title, const QString& text)
{
    runBox(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool UserAsker::acknowledge(QWidget* parent, const QString& title, const QString& text)
{
    return runBox(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok) == QMessageBox::Ok;
}

void UserAsker::warning(QWidget* parent, const QString& title, const QString& text)
{
    runBox(QMessageBox::Warning, parent, title, text, QMessageBox::Ok);
}

bool UserAsker::confirm(QWidget* parent, const QString& title, const QString& text)
{
    return runBox(QMessageBox::Information, parent, title, text, QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

bool UserAsker::askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault)
{
    return runBox(QMessageBox::Information, parent, title, text, QMessageBox::Yes | QMessageBox::No,
                  yesIsDefault ? QMessageBox::Yes : QMessageBox::No)
           == QMessageBox::Yes;
}

int UserAsker::askChoice(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                         int defaultAnswer, int escapeAnswer)
{
    QMessageBox box(QMessageBox::Question, title, BreakableText::breakable(text), QMessageBox::NoButton, parent);
    BoxTextCopy::keepWritten(box, text);
    MessageBoxTitle::keepWhole(box);
    keepInSight(box, parent);
    BoxPlace::keepOverMaximised(box, parent);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < answers.size(); ++i) {
        QPushButton* button = box.addButton(answers.at(i), QMessageBox::AcceptRole);
        buttons << button;
        if (i == defaultAnswer)
            box.setDefaultButton(button);
        if (i == escapeAnswer)
            box.setEscapeButton(button);
    }
    box.exec();
    giveBackKeyboard(parent);
    return buttons.indexOf(box.clickedButton());
}

QString UserAsker::openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString UserAsker::openFileNameHiding(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, const QStringList& hiddenNames)
{
    // The program's own dialog (a desktop's dialog takes no proxy model), as getOpenFileName shows it here.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setProxyModel(new HiddenNamesProxy(hiddenNames, &dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString UserAsker::saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString UserAsker::existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

bool UserAsker::choosePrinter(QWidget* parent, QPrinter* printer, const QString& title)
{
    QPrintDialog dialog(printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void UserAsker::previewPrint(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog preview(printer, parent);
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowMaximizeButtonHint);
    preview.setMinimumSize(800, 600);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* pages) {
        if (paint)
            paint(pages);
    });
    preview.exec();
}

bool UserAsker::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QWidget* UserAsker::boxOwner(QWidget* window)
{
    if (window && window->window()->isVisible())
        return window->window();
    QWidget* main = AppContext::mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

void UserAsker::criticalLater(QWidget* window, const QString& title, const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // The handler owns its copies of the texts and runs in the application's thread; it meets the window only if
    // that still lives.
    QPointer<QWidget> over(window);
    QueuedCall::post(app, [over, title, text]() { AppContext::userAsker().critical(boxOwner(over), title, text); });
}

void UserAsker::informationLater(QWidget* window, const QString& title, const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QPointer<QWidget> over(window);
    QueuedCall::post(app, [over, title, text]() { AppContext::userAsker().information(boxOwner(over), title, text); });
}
