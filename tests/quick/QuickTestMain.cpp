// The QML tests of the module Htmlbtns (tst_*.qml beside this file); the module
// is loaded from the import path the test gives with -import.
#include <QtQuickTest>

QUICK_TEST_MAIN(htmlbtns_quick)
