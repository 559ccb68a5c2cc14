// The help: the context F1 opens it at, set by the dialog that is up, and the one way it opens:
// the help viewer where it and the .HLP file are there, else the HTML document beside the program
// in the user's browser.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace shell {

class HelpRouter {
public:
    // Told when the shell could not open the document: its error number and the document's path.
    using OpenFailed = std::function<void(int error, const std::string& document)>;

    // `programDir` ends with a backslash; the help files are looked for there.
    HelpRouter(std::string programDir, OpenFailed openFailed);
    HelpRouter(const HelpRouter&) = delete;
    HelpRouter& operator=(const HelpRouter&) = delete;

    int Context() const { return context_; }
    void SetContext(int context) { context_ = context; }

    void Open(HWND owner, int context) const;
    // At the context of the dialog that is up (F1).
    void OpenAtContext(HWND owner) const { Open(owner, context_); }
    // The viewer's contents, or the document at its start page.
    void OpenContents(HWND owner) const;

private:
    std::string programDir_;
    OpenFailed openFailed_;
    int context_;
};

// Sets the help context for its lifetime (a dialog's) and puts back the one before.
class HelpGuard {
public:
    HelpGuard(HelpRouter& router, int context) : router_(router), previous_(router.Context()) {
        router_.SetContext(context);
    }
    ~HelpGuard() { router_.SetContext(previous_); }
    HelpGuard(const HelpGuard&) = delete;
    HelpGuard& operator=(const HelpGuard&) = delete;

private:
    HelpRouter& router_;
    int previous_;
};

}  // namespace shell
