// ControllerTreePanel: installing a tree in the panel, either a copy of another panel's tree or one built on the
// tree's worker from the results database.
#include "controllerstree/ControllerTreePanel.h"

#include "controllerstree/ControllerTreePanelForm.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "filtermenus/FilterControllersTree.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/UserAsker.h"

#include <QLabel>

void ControllerTreePanel::loadModel()
{
    rebuildModel();
}

void ControllerTreePanel::setSourceTree(ControllersTree* source)
{
    if (source && source != m_pModel) {
        // A copy supersedes a rebuild still running; the view a refresh disabled for it is enabled again.
        const bool superseded = m_pPendingModel != nullptr;
        if (superseded) {
            delete m_pPendingModel;
            m_pPendingModel = nullptr;
            m_afterInstall = nullptr;
            enableView();
        }
        m_pUi->trVControllers->setModel(nullptr);
        delete m_pModel;
        m_pModel = nullptr;
        attachModel(new ControllersTree(source));
        if (superseded) {
            emit stopLoadingWheel();
            tellTreeFilled();
        }
    }
    updateSortActionState();
}

void ControllerTreePanel::rebuildModel(std::function<void()> afterInstall)
{
    // The latest request wins: an older build still running is dropped with its continuation.
    delete m_pPendingModel;
    m_afterInstall = std::move(afterInstall);
    if (!m_pLoadingWheel) {
        auto* wheel = new ControllersDBLoadingWheel(nullptr);
        wheel->setBusyMode();
        connect(this, &ControllerTreePanel::startLoadingWheel, wheel, &ControllersDBLoadingWheel::launch);
        connect(this, &ControllerTreePanel::stopLoadingWheel, wheel, &LoadingWheel::ondestroy);
        m_pLoadingWheel = wheel;
    }
    auto* tree = new ControllersTree(false, nullptr);
    m_pPendingModel = tree;
    connect(tree, &ControllersTree::sg_loadedElementsProgression, m_pLoadingWheel.data(),
            &ControllersDBLoadingWheel::onLoadedElementsProgression);
    connect(tree, &ControllersTree::sg_fileHeld, m_pLoadingWheel.data(), &ControllersDBLoadingWheel::setFileHeld);
    connect(tree, &ControllersTree::sg_modelBuilt, this, [this, tree]() { onModelBuilt(tree); });
    emit startLoadingWheel();
    tree->startModelBuild();
}

void ControllerTreePanel::onModelBuilt(ControllersTree* built)
{
    if (built != m_pPendingModel)
        return;
    m_pPendingModel = nullptr;
    const bool gaveUp = built->buildGaveUpForHeldFile();
    disconnect(built, &ControllersTree::sg_modelBuilt, this, nullptr);
    m_pUi->trVControllers->setModel(nullptr);
    if (m_pModel) {
        // Pending events may still name the old tree.
        disconnect(m_pModel, nullptr, this, nullptr);
        m_pModel->deleteLater();
        m_pModel = nullptr;
    }
    attachModel(built);
    std::function<void()> afterInstall = std::move(m_afterInstall);
    m_afterInstall = nullptr;
    if (afterInstall)
        afterInstall();
    emit stopLoadingWheel();
    // A tree that could not be read is not shown as a file that holds no controller.
    if (gaveUp) {
        // What waits for the tree waits for this box too (the panel may go while it is open).
        const QPointer<ControllerTreePanel> alive(this);
        ++m_iReadGivenUpBoxes;
        AppContext::userAsker().critical(UserAsker::boxOwner(this), HeldEditRetry::text(HeldEditRetry::kRead.title),
                                         HeldEditRetry::text(HeldEditRetry::kRead.held));
        if (!alive)
            return;
        --m_iReadGivenUpBoxes;
    }
    tellTreeFilled();
}

void ControllerTreePanel::whenTreeFilled(std::function<void()> then)
{
    if (isFilling())
        m_whenTreeFilled.push_back(std::move(then));
    else
        then();
}

void ControllerTreePanel::tellTreeFilled()
{
    // A rebuild that began meanwhile, or the box of another read given up, ends the filling later.
    if (isFilling())
        return;
    // A rebuild asked for by a call keeps the calls it adds for its own end.
    std::vector<std::function<void()>> calls;
    calls.swap(m_whenTreeFilled);
    for (const std::function<void()>& call : calls)
        call();
}

void ControllerTreePanel::attachModel(ControllersTree* model)
{
    m_pModel = model;
    installControllerFilter();
    connect(m_pModel, &ControllersTree::refresh, this, &ControllerTreePanel::onRefreshModel);
    connect(m_pModel, &ControllersTree::sg_outOfStep, this, [this] { rebuildModel(); });
    // The tries outlive the panel's hold of the tree (a rebuilt one goes later): their end is the panel's still.
    connect(m_pModel->editRetry(), &HeldEditRetry::sg_waits, this, &ControllerTreePanel::onEditWaits);
    m_pUi->lblHeldFile->setVisible(m_pModel->editRetry()->waits());
    updateActionStates();
    m_pUi->trVControllers->setModel(m_pModel);
    expandFirstLevels();
    updateSortActionState();
}

void ControllerTreePanel::installControllerFilter()
{
    if (!m_pModel)
        return;
    connect(m_pModel, &FilteredTreeModel::filtered, this, &ControllerTreePanel::resetControllerModel);
    connect(m_pControllersFilter, &FilterTreeMenu::applyFilter, m_pModel, &FilteredTreeModel::addFilter);
    connect(m_pControllersFilter, &FilterTreeMenu::removeFilter, m_pModel, &FilteredTreeModel::removeFilter);
    m_pControllersFilter->resetFilter(true);
}

ControllersTree* ControllerTreePanel::getControllersTree() const
{
    return qobject_cast<ControllersTree*>(m_pUi->trVControllers->model());
}
