// SerialPort: the serial port of one docking station, a thin layer over QtSerialPort with the operations the
// docking-station link uses: line settings, open and close, readyRead, readAll, write and the last error's text.
// The port names the device by its name ("ttyUSB0") or by a path ("/dev/ttyUSB0", a link to a terminal).
// Thread rule: the object belongs to the thread it lives in (moveToThread before opening); every operation must
// be called there. A write from any other thread is refused (-1) and logged, never half done.
#pragma once

#include <QIODevice>
#include <QObject>
#include <QSerialPort>
#include <QString>

class SerialPort : public QObject {
    Q_OBJECT

public:
    // EventDriven announces received bytes with readyRead; Polling leaves the caller to ask bytesAvailable.
    enum QueryMode { Polling, EventDriven };

    explicit SerialPort(const QString& sPortName, QueryMode eMode = EventDriven, QObject* pParent = nullptr);
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    QString portName() const;
    QueryMode queryMode() const;

    // The settings hold for the next open as well as for an open port.
    void setBaudRate(qint32 iBaudRate);
    void setParity(QSerialPort::Parity eParity);
    void setDataBits(QSerialPort::DataBits eDataBits);
    void setStopBits(QSerialPort::StopBits eStopBits);
    void setFlowControl(QSerialPort::FlowControl eFlowControl);

    bool open(QIODevice::OpenMode eMode);
    void close();
    bool isOpen() const;
    qint64 bytesAvailable() const;
    QByteArray readAll();
    // Reads at once what the line holds now into the port (readyRead as usual); waits for nothing.
    void readWaiting();
    // The number of bytes taken (all of them or -1); they leave on this thread's event loop.
    qint64 write(const QByteArray& baBytes);
    QString errorString() const;

signals:
    void readyRead();

private:
    QSerialPort* itsPort;
    QueryMode itsQueryMode;
};
