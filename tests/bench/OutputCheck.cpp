/*
 * Scans a text file line by line for lines with a given prefix, either counting them or looking
 * for one that also has a given suffix; a file that cannot be opened gives 0 or false.
 */
#include "OutputCheck.h"

#include <fstream>

namespace tavlo::bench {

long countLinesStarting(const std::string& path, std::string_view prefix)
{
    std::ifstream file(path);
    long count = 0;
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix))
            ++count;
    return count;
}

bool hasLine(const std::string& path, std::string_view prefix, std::string_view suffix)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix) && line.ends_with(suffix))
            return true;
    return false;
}

}  // namespace tavlo::bench
