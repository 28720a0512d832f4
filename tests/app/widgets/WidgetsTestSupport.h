// What the widgets tests share: one QApplication for the whole program, made by the first test that needs it, a
// bounded wait for a condition, and a look into the log lines they capture.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <sstream>
#include <string>

namespace widgetstest {

inline void ensureWidgetsApplication()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvo_widgets_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// Whether the condition holds within 20 s, the events processed meanwhile.
template <typename Condition>
bool eventually(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 20000)
        QTest::qWait(10);
    return condition();
}

// Whether the captured log holds a line of the level ("CRITICAL", "WARNING", "DEBUG1") written by the function
// (its short name) with the message.
inline bool loggedLine(const std::string& log, const char* level, const std::string& function,
                       const std::string& message)
{
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(level, 0) == 0 && line.find('|' + function + '|' + message) != std::string::npos)
            return true;
    return false;
}

} // namespace widgetstest
