// Reading and writing the settings key: every value's reading rule and the order of the writes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/ValueStore.h"

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Reads the caption style alone; the bar's window template depends on it.
void ReadCaptionStyle(ValueStore& store, Settings& settings);

// Called once per stored item with its line, in list order; a missing line comes as "".
using ItemLineHandler = std::function<void(const std::string& line)>;

// The full read: every value over its default, the item lines handed to `createItem` as they are
// read, the run history appended to `runHistory`, and the saved places kept on the screen.
void ReadSettingsValues(ValueStore& store, Settings& settings, std::vector<std::string>& runHistory,
                        ScreenSize screen, const ItemLineHandler& createItem);

// The full write, in the key's fixed order, ended by one flush of the key. The performance tool's
// values are written only while that tool exists.
void WriteSettingsValues(ValueStore& store, const Settings& settings, const std::vector<std::string>& itemLines,
                         const std::vector<std::string>& runHistory, bool perfToolExists);

// More item lines than this are never read back: a damaged count must not stall the start.
constexpr long kMaxStoredItems = 10000;
// History values are tried from 0 to this number minus one.
constexpr int kRunHistorySlots = 100;
