#include "discovery/DiscoverySortProxyModel.h"

#include "discovery/DiscoveryTableModel.h"
#include "utils/AppLog.h"

#include <QStringList>

namespace {
const char* const kDiscoverySortProxyModelUnit = "DiscoverySortProxyModel";
}

DiscoverySortProxyModel::DiscoverySortProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool DiscoverySortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == DiscoveryTableModel::COL_IP_ADDRESS && right.column() == DiscoveryTableModel::COL_IP_ADDRESS) {
        const QString leftText = left.data(Qt::DisplayRole).toString();
        const QString rightText = right.data(Qt::DisplayRole).toString();
        APP_DEBUG(kDiscoverySortProxyModelUnit,
                  QStringLiteral("left: ") + leftText + QStringLiteral(", right: ") + rightText);
        const QStringList leftParts = leftText.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        const QStringList rightParts = rightText.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (leftParts.size() == 4 && rightParts.size() == 4) {
            for (int i = 0; i < 4; ++i) {
                const int a = leftParts.at(i).toInt();
                const int b = rightParts.at(i).toInt();
                if (a != b)
                    return a < b;
            }
            return false;
        }
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

#include "moc_DiscoverySortProxyModel.cpp"
