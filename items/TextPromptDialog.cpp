#include "items/TextPromptDialog.h"

#include "kit/DataExchange.h"
#include "resource.h"

namespace items {

TextPromptDialog::TextPromptDialog(std::string caption, std::string initialText)
    : kit::Dialog(IDD_TEXT_PROMPT), caption_(std::move(caption)), text_(std::move(initialText)) {}

bool TextPromptDialog::OnInitDialog() {
    if (!caption_.empty()) SetText(caption_);
    return kit::Dialog::OnInitDialog();
}

void TextPromptDialog::DoDataExchange(kit::DataExchange& dx) { dx.Text(IDC_PROMPT_TEXT, text_, kMaxLength); }

std::optional<std::string> PromptForText(HWND parent, const std::string& caption, const std::string& initialText) {
    TextPromptDialog dialog(caption, initialText);
    if (dialog.DoModal(parent) != IDOK) return std::nullopt;
    return dialog.Text();
}

}  // namespace items
