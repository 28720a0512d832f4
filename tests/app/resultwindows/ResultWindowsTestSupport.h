// What the result windows' widget tests share: a widgets application (offscreen) with the widgets layer's icons,
// made before the first test or by a fixture, and a translator that shows in which context each text was looked up.
#pragma once

#include <QApplication>
#include <QLatin1String>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

// The widgets layer's icons (the resource's initialiser is a global function).
inline void resultWindowsTestLoadIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(KelvoAnalyzerWidgets);
        return true;
    }();
    (void)loaded;
}

namespace resultwindowstest {

// The application object of the widgets kind (offscreen), for the whole program, unless one is made already.
inline void ensureWidgetsApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvo_resultwindows_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// A widgets application with the widgets layer's icons made before the first test; a test program whose other
// tests make none finds it made here.
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        ensureWidgetsApplication();
        resultWindowsTestLoadIcons();
    }
};

// Answers every text with its context and key, so that a test sees in which context a text was looked up.
class ContextKeyTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

} // namespace resultwindowstest
