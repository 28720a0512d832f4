// The application object of the chart tests.
#pragma once

#include <QApplication>

namespace chartstest {

inline void ensureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvo_charts_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

} // namespace chartstest
