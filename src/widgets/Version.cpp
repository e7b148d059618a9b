/*
 * Returns the library's version as the string the version header defines.
 */
#include "htmlbtns/version.h"

namespace htmlbtns {

const char* version() { return HTMLBTNS_VERSION_STRING; }

} // namespace htmlbtns
