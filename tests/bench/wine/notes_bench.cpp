// Open notes and the bar: writes a notes file of many notes for the start-up benchmark, and times a
// save of the settings key alone on a running bar of 200 items with those notes open and then with
// none; beside them the same save right after the notes came up, and bare registry writes then and
// without notes. Run under Wine by scripts/bench-startup.sh and scripts/bench-bar.sh, which print the figures.
//   notes_bench seed FOLDER COUNT    the notes file of FOLDER (ending in a backslash), COUNT notes
//   notes_bench save [NOTES [ROUNDS]]   (defaults 200, 21)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchBar.h"
#include "notes/NotesFile.h"

namespace {

// Cascaded over the screen, every fifth one minimized, each with a title and a few lines.
std::vector<notes::NoteRecord> ManyNotes(int count) {
    LOGFONTA font{};
    font.lfHeight = -13;
    font.lfWeight = FW_NORMAL;
    std::strcpy(font.lfFaceName, "Arial");
    std::vector<notes::NoteRecord> records;
    for (int n = 0; n < count; ++n) {
        notes::NoteRecord r;
        const int x = 40 + (n % 20) * 24, y = 180 + (n % 15) * 20;
        r.normal = notes::NoteRect{x, y, x + 200, y + 140};
        std::memcpy(r.font.data(), &font, notes::kFontBytes);
        r.text = "Note " + std::to_string(n) + "\r\nsecond line\r\nthird line";
        r.minimized = n % 5 == 4;
        r.title = "Bench note " + std::to_string(n);
        records.push_back(std::move(r));
    }
    return records;
}

bool WriteNotes(const std::string& folder, int count) {
    const std::vector<std::uint8_t> bytes = notes::WriteNotesFile(ManyNotes(count));
    const std::string path = folder + notes::kNotesFileName;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    ::CloseHandle(file);
    return ok;
}

// Runs the bar's messages until `done` or `ms` have passed; false on the deadline.
bool PumpUntil(const std::function<bool()>& done, double ms) {
    const double end = bench::NowMs() + ms;
    while (!done()) {
        if (bench::NowMs() > end) return false;
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(1);
    }
    return true;
}

// A bare loop of `count` registry writes into the settings key: what any save's writes cost at the moment.
double BareWrites(int count) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KovBench", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return -1;
    const double t = bench::NowMs();
    for (int i = 0; i < count; ++i)
        ::RegSetValueExA(key, ("V" + std::to_string(i)).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("value"), 6);
    const double ms = bench::NowMs() - t;
    ::RegCloseKey(key);
    return ms;
}

int MeasureSaves(int noteCount, int rounds) {
    bench::Seed(bench::ManyItems(200));
    if (!WriteNotes("C:\\kovdata\\", noteCount)) {
        std::fprintf(stderr, "the notes file could not be written\n");
        return 1;
    }
    std::vector<double> fresh, freshBare, settled, without, withoutBare;
    int opened = 0;
    bench::RunBar([&](app::BarApp& app) {
        const auto saves = [&](std::vector<double>& into, std::vector<double>* bare) {
            for (int r = 0; r < rounds; ++r) {
                const double t = bench::NowMs();
                app.SaveAll(false, false);
                into.push_back(bench::NowMs() - t);
                if (bare) bare->push_back(BareWrites(280));
            }
        };
        if (PumpUntil([&] { return !app.Notes().Restoring(); }, 60000)) {
            opened = static_cast<int>(app.Notes().Notes().size());
            // Right after the last note came up, then once the system has settled after their windows.
            saves(fresh, &freshBare);
            PumpUntil([] { return false; }, 5000);
            saves(settled, nullptr);
            app.Notes().CloseWindows();
            PumpUntil([] { return false; }, 1000);
            saves(without, &withoutBare);
        }
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    });
    ::DeleteFileA((std::string("C:\\kovdata\\") + notes::kNotesFileName).c_str());
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KovBench");
    bench::DeleteSettingsKey();
    if (opened < noteCount) {
        std::fprintf(stderr, "only %d of %d notes were restored\n", opened, noteCount);
        return 1;
    }
    // One line: the notes, then in ms (median, first and third quartile) the save 5 s after they came
    // up, the save without notes; then medians of the save right after they came up, and of 280 bare
    // registry writes then and without notes.
    const bench::Spread a = bench::Quartiles(settled), b = bench::Quartiles(without);
    std::printf("%d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", opened, a.median, a.q1, a.q3, b.median, b.q1,
                b.q3, bench::Median(fresh), bench::Median(freshBare), bench::Median(withoutBare));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::AnswerMessageBoxes();
    const std::string mode = argc > 1 ? argv[1] : "save";
    if (mode == "seed" && argc > 3) return WriteNotes(argv[2], std::atoi(argv[3])) ? 0 : 1;
    if (mode == "save")
        return MeasureSaves(argc > 2 ? std::atoi(argv[2]) : 200, argc > 3 ? std::atoi(argv[3]) : 21);
    std::fprintf(stderr, "usage: notes_bench seed FOLDER COUNT | notes_bench save [NOTES [ROUNDS]]\n");
    return 2;
}
