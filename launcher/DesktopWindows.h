// DesktopWindows: the desktop's top-level windows as the window search of the bar sees them.
// GUI thread only.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class DesktopWindows {
public:
    virtual ~DesktopWindows();

    // The top-level windows, in the order the desktop lists them; empty when the desktop lists none.
    virtual QList<quint64> topLevelWindows() = 0;
    // Identifier of the process owning the window, or 0 when it is not known.
    virtual qint64 processOf(quint64 window) = 0;
    // Full file name of the process's executable, or an empty text when it cannot be read.
    virtual QString moduleFileName(qint64 processId) = 0;
    // Whether the window is shown (minimised windows included) rather than hidden.
    virtual bool isVisible(quint64 window) = 0;
    // Shows the window in its most recent size and position (a minimised window is restored).
    virtual void showNoActivate(quint64 window) = 0;
    // Raises the window and gives it the focus.
    virtual void bringToForeground(quint64 window) = 0;
};
