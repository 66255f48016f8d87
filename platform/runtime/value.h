#pragma once
// A stored or free value: what a storage slot holds under a key and what a clip carries as a
// free per-instance property (`num`, `id`, `dx`, ...). Whole numbers, real numbers, booleans,
// texts and lists nested to any depth. Null stands for "none" and for a clip reference, which is
// written but never used when read back.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Value {
  public:
    using List = std::vector<Value>;
    enum class Kind { Null, Bool, Int, Real, Text, List };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int64_t{i}) {}
    Value(std::int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(List l) : v_(std::move(l)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Real; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }

    // Reading a value as another kind gives that kind's neutral value (false, 0, "", []).
    bool asBool() const;
    std::int64_t asInt() const;  // a real number is truncated towards zero
    double asReal() const;
    const std::string& asText() const;
    const List& asList() const;
    List& list();  // turns a non-list into an empty list first

    std::size_t size() const { return isList() ? asList().size() : 0; }
    // Index into a list; out of range or not a list gives null.
    const Value& operator[](std::size_t i) const;

    // Deep equality; an Int and a Real are equal when their numbers are.
    friend bool operator==(const Value& a, const Value& b);

    // A compact JSON text of the value, for messages and dumps.
    std::string describe() const;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List> v_;
};

}  // namespace platform
