#include "ini_document.hpp"

namespace orv {

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// One line, never throwing: a text that is not valid UTF-8 has its bad bytes replaced.
std::string value_text(const Record& value) {
    return value.dump(-1, ' ', false, Record::error_handler_t::replace);
}

}  // namespace

void IniDocument::set(std::string_view section, std::string_view key, const Record& value) {
    const std::string s(section);
    const std::string k(key);
    if (value.is_null()) {
        const auto it = sections_.find(s);
        if (it == sections_.end()) return;
        it->erase(k);
        if (it->empty()) sections_.erase(s);
        return;
    }
    Record& sec = sections_[s];
    if (!sec.is_object()) sec = Record::object();
    sec[k] = value;
}

const Record* IniDocument::get(std::string_view section, std::string_view key) const {
    const auto sec = sections_.find(section);
    if (sec == sections_.end()) return nullptr;
    const auto it = sec->find(key);
    return it == sec->end() ? nullptr : &*it;
}

bool IniDocument::has_section(std::string_view section) const { return sections_.contains(section); }

std::size_t IniDocument::key_count() const {
    std::size_t n = 0;
    for (const auto& sec : sections_) n += sec.size();
    return n;
}

std::string IniDocument::to_text() const {
    std::string out;
    bool first = true;
    for (const auto& [name, keys] : sections_.items()) {
        if (!first) out += '\n';
        first = false;
        out += '[' + name + "]\n";
        for (const auto& [key, value] : keys.items()) out += key + " = " + value_text(value) + '\n';
    }
    return out;
}

std::optional<IniDocument> IniDocument::parse(std::string_view text, std::string* error) {
    const auto fail = [&](std::size_t line_no, std::string_view why) -> std::optional<IniDocument> {
        if (error) *error = "line " + std::to_string(line_no) + ": " + std::string(why);
        return std::nullopt;
    };
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    IniDocument doc;
    std::string section;
    bool in_section = false;
    std::size_t line_no = 0;
    while (!text.empty()) {
        ++line_no;
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);

        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return fail(line_no, "malformed section header");
            section = std::string(trim(line.substr(1, line.size() - 2)));
            if (section.empty()) return fail(line_no, "empty section name");
            in_section = true;
            Record& sec = doc.sections_[section];
            if (!sec.is_object()) sec = Record::object();
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return fail(line_no, "expected key = value");
        if (!in_section) return fail(line_no, "key outside any section");
        const std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) return fail(line_no, "empty key");
        Record value = Record::parse(trim(line.substr(eq + 1)), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return fail(line_no, "value of \"" + std::string(key) + "\" is not valid");
        doc.set(section, key, value);
    }
    // A section left without keys is as good as absent.
    for (auto it = doc.sections_.begin(); it != doc.sections_.end();) {
        it = it->empty() ? doc.sections_.erase(it) : std::next(it);
    }
    if (doc.sections_.empty()) return fail(line_no, "no settings in the file");
    return doc;
}

}  // namespace orv
