#include "platform/runtime/art_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace platform {

std::string ArtError::text() const {
    std::vector<std::string> parts;
    if (!file.empty()) parts.push_back(line > 0 ? file + ":" + std::to_string(line) : file);
    if (!clip.empty()) parts.push_back("clip " + clip);
    if (!field.empty()) parts.push_back("field " + field);
    if (!message.empty()) parts.push_back(message);
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ": ";
        out += p;
    }
    return out;
}

namespace {

// Objects keep their keys in file order, so the first fault reported is the first in the file.
using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string_view>;

// What art can sensibly say. Anything past these is a garbled or hostile file, and taking it
// would cost the stage, the renderer or the loader itself without end; each is far beyond what a
// 960 x 640 stage can use.

// Every clip on stage keeps a slot per frame: a garbled frame count must not ask for gigabytes.
constexpr int kMaxFrames = 10000;
// Lists inside lists in the free properties; deeper is a garbled file, not art.
constexpr int kMaxListDepth = 16;
// [ and { inside each other anywhere in a file. The format's own structure goes 7 deep and the
// deepest props 22; the parser builds (and copies) values by recursion, so this is what keeps
// its stack in bounds.
constexpr int kMaxJsonDepth = 32;
// A file is read whole and parsed into memory several times its size.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
// Positions, box sizes, radii and widths, in the clip's own units.
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxScale = 1000;
constexpr double kMaxRotation = 360;
constexpr double kMaxTextSize = 1000;
// Bytes of a caption or of a text field's first text: a line is rendered as one picture.
constexpr std::size_t kMaxTextBytes = 10000;
constexpr std::size_t kMaxPolygonPoints = 10000;
// Clips inside clips: the stage builds, draws and hit-tests the tree by recursion.
constexpr int kMaxClipDepth = 64;
// The clips, text fields and shapes one clip brings on stage, those of every frame counted and
// its children's with them: a few lines of art could otherwise ask for billions.
constexpr std::int64_t kMaxParts = 1000000;

// ---------------------------------------------------------------------------------------------
// Faults and their wording

// A fault inside one clip (or a file's top level), by field; the caller that knows the file and
// the clip turns it into an ArtError.
struct Fault {
    std::string field;
    std::string message;
};

[[noreturn]] void fail(std::string field, std::string message) {
    throw Fault{std::move(field), std::move(message)};
}

std::string member(const std::string& at, std::string_view key) {
    std::string out = at;
    if (!out.empty()) out += '.';
    out += key;
    return out;
}

std::string element(const std::string& at, std::size_t i) {
    return at + "[" + std::to_string(i) + "]";
}

// A text of the art quoted in a message, cut short so that a garbled file still gives a
// readable one.
std::string inQuotes(std::string_view s) {
    constexpr std::size_t kMax = 40;
    if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(s.substr(0, cut)) + "...\"";
}

std::string found(const Json& v) {
    const std::string what = v.is_number() ? v.dump() : std::string(v.type_name());
    return " (found " + what + ")";
}

std::string number(double d) {
    std::ostringstream out;
    out << d;
    return out.str();
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known name a typo most likely meant, if one is close enough.
std::optional<std::string> nearest(std::string_view typo, const std::vector<std::string>& known) {
    std::optional<std::string> best;
    std::size_t bestDistance = 3;
    for (const std::string& k : known) {
        const std::size_t d = editDistance(typo, k);
        if (d < bestDistance && d < typo.size()) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

std::string didYouMean(std::string_view typo, const std::vector<std::string>& known) {
    const auto near = nearest(typo, known);
    return near ? " (did you mean \"" + *near + "\"?)" : "";
}

// ---------------------------------------------------------------------------------------------
// Values

const Json* find(const Json& obj, std::string_view key) {
    const auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

// Typos must not pass silently: a key the format does not know is a fault.
void checkKeys(const Json& obj, const std::string& at, const Keys& allowed) {
    for (const auto& item : obj.items()) {
        const std::string& key = item.key();
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        const std::vector<std::string> known(allowed.begin(), allowed.end());
        std::string hint = didYouMean(key, known);
        if (hint.empty()) {
            hint = "; the keys here are";
            for (std::size_t i = 0; i < known.size(); ++i) hint += (i ? ", " : " ") + known[i];
        }
        fail(member(at, key), "unknown key" + hint);
    }
}

double readNumber(const Json& v, const std::string& at) {
    if (!v.is_number()) fail(at, "must be a number" + found(v));
    const double d = v.get<double>();
    if (!std::isfinite(d)) fail(at, "must be a finite number");
    return d;
}

// A number of at most `limit` either way.
double readWithin(const Json& v, const std::string& at, double limit) {
    const double d = readNumber(v, at);
    if (std::abs(d) > limit) {
        fail(at, "must be from " + number(-limit) + " to " + number(limit) + found(v));
    }
    return d;
}

double readCoordinate(const Json& v, const std::string& at) {
    return readWithin(v, at, kMaxCoordinate);
}

double readAtMost(const Json& v, const std::string& at, double limit) {
    const double d = readNumber(v, at);
    if (d > limit) fail(at, "must be at most " + number(limit) + found(v));
    return d;
}

double readAtLeastZero(const Json& v, const std::string& at) {
    const double d = readAtMost(v, at, kMaxCoordinate);
    if (d < 0) fail(at, "must not be negative" + found(v));
    return d;
}

double readPositive(const Json& v, const std::string& at, double limit) {
    const double d = readAtMost(v, at, limit);
    if (d <= 0) fail(at, "must be more than 0" + found(v));
    return d;
}

// A whole number too large for 64 bits comes back as the largest, which every range refuses.
std::int64_t readWhole(const Json& v, const std::string& at) {
    if (!v.is_number_integer()) fail(at, "must be a whole number" + found(v));
    if (!v.is_number_unsigned()) return v.get<std::int64_t>();
    const auto u = v.get<std::uint64_t>();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    return u > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(u);
}

int readFrameCount(const Json& v, const std::string& at) {
    const std::int64_t n = readWhole(v, at);
    if (n < 1 || n > kMaxFrames) {
        fail(at, "must be from 1 to " + std::to_string(kMaxFrames) + found(v));
    }
    return static_cast<int>(n);
}

int readFrame(const Json& v, const std::string& at, int frames) {
    const std::int64_t n = readWhole(v, at);
    if (n < 1 || n > frames) {
        fail(at, "frame " + std::to_string(n) + " is outside the clip's frames 1.." +
                     std::to_string(frames));
    }
    return static_cast<int>(n);
}

// "frames": N or [first, last].
FrameSpan readSpan(const Json& v, const std::string& at, int frames) {
    if (v.is_number()) {
        const int f = readFrame(v, at, frames);
        return {f, f};
    }
    if (!v.is_array() || v.size() != 2) fail(at, "must be a frame or [first, last]" + found(v));
    const FrameSpan span{readFrame(v[0], element(at, 0), frames),
                         readFrame(v[1], element(at, 1), frames)};
    if (span.first > span.last) {
        fail(at, "the first frame " + std::to_string(span.first) + " comes after the last " +
                     std::to_string(span.last));
    }
    return span;
}

bool readBool(const Json& v, const std::string& at) {
    if (!v.is_boolean()) fail(at, "must be true or false" + found(v));
    return v.get<bool>();
}

std::string readText(const Json& v, const std::string& at) {
    if (!v.is_string()) fail(at, "must be a text in quotes" + found(v));
    return v.get<std::string>();
}

// A text the renderer draws.
std::string readShownText(const Json& v, const std::string& at) {
    std::string s = readText(v, at);
    if (s.size() > kMaxTextBytes) {
        fail(at, "is longer than " + std::to_string(kMaxTextBytes) + " bytes (found " +
                     std::to_string(s.size()) + ")");
    }
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color readColor(const Json& v, const std::string& at) {
    const std::string s = readText(v, at);
    const bool wellFormed =
        (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](char c) { return hexDigit(c) >= 0; });
    if (!wellFormed) fail(at, "must be a colour \"#rrggbb\" or \"#rrggbbaa\", not " + inQuotes(s));
    const auto byte = [&s](std::size_t i) {
        return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1]));
    };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : std::uint8_t{255}};
}

Align readAlign(const Json& v, const std::string& at) {
    static const std::pair<std::string_view, Align> kAligns[] = {
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
    const std::string s = readText(v, at);
    for (const auto& [name, align] : kAligns) {
        if (s == name) return align;
    }
    fail(at, "must be \"left\", \"center\" or \"right\", not " + inQuotes(s));
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// [x, y, w, h]
Box readBox(const Json& v, const std::string& at) {
    if (!v.is_array() || v.size() != 4) fail(at, "must be [x, y, w, h]" + found(v));
    const Box b{readCoordinate(v[0], element(at, 0)), readCoordinate(v[1], element(at, 1)),
                readNumber(v[2], element(at, 2)), readNumber(v[3], element(at, 3))};
    if (b.w < 0) fail(element(at, 2), "the width must not be negative");
    if (b.h < 0) fail(element(at, 3), "the height must not be negative");
    // Checked on the numbers already read: the paths of every box's numbers cost the loader.
    for (const auto& [size, i] : {std::pair{b.w, 2}, {b.h, 3}}) {
        if (size > kMaxCoordinate) {
            fail(element(at, i), "must be at most " + number(kMaxCoordinate) + found(v[i]));
        }
    }
    return b;
}

Point readPoint(const Json& v, const std::string& at) {
    if (!v.is_array() || v.size() != 2) fail(at, "must be a point [x, y]" + found(v));
    return {readCoordinate(v[0], element(at, 0)), readCoordinate(v[1], element(at, 1))};
}

template <class Read>
void forEachElement(const Json& v, const std::string& at, Read read) {
    if (!v.is_array()) fail(at, "must be a list [...]" + found(v));
    for (std::size_t i = 0; i < v.size(); ++i) read(v[i], element(at, i));
}

// A free property: whole numbers stay whole, so the game can count with them.
Value readValue(const Json& v, const std::string& at, int depth) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t{INT64_MAX}) {
        fail(at, "is too large a whole number");
    }
    if (v.is_number_integer()) return readWhole(v, at);
    if (v.is_number()) return readNumber(v, at);
    if (v.is_string()) return v.get<std::string>();
    if (!v.is_array()) fail(at, "must be a number, true or false, a text, or a list" + found(v));
    if (depth >= kMaxListDepth) fail(at, "lists nest too deeply");
    Value::List list;
    forEachElement(v, at, [&](const Json& e, const std::string& where) {
        list.push_back(readValue(e, where, depth + 1));
    });
    return Value(std::move(list));
}

// ---------------------------------------------------------------------------------------------
// Shapes

void setBox(Shape& s, const Box& b) {
    s.x = b.x;
    s.y = b.y;
    s.w = b.w;
    s.h = b.h;
}

void readRect(Shape& s, const Json& v, const std::string& at) {
    setBox(s, readBox(v.at("rect"), member(at, "rect")));
    if (const Json* r = find(v, "radius")) s.radius = readAtLeastZero(*r, member(at, "radius"));
}

void readEllipse(Shape& s, const Json& v, const std::string& at) {
    setBox(s, readBox(v.at("ellipse"), member(at, "ellipse")));
}

void readFrameShape(Shape& s, const Json& v, const std::string& at) {
    setBox(s, readBox(v.at("frame"), member(at, "frame")));
    const std::string where = member(at, "thickness");
    const Json* t = find(v, "thickness");
    if (!t) fail(where, "a frame needs a thickness");
    s.thickness = readNumber(*t, where);
    // Thicker, and the walls would meet: that is a rect, and the hole would be turned inside out.
    const double half = std::min(s.w, s.h) / 2;
    if (s.thickness <= 0 || s.thickness >= half) {
        fail(where, "must be more than 0 and less than half the smaller side (" + number(half) +
                        ")" + found(*t));
    }
}

void readPolygon(Shape& s, const Json& v, const std::string& at) {
    const std::string where = member(at, "polygon");
    const Json& points = v.at("polygon");
    if (points.is_array() && points.size() > kMaxPolygonPoints) {
        fail(where, "a polygon has at most " + std::to_string(kMaxPolygonPoints) +
                        " points (found " + std::to_string(points.size()) + ")");
    }
    forEachElement(points, where, [&](const Json& e, const std::string& pointAt) {
        s.points.push_back(readPoint(e, pointAt));
    });
    if (s.points.size() < 3) fail(where, "a polygon needs at least 3 points");
}

void readCaption(Shape& s, const Json& v, const std::string& at) {
    s.text = readShownText(v.at("caption"), member(at, "caption"));
    const Json* box = find(v, "box");
    if (!box) fail(member(at, "box"), "a caption needs a box [x, y, w, h]");
    setBox(s, readBox(*box, member(at, "box")));
    if (const Json* e = find(v, "size")) {
        s.size = readPositive(*e, member(at, "size"), kMaxTextSize);
    }
    if (const Json* e = find(v, "color")) s.color = readColor(*e, member(at, "color"));
    if (const Json* e = find(v, "align")) s.align = readAlign(*e, member(at, "align"));
    if (const Json* e = find(v, "bold")) s.bold = readBool(*e, member(at, "bold"));
}

struct ShapeKind {
    std::string_view key;
    Shape::Kind kind;
    Keys extra;  // the keys this kind takes besides the common ones
    void (*read)(Shape&, const Json&, const std::string&);
};

const std::vector<ShapeKind>& shapeKinds() {
    static const std::vector<ShapeKind> kinds = {
        {"rect", Shape::Kind::Rect, {"radius"}, readRect},
        {"ellipse", Shape::Kind::Ellipse, {}, readEllipse},
        {"frame", Shape::Kind::Frame, {"thickness"}, readFrameShape},
        {"polygon", Shape::Kind::Polygon, {}, readPolygon},
        {"caption", Shape::Kind::Caption, {"box", "size", "color", "align", "bold"}, readCaption},
    };
    return kinds;
}

const ShapeKind& shapeKindOf(const Json& v, const std::string& at) {
    const ShapeKind* kind = nullptr;
    for (const ShapeKind& k : shapeKinds()) {
        if (!find(v, k.key)) continue;
        if (kind) {
            fail(at, "has both \"" + std::string(kind->key) + "\" and \"" + std::string(k.key) +
                         "\": a shape is of one kind");
        }
        kind = &k;
    }
    if (!kind) fail(at, "needs one of \"rect\", \"ellipse\", \"frame\", \"polygon\", \"caption\"");
    return *kind;
}

Shape readShape(const Json& v, const std::string& at, int frames) {
    if (!v.is_object()) fail(at, "a shape must be an object {...}" + found(v));
    const ShapeKind& kind = shapeKindOf(v, at);
    Keys allowed = {kind.key, "frames", "fill", "stroke", "strokeWidth"};
    allowed.insert(allowed.end(), kind.extra.begin(), kind.extra.end());
    checkKeys(v, at, allowed);
    Shape s;
    s.kind = kind.kind;
    s.span = {1, frames};
    if (const Json* e = find(v, "frames")) s.span = readSpan(*e, member(at, "frames"), frames);
    if (const Json* e = find(v, "fill")) s.fill = readColor(*e, member(at, "fill"));
    if (const Json* e = find(v, "stroke")) s.stroke = readColor(*e, member(at, "stroke"));
    if (const Json* e = find(v, "strokeWidth")) {
        s.strokeWidth = readAtLeastZero(*e, member(at, "strokeWidth"));
    }
    kind.read(s, v, at);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Children

TextFieldDef readTextField(const Json& v, const std::string& at) {
    if (!v.is_object()) fail(at, "a text field must be an object {...}" + found(v));
    checkKeys(v, at, {"w", "h", "size", "color", "align", "bold", "value"});
    TextFieldDef t;
    if (const Json* e = find(v, "w")) t.w = readAtLeastZero(*e, member(at, "w"));
    if (const Json* e = find(v, "h")) t.h = readAtLeastZero(*e, member(at, "h"));
    if (const Json* e = find(v, "size")) {
        t.size = readPositive(*e, member(at, "size"), kMaxTextSize);
    }
    if (const Json* e = find(v, "color")) t.color = readColor(*e, member(at, "color"));
    if (const Json* e = find(v, "align")) t.align = readAlign(*e, member(at, "align"));
    if (const Json* e = find(v, "bold")) t.bold = readBool(*e, member(at, "bold"));
    if (const Json* e = find(v, "value")) t.text = readShownText(*e, member(at, "value"));
    return t;
}

void readScale(Placement& p, const Json& v, const std::string& at) {
    if (v.is_array() && v.size() == 2) {
        p.scaleX = readWithin(v[0], element(at, 0), kMaxScale);
        p.scaleY = readWithin(v[1], element(at, 1), kMaxScale);
        return;
    }
    if (!v.is_number()) fail(at, "must be a number or [sx, sy]" + found(v));
    p.scaleX = p.scaleY = readWithin(v, at, kMaxScale);
}

std::map<std::string, Value> readProps(const Json& v, const std::string& at) {
    if (!v.is_object()) fail(at, "must be an object of property names and values" + found(v));
    std::map<std::string, Value> props;
    for (const auto& item : v.items()) {
        props[item.key()] = readValue(item.value(), member(at, item.key()), 0);
    }
    return props;
}

Placement readPlacement(const Json& v, const std::string& at, int frames) {
    if (!v.is_object()) fail(at, "a child must be an object {...}" + found(v));
    checkKeys(
        v, at,
        {"name", "clip", "text", "frames", "x", "y", "rotation", "scale", "visible", "props"});
    const Json* clip = find(v, "clip");
    const Json* text = find(v, "text");
    if (clip && text) fail(at, "has both \"clip\" and \"text\": a child shows one or the other");
    if (!clip && !text) fail(at, "needs \"clip\": \"Symbol\" or \"text\": {...}");
    Placement p;
    p.span = {1, frames};
    if (clip) {
        p.symbol = readText(*clip, member(at, "clip"));
        if (p.symbol.empty()) fail(member(at, "clip"), "must name a clip symbol");
    } else {
        p.text = readTextField(*text, member(at, "text"));
    }
    if (const Json* e = find(v, "name")) p.name = readText(*e, member(at, "name"));
    if (const Json* e = find(v, "frames")) p.span = readSpan(*e, member(at, "frames"), frames);
    static const std::tuple<std::string_view, double Placement::*, double> kNumbers[] = {
        {"x", &Placement::x, kMaxCoordinate},
        {"y", &Placement::y, kMaxCoordinate},
        {"rotation", &Placement::rotation, kMaxRotation}};
    for (const auto& [key, field, limit] : kNumbers) {
        if (const Json* e = find(v, key)) p.*field = readWithin(*e, member(at, key), limit);
    }
    if (const Json* e = find(v, "scale")) readScale(p, *e, member(at, "scale"));
    if (const Json* e = find(v, "visible")) p.visible = readBool(*e, member(at, "visible"));
    if (const Json* e = find(v, "props")) p.props = readProps(*e, member(at, "props"));
    return p;
}

// The game finds children by instance name among those shown now: two of one name on stage at
// once would make that lookup a guess.
void checkNamesApart(const std::vector<Placement>& children) {
    std::map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].name.empty()) byName[children[i].name].push_back(i);
    }
    for (auto& [name, indices] : byName) {
        std::sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
            return children[a].span.first < children[b].span.first ||
                   (children[a].span.first == children[b].span.first && a < b);
        });
        std::size_t reach = indices[0];  // the one reaching furthest so far
        for (std::size_t k = 1; k < indices.size(); ++k) {
            const std::size_t i = indices[k];
            if (children[i].span.first <= children[reach].span.last) {
                const std::size_t later = std::max(i, reach), earlier = std::min(i, reach);
                const FrameSpan& s = children[earlier].span;
                fail(member(element("children", later), "name"),
                     inQuotes(name) + " is also the name of children[" + std::to_string(earlier) +
                         "] on frames " + std::to_string(s.first) + ".." + std::to_string(s.last) +
                         ": children of one name must not share a frame");
            }
            if (children[i].span.last > children[reach].span.last) reach = i;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Clips

std::vector<FrameLabel> readLabels(const Json& v, int frames) {
    if (!v.is_object()) fail("labels", "must be an object of label names and frames" + found(v));
    std::vector<FrameLabel> labels;
    for (const auto& item : v.items()) {
        const std::string at = member("labels", item.key());
        if (item.key().empty()) fail("labels", "a label needs a name");
        labels.push_back({item.key(), readFrame(item.value(), at, frames)});
    }
    std::stable_sort(labels.begin(), labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].frame == labels[i - 1].frame) {
            fail(member("labels", labels[i].name), "frame " + std::to_string(labels[i].frame) +
                                                       " already has the label " +
                                                       inQuotes(labels[i - 1].name));
        }
    }
    return labels;
}

ClipDef readClip(const std::string& name, const Json& v) {
    if (!v.is_object()) fail("", "a clip must be an object {...}" + found(v));
    checkKeys(v, "", {"frames", "labels", "autoplay", "loop", "shapes", "children"});
    ClipDef def;
    def.name = name;
    // The frame count first: labels and spans are checked against it.
    if (const Json* e = find(v, "frames")) def.frames = readFrameCount(*e, "frames");
    if (const Json* e = find(v, "labels")) def.labels = readLabels(*e, def.frames);
    if (const Json* e = find(v, "autoplay")) def.autoplay = readBool(*e, "autoplay");
    if (const Json* e = find(v, "loop")) def.loop = readBool(*e, "loop");
    if (const Json* e = find(v, "shapes")) {
        forEachElement(*e, "shapes", [&](const Json& s, const std::string& at) {
            def.shapes.push_back(readShape(s, at, def.frames));
        });
    }
    if (const Json* e = find(v, "children")) {
        forEachElement(*e, "children", [&](const Json& c, const std::string& at) {
            def.children.push_back(readPlacement(c, at, def.frames));
        });
    }
    checkNamesApart(def.children);
    return def;
}

// ---------------------------------------------------------------------------------------------
// Files

// The lines of a file's top-level keys and of its clip symbols, for messages. Found by a light
// scan of text already known to be valid JSON.
struct KeyLines {
    std::map<std::string, std::vector<int>> top;
    std::map<std::string, std::vector<int>> clips;

    static int of(const std::map<std::string, std::vector<int>>& lines, const std::string& key,
                  std::size_t occurrence = 0) {
        const auto it = lines.find(key);
        if (it == lines.end() || it->second.empty()) return 0;
        return it->second[std::min(occurrence, it->second.size() - 1)];
    }
    int topLine(const std::string& key, std::size_t occurrence = 0) const {
        return of(top, key, occurrence);
    }
    int clipLine(const std::string& name, std::size_t occurrence = 0) const {
        return of(clips, name, occurrence);
    }
};

std::size_t closingQuote(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return text.size() - 1;
}

bool colonFollows(std::string_view text, std::size_t from) {
    while (from < text.size() &&
           (text[from] == ' ' || text[from] == '\t' || text[from] == '\r' || text[from] == '\n')) {
        ++from;
    }
    return from < text.size() && text[from] == ':';
}

std::string decodeKey(std::string_view quotedKey) {
    if (quotedKey.find('\\') == std::string_view::npos) {
        return std::string(quotedKey.substr(1, quotedKey.size() - 2));
    }
    const Json k = Json::parse(quotedKey, nullptr, false);
    return k.is_string() ? k.get<std::string>() : std::string(quotedKey);
}

KeyLines scanKeyLines(std::string_view text) {
    KeyLines out;
    int line = 1, depth = 0;
    bool clipsKeyLast = false;  // the latest top-level key was "clips"
    bool inClips = false;       // inside the top-level "clips" object
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            if (++depth == 2) {
                inClips = c == '{' && clipsKeyLast;
                clipsKeyLast = false;
            }
        } else if (c == '}' || c == ']') {
            if (depth-- == 2) inClips = false;
        } else if (c == '"') {
            const std::size_t end = closingQuote(text, i);
            const std::string_view raw = text.substr(i, end + 1 - i);
            i = end;
            if (!colonFollows(text, end + 1)) continue;
            const std::string key = decodeKey(raw);
            if (depth == 1) {
                out.top[key].push_back(line);
                clipsKeyLast = key == "clips";
            } else if (depth == 2 && inClips) {
                out.clips[key].push_back(line);
            }
        }
    }
    return out;
}

// One step of the way from a file's top to a value: a key, or an index into a list.
struct PathStep {
    bool index = false;
    std::string text;
};

std::string joinPath(std::vector<PathStep>::const_iterator from,
                     std::vector<PathStep>::const_iterator to) {
    std::string out;
    for (auto it = from; it != to; ++it) {
        out = it->index ? out + "[" + it->text + "]" : member(out, it->text);
    }
    return out;
}

// nlohmann keeps one value of a key given twice in an object and drops the other without a
// word, which would hide a symbol or a label defined twice; the parse watches for it.
class DuplicateKeyWatch {
  public:
    void see(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                valueStarts();
                levels_.push_back({event == Event::object_start, {}, 0, {}});
                break;
            case Event::value:
                valueStarts();
                break;
            case Event::object_end:
            case Event::array_end:
                if (!levels_.empty()) levels_.pop_back();
                break;
            case Event::key:
                keySeen(parsed);
                break;
        }
    }
    // The way to the first key given twice, if any.
    const std::optional<std::vector<PathStep>>& duplicate() const { return duplicate_; }
    // The way to the value that has just begun.
    std::vector<PathStep> path() const {
        std::vector<PathStep> out;
        for (std::size_t i = 0; i + 1 < levels_.size(); ++i) out.push_back(levels_[i].step);
        return out;
    }

  private:
    struct Level {
        bool object = true;
        std::set<std::string> keys;
        std::size_t count = 0;
        PathStep step;
    };

    void valueStarts() {
        if (levels_.empty() || levels_.back().object) return;
        Level& list = levels_.back();
        list.step = {true, std::to_string(list.count++)};
    }
    void keySeen(const Json& parsed) {
        if (levels_.empty() || !parsed.is_string()) return;
        Level& obj = levels_.back();
        obj.step = {false, parsed.get<std::string>()};
        if (obj.keys.insert(obj.step.text).second || duplicate_) return;
        std::vector<PathStep> path;
        for (const Level& l : levels_) path.push_back(l.step);
        duplicate_ = std::move(path);
    }

    std::vector<Level> levels_;
    std::optional<std::vector<PathStep>> duplicate_;
};

ArtError duplicateKeyError(const std::string& file, const std::vector<PathStep>& path,
                           const KeyLines& lines) {
    const bool inClip = path.size() >= 2 && !path[0].index && path[0].text == "clips";
    if (!inClip) {
        const int line = lines.topLine(path[0].text, path.size() == 1 ? 1 : 0);
        return {file, line, "", joinPath(path.begin(), path.end()), "is given twice"};
    }
    const std::string& clip = path[1].text;
    if (path.size() == 2) {
        return {file, lines.clipLine(clip, 1), clip, "", "is defined twice in this file"};
    }
    return {file, lines.clipLine(clip), clip, joinPath(path.begin() + 2, path.end()),
            "is given twice"};
}

// nlohmann counts the bytes read, the offending one included.
std::pair<int, int> lineAndColumn(std::string_view text, std::size_t bytesRead) {
    std::size_t at = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    if (at == text.size()) {
        // The text ran out: point at the last line that has anything on it.
        while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) --at;
    }
    std::size_t lineStart = 0;
    if (at > 0) {
        const auto newline = text.rfind('\n', at - 1);
        if (newline != std::string_view::npos) lineStart = newline + 1;
    }
    const std::size_t column = at - lineStart + 1;
    const auto newlines =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    return {static_cast<int>(newlines) + 1, static_cast<int>(column)};
}

// What nlohmann says after its own "parse error at line L, column C: ".
std::string syntaxMessage(const std::string& what) {
    const auto from = what.find("parse error");
    const auto colon = from == std::string::npos ? from : what.find(": ", from);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// nlohmann reports a number too large for a double with the number's text but no position.
int lineOfNumber(std::string_view text, const std::string& what) {
    const auto open = what.find('\'');
    const auto close = open == std::string::npos ? open : what.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1) return 0;
    const auto at = text.find(std::string_view(what).substr(open + 1, close - open - 1));
    if (at == std::string_view::npos) return 0;
    return static_cast<int>(
               std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
           1;
}

// Thrown from inside the parse as a value opens too deep, before anything that deep is built.
struct TooDeep {};

// The line of the first [ or { that opens deeper than kMaxJsonDepth, in text that is valid JSON
// up to there.
int lineOfTooDeep(std::string_view text) {
    int line = 1, depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            i = closingQuote(text, i);
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

ArtError tooDeepError(const std::string& file, std::string_view text, std::vector<PathStep> path) {
    // The field is the way down to the last key: the lists under it are what nest.
    while (!path.empty() && path.back().index) path.pop_back();
    const bool inClip = path.size() >= 2 && !path[0].index && path[0].text == "clips";
    const auto from = path.begin() + (inClip ? 2 : 0);
    return {file, lineOfTooDeep(text), inClip ? path[1].text : "", joinPath(from, path.end()),
            "values nest too deeply: more than " + std::to_string(kMaxJsonDepth) +
                " lists and objects inside each other"};
}

Json parseJson(const std::string& file, std::string_view text, DuplicateKeyWatch& watch) {
    const Json::parser_callback_t callback = [&watch](int depth, Json::parse_event_t event,
                                                      Json& parsed) {
        watch.see(event, parsed);
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), callback);
    } catch (const TooDeep&) {
        throw tooDeepError(file, text, watch.path());
    } catch (const Json::parse_error& e) {
        const auto [line, column] = lineAndColumn(text, e.byte);
        throw ArtError{
            file, line, "", "",
            "not valid JSON at column " + std::to_string(column) + ": " + syntaxMessage(e.what())};
    } catch (const Json::out_of_range& e) {
        throw ArtError{file, lineOfNumber(text, e.what()), "", "",
                       "not valid JSON: a number too large"};
    }
}

struct FileArt {
    std::string file;
    KeyLines lines;
    std::optional<std::string> root;
    std::vector<ClipDef> clips;
};

void readClips(const Json& clips, FileArt& art) {
    if (!clips.is_object()) {
        throw ArtError{art.file, art.lines.topLine("clips"), "", "clips",
                       "must be an object of clip symbols and clips" + found(clips)};
    }
    for (const auto& item : clips.items()) {
        const std::string& name = item.key();
        const int line = art.lines.clipLine(name);
        if (name.empty()) throw ArtError{art.file, line, "", "clips", "a clip needs a symbol"};
        try {
            ClipDef def = readClip(name, item.value());
            def.file = art.file;
            art.clips.push_back(std::move(def));
        } catch (const Fault& f) {
            throw ArtError{art.file, line, name, f.field, f.message};
        }
    }
}

void readTop(const Json& doc, FileArt& art) {
    if (!doc.is_object()) {
        throw ArtError{art.file, 1, "", "",
                       "an art file is an object {\"clips\": {...}}" + found(doc)};
    }
    try {
        checkKeys(doc, "", {"root", "clips"});
        if (const Json* r = find(doc, "root")) {
            art.root = readText(*r, "root");
            if (art.root->empty()) fail("root", "must name a clip symbol");
        }
    } catch (const Fault& f) {
        throw ArtError{art.file, art.lines.topLine(f.field), "", f.field, f.message};
    }
    if (const Json* c = find(doc, "clips")) readClips(*c, art);
}

ArtError tooLargeError(const std::string& file, std::uintmax_t bytes) {
    return {file, 1, "", "",
            "is " + std::to_string(bytes) + " bytes: an art file holds at most " +
                std::to_string(kMaxFileBytes)};
}

FileArt readFile(const std::string& file, std::string_view text) {
    if (text.size() > kMaxFileBytes) throw tooLargeError(file, text.size());
    FileArt art;
    art.file = file;
    DuplicateKeyWatch watch;
    const Json doc = parseJson(file, text, watch);
    art.lines = scanKeyLines(text);
    if (watch.duplicate()) throw duplicateKeyError(file, *watch.duplicate(), art.lines);
    readTop(doc, art);
    return art;
}

// ---------------------------------------------------------------------------------------------
// The library

// Where a symbol was defined, for messages that come after all files are read.
struct Origin {
    std::string file;
    int line = 0;
};

struct Assembly {
    std::unique_ptr<Library> library = std::make_unique<Library>();
    std::vector<ClipDef*> defs;   // in the library's order
    std::vector<Origin> origins;  // beside defs
};

void addClips(std::vector<FileArt>& files, Assembly& a) {
    std::unordered_map<std::string, std::size_t> seen;
    for (FileArt& f : files) {
        for (ClipDef& def : f.clips) {
            const int line = f.lines.clipLine(def.name);
            const auto [it, fresh] = seen.emplace(def.name, a.defs.size());
            if (!fresh) {
                const Origin& first = a.origins[it->second];
                throw ArtError{f.file, line, def.name, "",
                               "is defined again: it is already defined in " + first.file + ":" +
                                   std::to_string(first.line)};
            }
            a.origins.push_back({f.file, line});
            a.defs.push_back(&a.library->add(std::move(def)));
        }
    }
}

std::vector<std::string> symbols(const Library& lib) {
    std::vector<std::string> names;
    for (const auto& def : lib.clips()) names.push_back(def->name);
    return names;
}

void setRoot(const std::vector<FileArt>& files, Assembly& a) {
    const FileArt* owner = nullptr;
    for (const FileArt& f : files) {
        if (!f.root) continue;
        if (owner) {
            throw ArtError{
                f.file, f.lines.topLine("root"), "", "root",
                "the root is named here and in " + owner->file + ": exactly one file names it"};
        }
        owner = &f;
    }
    if (!owner) {
        throw ArtError{"", 0, "", "root",
                       "no file names the root clip: one file needs \"root\": \"Symbol\""};
    }
    const ClipDef* root = a.library->find(*owner->root);
    if (!root) {
        throw ArtError{owner->file, owner->lines.topLine("root"), "", "root",
                       "unknown clip " + inQuotes(*owner->root) +
                           didYouMean(*owner->root, symbols(*a.library))};
    }
    a.library->setRoot(root);
}

void resolveChildren(Assembly& a) {
    for (std::size_t i = 0; i < a.defs.size(); ++i) {
        std::vector<Placement>& children = a.defs[i]->children;
        for (std::size_t k = 0; k < children.size(); ++k) {
            Placement& p = children[k];
            if (p.symbol.empty()) continue;
            p.def = a.library->find(p.symbol);
            if (p.def) continue;
            throw ArtError{
                a.origins[i].file, a.origins[i].line, a.defs[i]->name,
                member(element("children", k), "clip"),
                "unknown clip " + inQuotes(p.symbol) + didYouMean(p.symbol, symbols(*a.library))};
        }
    }
}

// What a clip brings on stage, found once all its children are known.
struct Reach {
    int depth = 1;           // clips inside clips, itself included
    std::int64_t parts = 1;  // clips, text fields and shapes, itself included
};

// Checks the finished clip against the bounds, given what each of its children brings.
Reach reachOf(const Assembly& a, std::size_t clip,
              const std::unordered_map<const ClipDef*, std::size_t>& indexOf,
              const std::vector<Reach>& reaches) {
    const ClipDef& def = *a.defs[clip];
    const auto refuse = [&](std::string field, std::string message) {
        throw ArtError{a.origins[clip].file, a.origins[clip].line, def.name, std::move(field),
                       std::move(message)};
    };
    const auto tooMany = [] {
        return "brings more than " + std::to_string(kMaxParts) +
               " clips, text fields and shapes on stage (those of all its frames and of its "
               "children counted)";
    };
    Reach r;
    r.parts += static_cast<std::int64_t>(def.shapes.size());
    if (r.parts > kMaxParts) refuse("shapes", tooMany());
    for (std::size_t k = 0; k < def.children.size(); ++k) {
        const auto child = indexOf.find(def.children[k].def);
        const Reach c = child == indexOf.end() ? Reach{} : reaches[child->second];
        // Both stay within their bounds below, so neither sum can overflow.
        r.parts += c.parts;
        if (child != indexOf.end()) r.depth = std::max(r.depth, c.depth + 1);
        const auto field = [k] { return member(element("children", k), "clip"); };
        if (r.depth > kMaxClipDepth) {
            refuse(field(),
                   "clips inside clips nest more than " + std::to_string(kMaxClipDepth) + " deep");
        }
        if (r.parts > kMaxParts) refuse(field(), tooMany());
    }
    return r;
}

// A clip that contains itself, directly or through others, would be created without end; one
// nested too deep or bringing too much on stage, at a cost without bound. The walk keeps its own
// stack, whatever the art.
void checkClipTree(const Assembly& a) {
    std::unordered_map<const ClipDef*, std::size_t> indexOf;
    for (std::size_t i = 0; i < a.defs.size(); ++i) indexOf[a.defs[i]] = i;
    enum class Mark { New, Open, Done };
    std::vector<Mark> marks(a.defs.size(), Mark::New);
    std::vector<Reach> reaches(a.defs.size());
    struct Visit {
        std::size_t clip;
        std::size_t child;  // the next child to look into
    };
    for (std::size_t start = 0; start < a.defs.size(); ++start) {
        if (marks[start] != Mark::New) continue;
        std::vector<Visit> stack{{start, 0}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            const Visit at = stack.back();
            const std::vector<Placement>& children = a.defs[at.clip]->children;
            if (at.child == children.size()) {
                reaches[at.clip] = reachOf(a, at.clip, indexOf, reaches);
                marks[at.clip] = Mark::Done;
                stack.pop_back();
                continue;
            }
            ++stack.back().child;
            const auto target = indexOf.find(children[at.child].def);
            if (target == indexOf.end() || marks[target->second] == Mark::Done) continue;
            if (marks[target->second] == Mark::New) {
                marks[target->second] = Mark::Open;
                stack.push_back({target->second, 0});
                continue;
            }
            std::string chain;
            auto it = std::find_if(stack.begin(), stack.end(),
                                   [&](const Visit& v) { return v.clip == target->second; });
            for (; it != stack.end(); ++it) chain += a.defs[it->clip]->name + " > ";
            chain += a.defs[target->second]->name;
            throw ArtError{a.origins[at.clip].file, a.origins[at.clip].line, a.defs[at.clip]->name,
                           member(element("children", at.child), "clip"),
                           "clips that contain each other would be made without end: " + chain};
        }
    }
}

using Source = std::pair<std::string, std::string_view>;

std::unique_ptr<Library> assemble(const std::vector<Source>& sources) {
    std::vector<FileArt> files;
    files.reserve(sources.size());
    for (const auto& [name, text] : sources) files.push_back(readFile(name, text));
    Assembly a;
    addClips(files, a);
    setRoot(files, a);
    resolveChildren(a);
    checkClipTree(a);
    return std::move(a.library);
}

// Whatever happens inside, the caller gets a library or an error, never an exception.
template <class Load>
ArtLoad guarded(Load load) {
    ArtLoad out;
    try {
        out.library = load();
    } catch (const ArtError& e) {
        out.error = e;
    } catch (const std::exception& e) {
        out.error =
            ArtError{"", 0, "", "", std::string("the art could not be loaded: ") + e.what()};
    } catch (...) {
        out.error = ArtError{"", 0, "", "", "the art could not be loaded"};
    }
    if (out.error) out.library.reset();
    return out;
}

std::string readFileText(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw ArtError{path.string(), 0, "", "", "is not a file that can be read"};
    }
    // Refused unread: a huge file would cost its size in memory before any check.
    if (const auto bytes = std::filesystem::file_size(path, ec); !ec && bytes > kMaxFileBytes) {
        throw tooLargeError(path.string(), bytes);
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw ArtError{path.string(), 0, "", "", "cannot be read"};
    return text.str();
}

std::vector<std::filesystem::path> listArtFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc)) {
            files.push_back(it->path());
        }
    }
    if (ec) throw ArtError{dir.string(), 0, "", "", "cannot list the folder: " + ec.message()};
    if (files.empty()) throw ArtError{dir.string(), 0, "", "", "holds no .json art files"};
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

std::unique_ptr<Library> loadFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& path : files) texts.emplace_back(path.string(), readFileText(path));
    return assemble(std::vector<Source>(texts.begin(), texts.end()));
}

}  // namespace

ArtLoad loadArt(const std::filesystem::path& dir) {
    return guarded([&] { return loadFiles(listArtFiles(dir)); });
}

ArtLoad loadArtFiles(const std::vector<std::filesystem::path>& files) {
    return guarded([&] { return loadFiles(files); });
}

ArtLoad parseArt(std::string_view text, const std::string& fileName) {
    return guarded([&] { return assemble({{fileName, text}}); });
}

ArtLoad parseArtTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    return guarded([&] {
        std::vector<Source> sources(files.begin(), files.end());
        std::stable_sort(sources.begin(), sources.end(),
                         [](const Source& a, const Source& b) { return a.first < b.first; });
        return assemble(sources);
    });
}

}  // namespace platform
