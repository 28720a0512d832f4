#include "widgets/MessageBoxTitle.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

int MessageBoxTitle::leastWidth(int titleTextWidth, int availableWidth)
{
    const int wanted = (titleTextWidth > 0 ? titleTextWidth : 0) + kTitleBarReserve;
    if (availableWidth <= 0)
        return wanted;
    const int most = availableWidth * 9 / 10;
    return wanted < most ? wanted : most;
}

void MessageBoxTitle::keepWhole(QMessageBox& box)
{
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    QFont font = QApplication::font();
    font.setBold(true);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(box.windowTitle());
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 0;
    // The box's own layout decides its width: a spacer across its columns makes the room.
    layout->addItem(new QSpacerItem(leastWidth(titleWidth, available), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    layout->rowCount(), 0, 1, layout->columnCount());
}
