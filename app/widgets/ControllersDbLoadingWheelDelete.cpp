/*
 * Shows a deletion's progress with two timers. Each report stores its count and restarts the
 * estimate timer; when reports pause long enough, that timer computes an estimate from the counts
 * and the elapsed time, and the display timer writes the time left every second. onSetMaxValue()
 * has to come before the values, as it sets the bar's range and starts the clock. Closing the box
 * goes through the abort button's click, so both ways of stopping share one path.
 */
#include "widgets/ControllersDbLoadingWheelDelete.h"

#include "widgets/DbJobProgressText.h"
#include "widgets/LoadingWheel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVariant>

namespace {
// The room between a note and the box's edges, in pixels.
constexpr int kNoteMargin = 10;

QString deleteFormText(const char* key)
{
    return QCoreApplication::translate("ControllersDbLoadingWheelDelete", key);
}

QLabel* deleteInfoLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(15);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(40);
    label->setProperty("lblType", QStringLiteral("wheelInfo"));
    label->setText(text);
    return label;
}
} // namespace

ControllersDbLoadingWheelDelete::ControllersDbLoadingWheelDelete(QWidget* parent) : FramelessDialog(parent, Qt::Tool)
{
    // The form.
    setObjectName(QStringLiteral("ControllersDbLoadingWheelDelete"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(411, 126);
    setMinimumSize(100, 48);
    setMaximumSize(500, 254);
    setWindowTitle(deleteFormText("WAIT"));
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout->setColumnStretch(0, 3);
    m_pGridLayout->setColumnStretch(1, 1);
    m_pLblMSG = deleteInfoLabel(this, "lblMSG", QStringLiteral("TextLabel"));
    m_pGridLayout->addWidget(m_pLblMSG, 0, 0);
    m_pLblTime = deleteInfoLabel(this, "lblTime", QStringLiteral("--:--:--"));
    m_pGridLayout->addWidget(m_pLblTime, 0, 1);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    LoadingWheel::setBusy(m_pProgressBar);
    m_pProgressBar->setTextVisible(false);
    m_pGridLayout->addWidget(m_pProgressBar, 1, 0, 1, 2);
    m_pGridLayout->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0, 1, 2);
    m_pBtnAbort = LoadingWheel::abortButton(this, deleteFormText("DCT_MOT_ABORT"));
    m_pGridLayout->addWidget(m_pBtnAbort, 3, 0, 1, 2);

    // Its completion.
    m_pLblMSG->setText(QString());
    m_pMovie = new QMovie(QStringLiteral(":/img/icones/gif_wait_red.gif"), QByteArray(), this);
    m_pLblTime->setMovie(m_pMovie);
    m_pMovie->start();
    // Directly connected slots run in the order of connection, so the box already shows the abort
    // when the receivers of sg_abort() run.
    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelDelete::onAbort);
    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelDelete::sg_abort);
    m_iMaxValue = 0;
    m_iValue = 0;
    const QString colour = QStringLiteral("color: ") + QLatin1String(DbJobProgressText::emphasisColour())
                           + QStringLiteral(";");
    m_pLblMSG->setStyleSheet(colour);
    m_pLblTime->setStyleSheet(colour);
    m_pProgressBar->setRange(0, 0);
    m_pDisplayTimer = new QTimer(this);
    connect(m_pDisplayTimer, &QTimer::timeout, this, &ControllersDbLoadingWheelDelete::onDisplay);
    m_pDisplayTimer->start(1000);
    // Not started here: the first progress report does that.
    m_pEstimateTimer = new QTimer(this);
    connect(m_pEstimateTimer, &QTimer::timeout, this, &ControllersDbLoadingWheelDelete::onComputeEstimated);
    m_estimate.reset();
    m_pLblMSG->setText(tr("DCT_MOT_ESTIMATED_TIME_REMAINING"));
}

ControllersDbLoadingWheelDelete::~ControllersDbLoadingWheelDelete() = default;

qint64 ControllersDbLoadingWheelDelete::elapsedMs() const
{
    // The clock is invalid until the total arrives, and elapsed() is undefined on an invalid
    // QElapsedTimer.
    return m_elapsedTimer.isValid() ? m_elapsedTimer.elapsed() : 0;
}

void ControllersDbLoadingWheelDelete::launch()
{
    m_iMaxValue = 0;
    m_iValue = 0;
    // Set before show(), since a change of modality has no effect on a visible window. From here
    // the box blocks its parent windows instead of the whole application.
    setWindowModality(Qt::WindowModal);
    show();
}

void ControllersDbLoadingWheelDelete::reject()
{
    emit sg_closeRequest();
    m_pBtnAbort->click();
}

void ControllersDbLoadingWheelDelete::ondestroy()
{
    hide();
    // The dialog must have been created with new, and no caller may touch it after this call.
    delete this;
}

void ControllersDbLoadingWheelDelete::onSetMaxValue(int iValue)
{
    m_iMaxValue = iValue;
    m_pProgressBar->setMaximum(iValue);
    m_pProgressBar->setMinimum(0);
    // Timing starts with the total, so the time spent counting the records is left out of the
    // estimate.
    m_elapsedTimer.start();
    m_pEstimateTimer->start(m_iEstimateDelayMs);
}

void ControllersDbLoadingWheelDelete::onSetValue(int iValue)
{
    m_iValue = iValue;
    m_pProgressBar->setValue(iValue);
    // Starting a running timer begins its delay again: with 5000 ms, reports at 0, 3 and 6 s put
    // the estimate at 11 s.
    m_pEstimateTimer->start(m_iEstimateDelayMs);
}

void ControllersDbLoadingWheelDelete::onComputeEstimated()
{
    // The timer repeats by default; stopping it gives one estimate for each pause, until another
    // report starts it.
    m_pEstimateTimer->stop();
    m_estimate.compute(m_iValue, m_iMaxValue, elapsedMs());
}

void ControllersDbLoadingWheelDelete::onDisplay()
{
    if (!m_estimate.isValid())
        return;
    // True only at the first valid estimate: the animation is detached and stopped, and text takes
    // its place for good.
    if (m_pLblTime->movie()) {
        m_pLblTime->setMovie(nullptr);
        m_pMovie->stop();
    }
    m_pLblTime->setText(DbJobProgressText::durationText(m_estimate.remaining(elapsedMs())));
}

void ControllersDbLoadingWheelDelete::onAbort()
{
    m_sMessage = QCoreApplication::translate("QObject", "DCT_MOT_ABORT");
    // Under a note only the saved text changes, so the abort message appears once the note is
    // taken away.
    if (!m_bNoted)
        m_pLblMSG->setText(m_sMessage);
    LoadingWheel::setBusy(m_pProgressBar);
}

void ControllersDbLoadingWheelDelete::setNote(const QString& note)
{
    // Saved only when no note is up, or a second note would save the first as the label's text.
    // With label "A", notes "B" then "C" and then an empty one bring back "A".
    if (!m_bNoted)
        m_sMessage = m_pLblMSG->text();
    m_bNoted = !note.isEmpty();
    // A sentence across the whole box, off its edges, the time left (nothing to tell while the job waits) hidden;
    // wrapped, the box growing to show it (up to its largest size).
    m_pGridLayout->removeWidget(m_pLblMSG);
    // With a note the label spans both columns, covering the cell of the hidden time; without one
    // it returns to the first column.
    m_pGridLayout->addWidget(m_pLblMSG, 0, 0, 1, m_bNoted ? 2 : 1);
    m_pLblTime->setVisible(!m_bNoted);
    m_pLblMSG->setMargin(m_bNoted ? kNoteMargin : 0);
    m_pLblMSG->setWordWrap(m_bNoted);
    m_pLblMSG->setText(m_bNoted ? note : m_sMessage);
    adjustSize();
}

#include "moc_ControllersDbLoadingWheelDelete.cpp"
