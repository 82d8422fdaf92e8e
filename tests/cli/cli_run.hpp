#pragma once
// Running orvanta-cli in-process, as the CLI tests do.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"

namespace orv::cli::testing {

struct CliRun {
    int code;
    std::string out, err;
    std::string log;  // what the cores wrote to std::cerr meanwhile (the converter's warnings)
};

inline CliRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err, log;
    auto* saved = std::cerr.rdbuf(log.rdbuf());
    const int code = run_cli(args, out, err);
    std::cerr.rdbuf(saved);
    return {code, out.str(), err.str(), log.str()};
}

}  // namespace orv::cli::testing
