// The 3-D controls library, when the system has it; loaded at run time so the program starts without it.
#pragma once
#include <windows.h>

#include "kit/Handles.h"

namespace kit {

class Ctl3d {
public:
    // Loads the library and registers the process; false ("registration failed") when it is absent.
    bool Register(HINSTANCE instance);
    void AutoSubclass(HINSTANCE instance);
    void ColorChange();
    void Unregister(HINSTANCE instance);
    bool Registered() const { return registered_; }

private:
    FARPROC Function(const char* name) const;

    Library library_;
    bool registered_ = false;
};

}  // namespace kit
