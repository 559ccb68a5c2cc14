/*
 * Lets ShellErrorText compose the bounded message from the optional name and string-table texts,
 * then shows it in a box without an owner.
 */
#include "items/ShellError.h"

#include <windows.h>

#include "items/ShellErrorText.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"

namespace items {

void ReportShellError(int error, const std::optional<std::string>& name) {
    std::optional<std::string_view> shown;
    if (name) shown = *name;
    const std::string text = ShellErrorText(error, shown, [](int id) { return kit::LoadText(static_cast<UINT>(id)); });
    kit::ShowMessage(nullptr, text, kShellErrorCaption, MB_OK);
}

}  // namespace items
