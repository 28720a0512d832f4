/*
 * Builds a row of labels at run time and finds them again by object name. Adding an area raises
 * the area count, and the new count becomes its id and the ending of its labels' names; the
 * reading and updating methods check an id against that count, then look the label up by name. The
 * frame and the row come from the form, so setupUi has to run before an area is added.
 */
#include "widgets/StatusBar.h"

#include "utils/AppLog.h"
#include "widgets/StatusBarForm.h"
#include "widgets/myLabelDisplayInfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace {
const char* const kStatusBarUnit = "Widgets";
constexpr int kStatusBarIconSide = 20;

// Puts the picture of the path into the label: fitted into 20 x 20 when scaled, else as loaded.
void statusBarSetPicture(QLabel* label, const QString& path, bool scaled)
{
    const QPixmap picture(path);
    if (scaled) {
        // A null picture (a file that could not be loaded) is set as it is, since Qt warns when
        // asked to scale one. The proportions are kept: 40 x 10 becomes 20 x 5.
        label->setPixmap(picture.isNull() ? picture
                                          : picture.scaled(kStatusBarIconSide, kStatusBarIconSide, Qt::KeepAspectRatio,
                                                           Qt::FastTransformation));
        label->setMaximumSize(kStatusBarIconSide, kStatusBarIconSide);
    } else {
        label->setPixmap(picture);
        label->setMaximumSize(picture.size());
    }
}
} // namespace

StatusBar::StatusBar(QWidget* parent, bool separators)
    : QWidget(parent), itsForm(new StatusBarForm), itsSeparators(separators)
{
    // Creates the frame and horizontalLayout that addAnyArea and addStretch use without a null
    // check.
    itsForm->setupUi(this);
    APP_DEBUG(kStatusBarUnit, QString());
}

// Defined here, where StatusBarForm is a complete type: the unique_ptr could not delete it from
// the header's forward declaration.
StatusBar::~StatusBar() = default;

void StatusBar::addArea(const QString& text, Qt::Alignment alignment, const QString& iconPath, bool scaledIcon)
{
    addAnyArea(false, text, alignment, iconPath, scaledIcon);
}

void StatusBar::addTimerArea(const QString& text, Qt::Alignment alignment, const QString& iconPath, bool scaledIcon)
{
    addAnyArea(true, text, alignment, iconPath, scaledIcon);
}

void StatusBar::addAnyArea(bool timed, const QString& text, Qt::Alignment alignment, const QString& iconPath,
                           bool scaledIcon)
{
    // Raised before use, so the first id is 1 and the newest id equals the count, which validId
    // relies on.
    const int id = ++itsAreaCount;
    QHBoxLayout* row = itsForm->horizontalLayout;
    if (itsSeparators && id != 1) {
        APP_DEBUG(kStatusBarUnit, QStringLiteral("add separator"));
        auto* line = new QFrame(itsForm->frame);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setLineWidth(1);
        line->setMidLineWidth(0);
        row->addWidget(line);
    }
    // The label's type matters later: updateTimerText and updateTimerIcon look for a
    // myLabelDisplayInfo, which only timed areas get.
    QLabel* textLabel = timed ? new myLabelDisplayInfo(itsForm->frame) : new QLabel(itsForm->frame);
    // This name is the key findLabel searches for: the second area's text is lblText2. Changing it
    // here means changing the prefixes in the methods below.
    textLabel->setObjectName(QStringLiteral("lblText") + QString::number(id));
    textLabel->setProperty("lblType", QStringLiteral("StatusBarText"));
    textLabel->setAlignment(alignment | Qt::AlignVCenter);
    textLabel->setText(text);
    // A timed area tells what the user must read (a refusal, a wait): it takes more lines rather than cut the text.
    if (timed)
        textLabel->setWordWrap(true);
    QLabel* iconLabel = nullptr;
    if (!iconPath.isEmpty()) {
        iconLabel = timed ? new myLabelDisplayInfo(itsForm->frame) : new QLabel(itsForm->frame);
        iconLabel->setObjectName(QStringLiteral("lblIcon") + QString::number(id));
        iconLabel->setProperty("lblType", QStringLiteral("StatusBarIcon"));
        statusBarSetPicture(iconLabel, iconPath, scaledIcon);
    }
    // Only the plain value Qt::AlignRight puts the icon after the text; with other values the icon
    // comes first.
    if (alignment == Qt::AlignRight) {
        row->addWidget(textLabel);
        if (iconLabel)
            row->addWidget(iconLabel);
    } else {
        if (iconLabel)
            row->addWidget(iconLabel);
        row->addWidget(textLabel);
    }
    if (timed) {
        // An explicit hide is needed: otherwise Qt would show the labels together with the bar.
        textLabel->hide();
        if (iconLabel)
            iconLabel->hide();
    }
}

void StatusBar::addStretch(int stretch)
{
    // A stretch takes no id, so it neither shifts the ids of later areas nor counts when a
    // separator is decided.
    itsForm->horizontalLayout->addStretch(stretch);
}

bool StatusBar::validId(int iId) const
{
    // With three areas, 3 passes and 4 is refused.
    return iId != 0 && iId <= itsAreaCount;
}

template <typename Label>
Label* StatusBar::findLabel(const char* prefix, int iId) const
{
    // findChild searches the whole subtree, which is needed because the labels are children of the
    // frame, not of the bar. It gives null when no label has both the name and the type, so
    // callers test the result.
    return findChild<Label*>(QLatin1String(prefix) + QString::number(iId));
}

QString StatusBar::getText(int iId) const
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit,
                     QStringLiteral("() --> Error : iId is not correct ! iId =") + QString::number(iId));
        // An area with no text gives an empty string too; only the log tells the two apart.
        return QString();
    }
    const QLabel* label = findLabel<QLabel>("lblText", iId);
    return label ? label->text() : QString();
}

void StatusBar::updateTimerText(int iId, QString sNewText, QString sNewStyleSheet, int iTime)
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit, QStringLiteral("--> Error : iId is not correct !"));
        return;
    }
    if (auto* label = findLabel<myLabelDisplayInfo>("lblText", iId))
        label->display(sNewText, sNewStyleSheet, iTime);
}

void StatusBar::updateTimerIcon(int iId, QString sIconPath, int iTime, bool bScaledIcon)
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit, QStringLiteral("() --> Error : iId is not correct !"));
        return;
    }
    // The text label is used, not the icon label, so a timed area added without an icon can still
    // show a picture.
    auto* label = findLabel<myLabelDisplayInfo>("lblText", iId);
    if (!label)
        return;
    // Shown for the time with an empty style sheet, then the picture takes the place of the text.
    label->display(QString(), QString(), iTime);
    statusBarSetPicture(label, sIconPath, bScaledIcon);
}

void StatusBar::updateText(int iId, QString sNewText)
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit, QStringLiteral("() --> Error : iId is not correct !"));
        return;
    }
    // Changes the text only: a timed area that is hidden stays hidden.
    if (auto* label = findLabel<QLabel>("lblText", iId))
        label->setText(sNewText);
}

void StatusBar::updateStyleSheet(int iId, QString sNewStyleSheet)
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit, QStringLiteral("--> Error : iId is not correct !"));
        return;
    }
    if (auto* label = findLabel<QLabel>("lblText", iId))
        label->setStyleSheet(sNewStyleSheet);
}

void StatusBar::updateIcon(int iId, QString sIconPath, bool bScaledIcon)
{
    if (!validId(iId)) {
        APP_CRITICAL(kStatusBarUnit, QStringLiteral("--> Error : iId is not correct !"));
        return;
    }
    // An empty path keeps the present picture rather than clearing it.
    if (sIconPath.isEmpty())
        return;
    // An area added without an icon path has no icon label, so the call does nothing there.
    if (auto* label = findLabel<QLabel>("lblIcon", iId))
        statusBarSetPicture(label, sIconPath, bScaledIcon);
}

void StatusBar::updateIcon(int iId, QString sIconPath)
{
    updateIcon(iId, sIconPath, true);
}

#include "moc_StatusBar.cpp"
