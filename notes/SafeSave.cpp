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
        files.Remove(temporary);
        return SaveResult::ReplaceFailed;
    }
    return SaveResult::Saved;
}

}  // namespace notes
