#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyVector.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace morvaine {
namespace {

// The sanitizer's leak and use-after-free checks watch every test here: a copy that shared an element
// with its source, or a container that left one behind, fails the run.

TEST(PolygonContainersTest, VertexCopiesKeepANullSlot)
{
    MorPolygon polygon = MakePolygon({{0, 0}, {1, 0}});
    polygon.push_back(nullptr);
    polygon.push_back(new PolyPoint(MorPoint(1, 1, 0), 0.5, 4));

    const MorPolygon copy = polygon;
    ASSERT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy.GetVertex(2), nullptr);
    EXPECT_NE(copy.GetVertex(3), polygon.GetVertex(3));
    EXPECT_EQ(copy.GetVertex(3)->GetId(), 4u);
    EXPECT_EQ(copy.GetVertex(3)->GetArcAngle(), 0.5);
}

TEST(PolygonContainersTest, HoleVectorsCopyDeeply)
{
    PolyVector holes;
    holes.push_back(Rectangle(1, 1, 2, 2).Clone());
    holes.push_back(WithHole(Rectangle(3, 3, 6, 6), Rectangle(4, 4, 5, 5)).Clone());
    {
        const std::unique_ptr<PolyVector> copy(holes.Clone());
        ASSERT_EQ(copy->size(), 2u);
        for (uint32_t index = 0; index < 2; ++index) {
            EXPECT_NE((*copy)[index], holes[index]);
            EXPECT_TRUE((*copy)[index]->IsEqual(*holes[index], 0.0));
        }
        EXPECT_NE((*copy)[1]->GetHole(0), holes[1]->GetHole(0));
    }
    // The copy is gone; the source's holes are still whole.
    EXPECT_TRUE(ContourIs(*holes[1]->GetHole(0), {{4, 4}, {5, 4}, {5, 5}, {4, 5}}));

    // Releasing the last element hands it over and leaves the position at the end.
    std::unique_ptr<MorPolygon> last(holes.Release(std::prev(holes.end())));
    EXPECT_TRUE(ContourIs(*last, {{3, 3}, {6, 3}, {6, 6}, {3, 6}}));
    EXPECT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes.Release(holes.end()), nullptr);
}

TEST(PolygonContainersTest, PolygonListsCopyDeeply)
{
    PolyList pieces;
    pieces.push_back(Rectangle(0, 0, 1, 1).Clone());
    pieces.push_back(nullptr);
    pieces.push_back(WithHole(Rectangle(0, 0, 9, 9), Rectangle(1, 1, 2, 2)).Clone());

    const std::unique_ptr<PolyList> copy(pieces.Clone());
    ASSERT_EQ(copy->size(), 3u);
    auto original = pieces.begin();
    for (const MorPolygon* piece : *copy) {
        if (*original == nullptr) {
            EXPECT_EQ(piece, nullptr);
        } else {
            EXPECT_NE(piece, *original);
            EXPECT_TRUE(piece->IsEqual(**original, 0.0));
        }
        ++original;
    }
}

}  // namespace
}  // namespace morvaine
