#include "discovery/LoaderWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

LoaderWindow* LoaderWindow::s_instance = nullptr;

namespace {
QProgressBar* emptyBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 0);
    bar->setValue(0);
    return bar;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    return text;
}
} // namespace

LoaderWindow* LoaderWindow::getInstance()
{
    if (!s_instance)
        s_instance = new LoaderWindow();
    return s_instance;
}

void LoaderWindow::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

LoaderWindow::LoaderWindow()
    : m_pTitle(label(this, "title")), m_pSource(label(this, "source")), m_pController(label(this, "controller")),
      m_pConnection(label(this, "connection")), m_pTUState(label(this, "tightUnitState")),
      m_pLoadInfo(label(this, "loadInfo")), m_pLoadInfoRetrieve(label(this, "loadInfoRetrieve")),
      m_pRetrievedCount(label(this, "retrievedCount")), m_pControllers(emptyBar(this, "controllers")),
      m_pTightUnits(emptyBar(this, "tightUnits")), m_pItems(emptyBar(this, "items")),
      m_pStop(new QPushButton(tr("DCT_MOT_STOP"), this))
{
    setModal(true);
    setWindowTitle(tr("DCT_MOT_TRANSFER_PROGRESS"));
    m_pStop->setObjectName(QStringLiteral("stop"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pTitle, m_pSource, m_pController, m_pConnection,
                                                           m_pControllers, m_pTUState, m_pTightUnits, m_pLoadInfo,
                                                           m_pItems, m_pLoadInfoRetrieve, m_pRetrievedCount, m_pStop})
        layout->addWidget(widget);
    connect(m_pStop, &QPushButton::clicked, this, &LoaderWindow::sg_stopLoading);
}

LoaderWindow::~LoaderWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void LoaderWindow::setLoadType(int iLoadType)
{
    m_iLoadType = iLoadType;
}

void LoaderWindow::onShow()
{
    m_pTitle->setText(m_iLoadType == 1 ? tr("DCT_MOT_UPDATE_DATABASE_THREE_DOTS") : tr("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    show();
}

void LoaderWindow::setSource(ESource source)
{
    m_eSource = source;
    // The style sheet draws the picture of the source from this property.
    m_pSource->setProperty("source", static_cast<int>(source));
    m_pSource->style()->unpolish(m_pSource);
    m_pSource->style()->polish(m_pSource);
}

void LoaderWindow::setDownloadFromNetWork()
{
    setSource(SOURCE_NETWORK);
}

void LoaderWindow::setDownloadFromBerth()
{
    setSource(SOURCE_BERTH);
}

void LoaderWindow::setDownloadFromDB()
{
    setSource(SOURCE_DATABASE_EXPORT);
}

void LoaderWindow::setUpdateFromDB()
{
    setSource(SOURCE_OLD_DATABASE);
}

void LoaderWindow::setCurrentController(int eType)
{
    m_iControllerType = eType;
    m_bWorkgroup = false;
    m_pController->setProperty("controllerType", eType);
}

void LoaderWindow::setCurrentControllerWrk()
{
    m_bWorkgroup = true;
    m_pController->setProperty("controllerType", QStringLiteral("workgroup"));
}

void LoaderWindow::setResultRetrievedCount(int iCount)
{
    m_pRetrievedCount->setText(QString::number(iCount));
}

void LoaderWindow::displayLoadInfoRetrieve(QString sText)
{
    m_pLoadInfoRetrieve->setText(sText);
}

void LoaderWindow::setConnectionInfo(QString sAddress)
{
    m_pConnection->setText(tr("DCT_MOT_CONNECTING") + QLatin1Char(' ') + sAddress);
}

void LoaderWindow::setControllerProgress()
{
    if (m_pControllers->value() < m_pControllers->maximum())
        m_pControllers->setValue(m_pControllers->value() + 1);
    m_pTightUnits->setRange(0, 0);
    m_pTightUnits->setValue(0);
    m_pItems->setRange(0, 0);
    m_pItems->setValue(0);
    m_pRetrievedCount->clear();
}

void LoaderWindow::setResultsToLoad(int iCount)
{
    m_pItems->setRange(0, qMax(iCount, 0));
    m_pItems->setValue(0);
}

void LoaderWindow::setResultsLoaded(int iCount)
{
    m_pItems->setValue(qBound(0, iCount, m_pItems->maximum()));
}

void LoaderWindow::displayController(QString sName)
{
    m_pConnection->setText(sName);
}

void LoaderWindow::setTightUnitsNumber(int iCount)
{
    m_pTightUnits->setRange(0, qMax(iCount, 0));
    m_pTightUnits->setValue(0);
}

void LoaderWindow::setTUProgress(bool bIsUpdate)
{
    m_pTUState->setText(bIsUpdate ? tr("DCT_MOT_UPDATE_THREE_DOTS") : tr("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    if (m_pTightUnits->value() < m_pTightUnits->maximum())
        m_pTightUnits->setValue(m_pTightUnits->value() + 1);
}

void LoaderWindow::displayLoadInfo(QString sText)
{
    m_pLoadInfo->setText(sText);
}

void LoaderWindow::setControllerNumber(int iCount)
{
    m_pControllers->setRange(0, qMax(iCount, 0));
    m_pControllers->setValue(0);
}

void LoaderWindow::setStopButtonVisible(bool bVisible)
{
    m_pStop->setVisible(bVisible);
}

void LoaderWindow::reset()
{
    for (QProgressBar* bar : {m_pControllers, m_pTightUnits, m_pItems})
        bar->setValue(0);
    m_pRetrievedCount->setText(QStringLiteral("0"));
}
