// The one-line text prompt: parameters for a launch, a note's title, a group's name.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kit/Dialog.h"

namespace dialogs {

// The refusal of a typed text, said before the prompt takes it; none when the text is taken.
using TextRefusal = std::function<std::optional<std::string>(std::string_view text)>;

class TextPromptDialog : public kit::Dialog {
public:
    static constexpr std::size_t kMaxLength = 200;

    // An empty caption keeps the template's ("Run"); an empty initial text leaves the edit empty.
    // A text that `refusal` refuses is said and left in the edit to be mended.
    explicit TextPromptDialog(std::string caption = {}, std::string initialText = {}, TextRefusal refusal = {});

    const std::string& Text() const { return text_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(kit::DataExchange& dx) override;

private:
    std::string caption_;
    std::string text_;
    TextRefusal refusal_;
};

// Shows the prompt modally; the typed text on OK, nothing on Cancel.
std::optional<std::string> PromptForText(HWND parent, const std::string& caption = {},
                                         const std::string& initialText = {}, TextRefusal refusal = {});

}  // namespace dialogs
