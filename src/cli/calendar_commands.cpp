#include "command.hpp"

namespace orv::cli {

std::vector<Command> calendar_commands() { return {}; }

}  // namespace orv::cli
