// Where the help opens: the help viewer with the .HLP file where both are there, else the HTML
// document beside the program at the context's anchor.
#pragma once
#include <string>

namespace shell {

constexpr const char* kHelpHtmlFile = "KOV_DOK.HTM";
constexpr const char* kHelpViewerFile = "KOV_DOK.HLP";

enum class HelpRoute { Viewer, Document, Missing };

HelpRoute ChooseHelpRoute(bool hlpFileThere, bool viewerThere, bool documentThere);

// "#context-N" of the help document.
std::string HelpAnchor(int context);

// A file: URL for a Windows path with the anchor, every character outside the unreserved set
// escaped (spaces, '#', '%', non-ASCII) so that the browser finds the file.
std::string HelpDocumentUrl(const std::string& documentPath, int context);

// A tiny page that sends the browser on to `url`: the shell drops the anchor of a file it opens,
// but a page can carry it.
std::string HelpRedirectPage(const std::string& url);

}  // namespace shell
