// The application object of the chart tests, and the pointer's moves of a drag.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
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

// A move of the pointer to pos in widget with the buttons held, handed to the widget at once, as QTest hands its
// presses and releases. QTest's own move of a widget warps the display's pointer, and the motion comes back from
// the display server later: on a loaded machine after the release that follows it, so that the drag is never seen.
inline void movePointer(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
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
