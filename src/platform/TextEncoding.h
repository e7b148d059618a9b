#pragma once

namespace htmlbtns {

// How the bytes of a text are read: the system's controls and stored
// descriptions hold Windows-1252; the Qt widget classes hand over UTF-8.
enum class TTextEncoding { Windows1252, Utf8 };

} // namespace htmlbtns
