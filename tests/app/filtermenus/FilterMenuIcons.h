// The icons that the filter menus show come with the widgets layer's resources; a test program that uses no
// other part of that layer loads them itself.
#pragma once

#include <QtGlobal>

inline void filterMenusLoadIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(KelvoAnalyzerWidgets);
        return true;
    }();
    (void)loaded;
}
