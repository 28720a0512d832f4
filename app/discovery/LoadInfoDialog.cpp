#include "discovery/LoadInfoDialog.h"

#include "transfer/ContextErrorTexts.h"

#include <QBrush>
#include <QLabel>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

LoadInfoDialog* LoadInfoDialog::s_instance = nullptr;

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

QStandardItem* cell(const QString& text, bool failed)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (failed)
        item->setBackground(QBrush(Qt::red));
    return item;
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
    : m_pPages(new QStackedWidget(this)), m_pView(new QTableView(m_pPages)), m_pWarning(new QLabel(m_pPages))
{
    m_pPages->addWidget(m_pView);
    m_pPages->addWidget(m_pWarning);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPages);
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
    QMutexLocker lock(&m_mutex);
    return m_sWarning;
}

QList<sLoadInfo> LoadInfoDialog::unitInfos() const
{
    QMutexLocker lock(&m_mutex);
    return m_unitInfos.values();
}

void LoadInfoDialog::clearInfo()
{
    m_pView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    QMutexLocker lock(&m_mutex);
    m_unitInfos.clear();
    m_transferErrors.clear();
    m_storageErrors.clear();
    m_sWarning.clear();
    m_pPages->setCurrentIndex(0);
}

void LoadInfoDialog::addUnitInfo(const sLoadInfo& info)
{
    QMutexLocker lock(&m_mutex);
    if (info.sAddress.simplified().remove(QLatin1Char(' ')).isEmpty() || info.iControllerId == -1)
        return;
    m_pPages->setCurrentIndex(0);
    m_unitInfos.insert(qMakePair(info.iControllerId, info.iTuId), info);
}

void LoadInfoDialog::setErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors)
{
    QMutexLocker lock(&m_mutex);
    m_transferErrors = transferErrors;
    m_storageErrors = storageErrors;
}

void LoadInfoDialog::setWarning(QString sWarning)
{
    QMutexLocker lock(&m_mutex);
    m_sWarning = sWarning;
    m_pWarning->setText(sWarning);
}

void LoadInfoDialog::showInfo()
{
    buildModel();
    show();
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
        QMutexLocker lock(&m_mutex);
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

    auto* model = new QStandardItemModel(0, 5, this);
    model->setHorizontalHeaderLabels({tr("DCT_MOT_CONTROLLER"), tr("DCT_MOT_SYSTEM"), tr("DCT_MOT_TIGHTENING_UNIT"),
                                      tr("DCT_MOT_RESULTS"), tr("DCT_MOT_CURVES")});
    for (const QString& address : order) {
        const ControllerRow& row = rows[address];
        const TransferErrorMap& t = row.transferErrors;
        const StorageErrorMap& s = row.storageErrors;
        const QString controller = row.sName.isEmpty() ? row.sAddress : row.sName + QStringLiteral(" (") + row.sAddress + QLatin1Char(')');
        model->appendRow({cell(controller, false), cell(systemErrorsText(t, s), hasSystemErrors(t, s)),
                          cell(joined(connectionSummaryText(t), tighteningUnitErrorsText(t, s)),
                               hasTighteningUnitStorageErrors(t, s) || hasConnectionFailure(t, s)),
                          cell(joined(QString::number(row.iResultsStored), resultErrorsText(t, s)), hasResultErrors(t, s)),
                          cell(joined(QString::number(row.iCurvesStored), curveErrorsText(t, s)), hasCurveErrors(t, s))});
    }
    m_pView->setModel(model);
    delete m_pModel;
    m_pModel = model;
}
