/*
 * Hands the parent widget on to the tree view's base class.
 */
#include "widgets/myComboBoxTreeView.h"

myComboBoxTreeView::myComboBoxTreeView(QWidget* parent) : QTreeView(parent) {}

#include "moc_myComboBoxTreeView.cpp"
