// ConsoleAsker: tells the messages and questions on the standard error output and in the log instead of boxes, for
// runs without a user (the program's --quit-after-start option): questions are answered No, no file is chosen,
// nothing is printed or opened.
// Loop thread only.
#pragma once

#include "widgets/UserAsker.h"

class ConsoleAsker : public UserAsker {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    // Told like the information; Ok.
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override;
    // Told like the information; the answer is No.
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault) override;
    // Told like the information; no answer is chosen (-1).
    int askChoice(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                  int defaultAnswer, int escapeAnswer) override;
    // No file is chosen, nothing is printed, nothing is opened.
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override;
    QString openFileNameHiding(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                               const QStringList& hiddenNames) override;
    bool choosePrinter(QWidget* parent, QPrinter* printer, const QString& title) override;
    void previewPrint(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint) override;
    bool openUrl(const QUrl& url) override;
};
