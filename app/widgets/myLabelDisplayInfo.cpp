#include "widgets/myLabelDisplayInfo.h"

#include "utils/AppLog.h"

#include <QTimer>

namespace {
const char* const kmyLabelDisplayInfoUnit = "Widgets";
}

myLabelDisplayInfo::myLabelDisplayInfo(QWidget* parent) : QLabel(parent), itsTimer(new QTimer(this))
{
    connect(itsTimer, &QTimer::timeout, this, &myLabelDisplayInfo::hideDisplay);
}

myLabelDisplayInfo::~myLabelDisplayInfo()
{
    delete itsTimer;
}

int myLabelDisplayInfo::displayTime(int iDisplayInfoType)
{
    switch (iDisplayInfoType) {
    case 2:
        return 1500;
    case 3:
        return 4000;
    case 4:
        return 10000;
    default:
        return 0;
    }
}

void myLabelDisplayInfo::display(QString sText, int iDisplayInfoType)
{
    const int time = displayTime(iDisplayInfoType);
    if (time > 0) {
        itsTimer->start(time);
    } else if (itsTimer->isActive()) {
        APP_DEBUG(kmyLabelDisplayInfoUnit, QStringLiteral("stop timer"));
        itsTimer->stop();
    }
    setText(sText);
    show();
    fitHeight();
}

void myLabelDisplayInfo::display(QString sText, QString strStyleSheet, int iDisplayInfoType)
{
    setStyleSheet(strStyleSheet);
    display(sText, iDisplayInfoType);
}

QSize myLabelDisplayInfo::sizeHint() const
{
    if (!wordWrap())
        return QLabel::sizeHint();
    // The text on one line where there is room; the layout narrows the label down to its longest word.
    const QMargins margins = contentsMargins();
    const QSize line = fontMetrics().size(Qt::TextSingleLine, text());
    const int width = line.width() + margins.left() + margins.right();
    return {width, textHeight(width)};
}

void myLabelDisplayInfo::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitHeight();
}

void myLabelDisplayInfo::fitHeight()
{
    // The height of every line the text takes at the label's width, so that the layouts give it.
    if (wordWrap())
        setMinimumHeight(textHeight(width()));
}

int myLabelDisplayInfo::textHeight(int width) const
{
    // Not heightForWidth(): that never goes below the minimum height, so the label would keep the lines it needed
    // while narrower.
    const QMargins margins = contentsMargins();
    const int space = width - margins.left() - margins.right() - 2 * margin();
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, qMax(space, 1), QWIDGETSIZE_MAX),
                                                   int(alignment()) | Qt::TextWordWrap, text());
    return lines.height() + margins.top() + margins.bottom() + 2 * margin();
}

void myLabelDisplayInfo::hideDisplay()
{
    if (itsTimer->isActive())
        itsTimer->stop();
    setStyleSheet(QString());
    hide();
}

#include "moc_myLabelDisplayInfo.cpp"
