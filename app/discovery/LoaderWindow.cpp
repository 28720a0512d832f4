#include "discovery/LoaderWindow.h"

#include "discovery/LoaderWindowForm.h"
#include "discovery/InfoModel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

LoaderWindow* LoaderWindow::s_instance = nullptr;
QList<QPointer<QAction>> LoaderWindow::s_sharedActions;

namespace {
const char* const kNoCount = "--/--";
const char* const kNoFigure = "--";

// A figure of a count pair; one below 0 is not known: "--", never a negative or a huge unsigned number.
QString figureText(qint64 figure)
{
    return figure < 0 ? QString::fromLatin1(kNoFigure) : QString::number(figure);
}

// A count pair: the done count, a single "/" and the total, no spaces. A total below 0 is not known yet (-1: the
// controllers of an old database before they are counted); a known total, 0 included, stays known. A count past its
// total shows the total reached ("3/3" of a total told as 2 or 0): the total told was short, and the pair never reads
// more done than its total.
QString countText(qint64 done, qint64 total)
{
    return figureText(done) + QLatin1Char('/') + figureText(done >= 0 && total >= 0 ? std::max(done, total) : total);
}

// A bar's value within its range, so that a count past its total fills it (a value out of the range would be
// dropped, the bar left where it was). A busy bar takes the value as it is.
void setBarValue(QProgressBar* bar, int value)
{
    bar->setValue(bar->maximum() > bar->minimum() ? std::clamp(value, bar->minimum(), bar->maximum()) : value);
}

void busy(QProgressBar* bar)
{
    bar->setRange(0, 0);
}

// A bar's range for a total: one not known (below 0) moves, busy; a known total of nothing is a still, empty bar (a
// range of 0 to 0 would move as busy), which a count past it fills.
void setBarTotal(QProgressBar* bar, int total)
{
    bar->setRange(0, total < 0 ? 0 : std::max(total, 1));
    bar->setValue(0);
}
} // namespace

LoaderWindow* LoaderWindow::getInstance()
{
    if (!s_instance) {
        s_instance = new LoaderWindow();
        for (const QPointer<QAction>& action : qAsConst(s_sharedActions))
            if (action)
                s_instance->addAction(action);
    }
    return s_instance;
}

void LoaderWindow::addSharedAction(QAction* action)
{
    // The actions of windows that are gone are dropped.
    s_sharedActions.removeAll(QPointer<QAction>());
    if (!action || s_sharedActions.contains(action))
        return;
    s_sharedActions.append(action);
    if (s_instance)
        s_instance->addAction(action);
}

void LoaderWindow::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

LoaderWindow::LoaderWindow() : QDialog(nullptr), m_pForm(new LoaderWindowForm), m_pMovie(nullptr)
{
    m_pForm->setupUi(this);
    // Not modal: a modal dialog would swallow the window manager's close of the main window (showEvent).
    setWindowModality(Qt::NonModal);
    setModal(false);
    // A dialog (not a plain window), so that it is transient for the main window (showEvent).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    m_pForm->tEdLog->hide();
    m_pForm->tEdLog->setMaximumHeight(240);
    m_pForm->lblRetrieveCount->hide();
    m_pForm->lblRetrieveTitle->hide();
    m_pForm->retrieveProgress->hide();
    m_pForm->lblBattery->setVisible(false);
    m_pMovie = new QMovie(QStringLiteral(":/img/icones/gif_wait_red.gif"));
    m_pForm->lblMovie->setMovie(m_pMovie);
    m_pMovie->start();
    m_sSourcePicture = QStringLiteral(":/img/icones/dataTransferToViewer.png");
    m_sControllerPicture = QStringLiteral(":/img/icones/KelvoUnknown.png");
    connect(m_pForm->pBtStop, &QPushButton::clicked, this, &LoaderWindow::stopLoading);
}

LoaderWindow::~LoaderWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
    m_pForm->lblMovie->setMovie(nullptr);
    delete m_pMovie;
    delete m_pForm;
}

void LoaderWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pForm->retranslateUi(this);
    QDialog::changeEvent(event);
}

void LoaderWindow::showEvent(QShowEvent* event)
{
    m_mainWindowHold.take(this);
    QDialog::showEvent(event);
}

void LoaderWindow::hideEvent(QHideEvent* event)
{
    m_mainWindowHold.release();
    QDialog::hideEvent(event);
}

void LoaderWindow::setLoadType(int iLoadType)
{
    m_iLoadType = iLoadType;
}

bool LoaderWindow::isDownload() const
{
    return m_iLoadType == 0 || m_iLoadType == 2 || m_iLoadType == 3;
}

void LoaderWindow::setStopButtonVisible(const bool& bVisible)
{
    m_pForm->pBtStop->setVisible(bVisible);
}

void LoaderWindow::restartDisplay()
{
    reset();
    for (QProgressBar* bar : {m_pForm->prgBarControllers, m_pForm->prgBarResults, m_pForm->prgBarTU})
        bar->setValue(0);
    m_pForm->lblTUCount->setText(QLatin1String(kNoCount));
}

void LoaderWindow::onShow()
{
    if (m_iLoadType == 1) {
        m_pForm->lblTitleConnection->setText(tr("DCT_MOT_UPDATE_DATABASE_THREE_DOTS"));
        setWindowTitle(tr("DCT_MOT_UPDATE_DATABASE_THREE_DOTS"));
    } else if (isDownload()) {
        m_pForm->lblTitleConnection->setText(tr("DCT_MOT_DOWNLOADING_THREE_DOTS"));
        setWindowTitle(tr("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    }
    // Shown again in the middle of a transfer, the dialog keeps its progress.
    if (m_pForm->prgBarControllers->value() == 0) {
        reset();
        for (QProgressBar* bar :
             {m_pForm->prgBarControllers, m_pForm->prgBarResults, m_pForm->retrieveProgress, m_pForm->prgBarTU})
            bar->setValue(0);
        m_pForm->lblTUCount->setText(QLatin1String(kNoCount));
    }
    if (!isVisible())
        show();
}

void LoaderWindow::reset()
{
    forgetResultTarget();
    for (QProgressBar* bar : {m_pForm->prgBarResults, m_pForm->retrieveProgress}) {
        bar->setMinimum(0);
        bar->setValue(0);
        bar->setMaximum(0);
    }
}

void LoaderWindow::forgetResultTarget()
{
    m_iResultsToLoad = -1;
    m_pForm->lblResultCount->setText(QLatin1String(kNoCount));
    m_pForm->lblRetrieveCount->setText(QLatin1String(kNoCount));
}

void LoaderWindow::stopLoading()
{
    hide();
    emit sg_stopLoading();
}

void LoaderWindow::reject()
{
    if (m_pForm->pBtStop->isVisibleTo(this))
        stopLoading();
}

void LoaderWindow::setControllerList(const QStringList& controllers)
{
    m_slControllers = controllers;
    restartDisplay();
}

void LoaderWindow::setControllerNumber(int iController)
{
    m_iControllerCount = iController;
    m_uCurrentController = 0;
    setBarTotal(m_pForm->prgBarControllers, iController);
    m_pForm->lblControllerCount->setText(countText(0, m_iControllerCount));
}

void LoaderWindow::setControllerProgress()
{
    ++m_uCurrentController;
    setBarValue(m_pForm->prgBarControllers, static_cast<int>(m_uCurrentController));
    m_pForm->lblControllerCount->setText(countText(m_uCurrentController, m_iControllerCount));
}

void LoaderWindow::setTightUnitsNumber(int inbTU)
{
    m_iTightUnitCount = inbTU;
    m_uCurrentTightUnit = 0;
    setBarTotal(m_pForm->prgBarTU, inbTU);
    m_pForm->lblTUCount->setText(countText(0, m_iTightUnitCount));
}

void LoaderWindow::setTUProgress(bool bIsUpdate)
{
    ++m_uCurrentTightUnit;
    setBarValue(m_pForm->prgBarTU, static_cast<int>(m_uCurrentTightUnit));
    m_pForm->lblTUCount->setText(countText(m_uCurrentTightUnit, m_iTightUnitCount));
    if (isDownload())
        m_pForm->lblTitleConnection->setText(bIsUpdate ? tr("DCT_MOT_UPDATE_THREE_DOTS")
                                                       : tr("DCT_MOT_DOWNLOADING_THREE_DOTS"));
}

void LoaderWindow::setConnectionInfo(QString sIP)
{
    busy(m_pForm->prgBarTU);
    m_pForm->lblTUCount->setText(QLatin1String(kNoCount));
    // The previous controller's target is not this one's; no result count is shown while connecting.
    forgetResultTarget();
    m_pForm->lblResultCount->clear();
    m_pForm->lblRetrieveCount->clear();
    m_pForm->lblAction->setText(tr("DCT_MOT_CONNECTING"));
    m_pForm->lblRetrieveTitle->setText(tr("DCT_MOT_CONNECTING"));
    busy(m_pForm->prgBarResults);
    m_pForm->prgBarResults->setValue(-1);
    showController(m_slControllers.isEmpty() ? QStringLiteral("----") : sIP);
}

void LoaderWindow::showController(const QString& name)
{
    QLabel* label = m_pForm->lblController;
    label->setText(name);
    // Never narrower than the form made it, so that a short name keeps the row's bar where it was; a longer name
    // (a controller's name with its address) widens the label, and the window with it, instead of being cut.
    label->setMinimumWidth(std::max(LoaderWindowForm::kControllerLabelWidth, label->sizeHint().width()));
    m_pForm->controllerBox->setTitle(name);
}

void LoaderWindow::displayController(QString strController)
{
    showController(strController);
    busy(m_pForm->prgBarTU);
    m_pForm->lblTUCount->setText(QLatin1String(kNoCount));
    forgetResultTarget();
    busy(m_pForm->prgBarResults);
    m_pForm->prgBarResults->setValue(-1);
    busy(m_pForm->retrieveProgress);
    m_pForm->retrieveProgress->setValue(-1);
    const int first = m_slControllers.indexOf(strController);
    if (first > 0)
        m_slControllers.erase(m_slControllers.begin(), m_slControllers.begin() + first);
}

void LoaderWindow::displayLoadInfo(QString strLLoadInfo)
{
    if (m_bResultsFileHeld)
        m_sHeldStep = strLLoadInfo;
    else
        m_pForm->lblAction->setText(strLLoadInfo);
}

void LoaderWindow::setResultsFileHeld(bool held)
{
    if (held == m_bResultsFileHeld)
        return;
    m_bResultsFileHeld = held;
    if (held) {
        m_sHeldStep = m_pForm->lblAction->text();
        m_pForm->lblAction->setText(tr("DCT_MOT_RESULTS_FILE_HELD"));
    } else {
        m_pForm->lblAction->setText(m_sHeldStep);
    }
}

void LoaderWindow::displayLoadInfoRetrieve(QString strLLoadInfo)
{
    m_pForm->lblRetrieveTitle->setText(strLLoadInfo);
}

void LoaderWindow::setResultsToLoad(int iNB)
{
    m_iResultsToLoad = iNB;
    const QString text = countText(0, iNB);
    m_pForm->lblResultCount->setText(text);
    m_pForm->lblRetrieveCount->setText(text);
    setBarTotal(m_pForm->prgBarResults, iNB);
    setBarTotal(m_pForm->retrieveProgress, iNB);
    repaint();
}

void LoaderWindow::setResultsLoaded(int iNB)
{
    m_pForm->lblResultCount->setText(countText(iNB, m_iResultsToLoad));
    setBarValue(m_pForm->prgBarResults, iNB);
}

void LoaderWindow::setResultRetrievedCount(int iCount)
{
    m_pForm->lblRetrieveCount->setText(countText(iCount, m_iResultsToLoad));
    setBarValue(m_pForm->retrieveProgress, iCount);
}

void LoaderWindow::setControllerPicture(const QString& path)
{
    m_sControllerPicture = path;
    m_pForm->lblControllerType->setPixmap(QPixmap(path));
    m_pForm->lblControllerType->setScaledContents(true);
}

void LoaderWindow::setCurrentController(int eType)
{
    m_iControllerType = eType;
    m_bWorkgroup = false;
    setControllerPicture(InfoModel::controllerIconPath(eType));
}

void LoaderWindow::setCurrentControllerWrk()
{
    m_bWorkgroup = true;
    setControllerPicture(QStringLiteral(":/img/icones/workgroup.png"));
}

void LoaderWindow::setSource(ESource source, const char* picture, bool battery)
{
    m_eSource = source;
    m_sSourcePicture = QLatin1String(picture);
    m_pForm->lblIcon->setPixmap(QPixmap(m_sSourcePicture));
    m_pForm->lblBattery->setVisible(battery);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pForm->lblTightUnit, m_pForm->prgBarTU, m_pForm->lblTUCount})
        widget->setVisible(!battery);
}

void LoaderWindow::setDownloadFromNetWork()
{
    setSource(SOURCE_NETWORK, ":/img/icones/dataTransferToViewer.png", false);
}

void LoaderWindow::setDownloadFromBerth()
{
    setSource(SOURCE_BERTH, ":/img/icones/tamselTransferToViewer.png", true);
}

void LoaderWindow::setUpdateFromDB()
{
    setSource(SOURCE_OLD_DATABASE, ":/img/icones/oldDBTransferToViewer.png", false);
}

void LoaderWindow::setDownloadFromDB()
{
    setSource(SOURCE_DATABASE_EXPORT, ":/img/icones/kelvo3DBTransferToViewer.png", false);
}

#include "moc_LoaderWindow.cpp"
