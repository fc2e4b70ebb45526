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

std::string lastLineStarting(const std::string& path, std::string_view prefix)
{
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix))
            last = std::move(line);
    return last;
}

}  // namespace tavlo::bench
