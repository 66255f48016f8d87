#pragma once
// JSON text of a Value, both ways: for the record files and for values written in replay scripts.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace platform {

// Parses one JSON value. Integers become Int, other numbers Real, objects are refused.
std::optional<Value> parseValueJson(std::string_view text, std::string* error = nullptr);

}  // namespace platform
