// PsetPanelRules: what each fill of the PSet panel shows, as plain values: whether a row is shown and with which
// text, the labels and rows of a system, the colours of the result number and the panel's minimum height.
// Thread-safe: pure functions.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

namespace PsetPanelRules {

// The value text of a row and whether the row is shown.
struct RowState {
    bool shown = true;
    QString text;

    bool operator==(const RowState& other) const { return shown == other.shown && text == other.text; }
};

// The text a hidden row keeps.
QString hiddenText();

// A text shown when it is not empty and bShow is set; otherwise the row is hidden with "---".
RowState shownText(const QString& text, bool bShow);
// The PSet number: negative hides the row with "---"; 0 and above are shown.
RowState psetRow(int psetNumber);
// The assembly-process number: below 1 hides the row with "---".
RowState assemblyProcessRow(qint64 apNumber);
// The batch text (batchCountText), hidden with "---" when it is empty.
RowState batchRow(quint32 count, quint32 size);
// "count/size" when size is not 0, the count alone when only the count is not 0, empty when both are 0.
QString batchCountText(quint32 count, quint32 size);
// The unit's name, or its number in decimal when the name is empty or a single blank. The caller hides the row
// (text unchanged) for a negative number.
QString tighteningUnitText(int unitNumber, const QString& unitName);

// The label key (context QObject) of the system row for a system of that type (a workgroup keeps "System").
const char* systemLabelKey(int controllerType, bool bWorkgroup);
// The rows of the first table that a system of that type hides: the two battery types (50 and 51) show only the
// system, the software version and the tool serial number (after showing the system and tool rows).
QVector<int> systemHiddenRows(int controllerType, bool bWorkgroup);
// The resource icon of a system.
QString systemIcon(int controllerType, bool bWorkgroup);

// Background and text colours of the result number.
struct NumberColours {
    QColor background;
    QColor text;
};
NumberColours resultNumberColours(bool bOk, bool bBatch);

// Row height of the three tables and the room above and below them.
constexpr int kRowHeight = 25;
constexpr int kHeightMargin = 40;
// 25 pixels a row of the longest of the three tables (shown rows only), plus 40.
int minimumHeight(int shownFirstRows, int shownSecondRows, int identifierRows);

} // namespace PsetPanelRules
