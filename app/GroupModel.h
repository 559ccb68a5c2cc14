// The group rules: which items a group's page shows, how groups are numbered, how items move
// and which items go with a deleted one. Groups are items themselves, so the rules work on the
// item list; `itemOf` gives the BarItem of one list element.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/BarItem.h"

namespace app {

struct PageRules {
    bool alwaysShowPerf = true;  // the performance tool is on every page
    bool hideGroups = false;     // group items get no button
};

// Whether an item's button is shown while `group` is the current group. `isPerfTool` tells
// whether the item is the bar's performance tool.
bool ShownOnPage(const BarItem& item, int group, bool isPerfTool, const PageRules& rules);

// The item a new group gets: number `number`, shown on the page of `owningGroup`.
BarItem MakeGroupItem(const std::string& programDirectory, int owningGroup, int number);

// 1 + the largest group number in the list, at least 1.
template <class List, class ItemOf>
int NextGroupNumber(const List& list, ItemOf itemOf) {
    int largest = 0;
    for (const auto& element : list) largest = std::max<int>(largest, itemOf(element).groupNumber);
    return largest + 1;
}

// Takes the element at `from` out and puts it where `target` was before that: moving down lands
// just after the target, moving up just before it.
template <class T>
void MoveBefore(std::vector<T>& list, std::size_t from, std::size_t target) {
    if (from >= list.size() || target >= list.size() || from == target) return;
    T moved = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(moved));
}

// The positions that go when the element at `index` is deleted, in list order: the element, and
// for a group item every item of its group (one level only; deeper groups keep their items).
template <class List, class ItemOf>
std::vector<std::size_t> ItemsToDelete(const List& list, std::size_t index, ItemOf itemOf) {
    std::vector<std::size_t> gone;
    if (index >= list.size()) return gone;
    const BarItem& deleted = itemOf(list[index]);
    // IsGroup() holds only for numbers of 1 or more, so nothing ever cascades into group 0.
    const bool group = deleted.IsGroup();
    const int number = deleted.groupNumber;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i == index || (group && itemOf(list[i]).owningGroup == number)) gone.push_back(i);
    return gone;
}

}  // namespace app
