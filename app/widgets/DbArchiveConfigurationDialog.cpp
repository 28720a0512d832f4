#include "widgets/DbArchiveConfigurationDialog.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/OptnDbDeleteControllers.h"
#include "database/ResultDateSpan.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/LoadingWheel.h"
#include "widgets/UserAsker.h"
#include "widgets/mySlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
QString archiveFormText(const char* key, int count = -1)
{
    return QCoreApplication::translate("dbarchiveconfigurationdialog", key, nullptr, count);
}

// The width the purge's wait box may take: its dialog's.
int wheelRoom(const QWidget* wheel)
{
    return wheel->parentWidget() ? wheel->parentWidget()->width() : 0;
}

// The purge's wait text: its title, the rows deleted out of those counted, while it counts the rows it deletes at
// once the rows counted so far, and while the file is cut to its pages, its size (none when negative).
QString purgeProgressText(int deleted, int total, qint64 fileBytes, int counted = -1)
{
    return archiveFormText("DCT_MOT_PURGE_DATABASE") + QLatin1Char('\n') + QString::number(deleted) + QLatin1Char('/')
           + QString::number(total)
           + (counted < 0 ? QString()
                          : QLatin1Char('\n') + archiveFormText("DCT_MOT_PURGE_PERCENT1_ROWS_COUNTED").arg(counted))
           + (fileBytes < 0
                  ? QString()
                  : QStringLiteral("\nFile: ") + Datas::sizeToMegaBytesText(fileBytes) + QStringLiteral(" MB"));
}
} // namespace

DbArchiveConfigurationDialog::DbArchiveConfigurationDialog(ParamOptnDbArchive* param, QWidget* parent)
    : QDialog(parent), m_pParam(param)
{
    setObjectName(QStringLiteral("dbarchiveconfigurationdialog"));
    resize(714, 293);
    setWindowTitle(archiveFormText("DCT_MOT_DATABASE_BACKUP_CONFIGURATION"));
    auto* layout = new QVBoxLayout(this);

    m_pCbActivate = new QCheckBox(archiveFormText("DCT_MOT_ACTIVATE_ARCHIVE_TRIGGER"), this);
    m_pCbActivate->setObjectName(QStringLiteral("cbActivateArchiveTrigger"));
    layout->addWidget(m_pCbActivate);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("grpBoxActivateArchiveTrigger"));
    auto* groupLayout = new QVBoxLayout(group);
    m_pWdgActivate = new QWidget(group);
    m_pWdgActivate->setObjectName(QStringLiteral("wdgActivateArchiveTrigger"));
    groupLayout->addWidget(m_pWdgActivate);
    auto* monthsLayout = new QVBoxLayout(m_pWdgActivate);
    m_pLblArchive = new QLabel(m_pWdgActivate);
    m_pLblArchive->setObjectName(QStringLiteral("lblArchive"));
    m_pLblArchive->setWordWrap(true);
    monthsLayout->addWidget(m_pLblArchive);
    auto* row = new QHBoxLayout();
    auto* zero = new QLabel(QStringLiteral("0"), m_pWdgActivate);
    zero->setObjectName(QStringLiteral("label"));
    row->addWidget(zero);
    m_pEdMonthKeep = new QLineEdit(m_pWdgActivate);
    m_pEdMonthKeep->setObjectName(QStringLiteral("edMonthKeep"));
    m_pEdMonthKeep->setMinimumWidth(40);
    row->addWidget(m_pEdMonthKeep);
    auto* keepUnit = new QLabel(archiveFormText("DCT_MOT_MONTH"), m_pWdgActivate);
    keepUnit->setObjectName(QStringLiteral("label_2"));
    row->addWidget(keepUnit);
    row->addStretch();
    m_pEdMonthArchive = new QLineEdit(m_pWdgActivate);
    m_pEdMonthArchive->setObjectName(QStringLiteral("edMonthArchive"));
    m_pEdMonthArchive->setMinimumWidth(40);
    row->addWidget(m_pEdMonthArchive);
    auto* archiveUnit = new QLabel(archiveFormText("DCT_MOT_MONTH"), m_pWdgActivate);
    archiveUnit->setObjectName(QStringLiteral("label_3"));
    row->addWidget(archiveUnit);
    monthsLayout->addLayout(row);
    m_pSlider = new mySlider(m_pWdgActivate);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setObjectName(QStringLiteral("sliderBdArchive"));
    m_pSlider->setProperty("sliderType", QStringLiteral("dbArchive"));
    monthsLayout->addWidget(m_pSlider);
    layout->addWidget(group);

    auto* folderGroup = new QGroupBox(archiveFormText("DCT_MOT_ARCHIVE_DIRECTORY"), this);
    folderGroup->setObjectName(QStringLiteral("groupBox"));
    auto* folderRow = new QHBoxLayout(folderGroup);
    m_pEdArchiveDirectory = new QLineEdit(folderGroup);
    m_pEdArchiveDirectory->setObjectName(QStringLiteral("lineEditArchiveDirectory"));
    folderRow->addWidget(m_pEdArchiveDirectory);
    m_pBtnOpenArchiveDir = new QPushButton(folderGroup);
    m_pBtnOpenArchiveDir->setObjectName(QStringLiteral("btnOpenArchiveDir"));
    m_pBtnOpenArchiveDir->setIcon(QIcon(QStringLiteral(":/img/icones/folder.png")));
    folderRow->addWidget(m_pBtnOpenArchiveDir);
    layout->addWidget(folderGroup);

    auto* bottom = new QHBoxLayout();
    m_pBtnPurge = new QPushButton(QIcon(QStringLiteral(":/img/icones/repair.png")),
                                  archiveFormText("DCT_MOT_PURGE_DATABASE"), this);
    m_pBtnPurge->setObjectName(QStringLiteral("btnPurgeCurrentDb"));
    bottom->addWidget(m_pBtnPurge);
    bottom->addStretch();
    m_pButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_pButtonBox->setObjectName(QStringLiteral("buttonBox"));
    bottom->addWidget(m_pButtonBox);
    layout->addLayout(bottom);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_pCbActivate->setChecked(m_pParam->m_bActivateEnableTrigger);
    connect(m_pCbActivate, &QCheckBox::clicked, this, &DbArchiveConfigurationDialog::onActivateArchiveTriggerClicked);
    connect(m_pSlider, &QSlider::valueChanged, this, &DbArchiveConfigurationDialog::onSliderBdArchiveValueChanged);
    m_pEdMonthKeep->setValidator(new QIntValidator(0, 65535, this));
    m_pEdMonthArchive->setValidator(new QIntValidator(0, 65535, this));
    connect(m_pEdMonthKeep, &QLineEdit::editingFinished, this,
            &DbArchiveConfigurationDialog::onMonthKeepEditingFinished);
    connect(m_pEdMonthArchive, &QLineEdit::editingFinished, this,
            &DbArchiveConfigurationDialog::onMonthArchiveEditingFinished);
    updateSlider();
    updateMonthEdits();
    updateArchiveDirectory();
    updateArchiveInfo();
    connect(m_pBtnOpenArchiveDir, &QPushButton::clicked, this, &DbArchiveConfigurationDialog::onArchiveDirClicked);
    connect(m_pEdArchiveDirectory, &QLineEdit::editingFinished, this,
            &DbArchiveConfigurationDialog::onArchiveDirectoryEditingFinished);
    connect(m_pBtnPurge, &QPushButton::clicked, this, &DbArchiveConfigurationDialog::onPurgeCurrentDbClicked);
    m_pWdgActivate->setEnabled(m_pParam->m_bActivateEnableTrigger);
}

DbArchiveConfigurationDialog::~DbArchiveConfigurationDialog() = default;

QString DbArchiveConfigurationDialog::sizeText(qint64 bytes)
{
    // In Go with its tenths, cut towards zero (none when they are 0): the explanation compares the size with 1Go,
    // and a whole number would show a file of almost 2Go as the limit itself.
    if (bytes >= (qint64(1) << 30)) {
        const qint64 tenths = (bytes & ((qint64(1) << 30) - 1)) * 10 >> 30;
        return QString::number(bytes >> 30) + (tenths > 0 ? QLatin1Char('.') + QString::number(tenths) : QString())
               + QStringLiteral("Go");
    }
    if (bytes >= (qint64(1) << 20))
        return QString::number(bytes >> 20) + QStringLiteral("Mo");
    if (bytes >= 1024)
        return QString::number(bytes >> 10) + QStringLiteral("Ko");
    return bytes > 0 ? QString::number(bytes) : QString();
}

void DbArchiveConfigurationDialog::updateSlider()
{
    m_pSlider->setRange(0, static_cast<int>(m_pParam->m_uiResultArchive));
    m_pSlider->setValue(static_cast<int>(m_pParam->m_uiResultKeep));
}

void DbArchiveConfigurationDialog::updateMonthEdits()
{
    m_pEdMonthKeep->setText(QString::number(m_pParam->m_uiResultKeep));
    m_pEdMonthArchive->setText(QString::number(m_pParam->m_uiResultArchive));
}

void DbArchiveConfigurationDialog::updateArchiveDirectory()
{
    m_pEdArchiveDirectory->setText(m_pParam->m_sArchiveDirectory);
}

void DbArchiveConfigurationDialog::updateArchiveInfo()
{
    qint64 size = 0;
    if (Datas* datas = Datas::getInstance())
        size = GenericDataBase::databaseBytes(datas->getDatabaseLocation());
    // The first two texts take the singular or the plural of "month" after their own number.
    const QString text = archiveFormText("DCT_MOT_ARCHIVE_INFO_1", static_cast<int>(m_pParam->m_uiResultArchive))
                         + archiveFormText("DCT_MOT_ARCHIVE_INFO_2", static_cast<int>(m_pParam->m_uiResultKeep))
                         + archiveFormText("DCT_MOT_ARCHIVE_INFO_3");
    // In one pass: a key without its translation (no place markers) shows as it is.
    m_pLblArchive->setText(text.arg(QString::number(m_pParam->m_uiResultArchive),
                                    QString::number(m_pParam->m_uiResultKeep), sizeText(size)));
    fitExplanation();
}

void DbArchiveConfigurationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitExplanation();
}

void DbArchiveConfigurationDialog::fitExplanation()
{
    // A window's minimum size leaves out the height that wrapped text needs at its width, so the explanation
    // would be cut to one line: the shown dialog grows to that height (it keeps its first size until it is
    // shown, and never shrinks under the user).
    QLayout* top = layout();
    if (!isVisible() || top == nullptr || !top->hasHeightForWidth())
        return;
    const int needed = top->totalHeightForWidth(width());
    if (height() < needed)
        resize(width(), needed);
}

void DbArchiveConfigurationDialog::onActivateArchiveTriggerClicked(bool p_bChecked)
{
    m_pParam->m_bActivateEnableTrigger = p_bChecked;
    m_pWdgActivate->setEnabled(p_bChecked);
}

void DbArchiveConfigurationDialog::onSliderBdArchiveValueChanged(int p_nResultKeep)
{
    m_pParam->m_uiResultKeep = static_cast<quint32>(p_nResultKeep);
    updateMonthEdits();
    updateArchiveInfo();
}

void DbArchiveConfigurationDialog::onMonthKeepEditingFinished()
{
    if (itsWarningShown)
        return;
    itsRefusedEdit = nullptr;
    const quint32 keep = m_pEdMonthKeep->text().toUInt();
    if (keep <= m_pParam->m_uiResultArchive) {
        m_pParam->m_uiResultKeep = keep;
        updateSlider();
        updateArchiveInfo();
        return;
    }
    refuseMonths(m_pEdMonthKeep, m_pParam->m_uiResultKeep,
                 QStringLiteral("The input value is incorrect, the number of months to keep must be less than the "
                                "number of months that triggers archiving."));
}

void DbArchiveConfigurationDialog::onMonthArchiveEditingFinished()
{
    if (itsWarningShown)
        return;
    itsRefusedEdit = nullptr;
    const quint32 archive = m_pEdMonthArchive->text().toUInt();
    if (archive >= m_pParam->m_uiResultKeep) {
        m_pParam->m_uiResultArchive = archive;
        updateSlider();
        updateArchiveInfo();
        return;
    }
    refuseMonths(m_pEdMonthArchive, m_pParam->m_uiResultArchive,
                 QStringLiteral(
                     "The input value is incorrect, the triggers archiving must exceed the number of months to keep."));
}

void DbArchiveConfigurationDialog::refuseMonths(QLineEdit* edit, quint32 kept, const QString& text)
{
    itsWarningShown = true;
    warnIncorrectInput(text);
    itsWarningShown = false;
    edit->setText(QString::number(kept));
    itsRefusedEdit = edit;
}

void DbArchiveConfigurationDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && itsRefusedEdit && itsRefusedEdit == focusWidget()) {
        itsRefusedEdit = nullptr;
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DbArchiveConfigurationDialog::warnIncorrectInput(const QString& text)
{
    AppContext::userAsker().warning(this, QStringLiteral("Warning"), text);
}

void DbArchiveConfigurationDialog::onArchiveDirClicked()
{
    const QString folder = AppContext::userAsker().existingFolder(this, tr("Open Directory"),
                                                                  m_pParam->m_sArchiveDirectory);
    if (folder.isEmpty())
        return;
    m_pParam->m_sArchiveDirectory = folder;
    updateArchiveDirectory();
}

void DbArchiveConfigurationDialog::onArchiveDirectoryEditingFinished()
{
    m_pParam->m_sArchiveDirectory = m_pEdArchiveDirectory->text();
}

void DbArchiveConfigurationDialog::onPurgeCurrentDbClicked()
{
    APP_DEBUG("DbArchiveConfigurationDialog", QStringLiteral("onPurgeCurrentDbClicked"));
    if (!AppContext::userAsker().confirm(this, archiveFormText("DCT_MOT_PURGE_DATABASE"),
                                         archiveFormText("DCT_MOT_ALL_RESULT_AND_PSET_WILL_BE_DELETED")))
        return;
    purgeCurrentDb();
}

void DbArchiveConfigurationDialog::purgeCurrentDb()
{
    auto* wheel = new LoadingWheel(this, false);
    wheel->setText(archiveFormText("DCT_MOT_PURGE_DATABASE"));
    // Over this dialog, also when the wait's text and Abort make it grow; never wider than the dialog.
    BoxPlace::keepOver(*wheel, this);
    wheel->show();

    // The job works on its thread's own connection; its transactions stay there.
    auto* job = new OptnDbDeleteControllers(nullptr);
    job->initFullDelete(true);
    auto* thread = new QThread();
    job->moveToThread(thread);
    // The end quits the thread directly (quit() is thread-safe): a quit of the program waits for the thread on
    // the GUI thread, where a queued quit would never run.
    connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::started, job, &OptnDbDeleteControllers::processDelete);
    // Its end tells whether the results were deleted (a purge stopped or failed leaves the file as it was).
    connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, this,
            &DbArchiveConfigurationDialog::sg_purgeDbFinished);
    auto purged = std::make_shared<bool>(false);
    auto reason = std::make_shared<QString>();
    // A purge the user stopped is told as a stop: the job's own verdict, so that an Abort that came after the purge
    // had failed (before its box went) leaves the failure told.
    auto stopped = std::make_shared<bool>(false);
    // The job is deleted only once its thread has ended, which comes after this end: its reason is there to read.
    connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, this, [purged, reason, stopped, job](bool done) {
        *purged = done;
        *reason = job->failureReason();
        *stopped = job->wasAborted();
    });
    // The rows deleted out of those counted, in the text and as the bar's share; then the file's size in the
    // steps of its cut.
    struct Told {
        int total = 0;
        int deleted = 0;
        bool held = false;
    };
    auto told = std::make_shared<Told>();
    // The count as soon as it comes, with none of its rows deleted yet (the text unless a wait for another program
    // is told).
    connect(job, &OptnDbDeleteControllers::sg_recordCount, wheel, [wheel, told](int count) {
        told->total = count;
        wheel->percentage(std::min(told->deleted, told->total), std::max(told->total, 1));
        if (!told->held)
            wheel->setWrappedText(purgeProgressText(told->deleted, told->total, -1), wheelRoom(wheel));
    });
    // While the purge counts the rows that its write then deletes at once, the rows counted so far, and the bar's
    // share of them.
    connect(job, &OptnDbDeleteControllers::sg_countUnderway, wheel, [wheel, told](int counted) {
        wheel->percentage(std::min(std::max(told->deleted, counted), told->total), std::max(told->total, 1));
        if (!told->held)
            wheel->setWrappedText(purgeProgressText(told->deleted, told->total, -1, counted), wheelRoom(wheel));
    });
    connect(job, &OptnDbDeleteControllers::sg_recordDeleted, wheel, [wheel, told](int deleted) {
        told->deleted = deleted;
        wheel->setWrappedText(purgeProgressText(deleted, told->total, -1), wheelRoom(wheel));
        wheel->percentage(std::min(deleted, told->total), std::max(told->total, 1));
    });
    connect(job, &OptnDbDeleteControllers::sg_fileCut, wheel, [wheel, told](qint64 fileBytes) {
        wheel->setWrappedText(purgeProgressText(told->deleted, told->total, fileBytes), wheelRoom(wheel));
    });
    connect(wheel, &LoadingWheel::sg_abort, job, &OptnDbDeleteControllers::onStopRequest, Qt::DirectConnection);
    // While the purge waits for another program to let the file go, the box says so and offers to stop it.
    connect(job, &OptnDbDeleteControllers::sg_resultsFileHeld, wheel, [wheel, told](bool held) {
        told->held = held;
        // The button first: the wrapped text's height is measured beside it.
        wheel->abortButton()->setVisible(held);
        wheel->setWrappedText(held ? archiveFormText("DCT_MOT_RESULTS_FILE_HELD_PURGE")
                                   : purgeProgressText(told->deleted, told->total, -1),
                              wheelRoom(wheel));
    });
    // Deleted on this thread once its own has ended: the direct calls made into it from here (the answer, the
    // stop request) never meet its deletion on the worker thread.
    connect(thread, &QThread::finished, thread, [job] { delete job; });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, wheel, &LoadingWheel::ondestroy);
    // The wait dialog ends the same way whatever the purge did, and is gone before the box that tells the end, so
    // that the keyboard comes back to this dialog after it: afterwards the explanation gives the size the database
    // has now, and a purge that failed says so.
    connect(thread, &QThread::finished, this, [this, purged, reason, stopped] {
        updateArchiveInfo();
        if (!*purged && *stopped)
            AppContext::userAsker().acknowledge(this, archiveFormText("DCT_MOT_PURGE_DATABASE"),
                                                archiveFormText("DCT_MOT_PURGE_STOPPED"));
        else if (!*purged)
            AppContext::userAsker().critical(this, archiveFormText("DCT_MOT_PURGE_DATABASE"),
                                             reason->isEmpty() ? archiveFormText("DCT_MOT_PURGE_FAILED")
                                                               : archiveFormText("DCT_MOT_PURGE_FAILED")
                                                                     + QLatin1Char('\n') + *reason);
        else
            AppContext::userAsker().acknowledge(this, archiveFormText("DCT_MOT_PURGE_DATABASE"),
                                                archiveFormText("DCT_MOT_PURGE_DONE"));
    });
    // A quit while the purge runs waits for it before the database closes.
    Datas::getInstance()->adoptWorker(thread);
    thread->start(QThread::InheritPriority);
}

QString DbArchiveConfigurationDialog::developerInfoText(const QString& oldest, const QString& latest,
                                                        const QDateTime& now, unsigned keepMonths,
                                                        unsigned archiveMonths)
{
    const QString format = QStringLiteral("yyyy-MM-ddThh:mm:ss");
    return QStringLiteral("oldest result \t: ") + oldest + QStringLiteral("\nlastest result \t: ") + latest
           + QStringLiteral("\nkeep date \t: ") + now.addMonths(-int(keepMonths)).toString(format)
           + QStringLiteral("\narchive date \t: ") + now.addMonths(-int(archiveMonths)).toString(format);
}

void DbArchiveConfigurationDialog::displayInfo()
{
    // res_date is stored as "yyyy-MM-ddThh:mm:ss" text, so the smallest and the largest are shown as they are.
    const QString text = developerInfoText(ResultDateSpan::oldest(), ResultDateSpan::latest(),
                                           QDateTime::currentDateTime(), m_pParam->m_uiResultKeep,
                                           m_pParam->m_uiResultArchive);
    AppContext::userAsker().information(this, QStringLiteral("Dev info"), text);
}

#include "moc_DbArchiveConfigurationDialog.cpp"
