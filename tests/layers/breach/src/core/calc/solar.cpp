// A core file that reaches up into the views.
#include "shell/global.hpp"
