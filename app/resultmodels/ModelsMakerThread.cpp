#include "resultmodels/ModelsMakerThread.h"

// The build is filled in with the paged model and the row thread; these bodies keep the class linkable.

struct ModelsMakerThread::BuildRequest {
    quint64 token = 0;
};

ModelsMakerThread::ModelsMakerThread(QObject* parent) : QThread(parent) {}

ModelsMakerThread::~ModelsMakerThread()
{
    wait();
}

void ModelsMakerThread::setProfile(const sCustomViewProfile& profile)
{
    m_profile = profile;
}

void ModelsMakerThread::setSelection(const int& kind, const QList<QVariant>& values)
{
    m_iSelectionKind = kind;
    m_selection = values;
}

void ModelsMakerThread::setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters)
{
    m_filters = filters;
}

void ModelsMakerThread::start(enum_ViewMode mode, const bool& isUpdate)
{
    m_eViewMode = mode;
    m_isUpdate = isUpdate;
}

void ModelsMakerThread::resetModel() {}

void ModelsMakerThread::clearCurrentModel() {}

bool ModelsMakerThread::isLoading() const
{
    return m_bRunning.load();
}

void ModelsMakerThread::stopLoading() {}

void ModelsMakerThread::updatesortProfile(QString, bool) {}

void ModelsMakerThread::run() {}

void ModelsMakerThread::onBuildDone(ModelsMakerThread::BuildReply) {}

void ModelsMakerThread::connectModel() {}

bool ModelsMakerThread::prepareBuild(BuildRequest&)
{
    return false;
}

void ModelsMakerThread::makeProfileViewModel(const BuildRequest&) {}

bool ModelsMakerThread::isCancelled(quint64 token) const
{
    return token != m_latestToken.load();
}
