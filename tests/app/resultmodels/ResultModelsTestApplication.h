// What every result model test needs of the program: its one widget application (made once per process, with
// an extra command-line argument where a child process checks one), the widgets layer's icons, a translator
// that answers every text with its context and key, and the settings with the date and time formats the cell
// expectations are written in.
#pragma once

#include "LoadedSettings.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <memory>

// The widgets layer's icons, which a program that uses nothing else of that layer loads itself (outside any
// namespace: the resource's initialiser is a global function).
inline void resultModelsTestLoadIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(KelvoAnalyzerWidgets);
        return true;
    }();
    (void)loaded;
}

namespace resultmodelstest {

// Makes the process's QApplication, with argument after the program's name when given. Only the first call
// makes it: a process has one application.
inline void makeApplication(const char* argument = nullptr)
{
    static int argc = argument ? 2 : 1;
    static char name[] = "kelvo_resultmodels_tests";
    static QByteArray kept(argument ? argument : "");
    static char* argv[] = {name, argument ? kept.data() : nullptr, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

inline void ensureApplication()
{
    if (!QCoreApplication::instance())
        makeApplication();
}

// Answers every text with its context and key ("<context:key>"), so that a test sees which context a text is
// translated in; installed last, it is asked first.
class ContextKeyTranslator : public QTranslator {
public:
    ContextKeyTranslator() { QCoreApplication::installTranslator(this); }
    ~ContextKeyTranslator() override { QCoreApplication::removeTranslator(this); }
    ContextKeyTranslator(const ContextKeyTranslator&) = delete;
    ContextKeyTranslator& operator=(const ContextKeyTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

// Settings loaded from the template, with day-first dates and 24-hour times.
inline std::unique_ptr<apptest::LoadedSettings> dayFirstSettings()
{
    auto settings = std::make_unique<apptest::LoadedSettings>();
    (*settings)->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
    (*settings)->changeTimeFormat(QStringLiteral("HH:mm:ss"));
    return settings;
}

} // namespace resultmodelstest
