#pragma once
// Reading large JSON documents into records quickly.
#include <optional>
#include <string>
#include <string_view>

#include "record.hpp"

namespace orv {

// Parses `text` into a record with the members of every object in document order, as
// Record::parse does, but in time linear in the number of members: a duplicate key keeps its
// first position and takes the last value. On malformed input gives nullopt and sets `error`
// to the parser's message.
std::optional<Record> parse_json_ordered(std::string_view text, std::string& error);

}  // namespace orv
