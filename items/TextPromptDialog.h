// The one-line text prompt: parameters for a launch, a note's title, a group's name.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "kit/Dialog.h"

namespace items {

class TextPromptDialog : public kit::Dialog {
public:
    static constexpr std::size_t kMaxLength = 200;

    // An empty caption keeps the template's ("Run"); an empty initial text leaves the edit empty.
    explicit TextPromptDialog(std::string caption = {}, std::string initialText = {});

    const std::string& Text() const { return text_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(kit::DataExchange& dx) override;

private:
    std::string caption_;
    std::string text_;
};

// Shows the prompt modally; the typed text on OK, nothing on Cancel.
std::optional<std::string> PromptForText(HWND parent, const std::string& caption = {},
                                         const std::string& initialText = {});

}  // namespace items
