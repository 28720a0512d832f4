#include "KelvoBar.h"

#include "AboutDialog.h"
#include "DesktopWindows.h"
#include "LanguageMenu.h"
#include "LauncherPaths.h"
#include "PrimaryScreen.h"
#include "Settings.h"
#include "X11DesktopWindows.h"
#include "ui_KelvoBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QProcess>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSpacerItem>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kKeyName = QStringLiteral("KelvoLauncher");
const char* const kPosition = "Position";
const char* const kShowForeground = "ShowForeground";
const char* const kConfigPath = "KelvoConfig_path";
const char* const kMonitorPath = "KelvoMonitor_path";
const char* const kAnalyzerPath = "KelvoAnalyzer_path";
const char* const kFusionPath = "KelvoFusion_path";
const char* const kNetPath = "KelvoNet_path";
// Written as the web tool's address when the store has none.
const char* const kDefaultNetAddress = "http://localhost/KelvoNet";

// Depth of the button panel, which the slide hides beyond the screen edge.
constexpr int kPanelDepth = 70;

enum Edge { EdgeRight = 0, EdgeLeft = 1, EdgeTop = 2, EdgeBottom = 3 };

struct EdgeLook {
    const char* unfoldedIcon;
    const char* foldedIcon;
    const char* tabStyleSheet;
    const char* panelStyleSheet;
};

const EdgeLook kEdgeLooks[4] = {
    {":/img/icones/next.png", ":/img/icones/previous.png",
        "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-left-radius: 5px;border-bottom-left-radius: 5px;}",
        "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-left-radius: 5px;border-bottom-left-radius: 5px;}"},
    {":/img/icones/previous.png", ":/img/icones/next.png",
        "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-right-radius: 5px;border-bottom-right-radius: 5px;}",
        "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-right-radius: 5px;border-bottom-right-radius: 5px;}"},
    {":/img/icones/up.png", ":/img/icones/down.png",
        "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}",
        "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;}"},
    {":/img/icones/down.png", ":/img/icones/up.png",
        "QPushButton{background-color:rgba(255,255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-left-radius: 5px;border-top-right-radius: 5px;}",
        "QWidget [wdgType=\"background\"]{background-color:rgba(255, 255, 255,100);border : 2px solid rgb(150,0,0);"
        "border-top-left-radius: 5px;border-top-right-radius: 5px;}"},
};

void prepareLayout(QLayout* layout, const char* name)
{
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

// Whether an executable's full file name names the program with this base name ("name" or "name.exe").
bool isProgramFile(const QString& moduleFileName, const QString& baseName)
{
    const QString fileName = moduleFileName.mid(moduleFileName.lastIndexOf(QLatin1Char('/')) + 1);
    return !baseName.isEmpty()
        && (fileName == baseName || fileName == baseName + QStringLiteral(".exe"));
}

}

// Outside any namespace: the resource's registration function is a global one.
static int registerLauncherResources()
{
    Q_INIT_RESOURCE(KelvoLauncher);
    return 0;
}

static void initLauncherResources()
{
    static const int registered = registerLauncherResources();
    (void)registered;
}

KelvoBar::KelvoBar(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(new Ui::KelvoBar)
    , trayIcon(nullptr)
    , settings(LauncherPaths::keyFile(kKeyName), QSettings::IniFormat)
    , slideAnimation(nullptr)
    , settingsDialog(nullptr)
    , languageMenu(nullptr)
    , windowFlagsBase(flags | Qt::Tool | Qt::FramelessWindowHint)
    , position(EdgeRight)
    , tabLayout(nullptr)
    , tabSpacer1(nullptr)
    , tabSpacer2(nullptr)
    , positionMenu(nullptr)
    , positionGroup(nullptr)
    , registryWatcher(kKeyName)
    , trayMenu(nullptr)
    , configExeName(QStringLiteral("kelvoconfig"))
    , monitorExeName(QStringLiteral("kelvo3monitor"))
    , analyzerExeName(QStringLiteral("KelvoAnalyzer"))
    , fusionExeName(QStringLiteral("kelvofusion"))
    , desktopWindows(new X11DesktopWindows)
{
    initLauncherResources();
    ui->setupUi(this);

    languageMenu = new LanguageMenu(this);

    slideAnimation = new QPropertyAnimation(ui->wdgBtnContainer, "size");
    slideAnimation->setDuration(150);
    slideAnimation->setLoopCount(1);
    connect(slideAnimation, SIGNAL(valueChanged(QVariant)), this, SLOT(onMoving(QVariant)));

    // Any change of the screens' geometry, or of which screen is the primary one, moves the bar.
    auto followScreen = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &KelvoBar::onScreenResize);
    };
    for (QScreen* screen : QGuiApplication::screens())
        followScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, followScreen](QScreen* screen) {
        followScreen(screen);
        onScreenResize();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &KelvoBar::onScreenResize);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &KelvoBar::onScreenResize);

    const QRect screen = PrimaryScreen::geometry();
    move(screen.width() - width(), (screen.height() - height()) / 2);

    setAttribute(Qt::WA_TranslucentBackground);

    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/img/icones/kelvo3Icon.png")), this);
    trayMenu = new QMenu();

    positionMenu = new QMenu(this);
    positionMenu->setTitle(tr("DCT_MOT_POSITION"));

    positionGroup = new QActionGroup(this);
    positionGroup->addAction(ui->actionTopPos);
    positionGroup->addAction(ui->actionLeftPos);
    positionGroup->addAction(ui->actionRightPos);
    positionGroup->addAction(ui->actionBottomPos);
    ui->actionRightPos->setChecked(true);

    positionMenu->addAction(ui->actionTopPos);
    positionMenu->addAction(ui->actionBottomPos);
    positionMenu->addAction(ui->actionLeftPos);
    positionMenu->addAction(ui->actionRightPos);

    connect(ui->actionLeftPos, SIGNAL(triggered()), this, SLOT(onSetLeftPos()));
    connect(ui->actionRightPos, SIGNAL(triggered()), this, SLOT(onSetRightPos()));
    connect(ui->actionTopPos, SIGNAL(triggered()), this, SLOT(onSetTopPos()));
    connect(ui->actionBottomPos, SIGNAL(triggered()), this, SLOT(onSetBottomPos()));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(onAbout()));

    trayMenu->addAction(ui->actionSettings);
    trayMenu->addMenu(positionMenu);
    trayMenu->addMenu(languageMenu);
    trayMenu->addAction(ui->actionShowForeground);
    trayMenu->addAction(ui->actionAbout);
    trayMenu->addAction(ui->actionClose);
    connect(ui->actionClose, SIGNAL(triggered()), qApp, SLOT(quit()));
    connect(ui->actionSettings, SIGNAL(triggered()), this, SLOT(onGoSetting()));
    connect(ui->actionShowForeground, SIGNAL(toggled(bool)), this, SLOT(onShowForeground(bool)));

    trayIcon->setContextMenu(trayMenu);
    trayIcon->setVisible(true);

    connect(ui->pBtnKelvoMonitor, SIGNAL(clicked()), this, SLOT(onKelvoMonitor()));
    connect(ui->pBtnKelvoPC, SIGNAL(clicked()), this, SLOT(onKelvoConfig()));
    connect(ui->pBtnKelvoAnalyzer, SIGNAL(clicked()), this, SLOT(onKelvoAnalyzer()));
    connect(ui->pBtnKelvoNet, SIGNAL(clicked()), this, SLOT(onKelvoNet()));
    connect(ui->pBtnFusion, SIGNAL(clicked()), this, SLOT(onFusion()));
    connect(ui->pBtnOpenClose, SIGNAL(clicked(bool)), this, SLOT(onVisibilityChange(bool)));

    const struct {
        const char* value;
        QString* baseName;
        QPushButton* button;
    } programs[] = {
        {kConfigPath, &configExeName, ui->pBtnKelvoPC},
        {kMonitorPath, &monitorExeName, ui->pBtnKelvoMonitor},
        {kAnalyzerPath, &analyzerExeName, ui->pBtnKelvoAnalyzer},
        {kFusionPath, &fusionExeName, ui->pBtnFusion},
    };
    for (const auto& program : programs) {
        const QString path = settings.value(QLatin1String(program.value)).toString();
        if (!path.isEmpty())
            *program.baseName = executableBaseName(path);
        else
            program.button->setEnabled(false);
    }

    if (!hasValue(kNetPath)) {
        settings.setValue(QLatin1String(kNetPath), QLatin1String(kDefaultNetAddress));
        ui->pBtnKelvoNet->setEnabled(true);
    }

    position = EdgeRight;
    setEdgeStyleSheets(EdgeRight);

    bool isNumber = false;
    const int storedPosition = settings.value(QLatin1String(kPosition)).toInt(&isNumber);
    if (!isNumber) {
        settings.setValue(QLatin1String(kPosition), static_cast<int>(EdgeRight));
        ui->actionRightPos->setChecked(true);
    } else if (storedPosition == EdgeLeft) {
        onSetLeftPos();
        ui->actionLeftPos->setChecked(true);
    } else if (storedPosition == EdgeTop) {
        onSetTopPos();
        ui->actionTopPos->setChecked(true);
    } else if (storedPosition == EdgeBottom) {
        onSetBottomPos();
        ui->actionBottomPos->setChecked(true);
    } else if (storedPosition == EdgeRight) {
        onSetRightPos();
        ui->actionRightPos->setChecked(true);
    }

    if (!settings.childKeys().contains(QLatin1String(kShowForeground)))
        settings.setValue(QLatin1String(kShowForeground), true);
    const bool showForeground = settings.value(QLatin1String(kShowForeground)).toBool();
    if (showForeground)
        windowFlagsBase |= Qt::WindowStaysOnTopHint;
    else
        windowFlagsBase &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(windowFlagsBase);
    ui->actionShowForeground->setChecked(showForeground);

    connect(&registryWatcher, SIGNAL(keyChange(QString)), this, SLOT(onRegistryChange()));
    // The store's file must exist before the watch starts.
    settings.sync();
    registryWatcher.start(QThread::InheritPriority);
}

KelvoBar::~KelvoBar()
{
    registryWatcher.stop();
    registryWatcher.wait();
    delete positionMenu;
    delete trayIcon;
    delete ui;
    delete trayMenu;
    delete slideAnimation;
    delete settingsDialog;
    if (!tabLayout)
        delete tabSpacer2;
}

QString KelvoBar::executableBaseName(const QString& path)
{
    const int start = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
    const int end = path.lastIndexOf(QLatin1String(".exe"), -1, Qt::CaseSensitive);
    return end - start < 0 ? path.mid(start) : path.mid(start, end - start);
}

void KelvoBar::setDesktopWindows(std::unique_ptr<DesktopWindows> windows)
{
    desktopWindows = std::move(windows);
}

bool KelvoBar::hasValue(const char* name)
{
    return !settings.value(QLatin1String(name)).toString().isEmpty();
}

// ---- Docking and sliding ----

void KelvoBar::setEdgeStyleSheets(int code)
{
    ui->pBtnOpenClose->setStyleSheet(QLatin1String(kEdgeLooks[code].tabStyleSheet));
    ui->wdgBtnContainer->setStyleSheet(QLatin1String(kEdgeLooks[code].panelStyleSheet));
}

void KelvoBar::onSetRightPos()
{
    dockTo(EdgeRight);
}

void KelvoBar::onSetLeftPos()
{
    dockTo(EdgeLeft);
}

void KelvoBar::onSetTopPos()
{
    dockTo(EdgeTop);
}

void KelvoBar::onSetBottomPos()
{
    dockTo(EdgeBottom);
}

void KelvoBar::dockTo(int code)
{
    const EdgeLook& look = kEdgeLooks[code];
    QIcon icon;
    icon.addFile(QLatin1String(look.unfoldedIcon), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QLatin1String(look.unfoldedIcon), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(QLatin1String(look.foldedIcon), QSize(), QIcon::Active, QIcon::On);
    ui->pBtnOpenClose->setIcon(icon);

    const QRect screen = PrimaryScreen::geometry();
    ui->pBtnOpenClose->setChecked(false);

    const bool toHorizontalEdge = code == EdgeTop || code == EdgeBottom;
    const bool onVerticalEdge = position == EdgeRight || position == EdgeLeft;
    if (toHorizontalEdge && onVerticalEdge) {
        rebuildForHorizontalEdge(code);
    } else if (code == EdgeBottom && position == EdgeTop) {
        ui->verticalLayout->removeWidget(ui->wdgBtnContainer);
        ui->verticalLayout->addWidget(ui->wdgBtnContainer);
    } else if (code == EdgeTop && position == EdgeBottom) {
        ui->verticalLayout->removeWidget(ui->wdgBtnContainer);
        ui->verticalLayout->insertWidget(0, ui->wdgBtnContainer);
    } else if (code == EdgeRight && position == EdgeLeft) {
        ui->horizontalLayout->removeWidget(ui->pBtnOpenClose);
        ui->horizontalLayout->insertWidget(0, ui->pBtnOpenClose);
    } else if (code == EdgeLeft && position == EdgeRight) {
        ui->horizontalLayout->removeWidget(ui->pBtnOpenClose);
        ui->horizontalLayout->addWidget(ui->pBtnOpenClose);
    } else if (!toHorizontalEdge && !onVerticalEdge) {
        rebuildForVerticalEdge(code);
    }

    setEdgeStyleSheets(code);
    move(edgePlace(screen, code, 0));

    position = code;
    settings.setValue(QLatin1String(kPosition), code);
}

void KelvoBar::rebuildForHorizontalEdge(int code)
{
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;
    QWidget* const buttons[] = {ui->pBtnKelvoPC, ui->pBtnKelvoMonitor, ui->pBtnKelvoAnalyzer, ui->pBtnKelvoNet,
        ui->pBtnFusion};

    ui->horizontalLayout->removeWidget(tab);
    ui->horizontalLayout->removeWidget(panel);
    for (QWidget* button : buttons)
        ui->verticalLayout->removeWidget(button);
    delete ui->verticalLayout;
    delete ui->horizontalLayout;

    ui->verticalLayout = new QVBoxLayout(this);
    prepareLayout(ui->verticalLayout, "verticalLayout");
    ui->horizontalLayout = new QHBoxLayout(panel);
    prepareLayout(ui->horizontalLayout, "horizontalLayout");

    if (!tabLayout) {
        tabLayout = new QHBoxLayout();
        prepareLayout(tabLayout, "tabLayout");
    }
    if (!tabSpacer1)
        tabSpacer1 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    if (!tabSpacer2)
        tabSpacer2 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    setFixedSize(height(), width());
    tab->setFixedSize(100, 40);
    panel->resize(280, 70);

    for (QWidget* button : buttons)
        ui->horizontalLayout->addWidget(button);

    if (code == EdgeBottom) {
        ui->verticalLayout->addLayout(tabLayout);
        ui->verticalLayout->addWidget(panel);
    } else {
        ui->verticalLayout->addWidget(panel);
        ui->verticalLayout->addLayout(tabLayout);
    }

    tabLayout->addItem(tabSpacer1);
    tabLayout->addWidget(tab);
    tabLayout->addItem(tabSpacer2);
}

void KelvoBar::rebuildForVerticalEdge(int code)
{
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;
    QWidget* const buttons[] = {ui->pBtnKelvoPC, ui->pBtnKelvoMonitor, ui->pBtnKelvoAnalyzer, ui->pBtnKelvoNet,
        ui->pBtnFusion};

    ui->verticalLayout->removeWidget(panel);
    ui->verticalLayout->removeItem(tabLayout);
    for (QWidget* button : buttons)
        ui->horizontalLayout->removeWidget(button);
    tabLayout->removeWidget(tab);
    tabLayout->removeItem(tabSpacer1);
    tabLayout->removeItem(tabSpacer2);

    delete tabLayout;
    tabLayout = nullptr;
    delete tabSpacer1;
    tabSpacer1 = nullptr;

    delete ui->verticalLayout;
    delete ui->horizontalLayout;
    ui->verticalLayout = new QVBoxLayout(panel);
    prepareLayout(ui->verticalLayout, "verticalLayout");
    ui->horizontalLayout = new QHBoxLayout(this);
    prepareLayout(ui->horizontalLayout, "horizontalLayout");

    tab->setFixedSize(40, 100);
    setFixedSize(height(), width());

    for (QWidget* button : buttons)
        ui->verticalLayout->addWidget(button);

    if (code == EdgeRight) {
        ui->horizontalLayout->addWidget(tab);
        ui->horizontalLayout->addWidget(panel);
    } else {
        ui->horizontalLayout->addWidget(panel);
        ui->horizontalLayout->addWidget(tab);
    }
}

void KelvoBar::onVisibilityChange(bool folded)
{
    slideAnimation->stop();
    const int w = width();
    const int h = height();
    QSize shown;
    QSize hidden;
    if (position == EdgeRight || position == EdgeLeft) {
        shown = QSize(kPanelDepth, h);
        hidden = QSize(0, h);
    } else if (position == EdgeTop || position == EdgeBottom) {
        shown = QSize(w, kPanelDepth);
        hidden = QSize(w, 0);
    }
    if (shown.isValid()) {
        slideAnimation->setStartValue(folded ? shown : hidden);
        slideAnimation->setEndValue(folded ? hidden : shown);
    }
    slideAnimation->start();
}

void KelvoBar::onMoving(QVariant size)
{
    const QSize s = size.toSize();
    const QRect screen = PrimaryScreen::geometry();
    const int w = width();
    const int h = height();
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;
    switch (position) {
    case EdgeRight:
        move(screen.width() - w + kPanelDepth - s.width(), (screen.height() - h) / 2);
        break;
    case EdgeLeft:
        panel->move(tab->x() - panel->width(), panel->y());
        move(s.width() - kPanelDepth, (screen.height() - h) / 2);
        break;
    case EdgeTop:
        panel->move(panel->x(), tab->y() - s.height());
        move((screen.width() - w) / 2, s.height() - kPanelDepth);
        break;
    case EdgeBottom:
        move((screen.width() - w) / 2, screen.height() - tab->height() - s.height());
        break;
    default:
        break;
    }
}

QPoint KelvoBar::edgePlace(const QRect& screen, int code, int beyond) const
{
    const int w = width();
    const int h = height();
    switch (code) {
    case EdgeRight:
        return QPoint(screen.width() - w + beyond, (screen.height() - h) / 2);
    case EdgeLeft:
        return QPoint(-beyond, (screen.height() - h) / 2);
    case EdgeTop:
        return QPoint((screen.width() - w) / 2, -beyond);
    default:
        return QPoint((screen.width() - w) / 2, screen.height() - h + beyond);
    }
}

void KelvoBar::onScreenResize()
{
    if (position < EdgeRight || position > EdgeBottom)
        return;
    const int beyond = ui->pBtnOpenClose->isChecked() ? kPanelDepth : 0;
    move(edgePlace(PrimaryScreen::geometry(), position, beyond));
}

void KelvoBar::onShowForeground(bool on)
{
    Qt::WindowFlags flags = windowFlagsBase;
    if (on)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    settings.setValue(QLatin1String(kShowForeground), on);
    show();
}

// ---- Starting programs ----

void KelvoBar::onKelvoConfig()
{
    launch(configExeName, kConfigPath);
}

void KelvoBar::onKelvoMonitor()
{
    launch(monitorExeName, kMonitorPath);
}

void KelvoBar::onKelvoAnalyzer()
{
    launch(analyzerExeName, kAnalyzerPath);
}

void KelvoBar::onFusion()
{
    launch(fusionExeName, kFusionPath);
}

bool KelvoBar::raiseRunningWindow(const QString& baseName)
{
    if (!desktopWindows)
        return false;
    for (quint64 window : desktopWindows->topLevelWindows()) {
        const qint64 processId = desktopWindows->processOf(window);
        const QString module = processId > 0 ? desktopWindows->moduleFileName(processId) : QString();
        if (module.isEmpty())
            continue;
        if (isProgramFile(module, baseName) && desktopWindows->isVisible(window)) {
            desktopWindows->showNoActivate(window);
            desktopWindows->bringToForeground(window);
            return true;
        }
    }
    return false;
}

void KelvoBar::launch(const QString& baseName, const char* pathValue)
{
    if (raiseRunningWindow(baseName))
        return;
    settings.sync();
    const QString path = settings.value(QLatin1String(pathValue)).toString();
    // The stored path is the program itself, never parsed as a command line. The started program is
    // detached: the launcher keeps nothing of it, and it runs on when the launcher ends.
    if (!path.isEmpty())
        QProcess::startDetached(path, QStringList());
}

void KelvoBar::onKelvoNet()
{
    settings.sync();
    QDesktopServices::openUrl(QUrl(settings.value(QLatin1String(kNetPath)).toString(), QUrl::TolerantMode));
}

void KelvoBar::onRegistryChange()
{
    settings.sync();
    ui->pBtnKelvoPC->setEnabled(hasValue(kConfigPath));
    ui->pBtnKelvoMonitor->setEnabled(hasValue(kMonitorPath));
    ui->pBtnKelvoAnalyzer->setEnabled(hasValue(kAnalyzerPath));
    ui->pBtnFusion->setEnabled(hasValue(kFusionPath));
}

void KelvoBar::onApplySetting()
{
    onRegistryChange();
    ui->pBtnKelvoNet->setEnabled(hasValue(kNetPath));
}

// ---- Dialogs and language ----

void KelvoBar::onGoSetting()
{
    if (!settingsDialog) {
        settingsDialog = new Settings();
        connect(settingsDialog, SIGNAL(SettingsChanged()), this, SLOT(onApplySetting()));
    }
    settingsDialog->setSettings(&settings);
    settingsDialog->show();
}

void KelvoBar::onAbout()
{
    AboutDialog dialog;
    dialog.exec();
}

void KelvoBar::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    if (positionMenu)
        positionMenu->setTitle(tr("DCT_MOT_POSITION"));
}
