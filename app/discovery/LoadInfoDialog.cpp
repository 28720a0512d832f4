#include "discovery/LoadInfoDialog.h"

#include "client/ClientTlsSettings.h"
#include "transfer/ContextErrorTexts.h"

#include <QApplication>
#include <QBrush>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <mutex>

LoadInfoDialog* LoadInfoDialog::s_instance = nullptr;
const char* const LoadInfoDialog::kUnusableTlsSettingsPrefix = "TLS settings not usable: ";

namespace {

// What one row shows: the controller, its summaries and its errors by code.
struct ControllerRow {
    QString sName;
    QString sAddress;
    int iResultsStored = 0;
    int iCurvesStored = 0;
    TransferErrorMap transferErrors;
    StorageErrorMap storageErrors;
};

// A cell shows its whole text wrapped; the tooltip gives it again, at the pointer.
QStandardItem* infoCell(const QString& text, bool failed)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setToolTip(text);
    if (failed)
        item->setBackground(QBrush(Qt::red));
    return item;
}

// The widest a column opens at: longer texts wrap.
const int kInfoMaxColumnWidth = 420;
const int kInfoMinColumnWidth = 80;
const int kInfoMinWidth = 640;
const int kInfoMinHeight = 260;

// Takes the reasons of unusable TLS settings out of the TLS records of a controller: they are told apart, with
// what to do; the other TLS texts (a failed handshake) stay under their code.
QStringList takeUnusableTlsSettings(TransferErrorMap& errors)
{
    QStringList reasons;
    if (!errors.contains(TRANSFER_ERROR_TLS))
        return reasons;
    const QString prefix = QString::fromLatin1(LoadInfoDialog::kUnusableTlsSettingsPrefix);
    QVariantList kept;
    bool others = false;
    for (const QVariant& value : errors.value(TRANSFER_ERROR_TLS)) {
        const QString text = value.toString();
        if (text.startsWith(prefix)) {
            const QString reason = text.mid(prefix.size());
            if (!reasons.contains(reason))
                reasons << reason;
        } else {
            kept << value;
            others = true;
        }
    }
    if (reasons.isEmpty())
        return reasons;
    if (others)
        errors[TRANSFER_ERROR_TLS] = kept;
    else
        errors.remove(TRANSFER_ERROR_TLS);
    return reasons;
}

QString joined(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char('\n') + second;
}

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

LoadInfoDialog::LoadInfoDialog()
    : m_pPages(new QStackedWidget(this)), m_pView(new QTableView(m_pPages)), m_pWarning(new QLabel(m_pPages)),
      m_pRunState(new QLabel(this)), m_pButtons(new QDialogButtonBox(QDialogButtonBox::Ok, this))
{
    setObjectName(QStringLiteral("LoadInfoDialog"));
    setWindowTitle(tr("DCT_MOT_TRANSFER_INFORMATION"));
    m_pRunState->setObjectName(QStringLiteral("runState"));
    m_pRunState->setWordWrap(true);
    m_pRunState->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pView->setObjectName(QStringLiteral("infoView"));
    m_pView->setWordWrap(true);
    m_pView->setTextElideMode(Qt::ElideNone);
    m_pView->verticalHeader()->hide();
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pWarning->setWordWrap(true);
    m_pPages->addWidget(m_pView);
    m_pPages->addWidget(m_pWarning);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pRunState);
    layout->addWidget(m_pPages, 1);
    layout->addWidget(m_pButtons);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

LoadInfoDialog::~LoadInfoDialog()
{
    if (s_instance == this)
        s_instance = nullptr;
}

int LoadInfoDialog::currentPage() const
{
    return m_pPages->currentIndex();
}

QString LoadInfoDialog::warning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sWarning;
}

QList<sLoadInfo> LoadInfoDialog::unitInfos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unitInfos.values();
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
    m_pView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unitInfos.clear();
    m_transferErrors.clear();
    m_storageErrors.clear();
    m_sWarning.clear();
    m_bStopped = false;
    m_pRunState->clear();
    m_pPages->setCurrentIndex(0);
}

void LoadInfoDialog::addUnitInfo(const sLoadInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (info.sAddress.simplified().remove(QLatin1Char(' ')).isEmpty() || info.iControllerId == -1)
        return;
    m_pPages->setCurrentIndex(0);
    m_unitInfos.insert(qMakePair(info.iControllerId, info.iTuId), info);
}

void LoadInfoDialog::setErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transferErrors = transferErrors;
    m_storageErrors = storageErrors;
}

void LoadInfoDialog::setWarning(QString sWarning)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sWarning = sWarning;
    m_pWarning->setText(sWarning);
}

void LoadInfoDialog::showInfo()
{
    buildModel();
    show();
    fitToContents();
}

void LoadInfoDialog::fitToContents()
{
    QSize room(1600, 1000);
    if (const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen())
        room = screen->availableGeometry().size() * 9 / 10;
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_pView->frameWidth();
    const int scrollBar = m_pView->verticalScrollBar()->sizeHint().width();
    const int chrome = frame + scrollBar + margins.left() + margins.right();

    // Each column as wide as its texts up to a limit; on a narrow screen all of them shrink alike, so that every
    // column stays in sight and the texts wrap instead.
    QHeaderView* header = m_pView->horizontalHeader();
    // Measured without the stretch of the last column, which would count the width of the last run's window.
    header->setStretchLastSection(false);
    m_pView->resizeColumnsToContents();
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (m_pView->columnWidth(column) > kInfoMaxColumnWidth)
            m_pView->setColumnWidth(column, kInfoMaxColumnWidth);
        columns += m_pView->columnWidth(column);
    }
    const int roomForColumns = qMax(kInfoMinWidth, room.width()) - chrome;
    if (columns > roomForColumns) {
        int shrunk = 0;
        for (int column = 0; column < header->count(); ++column) {
            const int width = qMax(kInfoMinColumnWidth, m_pView->columnWidth(column) * roomForColumns / columns);
            m_pView->setColumnWidth(column, width);
            shrunk += width;
        }
        columns = shrunk;
    }
    m_pView->resizeRowsToContents();
    int rows = header->height();
    for (int row = 0; row < m_pView->verticalHeader()->count(); ++row)
        rows += m_pView->rowHeight(row);

    const int wanted = columns + chrome;
    const int textWidth = qMax(kInfoMinWidth, wanted) - margins.left() - margins.right();
    const int above = m_pRunState->text().isEmpty() ? 0 : m_pRunState->heightForWidth(textWidth);
    const int high = rows + frame + scrollBar + above + m_pButtons->sizeHint().height()
        + 2 * layout()->spacing() + margins.top() + margins.bottom();
    resize(qBound(kInfoMinWidth, wanted, qMax(kInfoMinWidth, room.width())),
           qBound(kInfoMinHeight, high, qMax(kInfoMinHeight, room.height())));
    layout()->activate();
    header->setStretchLastSection(true);
}

QString LoadInfoDialog::unusableTlsSettingsText(const QString& reason)
{
    return tr("DCT_MOT_TLS_SETTINGS_NOT_USABLE_PERCENT1_PERCENT2").arg(reason, ClientTlsSettings::filePath());
}

void LoadInfoDialog::buildModel()
{
    // Rows by controller address, in the order the controllers first appear.
    QList<QString> order;
    QMap<QString, ControllerRow> rows;
    auto rowOf = [&order, &rows](const QString& address, const QString& name) -> ControllerRow& {
        if (!rows.contains(address)) {
            order << address;
            rows[address].sAddress = address;
        }
        ControllerRow& row = rows[address];
        if (row.sName.isEmpty())
            row.sName = name;
        return row;
    };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const sLoadInfo& info : m_unitInfos) {
            ControllerRow& row = rowOf(info.sAddress, info.sControllerName);
            row.iResultsStored += info.iResultsStored;
            row.iCurvesStored += info.iCurvesHandled - info.iCurveErrors;
        }
        for (const ContextError& error : m_transferErrors)
            rowOf(error.getControllerAddress(), error.getControllerName()).transferErrors[error.getCode()]
                << error.getValue();
        for (const ContextError& error : m_storageErrors)
            rowOf(error.getControllerAddress(), error.getControllerName()).storageErrors[error.getCode()]
                << error.getValue();
    }

    bool stopped = false;
    QStringList tlsSettingsReasons;
    bool failures = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stopped = m_bStopped;
    }

    auto* model = new QStandardItemModel(0, 5, this);
    model->setHorizontalHeaderLabels({tr("DCT_MOT_CONTROLLER"), tr("DCT_MOT_SYSTEM"), tr("DCT_MOT_TIGHTENING_UNIT"),
                                      tr("DCT_MOT_RESULTS"), tr("DCT_MOT_CURVES")});
    for (const QString& address : order) {
        const ControllerRow& row = rows[address];
        TransferErrorMap t = row.transferErrors;
        const StorageErrorMap& s = row.storageErrors;
        if (t.contains(TRANSFER_ERROR_CANCEL_BY_USER))
            stopped = true;
        const QStringList reasons = takeUnusableTlsSettings(t);
        QString settingsText;
        for (const QString& reason : reasons) {
            settingsText = joined(settingsText, unusableTlsSettingsText(reason));
            if (!tlsSettingsReasons.contains(reason))
                tlsSettingsReasons << reason;
        }
        const QString controller = row.sName.isEmpty() ? row.sAddress : row.sName + QStringLiteral(" (") + row.sAddress + QLatin1Char(')');
        const bool systemFailed = hasSystemErrors(t, s) || !reasons.isEmpty();
        const bool unitFailed = hasTighteningUnitStorageErrors(t, s) || hasConnectionFailure(t, s);
        const bool resultsFailed = hasResultErrors(t, s);
        const bool curvesFailed = hasCurveErrors(t, s);
        failures = failures || systemFailed || unitFailed || resultsFailed || curvesFailed;
        model->appendRow({infoCell(controller, false), infoCell(joined(settingsText, systemErrorsText(t, s)), systemFailed),
                          infoCell(joined(connectionSummaryText(t), tighteningUnitErrorsText(t, s)), unitFailed),
                          infoCell(joined(QString::number(row.iResultsStored), resultErrorsText(t, s)), resultsFailed),
                          infoCell(joined(QString::number(row.iCurvesStored), curveErrorsText(t, s)), curvesFailed)});
    }
    QString state = stopped ? tr("DCT_MOT_TRANSFER_STOPPED_BY_USER")
                            : failures ? tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS") : tr("DCT_MOT_TRANSFER_FINISHED");
    for (const QString& reason : tlsSettingsReasons)
        state = joined(state, unusableTlsSettingsText(reason));
    m_pRunState->setText(state);
    m_pView->setModel(model);
    delete m_pModel;
    m_pModel = model;
}
