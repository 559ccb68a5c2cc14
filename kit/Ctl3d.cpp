/*
 * Each entry point is looked up by name at the moment of its call, so a missing library or export
 * turns that call into nothing. Register comes first, since it alone loads the library the others
 * search.
 */
#include "kit/Ctl3d.h"

namespace kit {

namespace {
using InstanceCall = BOOL(WINAPI*)(HINSTANCE);
using PlainCall = BOOL(WINAPI*)();
}  // namespace

FARPROC Ctl3d::Function(const char* name) const {
    return library_ ? ::GetProcAddress(library_.get(), name) : nullptr;
}

bool Ctl3d::Register(HINSTANCE instance) {
    // A later Register reuses the module already held.
    if (!library_) library_.reset(::LoadLibraryA("CTL3D32.DLL"));
    auto call = reinterpret_cast<InstanceCall>(reinterpret_cast<void*>(Function("Ctl3dRegister")));
    registered_ = call && call(instance);
    return registered_;
}

void Ctl3d::AutoSubclass(HINSTANCE instance) {
    if (auto call = reinterpret_cast<InstanceCall>(reinterpret_cast<void*>(Function("Ctl3dAutoSubclass")))) call(instance);
}

void Ctl3d::ColorChange() {
    if (auto call = reinterpret_cast<PlainCall>(reinterpret_cast<void*>(Function("Ctl3dColorChange")))) call();
}

void Ctl3d::Unregister(HINSTANCE instance) {
    if (auto call = reinterpret_cast<InstanceCall>(reinterpret_cast<void*>(Function("Ctl3dUnregister")))) call(instance);
    // The module stays loaded, so Register can follow again.
    registered_ = false;
}

}  // namespace kit
