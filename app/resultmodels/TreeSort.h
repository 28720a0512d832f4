// TreeSort: orders the children of an item tree level by level. A level is the depth of the parent of a
// sibling list (the root's children are level 0); each level to be ordered has its sTreeSortLevel. The item
// sort routines walk the tree and set the current level; the comparison uses that level's keys. Two values of
// different kinds, an invalid value or a missing key do not decide on a key; texts compare without letter case.
// Not thread-safe: a plain value, copied into each sort.
#pragma once

#include "resultmodels/TreeSortLevel.h"

#include <QMap>

class TreeSort {
public:
    TreeSort() = default;

    // Stores how a level is sorted, replacing what was set for it before.
    void setLevel(int level, const sTreeSortLevel& levelSort);
    void removeLevel(int level);
    void clear();

    // a stands before b among siblings of the current level.
    bool operator()(TreeItem* a, TreeItem* b) const;

    int currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }
    // How a level is sorted; null when the level is not sorted. Valid until the levels change.
    const sTreeSortLevel* level(int level) const;
    // The greatest level that is sorted; 0 when there is none.
    int deepestLevel() const;

private:
    QMap<int, sTreeSortLevel> m_levels;
    int m_currentLevel = 0;
};
