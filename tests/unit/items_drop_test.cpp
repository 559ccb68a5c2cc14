#include "items/DropRules.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/ItemLine.h"

using namespace items;

struct ButtonDropCase {
    const char* button;
    bool preferences;
    ButtonDrop::Kind kind;
};

class ButtonDropTest : public ::testing::TestWithParam<ButtonDropCase> {};

TEST_P(ButtonDropTest, WhoTakesADroppedFile) {
    const ButtonDropCase c = GetParam();
    const ButtonDrop d = PlanButtonDrop(c.button, c.preferences, "C:\\DOCS\\A.TXT");
    EXPECT_EQ(d.kind, c.kind) << c.button;
    EXPECT_EQ(d.SetsIndicator(), c.kind != ButtonDrop::Ignore);
    if (c.kind == ButtonDrop::Print) {
        EXPECT_EQ(d.file, "C:\\DOCS\\A.TXT");
    }
    if (c.kind == ButtonDrop::Run) {
        EXPECT_EQ(d.start.commandLine, std::string(c.button) + " C:\\DOCS\\A.TXT");
        EXPECT_FALSE(d.start.applicationName.has_value());
        EXPECT_FALSE(d.start.currentDirectory.has_value());
        EXPECT_EQ(d.start.showCommand, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonDropTest,
                         ::testing::Values(ButtonDropCase{"KOVRUN", false, ButtonDrop::Ignore},
                                           ButtonDropCase{"KOVEXIT", false, ButtonDrop::Ignore},
                                           ButtonDropCase{"KOVNOTE", false, ButtonDrop::Ignore},
                                           ButtonDropCase{"KOVPERF", false, ButtonDrop::Ignore},
                                           ButtonDropCase{"KOVCONFIG", true, ButtonDrop::Ignore},
                                           ButtonDropCase{"KOVPRINT", false, ButtonDrop::Print},
                                           ButtonDropCase{"C:\\WINNT\\NOTEPAD.EXE", false, ButtonDrop::Run},
                                           ButtonDropCase{"KOVGROUP", false, ButtonDrop::Run},
                                           ButtonDropCase{"KOVDRIVE", false, ButtonDrop::Run}));

// The dropped name is one argument however many blanks it has, and a button path with a blank is
// the application name, so Windows never tries C:\PROGRAM.EXE first.
TEST(ButtonDropTest, DroppedNameIsOneArgumentOfTheButtonsProgram) {
    const ButtonDrop d = PlanButtonDrop("C:\\PROGRAM FILES\\EDIT.EXE", false, "C:\\MY DOCUMENTS\\A B.TXT");
    ASSERT_EQ(d.kind, ButtonDrop::Run);
    EXPECT_EQ(d.start.applicationName, "C:\\PROGRAM FILES\\EDIT.EXE");
    EXPECT_EQ(d.start.commandLine, "EDIT.EXE \"C:\\MY DOCUMENTS\\A B.TXT\"");
}

TEST(ButtonDropTest, CommandAndNameCapacities) {
    const std::string path = "C:\\E.EXE";  // 8 characters, then a blank
    EXPECT_EQ(PlanButtonDrop(path, false, std::string(494, 'f')).kind, ButtonDrop::Run);  // 503 in all
    EXPECT_EQ(PlanButtonDrop(std::string(9, 'p'), false, std::string(494, 'f')).kind, ButtonDrop::Refuse);
    EXPECT_EQ(PlanButtonDrop(std::string(3000, 'p'), false, "A.TXT").kind, ButtonDrop::Refuse);
    // A name beyond the drop buffer would be cut into another file's name.
    EXPECT_EQ(PlanButtonDrop(path, false, std::string(5000, 'f')).kind, ButtonDrop::Refuse);
    const ButtonDrop print = PlanButtonDrop("KOVPRINT", false, std::string(5000, 'f'));
    EXPECT_EQ(print.kind, ButtonDrop::ReportError);
    EXPECT_EQ(print.error, 2);
    EXPECT_EQ(PlanButtonDrop("KOVPRINT", false, std::string(499, 'f')).kind, ButtonDrop::Print);
}

namespace {

std::string Strings(int id) {
    return id == 2 ? "The file must have an extension to\nbe associated with an application." : "Error";
}

struct Finder {
    std::vector<std::string> asked;
    FoundProgram answer{31, {}};
    FindExecutableFn Fn() {
        return [this](std::string_view file) {
            asked.emplace_back(file);
            return answer;
        };
    }
};

}  // namespace

TEST(BarDropTest, ProgramBecomesAnItem) {
    Finder find;
    const BarDrop d = PlanBarDrop("C:\\TOOLS\\Edit.Exe", 3, find.Fn(), nullptr, Strings);
    ASSERT_EQ(d.kind, BarDrop::CreateItem);
    EXPECT_EQ(d.item.path, "C:\\TOOLS\\EDIT.EXE");
    EXPECT_EQ(d.item.directory, "C:\\TOOLS\\");
    EXPECT_EQ(d.item.title, "EDIT");
    EXPECT_EQ(d.item.iconFile, "C:\\TOOLS\\EDIT.EXE");
    EXPECT_EQ(d.item.iconIndex, 0);
    EXPECT_EQ(d.item.parameters, "");
    EXPECT_EQ(d.item.owningGroup, 3);
    EXPECT_TRUE(find.asked.empty());
}

TEST(BarDropTest, ProgramExtensions) {
    struct Case {
        const char* name;
        const char* directory;
        const char* title;
    } cases[] = {{"c:\\dos\\go.pif", "c:\\dos\\", "GO"}, {"Run.com", "", "RUN"},
                 {"D:\\A\\B\\make.cmd", "D:\\A\\B\\", "MAKE"}, {"x.exe.bak", "", "X"}};
    for (const Case& c : cases) {
        const BarDrop d = PlanBarDrop(c.name, 0, nullptr, nullptr, Strings);
        ASSERT_EQ(d.kind, BarDrop::CreateItem) << c.name;
        EXPECT_EQ(d.item.directory, c.directory);
        EXPECT_EQ(d.item.title, c.title);
    }
}

TEST(BarDropTest, NameWithoutExtensionShowsTheMessage) {
    Finder find;
    const BarDrop d = PlanBarDrop("C:\\TOOLS\\README", 0, find.Fn(), nullptr, Strings);
    EXPECT_EQ(d.kind, BarDrop::Message);
    EXPECT_EQ(d.text,
              "The file must have an extension to\nbe associated with an application.\n\nFileName : C:\\TOOLS\\README");
    EXPECT_TRUE(find.asked.empty());
}

TEST(BarDropTest, DocumentGoesThroughItsAssociation) {
    Finder find;
    find.answer = {42, "C:\\WINDOWS\\NOTEPAD.EXE"};
    BarDrop d = PlanBarDrop("C:\\DOCS\\Read.Me.txt", 1, find.Fn(), nullptr, Strings);
    ASSERT_EQ(d.kind, BarDrop::CreateItem);
    EXPECT_EQ(find.asked, std::vector<std::string>{"C:\\DOCS\\Read.Me.txt"});
    EXPECT_EQ(d.item.path, "C:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(d.item.directory, "C:\\WINDOWS\\");
    EXPECT_EQ(d.item.iconFile, "C:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(d.item.parameters, "C:\\DOCS\\Read.Me.txt");
    EXPECT_EQ(d.item.title, "Read.Me.txt");
    EXPECT_EQ(d.item.owningGroup, 1);

    find.answer = {42, "\"C:\\PROGRAM FILES\\WRITE.EXE\""};
    d = PlanBarDrop("C:\\MY DOCS\\A.TXT", 0, find.Fn(), nullptr, Strings);
    EXPECT_EQ(d.item.path, "C:\\PROGRAM FILES\\WRITE.EXE");
    EXPECT_EQ(d.item.parameters, "\"C:\\MY DOCS\\A.TXT\"");
}

TEST(BarDropTest, FailedLookupIsAShellError) {
    Finder find;
    // A lookup that says it succeeded but names no program is no association either: an item
    // without a path would start nothing.
    for (const FoundProgram& answer : {FoundProgram{31, {}}, FoundProgram{42, {}}, FoundProgram{42, " \"\" "}}) {
        find.answer = answer;
        const BarDrop d = PlanBarDrop("C:\\DOCS\\A.XYZ", 0, find.Fn(), nullptr, Strings);
        EXPECT_EQ(d.kind, BarDrop::ShellError) << answer.result << " " << answer.program;
        EXPECT_EQ(d.error, 31);
        EXPECT_EQ(d.name, "C:\\DOCS\\A.XYZ");
    }
}

TEST(BarDropTest, OverlongNameIsRefusedNotCut) {
    Finder find;
    const std::string name = "C:\\" + std::string(5000, 'a') + ".EXE";
    const BarDrop d = PlanBarDrop(name, 0, find.Fn(), nullptr, Strings);
    EXPECT_EQ(d.kind, BarDrop::ShellError);
    EXPECT_EQ(d.error, 3);
    EXPECT_TRUE(find.asked.empty());
}

// The bar writes a dropped program's path into three fields: every item it makes must come back
// from its stored line as it was made, and a name too long for that is refused, not cut.
TEST(BarDropTest, ItemLineOfADroppedProgramReadsBackWhole) {
    for (std::size_t length : {60u, 200u, 340u}) {
        const std::string name = "C:\\" + std::string(length - 9, 'd') + "\\B.EXE";
        const BarDrop d = PlanBarDrop(name, 2, nullptr, nullptr, Strings);
        ASSERT_EQ(d.kind, BarDrop::CreateItem) << length;
        app::BarItem made = d.item;
        app::CompleteItemFields(made);
        const std::string line = app::FormatItemLine(made, true);
        EXPECT_LE(line.size(), app::kItemLineCapacity);
        EXPECT_EQ(app::ParseItemLine(line), made) << length;
    }
    const BarDrop refused = PlanBarDrop("C:\\" + std::string(490, 'd') + "\\B.EXE", 0, nullptr, nullptr, Strings);
    EXPECT_EQ(refused.kind, BarDrop::ShellError);  // 499 characters, three times over: no line holds it
    EXPECT_EQ(refused.error, 3);
}

// A name with nothing after its last backslash gives no title, and the new button takes the
// program's name as one: the line is measured with that title, which can make it too long.
TEST(BarDropTest, ItemLineIsMeasuredWithTheTitleTheButtonGets) {
    Finder find;
    for (std::size_t length : {260u, 300u, 330u}) {
        find.answer = {42, "C:\\" + std::string(length, 'd') + "\\" + std::string(120, 'p') + ".EXE"};
        const BarDrop d = PlanBarDrop("C:\\DOCS.D\\", 0, find.Fn(), nullptr, Strings);
        if (length == 260u) {
            ASSERT_EQ(d.kind, BarDrop::CreateItem);
            app::BarItem made = d.item;
            app::CompleteItemFields(made);
            EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(made, true)), made);
        } else {
            EXPECT_EQ(d.kind, BarDrop::ShellError) << length;  // 300: fits only without the title
            EXPECT_EQ(d.error, 3);
        }
    }
}

// A comma ends a field of the item line: a name with one is stored in its short form, and refused
// with a message naming it when even that has one.
TEST(BarDropTest, NamesWithACommaAreStoredShortOrRefused) {
    const std::map<std::string, std::string> shortNames = {
        {"C:\\Program Files\\Foo, Inc\\foo.exe", "C:\\PROGRA~1\\FOOINC~1\\FOO.EXE"},
        {"C:\\Docs\\a, b.txt", "C:\\DOCS\\AB~1.TXT"},
        {"C:\\Viewers, Ltd\\view.exe", "C:\\VIEWER~1\\VIEW.EXE"},
        {"D:\\No, Short\\x.exe", "D:\\No, Short\\x.exe"},  // a volume without short names
    };
    std::vector<std::string> asked;
    const ShortPathFn shortPath = [&](std::string_view name) {
        asked.emplace_back(name);
        const auto it = shortNames.find(std::string(name));
        return it == shortNames.end() ? std::string() : it->second;
    };
    Finder find;
    find.answer = {42, "C:\\Viewers, Ltd\\view.exe"};

    BarDrop d = PlanBarDrop("C:\\Program Files\\Foo, Inc\\foo.exe", 0, nullptr, shortPath, Strings);
    ASSERT_EQ(d.kind, BarDrop::CreateItem);
    EXPECT_EQ(d.item.path, "C:\\PROGRA~1\\FOOINC~1\\FOO.EXE");
    EXPECT_EQ(d.item.directory, "C:\\PROGRA~1\\FOOINC~1\\");
    EXPECT_EQ(d.item.title, "FOO");
    app::BarItem made = d.item;
    app::CompleteItemFields(made);
    EXPECT_EQ(app::ParseItemLine(app::FormatItemLine(made, true)), made);

    // A document with a comma, opened by a program with one: both short.
    d = PlanBarDrop("C:\\Docs\\a, b.txt", 0, find.Fn(), shortPath, Strings);
    ASSERT_EQ(d.kind, BarDrop::CreateItem);
    EXPECT_EQ(d.item.path, "C:\\VIEWER~1\\VIEW.EXE");
    EXPECT_EQ(d.item.parameters, "C:\\DOCS\\AB~1.TXT");
    EXPECT_EQ(d.item.title, "AB~1.TXT");
    EXPECT_EQ(find.asked.back(), "C:\\DOCS\\AB~1.TXT");

    for (const char* unstorable : {"D:\\No, Short\\x.exe", "E:\\Gone, Away\\y.exe"}) {
        d = PlanBarDrop(unstorable, 0, nullptr, shortPath, Strings);
        EXPECT_EQ(d.kind, BarDrop::Message) << unstorable;
        EXPECT_EQ(d.text, CommaRefusalText(unstorable));
        EXPECT_NE(d.text.find(std::string("FileName : ") + unstorable), std::string::npos);
    }

    asked.clear();
    EXPECT_EQ(PlanBarDrop("C:\\TOOLS\\EDIT.EXE", 0, nullptr, shortPath, Strings).kind, BarDrop::CreateItem);
    EXPECT_TRUE(asked.empty());  // a name without a comma stays as it is
}
