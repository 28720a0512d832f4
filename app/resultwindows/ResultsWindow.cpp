#include "resultwindows/ResultsWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "database/ControllersTree.h"

#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

ResultsWindow::ResultsWindow(int windowType, ControllersTree* tree, QWidget* parent)
    : QMainWindow(parent), m_iWindowType(windowType), m_pTree(tree)
{
    if (!m_pTree) {
        m_pTree = new ControllersTree;
        m_bOwnsTree = true;
    }
    auto* splitter = new QSplitter(this);
    auto* side = new QTabWidget(splitter);
    m_pTreePanel = new ControllerTreePanel(m_pTree, side);
    m_pProfilePage = new QWidget(side);
    m_pProfilePage->setObjectName(QStringLiteral("profilePage"));
    m_pProfilePage->setEnabled(false);
    m_pFilterPage = new QWidget(side);
    m_pFilterPage->setObjectName(QStringLiteral("filterPage"));
    m_pFilterPage->setEnabled(false);
    side->addTab(m_pTreePanel, QString());
    side->addTab(m_pProfilePage, QString());
    side->addTab(m_pFilterPage, QString());
    m_pResultPage = new QWidget(splitter);
    m_pResultPage->setObjectName(QStringLiteral("resultPage"));
    splitter->addWidget(side);
    splitter->addWidget(m_pResultPage);
    setCentralWidget(splitter);
    statusBar();

    // Deleting an item stops the loading of every window: the main window does that.
    if (parent && parent->metaObject()->indexOfSlot("onKillLoadingThread()") >= 0)
        connect(m_pTreePanel, SIGNAL(deleteItem()), parent, SLOT(onKillLoadingThread()));
}

ResultsWindow::~ResultsWindow()
{
    if (m_bOwnsTree)
        delete m_pTree;
}

void ResultsWindow::updateTreeModel()
{
    m_pTreePanel->updateModel();
}

void ResultsWindow::applyPendingProfile() {}

void ResultsWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    m_pProfilePage->setEnabled(bEnabled);
}

void ResultsWindow::setFilterPanelEnabled(const bool& bEnabled)
{
    m_pFilterPage->setEnabled(bEnabled);
}

void ResultsWindow::exportCSV() {}

void ResultsWindow::killLoadingThread()
{
    m_iStopRequests.fetchAndAddOrdered(1);
}

void ResultsWindow::resetResultPage()
{
    ++m_iResets;
    m_pResultPage->update();
}

bool ResultsWindow::isCSVExportPossible() const
{
    return false;
}

void ResultsWindow::updateControllerIP(sSelectionItem item, QString ipAddress)
{
    m_pTreePanel->updateControllerIP(item, ipAddress);
}

void ResultsWindow::sortTreeAlphabetically()
{
    m_pTreePanel->sortAlphabetically();
}

void ResultsWindow::onDisplayOK(QString strInfo)
{
    statusBar()->showMessage(strInfo);
}

void ResultsWindow::onModelChangeFromDeletion()
{
    m_pTreePanel->onModelChangeFromDeletion();
}

void ResultsWindow::setCSVEnable(bool bEnabled)
{
    m_bCSVEnabled = bEnabled;
    emit changeCSVState(bEnabled);
}
