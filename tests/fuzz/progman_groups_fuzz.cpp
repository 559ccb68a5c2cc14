// Program Manager's groups reply: any reply bytes are cut and split into names without a read past
// them; each name is asked for by a name it starts with, and proposed for import within the title
// column, without blanks around it.
#include "ProgmanReply.h"
#include "progman/ImportRules.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string& name : fuzz::ReadReply(data, size).lines) {
        const std::string asked = progman::ContentsRequestName(name);
        if (name.compare(0, asked.size(), asked) != 0) fuzz::Fail("a group asked for by another name");
        const std::string proposed = progman::ProposedGroupName(name);
        if (proposed.size() > progman::kTitleColumn) fuzz::Fail("a proposed name past the column");
        if (!proposed.empty() && (Blank(proposed.front()) || Blank(proposed.back())))
            fuzz::Fail("a proposed name with blanks around it");
    }
    return 0;
}
