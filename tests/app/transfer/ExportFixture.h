// Fixture of the controller-export tests: a results database loaded in a fresh data folder, the serializers,
// and a staging folder where the tests write the exports they import.
#pragma once

#include "ExportTestSupport.h"

#include "DatasFixture.h"

#include <QTemporaryDir>

class ExportFixture : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        exporttest::ensureSerializers();
        ASSERT_TRUE(m_staging.isValid());
    }

    QTemporaryDir m_staging;
};
