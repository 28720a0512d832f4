#include "widgets/LoadingWheel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {
QString wheelFormText(const char* key)
{
    return QCoreApplication::translate("LoadingWheel", key);
}

} // namespace

QPushButton* LoadingWheel::abortButton(QWidget* parent, const QString& text)
{
    QPushButton* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("pBtnAbort"));
    button->setMinimumHeight(30);
    button->setMaximumHeight(30);
    QFont buttonFont = button->font();
    buttonFont.setBold(true);
    button->setFont(buttonFont);
    button->setIcon(QIcon(QStringLiteral(":/img/icones/exit.png")));
    button->setIconSize(QSize(25, 25));
    button->setText(text);
    button->setStyleSheet(
        QStringLiteral("QPushButton\n{\nbackground-color: rgba(255, 255, 255, 255);\nborder:2px solid red;\n"
                       "border-radius: 5px;\nfont-weight: bold\n}\n\nQPushButton::hover\n{\n"
                       "background-color: rgba(255, 0, 0, 200);\n}"));
    return button;
}

void LoadingWheel::setBusy(QProgressBar* bar)
{
    bar->setMaximum(0);
    bar->setMinimum(0);
    bar->setValue(-1);
}

LoadingWheel::LoadingWheel(QWidget* parent, bool showAbort) : FramelessDialog(parent, Qt::Dialog), m_pForm(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LoadingWheel"));
    // A dialog window of its own also when it has a parent (Qt::Dialog): the frameless hint alone would make it a
    // child widget drawn inside the parent, neither modal nor seen while the parent is hidden.
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(200, 126);
    setMinimumSize(60, kMinimumHeight);
    setMaximumSize(200, 254);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(wheelFormText("WAIT"));

    m_pForm->verticalLayout = new QVBoxLayout(this);
    m_pForm->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pForm->verticalLayout->setSpacing(0);
    m_pForm->verticalLayout->setContentsMargins(0, 0, 0, 0);

    QLabel* label = m_pForm->lblMSG = new QLabel(this);
    label->setObjectName(QStringLiteral("lblMSG"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    label->setMinimumHeight(80);
    QFont labelFont = label->font();
    labelFont.setPointSize(20);
    labelFont.setBold(true);
    labelFont.setWeight(75);
    label->setFont(labelFont);
    label->setAlignment(Qt::AlignCenter);
    // The message keeps a margin from the edges of the box.
    label->setMargin(kTextMargin);
    label->setProperty("lblType", wheelFormText("wheelInfo"));
    m_pForm->verticalLayout->addWidget(label);

    QPushButton* button = m_pForm->pBtnAbort = abortButton(this, wheelFormText("DCT_MOT_ABORT"));
    m_pForm->verticalLayout->addWidget(button);

    QProgressBar* bar = m_pForm->progressBar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    setBusy(bar);
    bar->setTextVisible(false);
    m_pForm->verticalLayout->addWidget(bar);

    label->setText(QString());
    button->setVisible(showAbort);
    connect(button, &QPushButton::clicked, this, &LoadingWheel::onAbort);
    connect(button, &QPushButton::clicked, this, &LoadingWheel::sg_abort);
}

LoadingWheel::~LoadingWheel()
{
    delete m_pForm;
}

QLabel* LoadingWheel::messageLabel() const
{
    return m_pForm->lblMSG;
}

QPushButton* LoadingWheel::abortButton() const
{
    return m_pForm->pBtnAbort;
}

QProgressBar* LoadingWheel::progressBar() const
{
    return m_pForm->progressBar;
}

QString LoadingWheel::heldFileText()
{
    return QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_WAITING_FOR_LOCKED_DATABASE");
}

QString LoadingWheel::figuresNotReadText()
{
    return QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_FIGURES_NOT_READ_DATABASE_LOCKED");
}

void LoadingWheel::setText(QString text)
{
    // The message is shown in the font it is measured in (20 pixels, bold as the form has it), so that a message
    // wider than the form widens the dialog instead of being cut at both ends.
    QLabel* label = m_pForm->lblMSG;
    QFont font = label->font();
    font.setPixelSize(20);
    label->setFont(font);
    const int width = qMax(200, QFontMetrics(font).horizontalAdvance(text) + 2 * kTextMargin);
    setMaximumWidth(qMax(maximumWidth(), width));
    setMinimumWidth(width);
    label->setWordWrap(false);
    label->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(kMinimumHeight);
    label->setText(text);
}

void LoadingWheel::setWrappedText(const QString& text, int maxWidth)
{
    setText(text);
    if (maxWidth <= 0 || minimumWidth() <= maxWidth)
        return;
    QLabel* label = m_pForm->lblMSG;
    label->setWordWrap(true);
    label->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    const int width = qMax(200, maxWidth);
    setMinimumWidth(width);
    setMaximumWidth(width);
    // The height the wrapped lines take at that width (a window's size hint leaves it out).
    const int height = qMin(maximumHeight(), layout()->totalHeightForWidth(width));
    setMinimumHeight(height);
    resize(width, height);
}

void LoadingWheel::percentage(int iValue, int iMaxValue)
{
    m_pForm->progressBar->setMaximum(iMaxValue);
    m_pForm->progressBar->setMinimum(0);
    m_pForm->progressBar->setValue(iValue);
}

void LoadingWheel::onAbort()
{
    m_pForm->lblMSG->setText(QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));
    setBusy(m_pForm->progressBar);
}

void LoadingWheel::reject()
{
    // Hiding the box would leave the work running unseen, and its end would come as a surprise.
    if (!m_pForm->pBtnAbort->isHidden())
        m_pForm->pBtnAbort->click();
}

void LoadingWheel::ondestroy()
{
    hide();
    delete this;
}

#include "moc_LoadingWheel.cpp"
