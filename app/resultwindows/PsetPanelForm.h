// PsetPanelForm: the widget tree of the PSet panel, built in code: a group box holding three tables side by
// side, the system and tool rows (tWdgFirst), the result rows (tWdgSecond) and the result's identifiers
// (tbIdentifiers, empty until filled). setupUi builds it on the panel; retranslateUi sets the row labels, the
// group box title and the style property again (context "PsetPanel").
// GUI thread only.
#pragma once

class QGroupBox;
class QHBoxLayout;
class QTableWidget;
class QWidget;

class PsetPanelForm {
public:
    // Rows of tWdgFirst.
    enum FirstRow : int {
        RowSystem = 0,
        RowSerialNumber,
        RowSoftwareVersion,
        RowTighteningUnit,
        RowToolModel,
        RowToolSerial,
        RowToolComment,
        RowCableSerial,
        RowCableComment,
        RowCurveComment,
        FirstRowCount
    };
    // Rows of tWdgSecond.
    enum SecondRow : int {
        RowResult = 0,
        RowDate,
        RowTime,
        RowPset,
        RowPsetName,
        RowPsetVersion,
        RowAssemblyProcess,
        RowAssemblyProcessName,
        RowBatchCount,
        SecondRowCount
    };
    // Column 0 holds the labels, column 1 the values.
    static constexpr int kLabelColumn = 0;
    static constexpr int kValueColumn = 1;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);

    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGroupBox* gBxResult = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QTableWidget* tWdgFirst = nullptr;
    QTableWidget* tWdgSecond = nullptr;
    QTableWidget* tbIdentifiers = nullptr;
};
