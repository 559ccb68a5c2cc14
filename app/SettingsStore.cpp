/*
 * Moves the settings between a Settings object and a ValueStore, nearly every value as text.
 * Reader and Writer wrap the store: reading overlays what is stored on the fields' current values,
 * and the small read functions and their ...Text counterparts must agree on the words they
 * exchange. The items are stored twice, as numbered values and as one encoded list, with a check
 * that lets ReadSettingsValues tell which copy belongs to the last save. That choice rests on the
 * order of writes in WriteSettingsValues: list, item values, count, and the check last before the
 * flush.
 */
#include "app/SettingsStore.h"

#include <algorithm>
#include <cstdio>

#include "app/ItemLine.h"
#include "base/Text.h"
#include "layout/DpiScale.h"

namespace app {

namespace {

using base::Contains;

// The number is not padded, so the names run "APP0", "APP9", "APP10"; reader and writer both build
// them here.
std::string Indexed(const char* prefix, long n) { return prefix + std::to_string(n); }

// Each value with its own reading rule; a missing value leaves the field as it is.
class Reader {
public:
    explicit Reader(ValueStore& store) : store_(store) {}

    // Empty when the store has no such value, which lets callers tell a missing value from one
    // they must interpret.
    std::optional<std::string> Text(const char* name, std::size_t capacity = ValueStore::kTextReadCapacity) {
        return store_.ReadText(name, capacity);
    }

    // Reads with the default capacity and cuts to the field's own limit afterwards, so a stored
    // text that is too long is shortened.
    void Text(const char* name, std::string& field, std::size_t capacity) {
        if (auto v = Text(name)) field = base::Cut(*v, capacity);
    }
    // On only when the text holds "Yes".
    void YesTest(const char* name, bool& field) {
        // Text that holds neither word turns the field off here but on in NoTest; which of the two
        // a setting uses decides how damaged text is taken.
        if (auto v = Text(name)) field = Contains(*v, "Yes");
    }
    // Off only when the text holds "No".
    void NoTest(const char* name, bool& field) {
        if (auto v = Text(name)) field = !Contains(*v, "No");
    }
    // The cast goes to the field's own type, so a byte field such as a font's italic keeps just
    // the low eight bits of the number.
    template <class T>
    void Decimal(const char* name, T& field) {
        if (auto v = Text(name)) field = static_cast<T>(base::ReadDecimal(*v));
    }
    // "MainLeft=123": at most four characters after the prefix.
    void Prefixed(const char* name, std::size_t prefixLength, int& field) {
        // The prefix is skipped by length and not compared. With length 9, "MainLeft=123" gives
        // 123, and a text with nothing after the prefix gives 0. Four characters are enough for
        // 9999, so an unset position that was saved comes back as unset, and they keep the later
        // sums small.
        if (auto v = Text(name))
            field = v->size() > prefixLength ? base::ReadDecimal(std::string_view(*v).substr(prefixLength, 4)) : 0;
    }
    // Five values share the prefix, as in "TabFontHeight" and "TabFontName". The character set is
    // neither read nor written, so it stays at its default.
    void Font(const char* prefix, FontSetting& font) {
        const std::string p = prefix;
        Decimal((p + "Height").c_str(), font.height);
        // Runs on a missing height too, which leaves a default within the limits unchanged. A
        // stored -200 becomes -96 and a stored 3 becomes 8.
        font.height = SaneFontHeight(font.height);
        Decimal((p + "Weight").c_str(), font.weight);
        Text((p + "Name").c_str(), font.face, kFontFaceCapacity);
        Decimal((p + "Italic").c_str(), font.italic);
        Decimal((p + "Pitch").c_str(), font.pitchAndFamily);
    }

private:
    // Held by reference, so the store must outlive the reader.
    ValueStore& store_;
};

class Writer {
public:
    explicit Writer(ValueStore& store) : store_(store) {}
    // Reports whether the write succeeded. The item list and the item lines act on the result; the
    // other writes go on regardless.
    bool Text(const std::string& name, const std::string& text) { return store_.WriteText(name, text); }
    // Neither word contains the other, so the text reads back correctly through YesTest and NoTest
    // alike.
    void YesNo(const char* name, bool on) { Text(name, on ? "Yes" : "No"); }
    void Decimal(const char* name, long value) { Text(name, std::to_string(value)); }
    void Number(const char* name, std::uint32_t value) { store_.WriteNumber(name, value); }
    // The suffixes must stay the same as those in Reader::Font, or a font would fall back to its
    // default at the next read.
    void Font(const char* prefix, const FontSetting& font) {
        const std::string p = prefix;
        Text(p + "Height", std::to_string(font.height));
        Text(p + "Weight", std::to_string(font.weight));
        Text(p + "Name", font.face);
        Text(p + "Italic", std::to_string(font.italic));
        Text(p + "Pitch", std::to_string(font.pitchAndFamily));
    }
    void Delete(const std::string& name) { store_.DeleteValue(name); }

private:
    ValueStore& store_;
};

// Any stored coordinate or size is first brought into what a window can have, so sums and
// differences of them stay within an int.
constexpr long kCoordinateLimit = 32767;
int Coordinate(long value) { return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)); }
// A negative size becomes 0, so a rectangle built from it never has its right edge left of its
// left edge.
int Extent(long value) { return static_cast<int>(std::clamp(value, 0L, kCoordinateLimit)); }

// Needs all four values; with one of them unset the place is left alone. Only the right and bottom
// edges are tested, each with 20 pixels of tolerance. On a screen 1920 wide, left 1500 and width
// 500 end at 2000, beyond 1940, so left becomes 1420; an end at 1935 would stay. A bar wider than
// the screen gets a negative left.
void KeepPositionOnScreen(Settings& s, ScreenSize screen) {
    if (!s.HasSavedPosition()) return;
    if (screen.width + 20 < s.mainLeft + s.mainWidth) s.mainLeft = screen.width - s.mainWidth;
    if (screen.height + 20 < s.mainTop + s.mainHeight) s.mainTop = screen.height - s.mainHeight;
}

// The iconized rectangle keeps its size and ends 5 pixels inside the screen.
void KeepIconizedRectOnScreen(SettingsRect& r, ScreenSize screen) {
    if (r.right > screen.width) {
        // The width has to be taken before the right edge moves. On a screen 1920 wide, edges 1900
        // and 1964 become 1851 and 1915.
        const int width = r.right - r.left;
        r.right = screen.width - 5;
        r.left = r.right - width;
    }
    if (r.bottom > screen.height) {
        const int height = r.bottom - r.top;
        r.bottom = screen.height - 5;
        r.top = r.bottom - height;
    }
}

void ReadShowTitles(Reader& in, Settings& s) {
    auto v = in.Text("ShowTitles");
    if (!v) return;
    // "Both" and "Popup" hold no "Yes", so they first take the else branch and are corrected by
    // the tests below; those tests must come after this one.
    if (Contains(*v, "Yes")) {
        s.showTitles = TitleMode::Yes;
        s.titleRowHeight = kTitleRowHeight;
    } else {
        s.showTitles = TitleMode::No;
        s.titleRowHeight = 0;
    }
    if (Contains(*v, "Both")) {
        s.showTitles = TitleMode::Both;
        s.titleRowHeight = kTitleRowHeight;
    }
    // The row height stays at the 0 set by the else branch: popup titles take no row in the bar.
    if (Contains(*v, "Popup")) s.showTitles = TitleMode::Popup;
}

void ReadDateFormat(Reader& in, Settings& s) {
    auto v = in.Text("DateFormat");
    if (!v) return;
    // The stored words are longer, as in "CanadianDate", and a part is enough to match. Text that
    // matches none of the three leaves the format unchanged.
    if (Contains(*v, "American")) s.dateFormat = DateFormat::American;
    if (Contains(*v, "Canadian")) s.dateFormat = DateFormat::Canadian;
    if (Contains(*v, "Text")) s.dateFormat = DateFormat::Text;
}

void ReadChimeType(Reader& in, Settings& s) {
    auto v = in.Text("ChimeType");
    if (!v) return;
    // The first letter is left out of each fragment, so "Hourly" and "hourly" both match. The
    // "[None]" that ChimeTypeText writes matches nothing and leaves the field at the value it came
    // with.
    if (Contains(*v, "ourly")) s.chimeType = ChimeType::Hourly;
    if (Contains(*v, "uarterly")) s.chimeType = ChimeType::Quarterly;
    if (Contains(*v, "alfly")) s.chimeType = ChimeType::Halfly;
}

void ReadFolderTabs(Reader& in, Settings& s) {
    auto v = in.Text("FolderTabs");
    if (!v) return;
    // "N" is not tested: it leaves the field as it was, which is None for fresh settings.
    if (Contains(*v, "V")) s.folderTabs = FolderTabs::Left;
    if (Contains(*v, "H")) s.folderTabs = FolderTabs::Top;
}

void ReadAutoSize(Reader& in, Settings& s) {
    auto v = in.Text("AutoSize");
    if (!v) return;
    // The tests run in turn without an else, so in a text with several of these letters the last
    // match wins.
    if (Contains(*v, "V")) s.autoSize = AutoSize::Vertical;
    if (Contains(*v, "H")) s.autoSize = AutoSize::Horizontal;
    if (Contains(*v, "N")) s.autoSize = AutoSize::None;
}

// Returns the words ReadShowTitles searches for; a new mode needs a word that does not set off the
// tests for the others.
const char* TitleModeText(TitleMode mode) {
    switch (mode) {
    case TitleMode::Yes: return "Yes";
    case TitleMode::Popup: return "Popup";
    case TitleMode::Both: return "Both";
    case TitleMode::No: break;
    }
    return "No";
}

const char* DateFormatText(DateFormat format) {
    switch (format) {
    case DateFormat::Canadian: return "CanadianDate";
    case DateFormat::Text: return "TextDate";
    case DateFormat::American: break;
    }
    return "AmericanDate";
}

// "[None]" must not contain any of the fragments ReadChimeType looks for.
const char* ChimeTypeText(ChimeType type) {
    switch (type) {
    case ChimeType::Hourly: return "Hourly";
    case ChimeType::Quarterly: return "Quarterly";
    case ChimeType::Halfly: return "Halfly";
    case ChimeType::None: break;
    }
    return "[None]";
}

// The letters give the direction of the strip: "H" for tabs along the top, "V" for tabs at the
// left.
const char* FolderTabsText(FolderTabs tabs) {
    switch (tabs) {
    case FolderTabs::Top: return "H";
    case FolderTabs::Left: return "V";
    case FolderTabs::None: break;
    }
    return "N";
}

const char* AutoSizeText(AutoSize size) {
    switch (size) {
    case AutoSize::Vertical: return "V";
    case AutoSize::Horizontal: return "H";
    case AutoSize::None: break;
    }
    return "N";
}

// Room for the whole list at the most items, each of the longest line.
constexpr std::size_t kItemListCapacity =
    static_cast<std::size_t>(kMaxStoredItems) * (kItemLineCapacity + 8);

// A count as written: digits only.
std::optional<long> StoredCount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const std::string count = base::Trim(*text);
    // An empty text, a sign or a stray letter makes the whole count unreadable instead of yielding
    // a partial number, and the caller then probes for the items.
    if (count.empty() || !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long value = 0;
    // Capping at every digit keeps a long run of digits from overflowing: the value before the cap
    // is at most 10000 * 10 + 9. "123456" goes 1, 12, 123, 1234, 10000, 10000.
    for (const char c : count) value = std::min(value * 10 + (c - '0'), kMaxStoredItems);
    return value;
}

// The item values the count covers; with a count that cannot be read, those from "APP0" up to the
// first one missing. Item lines are read whole; one character more than any written line tells a
// longer one apart.
std::vector<std::string> ReadItemValues(Reader& in, const std::optional<std::string>& countText,
                                        StoredItemsRead& report) {
    std::vector<std::string> lines;
    const auto readLine = [&](long n) {
        const std::string name = Indexed("APP", n);
        std::optional<std::string> line = in.Text(name.c_str(), kItemLineCapacity + 1);
        // The line is still returned after its name is noted, so the lines behind it keep their
        // places in the list.
        if (line && line->size() > kItemLineCapacity) report.tooLong.push_back(name);
        return line;
    };
    // A readable count is taken at its word, 0 included: no value beyond it is tried.
    if (const std::optional<long> count = StoredCount(countText)) {
        const long itemCount = std::min(*count, kMaxStoredItems);
        // A gap within the count becomes an empty line, so line n always comes from value "APPn".
        for (long n = 0; n < itemCount; ++n) lines.push_back(readLine(n).value_or(std::string()));
        return lines;
    }
    for (long n = 0; n < kMaxStoredItems; ++n) {
        std::optional<std::string> line = readLine(n);
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    // A key with neither a count nor items is simply new, so damage is reported only when items
    // were found without a usable count.
    report.countDamaged = !lines.empty();
    return lines;
}

}  // namespace

void ReadCaptionStyle(ValueStore& store, Settings& settings) {
    // ReadSettingsValues does not read this value although WriteSettingsValues writes it, so a
    // caller that skips this function would save the default over the stored style.
    Reader(store).YesTest("HalfHeightCaption", settings.halfHeightCaption);
}

void ReadBarPlace(ValueStore& store, Settings& s, ScreenSize screen) {
    Reader in(store);
    // Each number is the length of the name plus its equals sign, matching the text
    // WriteSettingsValues stores.
    in.Prefixed("MainLeft", 9, s.mainLeft);
    in.Prefixed("MainTop", 8, s.mainTop);
    in.Prefixed("MainWidth", 10, s.mainWidth);
    in.Prefixed("MainHeight", 11, s.mainHeight);
    // Must follow all four reads, as the check needs the complete place.
    KeepPositionOnScreen(s, screen);
}

StoredItemsRead ReadSettingsValues(ValueStore& store, Settings& s, std::vector<std::string>& runHistory,
                                   ScreenSize screen, const ItemLineHandler& createItem) {
    Reader in(store);

    const std::optional<std::string> countText = in.Text("NumApps");
    // The nearest of the four sizes the bar draws: anything else stored would make cells of any
    // size, or overflow them. Missing, the start-up size stays.
    if (auto size = store.ReadNumber("IconSize")) {
        // Both cell sides follow the icon size, so the three fields change together.
        s.iconSize = layout::NearestIconSize(*size);
        s.iconCellWidth = s.iconSize;
        s.iconCellHeight = s.iconSize;
    }
    in.Text("NotesPath", s.notesPath, kNotesPathCapacity);

    StoredItemsRead report;
    const std::vector<std::string> lines = ReadItemValues(in, countText, report);
    // A key without a check gives nothing to compare with, and its item values are used as they
    // are.
    const std::optional<std::string> check = in.Text(kItemCheckValue);
    if (check) {
        // Item values that do not match the check were cut by a save (or by someone else, when the
        // list itself matches it); the whole list is the last save.
        const std::optional<std::string> listText = in.Text(kItemListValue, kItemListCapacity);
        // Say a save wrote its new list and three items and was then cut: the items are a mixture,
        // and the check still belongs to the previous save. Neither the items nor the new list
        // match it, so the list is used. If the list does match the check, the item values were
        // changed after a complete save and they win, unless the count is unreadable.
        if (listText && ItemListCheck(EncodeItemList(lines)) != *check &&
            (ItemListCheck(*listText) != *check || report.countDamaged)) {
            // A list that does not decode leaves fromWholeList false, so the item values are
            // handed over below after all.
            if (auto list = DecodeItemList(*listText)) {
                for (const std::string& line : *list) createItem(line);
                report.handedOver = static_cast<long>(list->size());
                report.fromWholeList = true;
                // These names belong to item values that are no longer used; keeping them would
                // also spoil the item count in StoredItemsMessage. A damaged count stays reported.
                report.tooLong.clear();
            }
        }
    }
    if (!report.fromWholeList) {
        for (const std::string& line : lines) createItem(line);
        report.handedOver = static_cast<long>(lines.size());
    }

    // All slots are tried and gaps skipped, so with "RUN0" and "RUN2" stored the history gains two
    // adjacent entries.
    for (int n = 0; n < kRunHistorySlots; ++n)
        if (auto entry = in.Text(Indexed("RUN", n).c_str())) runHistory.push_back(*entry);

    ReadBarPlace(store, s, screen);

    if (auto v = in.Text("Orientation"))
        s.orientation = Contains(*v, "Vertical") ? Orientation::Vertical : Orientation::Horizontal;
    ReadShowTitles(in, s);
    if (auto v = in.Text("TopMost")) s.topMost = Contains(*v, "IsTopMost");
    // "MinimizeOnUse" is also a part of "NoMinimizeOnUse", so the longer word has to be the one
    // tested.
    if (auto v = in.Text("MinimizeWin")) s.minimizeWin = !Contains(*v, "NoMinimizeOnUse");
    ReadDateFormat(in, s);
    in.YesTest("SingleLClick", s.singleLClick);
    in.YesTest("SingleRClick", s.singleRClick);
    in.NoTest("ClockTool", s.clockTool);
    in.NoTest("MemoryTool", s.memoryTool);
    if (auto v = in.Text("TimeDisplay")) s.twelveHour = Contains(*v, "12");
    in.NoTest("ResToolIsGraph", s.resToolIsGraph);
    in.NoTest("MemToolIsGraph", s.memToolIsGraph);
    in.NoTest("CustomizedMinimize", s.customizedMinimize);
    in.Decimal("HotModifierKey", s.hotKey.modifiers);
    in.Decimal("HotKey", s.hotKey.key);
    if (auto v = in.Text("HotText")) s.hotKey.text.Assign(*v);
    in.Font("LargeFont", s.largeFont);
    in.Font("SmallFont", s.smallFont);
    in.Font("TitleFont", s.titleFont);
    in.Font("NotesFont", s.notesFont);
    in.Font("TabFont", s.tabFont);

    SettingsRect& r = s.iconizedRect;
    // Left and top come first because the stored sizes are measured from them: left 100 and width
    // 32 give right 132.
    if (auto v = in.Text("IconizedRectLeft")) r.left = Coordinate(base::ReadDecimal(*v));
    if (auto v = in.Text("IconizedRectTop")) r.top = Coordinate(base::ReadDecimal(*v));
    if (auto v = in.Text("IconizedRectWidth")) r.right = r.left + Extent(base::ReadDecimal(*v));
    if (auto v = in.Text("IconizedRectHeight")) r.bottom = r.top + Extent(base::ReadDecimal(*v));
    // Runs after both edges are known, since it moves the rectangle as a whole.
    KeepIconizedRectOnScreen(r, screen);

    in.Text("RunSound", s.runSound, kSoundFileCapacity);
    in.Text("ChimeSound", s.chimeSound, kSoundFileCapacity);
    in.Text("WarningSound", s.warningSound, kSoundFileCapacity);
    in.Decimal("MemWarning", s.memWarning);
    ReadChimeType(in, s);
    ReadFolderTabs(in, s);
    ReadAutoSize(in, s);
    // The test is for the opposite word, so text that is not "Graphical" selects the numerical
    // display.
    if (auto v = in.Text("PerfDisplay")) s.perfNumerical = !Contains(*v, "Graphical");
    if (auto v = in.Text("PerfType")) s.perfUsage = !Contains(*v, "Throttle");
    in.NoTest("AlwaysShowPerf", s.alwaysShowPerf);
    // Unlike the other values, a missing one does not keep the field's current value but sets
    // 2000.
    s.perfTimer = store.ReadNumber("PerfTimer").value_or(2000);
    in.NoTest("ConfigTool", s.configTool);
    in.YesTest("DClickGroup", s.dClickGroup);
    in.YesTest("HideGroups", s.hideGroups);
    if (auto v = in.Text("MainGroupName")) s.mainGroupName = base::Trim(*v);
    in.YesTest("AutoHide", s.autoHide);
    in.YesTest("ConfirmExit", s.confirmExit);
    in.YesTest("ReturnToTop", s.returnToTop);
    in.YesTest("NoteFirstLine", s.noteFirstLine);
    in.YesTest("DisableICache", s.disableICache);
    return report;
}

std::string StoredItemsMessage(const StoredItemsRead& read) {
    if (!read.WorthSaying()) return {};
    std::string text;
    if (read.countDamaged) {
        // A line too long to be an item is handed over but makes none.
        const long items = read.handedOver - static_cast<long>(read.tooLong.size());
        // With 12 lines handed over and two of them too long, this says 10 items were read.
        text = "The stored number of items was damaged. " + std::to_string(items) +
               (items == 1 ? " item was read." : " items were read.");
    }
    if (!read.tooLong.empty()) {
        // A blank line separates the two parts when both apply.
        if (!text.empty()) text += "\n\n";
        text += "These stored items were too long to read and were left out:";
        for (const std::string& name : read.tooLong) text += " " + name;
        text += ".";
    }
    return text;
}

// The lines "ab" and "" become "2:ab0:". Because each length comes first, a line may itself
// contain colons or digits without confusing the decoder.
std::string EncodeItemList(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += std::to_string(line.size());
        text += ':';
        text += line;
    }
    return text;
}

// Rejects the whole text at the first irregularity, so a cut list never yields part of its items.
// An empty text is a valid list of no lines.
std::optional<std::vector<std::string>> DecodeItemList(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0, digits = 0;
        // Six digits keep the length at 999999 or below, so it cannot overflow; a seventh digit
        // fails the colon test that follows.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 6) {
            length = length * 10 + static_cast<std::size_t>(text[at++] - '0');
            ++digits;
        }
        if (digits == 0 || at >= text.size() || text[at] != ':') return std::nullopt;
        ++at;
        // Comparing with what remains avoids adding an unchecked length to the position. In
        // "2:ab0:" the first line has 4 bytes left for its 2, and the last has 0 left for its 0.
        if (length > text.size() - at || lines.size() >= static_cast<std::size_t>(kMaxStoredItems))
            return std::nullopt;
        lines.emplace_back(text.substr(at, length));
        at += length;
    }
    return lines;
}

std::string ItemListCheck(std::string_view encoded) {
    // FNV-1a over the text, and its length: a torn list cannot match by chance.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : encoded) {
        // Where char is signed, a byte above 127 would otherwise be sign-extended and change the
        // hash, so the same text would give different checks on different platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[48];
    // At most 20 digits, a colon, 16 hex digits and the terminator, 38 characters in all, so the
    // buffer has room. The result is stored and compared as text; another format would make
    // existing checks mismatch.
    std::snprintf(text, sizeof text, "%zu:%016llx", encoded.size(), static_cast<unsigned long long>(hash));
    return text;
}

void WriteSettingsValues(ValueStore& store, const Settings& s, const std::vector<std::string>& itemLines,
                         const std::vector<std::string>& runHistory, bool perfToolExists) {
    Writer out(store);
    out.Text("XPOS", "123");

    // The count says how many lines are read back, so it must never cover a line that was not
    // written now: the count stops at the first line that could not be written.
    // A line the reader could not take back whole is not stored.
    std::vector<std::string> storable;
    storable.reserve(itemLines.size());
    for (const std::string& line : itemLines)
        if (line.size() <= kItemLineCapacity) storable.push_back(line);
    // The whole list in one write before the item values, which are written one by one. A list that
    // could not be written must not stay behind as the last save.
    if (!out.Text(kItemListValue, EncodeItemList(storable))) out.Delete(kItemListValue);
    long written = 0;
    for (const std::string& line : storable) {
        // If the third write fails, "APP0" and "APP1" are in place and the count written later is
        // 2.
        if (!out.Text(Indexed("APP", written), line)) break;
        ++written;
    }
    // The check at the end is made from this list, so it must hold exactly the lines the count
    // covers.
    storable.resize(static_cast<std::size_t>(written));

    // The name is repeated inside the value; ReadBarPlace skips it by its length, so the two must
    // change together.
    out.Text("MainLeft", "MainLeft=" + std::to_string(s.mainLeft));
    out.Text("MainTop", "MainTop=" + std::to_string(s.mainTop));
    out.Text("MainWidth", "MainWidth=" + std::to_string(s.mainWidth));
    out.Text("MainHeight", "MainHeight=" + std::to_string(s.mainHeight));

    out.Text("Orientation", s.orientation == Orientation::Vertical ? "Vertical" : "Horizontal");
    out.Text("TopMost", s.topMost ? "IsTopMost" : "NotTopMost");
    out.Text("MinimizeWin", s.minimizeWin ? "MinimizeOnUse" : "NoMinimizeOnUse");
    out.Text("ShowTitles", TitleModeText(s.showTitles));
    out.YesNo("SingleLClick", s.singleLClick);
    out.YesNo("SingleRClick", s.singleRClick);
    out.YesNo("ClockTool", s.clockTool);
    out.YesNo("MemoryTool", s.memoryTool);
    out.Text("ResourceTool", "No");
    out.Text("TimeDisplay", s.twelveHour ? "12 Hour Display" : "24 Hour Display");
    out.Text("DateFormat", DateFormatText(s.dateFormat));
    out.YesNo("ResToolIsGraph", s.resToolIsGraph);
    out.YesNo("HalfHeightCaption", s.halfHeightCaption);
    out.YesNo("MemToolIsGraph", s.memToolIsGraph);
    out.YesNo("CustomizedMinimize", s.customizedMinimize);
    out.Decimal("HotModifierKey", s.hotKey.modifiers);
    out.Decimal("HotKey", static_cast<long>(s.hotKey.key));
    out.Text("HotText", std::string(s.hotKey.text.View()));
    out.Font("LargeFont", s.largeFont);
    out.Font("SmallFont", s.smallFont);
    out.Font("TitleFont", s.titleFont);
    out.Font("NotesFont", s.notesFont);
    out.Font("TabFont", s.tabFont);

    const SettingsRect& r = s.iconizedRect;
    out.Decimal("IconizedRectLeft", r.left);
    out.Decimal("IconizedRectTop", r.top);
    // The size is stored, not the right edge, which is how ReadSettingsValues rebuilds the
    // rectangle.
    out.Decimal("IconizedRectWidth", r.right - r.left);
    out.Decimal("IconizedRectHeight", r.bottom - r.top);

    // Every history value that is present is read back, so the ones past a shorter history go.
    int n = 0;
    for (const std::string& entry : runHistory) out.Text(Indexed("RUN", n++), entry);
    // After a history of three entries, n is 3 here and "RUN3" to "RUN99" are deleted.
    for (; n < kRunHistorySlots; ++n) out.Delete(Indexed("RUN", n));

    // Counts the lines actually written, which can be fewer than the caller passed.
    out.Decimal("NumApps", written);
    out.Text("RunSound", s.runSound);
    out.Text("ChimeSound", s.chimeSound);
    out.Text("WarningSound", s.warningSound);
    out.Text("ChimeType", ChimeTypeText(s.chimeType));
    out.Text("NotesPath", s.notesPath);
    out.YesNo("ConfigTool", s.configTool);
    out.Decimal("MemWarning", s.memWarning);
    // This and the icon size are stored as numbers, not text, and must be read back with
    // ReadNumber.
    out.Number("PerfTimer", s.perfTimer);
    out.Number("IconSize", static_cast<std::uint32_t>(s.iconSize));
    // Without the tool, values stored by an earlier save stay in the key untouched.
    if (perfToolExists) {
        out.Text("PerfDisplay", s.perfNumerical ? "Numerical" : "Graphical");
        out.Text("PerfType", s.perfUsage ? "Usage" : "Throttle");
        out.YesNo("AlwaysShowPerf", s.alwaysShowPerf);
    }
    out.Text("FolderTabs", FolderTabsText(s.folderTabs));
    out.Text("AutoSize", AutoSizeText(s.autoSize));
    out.YesNo("DClickGroup", s.dClickGroup);
    out.YesNo("HideGroups", s.hideGroups);
    out.YesNo("AutoHide", s.autoHide);
    out.Text("MainGroupName", s.mainGroupName);
    out.YesNo("ConfirmExit", s.confirmExit);
    out.YesNo("ReturnToTop", s.returnToTop);
    out.YesNo("NoteFirstLine", s.noteFirstLine);
    out.YesNo("DisableICache", s.disableICache);
    // Last: the check of what the item values now hold.
    out.Text(kItemCheckValue, ItemListCheck(EncodeItemList(storable)));
    // The system may keep the key in memory for many seconds: a change saved just before the
    // session ends would be lost.
    store.Flush();
}

}  // namespace app
