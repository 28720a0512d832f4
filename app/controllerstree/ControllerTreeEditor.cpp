// ControllerTreeEditor: the name field of the controllers tree's places.
#include "controllerstree/ControllerTreeEditor.h"

#include "widgets/ForbiddenCharValidator.h"

#include <QLineEdit>

QList<QChar> ControllerTreeEditor::forbiddenCharacters()
{
    return {QChar(0x5C), QChar(0x2F), QChar(0x3A), QChar(0x2A), QChar(0x3F),
            QChar(0x22), QChar(0x3C), QChar(0x3E), QChar(0x7C), QChar(0x26)};
}

ControllerTreeEditor::ControllerTreeEditor(QObject* parent) : QStyledItemDelegate(parent) {}

ControllerTreeEditor::~ControllerTreeEditor() = default;

QWidget* ControllerTreeEditor::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto* editor = new QLineEdit(parent);
    editor->setMaxLength(kMaxNameLength);
    // The validator goes with its field.
    editor->setValidator(new ForbiddenCharValidator(forbiddenCharacters(), -1, -1, editor));
    return editor;
}

void ControllerTreeEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit)
        return;
    lineEdit->setText(index.model() ? index.data(Qt::DisplayRole).toString() : QString());
}

#include "moc_ControllerTreeEditor.cpp"
