#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "tests/support/fake_pronunciation.h"

// A test program may make its own application object (of a derived class).
__attribute__((weak)) QApplication* MakeTestApplication(int& argc, char** argv) {
    return new QApplication(argc, argv);
}

int main(int argc, char** argv) {
    if (!std::getenv("MNEMORION_TEST_ROOT")) {
        fprintf(stderr, "run this test through CTest (tests/run_isolated.sh)\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication* app = MakeTestApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    testing_support::InstallSilentPronunciation();
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    delete app;
    return result;
}
