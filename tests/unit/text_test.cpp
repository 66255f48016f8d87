// Setting text: what its bytes, its spaces and its font files come to on the canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/raster.h"
#include "platform/render/renderer.h"
#include "platform/render/text.h"
#include "platform/runtime/diagnostics.h"

namespace {

using platform::Align;
using platform::Color;
using platform::Matrix;
namespace text = platform::text;
namespace fs = std::filesystem;

constexpr int kW = 400, kH = 80;
constexpr Color kInk{10, 10, 10, 255};
const std::string kMark = "\xEF\xBF\xBD";  // U+FFFD, the mark of a character that is not one

class TextPainter : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!painter.available()) GTEST_SKIP() << "no DejaVu fonts on this machine";
    }

    // The pixels of the text drawn on white paper across a 400 x 80 box.
    std::vector<std::uint32_t> drawn(const std::string& s, Align align = Align::Left) {
        return drawnBy(painter, s, align);
    }
    static std::vector<std::uint32_t> drawnBy(text::Painter& painter, const std::string& s,
                                              Align align = Align::Left, bool bold = false) {
        std::vector<std::uint32_t> px(kW * kH, platform::pack(255, 255, 255, 255));
        text::Box box;
        box.w = kW;
        box.h = kH;
        box.text = s;
        box.size = 24;
        box.color = kInk;
        box.align = align;
        box.bold = bold;
        painter.draw(box, Matrix{}, platform::raster::Target{px.data(), 0, 0, kW, kH});
        return px;
    }

    // The rightmost column holding ink, or -1.
    static int inkRight(const std::vector<std::uint32_t>& px) {
        int right = -1;
        for (int i = 0; i < kW * kH; ++i) {
            if (platform::unpack(px[i]).r < 128) right = std::max(right, i % kW);
        }
        return right;
    }

    text::Painter painter{platform::Renderer::kDefaultFontDir};
};

// Each byte that starts no well-formed character shows one mark and the text goes on from the
// next byte: nothing is swallowed and nothing is read past the end.
TEST_F(TextPainter, EachByteOfAMalformedCharacterShowsAsOneMark) {
    const struct {
        const char* why;
        std::string bytes, reads;
    } cases[] = {
        {"a two-byte character cut at the end", "a\xC3", "a" + kMark},
        {"a three-byte character cut at the end", "x\xE2\x82", "x" + kMark + kMark},
        {"a four-byte character cut short before a letter", "\xF0\x9F\x98y",
         kMark + kMark + kMark + "y"},
        {"a lone continuation byte", "a\x80z", "a" + kMark + "z"},
        {"bytes that never start a character", "\xFF\xFE", kMark + kMark},
        {"an overlong slash", "\xC0\xAF", kMark + kMark},
        {"a surrogate", "\xED\xA0\x80", kMark + kMark + kMark},
        {"past the last character", "\xF4\x90\x80\x80", kMark + kMark + kMark + kMark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<std::uint32_t> got = drawn(c.bytes);
        EXPECT_GE(inkRight(got), 0);
        EXPECT_EQ(got, drawn(c.reads));
    }
    // Well-formed characters of two and three bytes are letters, not marks.
    EXPECT_NE(drawn("\xC3\xA9\xE2\x82\xAC"), drawn(kMark + kMark));
}

// Spaces carry no ink but take their room, the last one too: each trailing space moves a
// right-aligned line left by a space, and a line of spaces alone puts nothing on the canvas.
TEST_F(TextPainter, SpacesTakeRoomButLeaveNoInk) {
    const int none = inkRight(drawn("ab", Align::Right));
    const int one = inkRight(drawn("ab ", Align::Right));
    const int two = inkRight(drawn("ab  ", Align::Right));
    ASSERT_GE(none, 0);
    const int space = one - two;
    EXPECT_GE(space, 4);  // about a third of the size
    // The ink of "b" ends within a pixel of where the space after it begins.
    EXPECT_NEAR(none - one, space, 1);
    EXPECT_EQ(inkRight(drawn("    ")), -1);
    EXPECT_EQ(drawn("ab"), drawn("ab    ", Align::Left));
}

// A font file that is no font is found when the painter starts: said once, naming the file.
// A bad regular font turns text off; a bad bold one sets bold text in the regular.
TEST_F(TextPainter, AFileThatIsNoFontIsSaidOnceAndLeftOut) {
    const fs::path regular = fs::path(platform::Renderer::kDefaultFontDir) / "DejaVuSans.ttf";
    const fs::path dir = fs::path(::testing::TempDir()) / "text_test_fonts";
    const auto put = [&](const char* name, bool font) {
        fs::remove(dir / name);
        if (font) {
            fs::copy_file(regular, dir / name);
        } else {
            std::ofstream(dir / name) << "not a font";
        }
    };
    fs::create_directories(dir);
    std::vector<std::string> lines;
    const platform::LogSink previous =
        platform::setLogSink([&](std::string_view l) { lines.emplace_back(l); });

    put("DejaVuSans.ttf", false);
    put("DejaVuSans-Bold.ttf", true);
    {
        text::Painter bad(dir.string());
        EXPECT_FALSE(bad.available());
        EXPECT_EQ(lines.size(), 1u);
        const std::string said = lines.empty() ? "" : lines[0];
        EXPECT_NE(said.find((dir / "DejaVuSans.ttf").string()), std::string::npos) << said;
        EXPECT_EQ(inkRight(drawnBy(bad, "Escape")), -1);
    }

    lines.clear();
    put("DejaVuSans.ttf", true);
    put("DejaVuSans-Bold.ttf", false);
    {
        text::Painter noBold(dir.string());
        EXPECT_TRUE(noBold.available());
        EXPECT_EQ(drawnBy(noBold, "Escape", Align::Left, true), drawn("Escape"));
        EXPECT_NE(drawn("Escape"), drawnBy(painter, "Escape", Align::Left, true));
    }
    platform::setLogSink(previous);
    EXPECT_TRUE(lines.empty());
    fs::remove_all(dir);
}

}  // namespace
