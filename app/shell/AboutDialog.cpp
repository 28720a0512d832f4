/*
 * Lays out the box in code, then shows it from its own constructor, so the first database read
 * happens before the constructor returns. Each show starts a fresh count of waiting and calls
 * readDatabaseVersion(), which either writes a final version line or arms a one-shot timer that
 * calls it again. Closing only hides the box, so the same object can be shown again and then reads
 * anew.
 */
#include "shell/AboutDialog.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "settings/Settings.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/HeldLookupRetry.h"
#include "widgets/LoadingWheel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// A key without a translation comes back unchanged, so the label then shows the key itself.
QString text(const char* key)
{
    return QCoreApplication::translate("AboutDialog", key);
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    resize(437, 206);
    setWindowTitle(text("DCT_MOT_ABOUT"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    m_pLblIcon = new QLabel(this);
    m_pLblIcon->setObjectName(QStringLiteral("lblIcon"));
    m_pLblIcon->setPixmap(QPixmap(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    m_pLblTitle = new QLabel(this);
    m_pLblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_pLblTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pLblTitle->setAlignment(Qt::AlignCenter);
    m_pLblTitle->setText(text("Kelvo Analyzer"));
    m_pLblTitle->setProperty("lblType", text("bigTransparentLabel"));
    formLayout->addRow(m_pLblIcon, m_pLblTitle);
    verticalLayout->addLayout(formLayout);
    m_pLblInfo = new QLabel(this);
    m_pLblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_pLblInfo->setAlignment(Qt::AlignCenter);
    m_pLblInfo->setText(text("INFO"));
    m_pLblInfo->setProperty("lblType", text("minitransparentLabel"));
    verticalLayout->addWidget(m_pLblInfo);
    m_pLblVersion = new QLabel(this);
    m_pLblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_pLblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLblVersion->setText(text("VERSION"));
    m_pLblVersion->setProperty("lblType", text("minitransparentLabel"));
    verticalLayout->addWidget(m_pLblVersion);
    m_pLblDBVersion = new QLabel(this);
    m_pLblDBVersion->setObjectName(QStringLiteral("lblDBVersion"));
    m_pLblDBVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLblDBVersion->setText(text("DB Version"));
    verticalLayout->addWidget(m_pLblDBVersion);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName(QStringLiteral("pBtnClose"));
    m_pBtnClose->setText(text("DCT_MOT_OK"));
    horizontalLayout->addWidget(m_pBtnClose);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    setModal(true);
    Settings* settings = Settings::existingInstance();
    // Without a Settings instance the line is left empty, replacing the placeholder set above.
    m_pLblInfo->setText(settings ? settings->getSoftInfo() : QString());
    m_pLblVersion->setText(QStringLiteral("v") + QLatin1String(kProgramVersion));
    // Single shot: each failed try arms the next one itself, so tries never pile up.
    m_versionRetry.setSingleShot(true);
    m_versionRetry.setInterval(HeldEditRetry::kTryAgainAfterMs);
    connect(&m_versionRetry, &QTimer::timeout, this, &AboutDialog::readDatabaseVersion);
    connect(m_pBtnClose, &QPushButton::clicked, this, &AboutDialog::onDispose);
    // Last on purpose: showEvent() runs inside this call and uses the version label and the retry
    // timer, which must be set up by then.
    show();
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::dottedVersion(int version)
{
    QString digits = QString::number(version);
    for (int i = 3; i >= 1; --i)
        if (digits.size() > i)
            digits.insert(digits.size() - i, QLatin1Char('.'));
    return digits;
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file loaded now, which may not be the one loaded when the box was shown last.
    m_versionWaited.start();
    // Reset together with the elapsed time, so that an earlier showing's wait does not shorten
    // this one's.
    m_iBusyTimeoutsTold = 0;
    readDatabaseVersion();
}

// Never waits on this thread for another program's lock: the box stays painted and its OK answers meanwhile.
void AboutDialog::readDatabaseVersion()
{
    Datas* datas = Datas::getInstance();
    int version = 0;
    bool held = false;
    datas->writeAtOnce(
        [&] {
            version = datas->getVersion();
            // A version of zero or less counts as not read.
            return version > 0;
        },
        held);
    // The order matters: the wait is counted only for a held file and a visible box. Once the box
    // is hidden, a pending try falls through and arms no other.
    if (held && isVisible()
        && !HeldFileWait::tellBusyTimeouts(datas->getDatabaseLocation(), m_versionWaited.elapsed(),
                                           HeldFileWait::kHeldFileBusyTimeouts, m_iBusyTimeoutsTold)) {
        m_pLblDBVersion->setText(text("DCT_MOT_DATABASE") + QStringLiteral("  ") + LoadingWheel::heldFileText());
        m_versionRetry.start();
        return;
    }
    // A box shown again may still have a try pending from before; this result makes it needless.
    m_versionRetry.stop();
    m_pLblDBVersion->setText(
        text("DCT_MOT_DATABASE") + QStringLiteral("  ")
        + (version > 0 ? QStringLiteral("v") + dottedVersion(version) : HeldLookupRetry::unreadText()));
}

void AboutDialog::onDispose()
{
    hide();
}

// The base handler is not called: the box is hidden by hand and the event ignored, so Qt does not
// carry the close through and close() returns false.
void AboutDialog::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}

#include "moc_AboutDialog.cpp"
