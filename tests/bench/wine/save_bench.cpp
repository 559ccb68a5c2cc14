// What a save of a bar of many items costs beside the registry writes it cannot do without: the
// median of SaveAll(true, true) (notes, icon cache and settings key), of SaveAll(false, false) (the
// settings key alone), and of a bare loop of RegSetValueEx over the very names, types and data the
// save left in the key, alone and with the one RegFlushKey a save ends with. Alternate rounds on one
// running bar; run under Wine by scripts/bench-bar.sh, which prints the figures.
//   save_bench [ITEMS [ROUNDS]]   (defaults 500, 9)
#include <cstdio>
#include <cstdlib>

#include "BenchBar.h"
#include "kit/MessageBox.h"

namespace {

struct Value {
    std::string name;
    DWORD type = 0;
    std::vector<BYTE> data;
};

// Every value of the settings key, as the last save left it.
std::vector<Value> StoredValues(HKEY key) {
    std::vector<Value> values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        DWORD nameSize = sizeof name, type = 0, dataSize = 0;
        if (::RegEnumValueA(key, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS) break;
        Value v{std::string(name, nameSize), type, std::vector<BYTE>(dataSize + 1)};
        nameSize = sizeof name;
        DWORD got = dataSize + 1;
        if (::RegEnumValueA(key, i, name, &nameSize, nullptr, &type, v.data.data(), &got) != ERROR_SUCCESS) break;
        v.data.resize(got);
        values.push_back(std::move(v));
    }
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall& call) {
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    bench::Seed(bench::ManyItems(count));
    std::vector<double> full, settingsOnly, bare, bareFlush;
    std::size_t valueCount = 0;
    bool ok = false;
    bench::RunBar([&](app::BarApp& app) {
        bench::Repaint(app);
        // The first save of a session takes every icon's bits once; the rounds measure the saves after it.
        app.SaveAll(true, true);
        HKEY key = nullptr;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK", 0, KEY_ALL_ACCESS, &key) ==
            ERROR_SUCCESS) {
            const std::vector<Value> values = StoredValues(key);
            valueCount = values.size();
            ok = valueCount > static_cast<std::size_t>(count);
            for (int r = 0; ok && r < rounds; ++r) {
                double t = bench::NowMs();
                app.SaveAll(true, true);
                full.push_back(bench::NowMs() - t);
                t = bench::NowMs();
                app.SaveAll(false, false);
                settingsOnly.push_back(bench::NowMs() - t);
                t = bench::NowMs();
                for (const Value& v : values)
                    ok = ok && ::RegSetValueExA(key, v.name.c_str(), 0, v.type, v.data.data(),
                                                static_cast<DWORD>(v.data.size())) == ERROR_SUCCESS;
                bare.push_back(bench::NowMs() - t);
                ::RegFlushKey(key);
                bareFlush.push_back(bench::NowMs() - t);
            }
            ::RegCloseKey(key);
        }
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    });
    bench::DeleteSettingsKey();
    if (!ok) {
        std::fprintf(stderr, "the settings key was not saved or not written again\n");
        return 1;
    }
    // One line: items, values written, then the medians in ms.
    std::printf("%d %u %.2f %.2f %.2f %.2f\n", count, static_cast<unsigned>(valueCount), bench::Median(full),
                bench::Median(settingsOnly), bench::Median(bare), bench::Median(bareFlush));
    return 0;
}
