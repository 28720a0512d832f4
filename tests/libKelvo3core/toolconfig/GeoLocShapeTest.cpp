/*
 * Checks a point with three coordinates and its base class: storing, exact comparison, assignment,
 * copy and clone. Comparing through a base reference still takes the coordinates into account,
 * whereas assigning through one leaves them alone. Reading resets the point first, so a coordinate
 * absent from the text ends at 0.
 */
#include "AttributeRecorder.h"
#include "SerializationForms.h"

#include "toolconfig/Point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {
// By the IEEE rules a NaN is unequal to everything, itself included; the comparison cases rely on
// that.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(GeoLocShape, PointWritesItsThreeCoordinatesAndReadsThemBackInEveryForm)
{
    const Point point(1.5, -2.0, 0.25);
    AttributeRecorder recorder;
    point.serializeAttributes(recorder);
    EXPECT_EQ(recorder.entries, (std::vector<AttributeRecorder::Entry>{{1, "rX", 1}, {2, "rY", 1}, {3, "rZ", 1}}));

    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        // All three start values differ from the stored ones, so a coordinate that was not read
        // would show.
        Point read(7.0, 8.0, 9.0);
        ASSERT_TRUE(roundTrip(type, point, read));
        EXPECT_EQ(read, point);
        EXPECT_EQ(read.getRX(), 1.5);
        EXPECT_EQ(read.getRY(), -2.0);
        EXPECT_EQ(read.getRZ(), 0.25);
        EXPECT_EQ(read.getTShapeType(), 1);
    }
}

TEST(GeoLocShape, PointsCompareTheirCoordinatesExactly)
{
    struct Case {
        Point a, b;
        bool equal;
    };
    // 0 and -0.0 are equal, so the comparison is not one of bytes. nextafter(3.0, 4.0) is the very
    // next double above 3 and already differs, so there is no tolerance either.
    const std::vector<Case> cases = {
        {Point(0, 0, 0), Point(0, 0, -0.0), true},
        {Point(1.5, -2, 0.25), Point(1.5, -2, 0.25), true},
        {Point(1, 2, 3), Point(1, 2, std::nextafter(3.0, 4.0)), false},
        {Point(1, 2, 3), Point(2, 2, 3), false},
        {Point(1, 2, 3), Point(1, 3, 3), false},
        {Point(kNaN, 0, 0), Point(kNaN, 0, 0), false},
        {Point(0, 0, kNaN), Point(0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.getRX() << "," << c.a.getRY() << "," << c.a.getRZ() << " vs "
                                          << c.b.getRX() << "," << c.b.getRY() << "," << c.b.getRZ());
        // The same two objects seen as the base class: the operator chosen for GeoLocShape has to
        // reach the coordinates and agree with the one for Point.
        const GeoLocShape& shapeA = c.a;
        const GeoLocShape& shapeB = c.b;
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(shapeA == shapeB, c.equal) << "through the base";
        EXPECT_EQ(shapeA != shapeB, !c.equal) << "through the base";
    }
    // The same object stands on both sides, so a shortcut that compares addresses would return
    // true here and break the rule for NaN.
    const Point nan(kNaN, 1, 1);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(static_cast<const GeoLocShape&>(nan) == nan);
}

TEST(GeoLocShape, AssignmentCopyAndClone)
{
    Point target(9, 9, 9);
    const Point source(1, 2, 3);
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.getTShapeType(), 1);
    target = target;
    EXPECT_EQ(target, source);

    // Through the base only the kind is taken.
    Point kindOnly(4, 5, 6);
    // The cast makes the base class's assignment run, which leaves 4, 5 and 6 in place.
    static_cast<GeoLocShape&>(kindOnly) = source;
    EXPECT_EQ(kindOnly, Point(4, 5, 6));
    EXPECT_EQ(kindOnly.getTShapeType(), 1);

    const Point copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.getTShapeType(), 1);

    std::unique_ptr<GeoLocShape> clone(source.clone());
    ASSERT_NE(dynamic_cast<Point*>(clone.get()), nullptr);
    EXPECT_EQ(clone->getShapeType(), 1);
    EXPECT_EQ(clone->getTShapeType(), 1);
    EXPECT_TRUE(*clone == source);
    static_cast<Point&>(*clone).setRY(-7);
    EXPECT_EQ(source.getRY(), 2.0) << "the clone is independent";
    EXPECT_TRUE(*clone != source);
}

TEST(GeoLocShape, ReadingResetsThePointFirst)
{
    SerializerFactoryScope factory;
    // A stored point without rY: the reset before reading leaves it at 0.
    RhpString text;
    ASSERT_TRUE(Point(1.25, 8, -3).serialize(text, SERIALIZATION_MARKUP));
    const std::size_t at = text.str().find("rY : 8\n");
    ASSERT_NE(at, std::string::npos) << text.str();
    // 7 is the length of "rY : 8" with its newline, so the whole line goes and no blank line stays
    // behind.
    text.str().erase(at, 7);
    // With 5 in rY beforehand, the 0 expected there can come from the reset alone.
    Point read(5, 5, 5);
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(read.unserialize(text, detect));
    EXPECT_EQ(read, Point(1.25, 0, -3));
    read.resetToDefault();
    EXPECT_EQ(read, Point());
    EXPECT_EQ(read.getTShapeType(), 1);
}
