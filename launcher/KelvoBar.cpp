/*
 * Runs the launcher's bar: a tab and a panel of launch buttons docked to one edge of the primary
 * screen, with a tray menu. The constructor builds everything for the right edge, then docks to
 * the stored edge and starts the watcher. itsEdge says which layout stands, so dockTo rearranges
 * from it before changing it; the tab's checked state says whether the panel is folded.
 * itsButtons, itsBaseNames and kLaunchEntries share one row index. A store change reported by the
 * watcher or the settings window leads back to applyProgramPaths.
 */
#include "KelvoBar.h"

#include "AboutDialog.h"
#include "BarGeometry.h"
#include "DesktopWindows.h"
#include "LanguageMenu.h"
#include "LaunchButton.h"
#include "LauncherPaths.h"
#include "PrimaryScreen.h"
#include "ProgramStarter.h"
#include "Settings.h"
#include "X11DesktopWindows.h"
#include "X11WindowHints.h"
#include "ui_KelvoBar.h"

#include "framework/ThreadHandOver.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Names both the settings file and the key the watcher follows; the two must stay the same for
// changes to reach the bar.
const QString kKeyName = QStringLiteral("KelvoLauncher");
const char* const kLauncherIcon = ":/img/icones/kelvo3Icon.png";
// Holds a BarGeometry::Edge number, 0 to 3.
const char* const kPosition = "Position";
const char* const kShowForeground = "ShowForeground";
// Written as the web tool's address when the store has none.
const char* const kDefaultNetAddress = "http://localhost/KelvoNet";

// The launch buttons, in their order on the panel: the programs, found by their executable's base name and
// started from their stored path, and the web tool, opened at its stored address.
struct LaunchEntry {
    const char* buttonName;
    const char* icon;
    // The store's value holding the program's path or the web tool's address.
    const char* valueName;
    // Base name of the program's executable until a stored path names another; null for the web tool.
    const char* baseName;
    // The program's name, the button's tool tip.
    const char* programName;
};

// The row number ties this table to itsButtons, itsBaseNames and launch(row). Another row adds
// another button, and all of them then share the panel's length anew.
const LaunchEntry kLaunchEntries[] = {
    {"pBtnKelvoPC", ":/img/icones/kelvoconfig.png", "KelvoConfig_path", "kelvoconfig", "Kelvo Config"},
    {"pBtnKelvoMonitor", ":/img/icones/kelvoMonitorIcon.png", "KelvoMonitor_path", "kelvo3monitor", "Kelvo Monitor"},
    {"pBtnKelvoAnalyzer", ":/img/icones/kelvoAnalyzerIcon.png", "KelvoAnalyzer_path", "KelvoAnalyzer",
     "Kelvo Analyzer"},
    {"pBtnKelvoNet", ":/img/icones/kelvoNetIcon.png", "KelvoNet_path", nullptr, "Kelvo Net"},
    {"pBtnFusion", ":/img/icones/kelvoFusion.png", "KelvoFusion_path", "kelvofusion", "Kelvo Fusion"},
};

bool isWebTool(int row)
{
    return kLaunchEntries[row].baseName == nullptr;
}

// A stored path can start its program only when it names an executable file.
bool isLaunchable(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Directories usually carry the execute permission too, so isFile() is what rules them out.
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

// How the tab and the panel look on one edge. The corners rounded in the style sheets must match
// those that BarGeometry::visibleRegion rounds, 5 pixels and facing away from the edge, or the
// mask would not follow the drawn borders.
struct EdgeLook {
    const char* unfoldedIcon;
    const char* foldedIcon;
    const char* tabStyleSheet;
    const char* panelStyleSheet;
};

// Indexed by BarGeometry::Edge.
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
    // No gaps or margins: the 40 pixels of the tab and the 70 of the panel have to fill the bar's
    // depth of 110 exactly, as BarGeometry counts them.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The launch buttons share the panel's length on an edge: none reaches past the panel's end.
void sizeLaunchButtons(const QList<LaunchButton*>& buttons, int edge)
{
    for (LaunchButton* button : buttons)
        button->setFixedSize(BarGeometry::buttonSize(edge, buttons.size()));
}

// Whether an executable's full file name names the program with this base name ("name" or "name.exe").
bool isProgramFile(const QString& moduleFileName, const QString& baseName)
{
    // Without a slash lastIndexOf gives -1, and the whole text is the file name. The comparison is
    // case-sensitive: "/opt/tools/monitor" and "/opt/tools/monitor.exe" match the base name
    // "monitor", "/opt/tools/Monitor" does not. An empty base name, as the web tool has, matches
    // nothing.
    const QString fileName = moduleFileName.mid(moduleFileName.lastIndexOf(QLatin1Char('/')) + 1);
    return !baseName.isEmpty() && (fileName == baseName || fileName == baseName + QStringLiteral(".exe"));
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
    // A function-local static is initialised once, so further bars do not register the resources
    // again.
    static const int registered = registerLauncherResources();
    (void)registered;
}

KelvoBar::KelvoBar(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(new Ui::KelvoBar),
      itsTrayIcon(nullptr),
      itsSettings(LauncherPaths::keyFile(kKeyName), QSettings::IniFormat),
      itsSlide(nullptr),
      itsSettingsDialog(nullptr),
      itsLanguageMenu(nullptr),
      itsWindowFlags(flags | Qt::Tool | Qt::FramelessWindowHint),
      itsEdge(BarGeometry::Right),
      itsTabLayout(nullptr),
      itsTabSpacer1(nullptr),
      itsTabSpacer2(nullptr),
      itsPositionMenu(nullptr),
      itsPositionGroup(nullptr),
      itsWatcher(kKeyName),
      itsTrayMenu(nullptr),
      itsDesktopWindows(new X11DesktopWindows)
{
    // Comes first, since the icons below are read from ":/img" resource paths.
    initLauncherResources();
    ui->setupUi(this);
    setWindowIcon(QIcon(QLatin1String(kLauncherIcon)));
    addLaunchButtons();

    itsLanguageMenu = new LanguageMenu(this);

    // Created without a parent, so the destructor deletes it. The animation writes the panel's
    // size itself; onMoving then moves the bar to match.
    itsSlide = new QPropertyAnimation(ui->wdgBtnContainer, "size");
    itsSlide->setDuration(150);
    itsSlide->setLoopCount(1);
    connect(itsSlide, &QVariantAnimation::valueChanged, this, &KelvoBar::onMoving);

    // Any change of the screens' geometry, or of which screen is the primary one, moves the bar.
    auto followScreen = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &KelvoBar::onScreenResize);
    };
    for (QScreen* screen : QGuiApplication::screens())
        followScreen(screen);
    // A screen added later needs its own geometryChanged connection, besides the move for the new
    // arrangement.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, followScreen](QScreen* screen) {
        followScreen(screen);
        onScreenResize();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &KelvoBar::onScreenResize);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &KelvoBar::onScreenResize);

    // The right edge is the starting state that itsEdge names. dockTo sets no sizes when the
    // stored edge is the right one too, so they have to be set here.
    setFixedSize(BarGeometry::barSize(BarGeometry::Right));
    ui->pBtnOpenClose->setFixedSize(BarGeometry::tabSize(BarGeometry::Right));
    move(BarGeometry::dockedRect(PrimaryScreen::geometry(), BarGeometry::Right, false).topLeft());

    // Lets the desktop show through the half-transparent colours of the style sheets; without a
    // compositor, updateMask cuts out the shape instead.
    setAttribute(Qt::WA_TranslucentBackground);
    // The bar is a tool window that the pointer passes over without activating it: its buttons' tool tips
    // name their programs all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    itsTrayIcon = new QSystemTrayIcon(QIcon(QLatin1String(kLauncherIcon)), this);
    // Has no parent, and setContextMenu does not take ownership, so the destructor deletes it.
    itsTrayMenu = new QMenu();

    itsPositionMenu = new QMenu(this);
    itsPositionMenu->setTitle(tr("DCT_MOT_POSITION"));

    // The group is exclusive: checking one position unchecks the others.
    itsPositionGroup = new QActionGroup(this);
    itsPositionGroup->addAction(ui->actionTopPos);
    itsPositionGroup->addAction(ui->actionLeftPos);
    itsPositionGroup->addAction(ui->actionRightPos);
    itsPositionGroup->addAction(ui->actionBottomPos);
    ui->actionRightPos->setChecked(true);

    itsPositionMenu->addAction(ui->actionTopPos);
    itsPositionMenu->addAction(ui->actionBottomPos);
    itsPositionMenu->addAction(ui->actionLeftPos);
    itsPositionMenu->addAction(ui->actionRightPos);

    // triggered reports the user's choice and not a setChecked call, so checking a position in
    // code does not dock the bar.
    connect(ui->actionLeftPos, &QAction::triggered, this, &KelvoBar::onSetLeftPos);
    connect(ui->actionRightPos, &QAction::triggered, this, &KelvoBar::onSetRightPos);
    connect(ui->actionTopPos, &QAction::triggered, this, &KelvoBar::onSetTopPos);
    connect(ui->actionBottomPos, &QAction::triggered, this, &KelvoBar::onSetBottomPos);
    connect(ui->actionAbout, &QAction::triggered, this, &KelvoBar::onAbout);

    itsTrayMenu->addAction(ui->actionSettings);
    itsTrayMenu->addMenu(itsPositionMenu);
    itsTrayMenu->addMenu(itsLanguageMenu);
    itsTrayMenu->addAction(ui->actionShowForeground);
    itsTrayMenu->addAction(ui->actionAbout);
    itsTrayMenu->addAction(ui->actionClose);
    connect(ui->actionClose, &QAction::triggered, qApp, &QCoreApplication::quit);
    connect(ui->actionSettings, &QAction::triggered, this, &KelvoBar::onGoSetting);
    // toggled, unlike triggered, also reports setChecked, so applying the stored choice further
    // down runs onShowForeground when it changes the action's state.
    connect(ui->actionShowForeground, &QAction::toggled, this, &KelvoBar::onShowForeground);

    itsTrayIcon->setContextMenu(itsTrayMenu);
    // The menu holds the pointer while it is open: a button it left keeps no grown icon.
    connect(itsTrayMenu, &QMenu::aboutToHide, this, [this] {
        for (LaunchButton* button : qAsConst(itsButtons))
            button->settle();
    });
    itsTrayIcon->setVisible(true);

    // clicked passes the tab's new checked state, which onVisibilityChange takes as folded.
    connect(ui->pBtnOpenClose, &QAbstractButton::clicked, this, &KelvoBar::onVisibilityChange);

    // A program's button is disabled while the store names no program file for it; the web tool gets an
    // address.
    applyProgramPaths();
    for (int row = 0; row < itsButtons.size(); ++row) {
        const char* const valueName = kLaunchEntries[row].valueName;
        // An address already stored is kept. Writing the default also makes hasValue true for
        // onApplySetting, which would otherwise disable the button.
        if (isWebTool(row) && !hasValue(valueName)) {
            itsSettings.setValue(QLatin1String(valueName), QLatin1String(kDefaultNetAddress));
            itsButtons[row]->setEnabled(true);
        }
    }

    setEdgeStyleSheets(BarGeometry::Right);
    // The shape follows the tab and the panel wherever docking and sliding put them. The filter also
    // brings a right click on any of the bar's widgets to the bar.
    ui->pBtnOpenClose->installEventFilter(this);
    ui->wdgBtnContainer->installEventFilter(this);

    bool isNumber = false;
    // A missing or unreadable value fails the conversion and is replaced by 0, the right edge; 2
    // docks the bar at the top; a number outside 0 to 3 matches neither branch, and the bar stays
    // on the right.
    const int storedEdge = itsSettings.value(QLatin1String(kPosition)).toInt(&isNumber);
    if (!isNumber) {
        itsSettings.setValue(QLatin1String(kPosition), static_cast<int>(BarGeometry::Right));
        ui->actionRightPos->setChecked(true);
    } else if (BarGeometry::isEdge(storedEdge)) {
        dockTo(storedEdge);
        edgeAction(storedEdge)->setChecked(true);
    }

    // The first start writes the default, so that the value read next exists; later starts find
    // the user's choice and leave it alone.
    if (!itsSettings.childKeys().contains(QLatin1String(kShowForeground)))
        itsSettings.setValue(QLatin1String(kShowForeground), true);
    const bool showForeground = itsSettings.value(QLatin1String(kShowForeground)).toBool();
    if (showForeground)
        itsWindowFlags |= Qt::WindowStaysOnTopHint;
    else
        itsWindowFlags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(itsWindowFlags);
    ui->actionShowForeground->setChecked(showForeground);

    // Connected before the thread starts, so that no change is missed. A signal emitted in another
    // thread is queued to the bar's own, where the buttons may be touched.
    connect(&itsWatcher, &RegistryWatcher::keyChange, this, &KelvoBar::onRegistryChange);
    // The store's file must exist before the watch starts.
    itsSettings.sync();
    itsWatcher.start(QThread::InheritPriority);
}

KelvoBar::~KelvoBar()
{
    // The thread has to end before the objects its signal leads to are deleted.
    itsWatcher.stop();
    ThreadHandOver::join(itsWatcher);
    delete itsPositionMenu;
    delete itsTrayIcon;
    // Frees the struct of pointers alone; the widgets are children of the bar and go with
    // QWidget's destructor.
    delete ui;
    delete itsTrayMenu;
    delete itsSlide;
    delete itsSettingsDialog;
    // While the tab row exists, its layout owns both spacers. After a return to a side edge the
    // second spacer is kept but lies in no layout, so it is freed here; on a bar that was never at
    // the top or bottom it is null.
    if (!itsTabLayout)
        delete itsTabSpacer2;
}

QString KelvoBar::executableBaseName(const QString& path)
{
    // Accepts both kinds of separator. For "C:\Tools\Monitor.exe" start is 9 and end is 16, which
    // gives "Monitor". For "/a.exe/tool" the ".exe" lies before start, so the difference is
    // negative and the whole file name "tool" is returned, as it is when there is no ".exe" at
    // all.
    const int start = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
    const int end = path.lastIndexOf(QLatin1String(".exe"), -1, Qt::CaseSensitive);
    return end - start < 0 ? path.mid(start) : path.mid(start, end - start);
}

void KelvoBar::setDesktopWindows(std::unique_ptr<DesktopWindows> windows)
{
    // Takes ownership and frees the previous object. Null is allowed: raiseRunningWindow then
    // reports no running window.
    itsDesktopWindows = std::move(windows);
}

bool KelvoBar::hasValue(const char* name)
{
    // A missing value reads as an empty text, so missing and empty count the same.
    return !itsSettings.value(QLatin1String(name)).toString().isEmpty();
}

// The panel's buttons, one per row of the table, each one launch button deep.
void KelvoBar::addLaunchButtons()
{
    for (int row = 0; row < static_cast<int>(std::size(kLaunchEntries)); ++row) {
        const LaunchEntry& entry = kLaunchEntries[row];
        auto* button = new LaunchButton(ui->wdgBtnContainer);
        button->setObjectName(QLatin1String(entry.buttonName));
        button->setToolTip(QLatin1String(entry.programName));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QIcon icon;
        icon.addFile(QLatin1String(entry.icon), QSize(), QIcon::Normal, QIcon::Off);
        button->setIcon(icon);
        button->setIconSize(QSize(50, 50));
        button->setFlat(true);
        button->setProperty("pBtnType", QStringLiteral("appLauncher"));
        ui->verticalLayout->addWidget(button);
        // The row is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QAbstractButton::clicked, this, [this, row] { launch(row); });
        button->installEventFilter(this);
        itsButtons << button;
        // Appended in step with itsButtons, so both lists take the same row; the web tool's entry
        // stays empty.
        itsBaseNames << (entry.baseName ? QLatin1String(entry.baseName) : QString());
    }
    // Sized after the loop, since each button's share depends on how many there are.
    sizeLaunchButtons(itsButtons, BarGeometry::Right);
}

// ---- Docking and sliding ----

void KelvoBar::setEdgeStyleSheets(int edge)
{
    // The edge indexes the table unchecked, so it must be 0 to 3.
    ui->pBtnOpenClose->setStyleSheet(QLatin1String(kEdgeLooks[edge].tabStyleSheet));
    ui->wdgBtnContainer->setStyleSheet(QLatin1String(kEdgeLooks[edge].panelStyleSheet));
}

QAction* KelvoBar::edgeAction(int edge) const
{
    // In the order of BarGeometry::Edge, which differs from the order in the menu.
    QAction* const actions[] = {ui->actionRightPos, ui->actionLeftPos, ui->actionTopPos, ui->actionBottomPos};
    return actions[edge];
}

void KelvoBar::onSetRightPos()
{
    dockTo(BarGeometry::Right);
}

void KelvoBar::onSetLeftPos()
{
    dockTo(BarGeometry::Left);
}

void KelvoBar::onSetTopPos()
{
    dockTo(BarGeometry::Top);
}

void KelvoBar::onSetBottomPos()
{
    dockTo(BarGeometry::Bottom);
}

// Docks the bar unfolded to an edge: sets the tab's icon, rearranges the layouts from those of
// itsEdge, then styles, moves, stores and reshapes. The edge must be 0 to 3, as the tables are
// indexed with it; the constructor checks the stored number with isEdge first.
void KelvoBar::dockTo(int edge)
{
    const EdgeLook& look = kEdgeLooks[edge];
    QIcon icon;
    icon.addFile(QLatin1String(look.unfoldedIcon), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QLatin1String(look.unfoldedIcon), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(QLatin1String(look.foldedIcon), QSize(), QIcon::Active, QIcon::On);
    ui->pBtnOpenClose->setIcon(icon);
    // setChecked does not emit clicked, so unfolding here starts no slide.
    ui->pBtnOpenClose->setChecked(false);

    const bool toTopOrBottom = BarGeometry::isTopOrBottom(edge);
    const bool onTopOrBottom = BarGeometry::isTopOrBottom(itsEdge);
    // Between a side edge and the top or bottom the layouts are rebuilt; between opposite edges
    // one widget changes its place. Right to left, for example, takes the tab out of (tab, panel)
    // and appends it, which gives (panel, tab). Docking to the present edge matches no branch and
    // keeps the arrangement.
    if (toTopOrBottom && !onTopOrBottom) {
        rebuildForHorizontalEdge(edge);
    } else if (edge == BarGeometry::Bottom && itsEdge == BarGeometry::Top) {
        ui->verticalLayout->removeWidget(ui->wdgBtnContainer);
        ui->verticalLayout->addWidget(ui->wdgBtnContainer);
    } else if (edge == BarGeometry::Top && itsEdge == BarGeometry::Bottom) {
        ui->verticalLayout->removeWidget(ui->wdgBtnContainer);
        ui->verticalLayout->insertWidget(0, ui->wdgBtnContainer);
    } else if (edge == BarGeometry::Right && itsEdge == BarGeometry::Left) {
        ui->horizontalLayout->removeWidget(ui->pBtnOpenClose);
        ui->horizontalLayout->insertWidget(0, ui->pBtnOpenClose);
    } else if (edge == BarGeometry::Left && itsEdge == BarGeometry::Right) {
        ui->horizontalLayout->removeWidget(ui->pBtnOpenClose);
        ui->horizontalLayout->addWidget(ui->pBtnOpenClose);
    } else if (!toTopOrBottom && onTopOrBottom) {
        rebuildForVerticalEdge(edge);
    }

    setEdgeStyleSheets(edge);
    move(BarGeometry::dockedRect(PrimaryScreen::geometry(), edge, false).topLeft());

    // Set after the rearranging, which needs the old edge, and before updateMask, which rounds the
    // corners by the new one.
    itsEdge = edge;
    itsSettings.setValue(QLatin1String(kPosition), edge);
    updateMask();
}

// Turns the side arrangement round. On a side edge horizontalLayout lays out the bar and
// verticalLayout the buttons in the panel; afterwards verticalLayout lays out the bar, with the
// panel and a row for the tab, and horizontalLayout holds the buttons.
void KelvoBar::rebuildForHorizontalEdge(int edge)
{
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;

    ui->horizontalLayout->removeWidget(tab);
    ui->horizontalLayout->removeWidget(panel);
    for (QWidget* button : qAsConst(itsButtons))
        ui->verticalLayout->removeWidget(button);
    // A widget can have one layout at a time, so the old ones must be gone before the new ones are
    // installed. Deleting a layout does not delete its widgets.
    delete ui->verticalLayout;
    delete ui->horizontalLayout;

    ui->verticalLayout = new QVBoxLayout(this);
    prepareLayout(ui->verticalLayout, "verticalLayout");
    ui->horizontalLayout = new QHBoxLayout(panel);
    prepareLayout(ui->horizontalLayout, "horizontalLayout");

    if (!itsTabLayout) {
        itsTabLayout = new QHBoxLayout();
        prepareLayout(itsTabLayout, "tabLayout");
    }
    if (!itsTabSpacer1)
        itsTabSpacer1 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // May be left over from an earlier stay at the top or bottom, and is then used again.
    if (!itsTabSpacer2)
        itsTabSpacer2 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    setFixedSize(BarGeometry::barSize(edge));
    tab->setFixedSize(BarGeometry::tabSize(edge));
    panel->resize(280, 70);
    sizeLaunchButtons(itsButtons, edge);

    for (QWidget* button : qAsConst(itsButtons))
        ui->horizontalLayout->addWidget(button);

    // The panel has to touch the screen's edge: at the bottom it comes after the tab's row, at the
    // top before it.
    if (edge == BarGeometry::Bottom) {
        ui->verticalLayout->addLayout(itsTabLayout);
        ui->verticalLayout->addWidget(panel);
    } else {
        ui->verticalLayout->addWidget(panel);
        ui->verticalLayout->addLayout(itsTabLayout);
    }

    // The layout takes ownership of the spacers. Expanding alike, they centre the 100-pixel tab in
    // the bar's 320 with 110 on either side.
    itsTabLayout->addItem(itsTabSpacer1);
    itsTabLayout->addWidget(tab);
    itsTabLayout->addItem(itsTabSpacer2);
}

// The way back from rebuildForHorizontalEdge: the bar gets a horizontal layout again, the panel a
// vertical one, and the row that centred the tab is dissolved.
void KelvoBar::rebuildForVerticalEdge(int edge)
{
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;

    ui->verticalLayout->removeWidget(panel);
    ui->verticalLayout->removeItem(itsTabLayout);
    for (QWidget* button : qAsConst(itsButtons))
        ui->horizontalLayout->removeWidget(button);
    // The spacers are taken out before the row is deleted, because a box layout deletes the items
    // it still holds: the first would be deleted twice, and the pointer to the second, kept for
    // the next rebuild, would dangle.
    itsTabLayout->removeWidget(tab);
    itsTabLayout->removeItem(itsTabSpacer1);
    itsTabLayout->removeItem(itsTabSpacer2);

    delete itsTabLayout;
    // Null makes rebuildForHorizontalEdge create the row anew and tells the destructor that no
    // layout owns the second spacer.
    itsTabLayout = nullptr;
    delete itsTabSpacer1;
    itsTabSpacer1 = nullptr;

    delete ui->verticalLayout;
    delete ui->horizontalLayout;
    ui->verticalLayout = new QVBoxLayout(panel);
    prepareLayout(ui->verticalLayout, "verticalLayout");
    ui->horizontalLayout = new QHBoxLayout(this);
    prepareLayout(ui->horizontalLayout, "horizontalLayout");

    tab->setFixedSize(BarGeometry::tabSize(edge));
    setFixedSize(BarGeometry::barSize(edge));
    sizeLaunchButtons(itsButtons, edge);

    for (QWidget* button : qAsConst(itsButtons))
        ui->verticalLayout->addWidget(button);

    if (edge == BarGeometry::Right) {
        ui->horizontalLayout->addWidget(tab);
        ui->horizontalLayout->addWidget(panel);
    } else {
        ui->horizontalLayout->addWidget(panel);
        ui->horizontalLayout->addWidget(tab);
    }
}

void KelvoBar::onVisibilityChange(bool folded)
{
    // The slide runs from the opposite full size to the wanted one: folding on the right edge goes
    // from 70x320 to 0x320, unfolding the other way. A click during a slide starts over from that
    // full size.
    itsSlide->stop();
    if (BarGeometry::isEdge(itsEdge)) {
        itsSlide->setStartValue(BarGeometry::panelSize(itsEdge, !folded));
        itsSlide->setEndValue(BarGeometry::panelSize(itsEdge, folded));
    }
    itsSlide->start();
}

void KelvoBar::onMoving(QVariant size)
{
    if (!BarGeometry::isEdge(itsEdge))
        return;
    const QSize panelSize = size.toSize();
    // On the left and top edges the panel lies before the tab: as it shrinks, it is kept against the tab.
    QWidget* tab = ui->pBtnOpenClose;
    QWidget* panel = ui->wdgBtnContainer;
    // The animation has set the panel's new size before valueChanged arrives, so width() is
    // current. On the left, with the tab at x = 70 and the panel 30 wide, the panel moves to 40
    // while slideRect puts the bar 40 pixels beyond the edge: the panel starts exactly at the
    // screen's edge.
    if (itsEdge == BarGeometry::Left)
        panel->move(tab->x() - panel->width(), panel->y());
    else if (itsEdge == BarGeometry::Top)
        panel->move(panel->x(), tab->y() - panelSize.height());
    move(BarGeometry::slideRect(PrimaryScreen::geometry(), itsEdge, panelSize).topLeft());
}

void KelvoBar::onScreenResize()
{
    if (!BarGeometry::isEdge(itsEdge))
        return;
    // The tab's checked state decides the position, so a folded bar stays folded on the new
    // geometry.
    move(BarGeometry::dockedRect(PrimaryScreen::geometry(), itsEdge, ui->pBtnOpenClose->isChecked()).topLeft());
}

void KelvoBar::onShowForeground(bool on)
{
    // itsWindowFlags itself stays as the constructor left it; the hint is set or cleared outright
    // in the copy, so its earlier state does not matter.
    Qt::WindowFlags flags = itsWindowFlags;
    if (on)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // The new native window is made where Qt last noted the old one, which can be the screen's corner while
    // the bar stands at its edge (seen on a busy machine): the bar goes back to its edge.
    onScreenResize();
    itsSettings.setValue(QLatin1String(kShowForeground), on);
    // setWindowFlags hides the widget, so it has to be shown again; showEvent then gives the new
    // native window its hints and shape.
    show();
}

// ---- Starting programs ----

bool KelvoBar::raiseRunningWindow(const QString& baseName)
{
    if (!itsDesktopWindows)
        return false;
    // The first visible window of the program, in the desktop's order, wins. Hidden ones are
    // passed over, so a program that has hidden windows alone counts as not running.
    for (quint64 window : itsDesktopWindows->topLevelWindows()) {
        const qint64 processId = itsDesktopWindows->processOf(window);
        // An unknown process, reported as 0, has no file to ask for; the empty name then skips the
        // window.
        const QString module = processId > 0 ? itsDesktopWindows->moduleFileName(processId) : QString();
        if (module.isEmpty())
            continue;
        if (isProgramFile(module, baseName) && itsDesktopWindows->isVisible(window)) {
            // A minimised window counts as visible too, so it is restored before it is raised.
            itsDesktopWindows->showNoActivate(window);
            itsDesktopWindows->bringToForeground(window);
            return true;
        }
    }
    return false;
}

void KelvoBar::launch(int row)
{
    const QLatin1String valueName(kLaunchEntries[row].valueName);
    if (isWebTool(row)) {
        // Rereads the store, so that an address another process has written is the one opened.
        itsSettings.sync();
        QDesktopServices::openUrl(QUrl(itsSettings.value(valueName).toString(), QUrl::TolerantMode));
        return;
    }
    // A running program is raised instead of started a second time. With "/opt/tools/monitor"
    // stored, the base name is "monitor", and a visible window of that executable ends the launch
    // here.
    if (raiseRunningWindow(itsBaseNames[row]))
        return;
    itsSettings.sync();
    const QString path = itsSettings.value(valueName).toString();
    // The stored path is the program itself, never parsed as a command line. The started program is
    // detached: the launcher keeps nothing of it, and it runs on when the launcher ends.
    if (path.isEmpty())
        return;
    QString reason;
    if (!ProgramStarter::startDetached(path, &reason))
        qWarning().noquote() << QStringLiteral("KelvoBar: cannot start \"%1\": %2").arg(path, reason);
}

void KelvoBar::applyProgramPaths()
{
    for (int row = 0; row < itsButtons.size(); ++row) {
        if (isWebTool(row))
            continue;
        const QString path = itsSettings.value(QLatin1String(kLaunchEntries[row].valueName)).toString();
        // A stored path changes which program counts as running: "/opt/tools/monitor2" gives
        // "monitor2", and an emptied path brings the table's name back. The button is judged apart
        // from this: a path to a removed file still sets the base name, but disables the button.
        itsBaseNames[row] = path.isEmpty() ? QLatin1String(kLaunchEntries[row].baseName) : executableBaseName(path);
        const bool installed = isLaunchable(path);
        itsButtons[row]->setEnabled(installed);
        itsButtons[row]->setToolTip(launchToolTip(QLatin1String(kLaunchEntries[row].programName), installed));
    }
}

QString KelvoBar::launchToolTip(const QString& programName, bool installed)
{
    // arg() puts the program's name in place of the %1 in the translated text.
    return installed ? programName : tr("DCT_MOT_PERCENT1_NOT_INSTALLED").arg(programName);
}

// Only the programs' buttons follow the store; the web tool's follows the settings window.
void KelvoBar::onRegistryChange()
{
    itsSettings.sync();
    applyProgramPaths();
}

void KelvoBar::onApplySetting()
{
    // Refreshes the programs' buttons first; the loop then does what onRegistryChange leaves out
    // and enables the web tool while its address is not empty.
    onRegistryChange();
    for (int row = 0; row < itsButtons.size(); ++row)
        if (isWebTool(row))
            itsButtons[row]->setEnabled(hasValue(kLaunchEntries[row].valueName));
}

// ---- Dialogs and language ----

void KelvoBar::onGoSetting()
{
    // Made at the first use and kept, so the signal is connected once and one change is not
    // applied several times.
    if (!itsSettingsDialog) {
        itsSettingsDialog = new Settings();
        connect(itsSettingsDialog, &Settings::SettingsChanged, this, &KelvoBar::onApplySetting);
    }
    // The window is given a pointer to the bar's own store, which stays valid because the
    // destructor deletes the window before its members go.
    itsSettingsDialog->setSettings(&itsSettings);
    itsSettingsDialog->show();
}

void KelvoBar::onAbout()
{
    AboutDialog dialog;
    // Runs a nested event loop until the dialog is hidden, so the local object lives as long as it
    // is on the screen.
    dialog.exec();
}

void KelvoBar::closeEvent(QCloseEvent* event)
{
    // A hidden bar would go on holding the single-instance lock with no way back to it.
    event->accept();
    // Quits the application by the same path as the menu's entry.
    ui->actionClose->trigger();
}

void KelvoBar::contextMenuEvent(QContextMenuEvent* event)
{
    // popup returns at once, unlike exec. Right clicks on the filtered child widgets arrive here
    // through eventFilter.
    itsTrayMenu->popup(event->globalPos());
    event->accept();
}

void KelvoBar::showEvent(QShowEvent* event)
{
    // Changing the window flags makes a new native window: the hints go with each showing.
    if (!event->spontaneous())
        X11WindowHints::keepOnAllWorkspacesOutOfTaskLists(winId());
    // Decided anew at each showing, as a compositor may have started or stopped since the last
    // one.
    updateMask();
    QWidget::showEvent(event);
}

bool KelvoBar::eventFilter(QObject* watched, QEvent* event)
{
    // Moves and resizes of the tab and panel are just observed and travel on to the widget,
    // whereas a context menu event is consumed, so that it is not handled a second time.
    const bool shapesTheBar = watched == ui->pBtnOpenClose || watched == ui->wdgBtnContainer;
    if (shapesTheBar && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        updateMask();
    } else if (event->type() == QEvent::ContextMenu) {
        // A disabled button would swallow the right click meant for the bar.
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KelvoBar::updateMask()
{
    // With a compositor the translucent background shows the shape, and a mask set earlier is
    // dropped. Without one, the mask cuts the window down to the tab and the panel, whose
    // geometries are already in the bar's coordinates.
    if (X11WindowHints::compositorRuns()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    setMask(BarGeometry::visibleRegion(itsEdge, ui->pBtnOpenClose->geometry(), ui->wdgBtnContainer->geometry()));
}

void KelvoBar::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Null until the constructor has made the menu, so a language change before that passes it by.
    if (itsPositionMenu)
        itsPositionMenu->setTitle(tr("DCT_MOT_POSITION"));
    // The launch buttons are made in code and not in the form, so retranslateUi leaves them out;
    // their translated tool tips are rebuilt here.
    applyProgramPaths();
}
