// Reading and writing the settings key: every value's reading rule and the order of the writes.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "app/ValueStore.h"

namespace app {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Reads the caption style alone; the bar's window template depends on it.
void ReadCaptionStyle(ValueStore& store, Settings& settings);

// Reads the bar's saved place, kept on the screen; read before the bar's window is made so it is
// made there.
void ReadBarPlace(ValueStore& store, Settings& settings, ScreenSize screen);

// Called once per stored item with its line, in list order; a missing line comes as "".
using ItemLineHandler = std::function<void(const std::string& line)>;

// What the read found wrong with the stored items, for the one message it is worth.
struct StoredItemsRead {
    long handedOver = 0;                // lines given to the item handler
    bool countDamaged = false;          // "NumApps" unreadable while item values are there
    bool fromWholeList = false;         // a save cut short: the items came from the whole list
    std::vector<std::string> tooLong;   // names of item values too long to be an item
    bool WorthSaying() const { return countDamaged || !tooLong.empty(); }
};

// The full read: every value over its default, the item lines handed to `createItem` as they are
// read, the run history appended to `runHistory`, and the saved places kept on the screen.
StoredItemsRead ReadSettingsValues(ValueStore& store, Settings& settings, std::vector<std::string>& runHistory,
                                   ScreenSize screen, const ItemLineHandler& createItem);

// The message for a read that found damage; empty when there is nothing to say.
std::string StoredItemsMessage(const StoredItemsRead& read);

// The full write, in the key's fixed order, ended by one flush of the key. The performance tool's
// values are written only while that tool exists.
void WriteSettingsValues(ValueStore& store, const Settings& settings, const std::vector<std::string>& itemLines,
                         const std::vector<std::string>& runHistory, bool perfToolExists);

// More item lines than this are never read back: a damaged count must not stall the start.
constexpr long kMaxStoredItems = 10000;
// Beside the item values: the whole item list in one value, written before them, and a check of the
// item values written after everything else. A save cut anywhere leaves either item values that
// match the check or the whole new list. Their names do not start with "APP", so a reader that takes
// every "APPn" value for an item line never mistakes them for one.
constexpr const char* kItemListValue = "ItemList";
constexpr const char* kItemCheckValue = "ItemCheck";
// The whole list as one text: each line as its length in decimal, a colon and its bytes.
std::string EncodeItemList(const std::vector<std::string>& lines);
// Nothing when the text is not such a list (or holds more than kMaxStoredItems lines).
std::optional<std::vector<std::string>> DecodeItemList(std::string_view text);
// The check of a list's text.
std::string ItemListCheck(std::string_view encoded);
// History values are tried from 0 to this number minus one.
constexpr int kRunHistorySlots = 100;

}  // namespace app
