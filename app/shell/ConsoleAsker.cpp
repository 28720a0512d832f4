#include "shell/ConsoleAsker.h"

#include <QtDebug>

#include <cstdio>

void ConsoleAsker::critical(const QString& title, const QString& text)
{
    qCritical().noquote() << title << ":" << text;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

void ConsoleAsker::information(const QString& title, const QString& text)
{
    qInfo().noquote() << title << ":" << text;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}
