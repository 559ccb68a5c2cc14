// The settings key HKEY_CURRENT_USER\Software\KOV Applications\KovDOK as a value store.
#pragma once
#include <windows.h>

#include "app/ValueStore.h"
#include "kit/Handles.h"

class RegistryStore : public ValueStore {
public:
    static constexpr const char* kKeyClass = "KOV";
    enum class Opened { Ok, NoSoftware, NoProgramKey };
    // For reading; the program's key (or its parent) missing is NoProgramKey.
    Opened OpenForReading();

    enum class Created { Ok, SoftwareFailed, ProgramKeyFailed };
    // Creates the levels that are missing, each with the class "KOV".
    Created OpenForWriting();

    bool IsOpen() const { return static_cast<bool>(key_); }
    void Close() { key_.reset(); }

    std::optional<std::uint32_t> ReadNumber(const std::string& name) override;
    bool WriteText(const std::string& name, const std::string& text) override;
    bool WriteNumber(const std::string& name, std::uint32_t value) override;
    void DeleteValue(const std::string& name) override;
    void Flush() override;

protected:
    std::optional<std::string> ReadTextUpTo(const std::string& name, std::size_t capacity) override;

private:
    kit::RegKey key_;
};
