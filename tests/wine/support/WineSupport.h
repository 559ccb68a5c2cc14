// What the Wine tests share: message-box scripting, message pumping, registry clean-up.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <string>
#include <vector>

#include "kit/MessageBox.h"

namespace winetest {

// Removes HKCU\Software\KOV Applications with everything below it.
void DeleteSettingsKey();
// Removes `subKey` of `root` with everything below it.
void DeleteKeyTree(HKEY root, const std::string& subKey);

// How long a test waits for something that is bound to happen: long enough for a machine whose
// every core is busy, and only ever spent when the thing does not happen.
constexpr DWORD kWaitMs = 20000;

// Handles messages for `milliseconds`, or until `done` says so.
void PumpFor(DWORD milliseconds);
template <class Done>
bool PumpUntil(Done done, DWORD timeoutMs = kWaitMs) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start > timeoutMs) return false;
        PumpFor(10);
    }
    return true;
}

// Answers every message box while it lives: the queued answers first, then the first button
// of the box (OK, Yes, Abort ...). Records what was shown.
class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    void Queue(int answer) { answers_.push_back(answer); }
    const std::vector<kit::MessageBoxCall>& Calls() const { return calls_; }
    std::vector<std::string> Texts() const;

private:
    int Answer(const kit::MessageBoxCall& call);

    std::deque<int> answers_;
    std::vector<kit::MessageBoxCall> calls_;
};

// A drop as the shell hands it over: DROPFILES, then the names, each with its zero, and one more.
// The receiver's DragFinish frees it.
HDROP MakeDrop(const std::vector<std::string>& files);
// The same with wide names, as the shell of an NT system makes it; `files` are given in UTF-8.
HDROP MakeWideDrop(const std::vector<std::string>& files);
// UTF-8 text as wide characters, and back.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// Clicks a dialog's button as the user would (BN_CLICKED from the control).
void Click(HWND dialog, int id);

// %TEMP%\name\, made when it is missing: a folder of a test's own.
std::string TestFolder(const std::string& name);

// What an icon looks like: drawn at 32 by 32 on white and on black, so that the mask counts as well
// as the colours; the bitmap's bytes.
std::vector<std::uint8_t> IconPixels(HICON icon);

// Every line of a list box, in order.
// What a failed start's box adds after an empty line for the system's error `error`: its
// sentence without the line end, "%1" standing for `file`.
std::string SystemReason(unsigned long error, const std::string& file);

std::vector<std::string> ListBoxLines(HWND list);

}  // namespace winetest
