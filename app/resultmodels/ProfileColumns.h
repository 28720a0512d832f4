// ProfileColumns: the column vocabulary of the result views. Each column of a view profile has its number
// (Enum_ProfileColumn), its key string and its header text (translated, with the unit the user chose for its
// kind of value); a profile lays out its columns in a fixed order from its show flags.
// Loop thread only for the header texts (they read the settings and the installed translators); the other
// functions are thread-safe (constant tables).
#pragma once

#include "filters/FilterConfiguration.h"
#include "settings/CustomViewProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProfileColumns {
public:
    ProfileColumns() = delete;

    // Empties both lists, then appends the key and the number of each column the profile shows, in the order of
    // the result views (the two lists stay parallel).
    static void setupColumns(const sCustomViewProfile& profile, QStringList& keys, QList<Enum_ProfileColumn>& columns);

    // The key string of a column; empty for the columns that have none (the row data's columns 10, 12, 17, 19,
    // 20, 26 to 28, 32 to 34 and 84).
    static QString keyOf(int column);
    // The column of a key string; -1 for a key of no column.
    static int columnOfKey(const QString& key);

    // The header text of a column key, its line breaks set; empty for a key outside the tables.
    static QString headerText(const QString& key);
    // A header text with its line breaks: every blank when it holds at most two, else the first blank at or after
    // position 8 and then the first blank at or after position 16.
    static QString withLineBreaks(const QString& text);

    // The columns whose header carries the filter icon.
    static bool isFilterableColumn(int column);
};
