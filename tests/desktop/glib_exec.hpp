#pragma once
// What GLib, which desktops use to start autostart entries, makes of a desktop entry file.
#include <optional>
#include <string>
#include <vector>

// The argument vector that GLib reads from the entry's Exec line, or nullopt when GLib refuses
// the file (a bad escape, an Exec line it cannot split).
std::optional<std::vector<std::string>> glib_exec_argv(const std::string& desktop_file);
