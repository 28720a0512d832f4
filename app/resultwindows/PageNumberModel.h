// PageNumberModel: the entries of a paging combo, the page numbers "1" to the page count, each holding its page
// index (from 0) as user data. It is made from the count alone and finds a page by its index at once, so that a
// view of a hundred thousand pages costs the combo no more than one of ten.
// GUI thread only.
#pragma once

#include <QAbstractListModel>

class PageNumberModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit PageNumberModel(QObject* parent = nullptr);

    // Resets the model to that many pages (none below 1).
    void setPageCount(int count);
    int pageCount() const { return itsPageCount; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A page looked up by its index as user data (how a combo's findData asks) is found without a scan.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    int itsPageCount = 0;
};
