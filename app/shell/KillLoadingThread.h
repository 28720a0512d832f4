// KillLoadingThread: a pool task that asks one result window to stop its loading thread. The pool deletes it
// after it ran.
// Runs on a pool thread; the window outlives the pool's wait.
#pragma once

#include <QRunnable>

class ResultsWindow;

class KillLoadingThread : public QRunnable {
public:
    explicit KillLoadingThread(ResultsWindow* window) : m_pWindow(window) {}

    void run() override;

private:
    ResultsWindow* m_pWindow;
};
