#include "shell/KillLoadingThread.h"

#include "resultwindows/ResultsWindow.h"

void KillLoadingThread::run()
{
    if (m_pWindow)
        m_pWindow->killLoadingThread();
}
