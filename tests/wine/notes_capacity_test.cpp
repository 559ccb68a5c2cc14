// Notes ten times their fields on a running bar: a text typed into a note's edit field, a title
// typed into the title prompt and a record of the notes file. Each is cut or refused where its
// field ends, and after the bar has saved and started again the other notes are all there.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "kit/Dialog.h"
#include "notes/NoteBook.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "notes/NotesFile.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using notes::NoteRecord;

std::string DataDir() {
    const std::string dir = winetest::TestFolder("kovnotecap");
    ::DeleteFileA((dir + notes::kNotesFileName).c_str());
    return dir;
}

void Seed(const std::string& data) {
    winetest::DeleteSettingsKey();
    winetest::SeedBar({}, [&](app::Settings& s) {
        s.notesPath = data;
        s.clockTool = s.memoryTool = false;
    });
}

std::string Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return notes::DefaultNoteTitle(now.wYear, now.wMonth, now.wDay);
}

// Ten times what a note takes, in lines as a note holds them.
std::string LongText(const std::string& line) {
    std::string text;
    while (text.size() < 10 * notes::kMaxStoredText) text += line + "\r\n";
    return text;
}

// Each open note as "title|length of the edit field's text|the text a save takes".
std::vector<std::string> Described(app::BarApp& app) {
    std::vector<std::string> all;
    for (const auto& note : app.Notes().Notes())
        all.push_back(note->Title() + "|" + std::to_string(::GetWindowTextLengthA(note->EditField())) + "|" +
                      note->NoteText());
    return all;
}

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

NoteRecord Record(const std::string& text, const std::string& title, int left) {
    NoteRecord r;
    r.normal = {left, 100, left + 200, 300};
    LOGFONTA font{};
    font.lfHeight = 18;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    std::memcpy(r.font.data(), &font, sizeof font);
    r.text = text;
    r.title = title;
    return r;
}

}  // namespace

// A text of ten times the 64,999 characters the notes file takes, put into the edit field, and a
// title of ten times the prompt's 200: the text is saved cut, the title is refused and one that
// fits is taken and stored as its first 99 characters; the notes around them come back whole.
TEST(NotesCapacity, TextAndTitleTenTimesTheirFieldsAreCutOrRefusedAndTheOtherNotesSurvive) {
    const std::string data = DataDir();
    Seed(data);
    const std::string title(200, 'T');
    const std::string text = LongText("a line typed into a note that goes on and on");
    winetest::MessageBoxes boxes;
    std::vector<std::string> prompts;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        notes::NoteBook& book = app.Notes();
        notes::NoteWindow* first = book.NewNote(app.BarHandle());
        notes::NoteWindow* big = book.NewNote(app.BarHandle());
        notes::NoteWindow* last = book.NewNote(app.BarHandle());
        ASSERT_TRUE(first && big && last);
        first->SetNoteText("first note");
        ::SetWindowTextA(big->EditField(), text.c_str());
        last->SetNoteText("last note");
        kit::SetModalScript([&](kit::Dialog& d) {
            prompts.push_back(d.Text());
            d.SetItemText(IDC_PROMPT_TEXT, std::string(2000, 't'));
            winetest::Click(d.Handle(), IDOK);
            d.SetItemText(IDC_PROMPT_TEXT, title);
            winetest::Click(d.Handle(), IDOK);
        });
        big->SetNoteTitle();
        kit::SetModalScript(nullptr);
        EXPECT_EQ(big->Title(), title);
        EXPECT_EQ(big->Text(), title);
        EXPECT_EQ(big->NoteText().size(), notes::kMaxNoteText);
    }));
    EXPECT_EQ(prompts, std::vector<std::string>{"Enter Note's Title"});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter no more than 200 characters."});

    const std::vector<std::string> want = {Today() + "|10|first note",
                                           std::string(99, 'T') + "|64999|" + text.substr(0, notes::kMaxNoteText),
                                           Today() + "|9|last note"};
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(Described(app), want); }));
    EXPECT_EQ(boxes.Calls().size(), 1u);
    winetest::DeleteSettingsKey();
}

// A notes file whose middle record holds ten times the longest text a note takes, whole: the note
// comes back with its first 65,000 bytes, and the note after it is not lost.
TEST(NotesCapacity, ARecordTenTimesTheLongestTextKeepsTheNotesAfterIt) {
    const std::string data = DataDir();
    Seed(data);
    const std::vector<std::uint8_t> head = notes::WriteNotesFile({Record("before", "Before", 10)});
    const std::vector<std::uint8_t> tail = notes::WriteNotesFile({Record("after", "After", 500)});
    std::vector<std::uint8_t> file = notes::WriteNotesFile({Record("", "Huge", 250)});
    file.resize(file.size() - 4 - notes::kTitleField - 4);  // up to its text length
    const std::string huge = LongText("a line of a note made elsewhere");
    PutInt(file, static_cast<std::int32_t>(huge.size()));
    file.insert(file.end(), huge.begin(), huge.end());
    PutInt(file, 0);
    std::uint8_t hugeTitle[notes::kTitleField] = {'H', 'u', 'g', 'e'};
    file.insert(file.end(), hugeTitle, hugeTitle + notes::kTitleField);
    file.erase(file.begin(), file.begin() + 8);
    file.insert(file.begin(), head.begin(), head.end());
    file.insert(file.end(), tail.begin() + 8, tail.end());
    file[4] = 3;  // the count: three records
    const std::string path = data + notes::kNotesFileName;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));

    const std::string kept = huge.substr(0, notes::kMaxStoredText);
    const std::vector<std::string> want = {"Before|6|before", "Huge|65000|" + kept.substr(0, notes::kMaxNoteText),
                                           "After|5|after"};
    winetest::MessageBoxes boxes;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(Described(app), want); }));
    // Written back as the writer writes: the text cut to what the edit field hands over.
    const std::vector<std::string> again = {"Before|6|before", "Huge|64999|" + kept.substr(0, notes::kMaxNoteText),
                                            "After|5|after"};
    EXPECT_EQ(ReadWhole(path).size(), 8 + notes::RecordSize(6) + notes::RecordSize(64999) + notes::RecordSize(5));
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(Described(app), again); }));
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().text;
    winetest::DeleteSettingsKey();
}
