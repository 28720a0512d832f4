#include "berth/BerthPortCall.h"

#include "berth/BerthPortHandle.h"
#include "berth/SerialPort.h"
#include "utils/QueuedCall.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The answer of one step, shared with the step so that a caller that gave up leaves it valid.
template <typename Result>
struct StepOutcome {
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    Result result{};
};

} // namespace

BerthPortCall::BerthPortCall(SerialPort* pPort, int iTimeoutMs) : itsPort(pPort), itsTimeoutMs(iTimeoutMs) {}

BerthPortCall::BerthPortCall(const BerthPortHandle& handle, int iTimeoutMs)
    : itsHandle(&handle), itsTimeoutMs(iTimeoutMs)
{
}

template <typename Result, typename Step>
Result BerthPortCall::run(Result failed, Step step)
{
    auto outcome = std::make_shared<StepOutcome<Result>>();
    bool bHere = false;
    Result here = failed;
    // On the port's own thread the step runs at once; otherwise it is queued on the port itself, so that a port
    // deleted before its thread gets to the step drops it.
    const auto post = [&](SerialPort* pPort) {
        if (pPort->thread() == QThread::currentThread()) {
            bHere = true;
            here = step(*pPort);
            return;
        }
        QueuedCall::post(pPort, [pPort, step, outcome]() {
            Result result = step(*pPort);
            std::unique_lock<std::mutex> lock(outcome->mutex);
            outcome->result = result;
            outcome->bDone = true;
            outcome->done.notify_all();
        });
    };
    if (itsHandle) {
        if (!itsHandle->withPort(post))
            return failed;
    } else {
        if (!itsPort)
            return failed;
        post(itsPort);
    }
    if (bHere)
        return here;

    std::unique_lock<std::mutex> lock(outcome->mutex);
    outcome->done.wait_for(lock, std::chrono::milliseconds(itsTimeoutMs), [&outcome] { return outcome->bDone; });
    return outcome->bDone ? outcome->result : failed;
}

bool BerthPortCall::open(QIODevice::OpenMode eMode)
{
    return run(false, [eMode](SerialPort& port) { return port.open(eMode); });
}

bool BerthPortCall::isOpen()
{
    return run(false, [](SerialPort& port) { return port.isOpen(); });
}

bool BerthPortCall::write(const QByteArray& baBytes)
{
    return run(false, [baBytes](SerialPort& port) { return port.write(baBytes) == baBytes.size(); });
}

qint64 BerthPortCall::bytesAvailable()
{
    return run(qint64(0), [](SerialPort& port) { return port.bytesAvailable(); });
}

QByteArray BerthPortCall::readAll()
{
    return run(QByteArray(), [](SerialPort& port) { return port.readAll(); });
}

QString BerthPortCall::errorString()
{
    return run(QString(), [](SerialPort& port) { return port.errorString(); });
}
