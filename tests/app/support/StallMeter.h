// StallMeter: the largest gap between two ticks of a 1 ms precise timer on the GUI thread since the last reset, the
// stall of the GUI thread's event loop that the stall benchmarks and the window tests report.
// GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class StallMeter {
public:
    StallMeter()
    {
        itsTimer.setTimerType(Qt::PreciseTimer);
        itsTimer.setInterval(1);
        QObject::connect(&itsTimer, &QTimer::timeout, [this] {
            const qint64 now = itsClock.nsecsElapsed();
            itsLongest = std::max(itsLongest, now - itsLast);
            itsLast = now;
        });
        itsClock.start();
        itsTimer.start();
    }
    void reset()
    {
        itsLast = itsClock.nsecsElapsed();
        itsLongest = 0;
    }
    // The longest gap so far, the one still open included.
    double longestMs() const { return std::max(itsLongest, itsClock.nsecsElapsed() - itsLast) / 1e6; }

private:
    QTimer itsTimer;
    QElapsedTimer itsClock;
    qint64 itsLast = 0;
    qint64 itsLongest = 0;
};
