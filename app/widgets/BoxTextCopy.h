// BoxTextCopy: what a user copies from a message box whose text was given its break chances (BreakableText) is
// the text as written: a path copied from the box and pasted into a shell or a file manager names the file. The
// box's label is selectable by mouse; its copy (the context menu's Copy, the selection of the X display) and the
// box's own Ctrl+C, which copies the whole box, put the text that is shown on the clipboard, break chances
// included; while the box lives, such a text our program has just put there is replaced by the one as written.
// GUI thread only.
#pragma once

#include <QObject>
#include <QString>

class QMessageBox;

class BoxTextCopy : public QObject {
public:
    // Watches the clipboard for the box while it lives; written is the text breakable made the box's text of.
    static void keepWritten(QMessageBox& box, const QString& written);

private:
    BoxTextCopy(QMessageBox& box, const QString& written);
    void onClipboardChanged(int mode);

    QMessageBox& itsBox;
    QString itsWritten;
};
