// ControllersTree: building the tree from the results database, in place or on a worker thread.
#include "controllerstree/ControllersTree.h"

#include "controllerstree/ControllersTreeBuilder.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/ThreadJoin.h"

#include <QThread>

void ControllersTree::setupModelData()
{
    beginResetModel();
    ensureRoot();
    ControllersTreeBuilder builder(m_rootItem);
    connect(&builder, &ControllersTreeBuilder::sg_loadedElementsProgression, this,
            [this](TypeEltCtrlProgression kind, int index) {
                itsLoadedCount[kind] = index;
                emit sg_loadedElementsProgression(kind, index);
            });
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
    builder.build();
    builder.takeRoot();
    itsStoredControllers = builder.storedControllerCount();
    itsStoredWorkingAreas = builder.hasStoredWorkingAreas();
    endResetModel();
}

void ControllersTree::startModelBuild()
{
    if (itsBuildThread)
        return;
    qRegisterMetaType<TypeEltCtrlProgression>("TypeEltCtrlProgression");
    std::fill(std::begin(itsLoadedCount), std::end(itsLoadedCount), -1);
    itsBuilder.reset(new ControllersTreeBuilder(nullptr));
    itsBuildThread = new QThread();
    itsBuildThread->setObjectName(QStringLiteral("ControllersTreeBuild"));
    // Its end is marked, so that what the builder did on it is ordered before the join, for the thread checker too.
    ThreadJoin::markEnd(*itsBuildThread);
    ControllersTreeBuilder* builder = itsBuilder.get();
    builder->moveToThread(itsBuildThread);
    QThread* target = thread();
    // The lambda runs on the worker (the builder's thread); the progress and the handover come back queued.
    connect(itsBuildThread, &QThread::started, builder, [builder, target] { builder->buildFor(target); });
    connect(
        builder, &ControllersTreeBuilder::sg_loadedElementsProgression, this,
        [this](TypeEltCtrlProgression kind, int index) {
            if (kind >= 0 && kind < ELT_COUNT)
                itsLoadedCount[kind] = index;
            emit sg_loadedElementsProgression(kind, index);
        },
        Qt::QueuedConnection);
    connect(builder, &ControllersTreeBuilder::sg_fileHeld, this, &ControllersTree::sg_fileHeld, Qt::QueuedConnection);
    connect(builder, &ControllersTreeBuilder::sg_built, this, &ControllersTree::onBuildHandedOver,
            Qt::QueuedConnection);
    itsBuildThread->start();
}

bool ControllersTree::isBuilding() const
{
    return itsBuildThread != nullptr;
}

int ControllersTree::loadedCount(TypeEltCtrlProgression kind) const
{
    return kind >= 0 && kind < ELT_COUNT ? itsLoadedCount[kind] : -1;
}

void ControllersTree::onBuildHandedOver()
{
    if (!itsBuildThread || !itsBuilder)
        return;
    // The worker only returns from its build now: this wait is short.
    itsBuildThread->quit();
    ThreadJoin::join(*itsBuildThread);
    delete itsBuildThread;
    itsBuildThread = nullptr;
    FilteredTreeItem* root = itsBuilder->takeRoot();
    itsStoredControllers = itsBuilder->storedControllerCount();
    itsStoredWorkingAreas = itsBuilder->hasStoredWorkingAreas();
    itsBuildGaveUpForHeldFile = itsBuilder->gaveUpForHeldFile();
    itsBuilder.reset();
    beginResetModel();
    delete m_rootItem;
    m_rootItem = root;
    itsExpanded.clear();
    endResetModel();
    // The new items pass the filters held, as the old ones did.
    const FilteredTreeFilters held = filters();
    for (auto filter = held.cbegin(); filter != held.cend(); ++filter)
        addFilter(filter.key(), filter.value());
    emit sg_modelBuilt();
}
