/*
 * Decides how the help opens and builds the text that leads there, without touching files or
 * windows: the route from three yes-or-no answers, the URL from a path and a context, and the page
 * from that URL.
 */
#include "shell/HelpTarget.h"

#include <cstdio>

namespace shell {

HelpRoute ChooseHelpRoute(bool hlpFileThere, bool viewerThere, bool documentThere) {
    // Either one without the other is no use, so the choice falls to the document.
    if (hlpFileThere && viewerThere) return HelpRoute::Viewer;
    return documentThere ? HelpRoute::Document : HelpRoute::Missing;
}

std::string HelpAnchor(int context) { return "#context-" + std::to_string(context); }

std::string HelpDocumentUrl(const std::string& documentPath, int context) {
    std::string url = "file:///";
    for (const char c : documentPath) {
        // Unsigned, because a byte of 0x80 or above could otherwise turn negative and print as
        // more than two hex digits.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~' || u == ':';
        if (c == '\\' || c == '/') {
            url += '/';
        } else if (unreserved) {
            url += c;
        } else {
            // Room for the percent sign, two digits and the null: a space becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", u);
            url += escaped;
        }
    }
    return url + HelpAnchor(context);
}

std::string HelpRedirectPage(const std::string& url) {
    // The URL is escaped already, so it holds no quote or angle bracket.
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1252\">\r\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" + url + "\">\r\n"
           "<title>KovDOK Help</title></head>\r\n<body><a href=\"" + url + "\">KovDOK Help</a></body></html>\r\n";
}

}  // namespace shell
