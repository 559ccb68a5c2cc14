#include "app/SettingsPrefetch.h"

SettingsPrefetch::~SettingsPrefetch() { Wait(); }

void SettingsPrefetch::ReadNow() {
    opened_ = store_.OpenForReading();
    if (opened_ == RegistryStore::Opened::Ok) store_.ReadAllValues();
}

DWORD WINAPI SettingsPrefetch::Read(void* self) {
    static_cast<SettingsPrefetch*>(self)->ReadNow();
    return 0;
}

void SettingsPrefetch::Start() {
    Wait();
    started_ = true;
    thread_ = ::CreateThread(nullptr, 0, &SettingsPrefetch::Read, this, 0, nullptr);
    if (!thread_) ReadNow();
}

void SettingsPrefetch::Wait() {
    if (!thread_) return;
    ::WaitForSingleObject(thread_, INFINITE);
    ::CloseHandle(thread_);
    thread_ = nullptr;
}

RegistryStore& SettingsPrefetch::Store(RegistryStore::Opened& opened) {
    Wait();
    if (!started_ || (taken_ && !store_.IsOpen())) ReadNow();
    started_ = taken_ = true;
    opened = opened_;
    return store_;
}
