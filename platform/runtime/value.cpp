/*
 * Reads, compares and prints a dynamically typed value held in a variant. The scalar readers
 * switch on kind() and convert between Bool, Int and Real, and other kinds give a neutral result,
 * so callers need not test the kind first. Readers that return references fall back to the shared
 * constants below when the kind does not match. describe() walks nested lists recursively and
 * appends everything to one string.
 */
#include "platform/runtime/value.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {
const std::string kEmptyText;
const Value::List kEmptyList;
const Value kNull;
}  // namespace

bool Value::asBool() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(v_);
        case Kind::Int:
            return std::get<std::int64_t>(v_) != 0;
        case Kind::Real:
            return std::get<double>(v_) != 0.0;
        default:
            return false;
    }
}

std::int64_t Value::asInt() const {
    switch (kind()) {
        case Kind::Int:
            return std::get<std::int64_t>(v_);
        case Kind::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Real: {
            const double d = std::get<double>(v_);
            // NaN and the infinities read as 0. The limits below sit just inside the 64-bit range
            // (about 9.223e18), so the cast never meets a double it cannot hold, which would be
            // undefined behaviour. In range, -2.7 becomes -2.
            if (!std::isfinite(d)) return 0;
            if (d >= 9.2e18) return INT64_MAX;
            if (d <= -9.2e18) return INT64_MIN;
            return static_cast<std::int64_t>(d);
        }
        default:
            return 0;
    }
}

double Value::asReal() const {
    switch (kind()) {
        case Kind::Real:
            return std::get<double>(v_);
        case Kind::Int:
            return static_cast<double>(std::get<std::int64_t>(v_));
        case Kind::Bool:
            return std::get<bool>(v_) ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

const std::string& Value::asText() const {
    return isText() ? std::get<std::string>(v_) : kEmptyText;
}
const Value::List& Value::asList() const {
    return isList() ? std::get<List>(v_) : kEmptyList;
}

Value::List& Value::list() {
    if (!isList()) v_ = List{};
    return std::get<List>(v_);
}

// A miss returns the shared null, which can itself be indexed: on a two-element list v[5][0] is
// null too.
const Value& Value::operator[](std::size_t i) const {
    if (!isList()) return kNull;
    const List& l = std::get<List>(v_);
    return i < l.size() ? l[i] : kNull;
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Two Ints are compared as integers, because as doubles 9007199254740993 and
        // 9007199254740992 would come out equal.
        if (a.isInt() && b.isInt()) return a.asInt() == b.asInt();
        return a.asReal() == b.asReal();
    }
    // A Bool does not count as a number, so true differs from 1. Lists compare their elements
    // through this same operator, so [1] equals [1.0].
    return a.v_ == b.v_;
}

namespace {
void appendText(std::string& out, const std::string& s) {
    out += '"';
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are copied unchanged and not taken
    // for control characters where char is signed.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

void describeInto(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            out += "null";
            break;
        case Value::Kind::Bool:
            out += v.asBool() ? "true" : "false";
            break;
        case Value::Kind::Int:
            out += std::to_string(v.asInt());
            break;
        case Value::Kind::Real: {
            char buf[32];
            // Seventeen significant digits are enough to read the same double back: 0.1 prints as
            // 0.10000000000000001, while 2.0 prints as 2.
            std::snprintf(buf, sizeof buf, "%.17g", v.asReal());
            out += buf;
            break;
        }
        case Value::Kind::Text:
            appendText(out, v.asText());
            break;
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const Value& e : v.asList()) {
                if (!first) out += ',';
                first = false;
                describeInto(out, e);
            }
            out += ']';
            break;
        }
    }
}
}  // namespace

std::string Value::describe() const {
    std::string out;
    describeInto(out, *this);
    return out;
}

}  // namespace platform
