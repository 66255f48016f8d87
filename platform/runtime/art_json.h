#pragma once
// The JSON of the art files, read for the art loader (art_loader.cpp) and nothing else.
//
// One pass over the text builds the values, in file order, with the line of every object key, so
// that a message can point at the line where a clip or a field is written. The text is checked as
// strictly as JSON asks (UTF-8 in texts, escapes, numbers, nothing after the value), a key given
// twice in one object is caught (it would hide a symbol or a label defined twice), and nesting
// stops at kMaxDepth before anything that deep is built.


#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::artjson {

// [ and { inside each other anywhere in a file. The format's own structure goes 7 deep and the
// deepest props 22; the reader descends by recursion, so this is what keeps its stack in bounds.
constexpr int kMaxDepth = 32;

// Keys are short and mostly differ in length or at the start: those are looked at first.
inline bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

class Json {
  public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::Null; }
    bool is_boolean() const { return type_ == Type::Boolean; }
    bool is_number() const {
        return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Real;
    }
    bool is_number_integer() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    bool is_number_unsigned() const { return type_ == Type::Unsigned; }
    bool is_string() const { return type_ == Type::String; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_object() const { return type_ == Type::Object; }

    bool boolean() const { return value_.b; }
    std::int64_t integer() const {
        return type_ == Type::Unsigned ? static_cast<std::int64_t>(value_.u) : value_.i;
    }
    std::uint64_t whole() const {
        return type_ == Type::Integer ? static_cast<std::uint64_t>(value_.i) : value_.u;
    }
    double real() const {
        switch (type_) {
            case Type::Integer:
                return static_cast<double>(value_.i);
            case Type::Unsigned:
                return static_cast<double>(value_.u);
            default:
                return value_.d;
        }
    }
    std::string_view text() const { return {value_.chars, size_}; }

    // The elements of a list or the members of an object, in file order.
    std::size_t size() const { return size_; }
    const Json& operator[](std::size_t i) const { return value_.items[i]; }
    std::span<const Json> items() const { return {value_.items, size_}; }
    // For a member of an object: its key and the line the key is on.
    std::string_view key() const { return {key_, keySize_}; }
    int keyLine() const { return keyLine_; }

    const char* type_name() const {
        switch (type_) {
            case Type::Null:
                return "null";
            case Type::Boolean:
                return "boolean";
            case Type::String:
                return "string";
            case Type::Array:
                return "array";
            case Type::Object:
                return "object";
            default:
                return "number";
        }
    }
    // A number as JSON writes it: whole numbers plainly, others in the fewest digits that read
    // back the same, with ".0" on a fraction that happens to be whole.
    std::string dump() const;

  private:
    friend class Reader;

    void setText(std::string_view s) {
        value_.chars = s.data();
        size_ = static_cast<std::uint32_t>(s.size());
    }
    void setKey(std::string_view k) {
        key_ = k.data();
        keySize_ = static_cast<std::uint32_t>(k.size());
    }

    // Kept small: a file has a value for every few bytes of it, and they are most of the memory
    // a file is read with.
    union {
        const char* chars;  // a text's
        const Json* items;  // a list's or an object's, once they are all read
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
    } value_{nullptr};
    const char* key_ = nullptr;
    std::uint32_t size_ = 0;  // a text's bytes, or a container's items
    std::uint32_t keySize_ = 0;
    std::int32_t keyLine_ = 0;
    Type type_ = Type::Null;
};
static_assert(sizeof(Json) <= 32);

// One step of the way from a file's top to a value: a key, or an index into a list.
struct PathStep {
    bool index = false;
    std::string text;
};

// The steps spelt out as a field: "children[2].frames".
std::string joinPath(std::vector<PathStep>::const_iterator from,
                     std::vector<PathStep>::const_iterator to);

// A key given twice: the way to it from the file's top, and the line of the key at each step.
struct Duplicate {
    std::vector<PathStep> path;
    std::vector<int> lines;  // beside path; 0 for an index
};

// A value at the top of a file, with all the values inside it. One document is read into after
// another, so that its buffers are set up once for all the files.
struct JsonDocument {
    std::vector<Json> values;         // every value inside the top one, a container's together
    std::vector<Json> scratch;        // the items of the containers still open
    std::deque<std::string> decoded;  // texts that had escapes; the others point into the text
    Json top;
    std::optional<Duplicate> duplicate;  // the first key given twice, if any
    // When set, each member of the top object's "clips" object is handed to it as soon as it is
    // read, whole, and is not kept: the values then need room for one clip at a time, and the
    // "clips" object of `top` is left empty. Keys given twice are still noted, and the text is
    // still read to its end.
    std::function<void(const Json& member)> onClip;

    void clear() {
        values.clear();
        scratch.clear();
        decoded.clear();
        top = {};
        duplicate.reset();
    }
};

// Reads the whole text into `doc`, or throws the ArtError (art_loader.h) of the first fault:
// `file` names the file in it.
void read(const std::string& file, std::string_view text, JsonDocument& doc);

}  // namespace platform::artjson
