#include "database/LoadingDBThread.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

void LoadingDBThread::run()
{
    APP_DEBUG("LoadingDBThread", m_sDataBaseName);
    const bool ok = Datas::getInstance()->loadUserDataBase(m_sDataBaseName);
    if (ok)
        Datas::getInstance()->emitDataBaseChange();
    emit dbLoaded(ok, m_sDataBaseName);
}
