#pragma once
// The text form of opts.ini: named sections of keys, each in the order in which it was first set.
// Every value is one line of JSON text, so that texts (any characters, line breaks included),
// numbers, bools, pairs, lists and records read back exactly, with their type.
#include <optional>
#include <string>
#include <string_view>

#include "common/record.hpp"

namespace orv {

class IniDocument {
public:
    // Sets `key` of `section`, appending either when new. Null removes the key, and a section
    // that is left empty goes with it.
    void set(std::string_view section, std::string_view key, const Record& value);

    // The stored value, or nullptr when the section or the key is absent.
    const Record* get(std::string_view section, std::string_view key) const;

    bool has_section(std::string_view section) const;
    bool empty() const { return sections_.empty(); }
    std::size_t key_count() const;

    // {"section": {"key": value, ...}, ...} in file order.
    const Record& sections() const { return sections_; }

    // UTF-8 text: "[section]" lines, then "key = value" lines, one blank line between sections.
    std::string to_text() const;

    // Reads a whole file. nullopt, with a one-line reason in *error, when a line is neither
    // blank, a comment (";" or "#"), a "[section]" nor a "key = value" inside a section, when a
    // value is not one JSON value, or when the text holds no section at all. A UTF-8 byte-order
    // mark and CR-LF line ends are accepted; a repeated key keeps its last value.
    static std::optional<IniDocument> parse(std::string_view text, std::string* error = nullptr);

private:
    Record sections_ = Record::object();
};

}  // namespace orv
