#include "shell/TerminationRequest.h"

#include <QApplication>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <QtDebug>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's write end, read by the handler; -1 when no handler is installed.
std::atomic<int> g_terminationWriteEnd{-1};
TerminationRequest* g_terminationRequest = nullptr;
std::atomic<bool> g_terminationRequested{false};

extern "C" void terminationRequestHandler(int)
{
    const int savedErrno = errno;
    const int fd = g_terminationWriteEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a request: this one may be lost.
        (void)::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void setTerminationAction(void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

TerminationRequest* TerminationRequest::install(QCoreApplication* application)
{
    if (g_terminationRequest != nullptr || application == nullptr)
        return g_terminationRequest;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning().noquote() << "Termination requests keep their default action: no pipe ("
                                    + QString::fromLocal8Bit(std::strerror(errno)) + ")";
        return nullptr;
    }
    g_terminationRequest = new TerminationRequest(ends[0], application);
    g_terminationWriteEnd = ends[1];
    setTerminationAction(terminationRequestHandler);
    return g_terminationRequest;
}

TerminationRequest::TerminationRequest(int readEnd, QObject* parent)
    : QObject(parent), m_readEnd(readEnd), m_pNotifier(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
{
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationRequest::onRequest);
}

TerminationRequest::~TerminationRequest()
{
    // The default action first, then the pipe goes: the handler never writes into a closed descriptor.
    setTerminationAction(SIG_DFL);
    const int writeEnd = g_terminationWriteEnd.exchange(-1);
    if (writeEnd >= 0)
        ::close(writeEnd);
    delete m_pNotifier;
    ::close(m_readEnd);
    g_terminationRequest = nullptr;
}

bool TerminationRequest::wasRequested()
{
    return g_terminationRequested;
}

void TerminationRequest::onRequest()
{
    char bytes[16];
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) {}
    g_terminationRequested = true;
    qDebug() << "APPLICATION SIGNAL : TERMINATION REQUEST, the application quits";
    // As the quit command: the main window closes (it keeps its geometry); then the event loop ends, also when
    // a dialog runs its own.
    // (closing the main window deletes other top-level windows: the main windows are found before any closes)
    QList<QPointer<QMainWindow>> mainWindows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(window))
            mainWindows << mainWindow;
    }
    for (const QPointer<QMainWindow>& window : mainWindows) {
        if (window && window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
}

#include "moc_TerminationRequest.cpp"
