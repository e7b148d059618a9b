#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// Widgets and fonts need an application object; tests run it off-screen.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
