/*
 * Asks for one line of text in a modal dialog, letting the caller's function turn a typed text
 * down during the data exchange.
 */
#include "dialogs/TextPromptDialog.h"

#include "kit/DataExchange.h"
#include "resource.h"

namespace dialogs {

TextPromptDialog::TextPromptDialog(std::string caption, std::string initialText, TextRefusal refusal)
    : kit::Dialog(IDD_TEXT_PROMPT),
      caption_(std::move(caption)),
      text_(std::move(initialText)),
      refusal_(std::move(refusal)) {}

bool TextPromptDialog::OnInitDialog() {
    if (!caption_.empty()) SetText(caption_);
    return kit::Dialog::OnInitDialog();
}

void TextPromptDialog::DoDataExchange(kit::DataExchange& dx) {
    dx.Text(IDC_PROMPT_TEXT, text_, kMaxLength);
    // The refusal is asked only when saving and after the edit's own exchange succeeded. An empty
    // function must not be called, as std::function would throw.
    if (!dx.Saving() || dx.Failed() || !refusal_) return;
    if (const std::optional<std::string> refused = refusal_(text_)) dx.Refuse(IDC_PROMPT_TEXT, *refused);
}

std::optional<std::string> PromptForText(HWND parent, const std::string& caption, const std::string& initialText,
                                         TextRefusal refusal) {
    TextPromptDialog dialog(caption, initialText, std::move(refusal));
    // No value means the prompt was not confirmed; OK on an empty edit still gives a string.
    if (dialog.DoModal(parent) != IDOK) return std::nullopt;
    return dialog.Text();
}

}  // namespace dialogs
