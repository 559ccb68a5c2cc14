// Readable failure output for the app suites.
#pragma once
#include <ostream>

#include "app/BarItem.h"

namespace app {

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BarItem. The run state goes out as its number, next to the text fields.
inline void PrintTo(const BarItem& i, std::ostream* os) {
    *os << "{path=" << i.path << " title=" << i.title << " dir=" << i.directory << " params=" << i.parameters
        << " iconFile=" << i.iconFile << " iconIndex=" << i.iconIndex << " cache=" << i.iconCacheIndex
        << " run=" << int(i.runState) << " owner=" << i.owningGroup << " group=" << i.groupNumber
        << " SA=" << i.showInAllGroups << " PA=" << i.promptForParameters << " key=" << i.key << "}";
}

}  // namespace app
