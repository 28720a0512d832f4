#include "AppTestSupport.h"

#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>

namespace {

// The application object's controller type picks the version text; the property is removed again afterwards.
TEST(Utils, SelectVersionToUseFollowsTheControllerTypeProperty)
{
    QCoreApplication* app = apptest::application();
    struct Case {
        QVariant type;
        const char* expected;
    };
    const Case cases[] = {
        {QVariant(), ""}, // no property: nothing selected
        {QVariant(8), "orvik"}, // the one type with its own version
        {QVariant(2), "default"},
        {QVariant(-1), "default"},
        {QVariant(QStringLiteral("8")), "orvik"}, // a number in text converts
        {QVariant(QStringLiteral("x")), "default"},
    };
    for (const Case& c : cases) {
        app->setProperty("eControllerType", c.type);
        EXPECT_EQ(Utils::selectVersionToUse(QStringLiteral("default"), QStringLiteral("orvik")),
                  QString::fromLatin1(c.expected))
            << c.type.toString().toStdString();
    }
    app->setProperty("eControllerType", QVariant());
}

} // namespace
