// The settings key HKEY_CURRENT_USER\Software\KOV Applications\KovDOK as a value store.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/ValueStore.h"
#include "kit/Handles.h"

namespace app {

class RegistryStore : public ValueStore {
public:
    static constexpr const char* kKeyClass = "KOV";
    enum class Opened { Ok, NoSoftware, NoProgramKey };
    // For reading; the program's key (or its parent) missing is NoProgramKey.
    Opened OpenForReading();

    enum class Created { Ok, SoftwareFailed, ProgramKeyFailed };
    // Creates the levels that are missing, each with the class "KOV".
    Created OpenForWriting();

    // After opening for reading: takes every value of the key in one pass, so that the reads that
    // follow are answered from memory (one registry call per stored value instead of one per name
    // asked for, present or not). False, with nothing kept, when the key could not be listed;
    // reads then go to the registry as before.
    bool ReadAllValues();

    bool IsOpen() const { return static_cast<bool>(key_); }
    void Close() {
        key_.reset();
        values_.clear();
        haveAll_ = false;
    }

    std::optional<std::uint32_t> ReadNumber(const std::string& name) override;
    bool WriteText(const std::string& name, const std::string& text) override;
    bool WriteNumber(const std::string& name, std::uint32_t value) override;
    void DeleteValue(const std::string& name) override;
    void Flush() override;

protected:
    std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) override;

private:
    struct Value {
        DWORD type = 0;
        std::vector<char> data;
    };
    // The value as the registry hands it over: the one kept from ReadAllValues, or else the one read
    // into `scratch`; null when it is not there.
    const Value* Query(const std::string& name, Value& scratch) const;

    kit::RegKey key_;
    std::map<std::string, Value> values_;  // by the name in lower case: the registry ignores case
    bool haveAll_ = false;
};

}  // namespace app
