// BerthPortCall: one step on a docking station's serial port, run on the port's own thread while the caller waits
// for it (bounded): the port is opened, read and written on its thread only, and the raw boot-mode frames of the
// connection are written and read from the thread of whoever asked for them.
// Thread rule: callable from any thread; a step that did not run in time runs later on values of its own, or never
// when the port is gone by then. Over a port handle, the step goes to the port in use when it is posted, and to
// none once the port has been released.
#pragma once

#include <QByteArray>
#include <QIODevice>

class BerthPortHandle;
class SerialPort;

class BerthPortCall {
public:
    // How long a caller waits for the port's thread by default.
    static constexpr int defaultTimeoutMs = 2000;

    explicit BerthPortCall(SerialPort* pPort, int iTimeoutMs = defaultTimeoutMs);
    explicit BerthPortCall(const BerthPortHandle& handle, int iTimeoutMs = defaultTimeoutMs);

    // Each answers as the port does; false, 0 or no bytes when the port's thread did not run the step in time.
    bool open(QIODevice::OpenMode eMode);
    bool isOpen();
    bool write(const QByteArray& baBytes);
    qint64 bytesAvailable();
    QByteArray readAll();
    QString errorString();

private:
    template <typename Result, typename Step>
    Result run(Result failed, Step step);

    SerialPort* itsPort = nullptr;
    const BerthPortHandle* itsHandle = nullptr;
    int itsTimeoutMs;
};
