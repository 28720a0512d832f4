#include "database/LoadingDBThread.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

void LoadingDBThread::setDataBaseName(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    m_sDataBaseName = path;
}

void LoadingDBThread::run()
{
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        path = m_sDataBaseName;
    }
    APP_DEBUG("LoadingDBThread", path);
    const bool ok = Datas::getInstance()->loadUserDataBase(path);
    if (ok)
        Datas::getInstance()->emitDataBaseChange();
    emit dbLoaded(ok, path);
}

#include "moc_LoadingDBThread.cpp"
