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
}

void myLabelDisplayInfo::display(QString sText, QString strStyleSheet, int iDisplayInfoType)
{
    setStyleSheet(strStyleSheet);
    display(sText, iDisplayInfoType);
}

void myLabelDisplayInfo::hideDisplay()
{
    if (itsTimer->isActive())
        itsTimer->stop();
    setStyleSheet(QString());
    hide();
}

#include "moc_myLabelDisplayInfo.cpp"
