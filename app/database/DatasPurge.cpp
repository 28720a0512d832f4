// Datas: the purge of every result of the loaded database, run by the controller deletion job.
#include "database/Datas.h"

#include "database/OptnDbDeleteControllers.h"

bool Datas::deleteAllResults(bool vacuum)
{
    endKeptReads();
    OptnDbDeleteControllers job;
    job.initFullDelete(vacuum);
    return job.processDelete();
}
