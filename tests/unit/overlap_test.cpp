// The pixel overlap test of the sliding-block puzzle: blocks against blocks, against the walls
// around them, and against marks in another subtree.

#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

// Places two bodies on the root, each as a clip with one shape, and asks whether they share
// painted pixels, once from either side because the answer must not depend on who asks. The table
// covers edges that only touch, hollow frames, turned shapes and shapes that paint nothing. A
// second test puts the blocks in nested subtrees, where position, scale and visibility come from
// the ancestors too.
struct Body {
    Shape shape;
    double x = 0, y = 0, rotation = 0;
    bool visible = true;
};

struct OverlapCase {
    const char* name;
    Body a, b;
    bool overlap;
};

// The hole paints nothing, so a block inside it is free until it reaches a wall.
Shape walls(double x, double y, double w, double h, double thickness) {
    Shape s = rect(x, y, w, h);
    s.kind = Shape::Kind::Frame;
    s.thickness = thickness;
    return s;
}

// A fill with zero alpha leaves no pixels to overlap, although such a shape can still be hit by
// the pointer.
Shape clear(Shape s) {
    s.fill = Color{0, 0, 0, 0};
    return s;
}

Body hidden(Body b) {
    b.visible = false;
    return b;
}

class Overlap : public RuntimeTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(Overlap, OfTwoClips) {
    const OverlapCase& c = GetParam();
    auto placeBody = [&](const char* name, const Body& body) {
        ClipDef& def = symbol(std::string("Def_") + name);
        def.shapes = {body.shape};
        Placement p = place(name, def, {1, 1}, body.x, body.y);
        p.rotation = body.rotation;
        p.visible = body.visible;
        return p;
    };
    const Placement a = placeBody("a", c.a);
    const Placement b = placeBody("b", c.b);
    rootSymbol().children = {a, b};
    EXPECT_EQ(at("a")->overlaps(at("b")), c.overlap);
    EXPECT_EQ(at("b")->overlaps(at("a")), c.overlap);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

const Body kBlock{rect(0, 0, 10, 10)};

// The turn is about the block's own origin, its top left corner, not about its middle.
Body blockAt(double x, double y, double rotation = 0) {
    return {rect(0, 0, 10, 10), x, y, rotation};
}

// A shared edge is no overlap: blocks at 0 and 10 meet at 10, while one at 9.5 shares half a unit
// and counts. Walls 10 thick leave a hole of 10..90, so a block at 80 ends exactly on the wall and
// one at 85 reaches 5 into it. A block turned 45 degrees is about 14.14 wide, so 14.5 apart is
// free and 13 is not.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Overlap,
    ::testing::Values(
        OverlapCase{"apart", kBlock, blockAt(20, 0), false},
        OverlapCase{"touchingEdges", kBlock, blockAt(10, 0), false},
        OverlapCase{"touchingCorners", kBlock, blockAt(10, 10), false},
        OverlapCase{"sharingOneColumn", kBlock, blockAt(9, 0), true},
        OverlapCase{"sharingHalfAUnit", kBlock, blockAt(9.5, 0), true},
        OverlapCase{"oneInsideTheOther", {rect(0, 0, 100, 100)}, blockAt(45, 45), true},
        OverlapCase{"insideTheWalls", {walls(0, 0, 100, 100, 10)}, blockAt(45, 45), false},
        OverlapCase{"againstTheInnerWall", {walls(0, 0, 100, 100, 10)}, blockAt(80, 45), false},
        OverlapCase{"intoTheWall", {walls(0, 0, 100, 100, 10)}, blockAt(85, 45), true},
        // Walls turned 30 degrees about (100, 100): their middle is at stage (118.3, 168.3),
        // the middle of their left wall at (79.3, 145.8).
        OverlapCase{"insideTurnedWalls",
                    {walls(0, 0, 100, 100, 10), 100, 100, 30},
                    blockAt(113.3, 163.3),
                    false},
        OverlapCase{"intoTurnedWalls",
                    {walls(0, 0, 100, 100, 10), 100, 100, 30},
                    blockAt(74.3, 140.8),
                    true},
        OverlapCase{"hiddenBlock", kBlock, hidden(blockAt(5, 5)), false},
        OverlapCase{"transparentFill", {clear(rect(0, 0, 10, 10))}, blockAt(5, 5), false},
        // A bar turned 45 degrees: its bounding box holds both blocks, its pixels only one.
        OverlapCase{"besideATurnedBar", {rect(0, -5, 100, 10), 0, 0, 45}, blockAt(60, 15), false},
        OverlapCase{"onATurnedBar", {rect(0, -5, 100, 10), 0, 0, 45}, blockAt(40, 40), true},
        OverlapCase{"turnedBlocksCornerToCorner", blockAt(0, 0, 45), blockAt(14.5, 0, 45), false},
        OverlapCase{"turnedBlocksOverlapping", blockAt(0, 0, 45), blockAt(13, 0, 45), true}),
    [](const auto& param) { return std::string(param.param.name); });

// A block and its mark live in different subtrees with their own transforms; a hidden ancestor
// hides the block's pixels too.
using OverlapSubtrees = RuntimeTest;

TEST_F(OverlapSubtrees, FollowEveryTransform) {
    ClipDef& hit = symbol("Hit");
    hit.shapes = {rect(0, 0, 10, 10)};
    ClipDef& block = symbol("Block");
    // Only this innermost clip has a shape; block and board merely hold it, so the answer depends
    // on adding up the whole chain of transforms.
    block.children = {place("hit", hit, {1, 1}, 5, 5)};
    ClipDef& board = symbol("Board");
    board.children = {place("block", block, {1, 1}, 100, 0)};
    Placement scaled = place("marks", board, {1, 1}, 200, 200);
    // Inside "marks" distances double as well as sizes: 200 + 2 * (100 + 5) = 410, and the 10 x 10
    // shape becomes 20 x 20.
    scaled.scaleX = scaled.scaleY = 2;
    rootSymbol().children = {place("puzzle", board, {1, 1}, 0, 200), scaled};

    const ClipRef blockHit = at("puzzle/block/hit");  // stage (105..115, 205..215)
    const ClipRef markHit = at("marks/block/hit");    // stage (410..430, 210..230)
    EXPECT_FALSE(blockHit->overlaps(markHit));
    // In the puzzle's coordinates, whose origin is at stage (0, 200). Both trees share one
    // definition, but only this instance moves; the mark stays where it was.
    at("puzzle/block")->setPosition(410, 10);  // stage (415..425, 215..225)
    EXPECT_TRUE(blockHit->overlaps(markHit));
    // Neither clip has a shape of its own, so the pixels of their descendants must count.
    EXPECT_TRUE(at("puzzle")->overlaps(at("marks")));
    at("puzzle")->setVisible(false);
    EXPECT_FALSE(blockHit->overlaps(markHit));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
