// The command line on a platform service.
#include "language/language_service.hpp"
