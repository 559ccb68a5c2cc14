/*
 * Checks the warning about hot keys that collide with AltGr, which Windows treats as Ctrl+Alt.
 * FindAltGrClash asks a list of keyboard layouts whether the combination types a character and
 * returns the name of the layout that does; AltGrGuard adds a memory so that a warning is not
 * repeated. A fake layout list supplies the answers, so the results do not depend on the layouts
 * installed on the machine.
 */
#include "hotkeys/AltGrCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace hotkeys;

namespace {

// Layouts given as (name, keys that Ctrl+Alt turns into a character).
class FakeLayouts : public KeyboardLayouts {
public:
    explicit FakeLayouts(std::vector<std::pair<std::string, std::set<std::uint32_t>>> layouts)
        : layouts_(std::move(layouts)) {}
    std::size_t Count() const override { return layouts_.size(); }
    std::string Name(std::size_t i) const override { return layouts_.at(i).first; }
    // at() throws on an index outside Count(), so a search that runs too far fails the test.
    bool CtrlAltTypes(std::size_t i, std::uint32_t key) const override {
        return layouts_.at(i).second.count(key) != 0;
    }

private:
    std::vector<std::pair<std::string, std::set<std::uint32_t>>> layouts_;
};

const FakeLayouts kUsAndGerman({{"English (United States)", {}}, {"German (Germany)", {'Q', 'E', '2'}}});

TEST(AltGrCheckTest, OnlyCtrlAltWithoutShiftIsChecked) {
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl, 'Q', kUsAndGerman), "German (Germany)");
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl, 'R', kUsAndGerman), std::nullopt);
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl | kShift, 'Q', kUsAndGerman), std::nullopt);
    EXPECT_EQ(FindAltGrClash(kCtrl, 'Q', kUsAndGerman), std::nullopt);
    EXPECT_EQ(FindAltGrClash(kAlt, 'Q', kUsAndGerman), std::nullopt);
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl, 0, kUsAndGerman), std::nullopt);
}

TEST(AltGrCheckTest, NamesTheFirstClashingLayout) {
    const FakeLayouts layouts({{"A", {}}, {"Polish (Programmers)", {'A'}}, {"Norwegian", {'A'}}});
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl, 'A', layouts), "Polish (Programmers)");
    // With no layouts there is nothing to clash with.
    EXPECT_EQ(FindAltGrClash(kAlt | kCtrl, 'A', FakeLayouts({})), std::nullopt);
}

TEST(AltGrCheckTest, WarnsOncePerCombination) {
    // The guard carries state from call to call, so the order of these checks matters: the second
    // Q is silent only because the first one warned.
    AltGrGuard guard;
    EXPECT_EQ(guard.Check(kAlt | kCtrl, 'Q', kUsAndGerman), "German (Germany)");
    EXPECT_EQ(guard.Check(kAlt | kCtrl, 'Q', kUsAndGerman), std::nullopt);  // kept after the warning
    EXPECT_EQ(guard.Check(kAlt | kCtrl, 'E', kUsAndGerman), "German (Germany)");  // a new choice is checked
    EXPECT_EQ(guard.Check(kAlt | kCtrl, 'R', kUsAndGerman), std::nullopt);
}

// Looks for the parts that matter, so the wording around them can change.
TEST(AltGrCheckTest, WarningNamesLayoutAndHotKey) {
    const std::string text = AltGrWarningText("German (Germany)", "Alt+Ctrl+Q");
    EXPECT_NE(text.find("\"German (Germany)\""), std::string::npos);
    EXPECT_NE(text.find("Alt+Ctrl+Q"), std::string::npos);
    EXPECT_NE(text.find("Keep this hot key anyway?"), std::string::npos);
}

}  // namespace
