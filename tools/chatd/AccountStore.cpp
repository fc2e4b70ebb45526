/*
 * Keeps one password per case-folded nickname in a map, always in encoded form. load reads "nick =
 * password" lines, skipping blanks and '#' lines, and feeds each one to add, which stores an
 * "encoded:"-marked value as is and encodes anything else. create checks for duplicates and
 * capacity, then appends to the file remembered by load before updating the map. A failed write
 * therefore leaves the account uncreated.
 */
#include "AccountStore.h"

#include "PasswordEncoder.h"
#include "TextUtil.h"

#include <fstream>

namespace chatd {
namespace {

constexpr std::string_view kEncodedMark = "encoded:";

}  // namespace

void AccountStore::add(const std::string& nick, const std::string& password)
{
    std::string_view value = password;
    // A nick seen twice keeps its last password. substr clamps, so a password shorter than the
    // mark is simply encoded: "encoded:abc" stores "abc", while "abc" stores
    // encodePassword("abc").
    encoded_[foldCase(nick)] =
        value.substr(0, kEncodedMark.size()) == kEncodedMark ? std::string(value.substr(kEncodedMark.size()))
                                                              : encodePassword(value);
}

bool AccountStore::load(const std::string& path, std::string& error)
{
    // Remembered even when the file is missing, so the first create makes the file by appending to
    // this path.
    path_ = path;
    std::ifstream in(path);
    if (!in)
        return true;  // created with the first registration
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts every line, blank and comment lines included, so an error names the file's real
        // line.
        ++number;
        std::string text = trim(line);
        if (text.empty() || text[0] == '#')
            continue;
        std::string nick, password;
        // One bad line fails the whole load, but accounts added from earlier lines stay in the
        // map.
        if (!splitAssignment(text, nick, password) || !isValidNick(nick) || password.empty()) {
            error = path + ": line " + std::to_string(number) + ": expected \"nick = password\"";
            return false;
        }
        add(nick, password);
    }
    return true;
}

bool AccountStore::isRegistered(const std::string& nick) const
{
    return encoded_.count(foldCase(nick)) != 0;
}

bool AccountStore::matches(const std::string& nick, const std::string& encodedPassword) const
{
    auto found = encoded_.find(foldCase(nick));
    return found != encoded_.end() && found->second == encodedPassword;
}

AccountStore::CreateResult AccountStore::create(const std::string& nick, const std::string& plainPassword)
{
    if (isRegistered(nick))
        return CreateResult::Exists;
    // Checked after the duplicate test, so an existing nick reports Exists even when the store is
    // full.
    if (encoded_.size() >= kMaxAccounts)
        return CreateResult::Full;
    std::string encoded = encodePassword(plainPassword);
    // With no path (load never called), new accounts live only in memory.
    if (!path_.empty()) {
        std::ofstream out(path_, std::ios::app);
        // The nick is written in its original case, and the password carries the mark so a later
        // load takes it unencoded instead of encoding it again.
        out << nick << " = " << kEncodedMark << encoded << '\n';
        out.flush();
        if (!out)
            return CreateResult::StoreFailed;
    }
    // Reached only after a successful write, keeping memory and file in step.
    encoded_[foldCase(nick)] = encoded;
    return CreateResult::Created;
}

}  // namespace chatd
