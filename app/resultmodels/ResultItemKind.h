// EResultItemKind: the kinds of the items of a results tree (ResultsTreeModel), stored as an integer under
// "ItemType" and given back under Qt::UserRole; the result panels choose what they show of an item by it.
#pragma once

enum EResultItemKind : int {
    RESULT_ITEM_TIGHTENING = 0,
    RESULT_ITEM_STEP = 1,
    RESULT_ITEM_TOOLS_FOLDER = 2,
    // One spindle's result within a step.
    RESULT_ITEM_STEP_SPINDLE = 3,
    // One tool (spindle) of a tightening, in its tools folder.
    RESULT_ITEM_TOOL = 4,
    RESULT_ITEM_LOOSENING = 5,
    RESULT_ITEM_LOOSENING_SPINDLE = 6,
    // A batch counter change and its single child.
    RESULT_ITEM_BATCH_INCREMENT = 7,
    RESULT_ITEM_BATCH_DECREMENT = 8
};
