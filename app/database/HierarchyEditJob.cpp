#include "database/HierarchyEditJob.h"

#include "database/Datas.h"

#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace {

// Set once the outcome of the edit started last was handed over; the next edit waits for it, so that what an
// edit tells the windows (its tree update, then its outcome) comes before anything of the next one.
std::shared_future<void>& lastEdit()
{
    static std::shared_future<void> last;
    return last;
}

// Waits for the previous edit's end; false when the program quits first (the GUI thread, which hands that end
// over, then waits for this thread).
bool previousEnded(const std::shared_future<void>& previous)
{
    if (!previous.valid())
        return true;
    while (previous.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
    return true;
}

} // namespace

void HierarchyEditJob::start(QObject* context, std::function<bool()> edit, std::function<void(bool)> done)
{
    auto ended = std::make_shared<std::promise<void>>();
    const std::shared_future<void> previous = lastEdit();
    lastEdit() = ended->get_future().share();
    auto outcome = std::make_shared<bool>(false);
    QThread* worker = QThread::create([edit = std::move(edit), previous, outcome] {
        if (previousEnded(previous))
            *outcome = edit();
    });
    worker->setObjectName(QStringLiteral("HierarchyEdit"));
    // Both run on the GUI thread in this order, the outcome first; the second also when the context is gone.
    QObject::connect(worker, &QThread::finished, context, [done = std::move(done), outcome] { done(*outcome); });
    QObject::connect(worker, &QThread::finished, worker, [worker, ended] {
        ended->set_value();
        worker->deleteLater();
    });
    Datas::getInstance()->adoptWorker(worker);
    worker->start();
}
