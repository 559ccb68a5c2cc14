// The settings key as stored: any names and values (texts and numbers, item lines among them) are
// read without fault, into settings the bar can use.
#include <cstdlib>

#include <unordered_map>
#include <variant>

#include "app/ItemLine.h"
#include "app/SettingsStore.h"
#include "FuzzInput.h"

namespace {

// The key in memory. Hashed rather than ordered: a stored count of 10 000 items has the reader
// look up 10 000 names, and the comparisons of an ordered map (each one seen by the fuzzer's
// hooks) made a run several times slower than the reading itself. A store that only takes the
// writes keeps nothing of them.
class FuzzStore : public app::ValueStore {
public:
    using Value = std::variant<std::string, std::uint32_t>;

    explicit FuzzStore(bool keepWrites) : keepWrites_(keepWrites) {}

    std::optional<std::uint32_t> ReadNumber(const std::string& name) override {
        const auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::uint32_t>(it->second)) return std::nullopt;
        return std::get<std::uint32_t>(it->second);
    }
    bool WriteText(const std::string& name, const std::string& text) override {
        if (keepWrites_) values[name] = text;
        return true;
    }
    bool WriteNumber(const std::string& name, std::uint32_t value) override {
        if (keepWrites_) values[name] = value;
        return true;
    }
    void DeleteValue(const std::string& name) override { values.erase(name); }
    void Flush() override {}

    std::unordered_map<std::string, Value> values;

protected:
    std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) override {
        const auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
        return std::get<std::string>(it->second).substr(0, capacity);  // as the registry's reader cuts
    }

private:
    bool keepWrites_;
};

}  // namespace

// Each line "name=text" or "name#number" is one value of the key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzStore store(true);
    for (const std::string& line : fuzz::Lines(fuzz::AsRegistryText(data, size))) {
        const std::size_t text = line.find('='), number = line.find('#');
        if (text != std::string::npos && (number == std::string::npos || text < number))
            store.values[line.substr(0, text)] = line.substr(text + 1);
        else if (number != std::string::npos)
            store.values[line.substr(0, number)] =
                static_cast<std::uint32_t>(std::strtoul(line.c_str() + number + 1, nullptr, 0));
    }
    app::Settings settings(32, 32);
    app::ReadCaptionStyle(store, settings);
    std::vector<std::string> history;
    std::size_t lines = 0;
    app::ReadSettingsValues(store, settings, history, app::ScreenSize{1024, 768}, [&](const std::string& line) {
        ++lines;
        (void)app::ParseItemLine(line);
    });
    if (lines > static_cast<std::size_t>(app::kMaxStoredItems)) std::abort();
    if (history.size() > static_cast<std::size_t>(app::kRunHistorySlots)) std::abort();
    // What was read can be written back.
    FuzzStore out(false);
    app::WriteSettingsValues(out, settings, {}, history, true);
    return 0;
}
