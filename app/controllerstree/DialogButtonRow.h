// DialogButtonRow: the row that ends the tree panel's small questions: a spacer that pushes OK and Cancel to
// the right. The forms keep their own members; these functions build the row into them and set its texts.
// GUI thread only.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QString;
class QVBoxLayout;

namespace DialogButtonRow {

// Adds the row (object names "horizontalLayout", "pBtnOK", "pBtnCancel") at the end of the dialog's layout.
void build(QDialog* dialog, QVBoxLayout* layout, QHBoxLayout*& row, QSpacerItem*& spacer, QPushButton*& ok,
           QPushButton*& cancel);
// The translated texts of the two buttons and their style sheet marker ("pBtnType").
void setTexts(QPushButton* ok, QPushButton* cancel, const QString& okText, const QString& cancelText,
              const QString& buttonType);

} // namespace DialogButtonRow
