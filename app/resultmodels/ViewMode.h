// enum_ViewMode: the result view of a paged result panel that a model build is for.
#pragma once

#include <QMetaType>

enum enum_ViewMode : int {
    VIEW_MODE_ASSEMBLY_PROCESS = 0, // the assembly-process results: no model is built for it here
    VIEW_MODE_PROFILE_TREE = 1, // the tightening results in the view-profile tree
};

Q_DECLARE_METATYPE(enum_ViewMode)
