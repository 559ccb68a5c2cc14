#include "kit/CodePages.h"

#include "base/Text.h"

namespace kit {

namespace {

std::wstring Widen(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wide = ::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring out(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), length, &out[0], wide);
    return out;
}

std::string Narrow(std::wstring_view wide, UINT codePage) {
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int bytes = ::WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), length, &out[0], bytes, nullptr, nullptr);
    return out;
}

}  // namespace

std::string FromWide(std::wstring_view wide) { return Narrow(wide, CP_ACP); }

std::wstring ToWide(std::string_view text) { return Widen(text, CP_ACP); }

std::string FileNameFromWide(const std::wstring& name) {
    if (::GetACP() != CP_UTF8 && !name.empty()) {
        // A name the system code page cannot spell is handed on by its short form, which it can.
        BOOL lossy = FALSE;
        ::WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, &lossy);
        if (lossy) {
            const DWORD needed = ::GetShortPathNameW(name.c_str(), nullptr, 0);
            std::wstring shortName(needed + 1, L'\0');
            const DWORD length = needed ? ::GetShortPathNameW(name.c_str(), &shortName[0], needed + 1) : 0;
            if (length > 0 && length <= needed) return Narrow(std::wstring_view(shortName.data(), length), CP_ACP);
        }
    }
    return Narrow(name, CP_ACP);
}

UINT LegacyCodePage() {
    char number[8] = {};
    if (!::GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, number, sizeof number)) return 1252;
    const long page = base::ReadDecimal(number);
    return page > 0 ? static_cast<UINT>(page) : 1252;
}

std::string FromCodePage(std::string_view bytes, UINT codePage) {
    if (codePage == ::GetACP() || base::IsAscii(bytes)) return std::string(bytes);
    return Narrow(Widen(bytes, codePage), CP_ACP);
}

std::string FromStoredText(std::string_view bytes) {
    return FromCodePage(bytes, base::IsUtf8(bytes) ? CP_UTF8 : LegacyCodePage());
}

std::string ToStoredText(std::string_view text) {
    if (::GetACP() == CP_UTF8 || base::IsAscii(text)) return std::string(text);
    return Narrow(Widen(text, CP_ACP), CP_UTF8);
}

std::string DroppedFile(HDROP drop, UINT index) {
    const UINT length = ::DragQueryFileW(drop, index, nullptr, 0);
    if (length == 0) return {};
    std::wstring name(length + 1, L'\0');
    name.resize(::DragQueryFileW(drop, index, &name[0], length + 1));
    return FileNameFromWide(name);
}

SIZE TextSize(HDC dc, std::string_view text) {
    const std::wstring wide = ToWide(text);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

void TextAt(HDC dc, int x, int y, std::string_view text) {
    const std::wstring wide = ToWide(text);
    ::TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void TextClipped(HDC dc, int x, int y, const RECT& clip, std::string_view text) {
    const std::wstring wide = ToWide(text);
    ::ExtTextOutW(dc, x, y, ETO_CLIPPED, &clip, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

}  // namespace kit
