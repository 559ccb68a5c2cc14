/*
 * Makes the drawing objects from the settings, the DPI and the colour mode, and keeps each in a
 * member that owns it, so windows only borrow plain handles. Remaking puts a new object into the
 * same member, and a handle fetched earlier must then be fetched again. Settings and DPI are read
 * at the moment a font is made, so a change to them shows only after the matching call to remake
 * it. Tool pictures are loaded on demand instead, by ToolIcon.
 */
#include "shell/Palette.h"

#include "app/LogFonts.h"
#include "kit/Application.h"
#include "resource.h"

namespace shell {

namespace {

// At the system's size, or the image of `size` (the nearest the icon has, scaled to it).
kit::Icon LoadOwnedIcon(const char* name, int size = 0) {
    // With size 0, LR_DEFAULTSIZE selects the system's icon size; without that flag, 0 would mean
    // the size stored in the resource. LR_SHARED is left out, so the icon is the program's own to
    // destroy.
    return kit::Icon(static_cast<HICON>(::LoadImageA(kit::Instance(), name, IMAGE_ICON, size, size,
                                                     LR_DEFAULTCOLOR | (size > 0 ? 0 : LR_DEFAULTSIZE))));
}

kit::Icon LoadOwnedIcon(int id, int size = 0) { return LoadOwnedIcon(MAKEINTRESOURCEA(id), size); }

}  // namespace

Palette::Palette(const app::Settings& settings) : settings_(settings) {}

void Palette::CreateDrawingObjects(bool mono) {
    mono_ = mono;
    blackBrush_.reset(::CreateSolidBrush(RGB(0, 0, 0)));
    darkGreyBrush_.reset(::CreateSolidBrush(RGB(80, 80, 80)));
    highBrush_.reset(::CreateSolidBrush(mono ? RGB(255, 255, 255) : RGB(255, 0, 0)));
    lowBrush_.reset(::CreateSolidBrush(mono ? RGB(0, 0, 0) : RGB(0, 0, 255)));
    shadowPen_.reset(::CreatePen(PS_SOLID, 1, RGB(127, 127, 127)));
}

void Palette::LoadIcons() {
    noteWindowIcon_ = LoadOwnedIcon(IDI_NOTEWINDOW);
    defaultIcon_ = LoadOwnedIcon(IDI_DEFAULTICON_NAME);
    programIcon_ = LoadOwnedIcon(IDI_PROGRAM);
}

void Palette::CreateCaptionFont(int systemCaptionHeight) {
    LOGFONTA caption{};
    // A negative height asks for the character height rather than the cell height. The division
    // drops the half: a system caption of 19 gives -9.
    caption.lfHeight = -(systemCaptionHeight / 2);
    caption.lfWeight = 400;
    caption.lfOutPrecision = 2;
    caption.lfQuality = 2;
    caption.lfPitchAndFamily = 0x22;
    lstrcpynA(caption.lfFaceName, "Small Fonts", LF_FACESIZE);
    captionFont_.reset(::CreateFontIndirectA(&caption));
}

kit::Font Palette::MakeFont(const app::FontSetting& font, int escapement) const {
    const LOGFONTA lf = app::LogFontOf(font, escapement, dpi_);
    return kit::Font(::CreateFontIndirectA(&lf));
}

void Palette::CreateFonts() {
    asciiFont_ = MakeFont(settings_.asciiFont);
    largeFont_ = MakeFont(settings_.largeFont);
    smallFont_ = MakeFont(settings_.smallFont);
    titleFont_ = MakeFont(settings_.titleFont);
    // Last, because the tab font sets the strips' size and may resize the bar.
    RecreateTabFont();
    if (fontsMade_) fontsMade_();
}

void Palette::RecreateFont(AppFont font) {
    switch (font) {
    case AppFont::Large: largeFont_ = MakeFont(settings_.largeFont); break;
    case AppFont::Small: smallFont_ = MakeFont(settings_.smallFont); break;
    case AppFont::Title: titleFont_ = MakeFont(settings_.titleFont); break;
    // This also remakes the tab font and calls fontsMade_; the other three cases replace their one
    // font and tell nobody.
    case AppFont::Notes: CreateFonts(); break;
    }
}

HFONT Palette::RecreateAsciiFont() {
    asciiFont_ = MakeFont(settings_.asciiFont);
    return asciiFont_.get();
}

HFONT Palette::RecreateTabFont() {
    // The escapement counts in tenths of a degree, so 900 turns the text by 90 degrees.
    tabFont_ = MakeFont(settings_.tabFont, settings_.folderTabs == app::FolderTabs::Left ? 900 : 0);
    return tabFont_.get();
}

HICON Palette::ToolIcon(app::ToolId tool) const {
    // Each picture is loaded with the first button of its tool: loading them all made every start
    // pay for tools that most bars do not have.
    kit::Icon* icon = nullptr;
    int id = 0;
    switch (tool) {
    case app::ToolId::Run: icon = &runIcon_, id = IDI_KOVRUN; break;
    case app::ToolId::Note: icon = &noteIcon_, id = IDI_KOVNOTE; break;
    case app::ToolId::Exit: icon = &exitIcon_, id = IDI_KOVEXIT; break;
    case app::ToolId::Group: icon = &groupIcon_, id = IDI_KOVGROUP; break;
    case app::ToolId::Print: icon = &printIcon_, id = IDI_KOVPRINT; break;
    case app::ToolId::Config: icon = &configIcon_, id = IDI_KOVCONFIG; break;
    case app::ToolId::Perf:
    case app::ToolId::Drive: return nullptr;
    }
    if (!icon) return nullptr;
    // An empty member means not loaded yet. A failed load leaves it empty, so the next call tries
    // again; after a success the picture keeps its size even if IconImageSize later gives another.
    if (!*icon) *icon = LoadOwnedIcon(id, IconImageSize());
    return icon->get();
}

void Palette::ReleaseFonts() {
    for (kit::Font* font : {&largeFont_, &smallFont_, &titleFont_, &tabFont_, &asciiFont_, &captionFont_})
        font->reset();
}

// ToolIcon would load its picture again if it were called after this, so no window may still be
// drawing by then.
void Palette::ReleaseDrawingObjects() {
    for (kit::Icon* icon : {&programIcon_, &runIcon_, &defaultIcon_, &exitIcon_, &noteIcon_, &noteWindowIcon_,
                            &groupIcon_, &printIcon_, &configIcon_})
        icon->reset();
    for (kit::Brush* brush : {&blackBrush_, &darkGreyBrush_, &highBrush_, &lowBrush_}) brush->reset();
    shadowPen_.reset();
}

}  // namespace shell
