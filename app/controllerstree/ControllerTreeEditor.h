// ControllerTreeEditor: the item delegate of the controllers tree view. Its editor is a one-line field of at most
// 100 characters that refuses the characters a name may not hold, opened on the item's shown text; the base
// delegate writes the committed text into the model with the edit role.
// GUI thread only.
#pragma once

#include <QChar>
#include <QList>
#include <QStyledItemDelegate>

class ControllerTreeEditor : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 100;
    // The characters a name may not hold, in this order: \ / : * ? " < > | &
    static QList<QChar> forbiddenCharacters();

    explicit ControllerTreeEditor(QObject* parent = nullptr);
    ~ControllerTreeEditor() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};
