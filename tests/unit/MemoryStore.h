// A value store in memory that remembers the order of its writes, for the settings suites.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/ValueStore.h"

class MemoryStore : public app::ValueStore {
public:
    using Value = std::variant<std::string, std::uint32_t>;

    std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) override {
        auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
        return std::get<std::string>(it->second).substr(0, capacity);  // as the registry's reader cuts
    }
    std::optional<std::uint32_t> ReadNumber(const std::string& name) override {
        auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::uint32_t>(it->second)) return std::nullopt;
        return std::get<std::uint32_t>(it->second);
    }
    bool WriteText(const std::string& name, const std::string& text) override {
        if (name == failOn) return false;
        if (Stopped()) return true;
        log.push_back(name);
        values[name] = text;
        return true;
    }
    bool WriteNumber(const std::string& name, std::uint32_t value) override {
        if (name == failOn) return false;
        if (Stopped()) return true;
        log.push_back(name + " (number)");
        values[name] = value;
        return true;
    }
    void DeleteValue(const std::string& name) override {
        if (Stopped()) return;
        if (values.erase(name)) log.push_back("delete " + name);
    }
    void Flush() override { log.push_back("flush"); }

    std::string Text(const std::string& name) const { return std::get<std::string>(values.at(name)); }

    std::map<std::string, Value> values;
    std::vector<std::string> log;  // names in the order written, and "flush" where the key was flushed
    std::string failOn;            // a write of this name fails
    // A process killed after this many more writes (deletes count): the rest never reach the store.
    long writesLeft = -1;
    long writeCalls = 0;  // every write and delete asked for, of values there or not

private:
    bool Stopped() {
        ++writeCalls;
        if (writesLeft < 0) return false;
        if (writesLeft == 0) return true;
        --writesLeft;
        return false;
    }
};
