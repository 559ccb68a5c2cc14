// The palette on its own, without a bar: the fonts follow their settings and the DPI, the tool
// pictures are loaded once at the fixed size, and nothing released is handed out again.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "app/LogFonts.h"
#include "app/Settings.h"
#include "shell/Palette.h"

namespace {

// Reads a font handle back into the LOGFONTA it was made from. A null or dead handle records a
// failure without stopping the test, so the caller then compares against a zeroed structure.
LOGFONTA Described(HFONT font) {
    LOGFONTA lf{};
    EXPECT_TRUE(font != nullptr && ::GetObjectA(font, sizeof lf, &lf)) << "no font";
    return lf;
}

// GetIconInfo hands out bitmaps that the caller owns, so both are deleted here. A monochrome icon
// has no colour bitmap; its mask is as wide as the icon, although twice as high. Returns 0 when
// the handle is no icon.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return 0;
    BITMAP bits{};
    ::GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bits, &bits);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    return bits.bmWidth;
}

// Every font gets a height of its own, so one font handed out in place of another fails the
// comparison. The strip starts on top, where the tab text is not turned.
app::Settings SomeSettings() {
    app::Settings s(32, 32);
    s.largeFont = app::FontSetting{-16, 700, "Arial", 0, 0x22, 0};
    s.smallFont = app::FontSetting{-11, 400, "Arial", 0, 0x22, 0};
    s.titleFont = app::FontSetting{-9, 400, "Times New Roman", 1, 0x12, 0};
    s.tabFont = app::FontSetting{-10, 400, "Arial", 0, 0x22, 0};
    s.asciiFont = app::FontSetting{-12, 400, "Courier New", 0, 0x31, 0};
    s.folderTabs = app::FolderTabs::Top;
    return s;
}

TEST(ShellPalette, FontsAreMadeFromTheirSettingsAtTheDpiAndTheTabSide) {
    app::Settings settings = SomeSettings();
    shell::Palette palette(settings);
    for (int dpi : {96, 144, 192}) {
        palette.SetDpi(dpi);
        // The handles are fetched again after this call in each round, because the fonts of the
        // round before need not outlive it.
        palette.CreateFonts();
        struct Case {
            HFONT font;
            const app::FontSetting& setting;
        };
        for (const Case& c : {Case{palette.LargeFont(), settings.largeFont}, Case{palette.SmallFont(), settings.smallFont},
                              Case{palette.TitleFont(), settings.titleFont}, Case{palette.AsciiFont(), settings.asciiFont},
                              Case{palette.TabFont(), settings.tabFont}}) {
            const LOGFONTA made = Described(c.font);
            // The expected values come from the same conversion the application uses, so this
            // checks that the right setting and DPI reach each font, not the scaling arithmetic
            // itself.
            const LOGFONTA wanted = app::LogFontOf(c.setting, 0, dpi);
            EXPECT_EQ(made.lfHeight, wanted.lfHeight) << c.setting.face << " at " << dpi;
            EXPECT_EQ(made.lfWeight, wanted.lfWeight) << c.setting.face << " at " << dpi;
            EXPECT_EQ(made.lfItalic, wanted.lfItalic) << c.setting.face << " at " << dpi;
            EXPECT_STREQ(made.lfFaceName, wanted.lfFaceName);
        }
        EXPECT_EQ(Described(palette.TabFont()).lfEscapement, 0) << dpi;
    }
    // The tab font alone follows the side of the strip; the other fonts stay the objects they were.
    const HFONT large = palette.LargeFont();
    // The palette was built before this change and must still see it, but only once the tab font
    // is remade.
    settings.folderTabs = app::FolderTabs::Left;
    palette.RecreateTabFont();
    // Escapement counts tenths of a degree anticlockwise: 900 is a quarter turn, so the text reads
    // upwards.
    EXPECT_EQ(Described(palette.TabFont()).lfEscapement, 900);
    EXPECT_EQ(palette.LargeFont(), large);
}

TEST(ShellPalette, OneFontRemadeLeavesTheOthersAndTheNotesFontRemakesAll) {
    app::Settings settings = SomeSettings();
    shell::Palette palette(settings);
    int told = 0;
    LONG tabHeightWhenTold = 0;
    // Registered before the first CreateFonts, so that call counts as the first telling.
    palette.OnFontsMade([&] {
        ++told;
        // Whoever is told measures with the new fonts.
        tabHeightWhenTold = Described(palette.TabFont()).lfHeight;
    });
    palette.CreateFonts();
    EXPECT_EQ(told, 1);

    // Two heights change but only the large font is remade at first. The tab font must keep its
    // old handle until everything is remade.
    settings.largeFont.height = -20;
    settings.tabFont.height = -14;
    const HFONT small = palette.SmallFont(), title = palette.TitleFont(), tab = palette.TabFont();
    palette.RecreateFont(shell::Palette::AppFont::Large);
    EXPECT_EQ(Described(palette.LargeFont()).lfHeight, app::LogFontOf(settings.largeFont).lfHeight);
    EXPECT_EQ(palette.SmallFont(), small);
    EXPECT_EQ(palette.TitleFont(), title);
    EXPECT_EQ(palette.TabFont(), tab);
    EXPECT_EQ(told, 1);

    // The second telling must see the tab height of -14, not the earlier -10. That shows the
    // callback runs after the tab font has been replaced, not before.
    palette.RecreateFont(shell::Palette::AppFont::Notes);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(tabHeightWhenTold, app::LogFontOf(settings.tabFont).lfHeight);
}

TEST(ShellPalette, ToolPicturesAreLoadedOnceAtTheSizeFixedWithTheSettings) {
    app::Settings settings = SomeSettings();
    settings.iconSize = 16;
    shell::Palette palette(settings);
    palette.FixIconImageSize();
    settings.iconSize = 32;  // chosen later: the pictures of this run keep the size they were read with
    EXPECT_EQ(palette.IconImageSize(), 16);

    std::vector<HICON> seen;
    for (app::ToolId tool : {app::ToolId::Run, app::ToolId::Exit, app::ToolId::Note, app::ToolId::Print,
                             app::ToolId::Config, app::ToolId::Group}) {
        const HICON icon = palette.ToolIcon(tool);
        ASSERT_NE(icon, nullptr) << static_cast<int>(tool);
        // Asking twice must give the same handle, which shows the picture is kept and not read
        // again.
        EXPECT_EQ(palette.ToolIcon(tool), icon) << "loaded again: " << static_cast<int>(tool);
        EXPECT_EQ(IconWidth(icon), 16) << static_cast<int>(tool);
        // Different tools must not share a picture, so each new handle is compared with those
        // already seen.
        for (HICON other : seen) EXPECT_NE(other, icon);
        seen.push_back(icon);
    }
    // These draw themselves.
    EXPECT_EQ(palette.ToolIcon(app::ToolId::Perf), nullptr);
    EXPECT_EQ(palette.ToolIcon(app::ToolId::Drive), nullptr);
}

TEST(ShellPalette, NothingReleasedIsHandedOutAgain) {
    app::Settings settings = SomeSettings();
    shell::Palette palette(settings);
    palette.CreateDrawingObjects(false);
    palette.LoadIcons();
    palette.CreateCaptionFont(18);
    palette.CreateFonts();
    const HICON run = palette.ToolIcon(app::ToolId::Run);
    ASSERT_NE(run, nullptr);
    ASSERT_NE(palette.DefaultIcon(), nullptr);
    ASSERT_NE(palette.ProgramIcon(), nullptr);
    ASSERT_NE(palette.NoteWindowIcon(), nullptr);

    // This must drop the caption font as well, although CreateCaptionFont made it apart from the
    // others.
    palette.ReleaseFonts();
    for (HFONT font : {palette.CaptionFont(), palette.LargeFont(), palette.SmallFont(), palette.TitleFont(),
                       palette.TabFont(), palette.AsciiFont()})
        EXPECT_EQ(font, nullptr);
    // The icons from LoadIcons go here too, along with the brushes and the pen.
    palette.ReleaseDrawingObjects();
    for (HICON icon : {palette.DefaultIcon(), palette.ProgramIcon(), palette.NoteWindowIcon()}) EXPECT_EQ(icon, nullptr);
    for (HBRUSH brush : {palette.BlackBrush(), palette.DarkGreyBrush(), palette.HighBrush(), palette.LowBrush()})
        EXPECT_EQ(brush, nullptr);
    EXPECT_EQ(palette.ShadowPen(), nullptr);
    // A tool picture asked for after the release is a live one, not the destroyed handle.
    const HICON again = palette.ToolIcon(app::ToolId::Run);
    ICONINFO info{};
    // GetIconInfo fails on a destroyed icon, so success shows the handle is live. Comparing it
    // with the earlier handle would prove nothing, since the system may use a handle value again.
    ASSERT_TRUE(::GetIconInfo(again, &info));
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
}

}  // namespace
