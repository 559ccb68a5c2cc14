/*
 * Saves bytes through a temporary file that takes the target's place only as the last step, and
 * recognises the names such files bear. SaveReplacing drives the SaveFiles calls in a fixed order:
 * create, write in pieces, flush and close, replace. A failure after the creation removes the
 * temporary file, and the target is not named to any call between CreateBeside and Replace.
 */
#include "notes/SafeSave.h"

#include <algorithm>

namespace notes {

SaveResult SaveReplacing(SaveFiles& files, const std::string& target, const std::vector<std::uint8_t>& bytes) {
    const std::string temporary = files.CreateBeside(target);
    if (temporary.empty()) return SaveResult::CannotCreate;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t piece = std::min(kSaveChunk, bytes.size() - done);
        const std::size_t wrote = files.Write(bytes.data() + done, piece);
        if (wrote != piece) {
            files.Abandon();
            files.Remove(temporary);
            return SaveResult::WriteFailed;
        }
        done += piece;
    }
    if (!files.FlushAndClose()) {
        files.Abandon();
        files.Remove(temporary);
        return SaveResult::WriteFailed;
    }
    if (!files.Replace(temporary, target)) {
        // FlushAndClose has already closed the file, so only its removal is left.
        files.Remove(temporary);
        return SaveResult::ReplaceFailed;
    }
    return SaveResult::Saved;
}

bool IsSaveLeftoverName(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto is = [&](std::string_view part, std::size_t at) {
        for (std::size_t i = 0; i < part.size(); ++i)
            if (lower(name[at + i]) != part[i]) return false;
        return true;
    };
    // Lengths from 8 to 11 pass, which keeps every index used below inside the name. "KOV1A.tmp"
    // has 9 characters, so digits is 2 and ".tmp" must begin at index 5.
    if (name.size() < 3 + 1 + 4 || name.size() > 3 + 4 + 4) return false;
    const std::size_t digits = name.size() - 3 - 4;
    if (!is("kov", 0) || !is(".tmp", 3 + digits)) return false;
    for (std::size_t i = 3; i < 3 + digits; ++i) {
        const char c = lower(name[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace notes
