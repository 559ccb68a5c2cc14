#include "dialogs/DialogTemplate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TemplateBytes.h"

namespace {

using dialogs::NameOrOrdinal;
using testbytes::TemplateBytes;

// A page with a font, a menu ordinal and a class name in its header, and items of every field form.
TemplateBytes SamplePage() {
    TemplateBytes t;
    t.Header(0x40 | 0x80000000u, 3).Ordinal(7).Text(u"PageClass").Text(u"Page title").Word(8).Text(u"MS Sans Serif");
    t.ItemHead(0x50010000, 10, 12, 60, 14, 1001).Ordinal(0x80).Text(u"&Push").Word(0);
    t.ItemHead(0x50800080, -4, 30, 100, 12, 1002).Ordinal(0x81).Text(u"").Word(0);
    // A custom class by name, an icon ordinal as title and two bytes of creation data.
    t.ItemHead(0x50000000, 0, 50, 20, 20, 1003).Text(u"KovCustom").Ordinal(1433).Word(2).Word(0xBEEF);
    return t;
}

TEST(DialogTemplateTest, WalksHeaderFontAndItemsOfEveryFieldForm) {
    const TemplateBytes page = SamplePage();
    const auto t = dialogs::ParseDialogTemplate(page.Bytes().data(), page.Size());
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->menu.kind, NameOrOrdinal::Kind::Ordinal);
    EXPECT_EQ(t->menu.ordinal, 7);
    EXPECT_EQ(t->windowClass.text, "PageClass");
    EXPECT_EQ(t->title, "Page title");
    EXPECT_TRUE(t->hasFont);
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->faceName, "MS Sans Serif");
    EXPECT_EQ(t->firstItemOffset % 4, 0u);
    ASSERT_EQ(t->items.size(), 3u);

    const auto& push = t->items[0];
    EXPECT_EQ(push.style, 0x50010000u);
    EXPECT_EQ(push.exStyle, 0x200u);
    EXPECT_EQ(push.x, 10);
    EXPECT_EQ(push.y, 12);
    EXPECT_EQ(push.width, 60);
    EXPECT_EQ(push.height, 14);
    EXPECT_EQ(push.id, 1001);
    EXPECT_EQ(dialogs::ItemClassName(push), "Button");
    EXPECT_EQ(dialogs::ItemTitle(push), "&Push");
    EXPECT_EQ(push.creationDataSize, 0);

    EXPECT_EQ(t->items[1].x, -4);  // positions are signed
    EXPECT_EQ(dialogs::ItemClassName(t->items[1]), "Edit");
    EXPECT_EQ(dialogs::ItemTitle(t->items[1]), "");

    const auto& custom = t->items[2];
    EXPECT_EQ(dialogs::ItemClassName(custom), "KovCustom");
    EXPECT_EQ(custom.title.kind, NameOrOrdinal::Kind::Ordinal);
    EXPECT_EQ(custom.title.ordinal, 1433);
    EXPECT_EQ(dialogs::ItemTitle(custom), "");  // an ordinal title gives an empty text
    EXPECT_EQ(custom.creationDataSize, 2);
    EXPECT_EQ(custom.creationDataOffset + 4, page.Size());
}

TEST(DialogTemplateTest, WithoutSetFontTheFirstItemFollowsTheTitleAligned) {
    TemplateBytes t;
    t.Header(0x80000000u, 1).Word(0).Word(0).Text(u"A");  // 18 + 2 + 2 + 4 = 26 bytes, item at 28
    t.ItemHead(0x50000000, 1, 2, 3, 4, 5).Ordinal(0x82).Text(u"Label").Word(0);
    const auto parsed = dialogs::ParseDialogTemplate(t.Bytes().data(), t.Size());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->hasFont);
    EXPECT_EQ(parsed->firstItemOffset, 28u);
    EXPECT_EQ(parsed->menu.kind, NameOrOrdinal::Kind::None);
    ASSERT_EQ(parsed->items.size(), 1u);
    EXPECT_EQ(dialogs::ItemClassName(parsed->items[0]), "Static");
    EXPECT_EQ(parsed->items[0].id, 5);
}

TEST(DialogTemplateTest, NarrowsWideCharactersByDroppingTheHighByte) {
    TemplateBytes t;
    t.Header(0, 0).Word(0).Word(0).Text(u"\u0141x\u00e9");
    const auto parsed = dialogs::ParseDialogTemplate(t.Bytes().data(), t.Size());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->title, std::string("\x41x\xe9"));
}

TEST(DialogTemplateTest, ClassOrdinalsMapByTheirLowBits) {
    const char* const expected[] = {"Button", "Edit", "Static", "Listbox", "Scrollbar", "Combobox"};
    for (std::uint16_t i = 0; i < 6; ++i) EXPECT_EQ(dialogs::PredefinedClassName(0x80 + i), expected[i]);
    EXPECT_EQ(dialogs::PredefinedClassName(0x86), "");
    EXPECT_EQ(dialogs::PredefinedClassName(0x8F), "");
    EXPECT_EQ(dialogs::PredefinedClassName(0x180), "");
    EXPECT_EQ(dialogs::PredefinedClassName(0x02), "");
}

// Every cut of a valid template short of its end is refused, and under the sanitizers nothing is read
// past the cut: each prefix is copied into a buffer of exactly its own size.
TEST(DialogTemplateTest, RefusesEveryTruncationWithoutReadingPastTheEnd) {
    const TemplateBytes page = SamplePage();
    for (std::size_t size = 0; size < page.Size(); ++size) {
        std::vector<std::uint8_t> prefix(page.Bytes().begin(), page.Bytes().begin() + static_cast<long>(size));
        const std::uint8_t* data = prefix.empty() ? nullptr : prefix.data();
        EXPECT_FALSE(dialogs::ParseDialogTemplate(data, size).has_value()) << "cut at " << size;
    }
}

struct HostileCase {
    const char* name;
    TemplateBytes bytes;
};

std::vector<HostileCase> HostileTemplates() {
    std::vector<HostileCase> cases;
    {
        TemplateBytes t;  // claims 40 items, holds one
        t.Header(0, 40).Word(0).Word(0).Text(u"");
        t.ItemHead(0x50000000, 0, 0, 10, 10, 1).Ordinal(0x80).Text(u"OK").Word(0);
        cases.push_back({"count beyond the data", t});
    }
    {
        TemplateBytes t;  // the largest count with no items at all
        t.Header(0, 0xFFFF).Word(0).Word(0).Text(u"");
        cases.push_back({"largest count, no items", t});
    }
    {
        TemplateBytes t;  // title runs to the end without its terminating zero
        t.Header(0, 0).Word(0).Word(0).Word('a').Word('b');
        cases.push_back({"unterminated title", t});
    }
    {
        TemplateBytes t;  // font face without terminator
        t.Header(0x40, 0).Word(0).Word(0).Text(u"").Word(8).Word('M').Word('S');
        cases.push_back({"unterminated face name", t});
    }
    {
        TemplateBytes t;  // item class name without terminator
        t.Header(0, 1).Word(0).Word(0).Text(u"");
        t.ItemHead(0, 0, 0, 10, 10, 1).Word('B').Word('u').Word('t');
        cases.push_back({"unterminated item class", t});
    }
    {
        TemplateBytes t;  // item title ordinal cut after its 0xFFFF
        t.Header(0, 1).Word(0).Word(0).Text(u"");
        t.ItemHead(0, 0, 0, 10, 10, 1).Ordinal(0x80).Word(0xFFFF);
        cases.push_back({"title ordinal cut", t});
    }
    {
        TemplateBytes t;  // creation data longer than what is left
        t.Header(0, 1).Word(0).Word(0).Text(u"");
        t.ItemHead(0, 0, 0, 10, 10, 1).Ordinal(0x80).Text(u"").Word(400).Word(1);
        cases.push_back({"creation data beyond the end", t});
    }
    {
        TemplateBytes t;  // the extended layout is not the one pages use
        t.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(0).Word(0).Word(0).Word(0).Word(0).Word(0);
        t.Word(0).Word(0).Text(u"");
        cases.push_back({"extended template", t});
    }
    return cases;
}

TEST(DialogTemplateTest, RefusesHostileTemplates) {
    for (const HostileCase& c : HostileTemplates()) {
        const std::vector<std::uint8_t> exact = c.bytes.Bytes();  // exactly sized, so ASan sees any overrun
        EXPECT_FALSE(dialogs::ParseDialogTemplate(exact.data(), exact.size()).has_value()) << c.name;
    }
}

TEST(DialogTemplateTest, LastItemNeedsNoPaddingAfterIt) {
    TemplateBytes t;
    t.Header(0, 2).Word(0).Word(0).Text(u"");
    t.ItemHead(0, 0, 0, 10, 10, 1).Ordinal(0x80).Text(u"A").Word(0);
    t.ItemHead(0, 0, 0, 10, 10, 2).Ordinal(0x80).Text(u"BC").Word(0);  // ends on a 2-byte boundary
    ASSERT_NE(t.Size() % 4, 0u);
    const auto parsed = dialogs::ParseDialogTemplate(t.Bytes().data(), t.Size());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->items.size(), 2u);
    EXPECT_EQ(dialogs::ItemTitle(parsed->items[1]), "BC");
}

}  // namespace
