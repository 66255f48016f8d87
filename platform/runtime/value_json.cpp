/*
 * Turns JSON text into a Value in two stages: the library parses the whole text, then a recursive
 * walk converts the resulting tree. Either stage fails with an empty optional, and with a message
 * if the caller passed an error pointer.
 */
#include "platform/runtime/value_json.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
std::optional<Value> fromJson(const nlohmann::json& j, std::string* error) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Value();
        case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer: return Value(j.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            // The library gives parsed non-negative integers this type. One past INT64_MAX, such
            // as 9223372036854775808, becomes a Real, since no Int can hold it.
            if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
            return Value(static_cast<std::int64_t>(u));
        }
        case nlohmann::json::value_t::number_float: return Value(j.get<double>());
        case nlohmann::json::value_t::string: return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            Value::List list;
            list.reserve(j.size());
            for (const auto& e : j) {
                auto v = fromJson(e, error);
                // One refused element refuses the whole list, so [1,{}] yields no value.
                if (!v) return std::nullopt;
                list.push_back(std::move(*v));
            }
            return Value(std::move(list));
        }
        default:
            if (error) *error = "objects are not values";
            return std::nullopt;
    }
}
}  // namespace

std::optional<Value> parseValueJson(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so malformed text gives a discarded value that must
    // be tested before conversion.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not a JSON value";
        return std::nullopt;
    }
    return fromJson(j, error);
}

}  // namespace platform
