/*
 * Rewrites what the program itself has just copied from a message box, so that the clipboard holds
 * the written text without the added break chances. keepWritten makes a watcher as a child of the
 * box, which ends with it; a clipboard signal then leads through onClipboardChanged to
 * BreakableText::asWritten.
 */
#include "widgets/BoxTextCopy.h"

#include "widgets/BreakableText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

void BoxTextCopy::keepWritten(QMessageBox& box, const QString& written)
{
    // Equal texts mean that no break chances were put in, so no watcher is needed.
    if (box.text() != written)
        new BoxTextCopy(box, written);
}

BoxTextCopy::BoxTextCopy(QMessageBox& box, const QString& written) : QObject(&box), itsBox(box), itsWritten(written)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, [this] { onClipboardChanged(QClipboard::Clipboard); });
    connect(clipboard, &QClipboard::selectionChanged, this, [this] { onClipboardChanged(QClipboard::Selection); });
}

void BoxTextCopy::onClipboardChanged(int mode)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto clipboardMode = static_cast<QClipboard::Mode>(mode);
    // Text that another program put on the clipboard is left alone, even if it looks like the
    // box's.
    const bool ours = clipboardMode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!ours)
        return;
    const QString copied = clipboard->text(clipboardMode);
    // The label's selection tells where the piece was taken from.
    const QLabel* label = itsBox.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // With -1, asWritten searches for the piece itself and takes its first place in the text.
    const int start = label && label->hasSelectedText() ? label->selectionStart() : -1;
    const QString written = BreakableText::asWritten(copied, itsBox.text(), itsWritten, start);
    // (setting it tells this again, with nothing more to change)
    if (written != copied)
        clipboard->setText(written, clipboardMode);
}
