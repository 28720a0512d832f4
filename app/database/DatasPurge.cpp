// Datas: the purge of every result of the loaded database, run by the controller deletion job.
#include "database/Datas.h"

#include "database/OptnDbDeleteControllers.h"

#include <atomic>
#include <memory>

bool Datas::deleteAllResults(bool vacuum, const std::function<void(int done, int total)>& progress,
                             const std::function<void(bool held)>& held, const QByteArray* copied)
{
    endKeptReads();
    OptnDbDeleteControllers job;
    job.initFullDelete(vacuum);
    if (copied)
        job.expectVersions(*copied);
    if (progress) {
        // Told on the job's thread, and while a table is cleared on the thread that counts beside it.
        auto total = std::make_shared<std::atomic<int>>(0);
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordCount, [total](int count) { *total = count; });
        QObject::connect(&job, &OptnDbDeleteControllers::sg_recordDeleted,
                         [total, progress](int deleted) { progress(deleted, *total); });
        // A purge that deletes every row at once counts them first.
        QObject::connect(&job, &OptnDbDeleteControllers::sg_countUnderway,
                         [total, progress](int counted) { progress(counted, *total); });
    }
    if (held)
        QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, held);
    return job.processDelete();
}
