// The Program Manager conversation's texts: replies cut and split, the "(Common)" rule, item
// lines parsed (hostile ones included) and the command texts, whose fields reach Program Manager
// whole or are not sent, so no field can end them.
#include "progman/ExportPlan.h"
#include "progman/ProgmanText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace progman;

namespace {
using Lines = std::vector<std::string>;
}

// Since CR and LF each end a line, a CR LF pair yields an empty line between them, and dropping
// empty lines removes it. That is why all three line-end styles give the same list.
TEST(ProgmanReply, LinesEndAtCrOrLfAndEmptyOnesAreDropped) {
    const Lines three = {"Accessories", "Games", "Main"};
    EXPECT_EQ(SplitLines("Accessories\r\nGames\r\nMain\r\n"), three);
    EXPECT_EQ(SplitLines("Accessories\nGames\nMain\n"), three);
    EXPECT_EQ(SplitLines("\r\n\r\nAccessories\r\rGames\n\nMain"), three);  // the last one has no line end
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_TRUE(SplitLines("\r\n\n\r").empty());
}

TEST(ProgmanReply, TextEndsAtTheFirstZeroAndAtTheBufferSize) {
    // A char array keeps the bytes after the embedded zero. The size passed below leaves out the
    // literal's own terminator, so the zero inside "Ga\0mes" is the one that ends the text.
    const char withZero[] = "Main\r\nGa\0mes\r\nHidden\r\n";
    EXPECT_EQ(SplitLines(ReplyText(withZero, sizeof withZero - 1)), (Lines{"Main", "Ga"}));

    std::string huge(20000, 'x');  // one 20 000-byte line, no zero anywhere
    const std::string cut = ReplyText(huge.data(), huge.size());
    // With no zero to stop at, the text is cut to kReplyCapacity even though the caller states a
    // larger size.
    EXPECT_EQ(cut.size(), kReplyCapacity);
    EXPECT_EQ(SplitLines(cut).at(0).size(), kReplyCapacity);

    // A null pointer gives an empty text whatever size comes with it.
    EXPECT_EQ(ReplyText(nullptr, 10), "");
}

// Only a "(Common)" at the very end of the listed name is removed, together with the blank before
// it, and only once.
TEST(ProgmanReply, CommonGroupsAreAskedForByTheirOwnName) {
    struct Case {
        const char* listed;
        const char* asked;
    } cases[] = {
        {"Main (Common)", "Main"},
        {"Accessories (Common)", "Accessories"},
        {"Games", "Games"},
        {"(Common) Tools", "(Common) Tools"},        // starts with it: unchanged
        {"A (Common) B (Common)", "A (Common) B"},   // the last one counts
    };
    for (const Case& c : cases) EXPECT_EQ(ContentsRequestName(c.listed), c.asked) << c.listed;
}

TEST(ProgmanItemLine, ProgramManagersShapeGivesEveryField) {
    // The icon index is the seventh field, the third number after the icon file: 8,8,3 gives 3.
    // The numbers after it are not read into any field checked here.
    const std::string line = "\"NotePad\",\"NOTEPAD.EXE README.TXT\",C:\\WORK,NOTEPAD.EXE,8,8,3,0,1";
    const ProgmanItemLine item = ParseProgmanItemLine(line);
    EXPECT_EQ(item.title, "NotePad");
    EXPECT_EQ(item.command, "NOTEPAD.EXE README.TXT");
    EXPECT_EQ(item.directory, "C:\\WORK");
    EXPECT_EQ(item.iconFile, "NOTEPAD.EXE");
    EXPECT_EQ(item.iconIndex, 3);
    EXPECT_EQ(item.wholeLine, line);

    // Adjacent commas give empty fields without shifting the later ones, and the index may be the
    // last thing on the line.
    const ProgmanItemLine empties = ParseProgmanItemLine("\"Calc\",\"CALC\",,,0,0,12");
    EXPECT_EQ(empties.command, "CALC");
    EXPECT_EQ(empties.directory, "");
    EXPECT_EQ(empties.iconFile, "");
    EXPECT_EQ(empties.iconIndex, 12);
}

TEST(ProgmanItemLine, HostileLinesStayInsideTheLine) {
    // A quoted field ends at a quote followed by a comma, not at a quote alone, so a final "C"
    // without a comma keeps its closing quote. The first character is dropped without being
    // compared with a quote, which turns "no quotes" into "o quotes". Whatever the line runs out
    // before reaching stays empty or 0.
    struct Case {
        // These are std::string because one case has zero bytes inside its fields. That case gives
        // its length, 21, since construction from a plain literal would stop at the first zero.
        std::string line;
        std::string title;
        std::string command;
        std::string directory;
        int iconIndex;
    } cases[] = {
        {"", "", "", "", 0},
        {"x", "", "", "", 0},
        {"no quotes, no shape at all", "o quotes, no shape at all", "", "", 0},
        {"\"unterminated title", "unterminated title", "", "", 0},
        {"\"T\",\"unterminated command", "T", "unterminated command", "", 0},
        {"\"T\",\"C\"", "T", "C\"", "", 0},               // ends after the command's quote
        {"\"T\",\"C\",D", "T", "C", "D", 0},             // no icon fields
        {"\"T\",\"C\",D,I,1,2", "T", "C", "D", 0},       // no icon index
        {"\"T\",\"C\",D,I,1,2,-7", "T", "C", "D", -7},
        {"\"T\",", "T", "", "", 0},                      // stops right after the title
        {std::string("\"A\0B\",\"C\0D\",E,F,1,2,5", 21), std::string("A\0B", 3), std::string("C\0D", 3), "E", 5},
    };
    for (const Case& c : cases) {
        const ProgmanItemLine item = ParseProgmanItemLine(c.line);
        EXPECT_EQ(item.title, c.title) << c.line;
        EXPECT_EQ(item.command, c.command) << c.line;
        EXPECT_EQ(item.directory, c.directory) << c.line;
        EXPECT_EQ(item.iconIndex, c.iconIndex) << c.line;
        EXPECT_EQ(item.wholeLine, c.line);
    }

    // 20 000 bytes of a field that never ends: the title is the rest of the line, nothing more.
    const std::string long_line = "\"" + std::string(19999, 'q');
    const ProgmanItemLine item = ParseProgmanItemLine(long_line);
    // The line has 20 000 bytes, and the opening quote is not part of the title, which leaves 19
    // 999.
    EXPECT_EQ(item.title.size(), 19999u);
    EXPECT_EQ(item.command, "");
    EXPECT_EQ(item.iconFile, "");
}

TEST(ProgmanGroupContents, TheHeaderIsSkipped) {
    // The first line is taken as the group's header even when it is the only one, so it never
    // becomes an item.
    EXPECT_TRUE(ParseGroupContents("\"Accessories\",C:\\WINDOWS\\ACCESSOR.GRP,7,0\r\n").empty());
    EXPECT_TRUE(ParseGroupContents("").empty());
    // The header and first item end in CR LF and the last item in LF alone; both endings must
    // separate items.
    const auto items = ParseGroupContents(
        "\"Accessories\",ACC.GRP,2\r\n\"Write\",\"WRITE.EXE\",,WRITE.EXE,0,0,0\r\n\"Calc\",\"CALC.EXE\",,,0,0,1\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].title, "Write");
    EXPECT_EQ(items[1].title, "Calc");
    EXPECT_EQ(items[1].iconIndex, 1);
}

// A reply as long as the buffer was cut there: the line it ends in is no item unless it ended.
TEST(ProgmanGroupContents, TheLineACutReplyEndsInIsDropped) {
    const std::string head = "\"Many\",MANY.GRP,0,0\r\n";
    const std::string item = "\"Calc\",\"C:\\TOOLS\\CALC.EXE\",C:\\TOOLS,,0,0,0";
    std::string full = head;
    while (full.size() < kReplyCapacity) full += item + "\r\n";
    const std::string cut = full.substr(0, kReplyCapacity);
    // Each item takes its own length plus 2 bytes for CR LF, so the division counts the items that
    // lie complete behind the header. The remainder is the piece of the line that was cut.
    const std::size_t whole = (cut.size() - head.size()) / (item.size() + 2);
    // If the capacity happened to fall right after a line end, nothing would be cut and the next
    // check would prove nothing. Should this fail, the length of `item` needs changing.
    ASSERT_NE(cut.back(), '\n');
    EXPECT_EQ(ParseGroupContents(cut).size(), whole);
    // Taking off the remainder leaves the header and exactly `whole` finished lines.
    const std::string ended = cut.substr(0, cut.size() - (cut.size() - head.size()) % (item.size() + 2));
    EXPECT_EQ(ParseGroupContents(ended).size(), whole);  // shorter than the buffer: every line counts
    // Removing the last CR LF must not cost an item: a missing line end means a cut only when the
    // reply fills the buffer.
    EXPECT_EQ(ParseGroupContents(ended.substr(0, ended.size() - 2)).size(), whole);  // nor its last line
}

namespace {
// Program Manager's own reading of a command's fields: one that starts with a quote runs to the
// next quote; any other runs to the next , ( ) [ ], without the blanks at its ends. Nothing when
// the text is not the one command `opcode` of that shape.
std::optional<std::vector<std::string>> PeerFields(std::string_view text, std::string_view opcode) {
    const std::string head = "[" + std::string(opcode) + "(";
    // substr clamps the length, so a text shorter than the head compares unequal and does not
    // throw.
    if (text.substr(0, head.size()) != head) return std::nullopt;
    std::size_t at = head.size();
    std::vector<std::string> fields;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    while (at < text.size() && text[at] != ')') {
        skipBlanks();
        std::size_t end;
        if (at < text.size() && text[at] == '"') {
            // Steps past the opening quote before searching, so the search finds the closing one
            // and `at` marks the start of the content. No escape for a quote exists in this
            // reading.
            end = text.find('"', ++at);
            if (end == std::string_view::npos) return std::nullopt;
            fields.emplace_back(text.substr(at, end - at));
            at = end + 1;
        } else {
            // A quote is not among the characters that end a bare field, so Say "hi" is read
            // whole. An empty field, as between two commas, ends where it starts and is stored as
            // an empty string.
            end = text.find_first_of(",()[]", at);
            if (end == std::string_view::npos) return std::nullopt;
            std::size_t last = end;
            while (last > at && text[last - 1] == ' ') --last;
            fields.emplace_back(text.substr(at, last - at));
            at = end;
        }
        skipBlanks();
        // After a field only a comma or the closing parenthesis may follow. Anything else, such as
        // text behind a closing quote, makes the whole command unreadable.
        if (at < text.size() && text[at] == ',') ++at;
        else if (at >= text.size() || text[at] != ')') return std::nullopt;
    }
    // The text must end right here, so a second command smuggled in behind the first gives no
    // result.
    if (text.substr(at) != ")]") return std::nullopt;
    return fields;
}
}  // namespace

// Each text either reaches Program Manager exactly as it is, quoted when it has no quote and bare
// when it has one, or is not sent at all: never split, cut or changed, never a second command.
TEST(ProgmanCommands, FieldsArriveExactlyOrNotAtAll) {
    // Text without a quote is sent in quotes, whatever else it holds. Text with a quote can only
    // go bare, so it must not start with a quote, have blanks at an end or contain , ( ) [ ]. For
    // example, q"q, fails because of its comma, while end" passes.
    const struct {
        const char* text;
        const char* sent;  // nullptr: cannot be carried
    } cases[] = {
        {"Tools", "\"Tools\""},
        {"", "\"\""},
        {"  spaced  ", "\"  spaced  \""},
        {"x)][ExitProgman(1)]", "\"x)][ExitProgman(1)]\""},
        {"a,b (c) [d]", "\"a,b (c) [d]\""},
        {"Say \"hi\"", "Say \"hi\""},
        {"\"C:\\my tools\\a b.txt\" -v", nullptr},  // a leading quote opens a quoted field
        {"C:\\A.EXE \"C:\\my tools\\a b.txt\" -v", "C:\\A.EXE \"C:\\my tools\\a b.txt\" -v"},
        {"end\"", "end\""},
        {"a\",1)][ExitProgman(1)][x(\"", nullptr},
        {"Both \"x\" (y)", nullptr},
        {"q\"q,", nullptr},
        {" lead\"", nullptr},
        {"trail\" ", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> field = CommandField(c.text);
        if (!c.sent) {
            // The refusal has to reach the group commands too: they return nothing rather than a
            // command with an altered name.
            EXPECT_FALSE(field) << c.text << " sent as " << field.value_or("");
            EXPECT_FALSE(CreateGroupCommand(c.text)) << c.text;
            EXPECT_FALSE(ShowGroupCommand(c.text)) << c.text;
            continue;
        }
        ASSERT_TRUE(field) << c.text;
        EXPECT_EQ(*field, c.sent);
        const auto create = CreateGroupCommand(c.text), show = ShowGroupCommand(c.text);
        // Stops the test here, because the lines below dereference both results.
        ASSERT_TRUE(create && show) << c.text;
        EXPECT_EQ(*create, "[CreateGroup(" + std::string(c.sent) + ",0)]");
        // Reading the command back must give the original text, not the quoted form, which shows
        // that the quoting is undone exactly on the other side.
        EXPECT_EQ(PeerFields(*create, "CreateGroup"), (std::vector<std::string>{c.text, "0"})) << *create;
        EXPECT_EQ(PeerFields(*show, "ShowGroup"), (std::vector<std::string>{c.text, "1", "0"})) << *show;
    }
}

TEST(ProgmanCommands, AddItemCarriesEveryFieldAsItIs) {
    app::BarItem item;
    item.path = "C:\\WINNT\\NOTEPAD.EXE";
    item.parameters = "README.TXT";
    item.title = "NotePad";
    item.iconFile = "C:\\WINNT\\NOTEPAD.EXE";
    item.iconIndex = 0;
    item.directory = "C:\\WINNT\\";
    // Path and parameters share the first field, joined by one blank. The icon index is a bare
    // number, the two fields after it stay empty, and a backslash before a closing quote is not
    // doubled.
    EXPECT_EQ(AddItemCommand(item).text,
              "[AddItem(\"C:\\WINNT\\NOTEPAD.EXE README.TXT\",\"NotePad\",\"C:\\WINNT\\NOTEPAD.EXE\",0,,,\"C:\\WINNT\\\")]");

    item.parameters.clear();  // no space after a bare path
    item.iconIndex = 12;
    item.title = "x)][ExitProgman(1)]";
    item.directory = "";
    EXPECT_EQ(AddItemCommand(item).text,
              "[AddItem(\"C:\\WINNT\\NOTEPAD.EXE\",\"x)][ExitProgman(1)]\",\"C:\\WINNT\\NOTEPAD.EXE\",12,,,\"\")]");

    // Quotes in the parameters and the title go bare, and come back whole.
    item.path = "C:\\TOOLS\\A.EXE";
    item.parameters = "\"C:\\my tools\\a b.txt\" -v";
    item.title = "Say \"hi\"";
    item.iconFile = "C:\\TOOLS\\A.EXE";
    item.iconIndex = 3;
    item.directory = "C:\\my tools\\";
    // The path alone has no quote, but the field is judged after joining: the quotes from the
    // parameters make the whole of it go bare. The icon file and directory have none and stay
    // quoted.
    const ItemCommand quoted = AddItemCommand(item);
    // An empty refusedField goes with a usable command; a refusal gives an empty text and the
    // field's name instead.
    EXPECT_EQ(quoted.refusedField, "");
    EXPECT_EQ(quoted.text, "[AddItem(C:\\TOOLS\\A.EXE \"C:\\my tools\\a b.txt\" -v,Say \"hi\",\"C:\\TOOLS\\A.EXE\",3,,,"
                           "\"C:\\my tools\\\")]");
    EXPECT_EQ(PeerFields(quoted.text, "AddItem"),
              (std::vector<std::string>{item.path + " " + item.parameters, item.title, item.iconFile, "3", "", "",
                                        item.directory}));

    // A field that needs both forms: no command, and the field is named.
    const struct {
        // Each function spoils one field of a fresh copy of the valid item, so the refusal can
        // only come from the field named beside it.
        void (*spoil)(app::BarItem&);
        const char* field;
    } spoilt[] = {
        {[](app::BarItem& i) { i.parameters = "\"a b\" (c)"; }, "Application Path and Command Line Parameters"},
        {[](app::BarItem& i) { i.title = "Say \"hi\", then go"; }, "Icon Title"},
        {[](app::BarItem& i) { i.iconFile = "\"C:\\ICONS.DLL\""; }, "Icon File"},
        {[](app::BarItem& i) { i.directory = "C:\\[\"x\"]\\"; }, "Startup Directory"},
    };
    for (const auto& s : spoilt) {
        app::BarItem bad = item;
        s.spoil(bad);
        const ItemCommand refused = AddItemCommand(bad);
        EXPECT_EQ(refused.text, "") << s.field;
        EXPECT_EQ(refused.refusedField, s.field);
    }
}

namespace {
// Builds an item whose icon file is its own path. The directory is left as it is by default, which
// the expected commands below show as an empty quoted field.
app::BarItem Owned(const std::string& title, int group, const std::string& parameters = "") {
    app::BarItem item;
    item.path = "C:\\" + title + ".EXE";
    item.title = title;
    item.parameters = parameters;
    item.iconFile = item.path;
    item.owningGroup = group;
    return item;
}
}  // namespace

TEST(ProgmanExport, GroupThenItsItemsInBarOrder) {
    // Only an exact match of the owning group counts: with group 3 asked for, the items of groups
    // 0 and 4 are passed over, and A and B keep their order although another item lies between
    // them.
    const std::vector<app::BarItem> bar = {Owned("A", 3), Owned("Other", 0), Owned("B", 3, "-x"), Owned("Deeper", 4)};
    const ExportPlan plan = PlanExport("Tools", 3, bar);
    const std::vector<std::string> expected = {
        "[CreateGroup(\"Tools\",0)]",
        "[ShowGroup(\"Tools\",1,0)]",
        "[AddItem(\"C:\\A.EXE\",\"A\",\"C:\\A.EXE\",0,,,\"\")]",
        "[AddItem(\"C:\\B.EXE -x\",\"B\",\"C:\\B.EXE\",0,,,\"\")]",
    };
    EXPECT_EQ(plan.commands, expected);
    EXPECT_TRUE(plan.skippedTitles.empty());

    // A group that owns no items is still created and shown.
    const ExportPlan empty = PlanExport("Empty", 9, bar);
    EXPECT_EQ(empty.commands, (std::vector<std::string>{"[CreateGroup(\"Empty\",0)]", "[ShowGroup(\"Empty\",1,0)]"}));
}

TEST(ProgmanExport, ItemsPastTheCommandBufferAreLeftOutAndNamed) {
    // Commands of exactly the buffer's length and one more.
    const auto sized = [](const std::string& title, std::size_t commandLength) {
        app::BarItem item = Owned(title, 1);
        item.iconFile.clear();
        item.path = "P";
        // commandLength is the length added to a command with empty fields. For the title "Fits"
        // and 100, this gives 94 letters: 2 for "P" and the blank, 94 parameters and 4 for the
        // title make 100. The icon file is cleared above so that it adds nothing.
        item.parameters = std::string(commandLength - 2 - title.size(), 'p');  // "P" and the space
        return item;
    };
    // The length of everything that does not come from the item's texts: the brackets, quotes,
    // commas and the icon index of a default item.
    const std::size_t fixed = AddItemCommand(app::BarItem{}).text.size();
    const app::BarItem fits = sized("Fits", kCommandCapacity - fixed);
    const app::BarItem over = sized("Over", kCommandCapacity - fixed + 1);
    // Confirms the arithmetic first, so that a failure further down points to the plan and not to
    // the lengths.
    ASSERT_EQ(AddItemCommand(fits).text.size(), kCommandCapacity);
    ASSERT_EQ(AddItemCommand(over).text.size(), kCommandCapacity + 1);

    // A command of exactly kCommandCapacity is kept and one byte more is left out. The item behind
    // the long one must still be planned, so the four commands are the two for the group, "Fits"
    // and "After".
    const ExportPlan plan = PlanExport("G", 1, {fits, over, Owned("After", 1)});
    ASSERT_EQ(plan.commands.size(), 4u);
    EXPECT_NE(plan.commands[2].find("\"Fits\""), std::string::npos);
    EXPECT_NE(plan.commands[3].find("\"After\""), std::string::npos);
    EXPECT_EQ(plan.skippedTitles, std::vector<std::string>{"Over"});
    EXPECT_EQ(LeftOutText(plan),
              "These items were not exported.\n\nTheir command for Program Manager is longer than 2047 characters:\nOver");
}

TEST(ProgmanExport, ItemsWhoseFieldsCannotBeCarriedAreLeftOutAndNamedWithTheTooLongOnes) {
    app::BarItem both = Owned("Both", 1, "\"a b\" (c)");
    // A title with quotes but no separators can be carried bare, so the refusal comes from the
    // parameters, whose quotes stand beside parentheses.
    both.title = "Both \"x\"";
    app::BarItem tooLong = Owned("Long", 1, std::string(2100, 'p'));
    // The parameters of Q start with a quote, but the joined field starts with the path, so it can
    // be sent bare.
    const ExportPlan plan = PlanExport("G", 1, {Owned("A", 1), both, tooLong, Owned("Q", 1, "\"x y\"")});
    ASSERT_TRUE(plan.groupNameCarried);
    ASSERT_EQ(plan.commands.size(), 4u);
    EXPECT_EQ(plan.commands[3], "[AddItem(C:\\Q.EXE \"x y\",\"Q\",\"C:\\Q.EXE\",0,,,\"\")]");
    // A refused item is listed by title with the offending field in parentheses, and it is kept
    // apart from items that are merely too long.
    EXPECT_EQ(plan.notCarried, std::vector<std::string>{"Both \"x\" (Application Path and Command Line Parameters)"});
    EXPECT_EQ(plan.skippedTitles, std::vector<std::string>{"Long"});
    // With both kinds present, the heading appears once, followed by the refused fields and then
    // the long commands, each under its own reason.
    EXPECT_EQ(LeftOutText(plan),
              "These items were not exported.\n\n"
              "A field holds a quote with one of , ( ) [ ], or at its start, or with blanks at an end,\n"
              "which Program Manager's commands cannot carry whole:\n"
              "Both \"x\" (Application Path and Command Line Parameters)\n\n"
              "Their command for Program Manager is longer than 2047 characters:\nLong");

    // Without a group name that can be sent there is no group to add to, so the plan holds no
    // commands at all. Its items are not reported as left out either, so a caller has to look at
    // groupNameCarried to notice.
    const ExportPlan named = PlanExport("Say \"(hi)\"", 1, {Owned("A", 1)});
    EXPECT_FALSE(named.groupNameCarried);
    EXPECT_TRUE(named.commands.empty());
    EXPECT_FALSE(named.LeftOutAny());
}
