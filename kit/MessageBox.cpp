/*
 * Hands each message to the answerer when one is set, otherwise to the system's box; setting an
 * empty function brings the system's box back.
 */
#include "kit/MessageBox.h"

#include <utility>

namespace kit {

namespace {
MessageBoxAnswerer& Answerer() {
    static MessageBoxAnswerer answerer;
    return answerer;
}
}  // namespace

int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    if (Answerer()) return Answerer()(MessageBoxCall{owner, text, caption, type});
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace kit
