#include "widgets/ControllersDbLoadingWheelImportExport.h"

#include "widgets/DbJobProgressText.h"
#include "widgets/LoadingWheel.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

namespace {
QString formText(const char* key)
{
    return QCoreApplication::translate("ControllersDbLoadingWheelImportExport", key);
}
} // namespace

ControllersDbLoadingWheelImportExport::ControllersDbLoadingWheelImportExport(QWidget* parent)
    : FramelessDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ControllersDbLoadingWheelImportExport"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(358, 126);
    setMinimumSize(100, 48);
    setMaximumSize(500, 254);
    setWindowTitle(formText("WAIT"));
    DbJobProgressText::useDefaultFontForDialogAlias();

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pLblTitle = new QLabel(this);
    m_pLblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_pLblTitle->font();
    titleFont.setBold(true);
    m_pLblTitle->setFont(titleFont);
    m_pLblTitle->setAlignment(Qt::AlignCenter);
    m_pLblTitle->setContentsMargins(LoadingWheel::kTextMargin, LoadingWheel::kTextMargin / 2, LoadingWheel::kTextMargin,
                                    0);
    m_pLblTitle->hide();
    layout->addWidget(m_pLblTitle);

    m_pLblMSG = new QLabel(this);
    m_pLblMSG->setObjectName(QStringLiteral("lblMSG"));
    QFont labelFont = m_pLblMSG->font();
    labelFont.setPointSize(20);
    labelFont.setBold(true);
    m_pLblMSG->setFont(labelFont);
    m_pLblMSG->setAlignment(Qt::AlignCenter);
    m_pLblMSG->setMinimumHeight(80);
    m_pLblMSG->setTextFormat(Qt::RichText);
    m_pLblMSG->setProperty("lblType", QStringLiteral("wheelInfo"));
    layout->addWidget(m_pLblMSG);

    m_pBtnAbort = LoadingWheel::abortButton(this, formText("DCT_MOT_ABORT"));
    m_pBtnAbort->hide();
    layout->addWidget(m_pBtnAbort);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    LoadingWheel::setBusy(m_pProgressBar);
    m_pProgressBar->setTextVisible(false);
    layout->addWidget(m_pProgressBar);

    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelImportExport::onAbort);
    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelImportExport::sg_abort);
    // The lines from the first paint, with the counts known so far: a job's first count may come long after the
    // box is shown (a file another program holds, a slow count).
    std::fill(std::begin(m_nbDataCount), std::end(m_nbDataCount), -1);
    updateText();
}

void ControllersDbLoadingWheelImportExport::showTitleAndAbort(const QString& title)
{
    m_pLblTitle->setText(title);
    m_pLblTitle->show();
    // The title and the button take room of their own.
    setMaximumHeight(maximumHeight() + m_pLblTitle->sizeHint().height() + m_pBtnAbort->maximumHeight());
    m_pBtnAbort->show();
    connect(m_pBtnAbort, &QPushButton::clicked, this, &ControllersDbLoadingWheelImportExport::sg_closeRequest,
            Qt::UniqueConnection);
    adjustSize();
}

void ControllersDbLoadingWheelImportExport::setText(QString text)
{
    m_pLblMSG->setText(text);
}

void ControllersDbLoadingWheelImportExport::setTransfertMode(enum_transferMode p_eMode)
{
    m_eMode = p_eMode;
}

void ControllersDbLoadingWheelImportExport::onNbDataCountChange(TypeImportExportTable table, int count)
{
    if (table < 0 || table >= TABLE_COUNT)
        return;
    m_nbDataCount[table] = count;
    updateText();
}

void ControllersDbLoadingWheelImportExport::onNbDataChange(TypeImportExportTable table, int count)
{
    if (table < 0 || table >= TABLE_COUNT)
        return;
    m_nbData[table] = count;
    updateText();
}

void ControllersDbLoadingWheelImportExport::setNote(QString note)
{
    m_sNote = note.toHtmlEscaped();
    // The note is a sentence: wrapped within the box, which grows to show it (up to its largest size).
    m_pLblMSG->setWordWrap(!m_sNote.isEmpty());
    updateText();
    adjustSize();
}

void ControllersDbLoadingWheelImportExport::updateText()
{
    QString text = DbJobProgressText::copyText(m_nbData, m_nbDataCount);
    // The note under the counts (each line of which ends with a break), in their text.
    const int end = text.lastIndexOf(QLatin1String("</body>"));
    if (!m_sNote.isEmpty())
        text.insert(end < 0 ? text.size() : end, m_sNote);
    m_pLblMSG->setText(text);
    fitLines();
    // The bar shows the share of the results handled once their total is known; a busy bar until then.
    const int total = m_nbDataCount[TABLE_RESULTS];
    if (total > 0) {
        m_pProgressBar->setRange(0, total);
        m_pProgressBar->setValue(qBound(0, m_nbData[TABLE_RESULTS], total));
        m_pProgressBar->setTextVisible(true);
    } else if (m_pProgressBar->maximum() != 0) {
        LoadingWheel::setBusy(m_pProgressBar);
        m_pProgressBar->setTextVisible(false);
    }
}

void ControllersDbLoadingWheelImportExport::fitLines()
{
    // Measured again only when a figure has grown longer.
    const QString laidOut = DbJobProgressText::copyTextLaidOut(m_nbData, m_nbDataCount, QLatin1Char('0'));
    if (laidOut == m_sLaidOut)
        return;
    m_sLaidOut = laidOut;
    int lines = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        lines = std::max(lines, DbJobProgressText::textWidth(
                                    DbJobProgressText::copyTextLaidOut(m_nbData, m_nbDataCount, QLatin1Char(digit)),
                                    m_pLblMSG->font()));
    const QMargins label = m_pLblMSG->contentsMargins();
    const QMargins box = contentsMargins() + layout()->contentsMargins();
    // With the margin the title keeps from the box's edges on either side.
    int needed = lines + 2 * LoadingWheel::kTextMargin + label.left() + label.right() + 2 * m_pLblMSG->margin()
                 + box.left() + box.right();
    if (const QScreen* shown = screen())
        needed = std::min(needed, shown->availableGeometry().width());
    if (needed <= minimumWidth())
        return;
    setMinimumWidth(needed);
    if (maximumWidth() < needed)
        setMaximumWidth(needed);
    if (width() < needed)
        resize(needed, height());
}

void ControllersDbLoadingWheelImportExport::launch()
{
    std::fill(std::begin(m_nbDataCount), std::end(m_nbDataCount), -1);
    std::fill(std::begin(m_nbData), std::end(m_nbData), 0);
    updateText();
    setWindowModality(Qt::WindowModal);
    show();
}

void ControllersDbLoadingWheelImportExport::percentage(int iValue, int iMaxValue)
{
    m_pProgressBar->setMaximum(iMaxValue);
    m_pProgressBar->setMinimum(0);
    m_pProgressBar->setValue(iValue);
}

void ControllersDbLoadingWheelImportExport::ondestroy()
{
    hide();
    delete this;
}

void ControllersDbLoadingWheelImportExport::onAbort()
{
    m_pLblMSG->setText(QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));
    LoadingWheel::setBusy(m_pProgressBar);
}

void ControllersDbLoadingWheelImportExport::reject()
{
    // With Abort shown, its click: the box says the job stops, as after the button.
    if (m_pBtnAbort->isVisibleTo(this))
        m_pBtnAbort->click();
    else
        emit sg_closeRequest();
}

#include "moc_ControllersDbLoadingWheelImportExport.cpp"
