#pragma once

#include <string>
#include <vector>

namespace tavlo {

// The lobby settings remembered per game: the option string the user last started a game with,
// as host and as joiner. A lobby panel opening for the game gets the matching string back.
// Kept for the run; the return after a game keeps them in the registry.
class GamePreferences {
public:
    // Each string is kept within kStringLimit bytes.
    static constexpr std::size_t kStringLimit = 255;

    // "" when the game has no string of that kind.
    const std::string& hostString(int product) const;
    const std::string& clientString(int product) const;
    void storeHost(int product, const std::string& options);
    void storeClient(int product, const std::string& options);

private:
    struct Record {
        int product = 0;
        std::string host;
        std::string client;
    };
    const Record* find(int product) const;
    Record& record(int product);

    std::vector<Record> records_;
};

}  // namespace tavlo
