// Find by typing: which items a typed text finds, best first. Pure: the find box only shows the
// result.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace items {

// `text` (UTF-8) as the finding compares it: lower case, Latin letters without their accents
// (é to e, Ł to l, ß to ss, Æ to ae), combining accents dropped, Greek and Cyrillic capitals to
// small letters; every other character, and bytes that are no UTF-8, as they are.
std::string FoldForFind(std::string_view text);

struct FindEntry {
    std::string title;
    std::string path;
    int key = 0;                    // low byte: the item's key character; 0 for none
    std::uint64_t lastStarted = 0;  // larger is more recent; 0: not started
};

// How well one typed word fits an entry; the entry's fit is that of its worst word.
enum class FindRank : int { None = 0, Anywhere = 1, WordStart = 2, TitleStart = 3 };

// The entries folded once, so that each keystroke only compares.
class FindIndex {
public:
    explicit FindIndex(std::vector<FindEntry> entries);

    // The entries that every word of `query` fits (words in any order, in the title, the path or
    // the key), best fit first, the most recently started first among equals, then in list order.
    // An empty query finds nothing.
    std::vector<std::size_t> Match(std::string_view query) const;
    FindRank RankOf(std::size_t entry, std::string_view query) const;

    const FindEntry& Entry(std::size_t i) const { return entries_[i]; }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Folded {
        std::string title, path;
        char key = 0;
    };
    FindRank RankWord(const Folded& f, std::string_view word) const;
    int Score(std::size_t entry, const std::vector<std::string>& words, int& sum) const;

    std::vector<FindEntry> entries_;
    std::vector<Folded> folded_;
};

}  // namespace items
