/*
 * Runs notes::SaveReplacing against a folder held in memory, so that creation, writing, flushing
 * and replacing can each be made to fail on demand. The save receives the target's path and the
 * complete new bytes, and the folder's map then shows what it left behind. The failure tests check
 * that the previous bytes survive, that no second file remains and that no file is still open. The
 * last test covers the names by which leftovers of a save are recognised.
 */
#include "notes/SafeSave.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "notes/NotesFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A folder in memory whose operations can be made to fail: a write once `writeLimit` bytes of the
// new file are written (the bytes up to the limit do land), the flush, the replace, the creation.
class MemoryFolder : public notes::SaveFiles {
public:
    // Target and temporary file share this map, so a size of 1 after a save proves that no
    // temporary file stayed behind.
    std::map<std::string, Bytes> files;
    // The largest size_t means no limit. The limit counts the whole length of the new file, not
    // the bytes of one call.
    std::size_t writeLimit = static_cast<std::size_t>(-1);
    bool failCreate = false, failFlush = false, failReplace = false;
    bool open = false;

    std::string CreateBeside(const std::string& target) override {
        if (failCreate) return {};
        current_ = target + "~" + std::to_string(++made_);
        // The subscript alone creates an empty entry, so a save that fails before its first byte
        // still has a file to remove.
        files[current_];
        open = true;
        return current_;
    }
    std::size_t Write(const std::uint8_t* data, std::size_t size) override {
        Bytes& f = files.at(current_);
        // With a limit of 10, 8 bytes present and 5 offered, room is 2: two bytes land and 2 is
        // returned, and that short count is the only sign of failure. The comparison keeps the
        // unsigned subtraction from wrapping.
        const std::size_t room = writeLimit > f.size() ? writeLimit - f.size() : 0;
        const std::size_t n = std::min(size, room);
        f.insert(f.end(), data, data + n);
        return n;
    }
    bool FlushAndClose() override {
        // A failed flush leaves the file open, so the later check of `open` passes only if the
        // save goes on to call Abandon.
        if (failFlush) return false;
        open = false;
        return true;
    }
    void Abandon() override { open = false; }
    bool Replace(const std::string& from, const std::string& to) override {
        // Fails before either entry is touched, so both files still exist and the caller has to
        // remove the new one.
        if (failReplace) return false;
        files[to] = files.at(from);
        files.erase(from);
        return true;
    }
    void Remove(const std::string& path) override { files.erase(path); }

private:
    std::string current_;
    int made_ = 0;
};

const std::string kTarget = "C:\\data\\KOV_DOK.NOT";

Bytes NotesBytes(int count, std::size_t textSize) {
    std::vector<notes::NoteRecord> list(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each note repeats one letter, starting at 'a' and wrapping after 26 notes.
        list[static_cast<std::size_t>(i)].text = std::string(textSize, static_cast<char>('a' + i % 26));
        list[static_cast<std::size_t>(i)].title = "note " + std::to_string(i);
    }
    return notes::WriteNotesFile(list);
}

TEST(SafeSave, CompleteSaveReplacesTheOldFileAndLeavesNothingElse) {
    MemoryFolder folder;
    folder.files[kTarget] = NotesBytes(1, 3);
    const Bytes fresh = NotesBytes(3, 100);
    EXPECT_EQ(notes::SaveReplacing(folder, kTarget, fresh), notes::SaveResult::Saved);
    ASSERT_EQ(folder.files.size(), 1u);
    EXPECT_EQ(folder.files[kTarget], fresh);
    EXPECT_FALSE(folder.open);
}

TEST(SafeSave, FirstSaveMakesTheFile) {
    MemoryFolder folder;
    const Bytes empty = notes::WriteNotesFile({});
    EXPECT_EQ(notes::SaveReplacing(folder, kTarget, empty), notes::SaveResult::Saved);
    EXPECT_EQ(folder.files[kTarget], empty);
}

// The fault injection: the write fails at each byte of the new file in turn.
TEST(SafeSave, WriteFailingAtEveryBytePositionLeavesThePreviousFileWhole) {
    const Bytes previous = NotesBytes(2, 10);
    const Bytes fresh = NotesBytes(4, 20);
    // The loop stops short of fresh.size(), because a limit equal to the full size would let the
    // save succeed.
    for (std::size_t at = 0; at < fresh.size(); ++at) {
        MemoryFolder folder;
        folder.files[kTarget] = previous;
        folder.writeLimit = at;
        ASSERT_EQ(notes::SaveReplacing(folder, kTarget, fresh), notes::SaveResult::WriteFailed) << "at " << at;
        ASSERT_EQ(folder.files.size(), 1u) << "a temporary file left behind, failing at " << at;
        ASSERT_EQ(folder.files[kTarget], previous) << "at " << at;
        ASSERT_EQ(notes::ReadNotesFile(folder.files[kTarget].data(), folder.files[kTarget].size()).size(), 2u);
        EXPECT_FALSE(folder.open);
    }
}

// Files larger than one write go in pieces: a failure in a later piece is caught as well.
TEST(SafeSave, FailureInALaterPieceOfALargeFileIsCaught) {
    const Bytes previous = NotesBytes(1, 1);
    const Bytes fresh = NotesBytes(5, 60000);
    // Keeps the offsets below inside the file: 3 chunks plus 7 bytes must fall before its end for
    // the write to fail there.
    ASSERT_GT(fresh.size(), 4 * notes::kSaveChunk);
    // The limits sit one byte before, exactly at and one byte after the first chunk boundary, then
    // inside a later chunk and one byte short of the end.
    for (std::size_t at : {notes::kSaveChunk - 1, notes::kSaveChunk, notes::kSaveChunk + 1, 3 * notes::kSaveChunk + 7,
                           fresh.size() - 1}) {
        MemoryFolder folder;
        folder.files[kTarget] = previous;
        folder.writeLimit = at;
        EXPECT_EQ(notes::SaveReplacing(folder, kTarget, fresh), notes::SaveResult::WriteFailed) << "at " << at;
        EXPECT_EQ(folder.files.size(), 1u);
        EXPECT_EQ(folder.files[kTarget], previous);
    }
    // The same bytes without a limit must arrive whole, which shows that the pieces are joined in
    // order with none lost or repeated.
    MemoryFolder folder;
    EXPECT_EQ(notes::SaveReplacing(folder, kTarget, fresh), notes::SaveResult::Saved);
    EXPECT_EQ(folder.files[kTarget], fresh);
}

TEST(SafeSave, FailuresAfterTheWritesKeepThePreviousFile) {
    struct Case {
        const char* name;
        void (*fail)(MemoryFolder&);
        notes::SaveResult expected;
    };
    // A failed flush is expected to give the same result as a short write; creation and
    // replacement have results of their own.
    const Case cases[] = {
        {"create", [](MemoryFolder& f) { f.failCreate = true; }, notes::SaveResult::CannotCreate},
        {"flush", [](MemoryFolder& f) { f.failFlush = true; }, notes::SaveResult::WriteFailed},
        {"replace", [](MemoryFolder& f) { f.failReplace = true; }, notes::SaveResult::ReplaceFailed},
    };
    const Bytes previous = NotesBytes(2, 5);
    for (const Case& c : cases) {
        MemoryFolder folder;
        folder.files[kTarget] = previous;
        c.fail(folder);
        EXPECT_EQ(notes::SaveReplacing(folder, kTarget, NotesBytes(3, 5)), c.expected) << c.name;
        EXPECT_EQ(folder.files.size(), 1u) << c.name;
        EXPECT_EQ(folder.files[kTarget], previous) << c.name;
        EXPECT_FALSE(folder.open) << c.name;
    }
}

// Only the names a save's new file gets are taken for its leftovers.
TEST(SafeSave, LeftoverNamesAreExactlyTheNewFilesNames) {
    // Accepted are "kov", one to four hexadecimal digits and ".tmp", in upper or lower case.
    for (const char* name : {"kov1.tmp", "kovA2F.tmp", "kov1a2b.tmp", "KOVFFFF.TMP", "Kov0.Tmp"})
        EXPECT_TRUE(notes::IsSaveLeftoverName(name)) << name;
    // Near misses: no digit, five digits, a letter beyond F, and extra text before, within or
    // after the name. "kovdata.tmp" has four characters in the right place, but 't' is no
    // hexadecimal digit.
    for (const char* name : {"kov.tmp", "kov12345.tmp", "kovG1.tmp", "kov1.tmp.txt", "kov1.tm", "xkov1.tmp",
                             "kov 1.tmp", "kov1.txt", "KOV_DOK.NOT", "kovdata.tmp", "notes.tmp", ""})
        EXPECT_FALSE(notes::IsSaveLeftoverName(name)) << name;
}

}  // namespace
