// An asker for tests: records every box, question and dialog (and each box's parent) instead of showing it, and
// answers the questions, file dialogs and print dialogs from queues (No, Ok, no file, no print and no answer when a
// queue is empty; a confirmation is refused when its queue is empty).
#pragma once

#include "widgets/UserAsker.h"

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <deque>

class RecordingAsker : public UserAsker {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        boxParents << parent;
        criticals << title + QStringLiteral(": ") + text;
    }
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        boxParents << parent;
        informations << title + QStringLiteral(": ") + text;
    }
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override
    {
        boxParents << parent;
        acknowledged << title + QStringLiteral(": ") + text;
        return next(okAnswers, true);
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override
    {
        boxParents << parent;
        warnings << title + QStringLiteral(": ") + text;
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text) override
    {
        boxParents << parent;
        confirmations << title + QStringLiteral(": ") + text;
        return next(confirmAnswers, false);
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault) override
    {
        boxParents << parent;
        questions << title + QStringLiteral(": ") + text;
        defaults << yesIsDefault;
        return next(yesAnswers, false);
    }
    int askChoice(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                  int defaultAnswer, int escapeAnswer) override
    {
        boxParents << parent;
        questions << title + QStringLiteral(": ") + text + QStringLiteral(" [") + answers.join(QLatin1Char('|'))
                         + QStringLiteral("]");
        choiceDefaults << defaultAnswer;
        choiceEscapes << escapeAnswer;
        return next(choiceAnswers, -1);
    }
    QString openFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        fileDialogs << caption + QStringLiteral(" ") + filter;
        fileDialogPlaces << folder;
        return next(files, QString());
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& proposed, const QString& filter) override
    {
        fileDialogs << caption + QStringLiteral(" ") + filter + QStringLiteral(" ") + proposed;
        fileDialogPlaces << proposed;
        return next(files, QString());
    }
    QString openFileNameHiding(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                               const QStringList& hiddenNames) override
    {
        hiddenFileNames << hiddenNames;
        return openFileName(parent, caption, folder, filter);
    }
    QString existingFolder(QWidget*, const QString& caption, const QString& folder) override
    {
        fileDialogs << caption;
        fileDialogPlaces << folder;
        return next(folders, QString());
    }
    bool choosePrinter(QWidget*, QPrinter* printer, const QString& title) override
    {
        ++printDialogs;
        printDialogTitles << title;
        if (!printToFile.isEmpty())
            printer->setOutputFileName(printToFile);
        return next(printAnswers, false);
    }
    // The pages painted once into the printer, to printToFile when it is set.
    void previewPrint(QWidget*, QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        if (!printToFile.isEmpty())
            printer->setOutputFileName(printToFile);
        if (paint)
            paint(printer);
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return next(openAnswers, true);
    }
    int boxCount() const
    {
        return criticals.size() + informations.size() + acknowledged.size() + questions.size() + warnings.size()
               + confirmations.size();
    }

    QStringList criticals;
    QStringList informations;
    QStringList acknowledged;
    QStringList questions;
    QStringList warnings;
    QStringList confirmations;
    // The parent each box was asked over, in the order asked (null while it lives: none given, or gone).
    QList<QPointer<QWidget>> boxParents;
    QList<bool> defaults;
    QList<int> choiceDefaults;
    QList<int> choiceEscapes;
    QStringList fileDialogs;
    // Where each file dialog opened: the folder, or the file proposed.
    QStringList fileDialogPlaces;
    int printDialogs = 0;
    int previews = 0;
    QStringList printDialogTitles;
    // When set, an accepted print dialog or a preview prints to this PDF file, as when the user chooses to print
    // to a file.
    QString printToFile;
    QList<QUrl> opened;
    // The names each open dialog that hides files was told to hide.
    QList<QStringList> hiddenFileNames;
    std::deque<bool> okAnswers;
    std::deque<bool> yesAnswers;
    std::deque<int> choiceAnswers;
    std::deque<QString> files;
    std::deque<QString> folders;
    std::deque<bool> confirmAnswers;
    std::deque<bool> printAnswers;
    std::deque<bool> openAnswers;

private:
    template <typename T>
    static T next(std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
