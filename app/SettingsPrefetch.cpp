#include "app/SettingsPrefetch.h"

namespace app {

namespace {
constexpr SIZE_T kStackBytes = 64 * 1024;
}  // namespace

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
    // A small stack: the values go to the heap, and a thread of the default size left megabytes of
    // private memory with the bar after it had ended.
    thread_ = ::CreateThread(nullptr, kStackBytes, &SettingsPrefetch::Read, this, STACK_SIZE_PARAM_IS_A_RESERVATION,
                             nullptr);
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

}  // namespace app
