// The value-status colours of table items and the warning look of widgets (declared in utils/Utils.h): they
// need QtWidgets, so they are built into the widgets layer.
#include "utils/Utils.h"

#include <QTableWidgetItem>
#include <QWidget>

void Utils::setItemValueStatusColor(QTableWidgetItem* item, int status)
{
    if (!item)
        return;
    item->setData(Qt::BackgroundRole, QColor(getSValueStatusColorName(status)));
    if (status == 4)
        item->setData(Qt::ForegroundRole, QColor(Qt::white));
}

void Utils::setItemGreyIfNoValue(QTableWidgetItem* item)
{
    if (item && item->text() == QLatin1String("---"))
        item->setData(Qt::BackgroundRole, QColor(QStringLiteral("grey")));
}

void Utils::setWarningStyle(QWidget* widget, int level)
{
    if (!widget)
        return;
    switch (level) {
    case 1:
        widget->setStyleSheet(QStringLiteral("background-color: yellow"));
        break;
    case 2:
        widget->setStyleSheet(QStringLiteral("background-color: red"));
        break;
    default:
        widget->setStyleSheet(QString());
        break;
    }
}
