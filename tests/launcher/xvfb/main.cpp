#include "LauncherTestSupport.h"

#include <QWidget>

// A copy of this program stands in for a launched desktop program when KELVO_TEST_WINDOW names a log:
// it notes its process id there and shows one window until it is ended.
static int runAsLaunchedProgram(const QString& log)
{
    int argc = 1;
    char name[] = "launched";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QFile file(log);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return 1;
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    file.close();
    QWidget window;
    window.setWindowTitle(QStringLiteral("launched program"));
    window.resize(400, 300);
    window.show();
    return application.exec();
}

int main(int argc, char** argv)
{
    const QString log = qEnvironmentVariable("KELVO_TEST_WINDOW");
    if (!log.isEmpty())
        return runAsLaunchedProgram(log);
    return LauncherTest::runLauncherTests(argc, argv);
}
