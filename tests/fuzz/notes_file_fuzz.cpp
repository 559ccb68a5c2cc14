// The notes file: any file is read without a read past it into notes the edit fields can hold, and
// what was read, written and read again is the same notes (a text over the writer's limit is cut to
// it, a note without a title gets an empty one); writing those again gives the same bytes.
#include <vector>

#include "FuzzInput.h"
#include "notes/NotesFile.h"

namespace {

bool ZeroFree(const std::string& text) { return text.find('\0') == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly `size` bytes, so the sanitizer sees any read past the end.
    const std::vector<std::uint8_t> file(data, data + size);
    const std::vector<notes::NoteRecord> read = notes::ReadNotesFile(file.data(), file.size());
    // Every record takes at least its rectangle, font and text length from the file.
    if (read.size() > size / (16 + notes::kFontBytes + 4)) fuzz::Fail("more notes than the file holds");
    for (const notes::NoteRecord& n : read) {
        if (n.text.size() > notes::kMaxStoredText || !ZeroFree(n.text))
            fuzz::Fail("a text the edit field cannot hold");
        if (n.title && (n.title->size() > notes::kMaxTitle || !ZeroFree(*n.title)))
            fuzz::Fail("a title past its field");
    }

    const std::vector<std::uint8_t> written = notes::WriteNotesFile(read);
    const std::vector<notes::NoteRecord> again = notes::ReadNotesFile(written.data(), written.size());
    if (again.size() != read.size()) fuzz::Fail("notes lost in a round trip");
    for (std::size_t i = 0; i < read.size(); ++i) {
        const notes::NoteRecord &a = read[i], &b = again[i];
        if (!(a.normal == b.normal) || a.font != b.font || a.minimized != b.minimized)
            fuzz::Fail("place, font or state changed in a round trip");
        if (b.text != a.text.substr(0, notes::kMaxNoteText)) fuzz::Fail("text changed in a round trip");
        if (!b.title || *b.title != a.title.value_or("")) fuzz::Fail("title changed in a round trip");
    }
    if (notes::WriteNotesFile(again) != written) fuzz::Fail("a second write differs");
    return 0;
}
