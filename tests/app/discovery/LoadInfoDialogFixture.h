// The transfer summary dialog under test: made afresh for each test with its records cleared, its message boxes
// recorded, and read cell by cell through its model.
#pragma once

#include "AppTestSupport.h"
#include "RecordingAsker.h"

#include "discovery/InfoModel.h"
#include "discovery/LoadInfoDialog.h"
#include "widgets/AppContext.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QString>
#include <QVariant>

namespace loadinfotest {

// A summary record of one controller's unit.
inline sLoadInfo record(int controller, int unit, const QString& name, const QString& address)
{
    sLoadInfo info;
    info.sControllerName = name;
    info.sAddress = address;
    info.iControllerId = controller;
    info.iTuId = unit;
    return info;
}

class LoadInfoDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppContext::setUserAsker(&asker);
        dialog()->clearInfo();
    }
    void TearDown() override
    {
        LoadInfoDialog::deleteInstance();
        AppContext::setUserAsker(nullptr);
    }
    static LoadInfoDialog* dialog() { return LoadInfoDialog::getInstance(); }
    static QVariant cell(int row, int column, int role = Qt::DisplayRole)
    {
        InfoModel* model = dialog()->infoModel();
        return model->data(model->index(row, column), role);
    }
    static QString cellText(int row, int column) { return cell(row, column).toString(); }
    static QString tip(int row, int column) { return cell(row, column, Qt::ToolTipRole).toString(); }
    static bool red(int row, int column)
    {
        return cell(row, column, Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red);
    }

    RecordingAsker asker;
};

} // namespace loadinfotest
