// Entry point of the Wine suite: every test starts from a clean settings key and no test seams.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "support/WineSupport.h"

namespace {
class CleanSlate : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { winetest::DeleteSettingsKey(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        kit::SetMessageBoxAnswerer(nullptr);
        kit::SetModalScript(nullptr);
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Plain line ends, so CTest reads the test list as it is.
    _setmode(_fileno(stdout), _O_BINARY);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
