#pragma once
// Locating the read-only data that ships with the application.
#include <filesystem>

namespace orv {

// The folder that holds `data/` (and `fonts/`): `<prefix>/share/orvanta` next to an installed
// binary's `<prefix>/bin`, else the source tree a build tree was configured from.
// `exe_dir` is the running executable's folder; empty means "find it".
std::filesystem::path share_dir(const std::filesystem::path& exe_dir = {});

// share_dir() / "data".
std::filesystem::path data_dir(const std::filesystem::path& exe_dir = {});

// The running executable's folder, or empty where the system does not tell.
std::filesystem::path executable_dir();

}  // namespace orv
