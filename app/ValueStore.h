// Named values of the settings key. The registry is one such store; tests use others.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class ValueStore {
public:
    virtual ~ValueStore() = default;
    // None when the value is missing or cannot be read.
    virtual std::optional<std::string> ReadText(const std::string& name) = 0;
    virtual std::optional<std::uint32_t> ReadNumber(const std::string& name) = 0;
    // False when the value could not be written.
    virtual bool WriteText(const std::string& name, const std::string& text) = 0;
    virtual bool WriteNumber(const std::string& name, std::uint32_t value) = 0;
    // A value that is not there is fine.
    virtual void DeleteValue(const std::string& name) = 0;
};
