// ResultDateSpan: the oldest and the latest stored result date, as stored ("yyyy-MM-ddThh:mm:ss" text).
// GUI thread only: runs on the GUI thread's connection from Datas.
#pragma once

#include <QString>

class ResultDateSpan {
public:
    // The smallest or largest res_date; empty without a database, without results or when the statement failed
    // (logged).
    static QString oldest();
    static QString latest();
};
