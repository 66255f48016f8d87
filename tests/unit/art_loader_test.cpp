/*
 * Checks that JSON art text becomes either a Library of linked clip definitions or one ArtError
 * that says where the fault is. Bad art is table driven: functions build lists of BadArt, and one
 * parameterised test parses each entry and compares the error. Good art from two constants is
 * checked as definitions, as placements and as clips running on a Stage, while the folder tests
 * write real files into a temporary directory first. The garbling tests near the end do not
 * predict the outcome and ask only that exactly one answer comes back. The fixtures clear the
 * shared Diagnostics count before a test and require it to be zero afterwards, so a stray
 * diagnostic fails a test whose own checks passed.
 */
#include "platform/runtime/art_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"

using namespace platform;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A small game's art over two files: every shape kind, spans, labels given out of order, a
// text field, props of every kind, a looping decoration, and an instance name used twice on
// spans that do not meet.
const char* const kRootFile = R"({
  "root": "Main",
  "clips": {
    "Main": {
      "frames": 3,
      "labels": {"end": 3, "start": 1},
      "shapes": [{"frame": [0, 0, 960, 640], "thickness": 10, "stroke": "#000000"}],
      "children": [
        {"name": "ok", "clip": "Button", "frames": [1, 2], "x": 100, "y": 50, "rotation": 90,
         "scale": [2, 0.5],
         "props": {"num": 3, "dx": 1.5, "whole": 2.0, "id": "door", "on": true,
                   "list": [1, [2.5, "x"]], "big": -9000000000}},
        {"name": "ok", "clip": "Button", "frames": 3, "visible": false, "scale": 3},
        {"name": "score", "text": {"w": 200, "value": "0", "align": "right"}},
        {"clip": "Spinner", "x": 480, "y": 320},
        {"clip": "Spinner", "frames": 2}
      ]
    }
  }
}
)";

// Defines the two clips that kRootFile places, so neither file is complete without the other.
// EveryValueOfTheWrongKindIsAnswered scans this text from quote to quote, so a string with an
// escaped quote in it would throw that scan out of step.
const char* const kUiFile = R"({
  "clips": {
    "Button": {
      "frames": 2,
      "labels": {"up": 1, "down": 2},
      "shapes": [
        {"rect": [0, 0, 120, 40], "radius": 6, "fill": "#336699", "stroke": "#FFFFFF80",
         "strokeWidth": 2},
        {"caption": "OK", "box": [0, 0, 120, 40], "size": 20, "color": "#ffffff",
         "align": "left", "bold": true, "frames": 2}
      ]
    },
    "Spinner": {
      "frames": 4, "autoplay": true, "loop": true,
      "shapes": [
        {"ellipse": [-8, -8, 16, 16], "fill": "#ffcc00", "frames": [1, 2]},
        {"polygon": [[0, -8], [8, 8], [-8, 8]], "fill": "#ffcc00", "frames": [3, 4]}
      ]
    }
  }
}
)";

// ui.json is handed over first, yet the tests expect root.json's Main as the first clip: the
// loader has to put the files in name order itself.
Files goodArt() {
    return {{"ui.json", kUiFile}, {"root.json", kRootFile}};
}

class ArtLoaderTest : public ::testing::Test {
  protected:
    // The count is shared by the whole process, so without the reset a diagnostic from an earlier
    // test would be blamed on this one.
    void SetUp() override { Diagnostics::reset(); }
    void TearDown() override { EXPECT_EQ(Diagnostics::count(), 0u); }
};

// Used as the message of failed assertions, so that a load that should have worked prints the
// loader's own error.
std::string describe(const ArtLoad& load) {
    return load.error ? load.error->text() : "loaded";
}

// ---------------------------------------------------------------------------------------------
// Bad art: each case names where the fault is

struct BadArt {
    // Becomes the last part of the test's name through caseName(), so it may hold only letters,
    // digits and underscores and must be unique within its suite.
    std::string title;
    // Pairs of file name and text. They are parsed from memory, so the names need not exist on
    // disk.
    Files files;
    ArtError want;  // `message` is a part the message must contain
};

// googletest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BadArt& c, std::ostream* os) {
    *os << c.title;
}

// Three clips, the third on line 4: a fault in its body is reported at art.json:4, clip Bad.
BadArt badClip(std::string title, const std::string& body, std::string field, std::string message) {
    // Other has five frames and is there for the children cases to place. Nothing leads from Main
    // to Bad, so these faults must be found in clips that the root never uses. The line stays 4
    // even where a body runs over two lines, as in SameNameSameFrame: such faults are reported at
    // the line where the clip starts.
    std::string text = "{\"root\": \"Main\", \"clips\": {\n";
    text += "\"Main\": {},\n";
    text += "\"Other\": {\"frames\": 5},\n";
    text += "\"Bad\": " + body + "\n}}\n";
    return {std::move(title),
            {{"art.json", text}},
            {"art.json", 4, "Bad", std::move(field), std::move(message)}};
}

// Each row gives a title, the body of the clip Bad, the path of the field at fault and a part of
// the message. Paths count list items from 0, so shapes[0].rect[2] is the width of the first
// shape. An empty field means that the clip as a whole is at fault.
std::vector<BadArt> badClips() {
    // Two rows worth working through. FrameWallsMeet: the smaller side of a 10 by 20 frame is 10,
    // half of that is 5, and the thickness must be less, so 5 is refused. SameNameSameFrame:
    // children[0] is on frames 1..2 and children[2] on 2..4, so both are there on frame 2; the
    // later child is at fault and the message gives the span of the earlier one.
    return {
        badClip("TypoInClipKey", R"({"frame": 2})", "frame", "did you mean \"frames\""),
        badClip("ClipNotObject", R"([])", "", "a clip must be an object"),
        badClip("ZeroFrames", R"({"frames": 0})", "frames", "from 1 to 10000"),
        badClip("TooManyFrames", R"({"frames": 20000})", "frames", "from 1 to 10000"),
        badClip("FramesAsText", R"({"frames": "2"})", "frames", "whole number"),
        badClip("FramesFraction", R"({"frames": 2.5})", "frames", "whole number (found 2.5)"),
        badClip("LabelPastEnd", R"({"frames": 2, "labels": {"a": 3}})", "labels.a",
                "outside the clip's frames 1..2"),
        badClip("TwoLabelsOneFrame", R"({"frames": 2, "labels": {"a": 1, "b": 1}})", "labels.b",
                "already has the label \"a\""),
        badClip("LabelNameTwice", R"({"frames": 2, "labels": {"a": 1, "a": 2}})", "labels.a",
                "given twice"),
        badClip("LabelsAsList", R"({"labels": ["a"]})", "labels", "object"),
        badClip("LoopNotBool", R"({"loop": 1})", "loop", "true or false"),
        badClip("ShapesNotList", R"({"shapes": {}})", "shapes", "list"),
        badClip("ShapeOfTwoKinds", R"({"shapes": [{"rect": [0,0,1,1], "ellipse": [0,0,1,1]}]})",
                "shapes[0]", "one kind"),
        badClip("ShapeOfNoKind", R"({"shapes": [{"rect": [0,0,1,1]}, {"fill": "#000000"}]})",
                "shapes[1]", "needs one of"),
        badClip("BoxTooShort", R"({"shapes": [{"rect": [0,0,1]}]})", "shapes[0].rect",
                "[x, y, w, h]"),
        badClip("NegativeWidth", R"({"shapes": [{"rect": [0,0,-1,1]}]})", "shapes[0].rect[2]",
                "negative"),
        badClip("BoxWithText", R"({"shapes": [{"ellipse": [0,0,1,"1"]}]})", "shapes[0].ellipse[3]",
                "must be a number"),
        badClip("RadiusOnEllipse", R"({"shapes": [{"ellipse": [0,0,1,1], "radius": 2}]})",
                "shapes[0].radius", "unknown key"),
        badClip("FrameWithoutThickness", R"({"shapes": [{"frame": [0,0,10,20]}]})",
                "shapes[0].thickness", "needs a thickness"),
        badClip("FrameWallsMeet", R"({"shapes": [{"frame": [0,0,10,20], "thickness": 5}]})",
                "shapes[0].thickness", "less than half the smaller side (5)"),
        badClip("FrameNoWall", R"({"shapes": [{"frame": [0,0,10,20], "thickness": 0}]})",
                "shapes[0].thickness", "more than 0"),
        badClip("PolygonOfTwoPoints", R"({"shapes": [{"polygon": [[0,0],[1,1]]}]})",
                "shapes[0].polygon", "at least 3 points"),
        badClip("PolygonBadPoint", R"({"shapes": [{"polygon": [[0,0],[1,1],[2]]}]})",
                "shapes[0].polygon[2]", "[x, y]"),
        badClip("CaptionWithoutBox", R"({"shapes": [{"caption": "hi"}]})", "shapes[0].box",
                "needs a box"),
        badClip("CaptionNotText", R"({"shapes": [{"caption": 5, "box": [0,0,1,1]}]})",
                "shapes[0].caption", "text"),
        badClip("CaptionNoSize", R"({"shapes": [{"caption": "a", "box": [0,0,1,1], "size": 0}]})",
                "shapes[0].size", "more than 0"),
        badClip("CaptionBadAlign",
                R"({"shapes": [{"caption": "a", "box": [0,0,1,1], "align": "middle"}]})",
                "shapes[0].align", "\"left\", \"center\" or \"right\""),
        badClip("ColourTooShort", R"({"shapes": [{"rect": [0,0,1,1], "fill": "#12345"}]})",
                "shapes[0].fill", "colour"),
        badClip("ColourByName", R"({"shapes": [{"rect": [0,0,1,1], "stroke": "red"}]})",
                "shapes[0].stroke", "colour"),
        badClip("ColourNotHex", R"({"shapes": [{"rect": [0,0,1,1], "fill": "#ggffff"}]})",
                "shapes[0].fill", "colour"),
        badClip("NegativeStroke", R"({"shapes": [{"rect": [0,0,1,1], "strokeWidth": -1}]})",
                "shapes[0].strokeWidth", "negative"),
        badClip("SpanBackwards",
                R"({"frames": 5, "shapes": [{"rect": [0,0,1,1], "frames": [3, 2]}]})",
                "shapes[0].frames", "comes after"),
        badClip("SpanPastEnd", R"({"frames": 5, "shapes": [{"rect": [0,0,1,1], "frames": 6}]})",
                "shapes[0].frames", "outside the clip's frames 1..5"),
        badClip("SpanOfThree",
                R"({"frames": 5, "shapes": [{"rect": [0,0,1,1], "frames": [1, 2, 3]}]})",
                "shapes[0].frames", "[first, last]"),
        badClip("ChildClipAndText", R"({"children": [{"clip": "Other", "text": {}}]})",
                "children[0]", "one or the other"),
        badClip("ChildOfNothing", R"({"children": [{"name": "a"}]})", "children[0]", "needs"),
        badClip(
            "ChildPastParentEnd",
            R"({"frames": 3, "children": [{"clip": "Other"}, {"clip": "Other", "frames": [2, 4]}]})",
            "children[1].frames[1]", "outside the clip's frames 1..3"),
        badClip("UnknownSymbol", R"({"children": [{"clip": "Missing"}]})", "children[0].clip",
                "unknown clip \"Missing\""),
        badClip("MisspeltSymbol", R"({"children": [{"clip": "Othr"}]})", "children[0].clip",
                "did you mean \"Other\""),
        badClip("TypoInTextField", R"({"children": [{"text": {"valu": "x"}}]})",
                "children[0].text.valu", "did you mean \"value\""),
        badClip("TextFieldNegative", R"({"children": [{"text": {"w": -1}}]})", "children[0].text.w",
                "negative"),
        badClip("ScaleOfOne", R"({"children": [{"clip": "Other", "scale": [1]}]})",
                "children[0].scale", "[sx, sy]"),
        badClip("VisibleAsText", R"({"children": [{"clip": "Other", "visible": "no"}]})",
                "children[0].visible", "true or false"),
        badClip("NullPosition", R"({"children": [{"clip": "Other", "x": null}]})", "children[0].x",
                "must be a number (found null)"),
        badClip("NullProp", R"({"children": [{"clip": "Other", "props": {"k": null}}]})",
                "children[0].props.k", "found null"),
        badClip("ObjectProp", R"({"children": [{"clip": "Other", "props": {"k": {"a": 1}}}]})",
                "children[0].props.k", "found object"),
        badClip("NullDeepInProp",
                R"({"children": [{"clip": "Other", "props": {"k": [1, [2, null]]}}]})",
                "children[0].props.k[1][1]", "found null"),
        badClip("PropTooLarge",
                R"({"children": [{"clip": "Other", "props": {"k": 18446744073709551615}}]})",
                "children[0].props.k", "too large"),
        badClip("SameNameSameFrame",
                R"({"frames": 4, "children": [{"name": "a", "clip": "Other", "frames": [1, 2]},
                {"name": "b", "clip": "Other"}, {"name": "a", "clip": "Other", "frames": [2, 4]}]})",
                "children[2].name", "also the name of children[0] on frames 1..2"),
        badClip("SameNameEarlierSpanLater",
                R"({"frames": 4, "children": [{"name": "a", "clip": "Other", "frames": [3, 4]},
                {"name": "a", "clip": "Other", "frames": [1, 3]}]})",
                "children[1].name", "also the name of children[0] on frames 3..4"),
        badClip("ContainsItself", R"({"children": [{"clip": "Other"}, {"clip": "Bad"}]})",
                "children[1].clip", "Bad > Bad"),
        badClip("KeyTwiceInChild", R"({"children": [{"clip": "Other", "name": "x", "name": "y"}]})",
                "children[0].name", "given twice"),
    };
}

// Faults of the file as a whole or between files. Where a file has several, a fault in the JSON
// text, a key given twice or a wrong top-level key is reported ahead of a bad value in an earlier
// clip; between two clips with bad values the first one wins.
std::vector<BadArt> badFiles() {
    const std::string good = "{\"root\": \"Main\", \"clips\": {\"Main\": {}}}";
    // MissingComma's column 7 is the end of the token that should not be there: four spaces, then
    // "B" with its quotes in columns 5 to 7. In SymbolInTwoFiles b.json is listed first but a.json
    // is first by name, so the definition in b.json counts as the second. LoopAcrossFiles is
    // reported at the child that closes the loop, B's, not at the root's.
    return {
        {"MissingComma",
         {{"a.json", "{\n  \"clips\": {\n    \"A\": {\"frames\": 2}\n    \"B\": {}\n  }\n}\n"}},
         {"a.json", 4, "", "", "not valid JSON at column 7"}},
        {"CutShort",
         {{"a.json", "{\"root\": \"A\",\n \"clips\": {\n"}},
         {"a.json", 2, "", "", "unexpected end of input"}},
        {"EmptyFile", {{"a.json", ""}}, {"a.json", 1, "", "", "not valid JSON"}},
        {"NumberBeyondDouble",
         {{"a.json", "{\"clips\": {\n\"A\": {\"x\": 1e999}}}"}},
         {"a.json", 2, "", "", "a number too large"}},
        {"NotAnObject", {{"a.json", "[1, 2]"}}, {"a.json", 1, "", "", "an art file is an object"}},
        {"TypoAtTop",
         {{"a.json", "{\"root\": \"Main\",\n\"clip\": {}}"}},
         {"a.json", 2, "", "clip", "did you mean \"clips\""}},
        {"RootNotText",
         {{"a.json", "{\n\"root\": 1, \"clips\": {}}"}},
         {"a.json", 2, "", "root", "text"}},
        {"RootEmpty", {{"a.json", "{\"root\": \"\"}"}}, {"a.json", 1, "", "root", "must name"}},
        {"ClipsAsList",
         {{"a.json", "{\"root\": \"A\",\n\n\"clips\": []}"}},
         {"a.json", 3, "", "clips", "must be an object"}},
        {"EmptySymbol",
         {{"a.json", "{\"root\": \"A\", \"clips\": {\n\"\": {}}}"}},
         {"a.json", 2, "", "clips", "needs a symbol"}},
        // A clip at fault does not hide what the file as a whole gets wrong further on.
        {"TextFaultAfterAFaultyClip",
         {{"a.json", "{\"root\": \"A\", \"clips\": {\n\"A\": {\"frames\": 0},\n\"B\": {,}}}"}},
         {"a.json", 3, "", "", "not valid JSON"}},
        {"KeyTwiceAfterAFaultyClip",
         {{"a.json",
           "{\"root\": \"A\", \"clips\": {\n\"A\": {\"frames\": 0},\n\"B\": {\"loop\": true, \"loop\": "
           "false}}}"}},
         {"a.json", 3, "B", "loop", "given twice"}},
        {"TopFaultAfterAFaultyClip",
         {{"a.json", "{\"clips\": {\n\"A\": {\"frames\": 0}},\n\"rot\": \"A\"}"}},
         {"a.json", 3, "", "rot", "did you mean \"root\""}},
        {"FirstOfTwoFaultyClips",
         {{"a.json", "{\"root\": \"A\", \"clips\": {\n\"A\": {\"frames\": 0},\n\"B\": {\"loop\": 1}}}"}},
         {"a.json", 2, "A", "frames", "must be from 1"}},
        {"SymbolTwiceInFile",
         {{"a.json", "{\"root\": \"A\", \"clips\": {\n\"A\": {},\n\"A\": {\"frames\": 2}}}"}},
         {"a.json", 3, "A", "", "defined twice in this file"}},
        {"SymbolInTwoFiles",
         {{"b.json", "{\"clips\": {\n\"Z\": {},\n\n\"A\": {}}}"},
          {"a.json", "{\"root\": \"A\", \"clips\": {\n\"A\": {}}}"}},
         {"b.json", 4, "A", "", "already defined in a.json:2"}},
        {"RootInTwoFiles",
         {{"a.json", good}, {"b.json", "{\n\"root\": \"Main\", \"clips\": {\"B\": {}}}"}},
         {"b.json", 2, "", "root", "and in a.json"}},
        {"NoRoot",
         {{"a.json", "{\"clips\": {\"A\": {}}}"}},
         {"", 0, "", "root", "no file names the root clip"}},
        {"RootUnknown",
         {{"a.json", "{\"root\": \"Mian\",\n\"clips\": {\"Main\": {}}}"}},
         {"a.json", 1, "", "root", "unknown clip \"Mian\" (did you mean \"Main\"?)"}},
        {"LoopAcrossFiles",
         {{"a.json",
           "{\"root\": \"A\", \"clips\": {\n\"A\": {\"children\": [{\"clip\": \"B\"}]}}}"},
          {"b.json", "{\"clips\": {\n\n\"B\": {\"children\": [{\"clip\": \"A\"}]}}}"}},
         {"b.json", 3, "B", "children[0].clip", "A > B > A"}},
        {"FaultInSecondFile",
         {{"a.json", good}, {"b.json", "{\"clips\": {\"B\": {\"frames\": 0}}}"}},
         {"b.json", 1, "B", "frames", "from 1"}},
    };
}

// n lists inside each other around a 1.
std::string nestedLists(int n) {
    // nestedLists(2) gives [[1]], and 0 gives a bare 1. A negative n would turn into a huge size
    // in the cast.
    return std::string(static_cast<std::size_t>(n), '[') + "1" +
           std::string(static_cast<std::size_t>(n), ']');
}

// A polygon of n points, as JSON.
std::string polygonOf(int n) {
    // polygonOf(3) gives [[0, 0], [1, 0], [2, 0]]. The points all lie on one line, since only
    // their number matters to the cases that use this.
    std::string points;
    for (int i = 0; i < n; ++i) points += (i ? ", [" : "[") + std::to_string(i % 7) + ", 0]";
    return "[" + points + "]";
}

// Clips C0 > C1 > ... > C<n-1>, each inside the one before, from line 2 on; `inner` is the last
// one's body.
std::string clipChain(int n, const std::string& placement, const std::string& inner) {
    std::string text = "{\"root\": \"C0\", \"clips\": {\n";
    for (int i = 0; i + 1 < n; ++i) {
        text += "\"C" + std::to_string(i) + "\": {\"children\": [{\"clip\": \"C" +
                std::to_string(i + 1) + "\"" + placement + "}]},\n";
    }
    return text + "\"C" + std::to_string(n - 1) + "\": " + inner + "\n}}\n";
}

// Sizes, numbers and depths beyond what the stage could show or the loader should build.
std::vector<BadArt> outOfBounds() {
    // Left open in the middle of a child: each case that uses it adds its last keys and the
    // closing brackets }]}.
    const std::string child = R"({"children": [{"clip": "Other", )";
    // Some cases never close these lists. They still expect the depth to be reported, not the
    // missing end, so the loader must give up on the way down.
    const std::string deep(50000, '[');
    // Props may hold 16 lists inside each other, as ArtAtTheBoundsLoads shows. The value of k is
    // the first list and each [0] steps one further in, so k followed by sixteen [0] is the 17th
    // list, the first one too many.
    std::string listsPastProps = "children[0].props.k";
    for (int i = 0; i < 16; ++i) listsPastProps += "[0]";
    // Each P<i> holds ten of P<i+1>: P1 brings 111111 parts on stage, P0 ten times that.
    std::string fanOut = "{\"root\": \"P0\", \"clips\": {\n";
    // The fault falls on children[9] of P0 because nine P1 bring 9 x 111111 = 999999 parts, still
    // within the bound of 1000000, and the tenth goes past it.
    for (int i = 0; i < 6; ++i) {
        fanOut += "\"P" + std::to_string(i) + "\": {\"children\": [";
        for (int k = 0; k < 10; ++k)
            fanOut += (k ? ", " : "") + ("{\"clip\": \"P" + std::to_string(i + 1) + "\"}");
        fanOut += "]},\n";
    }
    fanOut += "\"P6\": {}}}";
    std::string deepObjects, keysOfDeepObjects = "a";
    // Adds keys only, so the opening brace of the file has to come from the case itself. That
    // brace is level 1 and the nth "a" opens level n + 1.
    for (int i = 0; i < 50000; ++i) deepObjects += R"("a": {)";
    // One "a" and 31 more make a path of 32 keys. The 32nd key opens level 33, one past the 32
    // levels that a file may have, and the path stops there.
    for (int i = 1; i < 32; ++i) keysOfDeepObjects += ".a";
    std::string tooLarge = R"({"root": "A", "clips": {"A": {}}})";
    // Spaces after the end are valid JSON, so the size is the only thing wrong: 8 x 1048576 + 1 =
    // 8388609 bytes.
    tooLarge.resize((8u << 20) + 1, ' ');
    return {
        badClip("PositionFarOff", child + R"("x": 1e12}]})", "children[0].x",
                "must be from -100000 to 100000 (found 1000000000000.0)"),
        badClip("ScaleHuge", child + R"("scale": 1e12}]})", "children[0].scale",
                "must be from -1000 to 1000"),
        badClip("ScaleHugeOneWay", child + R"("scale": [1, -1e300]}]})", "children[0].scale[1]",
                "must be from -1000 to 1000 (found -1e+300)"),
        badClip("RotationPastATurn", child + R"("rotation": 361}]})", "children[0].rotation",
                "must be from -360 to 360"),
        badClip("BoxFarOff", R"({"shapes": [{"rect": [0, -100001, 1, 1]}]})", "shapes[0].rect[1]",
                "must be from -100000 to 100000"),
        badClip("BoxTooWide", R"({"shapes": [{"ellipse": [0, 0, 1e12, 1]}]})",
                "shapes[0].ellipse[2]", "must be at most 100000"),
        badClip("PointFarOff", R"({"shapes": [{"polygon": [[0, 0], [1, 1], [0, 1e300]]}]})",
                "shapes[0].polygon[2][1]", "must be from -100000 to 100000"),
        badClip("PolygonOfTooManyPoints", R"({"shapes": [{"polygon": )" + polygonOf(10001) + "}]}",
                "shapes[0].polygon", "at most 10000 points (found 10001)"),
        badClip("RadiusHuge", R"({"shapes": [{"rect": [0, 0, 1, 1], "radius": 1e12}]})",
                "shapes[0].radius", "must be at most 100000"),
        badClip("StrokeHuge", R"({"shapes": [{"rect": [0, 0, 1, 1], "strokeWidth": 1e9}]})",
                "shapes[0].strokeWidth", "must be at most 100000"),
        badClip("CaptionSizeHuge",
                R"({"shapes": [{"caption": "a", "box": [0, 0, 1, 1], "size": 1e12}]})",
                "shapes[0].size", "must be at most 1000"),
        badClip("CaptionTooLong",
                R"({"shapes": [{"caption": ")" + std::string(10001, 'a') +
                    R"(", "box": [0, 0, 1, 1]}]})",
                "shapes[0].caption", "longer than 10000 bytes (found 10001)"),
        badClip("TextFieldTooWide", R"({"children": [{"text": {"w": 1e12}}]})",
                "children[0].text.w", "must be at most 100000"),
        badClip("TextFieldSizeHuge", R"({"children": [{"text": {"size": 1001}}]})",
                "children[0].text.size", "must be at most 1000"),
        badClip("TextFieldValueTooLong",
                R"({"children": [{"text": {"value": ")" + std::string(10001, 'a') + R"("}}]})",
                "children[0].text.value", "longer than 10000 bytes"),
        // 26 lists in the props take the file to 32 levels, the most it may have: the props'
        // own bound refuses them. One more and the parse itself stops.
        badClip("ListsNestPastTheProps", child + R"("props": {"k": )" + nestedLists(26) + "}}]}",
                listsPastProps, "lists nest too deeply"),
        badClip("ValuesNestPastTheFile", child + R"("props": {"k": )" + nestedLists(27) + "}}]}",
                "children[0].props.k", "values nest too deeply"),
        badClip("DeepListInProps",
                child + R"("props": {"k": )" + deep + std::string(50000, ']') +
                    R"(, "b": 1}, "x": 1, "y": 2}]})",
                "children[0].props.k", "values nest too deeply"),
        badClip("DeepListInShapes", R"({"shapes": )" + deep, "shapes", "values nest too deeply"),
        {"DeepListOnALaterLine",
         {{"a.json",
           "{\"root\": \"A\", \"clips\": {\n\"A\": {\"children\": [{\"clip\": \"A\",\n"
           "\"props\": {\"k\": " +
               deep + "\n"}},
         {"a.json", 3, "A", "children[0].props.k", "values nest too deeply"}},
        {"DeepListAtTheTop",
         {{"a.json", "{\"clips\": {},\n\"root\": " + deep}},
         {"a.json", 2, "", "root", "values nest too deeply"}},
        {"DeepObjectsAtTheTop",
         {{"a.json", "{\n\n" + deepObjects}},
         {"a.json", 3, "", keysOfDeepObjects, "values nest too deeply"}},
        {"ClipsNestTooDeep",
         {{"a.json", clipChain(65, "", "{}")}},
         {"a.json", 2, "C0", "children[0].clip", "clips inside clips nest more than 64 deep"}},
        {"TooManyPartsOnStage",
         {{"a.json", fanOut}},
         {"a.json", 2, "P0", "children[9].clip", "brings more than 1000000 clips"}},
        {"FileTooLarge",
         {{"a.json", tooLarge}},
         {"a.json", 1, "", "", "is 8388609 bytes: an art file holds at most 8388608"}},
    };
}

// TEST_P needs a fixture derived from TestWithParam, so this one repeats the Diagnostics checks of
// ArtLoaderTest instead of sharing them.
class BadArtTest : public ::testing::TestWithParam<BadArt> {
  protected:
    void SetUp() override { Diagnostics::reset(); }
    void TearDown() override { EXPECT_EQ(Diagnostics::count(), 0u); }
};

// Parses the files of one case and compares the error part by part. The parts use EXPECT, so one
// run shows every part that differs, each with the whole error text beside it.
TEST_P(BadArtTest, NamesFileLineClipAndField) {
    const BadArt& c = GetParam();
    const ArtLoad load = parseArtTexts(c.files);
    // Has to be an ASSERT: the error is dereferenced below, which is undefined when it is empty.
    ASSERT_TRUE(load.error) << "it loaded";
    // An error must come without a library, so a caller can't go on with art that was read
    // halfway.
    EXPECT_FALSE(load.library);
    const ArtError& e = *load.error;
    EXPECT_EQ(e.file, c.want.file) << e.text();
    EXPECT_EQ(e.line, c.want.line) << e.text();
    EXPECT_EQ(e.clip, c.want.clip) << e.text();
    EXPECT_EQ(e.field, c.want.field) << e.text();
    // Only a part is looked for, so the wording around it may change without touching the tables.
    EXPECT_NE(e.message.find(c.want.message), std::string::npos) << e.text();
}

// googletest calls this for the last part of each test name and would otherwise number the cases.
std::string caseName(const ::testing::TestParamInfo<BadArt>& info) {
    return info.param.title;
}

// The first argument sets the suites apart, as in
// Clips/BadArtTest.NamesFileLineClipAndField/TypoInClipKey. A title may therefore come back in
// another suite, but not within the same one.
INSTANTIATE_TEST_SUITE_P(Clips, BadArtTest, ::testing::ValuesIn(badClips()), caseName);
INSTANTIATE_TEST_SUITE_P(Files, BadArtTest, ::testing::ValuesIn(badFiles()), caseName);
INSTANTIATE_TEST_SUITE_P(Bounds, BadArtTest, ::testing::ValuesIn(outOfBounds()), caseName);

TEST_F(ArtLoaderTest, ErrorTextLeavesOutEmptyParts) {
    const std::pair<ArtError, std::string> cases[] = {
        {{"a.json", 3, "Door", "children[2].frames", "bad"},
         "a.json:3: clip Door: field children[2].frames: bad"},
        {{"a.json", 0, "Door", "", "bad"}, "a.json: clip Door: bad"},
        {{"", 7, "", "root", "bad"}, "field root: bad"},
        {{"", 0, "", "", "bad"}, "bad"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.text(), text);
}

// ---------------------------------------------------------------------------------------------
// Good art

TEST_F(ArtLoaderTest, GoodArtReadsIntoTheDefs) {
    // The clips, labels and shapes of the good art, value by value. What the clips place inside
    // each other is left to GoodArtReadsIntoThePlacements.
    const ArtLoad load = parseArtTexts(goodArt());
    ASSERT_TRUE(load.library) << describe(load);
    EXPECT_FALSE(load.error);
    const Library& lib = *load.library;

    // Files in name order, clips in file order.
    ASSERT_EQ(lib.clips().size(), 3u);
    EXPECT_EQ(lib.clips()[0]->name, "Main");
    EXPECT_EQ(lib.clips()[1]->name, "Button");
    EXPECT_EQ(lib.clips()[2]->name, "Spinner");
    const ClipDef* main = lib.find("Main");
    const ClipDef* button = lib.find("Button");
    const ClipDef* spinner = lib.find("Spinner");
    // Stops here if a clip is missing, since the three pointers are dereferenced from now on.
    ASSERT_TRUE(main && button && spinner);
    // Compares addresses: the root is the very definition that find() gives, not a copy of it.
    EXPECT_EQ(lib.root(), main);
    EXPECT_EQ(main->file, "root.json");
    EXPECT_EQ(button->file, "ui.json");

    EXPECT_EQ(main->frames, 3);
    // The file lists "end" before "start", so this holds only if the loader sorts the labels by
    // frame.
    EXPECT_EQ(main->labels, (std::vector<FrameLabel>{{"start", 1}, {"end", 3}}));
    EXPECT_EQ(button->labels, (std::vector<FrameLabel>{{"up", 1}, {"down", 2}}));
    EXPECT_FALSE(main->autoplay || main->loop);
    EXPECT_TRUE(spinner->autoplay && spinner->loop);

    ASSERT_EQ(main->shapes.size(), 1u);
    const Shape& wall = main->shapes[0];
    EXPECT_EQ(wall.kind, Shape::Kind::Frame);
    EXPECT_EQ(wall.thickness, 10);
    // The shape gives no frames of its own, so it spans the whole clip, 1 to 3.
    EXPECT_EQ(wall.span.first, 1);
    EXPECT_EQ(wall.span.last, 3);
    // A fill that is not given stays empty, which is not the same as black.
    EXPECT_FALSE(wall.fill);
    EXPECT_EQ(wall.stroke, (Color{0, 0, 0, 255}));

    ASSERT_EQ(button->shapes.size(), 2u);
    const Shape& face = button->shapes[0];
    EXPECT_EQ(face.kind, Shape::Kind::Rect);
    EXPECT_EQ(face.w, 120);
    EXPECT_EQ(face.h, 40);
    EXPECT_EQ(face.radius, 6);
    // Six hex digits leave the alpha at 255; the stroke's eight digits, #FFFFFF80, carry it in the
    // last two as 0x80.
    EXPECT_EQ(face.fill, (Color{0x33, 0x66, 0x99, 255}));
    EXPECT_EQ(face.stroke, (Color{255, 255, 255, 0x80}));
    EXPECT_EQ(face.strokeWidth, 2);
    const Shape& caption = button->shapes[1];
    EXPECT_EQ(caption.kind, Shape::Kind::Caption);
    EXPECT_EQ(caption.text, "OK");
    EXPECT_EQ(caption.size, 20);
    EXPECT_EQ(caption.color, (Color{255, 255, 255, 255}));
    EXPECT_EQ(caption.align, Align::Left);
    EXPECT_TRUE(caption.bold);
    // A single number for the frames stands for a span of that one frame, here 2 to 2.
    EXPECT_EQ(caption.span.first, 2);
    EXPECT_EQ(caption.span.last, 2);

    ASSERT_EQ(spinner->shapes.size(), 2u);
    EXPECT_EQ(spinner->shapes[0].kind, Shape::Kind::Ellipse);
    EXPECT_EQ(spinner->shapes[0].x, -8);
    EXPECT_EQ(spinner->shapes[1].kind, Shape::Kind::Polygon);
    EXPECT_EQ(spinner->shapes[1].points, (std::vector<Point>{{0, -8}, {8, 8}, {-8, 8}}));
    EXPECT_EQ(spinner->shapes[1].span.first, 3);
}

// What Main places inside itself: names, links to other clips, spans, transforms, props and the
// text field, including the values that the file leaves out.
TEST_F(ArtLoaderTest, GoodArtReadsIntoThePlacements) {
    const ArtLoad load = parseArtTexts(goodArt());
    ASSERT_TRUE(load.library) << describe(load);
    const Library& lib = *load.library;
    const std::vector<Placement>& children = lib.find("Main")->children;
    ASSERT_EQ(children.size(), 5u);

    const Placement& ok = children[0];
    EXPECT_EQ(ok.name, "ok");
    EXPECT_EQ(ok.symbol, "Button");
    // Button is defined in ui.json, which is read after root.json, so the link can only be made
    // once all the files are in.
    EXPECT_EQ(ok.def, lib.find("Button"));
    EXPECT_EQ(ok.span.first, 1);
    EXPECT_EQ(ok.span.last, 2);
    EXPECT_EQ(ok.x, 100);
    EXPECT_EQ(ok.y, 50);
    EXPECT_EQ(ok.rotation, 90);
    EXPECT_EQ(ok.scaleX, 2);
    EXPECT_EQ(ok.scaleY, 0.5);
    // The placement says nothing about being visible, and that means true.
    EXPECT_TRUE(ok.visible);
    EXPECT_FALSE(ok.text);
    // Whole numbers stay whole so the game can count with them; 2.0 is written as a fraction.
    EXPECT_TRUE(ok.props.at("num").isInt());
    EXPECT_EQ(ok.props.at("num").asInt(), 3);
    EXPECT_EQ(ok.props.at("dx").kind(), Value::Kind::Real);
    EXPECT_EQ(ok.props.at("dx").asReal(), 1.5);
    EXPECT_EQ(ok.props.at("whole").kind(), Value::Kind::Real);
    // Beyond the range of 32 bits, so the value must be held in a wider integer all the way
    // through.
    EXPECT_EQ(ok.props.at("big").asInt(), -9000000000);
    EXPECT_EQ(ok.props.at("id"), Value("door"));
    EXPECT_EQ(ok.props.at("on"), Value(true));
    EXPECT_EQ(ok.props.at("list"), Value(Value::List{1, Value::List{2.5, "x"}}));
    // Checks that whole numbers keep their kind inside a list too, not only as a prop of their
    // own.
    EXPECT_TRUE(ok.props.at("list")[0].isInt());

    const Placement& okLater = children[1];
    EXPECT_EQ(okLater.span.first, 3);
    EXPECT_EQ(okLater.span.last, 3);
    EXPECT_FALSE(okLater.visible);
    // One number for the scale counts both ways, while the pair [2, 0.5] above set the two apart.
    EXPECT_EQ(okLater.scaleX, 3);
    EXPECT_EQ(okLater.scaleY, 3);

    const Placement& score = children[2];
    EXPECT_TRUE(score.symbol.empty());
    // A text field refers to no clip, so its symbol is empty and there is no definition to follow:
    // def must be checked before use.
    EXPECT_EQ(score.def, nullptr);
    ASSERT_TRUE(score.text);
    EXPECT_EQ(score.text->w, 200);
    // The file gives neither height nor size for this field: 24 and 16 are the loader's defaults.
    EXPECT_EQ(score.text->h, 24);
    EXPECT_EQ(score.text->size, 16);
    EXPECT_EQ(score.text->align, Align::Right);
    EXPECT_EQ(score.text->text, "0");
    EXPECT_EQ(score.span.last, 3);

    // A child without a name gets an empty one. Main has two such children whose spans meet on
    // frame 2, so the rule against a shared name does not count empty names.
    EXPECT_TRUE(children[3].name.empty());
    EXPECT_EQ(children[3].def, lib.find("Spinner"));
    EXPECT_EQ(children[4].span.first, 2);
    EXPECT_EQ(children[4].span.last, 2);
}

// Puts the same art on a stage and checks that what the definitions say is what the clips do.
TEST_F(ArtLoaderTest, LoadedArtRunsOnAStage) {
    const ArtLoad load = parseArtTexts(goodArt());
    ASSERT_TRUE(load.library) << describe(load);
    VirtualClock clock;
    // Declared after the art and the clock that it is given, so it is destroyed before them.
    Stage stage(*load.library, clock);
    ClipRef root = stage.root();
    EXPECT_EQ(root->currentLabel(), "start");
    EXPECT_EQ(root->numChildren(), 3);  // ok, score and the spinner of all frames

    ClipRef ok = root->child("ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->x(), 100);
    EXPECT_EQ(ok->scaleY(), 0.5);
    EXPECT_EQ(ok->prop("num").asInt(), 3);
    EXPECT_EQ(ok->frameOf("down"), 2);
    ClipRef score = root->child("score");
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->isTextField());
    EXPECT_EQ(score->text(), "0");
    // The spinner has no name, so it is found by its place: it is the last of the three children
    // on frame 1.
    ClipRef spinner = root->childAt(root->numChildren() - 1);
    EXPECT_TRUE(spinner->isPlaying());

    // The looping decoration goes round its four frames and keeps going.
    stage.scheduler().advanceTo(Scheduler::frameTime(6));
    // The number of frames run is read back and not assumed, and the expected frame is worked out
    // from it.
    const auto ticks = stage.scheduler().framesRun();
    ASSERT_GE(ticks, 5);
    EXPECT_TRUE(spinner->isPlaying());
    // With four frames, 5 ticks lead to frame 2 and 6 ticks to frame 3; after every fourth tick
    // the clip is at frame 1 again.
    EXPECT_EQ(spinner->currentFrame(), 1 + ticks % 4);

    // At "end" the other "ok" stands in for the first.
    root->gotoAndStop("end");
    // The first "ok" spans frames 1 to 2 and is gone at 3. A ClipRef held to it turns false, so
    // the clip of the same name has to be looked up anew.
    EXPECT_FALSE(ok);
    ClipRef okLater = root->child("ok");
    ASSERT_TRUE(okLater);
    EXPECT_FALSE(okLater->visible());
    EXPECT_EQ(okLater->scaleX(), 3);
    // The later "ok", the score and the spinner of all frames; the second spinner is on frame 2
    // only.
    EXPECT_EQ(root->numChildren(), 3);
}

// ---------------------------------------------------------------------------------------------
// Files on disk

class ArtFolderTest : public ArtLoaderTest {
  protected:
    void SetUp() override {
        ArtLoaderTest::SetUp();
        // An array and not a pointer to a literal, because mkdtemp writes the real name over the
        // six X.
        char pattern[] = "/tmp/art_loader_test.XXXXXX";
        // A fatal failure in SetUp keeps the test body from running, so no test writes its files
        // without a folder of its own.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a folder that can't be removed
        // doesn't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ArtLoaderTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps every byte as given, which the size and line checks depend on. The
        // stream is a temporary, so the file is closed and complete when the statement ends. A
        // file of the same name is replaced.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(ArtFolderTest, ReadsTheJsonFilesInNameOrder) {
    write("ui.json", kUiFile);
    write("root.json", kRootFile);
    write("notes.txt", "not art");
    // A folder whose name ends in .json must be left out as well, so the name alone does not make
    // something art.
    std::filesystem::create_directory(dir_ / "old.json");
    const ArtLoad load = loadArt(dir_);
    ASSERT_TRUE(load.library) << describe(load);
    EXPECT_EQ(load.library->clips().front()->name, "Main");
    // Art from disk carries the full path as its file, where parseArtTexts keeps the bare name it
    // was given.
    EXPECT_EQ(load.library->find("Button")->file, (dir_ / "ui.json").string());
}

// What leads to a regular file is art; a dot file, a link that leads nowhere and a folder are not.
TEST_F(ArtFolderTest, ALinkToAFileIsReadAndWhatIsNoFileIsPassedOver) {
    write("root.json", kRootFile);
    write("elsewhere.txt", kUiFile);
    // Its text is not JSON, so the load would fail if this file were read.
    write(".json", "not art");
    // The name of the link decides, not that of its target: elsewhere.txt is not art by itself but
    // is read as ui.json, and that is the file a clip is reported under.
    std::filesystem::create_symlink(dir_ / "elsewhere.txt", dir_ / "ui.json");
    std::filesystem::create_symlink(dir_ / "nothing", dir_ / "gone.json");
    const ArtLoad load = loadArt(dir_);
    ASSERT_TRUE(load.library) << describe(load);
    EXPECT_EQ(load.library->find("Button")->file, (dir_ / "ui.json").string());
}

TEST_F(ArtFolderTest, ASecondDefinitionIsTheOneReported) {
    write("b.json", "{\"clips\": {\"Main\": {}}}");
    write("a.json", "{\"root\": \"Main\",\n\"clips\": {\n\"Main\": {}}}");
    const ArtLoad load = loadArt(dir_);
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->file, (dir_ / "b.json").string());
    EXPECT_NE(load.error->message.find((dir_ / "a.json").string() + ":3"), std::string::npos)
        << load.error->text();
}

// The caller's work alongside runs once, on whichever reader is free, whatever the art holds.
TEST_F(ArtFolderTest, WorkAlongsideRunsOnceWhetherTheArtLoadsOrNot) {
    write("root.json", kRootFile);
    write("ui.json", kUiFile);
    // The second folder does not exist, so its load ends in an error; the work must run for that
    // one too.
    for (const auto& folder : {dir_, dir_ / "nowhere"}) {
        // Atomic because the work may run on another thread. It is read as soon as loadArt
        // returns, so the work must be finished by then.
        std::atomic<int> runs{0};
        const ArtLoad load = loadArt(folder, [&runs] { ++runs; });
        EXPECT_EQ(runs, 1) << folder;
        EXPECT_EQ(load.library != nullptr, folder == dir_) << describe(load);
    }
}

TEST_F(ArtFolderTest, FolderProblemsAreErrors) {
    // The temporary folder is still empty here. With no file to blame, the error names the folder
    // itself.
    const ArtLoad empty = loadArt(dir_);
    ASSERT_TRUE(empty.error);
    EXPECT_EQ(empty.error->file, dir_.string());
    EXPECT_NE(empty.error->message.find("no .json"), std::string::npos);

    const ArtLoad missing = loadArt(dir_ / "nowhere");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->file, (dir_ / "nowhere").string());

    // Files named one by one are not filtered as a folder's are: one that does not exist is an
    // error, not passed over.
    const ArtLoad unreadable = loadArtFiles({dir_ / "gone.json"});
    ASSERT_TRUE(unreadable.error);
    EXPECT_EQ(unreadable.error->file, (dir_ / "gone.json").string());
}

TEST_F(ArtFolderTest, AnOversizedFileIsRefusedBeforeItIsRead) {
    // If these brackets were parsed, the error would be about depth. The message about the size
    // shows that the size is looked at first.
    write("a.json", std::string((8u << 20) + 1, '['));
    const ArtLoad load = loadArt(dir_);
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->text(), (dir_ / "a.json").string() +
                                      ":1: is 8388609 bytes: an art file holds at most 8388608");
}

// Large files are read side by side; the fault reported is still the first in file order, and a
// file that cannot be read comes before any fault in the others.
TEST_F(ArtFolderTest, TheFirstFaultInFileOrderIsReportedOfManyLargeFiles) {
    // A file of many clips, large enough to be read beside the others; `bad` puts a fault in
    // its last clip, on its last line but one.
    const auto bigFile = [](int n, bool bad) {
        // Only file 0 names a root, since a second root would be a fault of its own. The clip
        // names carry the file's number, so that no two files define the same one.
        std::string text = "{" + std::string(n == 0 ? "\"root\": \"C0_0\", " : "") + "\"clips\": {\n";
        for (int i = 0; i < 800; ++i) {
            text += "\"C" + std::to_string(n) + "_" + std::to_string(i) +
                    "\": {\"shapes\": [{\"rect\": [0, 0, 10, 10], \"fill\": \"#336699\"}]},\n";
        }
        text += "\"Last" + std::to_string(n) + "\": {\"frames\": " + (bad ? "0" : "1") + "}\n}}\n";
        return text;
    };
    // Files 2 and 4 are at fault. Whichever reader finishes first, the error must be that of
    // art2.json.
    for (int n = 0; n < 6; ++n) write("art" + std::to_string(n) + ".json", bigFile(n, n == 2 || n == 4));
    const ArtLoad load = loadArt(dir_);
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->file, (dir_ / "art2.json").string()) << load.error->text();
    EXPECT_EQ(load.error->line, 802) << load.error->text();
    EXPECT_EQ(load.error->clip, "Last2");

    // art2.json still has its fault and stands before gone.json in the list, yet the file that
    // can't be read is the one reported.
    const ArtLoad unread = loadArtFiles({dir_ / "art1.json", dir_ / "art2.json", dir_ / "gone.json"});
    ASSERT_TRUE(unread.error);
    EXPECT_EQ(unread.error->file, (dir_ / "gone.json").string()) << unread.error->text();

    // Writes good texts over the two bad ones, so the same folder now loads.
    write("art2.json", bigFile(2, false));
    write("art4.json", bigFile(4, false));
    const ArtLoad good = loadArt(dir_);
    ASSERT_TRUE(good.library) << describe(good);
    // Six files with 800 numbered clips and one Last clip each, 4806 in all: none is lost or taken
    // twice when the files are read side by side.
    EXPECT_EQ(good.library->clips().size(), 6u * 801u);
    EXPECT_EQ(good.library->find("Last5")->file, (dir_ / "art5.json").string());
}

TEST_F(ArtLoaderTest, TheGameArtLoads) {
    // Two folders up from this source file, so the test needs the source tree to be where it was
    // at compile time.
    const auto assets = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets";
    const ArtLoad load = loadArt(assets);
    ASSERT_TRUE(load.library) << describe(load);
    const ClipDef* root = load.library->root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "Main");
    EXPECT_EQ(root->frames, 5);
    // Frame 1 must carry the label a1, frame 2 a2 and so on up to a5.
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(root->frameOf("a" + std::to_string(f)), f);
}

// ---------------------------------------------------------------------------------------------
// Garbled input: never a crash, always exactly one of a library or an error

void expectOneAnswer(const ArtLoad& load) {
    // The two sides must differ: with neither library nor error both are true, with both given
    // both are false, and either way this fails. The ASSERT leaves only this helper, so the
    // calling test goes on with its next input.
    ASSERT_NE(load.library == nullptr, !load.error.has_value());
    if (load.error) {
        EXPECT_FALSE(load.error->message.empty());
        return;
    }
    // What the loader lets through must also be safe to put on stage.
    VirtualClock clock;
    Stage stage(*load.library, clock);
    // Visits every frame of the root, so children that exist only on later frames are built too;
    // then some frames of time run to move the clips that play by themselves.
    for (int f = 1; f <= stage.root()->totalFrames(); ++f) stage.root()->gotoAndStop(f);
    stage.scheduler().advanceTo(Scheduler::frameTime(10));
}

TEST_F(ArtLoaderTest, EveryCutOfAFileIsAnswered) {
    const std::string text = kRootFile;
    // Cuts after 0 bytes, 1 byte and so on. The longest one loses only the final newline and is
    // still whole JSON, so a library is as good an answer here as an error.
    for (std::size_t n = 0; n < text.size(); ++n) {
        // Adds the length of the cut to the message of a failure inside the helper.
        SCOPED_TRACE(n);
        expectOneAnswer(parseArtTexts({{"ui.json", kUiFile}, {"root.json", text.substr(0, n)}}));
    }
    expectOneAnswer(parseArtTexts(goodArt()));
}

TEST_F(ArtLoaderTest, GarbledBytesAreAnswered) {
    // The seed is fixed and the standard fixes the sequence of mt19937, so each run garbles the
    // text in the same ways. One draw more or less changes every case after it.
    std::mt19937 random(20240611);
    const std::string base = kRootFile;
    // Mostly characters that mean something in JSON, and two bytes at the end that are not valid
    // UTF-8.
    const std::string bytes = "{}[],:\"\\0123456789.-+eE#tfn \n\xff\x80";
    for (int round = 0; round < 3000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The text can't become empty, which would make this a division by zero: four edits
            // take out at most 32 bytes of a far longer file.
            const std::size_t at = random() % text.size();
            const char c = bytes[random() % bytes.size()];
            switch (random() % 3) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, 1, c);
                    break;
                default:
                    // Takes out 1 to 8 bytes; erase stops at the end of the text when fewer are
                    // left.
                    text.erase(at, 1 + random() % 8);
                    break;
            }
        }
        // The whole text goes into the trace, so a failing case can be copied out and parsed on
        // its own.
        SCOPED_TRACE(text);
        expectOneAnswer(parseArtTexts({{"ui.json", kUiFile}, {"root.json", text}}));
    }
}

// Every number and every text of a good file replaced by a value of another kind: valid JSON
// that says the wrong thing in each place the format reads.
TEST_F(ArtLoaderTest, EveryValueOfTheWrongKindIsAnswered) {
    const std::string base = kUiFile;
    const char* const replacements[] = {"null",   "-1",    "0",           "1e308",
                                        "2.5",    "\"x\"", "\"#ffffff\"", "[]",
                                        "[1, 2]", "{}",    "true",        "18446744073709551615"};
    std::size_t tokens = 0;
    for (std::size_t at = 0; at < base.size(); ++at) {
        std::size_t end = at;
        if (base[at] == '"') {
            // One past the closing quote. Keys are quoted as well and so are replaced too; with a
            // number in place of a key, the text is no longer JSON.
            end = base.find('"', at + 1) + 1;
        } else if (base[at] == '-' || std::isdigit(static_cast<unsigned char>(base[at]))) {
            // Takes the whole number with its sign and fraction. Digits inside strings, as in
            // "#336699", never get here because the string is skipped as one piece.
            end = base.find_first_not_of("-0123456789.", at);
        } else {
            continue;
        }
        ++tokens;
        for (const char* r : replacements) {
            // Always starts from the good text, so each case has exactly one value replaced.
            const std::string text = base.substr(0, at) + r + base.substr(end);
            SCOPED_TRACE(text);
            expectOneAnswer(parseArtTexts({{"ui.json", text}, {"root.json", kRootFile}}));
        }
        // The loop adds one, so the scan goes on right behind the token.
        at = end - 1;
    }
    // Guards the scan itself: if it found next to nothing, the loop above would pass without
    // having tested much.
    EXPECT_GT(tokens, 50u);
}

TEST_F(ArtLoaderTest, DeepNestingIsAnswered) {
    // The brackets all close, so this is valid JSON and depth is what must stop it. The clip also
    // contains itself, but the depth is reported, since it is met while the text is still being
    // parsed.
    const std::string deepProp =
        "{\"root\": \"A\", \"clips\": {\"A\": {\"children\": [{\"clip\": "
        "\"A\", \"props\": {\"k\": " +
        std::string(100000, '[') + std::string(100000, ']') + "}}]}}}";
    const ArtLoad prop = parseArt(deepProp, "deep.json");
    ASSERT_TRUE(prop.error);
    EXPECT_NE(prop.error->message.find("nest too deeply"), std::string::npos) << prop.error->text();

    std::string deepObject;
    // Objects that never close: the text is both too deep and cut short, so only one answer is
    // asked for and not which.
    for (int i = 0; i < 100000; ++i) deepObject += "{\"a\":";
    expectOneAnswer(parseArt(deepObject, "deep.json"));
    expectOneAnswer(parseArt(std::string(100000, '['), "deep.json"));
}

// Every bound takes in the value at it: art at all of them at once loads and goes on stage.
TEST_F(ArtLoaderTest, ArtAtTheBoundsLoads) {
    // Exactly the longest text allowed; outOfBounds() has the same fields refused at 10001 bytes.
    const std::string text(10000, 'a');
    // A radius larger than the sides of its shape and a caption box of height 0 are both let
    // through: the loader bounds each value by itself here.
    const std::string shapes =
        R"([{"rect": [-100000, 100000, 100000, 100000], "radius": 100000, "strokeWidth": 100000},
            {"caption": ")" +
        text + R"(", "box": [0, 0, 100000, 0], "size": 1000}, {"polygon": )" + polygonOf(10000) +
        "}]";
    const std::string field =
        R"({"w": 100000, "h": 100000, "size": 1000, "value": ")" + text + "\"}";
    // The innermost clip carries the shapes, the text field and a prop of 16 nested lists, the
    // deepest that props may go.
    const std::string inner = R"({"shapes": )" + shapes + R"(, "children": [{"text": )" + field +
                              R"(, "props": {"k": )" + nestedLists(16) + "}}]}";
    // 64 clips mean 63 placements inside each other. Their scales of 1000 multiply to 10 to the
    // power of 189, which a double still holds.
    const ArtLoad load = parseArt(
        clipChain(64, R"(, "x": -100000, "y": 100000, "rotation": -360, "scale": [1000, -1000])",
                  inner),
        "bounds.json");
    ASSERT_TRUE(load.library) << describe(load);
    const ClipDef* last = load.library->find("C63");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->shapes[2].points.size(), 10000u);
    EXPECT_EQ(load.library->find("C0")->children[0].scaleY, -1000);
    // Loading is not enough: the same art must also go on a stage and run there.
    expectOneAnswer(load);
}

// Tests Library without the loader: lookup while it grows, and what add() and addUnlessKnown() do
// with a name it already has.
TEST(Library, FindsEveryClipByNameAsItGrowsAndALaterAddHidesTheEarlier) {
    Library lib;
    constexpr int kClips = 1000;  // the table grows many times on the way
    for (int i = 0; i < kClips; ++i) {
        // Made anew on each turn, because add() is given the definition by move.
        ClipDef def;
        def.name = "Clip" + std::to_string(i);
        lib.add(std::move(def));
    }
    for (int i = 0; i < kClips; ++i) {
        const std::string name = "Clip" + std::to_string(i);
        ASSERT_NE(lib.find(name), nullptr) << name;
        EXPECT_EQ(lib.find(name)->name, name);
        // indexOf takes the hash from the caller, who must get it from hashName for the same name.
        // The index is the order of adding, which growth must not change.
        EXPECT_EQ(lib.indexOf(name, Library::hashName(name)), static_cast<std::size_t>(i));
    }
    // The beginning of a known name is not a match, and neither is the empty name.
    EXPECT_EQ(lib.find("Clip"), nullptr);
    EXPECT_EQ(lib.find(""), nullptr);
    // A name that is not there gives the number of clips, one past the last index, so the result
    // must be compared with it before use.
    EXPECT_EQ(lib.indexOf("Clip1000", Library::hashName("Clip1000")), lib.clips().size());

    ClipDef again;
    again.name = "Clip7";
    again.frames = 3;
    lib.add(std::move(again));
    // add() takes a name it already has without complaint, and find() then gives the newer
    // definition.
    EXPECT_EQ(lib.find("Clip7")->frames, 3);

    auto taken = std::make_unique<ClipDef>();
    taken->name = "Clip9";
    // For a known name the clip already there is returned and nothing is added. The pointer stays
    // with the caller, who can go on to report the second definition.
    EXPECT_EQ(lib.addUnlessKnown(taken, Library::hashName("Clip9")), lib.find("Clip9"));
    ASSERT_NE(taken, nullptr);  // not taken by the library
    auto fresh = std::make_unique<ClipDef>();
    fresh->name = "Fresh";
    // Null means that the name was new. The library has then taken the definition out of the
    // caller's pointer, so it has to be reached through find() from here on.
    EXPECT_EQ(lib.addUnlessKnown(fresh, Library::hashName("Fresh")), nullptr);
    EXPECT_EQ(fresh, nullptr);
    ASSERT_NE(lib.find("Fresh"), nullptr);
    EXPECT_EQ(lib.find("Fresh")->name, "Fresh");
}

}  // namespace
