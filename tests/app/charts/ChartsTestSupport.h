// The application object of the chart tests.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QtGlobal>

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

// The Qt message log lines of one scope.
class MessageRecorder {
public:
    MessageRecorder() { m_previous = qInstallMessageHandler(&MessageRecorder::record); }
    ~MessageRecorder()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    int count() const { return lines().size(); }
    int countContaining(const QString& part) const { return lines().filter(part).size(); }

private:
    static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }

    QtMessageHandler m_previous = nullptr;
};

} // namespace chartstest
