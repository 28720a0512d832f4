// The kinds of element counted while the controllers tree reads its model from the results database: the
// argument of the tree's progress signal and the index of the tree-loading dialog's counts.
// Thread-safe: plain values.
#pragma once

#include <QMetaType>

enum TypeEltCtrlProgression : int {
    ELT_FACTORY = 0,
    ELT_ASSEMBLY_LINE = 1,
    ELT_WORKING_AREA = 2,
    ELT_CONTROLLER = 3,
    ELT_COUNT = 4
};

Q_DECLARE_METATYPE(TypeEltCtrlProgression)
