#include "platform/runtime/art_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

namespace platform::artclips {

namespace {

// The spelt-out paths of messages sit beside the lazy ones.
using artclips::element;
using artclips::member;

using Keys = std::span<const std::string_view>;
using artjson::Duplicate;
using artjson::joinPath;
using artjson::Json;
using artjson::JsonDocument;
using artjson::PathStep;
using artjson::sameText;

// What art can sensibly say. Anything past these is a garbled or hostile file, and taking it
// would cost the stage, the renderer or the loader itself without end; each is far beyond what a
// 960 x 640 stage can use.

// Every clip on stage keeps a slot per frame: a garbled frame count must not ask for gigabytes.
constexpr int kMaxFrames = 10000;
// Lists inside lists in the free properties; deeper is a garbled file, not art.
constexpr int kMaxListDepth = 16;
// Positions, box sizes, radii and widths, in the clip's own units.
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxScale = 1000;
constexpr double kMaxRotation = 360;
constexpr double kMaxTextSize = 1000;
// Bytes of a caption or of a text field's first text: a line is rendered as one picture.
constexpr std::size_t kMaxTextBytes = 10000;
constexpr std::size_t kMaxPolygonPoints = 10000;

// ---------------------------------------------------------------------------------------------
// Paths to a field ("children[2].frames"), built as the readers descend and spelt out only for a
// message: most fields are fine, and spelling every one out would be most of the loader's work.

struct Path {
    enum class Kind : std::uint8_t { Top, Key, Index };
    const Path* parent = nullptr;
    Kind kind = Kind::Top;
    std::string_view key;
    std::size_t index = 0;

    std::string str() const {
        std::string out = parent ? parent->str() : std::string();
        if (kind == Kind::Index) {
            out += '[';
            out += std::to_string(index);
            out += ']';
        } else if (kind == Kind::Key) {
            if (!out.empty()) out += '.';
            out += key;
        }
        return out;
    }
};

const Path kTop{};

Path member(const Path& at, std::string_view key) {
    return {&at, Path::Kind::Key, key, 0};
}

Path element(const Path& at, std::size_t i) {
    return {&at, Path::Kind::Index, {}, i};
}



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

[[noreturn]] void fail(const Path& at, std::string message) {
    throw Fault{at.str(), std::move(message)};
}


std::string found(const Json& v) {
    return " (found " + v.dump() + ")";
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


// ---------------------------------------------------------------------------------------------
// Values

const Json* find(const Json& obj, std::string_view key) {
    for (const Json& item : obj.items()) {
        if (sameText(item.key(), key)) return &item;
    }
    return nullptr;
}

// The members of an object under the keys a reader takes, found in one pass: an object is read
// key by key, and looking for each key in turn would go over its members again every time.
// A reader's keys, those of each length together: a member's key is compared with the few of
// its length only. Made when the program is compiled.
template <std::size_t N>
struct KeySet {
    static constexpr std::size_t kLongest = 15;
    static constexpr std::size_t kPerLength = 4;

    std::array<std::string_view, N> names;
    std::array<std::array<std::uint8_t, kPerLength>, kLongest + 1> byLength{};
    std::array<std::uint8_t, kLongest + 1> counts{};

    constexpr explicit KeySet(const std::array<std::string_view, N>& keys) : names(keys) {
        static_assert(N < 256);
        for (std::size_t k = 0; k < N; ++k) {
            const std::size_t length = keys[k].size();
            // Not a constant, so the set does not compile: a longer key or a crowded length
            // needs larger tables.
            if (length > kLongest || counts[length] == kPerLength) throw "the key tables are too small";
            byLength[length][counts[length]++] = static_cast<std::uint8_t>(k);
        }
    }

    // The index of `key` among the names, or N.
    std::size_t find(std::string_view key) const {
        if (key.size() > kLongest) return N;
        const auto& same = byLength[key.size()];
        for (std::size_t i = 0; i < counts[key.size()]; ++i) {
            if (sameText(names[same[i]], key)) return same[i];
        }
        return N;
    }
};

template <std::size_t N>
class Fields {
  public:
    static_assert(N <= 64);

    Fields(const Json& obj, const KeySet<N>& keys) {
        for (const Json& item : obj.items()) {
            const std::size_t k = keys.find(item.key());
            // The JSON reader refuses a key given twice, so a key is found at most once.
            if (k == N || at_[k]) continue;
            at_[k] = &item;
            found_ |= std::uint64_t{1} << k;
            ++count_;
        }
    }
    const Json* operator[](std::size_t k) const { return at_[k]; }
    // Whether every member is under one of the keys whose bits (bit k for key k) are set in
    // `allowed`.
    bool onlyOf(const Json& obj, std::uint64_t allowed = ~std::uint64_t{0}) const {
        return (found_ & ~allowed) == 0 && count_ == obj.size();
    }

  private:
    std::array<const Json*, N> at_{};
    std::uint64_t found_ = 0;
    std::size_t count_ = 0;  // the keys found
};

// Typos must not pass silently: a key the format does not know is a fault.
void checkKeys(const Json& obj, const Path& at, Keys allowed) {
    for (const Json& item : obj.items()) {
        const std::string_view key = item.key();
        if (std::any_of(allowed.begin(), allowed.end(),
                        [&](std::string_view a) { return sameText(a, key); })) {
            continue;
        }
        const std::vector<std::string> known(allowed.begin(), allowed.end());
        std::string hint = didYouMean(key, known);
        if (hint.empty()) {
            hint = "; the keys here are";
            for (std::size_t i = 0; i < known.size(); ++i) hint += (i ? ", " : " ") + known[i];
        }
        fail(member(at, key), "unknown key" + hint);
    }
}

// The object's members under the reader's keys, once no member is under another.
template <std::size_t N>
Fields<N> knownFields(const Json& obj, const Path& at, const KeySet<N>& keys) {
    Fields<N> f(obj, keys);
    if (!f.onlyOf(obj)) checkKeys(obj, at, keys.names);
    return f;
}

double readNumber(const Json& v, const Path& at) {
    if (!v.is_number()) fail(at, "must be a number" + found(v));
    const double d = v.real();
    if (!std::isfinite(d)) fail(at, "must be a finite number");
    return d;
}

// A number of at most `limit` either way.
double readWithin(const Json& v, const Path& at, double limit) {
    const double d = readNumber(v, at);
    if (std::abs(d) > limit) {
        fail(at, "must be from " + number(-limit) + " to " + number(limit) + found(v));
    }
    return d;
}

double readCoordinate(const Json& v, const Path& at) {
    return readWithin(v, at, kMaxCoordinate);
}

double readAtMost(const Json& v, const Path& at, double limit) {
    const double d = readNumber(v, at);
    if (d > limit) fail(at, "must be at most " + number(limit) + found(v));
    return d;
}

double readAtLeastZero(const Json& v, const Path& at) {
    const double d = readAtMost(v, at, kMaxCoordinate);
    if (d < 0) fail(at, "must not be negative" + found(v));
    return d;
}

double readPositive(const Json& v, const Path& at, double limit) {
    const double d = readAtMost(v, at, limit);
    if (d <= 0) fail(at, "must be more than 0" + found(v));
    return d;
}

// A whole number too large for 64 bits comes back as the largest, which every range refuses.
std::int64_t readWhole(const Json& v, const Path& at) {
    if (!v.is_number_integer()) fail(at, "must be a whole number" + found(v));
    if (!v.is_number_unsigned()) return v.integer();
    const auto u = v.whole();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    return u > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(u);
}

int readFrameCount(const Json& v, const Path& at) {
    const std::int64_t n = readWhole(v, at);
    if (n < 1 || n > kMaxFrames) {
        fail(at, "must be from 1 to " + std::to_string(kMaxFrames) + found(v));
    }
    return static_cast<int>(n);
}

int readFrame(const Json& v, const Path& at, int frames) {
    const std::int64_t n = readWhole(v, at);
    if (n < 1 || n > frames) {
        fail(at, "frame " + std::to_string(n) + " is outside the clip's frames 1.." +
                     std::to_string(frames));
    }
    return static_cast<int>(n);
}

// "frames": N or [first, last].
FrameSpan readSpan(const Json& v, const Path& at, int frames) {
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

bool readBool(const Json& v, const Path& at) {
    if (!v.is_boolean()) fail(at, "must be true or false" + found(v));
    return v.boolean();
}

std::string_view readTextView(const Json& v, const Path& at) {
    if (!v.is_string()) fail(at, "must be a text in quotes" + found(v));
    return v.text();
}

std::string readText(const Json& v, const Path& at) {
    return std::string(readTextView(v, at));
}

// A text the renderer draws.
std::string readShownText(const Json& v, const Path& at) {
    const std::string_view s = readTextView(v, at);
    if (s.size() > kMaxTextBytes) {
        fail(at, "is longer than " + std::to_string(kMaxTextBytes) + " bytes (found " +
                     std::to_string(s.size()) + ")");
    }
    return std::string(s);
}

// The value of each byte as a hex digit, or -1.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
    std::array<std::int8_t, 256> digits{};
    for (int c = 0; c < 256; ++c) {
        digits[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(
            c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1);
    }
    return digits;
}();

int hexDigit(char c) {
    return kHexDigits[static_cast<unsigned char>(c)];
}

Color readColor(const Json& v, const Path& at) {
    const std::string_view s = readTextView(v, at);
    const bool wellFormed =
        (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](char c) { return hexDigit(c) >= 0; });
    if (!wellFormed) fail(at, "must be a colour \"#rrggbb\" or \"#rrggbbaa\", not " + inQuotes(s));
    const auto byte = [&s](std::size_t i) {
        return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1]));
    };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : std::uint8_t{255}};
}

Align readAlign(const Json& v, const Path& at) {
    static const std::pair<std::string_view, Align> kAligns[] = {
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
    const std::string_view s = readTextView(v, at);
    for (const auto& [name, align] : kAligns) {
        if (s == name) return align;
    }
    fail(at, "must be \"left\", \"center\" or \"right\", not " + inQuotes(s));
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// [x, y, w, h]
Box readBox(const Json& v, const Path& at) {
    if (!v.is_array() || v.size() != 4) fail(at, "must be [x, y, w, h]" + found(v));
    const Box b{readCoordinate(v[0], element(at, 0)), readCoordinate(v[1], element(at, 1)),
                readNumber(v[2], element(at, 2)), readNumber(v[3], element(at, 3))};
    if (b.w < 0) fail(element(at, 2), "the width must not be negative");
    if (b.h < 0) fail(element(at, 3), "the height must not be negative");
    for (const auto& [size, i] : {std::pair{b.w, 2}, {b.h, 3}}) {
        if (size > kMaxCoordinate) {
            fail(element(at, static_cast<std::size_t>(i)),
                 "must be at most " + number(kMaxCoordinate) + found(v[static_cast<std::size_t>(i)]));
        }
    }
    return b;
}

Point readPoint(const Json& v, const Path& at) {
    if (!v.is_array() || v.size() != 2) fail(at, "must be a point [x, y]" + found(v));
    return {readCoordinate(v[0], element(at, 0)), readCoordinate(v[1], element(at, 1))};
}

template <class Read>
void forEachElement(const Json& v, const Path& at, Read read) {
    if (!v.is_array()) fail(at, "must be a list [...]" + found(v));
    for (std::size_t i = 0; i < v.size(); ++i) read(v[i], element(at, i));
}

// A free property: whole numbers stay whole, so the game can count with them.
Value readValue(const Json& v, const Path& at, int depth) {
    if (v.is_boolean()) return v.boolean();
    if (v.is_number_unsigned() && v.whole() > std::uint64_t{INT64_MAX}) {
        fail(at, "is too large a whole number");
    }
    if (v.is_number_integer()) return readWhole(v, at);
    if (v.is_number()) return readNumber(v, at);
    if (v.is_string()) return std::string(v.text());
    if (!v.is_array()) fail(at, "must be a number, true or false, a text, or a list" + found(v));
    if (depth >= kMaxListDepth) fail(at, "lists nest too deeply");
    Value::List list;
    list.reserve(v.size());
    forEachElement(v, at, [&](const Json& e, const Path& where) {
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

// A shape's keys: each kind's own first, in the order kinds are told apart, then the others.
enum ShapeKey : std::size_t {
    kRectKey, kEllipseKey, kFrameKey, kPolygonKey, kCaptionKey,
    kFramesKey, kFillKey, kStrokeKey, kStrokeWidthKey,
    kRadiusKey, kThicknessKey, kBoxKey, kSizeKey, kColorKey, kAlignKey, kBoldKey,
    kShapeKeys
};
constexpr std::array<std::string_view, kShapeKeys> kShapeKeyNames = {
    "rect", "ellipse", "frame", "polygon", "caption", "frames", "fill", "stroke", "strokeWidth",
    "radius", "thickness", "box", "size", "color", "align", "bold"};
constexpr KeySet kShapeKeySet(kShapeKeyNames);
using ShapeFields = Fields<kShapeKeys>;

// Each kind's reader is given the shape's value found under the kind's own key.
void readRect(Shape& s, const ShapeFields& f, const Json& box, const Path& at) {
    setBox(s, readBox(box, member(at, "rect")));
    if (const Json* r = f[kRadiusKey]) s.radius = readAtLeastZero(*r, member(at, "radius"));
}

void readEllipse(Shape& s, const ShapeFields&, const Json& box, const Path& at) {
    setBox(s, readBox(box, member(at, "ellipse")));
}

void readFrameShape(Shape& s, const ShapeFields& f, const Json& box, const Path& at) {
    setBox(s, readBox(box, member(at, "frame")));
    const Path where = member(at, "thickness");
    const Json* t = f[kThicknessKey];
    if (!t) fail(where, "a frame needs a thickness");
    s.thickness = readNumber(*t, where);
    // Thicker, and the walls would meet: that is a rect, and the hole would be turned inside out.
    const double half = std::min(s.w, s.h) / 2;
    if (s.thickness <= 0 || s.thickness >= half) {
        fail(where, "must be more than 0 and less than half the smaller side (" + number(half) +
                        ")" + found(*t));
    }
}

void readPolygon(Shape& s, const ShapeFields&, const Json& points, const Path& at) {
    const Path where = member(at, "polygon");
    if (points.is_array() && points.size() > kMaxPolygonPoints) {
        fail(where, "a polygon has at most " + std::to_string(kMaxPolygonPoints) +
                        " points (found " + std::to_string(points.size()) + ")");
    }
    if (points.is_array()) s.points.reserve(points.size());
    forEachElement(points, where, [&](const Json& e, const Path& pointAt) {
        s.points.push_back(readPoint(e, pointAt));
    });
    if (s.points.size() < 3) fail(where, "a polygon needs at least 3 points");
}

void readCaption(Shape& s, const ShapeFields& f, const Json& caption, const Path& at) {
    s.text = readShownText(caption, member(at, "caption"));
    const Json* box = f[kBoxKey];
    if (!box) fail(member(at, "box"), "a caption needs a box [x, y, w, h]");
    setBox(s, readBox(*box, member(at, "box")));
    if (const Json* e = f[kSizeKey]) s.size = readPositive(*e, member(at, "size"), kMaxTextSize);
    if (const Json* e = f[kColorKey]) s.color = readColor(*e, member(at, "color"));
    if (const Json* e = f[kAlignKey]) s.align = readAlign(*e, member(at, "align"));
    if (const Json* e = f[kBoldKey]) s.bold = readBool(*e, member(at, "bold"));
}

struct ShapeKind {
    Shape::Kind kind;
    std::vector<std::string_view> allowed;  // the kind's own key, the common ones, its extras
    std::uint64_t allowedKeys;              // the same, bit k for ShapeKey k
    void (*read)(Shape&, const ShapeFields&, const Json&, const Path&);
};

ShapeKind shapeKind(Shape::Kind kind, ShapeKey key, std::vector<ShapeKey> extra,
                    void (*read)(Shape&, const ShapeFields&, const Json&, const Path&)) {
    std::vector<ShapeKey> keys = {key, kFramesKey, kFillKey, kStrokeKey, kStrokeWidthKey};
    keys.insert(keys.end(), extra.begin(), extra.end());
    ShapeKind k{kind, {}, 0, read};
    for (ShapeKey e : keys) {
        k.allowed.push_back(kShapeKeyNames[e]);
        k.allowedKeys |= std::uint64_t{1} << e;
    }
    return k;
}

// In the order of their keys in ShapeKey.
const std::vector<ShapeKind>& shapeKinds() {
    static const std::vector<ShapeKind> kinds = {
        shapeKind(Shape::Kind::Rect, kRectKey, {kRadiusKey}, readRect),
        shapeKind(Shape::Kind::Ellipse, kEllipseKey, {}, readEllipse),
        shapeKind(Shape::Kind::Frame, kFrameKey, {kThicknessKey}, readFrameShape),
        shapeKind(Shape::Kind::Polygon, kPolygonKey, {}, readPolygon),
        shapeKind(Shape::Kind::Caption, kCaptionKey,
                  {kBoxKey, kSizeKey, kColorKey, kAlignKey, kBoldKey}, readCaption),
    };
    return kinds;
}

// The shape's kind: the one kind key it has.
std::size_t shapeKindOf(const ShapeFields& f, const Path& at) {
    std::optional<std::size_t> kind;
    for (std::size_t k = kRectKey; k <= kCaptionKey; ++k) {
        if (!f[k]) continue;
        if (kind) {
            fail(at, "has both \"" + std::string(kShapeKeyNames[*kind]) + "\" and \"" +
                         std::string(kShapeKeyNames[k]) + "\": a shape is of one kind");
        }
        kind = k;
    }
    if (!kind) fail(at, "needs one of \"rect\", \"ellipse\", \"frame\", \"polygon\", \"caption\"");
    return *kind;
}

Shape readShape(const Json& v, const Path& at, int frames) {
    if (!v.is_object()) fail(at, "a shape must be an object {...}" + found(v));
    const ShapeFields f(v, kShapeKeySet);
    const std::size_t k = shapeKindOf(f, at);
    const ShapeKind& kind = shapeKinds()[k];
    if (!f.onlyOf(v, kind.allowedKeys)) checkKeys(v, at, kind.allowed);
    Shape s;
    s.kind = kind.kind;
    s.span = {1, frames};
    if (const Json* e = f[kFramesKey]) s.span = readSpan(*e, member(at, "frames"), frames);
    if (const Json* e = f[kFillKey]) s.fill = readColor(*e, member(at, "fill"));
    if (const Json* e = f[kStrokeKey]) s.stroke = readColor(*e, member(at, "stroke"));
    if (const Json* e = f[kStrokeWidthKey]) {
        s.strokeWidth = readAtLeastZero(*e, member(at, "strokeWidth"));
    }
    kind.read(s, f, *f[k], at);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Children

TextFieldDef readTextField(const Json& v, const Path& at) {
    if (!v.is_object()) fail(at, "a text field must be an object {...}" + found(v));
    enum : std::size_t { kW, kH, kSize, kColor, kAlign, kBold, kValue, kCount };
    static constexpr KeySet<kCount> kKeys({"w", "h", "size", "color", "align", "bold", "value"});
    const auto f = knownFields(v, at, kKeys);
    TextFieldDef t;
    if (const Json* e = f[kW]) t.w = readAtLeastZero(*e, member(at, "w"));
    if (const Json* e = f[kH]) t.h = readAtLeastZero(*e, member(at, "h"));
    if (const Json* e = f[kSize]) t.size = readPositive(*e, member(at, "size"), kMaxTextSize);
    if (const Json* e = f[kColor]) t.color = readColor(*e, member(at, "color"));
    if (const Json* e = f[kAlign]) t.align = readAlign(*e, member(at, "align"));
    if (const Json* e = f[kBold]) t.bold = readBool(*e, member(at, "bold"));
    if (const Json* e = f[kValue]) t.text = readShownText(*e, member(at, "value"));
    return t;
}

void readScale(Placement& p, const Json& v, const Path& at) {
    if (v.is_array() && v.size() == 2) {
        p.scaleX = readWithin(v[0], element(at, 0), kMaxScale);
        p.scaleY = readWithin(v[1], element(at, 1), kMaxScale);
        return;
    }
    if (!v.is_number()) fail(at, "must be a number or [sx, sy]" + found(v));
    p.scaleX = p.scaleY = readWithin(v, at, kMaxScale);
}

std::map<std::string, Value> readProps(const Json& v, const Path& at) {
    if (!v.is_object()) fail(at, "must be an object of property names and values" + found(v));
    std::map<std::string, Value> props;
    for (const Json& item : v.items()) {
        props.insert_or_assign(std::string(item.key()), readValue(item, member(at, item.key()), 0));
    }
    return props;
}

Placement readPlacement(const Json& v, const Path& at, int frames) {
    if (!v.is_object()) fail(at, "a child must be an object {...}" + found(v));
    enum : std::size_t { kName, kClip, kText, kFrames, kX, kY, kRotation, kScale, kVisible, kProps, kCount };
    static constexpr KeySet<kCount> kKeys(
        {"name", "clip", "text", "frames", "x", "y", "rotation", "scale", "visible", "props"});
    const auto f = knownFields(v, at, kKeys);
    const Json* clip = f[kClip];
    const Json* text = f[kText];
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
    if (const Json* e = f[kName]) p.name = readText(*e, member(at, "name"));
    if (const Json* e = f[kFrames]) p.span = readSpan(*e, member(at, "frames"), frames);
    static const std::tuple<std::size_t, double Placement::*, double> kNumbers[] = {
        {kX, &Placement::x, kMaxCoordinate},
        {kY, &Placement::y, kMaxCoordinate},
        {kRotation, &Placement::rotation, kMaxRotation}};
    for (const auto& [key, field, limit] : kNumbers) {
        if (const Json* e = f[key]) p.*field = readWithin(*e, member(at, kKeys.names[key]), limit);
    }
    if (const Json* e = f[kScale]) readScale(p, *e, member(at, "scale"));
    if (const Json* e = f[kVisible]) p.visible = readBool(*e, member(at, "visible"));
    if (const Json* e = f[kProps]) p.props = readProps(*e, member(at, "props"));
    return p;
}

// The game finds children by instance name among those shown now: two of one name on stage at
// once would make that lookup a guess.
void checkNamesApart(const std::vector<Placement>& children) {
    // The named children by name, then by first frame and place: each name's run in turn.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].name.empty()) named.push_back(i);
    }
    std::sort(named.begin(), named.end(), [&](std::size_t a, std::size_t b) {
        return std::forward_as_tuple(children[a].name, children[a].span.first, a) <
               std::forward_as_tuple(children[b].name, children[b].span.first, b);
    });
    std::size_t reach = 0;  // the one of this name reaching furthest so far
    for (std::size_t k = 0; k < named.size(); ++k) {
        const std::size_t i = named[k];
        if (k == 0 || children[i].name != children[named[k - 1]].name) {
            reach = i;
            continue;
        }
        if (children[i].span.first <= children[reach].span.last) {
            const std::size_t later = std::max(i, reach), earlier = std::min(i, reach);
            const FrameSpan& s = children[earlier].span;
            fail(member(element("children", later), "name"),
                 inQuotes(children[i].name) + " is also the name of children[" +
                     std::to_string(earlier) + "] on frames " + std::to_string(s.first) + ".." +
                     std::to_string(s.last) + ": children of one name must not share a frame");
        }
        if (children[i].span.last > children[reach].span.last) reach = i;
    }
}

// ---------------------------------------------------------------------------------------------
// Clips

std::vector<FrameLabel> readLabels(const Json& v, int frames) {
    const Path at = member(kTop, "labels");
    if (!v.is_object()) fail(at, "must be an object of label names and frames" + found(v));
    std::vector<FrameLabel> labels;
    labels.reserve(v.size());
    for (const Json& item : v.items()) {
        if (item.key().empty()) fail(at, "a label needs a name");
        labels.push_back({std::string(item.key()), readFrame(item, member(at, item.key()), frames)});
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

ClipDef readClip(std::string_view name, const Json& v) {
    if (!v.is_object()) fail(kTop, "a clip must be an object {...}" + found(v));
    enum : std::size_t { kFrames, kLabels, kAutoplay, kLoop, kShapes, kChildren, kCount };
    static constexpr KeySet<kCount> kKeys({"frames", "labels", "autoplay", "loop", "shapes", "children"});
    const auto f = knownFields(v, kTop, kKeys);
    ClipDef def;
    def.name = name;
    // The frame count first: labels and spans are checked against it.
    if (const Json* e = f[kFrames]) def.frames = readFrameCount(*e, member(kTop, "frames"));
    if (const Json* e = f[kLabels]) def.labels = readLabels(*e, def.frames);
    if (const Json* e = f[kAutoplay]) def.autoplay = readBool(*e, member(kTop, "autoplay"));
    if (const Json* e = f[kLoop]) def.loop = readBool(*e, member(kTop, "loop"));
    if (const Json* e = f[kShapes]) {
        if (e->is_array()) def.shapes.reserve(e->size());
        forEachElement(*e, member(kTop, "shapes"), [&](const Json& s, const Path& at) {
            def.shapes.push_back(readShape(s, at, def.frames));
        });
    }
    if (const Json* e = f[kChildren]) {
        if (e->is_array()) def.children.reserve(e->size());
        forEachElement(*e, member(kTop, "children"), [&](const Json& c, const Path& at) {
            def.children.push_back(readPlacement(c, at, def.frames));
        });
    }
    checkNamesApart(def.children);
    return def;
}

// ---------------------------------------------------------------------------------------------
// Files

ArtError duplicateKeyError(const std::string& file, const Duplicate& d) {
    const std::vector<PathStep>& path = d.path;
    const bool inClip = path.size() >= 2 && !path[0].index && path[0].text == "clips";
    if (!inClip) return {file, d.lines[0], "", joinPath(path.begin(), path.end()), "is given twice"};
    const std::string& clip = path[1].text;
    if (path.size() == 2) return {file, d.lines[1], clip, "", "is defined twice in this file"};
    return {file, d.lines[1], clip, joinPath(path.begin() + 2, path.end()), "is given twice"};
}


// The line of a top-level key, 0 if the file has none such.
int topLine(const Json& doc, std::string_view key) {
    const Json* e = find(doc, key);
    return e ? e->keyLine() : 0;
}

// One member of "clips".
void addClip(const Json& item, FileArt& art) {
    const std::string_view name = item.key();
    const int line = item.keyLine();
    if (name.empty()) throw ArtError{art.file, line, "", "clips", "a clip needs a symbol"};
    try {
        auto def = std::make_unique<ClipDef>(readClip(name, item));
        def->file = art.file;
        art.clips.push_back(std::move(def));
        art.clipLines.push_back(line);
    } catch (const Fault& f) {
        throw ArtError{art.file, line, std::string(name), f.field, f.message};
    }
}

// The members of "clips" still in the document: none when the reader handed them over.
void readClips(const Json& clips, int clipsLine, FileArt& art) {
    if (!clips.is_object()) {
        throw ArtError{art.file, clipsLine, "", "clips",
                       "must be an object of clip symbols and clips" + found(clips)};
    }
    for (const Json& item : clips.items()) addClip(item, art);
}

void readTop(const Json& doc, FileArt& art) {
    if (!doc.is_object()) {
        throw ArtError{art.file, 1, "", "",
                       "an art file is an object {\"clips\": {...}}" + found(doc)};
    }
    try {
        static constexpr std::string_view kKeys[] = {"root", "clips"};
        checkKeys(doc, kTop, kKeys);
        if (const Json* r = find(doc, "root")) {
            art.rootLine = r->keyLine();
            art.root = readText(*r, member(kTop, "root"));
            if (art.root->empty()) fail("root", "must name a clip symbol");
        }
    } catch (const Fault& f) {
        throw ArtError{art.file, topLine(doc, f.field), "", f.field, f.message};
    }
    if (const Json* c = find(doc, "clips")) readClips(*c, c->keyLine(), art);
}

}  // namespace

std::string member(const std::string& at, std::string_view key) {
    std::string out = at;
    if (!out.empty()) out += '.';
    out += key;
    return out;
}

std::string element(const std::string& at, std::size_t i) {
    return at + "[" + std::to_string(i) + "]";
}

std::string inQuotes(std::string_view s) {
    constexpr std::size_t kMax = 40;
    if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(s.substr(0, cut)) + "...\"";
}

std::string didYouMean(std::string_view typo, const std::vector<std::string>& known) {
    const auto near = nearest(typo, known);
    return near ? " (did you mean \"" + *near + "\"?)" : "";
}

ArtError tooLargeError(const std::string& file, std::uintmax_t bytes) {
    return {file, 1, "", "",
            "is " + std::to_string(bytes) + " bytes: an art file holds at most " +
                std::to_string(kMaxFileBytes)};
}

FileArt readFile(const std::string& file, std::string_view text, artjson::JsonDocument& doc) {
    if (text.size() > kMaxFileBytes) throw tooLargeError(file, text.size());
    FileArt art;
    art.file = file;
    doc.clear();
    // Each clip is read as soon as the JSON reader has it, while its values are at hand, and
    // they are let go. The first fault among the clips waits for its turn: a fault of the text,
    // a key given twice or a fault of the file's top comes first, as if the clips were read after.
    std::optional<ArtError> clipFault;
    doc.onClip = [&](const Json& member) {
        if (clipFault || doc.duplicate) return;
        try {
            addClip(member, art);
        } catch (const ArtError& e) {
            clipFault = e;
        }
    };
    struct Unhook {
        artjson::JsonDocument& doc;
        ~Unhook() { doc.onClip = nullptr; }
    } unhook{doc};
    artjson::read(file, text, doc);
    if (doc.duplicate) throw duplicateKeyError(file, *doc.duplicate);
    readTop(doc.top, art);
    if (clipFault) throw *clipFault;
    return art;
}

}  // namespace platform::artclips
