#include "shell/MainWindow.h"

#include "settings/Settings.h"
#include "shell/AboutDialog.h"
#include "shell/ConfDateTime.h"
#include "shell/LanguageMenu.h"
#include "shell/MainWindowForm.h"
#include "shell/Pdf.h"
#include "shell/TorqueUnitActions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>
#include <QtDebug>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_torqueUnitGroup(this)
{
    ui->setupUi(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Test-only views are never offered.
    ui->actionAssemblyProcess->setVisible(false);

    buildHelpMenu();
    TorqueUnitActions<Ui::MainWindow>::initActions(&m_torqueUnitGroup, ui, Settings::existingInstance());
    buildLanguageMenu();

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/img/icones/veltrane_logo.png")));
    ui->veltraneLogoBar->setLayoutDirection(Qt::RightToLeft);
    ui->veltraneLogoBar->addWidget(logo);

    connect(ui->actionDateTime, &QAction::triggered, this, &MainWindow::onEditDateTime);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onAbout);
    connect(ui->actionDefaultLayout, &QAction::triggered, this, &MainWindow::onRestoreDefaultPosition);

    restoreLayout();
}

MainWindow::~MainWindow()
{
    delete m_pAboutDialog;
    delete ui;
}

QString MainWindow::resourceCentreText()
{
    return tr("resources.kelvo.example");
}

QString MainWindow::resourceCentreUrl()
{
    return tr("https://resources.kelvo.example");
}

void MainWindow::buildHelpMenu()
{
    m_pMenuHelp = new QMenu(this);
    m_pMenuHelp->setObjectName(QStringLiteral("pMenuHelp"));
    m_pMenuHelp->setTitle(tr("DCT_MOT_HELP"));
    ui->menuBar->addMenu(m_pMenuHelp);
    m_pSubMenuUserManual = new QAction(tr("DCT_MOT_USER_MANUAL"), this);
    m_pSubMenuUserManual->setObjectName(QStringLiteral("pSubMenuUserManual"));
    connect(m_pSubMenuUserManual, &QAction::triggered, this, &MainWindow::onMenuUserManualTriggered);
    m_pMenuHelp->addAction(m_pSubMenuUserManual);
    m_pMenuHelp->addSeparator();
    m_pSubMenuVeltraneLink = new QAction(resourceCentreText(), this);
    m_pSubMenuVeltraneLink->setObjectName(QStringLiteral("pSubMenuVeltraneLink"));
    connect(m_pSubMenuVeltraneLink, &QAction::triggered, this, &MainWindow::menuVeltraneURLTriggered);
    m_pMenuHelp->addAction(m_pSubMenuVeltraneLink);
    m_pMenuHelp->addSeparator();
    m_pSubMenuAboutQt = new QAction(tr("DCT_MOT_ABOUT_QT"), this);
    m_pSubMenuAboutQt->setObjectName(QStringLiteral("pSubMenuAboutQt"));
    connect(m_pSubMenuAboutQt, &QAction::triggered, this, &MainWindow::menuAboutQt);
    m_pMenuHelp->addAction(m_pSubMenuAboutQt);
}

void MainWindow::buildLanguageMenu()
{
    m_pLanguageMenu = new LanguageMenu(ui->menuBar);
    m_pLanguageMenu->setObjectName(QStringLiteral("DCT_MOT_LANGUAGE"));
    m_pLanguageMenu->setTitle(tr("DCT_MOT_LANGUAGE"));
    for (const char* locale : {"cs-CZ", "de-DE", "en-US", "es-ES", "fr-FR", "hu-HU", "it-IT", "ja-JP", "ko-KR",
                               "nl-NL", "pl-PL", "pt-BR", "pt-PT", "ro-RO", "ru-RU", "sk-SK", "sv-SE", "zh-CN",
                               "tr-TR"})
        m_pLanguageMenu->addLanguage(QString::fromLatin1(locale));
    ui->menuBar->insertAction(ui->menuSetting->menuAction(), m_pLanguageMenu->menuAction());
}

// The first start records the form's own layout as the default; later starts restore the last one.
void MainWindow::restoreLayout()
{
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    if (!settings->getDefaultGeometry().isEmpty())
        restoreGeometry(settings->getGeometry());
    else
        settings->setDefaultGeometry(saveGeometry());
    if (!settings->getDefaultState().isEmpty())
        restoreState(settings->getState(), 0);
    else
        settings->setDefaultState(saveState(0));
}

void MainWindow::menuVeltraneURLTriggered()
{
    qDebug() << "MainWindow::menuVeltraneURLTriggered";
    QDesktopServices::openUrl(QUrl(resourceCentreUrl()));
}

void MainWindow::onMenuUserManualTriggered()
{
    qDebug() << "MainWindow::onMenuUserManualTriggered";
    Settings* settings = Settings::existingInstance();
    Pdf::openpdf(QString(), settings ? settings->getLanguageCode() : 1, QString());
}

void MainWindow::menuAboutQt()
{
    qDebug() << "MainWindow::menuAboutQt";
    QApplication::aboutQt();
}

void MainWindow::onRestoreDefaultPosition()
{
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    if (!settings->getDefaultGeometry().isEmpty())
        restoreGeometry(settings->getDefaultGeometry());
    if (!settings->getDefaultState().isEmpty())
        restoreState(settings->getDefaultState(), 0);
}

void MainWindow::onEditDateTime()
{
    if (ConfDateTime* dialog = ConfDateTime::existingInstance())
        dialog->showEditor();
}

void MainWindow::onAbout()
{
    if (!m_pAboutDialog)
        m_pAboutDialog = new AboutDialog(this);
    m_pAboutDialog->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (Settings* settings = Settings::existingInstance()) {
        settings->changeGeometry(saveGeometry());
        settings->changeState(saveState(0));
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pMenuHelp) {
        ui->retranslateUi(this);
        m_pLanguageMenu->setTitle(tr("DCT_MOT_LANGUAGE"));
        m_pMenuHelp->setTitle(tr("DCT_MOT_HELP"));
        m_pSubMenuUserManual->setText(tr("DCT_MOT_USER_MANUAL"));
        m_pSubMenuAboutQt->setText(tr("DCT_MOT_ABOUT_QT"));
    }
    QWidget::changeEvent(event);
}
