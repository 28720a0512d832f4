// X11DesktopWindows: the desktop's windows read from the X window manager's standard properties
// (client list, window process id, window state); where no such manager runs, no window is listed.
// GUI thread only.
#pragma once

#include "DesktopWindows.h"

#include <QByteArray>

#include <cstdint>

struct xcb_connection_t;

class X11DesktopWindows : public DesktopWindows {
public:
    // displayName: the X display to open; empty for the one named by $DISPLAY.
    explicit X11DesktopWindows(const QByteArray& displayName = QByteArray());
    ~X11DesktopWindows() override;

    QList<quint64> topLevelWindows() override;
    qint64 processOf(quint64 window) override;
    QString moduleFileName(qint64 processId) override;
    bool isVisible(quint64 window) override;
    void showNoActivate(quint64 window) override;
    void bringToForeground(quint64 window) override;

    // The window the manager reports active, or 0.
    quint64 activeWindow();
    // The window's ICCCM state: 0 withdrawn, 1 normal, 3 iconic; -1 when it has none.
    int windowState(quint64 window);

private:
    bool connected();
    void disconnect();
    uint32_t atom(const char* name);
    // The 32-bit items of a window property, empty when the property is missing.
    QList<uint32_t> property(uint32_t window, const char* name, uint32_t type, uint32_t maxItems);

    QByteArray displayName;
    xcb_connection_t* connection;
    uint32_t root;
};
