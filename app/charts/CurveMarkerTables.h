// The fixed facts about marker ids, shared by the whole process: the identifier name and translated label of
// every controller and monitoring marker id, the display category of each id, the translated label of each
// category, the lookup from a category back to the identifier name under which a choice of categories is
// stored, and the two applicability tables (marker id by curve type; every entry true).
// The id tables are filled once by setupMarkerTables (CurveMarkers runs it when first constructed); the category
// labels stay empty until retranslateMarkerCategories fills them and keep their language until it runs again.
// GUI thread only: nothing here is locked.
#pragma once

#include "charts/CurveMarkerIds.h"

#include <QString>

// Identifier name of a controller id; empty outside 0 to 33.
QString getCtrlMarkerName(Hrte_CtrlMarker_et eMarker);
// Translated label of a controller id; empty for the ids without label and outside 1 to 31.
QString getCtrlMarkerLabel(Hrte_CtrlMarker_et eMarker);
// Identifier name of a monitoring id (the step ids count steps from 0); empty for 236 to 241 and outside 0 to 242.
QString getMntrMarkerName(Hrte_MntrMarker_et eMarker);
// Translated label of a monitoring id (the step ids count steps from 1); empty for the ids without label and
// outside 1 to 242.
QString getMntrMarkerLabel(Hrte_MntrMarker_et eMarker);

// The stored category labels; categories 0 to 20 and 0 to 24, unchecked.
QString& ctrlCategoryLabel(Enum_DisplayCurveCtrlMarker eCategory);
QString& mntrCategoryLabel(Enum_DisplayCurveMntrMarker eCategory);

// Identifier name of the lowest controller id (0 to 31) of a category; null when none has it.
QString getCtrlMarkerNameByCategory(Enum_DisplayCurveCtrlMarker eCategory);
// Identifier name of the lowest monitoring id (0 to 241) of a category; null when none has it.
QString getMntrMarkerNameByCategory(Enum_DisplayCurveMntrMarker eCategory);

// Display category of a marker id: the id tables' entry, 0 for an id outside them.
int ctrlMarkerCategory(int iMarker);
int mntrMarkerCategory(int iMarker);
// Whether an id lies in its family's table (0 to 33, 0 to 242): a stored curve may carry anything.
bool isCtrlMarkerId(qint64 iMarker);
bool isMntrMarkerId(qint64 iMarker);

// Applicability entries (id, curve type); false outside the tables.
bool ctrlMarkerApplies(int iMarker, int iCurveType);
bool mntrMarkerApplies(int iMarker, int iCurveType);

// The one-time set-up of the id-to-category and applicability tables; later calls do nothing.
void setupMarkerTables();
// Runs the set-up if needed, then fills every labelled category with the current translation of its key.
void retranslateMarkerCategories();
// Sets every applicability entry to true.
void resetMarkerApplyTables();
