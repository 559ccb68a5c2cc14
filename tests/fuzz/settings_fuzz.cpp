// The settings key as stored: any names and values (texts and numbers, item lines among them) are
// read without fault, into settings the bar can use.
#include <cstdlib>

#include "app/ItemLine.h"
#include "app/SettingsStore.h"
#include "FuzzInput.h"
#include "unit/MemoryStore.h"

// Each line "name=text" or "name#number" is one value of the key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryStore store;
    for (const std::string& line : fuzz::Lines(fuzz::AsRegistryText(data, size))) {
        const std::size_t text = line.find('='), number = line.find('#');
        if (text != std::string::npos && (number == std::string::npos || text < number))
            store.values[line.substr(0, text)] = line.substr(text + 1);
        else if (number != std::string::npos)
            store.values[line.substr(0, number)] =
                static_cast<std::uint32_t>(std::strtoul(line.c_str() + number + 1, nullptr, 0));
    }
    Settings settings(32, 32);
    ReadCaptionStyle(store, settings);
    std::vector<std::string> history;
    std::size_t lines = 0;
    ReadSettingsValues(store, settings, history, ScreenSize{1024, 768}, [&](const std::string& line) {
        ++lines;
        (void)ParseItemLine(line);
    });
    if (lines > static_cast<std::size_t>(kMaxStoredItems)) std::abort();
    if (history.size() > static_cast<std::size_t>(kRunHistorySlots)) std::abort();
    // What was read can be written back.
    MemoryStore out;
    WriteSettingsValues(out, settings, {}, history, true);
    return 0;
}
