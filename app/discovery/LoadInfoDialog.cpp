#include "discovery/LoadInfoDialog.h"

#include "client/ClientTlsSettings.h"
#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialogForm.h"
#include "paths/AppFolders.h"
#include "transferbase/ContextErrorTexts.h"
#include "utils/QueuedCall.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>

#include <memory>
#include <QUrl>
#include <QVBoxLayout>

LoadInfoDialog* LoadInfoDialog::s_instance = nullptr;
const char* const LoadInfoDialog::kLogFileName = "loading_result.log";
const char* const LoadInfoDialog::kUnusableTlsSettingsPrefix = "TLS settings not usable: ";

namespace {
// The widest a column opens at: longer texts wrap.
const int kInfoMaxColumnWidth = 420;
const int kInfoMinColumnWidth = 60;
const int kInfoMinWidth = 640;
const int kInfoMinHeight = 260;
} // namespace

LoadInfoDialog* LoadInfoDialog::getInstance()
{
    if (!s_instance)
        s_instance = new LoadInfoDialog();
    return s_instance;
}

void LoadInfoDialog::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void LoadInfoDialog::hideInstance()
{
    if (s_instance)
        s_instance->hide();
}

LoadInfoDialog::LoadInfoDialog()
    : QDialog(nullptr), m_pModel(nullptr), m_pForm(new LoadInfoDialogForm), m_pRunState(new QLabel(this))
{
    m_pForm->setupUi(this);
    // A dialog (not a plain window), so that it is transient for the main window (showEvent).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    // Not modal: a modal dialog transient for the main window would swallow the window manager's close of the
    // main window; the main window is disabled while the dialog is shown instead (showEvent).
    setWindowModality(Qt::NonModal);
    setModal(false);
    m_pModel = new InfoModel(&m_mutex, this);
    m_pRunState->setObjectName(QStringLiteral("runState"));
    m_pRunState->setWordWrap(true);
    // Names and reasons as they came (a controller's name is the controller's own): never read as markup.
    m_pRunState->setTextFormat(Qt::PlainText);
    m_pRunState->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pForm->verticalLayout_2->insertWidget(0, m_pRunState);
    QTableView* view = m_pForm->tabView;
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideNone);
    m_pForm->pBtnLog->setVisible(QCoreApplication::arguments().contains(QStringLiteral("-dev")));
    connect(m_pForm->pBtnLog, &QPushButton::clicked, this, &LoadInfoDialog::openLog);
    // Return closes the summary from its table too (the log button, first in the row, is mostly hidden).
    m_pForm->pBtnLog->setAutoDefault(false);
    m_pForm->pBtnOK->setDefault(true);
}

LoadInfoDialog::~LoadInfoDialog()
{
    if (s_instance == this)
        s_instance = nullptr;
    m_pForm->tabView->setModel(nullptr);
    delete m_pModel;
    delete m_pForm;
}

void LoadInfoDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pForm->retranslateUi(this);
    QDialog::changeEvent(event);
}

void LoadInfoDialog::showEvent(QShowEvent* event)
{
    m_mainWindowHold.take(this);
    QDialog::showEvent(event);
}

void LoadInfoDialog::hideEvent(QHideEvent* event)
{
    m_mainWindowHold.release();
    QDialog::hideEvent(event);
}

void LoadInfoDialog::inGuiThread(const std::function<void()>& change)
{
    if (QThread::currentThread() == thread()) {
        change();
        return;
    }
    // What this thread did before is ordered before the change, for the thread checker too.
    QueuedCall::post(this, change);
}

QList<sLoadInfo> LoadInfoDialog::getInfoList() const
{
    return m_pModel->infoList();
}

int LoadInfoDialog::currentPage() const
{
    return m_pForm->stckWdg->currentIndex();
}

QString LoadInfoDialog::warning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sWarning;
}

QString LoadInfoDialog::runStateText() const
{
    return m_pRunState->text();
}

bool LoadInfoDialog::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStopped;
}

void LoadInfoDialog::onRunStopped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopped = true;
}

void LoadInfoDialog::clearInfo()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pModel->clear();
        m_bStopped = false;
    }
    inGuiThread([this] {
        m_pForm->tabView->setModel(nullptr);
        m_pRunState->clear();
        m_pForm->stckWdg->setCurrentIndex(0);
    });
}

void LoadInfoDialog::addInfo(const sLoadInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (QString(info.sAddress).remove(QLatin1Char(' ')).isEmpty() || info.iControllerId == -1)
        return;
    m_pModel->setInfo(info.iControllerId, info);
    inGuiThread([this] { m_pForm->stckWdg->setCurrentIndex(0); });
}

void LoadInfoDialog::addErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pModel->addErrors(transferErrors, storageErrors);
}

void LoadInfoDialog::setWarning(QString sWarning)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sWarning = sWarning;
}

void LoadInfoDialog::openLog()
{
    const QString path = AppFolders::dataFile(QLatin1String(kLogFileName));
    if (!QFileInfo(path).isFile())
        return;
    AppContext::userAsker().openUrl(QUrl::fromLocalFile(path));
}

QString LoadInfoDialog::unusableTlsSettingsText(const QString& reason)
{
    return tr("DCT_MOT_TLS_SETTINGS_NOT_USABLE_PERCENT1_PERCENT2").arg(reason, ClientTlsSettings::filePath());
}

void LoadInfoDialog::updateRunState()
{
    const QList<sLoadInfo> infos = m_pModel->infoList();
    bool stopped = isStopped();
    bool failures = false;
    QStringList tlsSettingsReasons;
    QStringList warnings;
    const QString prefix = QString::fromLatin1(kUnusableTlsSettingsPrefix);
    for (const sLoadInfo& info : infos) {
        // Results, curves or processes found already stored (a second import of one export), a known system
        // that the user chose not to update, and a controller read over plain text as the settings allow, are
        // told in their cells, but nothing failed: the run still ended well. The plain text is named below the
        // run's state too, once per controller.
        // A wait for the results file that another program held is told so too.
        TransferErrorMap t = info.transferErrors;
        for (const QString& notice : {plainFallbackText(t), heldResultsFileText(t)}) {
            const QString warning = info.sControllerName + QStringLiteral(" (") + info.sAddress + QStringLiteral("): ")
                                    + notice;
            if (!notice.isEmpty() && !warnings.contains(warning))
                warnings << warning;
        }
        for (int notice : {TRANSFER_ERROR_RESULTS_ALREADY_EXIST, TRANSFER_ERROR_CURVE_ALREADY_EXIST,
                           TRANSFER_ERROR_AP_RESULTS_ALREADY_EXIST, TRANSFER_ERROR_SKIPPED_BY_USER,
                           TRANSFER_WARNING_PLAIN_FALLBACK, TRANSFER_WARNING_RESULTS_FILE_HELD})
            t.remove(notice);
        const StorageErrorMap& s = info.storageErrors;
        if (t.contains(TRANSFER_ERROR_CANCEL_BY_USER))
            stopped = true;
        for (const QVariant& value : t.value(TRANSFER_ERROR_TLS)) {
            const QString text = value.toString();
            if (text.startsWith(prefix) && !tlsSettingsReasons.contains(text.mid(prefix.size())))
                tlsSettingsReasons << text.mid(prefix.size());
        }
        failures = failures || !t.isEmpty() || hasSystemErrors(t, s) || hasTighteningUnitStorageErrors(t, s)
                   || hasResultErrors(t, s) || hasCurveErrors(t, s);
    }
    QString state = stopped    ? tr("DCT_MOT_TRANSFER_STOPPED_BY_USER")
                    : failures ? tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS")
                               : tr("DCT_MOT_TRANSFER_FINISHED");
    for (const QString& reason : tlsSettingsReasons)
        state += QLatin1Char('\n') + unusableTlsSettingsText(reason);
    for (const QString& warning : warnings)
        state += QLatin1Char('\n') + warning;
    m_pRunState->setText(state);
}

void LoadInfoDialog::showInfo()
{
    const QString warningText = warning();
    if (!warningText.isEmpty()) {
        // Over the summary once it is shown; before, over the main window.
        AppContext::userAsker().warning(UserAsker::boxOwner(this), QStringLiteral("Kelvo Analyser"), warningText);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sWarning.clear();
    }
    QTableView* view = m_pForm->tabView;
    view->clearSpans();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    updateRunState();
    const int rows = m_pModel->rowCount();
    if (rows == 0) {
        m_pForm->stckWdg->setCurrentIndex(1);
    } else {
        // Set again: the model tells nothing of what came in meanwhile.
        view->setModel(nullptr);
        view->setModel(m_pModel);
        for (int row = 0; row < rows; ++row) {
            if (m_pModel->hasConnectionError(row))
                view->setSpan(row, InfoModel::COLUMN_TIGHTENING_UNIT, 1, 3);
        }
    }
    // Sized to its rows before it is shown: placed at its showing (over the middle of the screen the main window
    // fills), it stands there whole, not grown to one side from where a smaller size was placed.
    if (rows > 0) {
        ensurePolished();
        fitToContents();
    }
    show();
}

void LoadInfoDialog::fitToContents()
{
    QTableView* view = m_pForm->tabView;
    QSize room(1600, 1000);
    if (const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen())
        room = screen->availableGeometry().size() * 9 / 10;
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * view->frameWidth();
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    const int chrome = frame + scrollBar + margins.left() + margins.right();

    // Each column as wide as its texts up to a limit (a spanned connection error is measured over its three
    // columns); on a narrow screen all of them shrink alike, so that every column stays in sight.
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(false);
    view->resizeColumnsToContents();
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (view->columnWidth(column) > kInfoMaxColumnWidth)
            view->setColumnWidth(column, kInfoMaxColumnWidth);
        columns += view->columnWidth(column);
    }
    const int roomForColumns = qMax(kInfoMinWidth, room.width()) - chrome;
    if (columns > roomForColumns) {
        // Alike, down to a least width (a column narrower already, as the picture's, keeps its width); what is
        // still too much comes off the widest columns.
        int shrunk = 0;
        for (int column = 0; column < header->count(); ++column) {
            int width = view->columnWidth(column);
            if (width > kInfoMinColumnWidth)
                width = qMax(kInfoMinColumnWidth, width * roomForColumns / columns);
            view->setColumnWidth(column, width);
            shrunk += width;
        }
        for (int pass = 0; pass < header->count() && shrunk > roomForColumns; ++pass) {
            int widest = 0;
            for (int column = 1; column < header->count(); ++column)
                if (view->columnWidth(column) > view->columnWidth(widest))
                    widest = column;
            const int cut = qMin(shrunk - roomForColumns, view->columnWidth(widest) - kInfoMinColumnWidth);
            if (cut <= 0)
                break;
            view->setColumnWidth(widest, view->columnWidth(widest) - cut);
            shrunk -= cut;
        }
        columns = shrunk;
    }
    view->resizeRowsToContents();
    int rows = header->height();
    for (int row = 0; row < view->verticalHeader()->count(); ++row)
        rows += view->rowHeight(row);

    const int wanted = columns + chrome;
    const int textWidth = qMax(kInfoMinWidth, wanted) - margins.left() - margins.right();
    const int above = m_pRunState->text().isEmpty() ? 0 : m_pRunState->heightForWidth(textWidth);
    const int high = rows + frame + scrollBar + above + m_pForm->pBtnOK->sizeHint().height() + 2 * layout()->spacing()
                     + margins.top() + margins.bottom() + 8;
    resize(qBound(kInfoMinWidth, wanted, qMax(kInfoMinWidth, room.width())),
           qBound(kInfoMinHeight, high, qMax(kInfoMinHeight, room.height())));
    layout()->activate();
    header->setStretchLastSection(true);
}

#include "moc_LoadInfoDialog.cpp"
