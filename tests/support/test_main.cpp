#include <gtest/gtest.h>

#include <QCoreApplication>
#include <clocale>
#include <cstdlib>

#include "tests/support/fake_pronunciation.h"

int main(int argc, char** argv) {
    if (!std::getenv("MNEMORION_TEST_ROOT")) {
        // Never let a test touch the real home: run through tests/run_isolated.sh.
        fprintf(stderr, "run this test through CTest (tests/run_isolated.sh)\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    testing_support::InstallSilentPronunciation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
