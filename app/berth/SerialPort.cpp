/*
 * Forwards its operations to a QSerialPort it owns, adding a thread check on write and, in
 * readWaiting, a way to fetch bytes without returning to the event loop. In EventDriven mode the
 * inner port's readyRead is passed on as this object's own signal; in Polling mode it is not
 * connected.
 */
#include "berth/SerialPort.h"

#include "utils/AppLog.h"

#include <QThread>

#include <sys/ioctl.h>

namespace {
const char* const kSerialPortUnit = "SerialPort";
}

// The QSerialPort is made a child, so moveToThread on this object takes it along and QObject's
// destructor deletes it.
SerialPort::SerialPort(const QString& sPortName, QueryMode eMode, QObject* pParent)
    : QObject(pParent), itsPort(new QSerialPort(sPortName, this)), itsQueryMode(eMode)
{
    if (itsQueryMode == EventDriven)
        connect(itsPort, &QSerialPort::readyRead, this, &SerialPort::readyRead);
}

SerialPort::~SerialPort()
{
    if (itsPort->isOpen())
        itsPort->close();
}

QString SerialPort::portName() const
{
    return itsPort->portName();
}

SerialPort::QueryMode SerialPort::queryMode() const
{
    return itsQueryMode;
}

void SerialPort::setBaudRate(qint32 iBaudRate)
{
    itsPort->setBaudRate(iBaudRate);
}

void SerialPort::setParity(QSerialPort::Parity eParity)
{
    itsPort->setParity(eParity);
}

void SerialPort::setDataBits(QSerialPort::DataBits eDataBits)
{
    itsPort->setDataBits(eDataBits);
}

void SerialPort::setStopBits(QSerialPort::StopBits eStopBits)
{
    itsPort->setStopBits(eStopBits);
}

void SerialPort::setFlowControl(QSerialPort::FlowControl eFlowControl)
{
    itsPort->setFlowControl(eFlowControl);
}

bool SerialPort::open(QIODevice::OpenMode eMode)
{
    return itsPort->open(eMode);
}

void SerialPort::close()
{
    itsPort->close();
}

bool SerialPort::isOpen() const
{
    return itsPort->isOpen();
}

// Counts what Qt has already buffered; bytes still in the driver show up only after the event loop
// or readWaiting has fetched them.
qint64 SerialPort::bytesAvailable() const
{
    return itsPort->bytesAvailable();
}

QByteArray SerialPort::readAll()
{
    return itsPort->readAll();
}

void SerialPort::readWaiting()
{
    // Only when the line holds bytes: a look that found nothing would leave the port with a time-out error.
    int iWaiting = 0;
    // isOpen is tested first because the handle is valid only while the port is open.
    if (itsPort->isOpen() && ::ioctl(static_cast<int>(itsPort->handle()), FIONREAD, &iWaiting) == 0 && iWaiting > 0)
        itsPort->waitForReadyRead(0);
}

qint64 SerialPort::write(const QByteArray& baBytes)
{
    if (QThread::currentThread() != thread()) {
        APP_WARNING(kSerialPortUnit, QStringLiteral("write refused from a foreign thread on ") + portName());
        return -1;
    }
    const qint64 iWritten = itsPort->write(baBytes);
    // QSerialPort::write only buffers; flush sends what the driver accepts at once and the event
    // loop sends the rest.
    if (iWritten > 0)
        itsPort->flush();
    return iWritten;
}

QString SerialPort::errorString() const
{
    return itsPort->errorString();
}

#include "moc_SerialPort.cpp"
