#pragma once

namespace htmlbtns {

// Creates, on the first call, the one off-screen application that fonts and
// painting need for the life of the fuzz target, with Qt's messages silenced so
// that a run prints only libFuzzer's own reports.
void EnsureFuzzApplication();

} // namespace htmlbtns
