#pragma once
// How the place search compares names: every spelling of a name folds to one search key, and a
// typed text matches a name where one of the name's words begins with it.
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The search key of a UTF-8 text: lower case, the Latin letters without their diacritics
// ("İzmir", "izmir" and "IZMIR" -> "izmir"; "Şanlıurfa" -> "sanliurfa"; "München" ->
// "munchen"; "ß" -> "ss"), the Turkish dotted and dotless i both "i", combining marks dropped.
// Letters of other scripts are kept as they are; bytes that are not UTF-8 too.
std::string search_key(std::string_view utf8);

// How `key` (a search key of a name) matches `needle` (a search key of the typed text): 0 when
// the name begins with it, 1 when a later word does (after a space, hyphen, apostrophe, dot or
// parenthesis), nullopt when neither. An empty needle matches every name with 0.
std::optional<int> search_rank(std::string_view key, std::string_view needle);

}  // namespace orv
