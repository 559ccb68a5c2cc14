// The settings key read on a worker thread while the main thread starts the display: most of the
// key's cost is one registry call per stored value, and the display's start leaves the process
// waiting long enough for all of them. The main thread takes the store when it first reads a
// setting; the items are still made there from what was read.
#pragma once
#include <windows.h>

#include "app/RegistryStore.h"

namespace app {

class SettingsPrefetch {
public:
    SettingsPrefetch() = default;
    ~SettingsPrefetch();
    SettingsPrefetch(const SettingsPrefetch&) = delete;
    SettingsPrefetch& operator=(const SettingsPrefetch&) = delete;

    // Opens the key and reads every value on the worker (here, when no thread can be made).
    void Start();
    // After the worker is done: the store, open and filled when `opened` is Ok. A store that is not
    // open when it is asked for again is read again here, as that reader needs the key as it is then.
    RegistryStore& Store(RegistryStore::Opened& opened);

private:
    static DWORD WINAPI Read(void* self);
    void ReadNow();
    void Wait();

    RegistryStore store_;
    RegistryStore::Opened opened_ = RegistryStore::Opened::NoProgramKey;
    HANDLE thread_ = nullptr;
    bool started_ = false, taken_ = false;
};

}  // namespace app
