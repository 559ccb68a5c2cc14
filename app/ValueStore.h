// Named values of the settings key. The registry is one such store; tests use others.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

class ValueStore {
public:
    // Stored texts are read through a buffer of this size unless the caller needs more.
    static constexpr std::size_t kTextReadCapacity = 500;

    virtual ~ValueStore() = default;
    // At most `capacity` characters of the text; none when the value is missing or cannot be read.
    std::optional<std::string> ReadText(const std::string& name, std::size_t capacity = kTextReadCapacity) {
        return ReadTextUpTo(name, capacity);
    }
    virtual std::optional<std::uint32_t> ReadNumber(const std::string& name) = 0;
    // False when the value could not be written.
    virtual bool WriteText(const std::string& name, const std::string& text) = 0;
    virtual bool WriteNumber(const std::string& name, std::uint32_t value) = 0;
    // A value that is not there is fine.
    virtual void DeleteValue(const std::string& name) = 0;
    // Hands what was written to the disk now, so a change survives a session that ends at once.
    virtual void Flush() = 0;

protected:
    virtual std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) = 0;
};

}  // namespace app
