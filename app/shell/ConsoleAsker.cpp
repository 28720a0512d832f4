/*
 * Replaces message boxes with output for runs without a user, so no call waits for an answer.
 * Messages go both to Qt's logging and to stderr, while requests for a file, printer or URL return
 * an empty or false result silently.
 */
#include "shell/ConsoleAsker.h"

#include <QtDebug>

#include <cstdio>

void ConsoleAsker::critical(QWidget*, const QString& title, const QString& text)
{
    qCritical().noquote() << title << ":" << text;
    // The temporary byte arrays live until the call ends, so their constData() pointers remain
    // valid throughout.
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

void ConsoleAsker::information(QWidget*, const QString& title, const QString& text)
{
    qInfo().noquote() << title << ":" << text;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

bool ConsoleAsker::acknowledge(QWidget*, const QString& title, const QString& text)
{
    information(nullptr, title, text);
    return true;
}

// The unnamed last parameter is ignored: the answer is No even when Yes is the default.
bool ConsoleAsker::askYesNo(QWidget*, const QString& title, const QString& text, bool)
{
    information(nullptr, title, text);
    return false;
}

int ConsoleAsker::askChoice(QWidget*, const QString& title, const QString& text, const QStringList&, int, int)
{
    information(nullptr, title, text);
    // Neither the default nor the escape index is returned; callers must handle -1.
    return -1;
}

QString ConsoleAsker::openFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString ConsoleAsker::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString ConsoleAsker::openFileNameHiding(QWidget*, const QString&, const QString&, const QString&, const QStringList&)
{
    return QString();
}

bool ConsoleAsker::choosePrinter(QWidget*, QPrinter*, const QString&)
{
    return false;
}

// The paint callback is never called.
void ConsoleAsker::previewPrint(QWidget*, QPrinter*, const std::function<void(QPrinter*)>&) {}

bool ConsoleAsker::openUrl(const QUrl&)
{
    return false;
}
