/*
 * Joins the names with commas and drops one leading '@' or '+' from each, so {"@op", "+v", "x"}
 * gives "op,v,x".
 */
#include "chatui/TargetList.h"

namespace tavlo {

std::string targetList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty())
            list += ',';
        const bool marked = !name.empty() && (name[0] == '@' || name[0] == '+');
        list.append(name, marked ? 1 : 0);
    }
    return list;
}

}  // namespace tavlo
