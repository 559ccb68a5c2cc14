/*
 * Ranks entries against typed words. Entries and query go through the same folding, so matching is
 * plain byte comparison from then on. The index folds title, path and key once when it is built. A
 * query is folded and split into words, each word gets a rank per entry, and the lowest rank
 * decides, with the rank sum and the last start breaking ties. Results are positions in the vector
 * the index was built from, so a caller can keep parallel data beside it.
 */
#include "items/FindMatch.h"

#include <algorithm>

namespace items {
namespace {

// U+00C0 to U+00FF and U+0100 to U+017F by their plain letter; '*' marks the few that become two
// letters, '#' a character that stays (the multiplication and division signs).
constexpr char kLatin1[] = "aaaaaa*ceeeeiiiidnooooo#ouuuuy**aaaaaa*ceeeeiiiidnooooo#ouuuuy*y";
constexpr char kLatinA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrssssssss"
    "ttttttuuuuuuuuuuuuwwyyyzzzzzzs";
// sizeof counts the closing zero as well: 64 + 1 and 128 + 1.
static_assert(sizeof kLatin1 == 65 && sizeof kLatinA == 129, "one letter per character of the two blocks");

const char* TwoLetters(std::uint32_t c) {
    switch (c) {
        case 0xC6: case 0xE6: return "ae";
        case 0xDE: case 0xFE: return "th";
        case 0xDF: return "ss";
        case 0x132: case 0x133: return "ij";
        case 0x152: case 0x153: return "oe";
        default: return nullptr;
    }
}

void Append(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at `text[i]` and its length; length 0 when the bytes there are no UTF-8.
std::uint32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = b(i);
    // 0xC0 and 0xC1 could only begin over-long forms, so two-byte leads start at 0xC2. A lead of
    // 0xF5 or more first lands in the three-byte case and is taken back on the next line.
    std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (lead >= 0xF5) n = 0;
    length = 0;
    if (n == 0 || i + n > text.size()) return 0;
    // Drops the length marker from the lead byte. For C3 A9, n is 2 and the mask 0x1F, which
    // leaves 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t c = lead & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Over-long forms and surrogates are no characters.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    length = n;
    return c;
}

void FoldOne(std::string& out, std::uint32_t c) {
    // Asked first, because the tables hold only a '*' for these characters and it would end up in
    // the output.
    if (const char* two = TwoLetters(c)) {
        out += two;
    } else if (c >= 0xC0 && c <= 0xFF && kLatin1[c - 0xC0] != '#') {
        out += kLatin1[c - 0xC0];
    } else if (c >= 0x100 && c <= 0x17F) {
        out += kLatinA[c - 0x100];
    } else if (c >= 0x300 && c <= 0x36F) {
        // A combining accent: the letter before it stands alone.
    } else if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
        Append(out, c + 0x20);
    } else if (c >= 0x400 && c <= 0x40F) {
        Append(out, c + 0x50);
    } else {
        Append(out, c);
    }
}

// Expects folded text, so capitals of A to Z need no test. Bytes from 0x80 count as part of a
// word, since they belong to multi-byte characters.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 0x80;
}

// Splits at blanks and tabs and never yields an empty word; a query of blanks alone gives an empty
// vector.
std::vector<std::string> Words(std::string_view query) {
    std::vector<std::string> words;
    const std::string folded = FoldForFind(query);
    std::size_t i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && (folded[i] == ' ' || folded[i] == '\t')) ++i;
        std::size_t end = i;
        while (end < folded.size() && folded[end] != ' ' && folded[end] != '\t') ++end;
        if (end > i) words.emplace_back(folded.substr(i, end - i));
        i = end;
    }
    return words;
}

// Whether `word` starts a word anywhere in `text` (after a character that is no letter or digit).
bool AtWordStart(std::string_view text, std::string_view word) {
    // The search goes on after a hit inside a word: for "car" in "scar car" the hit at 1 follows
    // an 's', and the one at 5 follows a blank and counts.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        if (at == 0 || !IsWordByte(text[at - 1])) return true;
    return false;
}

}  // namespace

std::string FoldForFind(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            ++i;
            continue;
        }
        std::size_t length = 0;
        const std::uint32_t c = Decode(text, i, length);
        if (length == 0) {  // no UTF-8: the byte as it is
            out += text[i];
            ++i;
            continue;
        }
        FoldOne(out, c);
        i += length;
    }
    return out;
}

FindIndex::FindIndex(std::vector<FindEntry> entries) : entries_(std::move(entries)) {
    folded_.reserve(entries_.size());
    for (const FindEntry& e : entries_) {
        Folded f;
        f.title = FoldForFind(e.title);
        f.path = FoldForFind(e.path);
        const auto key = static_cast<unsigned char>(e.key & 0xFF);
        // Only a visible ASCII character becomes a key, in lower case like the folded query;
        // otherwise f.key stays 0.
        if (key > 0x20 && key < 0x80) f.key = static_cast<char>(key >= 'A' && key <= 'Z' ? key + 32 : key);
        folded_.push_back(std::move(f));
    }
}

// Tests run from best to worst and the first success decides. A title shorter than the word cannot
// compare equal. The start of the path ranks only as a word start.
FindRank FindIndex::RankWord(const Folded& f, std::string_view word) const {
    if (f.title.compare(0, word.size(), word) == 0) return FindRank::TitleStart;
    if (word.size() == 1 && f.key == word[0]) return FindRank::WordStart;
    if (AtWordStart(f.title, word) || AtWordStart(f.path, word)) return FindRank::WordStart;
    if (f.title.find(word) != std::string::npos || f.path.find(word) != std::string::npos) return FindRank::Anywhere;
    return FindRank::None;
}

// Ranks 3 and 1 give a worst of 1 and a sum of 4. Without words the result would be the top rank,
// so both callers turn an empty query away first.
int FindIndex::Score(std::size_t entry, const std::vector<std::string>& words, int& sum) const {
    int worst = static_cast<int>(FindRank::TitleStart);
    sum = 0;
    for (const std::string& word : words) {
        const int rank = static_cast<int>(RankWord(folded_[entry], word));
        if (rank == 0) return 0;
        worst = std::min(worst, rank);
        sum += rank;
    }
    return worst;
}

FindRank FindIndex::RankOf(std::size_t entry, std::string_view query) const {
    const std::vector<std::string> words = Words(query);
    int sum = 0;
    return words.empty() ? FindRank::None : static_cast<FindRank>(Score(entry, words, sum));
}

std::vector<std::size_t> FindIndex::Match(std::string_view query) const {
    const std::vector<std::string> words = Words(query);
    std::vector<std::size_t> found;
    if (words.empty()) return found;
    struct Fit {
        int worst, sum;
    };
    // Indexed by entry number, not by position in `found`, so the sort can look up a fit while it
    // moves the numbers about.
    std::vector<Fit> fits(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        fits[i].worst = Score(i, words, fits[i].sum);
        if (fits[i].worst > 0) found.push_back(i);
    }
    // Stable, so that entries equal in all three tests keep their list order.
    std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
        if (fits[a].worst != fits[b].worst) return fits[a].worst > fits[b].worst;
        if (fits[a].sum != fits[b].sum) return fits[a].sum > fits[b].sum;
        return entries_[a].lastStarted > entries_[b].lastStarted;
    });
    return found;
}

}  // namespace items
