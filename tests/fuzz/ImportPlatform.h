// The platform the import converts with, as the fuzz targets fake it: ASCII upper case, and a file
// association that answers as the system may.
#pragma once
#include <string>

#include "progman/ImportRules.h"

namespace fuzz {

// Nothing, one program for every document, the document itself, a program under a folder with
// blanks, one at the path's limit, one with a comma; `mode` picks the answer.
inline progman::ConversionPlatform ImportPlatform(unsigned mode) {
    progman::ConversionPlatform p;
    p.upper = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    };
    p.findExecutable = [mode](const std::string& document) -> std::optional<std::string> {
        switch (mode % 6) {
            case 0: return std::nullopt;
            case 1: return std::string("C:\\WINDOWS\\NOTEPAD.EXE");
            case 2: return document;
            case 3: return std::string("c:\\program files\\viewer\\view.exe");
            case 4: return "C:\\" + std::string(250, 'v') + ".EXE";
            default: return std::string("C:\\A,B\\X.EXE");
        }
    };
    return p;
}

}  // namespace fuzz
