// myComboBoxTree: a combo box whose drop-down is a tree of check boxes. A click on a checkable item toggles it and
// keeps the drop-down open; when the drop-down really closes after a toggle, onPopupHiddenAfterChanges() is
// emitted once. With a display text set, the closed box shows that text instead of the current item.
// GUI thread only.
#pragma once

#include <QComboBox>

class myComboBoxTree : public QComboBox {
    Q_OBJECT

public:
    explicit myComboBoxTree(QWidget* parent = nullptr);

    // The text the closed box shows; empty for the current item. The caller repaints.
    void setDisplayText(const QString& text);
    const QString& displayText() const { return itsDisplayText; }
    int checkState(int row) const;
    void setCheckState(int row, int state);
    // Checked becomes unchecked, anything else checked; only for a user-checkable index.
    void toggleCheckState(const QModelIndex& index);
    void setExpanded(const QModelIndex& index, bool expanded);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hidePopup() override;

signals:
    void onPopupHiddenAfterChanges();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString itsDisplayText;
    bool itsKeepOpen = false;
    bool itsChanged = false;
};
