// ResultsPanelForm: the widget tree of the results panel, built in code: the two stacked result views in the
// central widget (the details dock below them is ResultsPanelDetailsForm, made when first asked for). setupUi
// builds it on the panel with the stack on page 0; retranslateUi sets the form's texts again (context
// "ResultsPanel").
// GUI thread only.
#pragma once

class FilteredAPResultsTable;
class QGridLayout;
class QMainWindow;
class QStackedWidget;
class QWidget;
class ResultTreeView;

class ResultsPanelForm {
public:
    void setupUi(QMainWindow* panel);
    void retranslateUi(QMainWindow* panel);

    QWidget* centerWdg = nullptr;
    QGridLayout* gridLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    FilteredAPResultsTable* apResultTable = nullptr;
    ResultTreeView* profileViewTree = nullptr;
};
