// The configuration window's form and its meta-object: the widget tree with the object names, classes, parents,
// dictionary keys, style classes and start states the window's code and the style sheet rely on; a language
// change that sets the texts and style classes again without losing what the window shows; the slot and signal
// signatures that connections made by text depend on.
#include "DatasFixture.h"
#include "TransferSingletons.h"

#include "berth/berthDiscovery.h"
#include "discovery/ConfWindow.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/NetworkControllerScanWidget.h"
#include "discovery/TamselControllerScanWidget.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>

namespace confwindowformtest {

// The text a form widget shows: a label's or a button's text, a group box's title.
QString shownText(QWidget* w)
{
    // The three casts cover unrelated Qt classes, so their order does not matter. Push buttons and
    // check boxes both come through QAbstractButton.
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    // Stacks, spin boxes, combo boxes, line edits and plain pages end here. A null string equals
    // an empty one, so their table rows with an empty key pass, and what a line edit or combo box
    // holds is not compared.
    return QString();
}

// Lists the signatures of one kind that the class itself declares. Starting at methodOffset()
// leaves out what QDialog, QWidget and QObject bring, such as accept(). The signatures are
// normalized, so a const QString& parameter reads as QString, and the return type is not part of
// them.
QStringList methods(const QMetaObject* meta, QMetaMethod::MethodType type)
{
    QStringList signatures;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == type)
            signatures << QString::fromLatin1(meta->method(i).methodSignature());
    return signatures;
}

// Gives each test a fresh window that is never shown by the fixture. Tests therefore ask
// isHidden(), which tells an explicit hide, since isVisible() would be false for every child of an
// unshown window.
class ConfWindowFormTest : public DatasFixture {
protected:
    // The base fixture and the settings come first and the window last, so the window is built
    // over loaded data; TearDown takes them apart in the opposite direction.
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        Settings::getInstance()->load();
        window = std::make_unique<ConfWindow>(nullptr, nullptr);
        f = window->form();
    }
    void TearDown() override
    {
        // The window goes before the singletons and the database. From here on f dangles, as the
        // form belongs to the window.
        window.reset();
        apptest::deleteTransferSingletons();
        Settings::deleteInstance();
        DatasFixture::TearDown();
    }
    // Searches the whole tree below the window and gives null when no descendant has that name, so
    // a caller that is not sure of the name has to check before using the result.
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }

    std::unique_ptr<ConfWindow> window;
    // Borrowed from the window, valid only as long as the window lives.
    ConfWindowForm* f = nullptr;
};

// One expected widget. The strings are compared exactly, so the spelling of a name here has to be
// the spelling in the form, "lblIPAddres" included.
struct Row {
    const char* name;
    const char* className;
    // The parent's object name, with "confWindow" standing for the window itself and a stack's
    // inner container skipped.
    const char* parent;
    // Passed through translate() before the comparison. Literal texts such as "0" and "..." are
    // written here as they are, since a text without a translation comes back unchanged.
    const char* key; // the dictionary key shown, "" for none
    const char* property; // the style property, null for none
    // Read only when property is set.
    const char* style;
};

// Shared by the tree test and the language test: the first compares every column, the second wipes
// and rechecks only the rows with a style property. A new styled widget gets both checks from one
// row. The label for a refused address has no row; the language test looks at it directly.
const Row kTree[] = {
    {"groupBox", "QGroupBox", "confWindow", "", nullptr, nullptr},
    {"lblFactory", "QLabel", "groupBox", "DCT_MOT_FACTORY", "lblType", "dialogLabel"},
    {"lblAssemblyLine", "QLabel", "groupBox", "DCT_MOT_ASSEMBLY_LINE", "lblType", "dialogLabel"},
    {"lblWorkingArea", "QLabel", "groupBox", "DCT_MOT_WORKING_AREA", "lblType", "dialogLabel"},
    {"cBoFactory", "QComboBox", "groupBox", "", nullptr, nullptr},
    {"cBoAssemblyLine", "QComboBox", "groupBox", "", nullptr, nullptr},
    {"cBoStation", "QComboBox", "groupBox", "", nullptr, nullptr},
    {"stkWdgMain", "QStackedWidget", "confWindow", "", nullptr, nullptr},
    {"pageControllers", "QWidget", "stkWdgMain", "", "wdgType", "dialogWidget"},
    {"groupBoxManual", "QGroupBox", "pageControllers", "DCT_MOT_MANUAL", nullptr, nullptr},
    {"lblResultNumber", "QLabel", "groupBoxManual", "DCT_MOT_NUMBER_OF_RESULTS", nullptr, nullptr},
    {"spBxNumberToLoad", "QSpinBox", "groupBoxManual", "", nullptr, nullptr},
    {"stkWdgInterface", "QStackedWidget", "groupBoxManual", "", nullptr, nullptr},
    {"pageDiscovery", "QWidget", "stkWdgInterface", "", "wdgType", "dialogWidget"},
    {"lblWarning", "QLabel", "pageDiscovery", "", nullptr, nullptr},
    {"lblStatus", "QLabel", "pageDiscovery", "", "lblType", "dialogLabel"},
    {"splitter", "QSplitter", "pageDiscovery", "", nullptr, nullptr},
    {"wdgNetworkControllerScan", "NetworkControllerScanWidget", "splitter", "", nullptr, nullptr},
    {"wdgTamselControllerScan", "TamselControllerScanWidget", "splitter", "", nullptr, nullptr},
    {"lblSelect", "QLabel", "pageDiscovery", "DCT_MOT_SELECT", "lblType", "dialogLabel"},
    {"lblSelectNumber", "QLabel", "pageDiscovery", "0", "lblType", "dialogLabel"},
    {"pBtnSelectAll", "QPushButton", "pageDiscovery", "DCT_MOT_SELECT_ALL", nullptr, nullptr},
    {"pBtnDeSelectAll", "QPushButton", "pageDiscovery", "DCT_MOT_UNSELECT_ALL", nullptr, nullptr},
    {"pBtnStartScan", "QPushButton", "pageDiscovery", "DCT_MOT_START_SCAN", "pBtnType", "DialogButton"},
    {"progressBar", "QProgressBar", "pageDiscovery", "", nullptr, nullptr},
    {"pBtnConnect", "QPushButton", "pageDiscovery", "DCT_MOT_CONNECTION", nullptr, nullptr},
    {"pBtnCancel", "QPushButton", "pageDiscovery", "DCT_MOT_EXIT", nullptr, nullptr},
    {"pageManual", "QWidget", "stkWdgInterface", "", "wdgType", "dialogWidget"},
    {"lblIPAddres", "QLabel", "pageManual", "DCT_MOT_IP_ADDRESS", "lblType", "dialogLabel"},
    {"lEdIPAddress", "QLineEdit", "pageManual", "", nullptr, nullptr},
    {"pBtnFromIPSelect", "QPushButton", "pageManual", "DCT_MOT_SELECT", nullptr, nullptr},
    {"pBtnCancelManual", "QPushButton", "pageManual", "DCT_MOT_EXIT", nullptr, nullptr},
    {"pageTamselManual", "QWidget", "stkWdgInterface", "", "wdgType", "dialogWidget"},
    {"lblCOMAddres", "QLabel", "pageTamselManual", "DCT_MOT_COM_PORT", "lblType", "dialogLabel"},
    {"lblGif", "QLabel", "pageTamselManual", "", nullptr, nullptr},
    {"cbxCOMPort", "QComboBox", "pageTamselManual", "", nullptr, nullptr},
    {"pBtnFromCOMSelect", "QPushButton", "pageTamselManual", "DCT_MOT_SELECT", nullptr, nullptr},
    {"pBtnCancelTamselManual", "QPushButton", "pageTamselManual", "DCT_MOT_EXIT", nullptr, nullptr},
    {"pageDataBase", "QWidget", "stkWdgMain", "", "wdgType", "dialogWidget"},
    {"groupBoxKelvo3DB", "QGroupBox", "pageDataBase", "DCT_MOT_IMPORT_KELVO3_DB", nullptr, nullptr},
    {"lblControllerType", "QLabel", "groupBoxKelvo3DB", "", nullptr, nullptr},
    {"lblControllerName", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_SYSTEM", nullptr, nullptr},
    {"lEdtController", "QLineEdit", "groupBoxKelvo3DB", "", nullptr, nullptr},
    {"lblResultsDB", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_KELVO3_DATABASE_DIRECTORY", "lblType",
     "minitransparentLabel"},
    {"lEdtDirectoryDB", "QLineEdit", "groupBoxKelvo3DB", "", nullptr, nullptr},
    {"pBtnBrowseDirectoryDB", "QPushButton", "groupBoxKelvo3DB", "...", nullptr, nullptr},
    {"lblResultsDBError", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_WRONG_RESULTS_DATABASE_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblNoControllerInfo", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_SYSTEM_INFO_MISSING", "lblType",
     "InfoFailedLabelText"},
    {"lblControllerNoIP", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_SYSTEM_HAS_NO_IP", "lblType", "InfoFailedLabelText"},
    {"chBxForceLoading", "QCheckBox", "groupBoxKelvo3DB", "DCT_MOT_FORCE_LOADING_CORRUPTED_DB", nullptr, nullptr},
    {"lblParamDBCorrupted", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_PARAMS_DATABASE_CORRUPTED_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblParamDBError", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_WRONG_PARAMS_DATABASE_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblResultsDBCorrupted", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_RESULTS_DATABASE_CORRUPTED_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblParamsDBNotFound", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_PARAMS_DATABASE_NOT_FOUND_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblResultsDBNotFound", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_RESULTS_DATABASE_NOT_FOUND_IN_ZIP_FILE", "lblType",
     "InfoFailedLabelText"},
    {"lblControllerInfoNotMatch", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_SYSTEM_INFO_DOES_NOT_MATCH", "lblType",
     "InfoFailedLabelText"},
    {"lblControllerWarning", "QLabel", "groupBoxKelvo3DB", "DCT_MOT_SYSTEM_EXIST_PARAMETERS_WILL_CHANGE", "lblType",
     "InfoLabelText"},
    {"pBtnOK", "QPushButton", "groupBoxKelvo3DB", "DCT_MOT_IMPORT", nullptr, nullptr},
    {"pBtnCancelDB", "QPushButton", "groupBoxKelvo3DB", "DCT_MOT_CANCEL", nullptr, nullptr},
};

// Walks the table against a newly built window, then checks what the table cannot hold: page
// order, tool tip, modality and start states.
TEST_F(ConfWindowFormTest, WidgetTreeNamesKeysAndStyleClasses)
{
    for (const Row& row : kTree) {
        QWidget* w = widget(row.name);
        // A missing widget ends the test here, because the lines below dereference it. The later
        // EXPECT checks let the loop go on, so one run reports all mismatches of the widgets
        // found.
        ASSERT_NE(w, nullptr) << row.name;
        // Compares the object's own class name, so a promoted widget replaced by its plain base
        // class fails, and so does a subclass with its own meta-object.
        EXPECT_STREQ(w->metaObject()->className(), row.className) << row.name;
        ASSERT_NE(w->parentWidget(), nullptr) << row.name;
        // A stacked widget's pages sit in its inner stack.
        QWidget* parent = w->parentWidget();
        // Climbs one level only: a widget nested in two unnamed containers would still be reported
        // under the wrong parent.
        if (parent->objectName() == QLatin1String("qt_stackwidget") || parent->objectName().isEmpty())
            parent = parent->parentWidget();
        // The window is recognised by pointer, so this comparison does not depend on its object
        // name.
        const QString parentName = parent == window.get() ? QStringLiteral("confWindow") : parent->objectName();
        EXPECT_EQ(parentName, QString::fromLatin1(row.parent)) << row.name;
        // Both sides go through the same look-up, so the check holds with or without a translator
        // installed: without one, a button keyed DCT_MOT_EXIT shows just that key and translate()
        // returns it too.
        EXPECT_EQ(shownText(w), QCoreApplication::translate("confWindow", row.key)) << row.name;
        if (row.property) {
            // A property that was never set reads as an empty string and fails here. Rows without
            // a property say nothing about the widget's style.
            EXPECT_EQ(w->property(row.property).toString(), QString::fromLatin1(row.style)) << row.name;
        }
    }
    // Page positions matter because pages are also told by index: the import tests expect index 1
    // of the main stack for the import page and 0 for the configuration page.
    EXPECT_EQ(f->stkWdgMain->widget(0), f->pageControllers);
    EXPECT_EQ(f->stkWdgMain->widget(1), f->pageDataBase);
    EXPECT_EQ(f->stkWdgInterface->widget(0), f->pageDiscovery);
    EXPECT_EQ(f->stkWdgInterface->widget(1), f->pageManual);
    EXPECT_EQ(f->stkWdgInterface->widget(2), f->pageTamselManual);
    // The warning label has no text of its own, so its message is checked through the tool tip,
    // which the table does not cover.
    EXPECT_EQ(f->lblWarning->toolTip(), QCoreApplication::translate("confWindow", "DCT_MOT_CONTROLLERS_HAVE_SAME_IP"));
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);

    // Start states.
    EXPECT_EQ(f->stkWdgMain->currentIndex(), 0);
    EXPECT_EQ(f->stkWdgInterface->currentIndex(), 0);
    // The selection buttons and Connect start disabled; a later test sees Connect enabled once
    // controllers are counted as selected.
    EXPECT_FALSE(f->pBtnSelectAll->isEnabled());
    EXPECT_FALSE(f->pBtnDeSelectAll->isEnabled());
    EXPECT_FALSE(f->pBtnConnect->isEnabled());
    EXPECT_EQ(f->progressBar->value(), 50);
    EXPECT_EQ(f->progressBar->format(), QStringLiteral("%p%"));
    EXPECT_EQ(f->spBxNumberToLoad->minimum(), 1);
    EXPECT_EQ(f->spBxNumberToLoad->maximum(), 1000000);
    // Both Select buttons keep a checked state, unlike Select all, which is a plain push button.
    EXPECT_TRUE(f->pBtnFromIPSelect->isCheckable());
    EXPECT_TRUE(f->pBtnFromCOMSelect->isCheckable());
    EXPECT_FALSE(f->pBtnSelectAll->isCheckable());
    EXPECT_TRUE(f->lEdtController->isReadOnly());
    EXPECT_EQ(f->lEdIPAddress->inputMask(), QString());
    EXPECT_EQ(f->lblControllerType->size(), QSize(50, 50));
    EXPECT_EQ(f->lblWarning->size(), QSize(20, 20));
    // The window hides what it shows only on demand.
    EXPECT_TRUE(f->lblWarning->isHidden());
    EXPECT_TRUE(f->progressBar->isHidden());
    EXPECT_TRUE(f->lblGif->isHidden());
    // Layouts are not widgets, so they cannot stand in the table and are looked up by name
    // separately.
    for (const char* layout : {"verticalLayout_4", "gridLayout", "hLayCtrlBt", "verticalLayout_9", "gridLayout_2"})
        EXPECT_NE(window->findChild<QLayout*>(QString::fromLatin1(layout)), nullptr) << layout;
    // The places' boxes keep no context menu; neither do the other fields.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu) << edit->objectName().toStdString();
}

// Puts the window in a state that differs from a new one, spoils what a language change has to
// restore, delivers the change, then checks that the spoiled parts are renewed and the state is
// kept.
TEST_F(ConfWindowFormTest, LanguageChangeSetsTextsAndStyleClassesAgainAndKeepsTheWindowsState)
{
    // Turns the selection count from its initial "0" into "2", so a retranslation that wrote the
    // form's start text back would be noticed.
    window->onControllerSelectedTamselCountChange(2);
    f->lblStatus->setText(QStringLiteral("3 found"));
    // An unfinished address, which makes the window show its refusal label; that label has to
    // survive the change with a text in it.
    f->lEdIPAddress->setText(QStringLiteral("10.0.0."));
    // A style sheet's classes wiped, as a stale form would have them.
    for (const Row& row : kTree)
        if (row.property)
            widget(row.name)->setProperty(row.property, QString());
    // No translation gives this title, so it can only disappear if the change sets the title
    // again.
    window->setWindowTitle(QStringLiteral("stale"));

    // Declared outside the condition because the removal at the end is compiled in both builds.
    // Removing a translator that was never installed does nothing.
    QTranslator english;
#ifdef KELVO_APP_QM
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    // Installing a translator posts the language change to every window.
    QCoreApplication::installTranslator(&english);
    // The test runs no event loop, so the posted events are delivered here by hand. The null
    // receiver means all objects, and the type keeps other posted events waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
#else
    // Without a translation file the event goes straight to this window and is handled before
    // sendEvent() returns. Texts stay as keys then, so the checks on English words are left to the
    // other build.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
#endif
    for (const Row& row : kTree)
        if (row.property) {
            EXPECT_EQ(widget(row.name)->property(row.property).toString(), QString::fromLatin1(row.style)) << row.name;
        }
#ifdef KELVO_APP_QM
    EXPECT_EQ(f->lblFactory->text(), QStringLiteral("Factory"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Configuration"));
    // With the translation loaded, a text that still starts with the key prefix would mean the
    // entry is missing or was not looked up.
    EXPECT_FALSE(f->lblIPAddressRefused->text().startsWith(QLatin1String("DCT_MOT")));
#endif
    EXPECT_NE(window->windowTitle(), QStringLiteral("stale"));
    // The count set before the change, not the "0" a new form shows.
    EXPECT_EQ(f->lblSelectNumber->text(), QStringLiteral("2"));
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("3 found"));
    // Asked with isHidden() since the window itself is not shown. The next line adds that the
    // label is not left visible but blank.
    EXPECT_FALSE(f->lblIPAddressRefused->isHidden());
    EXPECT_FALSE(f->lblIPAddressRefused->text().isEmpty());
    QCoreApplication::removeTranslator(&english);
}

// Needs neither a window nor a database, as the static meta-objects exist without any instance;
// hence a plain TEST.
TEST(ConfWindowMetaObject, SlotsAndSignalsInDeclarationOrder)
{
    EXPECT_EQ(methods(&ConfWindow::staticMetaObject, QMetaMethod::Signal), QStringList());
    // The lists are compared in order and in full, so adding, renaming, moving or removing a slot
    // fails here until the list follows.
    EXPECT_EQ(methods(&ConfWindow::staticMetaObject, QMetaMethod::Slot),
              QStringList({"onCOMSelection(int)",
                           "onCOMPortScanTerminated()",
                           "onAddBerth(berthInfo)",
                           "onSelectFactory(QString)",
                           "onSelectAssemblyLine(QString)",
                           "onSetManual(bool)",
                           "onSetTamselManual()",
                           "onCancel()",
                           "onStartConnection()",
                           "onLoadKelvo3Directory()",
                           "onEditKelvo3ZipFile()",
                           "onLoadKelvo3()",
                           "onControllerSelectedNetCountChange(int)",
                           "onControllerSelectedTamselCountChange(int)",
                           "newConfiguration(int,QStringList)",
                           "startGIFAnimation()",
                           "stopGIFAnimation()",
                           "loadKelvo3DB(QStringList)",
                           "startScan()",
                           "onChangeResultsNumber(int)",
                           "setIPAddress(QString)",
                           "getIPAddress()",
                           "onScanNetworkTerminated()",
                           "onScanTamselTerminated()"}));
    // The signature list does not tell return types, so a getter changed to return nothing would
    // still pass it. The index is -1 when the slot is absent, which the next line stops before
    // method() is asked.
    const int getter = ConfWindow::staticMetaObject.indexOfSlot("getIPAddress()");
    ASSERT_GE(getter, 0);
    EXPECT_EQ(ConfWindow::staticMetaObject.method(getter).returnType(), static_cast<int>(QMetaType::QString));

    // The signal carries the same text signature as the one the network list is connected by
    // below, so both can feed the window's count slots.
    EXPECT_EQ(methods(&TamselControllerScanWidget::staticMetaObject, QMetaMethod::Signal),
              QStringList({"sg_scanTerminated()", "sg_ControllerSelectedCountChange(int)"}));
    EXPECT_EQ(methods(&TamselControllerScanWidget::staticMetaObject, QMetaMethod::Slot),
              QStringList({"selectAll()", "unSelectAll()", "onAddBerth(berthInfo)", "onControllersSelected(int)",
                           "onBerthStatusChanged(berthInfo)"}));
}

// Connections made by text reach both lists' count signals the same way, the docking-station discovery's
// signals reach the window's and the list's slots, and the address comes back through an invocation.
TEST_F(ConfWindowFormTest, ConnectionsByTextReachTheSlots)
{
    // The two lists are of different classes, so both are cast to QWidget* to share one
    // initializer list. The signal is still found, because look-up by text uses the object's real
    // class at run time.
    for (QWidget* list :
         {static_cast<QWidget*>(f->wdgNetworkControllerScan), static_cast<QWidget*>(f->wdgTamselControllerScan)}) {
        QSignalSpy spy(list, SIGNAL(sg_ControllerSelectedCountChange(int)));
        ASSERT_TRUE(spy.isValid()) << list->objectName().toStdString();
    }
    // A second window receives the first one's signals, so what it shows can come only from the
    // connections made here.
    ConfWindow other(nullptr, nullptr);
    // A misspelled or changed signature still compiles and only makes connect() fail at run time,
    // so each result is asserted.
    ASSERT_TRUE(QObject::connect(f->wdgTamselControllerScan, SIGNAL(sg_ControllerSelectedCountChange(int)), &other,
                                 SLOT(onControllerSelectedTamselCountChange(int))));
    ASSERT_TRUE(QObject::connect(f->wdgNetworkControllerScan, SIGNAL(sg_ControllerSelectedCountChange(int)), &other,
                                 SLOT(onControllerSelectedNetCountChange(int))));
    // Sender and receiver share a thread, so the slot has run when emit returns. The window adds
    // the two kinds up: 2 from this list and 3 from the other give the "5" checked below, and a
    // total above zero enables Connect.
    emit f->wdgTamselControllerScan->sg_ControllerSelectedCountChange(2);
    emit f->wdgNetworkControllerScan->sg_ControllerSelectedCountChange(3);
    EXPECT_EQ(other.form()->lblSelectNumber->text(), QStringLiteral("5"));
    EXPECT_TRUE(other.form()->pBtnConnect->isEnabled());

    // Used only as a sender: the test emits its signal itself and starts no discovery.
    berthDiscovery stations;
    ASSERT_TRUE(QObject::connect(&stations, SIGNAL(sg_addBerth(berthInfo)), &other, SLOT(onAddBerth(berthInfo))));
    berthInfo info;
    info.m_sPortName = QStringLiteral("/dev/ttyUSB4");
    info.m_iToolFamily = 6;
    info.m_iDeviceState = 1;
    emit stations.sg_addBerth(info);
    // findText() gives the position, or -1 when the text is absent, so 0 means the port was added
    // as the first entry of the box.
    EXPECT_EQ(other.form()->cbxCOMPort->findText(QStringLiteral("/dev/ttyUSB4")), 0);

    other.form()->lEdIPAddress->setText(QStringLiteral("10.0.0.5:8443"));
    QString address;
    // The return value is written into address before the call returns, which a queued call could
    // not do. invokeMethod() gives false when no method of that name and return type is found. The
    // port comes back with the address, as typed.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&other, "getIPAddress", Qt::DirectConnection, Q_RETURN_ARG(QString, address)));
    EXPECT_EQ(address, QStringLiteral("10.0.0.5:8443"));
}

} // namespace confwindowformtest
