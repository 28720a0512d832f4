#include "widgets/myComboBoxTreeView.h"

myComboBoxTreeView::myComboBoxTreeView(QWidget* parent) : QTreeView(parent) {}
