#include "data_dir.hpp"

#include <system_error>

#ifndef ORV_SOURCE_SHARE_DIR
#define ORV_SOURCE_SHARE_DIR ""
#endif
#ifndef ORV_INSTALL_DATA_SUBDIR
#define ORV_INSTALL_DATA_SUBDIR "share/orvanta"
#endif

namespace orv {

namespace fs = std::filesystem;

fs::path executable_dir() {
#if defined(__linux__)
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
#endif
    return {};
}

fs::path share_dir(const fs::path& exe_dir) {
    const fs::path dir = exe_dir.empty() ? executable_dir() : exe_dir;
    std::error_code ec;
    if (!dir.empty()) {
        const fs::path installed = dir.parent_path() / ORV_INSTALL_DATA_SUBDIR;
        if (fs::is_directory(installed / "data", ec)) return installed;
    }
    return fs::path(ORV_SOURCE_SHARE_DIR);
}

fs::path data_dir(const fs::path& exe_dir) { return share_dir(exe_dir) / "data"; }

}  // namespace orv
