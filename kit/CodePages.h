// Text at the edges of the program. Inside, text is in the process's ANSI code page, which the
// manifest makes UTF-8 where Windows honours it and is the system's code page elsewhere. Wide
// names from the system and stored files come in and go out through these.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <string_view>

namespace kit {

// Wide text in the process's code page, and back.
std::string FromWide(std::wstring_view wide);
std::wstring ToWide(std::string_view text);
// A file name from the system: where the system code page cannot spell it, its short form.
std::string FileNameFromWide(const std::wstring& name);

// The system's code page for programs that do not speak UTF-8: what older files were written in.
UINT LegacyCodePage();

// Text in code page `codePage` as the program holds it.
std::string FromCodePage(std::string_view bytes, UINT codePage);

// Stored text as the program holds it: UTF-8 when it is well-formed UTF-8, else text written in
// the legacy code page before files were UTF-8.
std::string FromStoredText(std::string_view bytes);
// The program's text as stored files hold it: UTF-8.
std::string ToStoredText(std::string_view text);

// Dropped file `index` of a drop, asked for in wide characters: an ANSI drop list made by the
// system may hold only what the system code page can spell.
std::string DroppedFile(HDROP drop, UINT index);

// Text drawn and measured in wide characters: GDI's ANSI calls read the text in the code page of
// the font's character set, which need not be the process's.
SIZE TextSize(HDC dc, std::string_view text);
void TextAt(HDC dc, int x, int y, std::string_view text);
void TextClipped(HDC dc, int x, int y, const RECT& clip, std::string_view text);

}  // namespace kit
