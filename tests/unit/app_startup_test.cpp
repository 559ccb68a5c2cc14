/*
 * Checks the start-up rules on plain strings, so no folder or drive has to exist. The path tests
 * pin both the form of a result, such as a closing backslash, and the length at which an input is
 * cut or given up. The tick test is the one with state: its counter carries over from call to
 * call.
 */
#include "app/StartupRules.h"

#include <gtest/gtest.h>

namespace {

// The word is found anywhere in the line in either spelling, so /monochrome counts, while mixed
// case such as /Mono does not.
TEST(Startup, MonoOnlyInItsTwoForms) {
    for (const char* line : {"/mono", "/MONO", "x mono y", "KovDOK.exe -MONO", "/monochrome"})
        EXPECT_TRUE(app::IsMonoCommandLine(line)) << line;
    for (const char* line : {"", "/Mono", "/mOnO", "Monochrome", "MoNO"})
        EXPECT_FALSE(app::IsMonoCommandLine(line)) << line;
}

TEST(Startup, ProgramDirectoryEndsInBackslash) {
    EXPECT_EQ(app::ProgramDirectory("C:\\KOV\\BIN\\KovDOK.exe"), "C:\\KOV\\BIN\\");
    EXPECT_EQ(app::ProgramDirectory("KovDOK.exe"), "");
    // Only the first 251 characters of the file name count.
    const std::string deep = "C:\\" + std::string(247, 'd') + "\\X\\KovDOK.exe";
    // The drive's 3 characters, 247 letters and a backslash make exactly 251, so the cut drops X
    // and the last backslash left is the one before it.
    EXPECT_EQ(app::ProgramDirectory(deep), "C:\\" + std::string(247, 'd') + "\\");
}

TEST(Startup, NotesPathGetsOneBackslash) {
    EXPECT_EQ(app::NotesPathFromInput("C:\\DATA"), "C:\\DATA\\");
    EXPECT_EQ(app::NotesPathFromInput("C:\\DATA\\"), "C:\\DATA\\");
    EXPECT_EQ(app::NotesPathFromInput(""), "\\");
    // Cutting at 249 leaves room for the added backslash, 250 characters in all.
    EXPECT_EQ(app::NotesPathFromInput(std::string(300, 'p')), std::string(249, 'p') + "\\");
}

TEST(Startup, ProposedDataFolder) {
    EXPECT_EQ(app::ProposedDataFolder("C:\\Users\\ann\\AppData\\Roaming", "C:\\KOV\\"),
              "C:\\Users\\ann\\AppData\\Roaming\\KovDOK");
    EXPECT_EQ(app::ProposedDataFolder("C:\\Data\\", "C:\\KOV\\"), "C:\\Data\\KovDOK");
    EXPECT_EQ(app::ProposedDataFolder("D:\\", "C:\\KOV\\"), "D:\\KovDOK");
    EXPECT_EQ(app::ProposedDataFolder("", "C:\\KOV\\"), "C:\\KOV");  // no application-data folder (NT 4)
    // A root keeps its backslash, because C: alone would mean the current directory on that drive.
    EXPECT_EQ(app::ProposedDataFolder("", "C:\\"), "C:\\");
    // Too long for the dialog's field: the program's folder, else nothing rather than a cut path.
    EXPECT_EQ(app::ProposedDataFolder("C:\\" + std::string(240, 'a'), "C:\\KOV\\"), "C:\\KOV");
    // The first choice comes to 3 + 240 + 7 = 250 characters and the program's folder to 253, so
    // neither is proposed.
    EXPECT_EQ(app::ProposedDataFolder("C:\\" + std::string(240, 'a'), "C:\\" + std::string(250, 'p') + "\\"), "");
}

TEST(Startup, FolderChainStartsAfterTheDriveOrShare) {
    using Chain = std::vector<std::string>;
    // Parents come before their children, so the folders can be created in list order.
    EXPECT_EQ(app::FolderChain("C:\\A\\B\\"), (Chain{"C:\\A", "C:\\A\\B"}));
    EXPECT_EQ(app::FolderChain("C:\\A\\B"), (Chain{"C:\\A", "C:\\A\\B"}));
    EXPECT_EQ(app::FolderChain("C:\\"), Chain{});
    EXPECT_EQ(app::FolderChain("C:\\A\\\\B"), (Chain{"C:\\A", "C:\\A\\\\B"}));
    EXPECT_EQ(app::FolderChain("\\\\srv\\share\\notes\\kov"),
              (Chain{"\\\\srv\\share\\notes", "\\\\srv\\share\\notes\\kov"}));
    EXPECT_EQ(app::FolderChain("\\\\srv\\share"), Chain{});
    EXPECT_EQ(app::FolderChain("notes\\kov"), (Chain{"notes", "notes\\kov"}));  // relative: from here
}

TEST(Startup, DrivesRefreshOnEvery11thTick) {
    app::RefreshTicks ticks;
    std::vector<int> refreshed;
    for (int tick = 1; tick <= 45; ++tick)
        if (ticks.Tick()) refreshed.push_back(tick);
    EXPECT_EQ(refreshed, (std::vector<int>{11, 22, 33, 44}));
}

}  // namespace
