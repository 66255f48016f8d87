#include "platform/runtime/art_json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "platform/runtime/art_loader.h"

namespace platform::artjson {

namespace {

// The exponent after 'e', with its sign and at least two digits.
void appendExponent(std::string& out, int e) {
    out += e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    if (a < 10) out += '0';
    out += std::to_string(a);
}

}  // namespace

std::string Json::dump() const {
    if (type_ == Type::Integer) return std::to_string(value_.i);
    if (type_ == Type::Unsigned) return std::to_string(value_.u);
    if (type_ != Type::Real) return type_name();
    const double v = value_.d;
    if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    // The digits are d.ddd times ten to `exponent`: the point goes after n of them.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    constexpr int kMinExp = -4, kMaxExp = 15;
    std::string out = v < 0 ? "-" : "";
    if (k <= n && n <= kMaxExp) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxExp) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        appendExponent(out, n - 1);
    }
    return out;
}

std::string joinPath(std::vector<PathStep>::const_iterator from,
                     std::vector<PathStep>::const_iterator to) {
    std::string out;
    for (auto it = from; it != to; ++it) {
        if (it->index) {
            out += "[" + it->text + "]";
        } else {
            if (!out.empty()) out += '.';
            out += it->text;
        }
    }
    return out;
}

class Reader {
  public:
    Reader(const std::string& file, std::string_view text, JsonDocument& doc)
        : file_(file), text_(text), doc_(doc) {}

    void read() {
        // A byte order mark is allowed before the value.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        skipSpace();
        levels_.reserve(kMaxDepth);
        doc_.top = readValue("value");
        skipSpace();
        if (pos_ < text_.size()) unexpected("value", "end of input");
    }

  private:
    // One open list or object, for the way to a value.
    struct Level {
        bool object = false;
        std::size_t count = 0;  // the items so far
        std::string_view key;   // an object's latest key
        int keyLine = 0;
        // An object's keys, once it has many.
        std::unique_ptr<std::unordered_set<std::string_view>> keys;
        // While it has few: a bit for each length and first byte of its keys so far.
        std::uint64_t seen = 0;
        bool handedOver = false;  // "clips", whose members go to doc_.onClip
    };

    // --- faults ---

    // The column is in bytes, from 1; at the end of the text, just after the last thing on it.
    [[noreturn]] void syntax(std::size_t at, const std::string& message) const {
        if (at >= text_.size()) {
            at = text_.size();
            while (at > 0 && (text_[at - 1] == ' ' || text_[at - 1] == '\t' ||
                              text_[at - 1] == '\n' || text_[at - 1] == '\r')) {
                --at;
            }
        }
        const std::size_t lineStart = at == 0 ? 0 : text_.rfind('\n', at - 1) + 1;
        const auto line = 1 + std::count(text_.begin(),
                                         text_.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        throw ArtError{file_, static_cast<int>(line), "", "",
                       "not valid JSON at column " + std::to_string(at - lineStart + 1) + ": " +
                           message};
    }

    // A token as found at some place of the text: what it is in words, and where its last byte
    // is, or for one that breaks the rules, the byte that breaks them.
    struct Token {
        const char* what = "";
        std::size_t at = 0;
        bool bad = false;      // not a token at all
        bool escapes = false;  // a text with escapes, to be decoded
        bool whole = false;    // a number without fraction or exponent
    };

    static constexpr const char* kPunctuation[] = {"'{'", "'}'", "'['", "']'", "':'", "','"};

    Token scan(std::size_t p) const {
        if (p >= text_.size()) return {"end of input", p};
        const char c = text_[p];
        switch (c) {
            case '{':
            case '}':
            case '[':
            case ']':
            case ':':
            case ',':
                return {kPunctuation[std::string_view("{}[]:,").find(c)], p};
            case '"':
                return scanString(p);
            case 't':
                return scanWord(p, "true");
            case 'f':
                return scanWord(p, "false");
            case 'n':
                return scanWord(p, "null");
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return scanNumber(p);
                return {"invalid literal", p, true};
        }
    }

    Token scanWord(std::size_t p, std::string_view word) const {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (p + i >= text_.size() || text_[p + i] != word[i]) {
                return {"invalid literal", p + i, true};
            }
        }
        return {word[0] == 't' ? "true literal" : word[0] == 'f' ? "false literal" : "null literal",
                p + word.size() - 1};
    }

    bool digitAt(std::size_t i) const {
        return i < text_.size() && text_[i] >= '0' && text_[i] <= '9';
    }

    Token scanNumber(std::size_t p) const {
        std::size_t i = p;
        if (text_[i] == '-') {
            ++i;
            if (!digitAt(i)) return {"invalid number; expected digit after '-'", i, true};
        }
        if (text_[i] == '0') {
            ++i;
        } else {
            while (digitAt(i)) ++i;
        }
        Token t{"number literal", 0, false, false, true};
        if (i < text_.size() && text_[i] == '.') {
            t.whole = false;
            ++i;
            if (!digitAt(i)) return {"invalid number; expected digit after '.'", i, true};
            while (digitAt(i)) ++i;
        }
        if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
            t.whole = false;
            ++i;
            if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
            if (!digitAt(i)) {
                return {"invalid number; expected '+', '-', or digit after exponent", i, true};
            }
            while (digitAt(i)) ++i;
        }
        t.at = i - 1;
        return t;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The code unit of the four hex digits from `p`, or where they stop being hex digits.
    std::pair<unsigned, std::size_t> hex4(std::size_t p) const {
        unsigned code = 0;
        for (std::size_t i = p; i < p + 4; ++i) {
            const int d = i < text_.size() ? hexDigit(text_[i]) : -1;
            if (d < 0) return {0, i};
            code = code * 16 + static_cast<unsigned>(d);
        }
        return {code, 0};
    }

    // A UTF-8 sequence from `p`: its length, or 0 and the byte that breaks it.
    std::pair<std::size_t, std::size_t> utf8At(std::size_t p) const {
        const auto byte = [&](std::size_t i) {
            return p + i < text_.size() ? static_cast<unsigned char>(text_[p + i]) : 0u;
        };
        const unsigned c = byte(0);
        unsigned lo = 0x80, hi = 0xBF;
        std::size_t n = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return {0, p};
        }
        for (std::size_t i = 1; i < n; ++i) {
            const unsigned b = byte(i);
            if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return {0, p + i};
        }
        return {n, 0};
    }

    // The bytes that stand for themselves in a text: printable ASCII but the quote and backslash.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    // Eight bytes of the text read as one word, the first in the lowest byte (x86-64 and the
    // like: the loader is built for little-endian machines only).
    static_assert(std::endian::native == std::endian::little);
    static constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;

    // The index of the first byte of `w` that is not zero; `w` is not 0.
    static std::size_t firstByteSet(std::uint64_t w) {
        return static_cast<std::size_t>(std::countr_zero(w)) / 8;
    }

    // The high bit of each byte of `w` that needs a second look in a text (see kPlain): a quote,
    // a backslash, a control character or a byte past ASCII. Above the first such byte a bit
    // may be set wrongly (a borrow runs on), never below it.
    static std::uint64_t specialBytes(std::uint64_t w) {
        const auto zeroIn = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
        const std::uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;  // below 0x20
        return zeroIn(w ^ (kOnes * '"')) | zeroIn(w ^ (kOnes * '\\')) | control | (w & kHighs);
    }

    // The first byte from `i` on that is not plain in a text (see kPlain), or the end: a word
    // at a time up to a quote, a backslash, a control character or a byte past ASCII.
    std::size_t plainEnd(std::size_t i) const {
        const auto* const bytes = reinterpret_cast<const unsigned char*>(text_.data());
        const std::size_t size = text_.size();
        for (std::uint64_t w; size - i >= 8;) {
            std::memcpy(&w, bytes + i, 8);
            const std::uint64_t special = specialBytes(w);
            if (special != 0) {
                i += firstByteSet(special);
                break;
            }
            i += 8;
        }
        while (i < size && kPlain[bytes[i]]) ++i;
        return i;
    }

    // Most texts are plain ASCII: they are read here, and the rest from the first byte that is
    // not, out of line.
    Token scanString(std::size_t p) const {
        const std::size_t i = plainEnd(p + 1);
        if (i < text_.size() && text_[i] == '"') return {"string literal", i};
        return scanStringFrom(i);
    }

    [[gnu::noinline]] Token scanStringFrom(std::size_t from) const {
        Token t{"string literal"};
        const auto* const bytes = reinterpret_cast<const unsigned char*>(text_.data());
        const std::size_t size = text_.size();
        for (std::size_t i = from;;) {
            i = plainEnd(i);
            if (i >= size) return {"invalid string: missing closing quote", i, true};
            const unsigned c = bytes[i];
            if (c == '"') {
                t.at = i;
                return t;
            }
            if (c < 0x20) return {"invalid string: control character must be escaped", i, true};
            if (c >= 0x80) {
                const auto [n, breaks] = utf8At(i);
                if (n == 0) return {"invalid string: ill-formed UTF-8 byte", breaks, true};
                i += n;
                continue;
            }
            t.escapes = true;
            const char e = i + 1 < text_.size() ? text_[i + 1] : '\0';
            if (e != 'u') {
                if (e == '\0' || std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return {"invalid string: forbidden character after backslash", i + 1, true};
                }
                i += 2;
                continue;
            }
            const auto [code, stops] = hex4(i + 2);
            if (stops) return {"invalid string: '\\u' must be followed by 4 hex digits", stops, true};
            i += 6;
            if (code >= 0xDC00 && code <= 0xDFFF) {
                return {"invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF",
                        i - 1, true};
            }
            if (code < 0xD800 || code > 0xDBFF) continue;
            const bool paired =
                i + 1 < text_.size() && text_[i] == '\\' && text_[i + 1] == 'u';
            const auto [low, lowStops] = paired ? hex4(i + 2) : std::pair<unsigned, std::size_t>{};
            if (paired && lowStops) {
                return {"invalid string: '\\u' must be followed by 4 hex digits", lowStops, true};
            }
            if (!paired || low < 0xDC00 || low > 0xDFFF) {
                return {"invalid string: surrogate U+D800..U+DBFF must be followed by "
                        "U+DC00..U+DFFF",
                        paired ? i + 5 : i, true};
            }
            i += 6;
        }
    }

    // What a bad token breaks, in words.
    std::string fault(const Token& t) const {
        if (t.at >= text_.size() || static_cast<unsigned char>(text_[t.at]) >= 0x20 ||
            std::string_view(t.what).find("control") == std::string_view::npos) {
            return t.what;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(text_[t.at]));
        return std::string("invalid string: control character U+") + hex + " must be escaped";
    }

    // A token that is not what `context` takes here, or none at all.
    [[noreturn]] void unexpected(const char* context, const char* expected) const {
        const Token t = scan(pos_);
        syntax(t.at, std::string("syntax error while parsing ") + context + " - " +
                         (t.bad ? fault(t) : std::string("unexpected ") + t.what) +
                         "; expected " + expected);
    }

    // A token that breaks the rules where a value was due.
    [[noreturn]] void invalid(const Token& t, const char* context) const {
        syntax(t.at, std::string("syntax error while parsing ") + context + " - " + fault(t));
    }

    [[noreturn]] void tooDeep() const {
        // The field is the way down to the last key: the lists under it are what nest.
        std::vector<PathStep> path = steps(levels_.size());
        while (!path.empty() && path.back().index) path.pop_back();
        const bool inClip = path.size() >= 2 && !path[0].index && path[0].text == "clips";
        const auto from = path.begin() + (inClip ? 2 : 0);
        throw ArtError{file_, line_, inClip ? path[1].text : "", joinPath(from, path.end()),
                       "values nest too deeply: more than " + std::to_string(kMaxDepth) +
                           " lists and objects inside each other"};
    }

    // The way to the latest item of each of the first `n` open levels.
    std::vector<PathStep> steps(std::size_t n) const {
        std::vector<PathStep> out;
        for (std::size_t i = 0; i < n; ++i) {
            const Level& l = levels_[i];
            if (l.object) {
                out.push_back({false, std::string(l.key)});
            } else {
                out.push_back({true, std::to_string(l.count == 0 ? 0 : l.count - 1)});
            }
        }
        return out;
    }

    // --- the text ---

    void skipSpace() {
        // Most of the time there is none: every byte below '!' is a blank or a fault.
        if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') return;
        const char* p = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        // Indentation is most of a file's bytes: spaces first, a word of them at a time, the
        // rest of the blanks after.
        for (;;) {
            for (std::uint64_t w; end - p >= 8;) {
                std::memcpy(&w, p, 8);
                const std::uint64_t other = w ^ (kOnes * ' ');
                if (other != 0) {
                    p += firstByteSet(other);
                    break;
                }
                p += 8;
            }
            while (p != end && *p == ' ') ++p;
            if (p == end) break;
            if (*p == '\n') {
                ++line_;
            } else if (*p != '\t' && *p != '\r') {
                break;
            }
            ++p;
        }
        pos_ = static_cast<std::size_t>(p - text_.data());
    }

    Json readValue(const char* context) {
        if (pos_ >= text_.size()) unexpected(context, "'[', '{', or a literal");
        Json v;
        switch (text_[pos_]) {
            case '{':
                readObject(v);
                break;
            case '[':
                readArray(v);
                break;
            case '"':
                v.type_ = Json::Type::String;
                v.setText(readString(context, nullptr));
                break;
            case 't':
            case 'f':
            case 'n':
                readWord(v, context);
                break;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                readNumber(v, context);
                break;
            case '}':
            case ']':
            case ':':
            case ',':
                unexpected(context, "'[', '{', or a literal");
            default:
                invalid(scan(pos_), context);
        }
        return v;
    }

    // Opens a list or an object: the items gather in scratch_ until it closes.
    void open(bool object) {
        if (levels_.size() >= static_cast<std::size_t>(kMaxDepth)) tooDeep();
        Level& level = levels_.emplace_back();
        level.object = object;
        ++pos_;
        skipSpace();
    }

    // Moves the items gathered since `start` to their place among the document's values.
    void close(Json& v, std::size_t start, Json::Type type) {
        v.type_ = type;
        // The values never move (see read()): the container can point at its items now.
        assert(doc_.values.size() + (scratch_.size() - start) <= doc_.values.capacity());
        v.value_.items = doc_.values.data() + doc_.values.size();
        v.size_ = static_cast<std::uint32_t>(scratch_.size() - start);
        doc_.values.insert(doc_.values.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(start),
                           scratch_.end());
        scratch_.resize(start);
        levels_.pop_back();
        ++pos_;
    }

    void readArray(Json& v) {
        open(false);
        const std::size_t start = scratch_.size();
        if (pos_ < text_.size() && text_[pos_] == ']') return close(v, start, Json::Type::Array);
        for (;;) {
            // Counted before it is read: the way to anything inside it ends at its index.
            ++levels_.back().count;
            scratch_.push_back(readValue("value"));
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                skipSpace();
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') return close(v, start, Json::Type::Array);
            unexpected("array", "']'");
        }
    }

    void readObject(Json& v) {
        open(true);
        if (doc_.onClip && levels_.size() == 2 && levels_[0].object && levels_[0].key == "clips") {
            levels_.back().handedOver = true;
        }
        const std::size_t start = scratch_.size();
        if (pos_ < text_.size() && text_[pos_] == '}') return close(v, start, Json::Type::Object);
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] != '"') unexpected("object key", "string literal");
            const int keyLine = line_;
            const std::string_view key = readString("object key", "string literal");
            Level& level = levels_.back();
            level.key = key;
            level.keyLine = keyLine;
            checkKey(start, key);
            ++level.count;
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') unexpected("object separator", "':'");
            ++pos_;
            skipSpace();
            const std::size_t valuesBefore = doc_.values.size();
            Json item = readValue("value");
            item.setKey(key);
            item.keyLine_ = keyLine;
            scratch_.push_back(item);
            if (levels_.back().handedOver) handOver(valuesBefore);
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                skipSpace();
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') return close(v, start, Json::Type::Object);
            unexpected("object", "'}'");
        }
    }

    // The member just read, whose values are those from `valuesBefore` on, to doc_.onClip; then
    // it is dropped.
    void handOver(std::size_t valuesBefore) {
        doc_.onClip(scratch_.back());
        doc_.values.resize(valuesBefore);
        scratch_.pop_back();
    }

    // Notes the first key given twice in one object; the rest of the text is still read, so that
    // a syntax error anywhere is reported first.
    void checkKey(std::size_t start, std::string_view key) {
        Level& level = levels_.back();
        constexpr std::size_t kFewKeys = 16;
        // The members handed over are not among the items: their keys are kept aside at once.
        if (level.count >= kFewKeys || level.handedOver) return checkAmongMany(start, key);
        // Keys of an object mostly differ in length or first byte: only a key that shares both
        // with an earlier one is looked for among them.
        const std::uint64_t bit = std::uint64_t{1}
                                  << ((key.size() * 8 + (key.empty() ? 0u : key[0])) & 63);
        const bool maybe = (level.seen & bit) != 0;
        level.seen |= bit;
        if (maybe) checkAmongFew(start, key);
    }

    [[gnu::noinline]] void checkAmongFew(std::size_t start, std::string_view key) {
        for (std::size_t i = start; i < scratch_.size(); ++i) {
            if (sameText(scratch_[i].key(), key)) return noteDuplicate(key);
        }
    }

    [[gnu::noinline]] void checkAmongMany(std::size_t start, std::string_view key) {
        Level& level = levels_.back();
        if (!level.keys) {
            level.keys = std::make_unique<std::unordered_set<std::string_view>>();
            for (std::size_t i = start; i < scratch_.size(); ++i) level.keys->insert(scratch_[i].key());
        }
        if (!level.keys->insert(key).second) noteDuplicate(key);
    }

    void noteDuplicate(std::string_view key) {
        if (doc_.duplicate) return;
        Duplicate d;
        d.path = steps(levels_.size());
        d.path.back() = {false, std::string(key)};
        for (const Level& l : levels_) d.lines.push_back(l.object ? l.keyLine : 0);
        doc_.duplicate = std::move(d);
    }

    // The token at pos_ as a value: checked, then taken.
    Token take(const char* context) {
        Token t = scan(pos_);
        if (t.bad) invalid(t, context);
        return t;
    }

    // true, false or null.
    void readWord(Json& v, const char* context) {
        const char first = text_[pos_];
        pos_ = take(context).at + 1;
        if (first == 'n') return;
        v.type_ = Json::Type::Boolean;
        v.value_.b = first == 't';
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A text in quotes at pos_ (its callers have seen the quote); most have no escapes and are
    // read in place.
    std::string_view readString(const char* context, const char* expected) {
        const Token t = scanString(pos_);
        if (t.bad) badString(t, context, expected);
        const std::size_t begin = pos_ + 1, end = t.at;
        pos_ = end + 1;
        if (!t.escapes) return text_.substr(begin, end - begin);
        return decode(begin, end);
    }

    [[noreturn, gnu::noinline]] void badString(const Token& t, const char* context,
                                               const char* expected) const {
        syntax(t.at, std::string("syntax error while parsing ") + context + " - " + fault(t) +
                         (expected ? std::string("; expected ") + expected : ""));
    }

    // The text between `begin` and `end`, its escapes checked already: every one is whole and
    // every surrogate paired.
    [[gnu::noinline]] std::string_view decode(std::size_t begin, std::size_t end) {
        std::string& out = doc_.decoded.emplace_back();
        for (std::size_t i = begin; i < end;) {
            if (text_[i] != '\\') {
                out += text_[i++];
                continue;
            }
            const char e = text_[i + 1];
            if (e != 'u') {
                static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
                out += kTo[kFrom.find(e)];
                i += 2;
                continue;
            }
            unsigned code = hex4(i + 2).first;
            i += 6;
            if (code >= 0xD800 && code <= 0xDBFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (hex4(i + 2).first - 0xDC00);
                i += 6;
            }
            appendUtf8(out, code);
        }
        return out;
    }

    // A number at pos_ (its caller has seen a digit or '-').
    void readNumber(Json& v, const char* context) {
        if (!readSmallWhole(v)) readAnyNumber(v, context);
    }

    // Kept out of line, so that the usual few digits are read without what this one needs.
    [[gnu::noinline]] void readAnyNumber(Json& v, const char* context) {
        const Token t = scanNumber(pos_);
        if (t.bad) invalid(t, context);
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + t.at + 1;
        pos_ = t.at + 1;
        if (t.whole) {
            // Past 64 bits a whole number is read as a fraction would be.
            if (*first == '-') {
                if (std::from_chars(first, last, v.value_.i).ec == std::errc{}) {
                    v.type_ = Json::Type::Integer;
                    return;
                }
            } else if (std::from_chars(first, last, v.value_.u).ec == std::errc{}) {
                v.type_ = Json::Type::Unsigned;
                return;
            }
        }
        v.type_ = Json::Type::Real;
        if (std::from_chars(first, last, v.value_.d).ec == std::errc{}) return;
        // Out of a double's range: too small is near enough 0, too large is refused.
        const std::string copy(first, last);
        v.value_.d = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(v.value_.d)) {
            throw ArtError{file_, line_, "", "", "not valid JSON: a number too large"};
        }
    }

    // Most numbers of the art are a few digits, perhaps with a minus: read in one go. Anything
    // else (a fraction, an exponent, a leading zero, many digits, a fault) is left to the full
    // reading, which takes the same bytes.
    [[gnu::always_inline]] bool readSmallWhole(Json& v) {
        constexpr std::size_t kMostDigits = 18;  // below 10^18: no overflow, either sign
        const char* const end = text_.data() + text_.size();
        const char* p = text_.data() + pos_;
        const bool negative = *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        std::uint64_t n = 0;
        while (p != end && static_cast<unsigned>(*p - '0') < 10) {
            if (static_cast<std::size_t>(p - digits) == kMostDigits) return false;
            n = n * 10 + static_cast<unsigned>(*p - '0');
            ++p;
        }
        if (p == digits || (*digits == '0' && p - digits > 1)) return false;
        if (p != end && (*p == '.' || *p == 'e' || *p == 'E')) return false;
        if (negative) {
            v.type_ = Json::Type::Integer;
            v.value_.i = -static_cast<std::int64_t>(n);
        } else {
            v.type_ = Json::Type::Unsigned;
            v.value_.u = n;
        }
        pos_ = static_cast<std::size_t>(p - text_.data());
        return true;
    }

    const std::string& file_;
    std::string_view text_;
    JsonDocument& doc_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::vector<Json>& scratch_ = doc_.scratch;
    std::vector<Level> levels_;
};

void read(const std::string& file, std::string_view text, JsonDocument& doc) {
    // Every value starts at a byte of its own, so there are never more values than bytes: with
    // room for that many, the values never move and a container points at its items as soon as
    // it closes. Art has a value for every seven bytes or so; room asked for and not touched
    // costs no memory.
    doc.values.reserve(text.size());
    Reader(file, text, doc).read();
}

}  // namespace platform::artjson
