/*
 * Runs the login of a new connection and later nickname changes. PASS must match the server
 * password and sets passwordGiven. NICK before login, USER and the account-password line each
 * store their part and call completeLogin. completeLogin does nothing until both a nickname and a
 * USER line are present, then applies the password, ban and account checks in that order. Only
 * when all of them pass is the user marked registered and welcomed. REGISTER creates an account
 * through the account store whether or not the user has logged in.
 */
#include "RegistrationHandler.h"

#include "Log.h"
#include "TextUtil.h"

#include <ctime>

namespace chatd {
namespace {

constexpr std::size_t kMaxRealName = 80;
constexpr std::size_t kMaxAccountPassword = 80;

// Compares case-folded, so a list entry Admin also covers ADMIN and admin.
bool listed(const std::vector<std::string>& nicks, const std::string& nick)
{
    std::string folded = foldCase(nick);
    for (const std::string& entry : nicks) {
        if (foldCase(entry) == folded)
            return true;
    }
    return false;
}

}  // namespace

void RegistrationHandler::clientVersion(User&, const ClientMessage&)
{
    // Every client version is welcome here; the product check is verchk's job.
}

void RegistrationHandler::password(User& user, const ClientMessage& message)
{
    if (user.registered) {
        hub_.numeric(user, 462, ":You may not reregister");
        return;
    }
    // A wrong server password ends the connection at once instead of answering with a numeric.
    if (message.param(0) != hub_.config().password) {
        hub_.disconnect(user, "Bad password", "Bad password");
        return;
    }
    user.passwordGiven = true;
}

bool RegistrationHandler::nickAvailable(User& user, const std::string& nick)
{
    const ServerConfig& config = hub_.config();
    if (listed(config.reservedNicks, nick)) {
        hub_.numeric(user, 437, nick + " :Nickname is reserved");
        return false;
    }
    if (listed(config.disabledNicks, nick)) {
        hub_.numeric(user, 438, nick + " :Nickname is disabled");
        return false;
    }
    User* holder = hub_.findNick(nick);
    // Once logged in, a nickname owned by an account is refused unless it only changes the case of
    // the current nick, for example bob to Bob. Before login an account nick passes here, and its
    // password is checked in completeLogin.
    bool takenByAccount = user.registered && hub_.accounts().isRegistered(nick);
    // A holder that is the user itself, as in a case-only change, is not counted as a clash.
    if ((holder && holder != &user) || (takenByAccount && foldCase(nick) != foldCase(user.nick))) {
        hub_.numeric(user, 433, nick + " :Nickname is already in use");
        return false;
    }
    return true;
}

void RegistrationHandler::nick(User& user, const ClientMessage& message)
{
    const std::string& wanted = message.param(0);
    if (wanted.empty()) {
        hub_.numeric(user, 431, ":No nickname given");
        return;
    }
    if (!isValidNick(wanted)) {
        // An invalid nick gets a 432 after login but ends a connection that is still logging in.
        if (user.registered)
            hub_.numeric(user, 432, wanted + " :Erroneous nickname");
        else
            hub_.disconnect(user, "BadNick", "BadNick");
        return;
    }
    // An identical nick does nothing; a case-only change still goes through the checks and the
    // announcement.
    if (wanted == user.nick || !nickAvailable(user, wanted))
        return;
    if (user.registered) {
        logEvent("nick " + user.nick + " -> " + wanted);
        // Announced to channel mates and the user before claimNick, so the prefix still shows the
        // old nick.
        hub_.toNeighbours(user, ":" + user.prefix() + " NICK :" + wanted, true);
        hub_.claimNick(user, wanted);
        return;
    }
    hub_.claimNick(user, wanted);
    // Before login a nick only claims the name; completeLogin then decides whether this was the
    // last missing part.
    completeLogin(user);
}

void RegistrationHandler::accountPassword(User& user, const ClientMessage& message)
{
    // Ignored after login, and answered with 461 when no password is given.
    if (user.registered || !hub_.enoughParams(user, message, 1))
        return;
    user.accountPassword = message.param(0);
    // The ban time defaults to 0, which is never later than now.
    user.banTime = message.params.size() > 1 ? message.param(1) : "0";
    completeLogin(user);
}

void RegistrationHandler::userLine(User& user, const ClientMessage& message)
{
    if (user.registered) {
        hub_.numeric(user, 462, ":You may not reregister");
        return;
    }
    if (!hub_.enoughParams(user, message, 4))
        return;
    // An invalid user name is ignored and the previous one kept, but the line still counts as
    // given.
    if (isValidNick(message.param(0)))
        user.userName = message.param(0);
    user.realName = message.param(3).substr(0, kMaxRealName);
    user.userGiven = true;
    completeLogin(user);
}

void RegistrationHandler::completeLogin(User& user)
{
    // refused is set by the 378 below and keeps every later call from going further, so sending
    // another account password does not retry the login.
    if (user.registered || user.refused || user.nick.empty() || !user.userGiven)
        return;
    // PASS has to arrive before the line that completes the login; otherwise the connection is
    // closed here.
    if (!user.passwordGiven) {
        hub_.disconnect(user, "Bad password", "Bad password");
        return;
    }
    std::time_t now = std::time(nullptr);
    long long bannedUntil = 0;
    // The ban time is read as seconds since the epoch, within 0 to 2^40, because it is compared
    // with time(nullptr).
    parseNumber(user.banTime, 0, 1LL << 40, bannedUntil);
    if (hub_.accountBanned(user.nick, now) || bannedUntil > now) {
        hub_.disconnect(user, "Banned", "Banned");
        return;
    }
    // Only nicks that have an account need the account password; any other nick logs in without
    // one.
    if (hub_.accounts().isRegistered(user.nick) && !hub_.accounts().matches(user.nick, user.accountPassword)) {
        // The client drops the connection itself on 378; until then nothing else is accepted.
        hub_.numeric(user, 378, ":Password incorrect for that nickname");
        user.refused = true;
        return;
    }
    user.registered = true;
    logEvent("login " + user.nick + "[" + user.host + "]");
    welcome(user);
}

void RegistrationHandler::welcome(User& user)
{
    // Sends 001, the MOTD header 375, one 372 per configured line, then 376.
    hub_.numeric(user, 1, ":Welcome to the Tavlo chat server, " + user.nick);
    hub_.numeric(user, 375, ":- " + hub_.serverName() + " Message of the day - ");
    for (const std::string& line : hub_.config().motd)
        hub_.numeric(user, 372, ":- " + line);
    hub_.numeric(user, 376, ":End of /MOTD command.");
}

void RegistrationHandler::registerAccount(User& user, const ClientMessage& message)
{
    // Needs a nick and a password, and is accepted whether the user has logged in or not.
    if (!hub_.enoughParams(user, message, 2))
        return;
    const std::string& nick = message.param(0);
    const std::string& secret = message.param(1);
    const ServerConfig& config = hub_.config();
    // The same reserved and disabled lists guard registration as guard NICK, but here both are
    // answered with 432.
    if (!isValidNick(nick) || listed(config.reservedNicks, nick) || listed(config.disabledNicks, nick)) {
        hub_.numeric(user, 432, nick + " :Erroneous nickname");
        return;
    }
    // Passwords must be 1 to 80 bytes, as the 391 text says.
    if (secret.empty() || secret.size() > kMaxAccountPassword) {
        hub_.numeric(user, 391, nick + " :A password of 1 to 80 characters is needed");
        return;
    }
    // Each create result has its own reply, and only Created is logged.
    switch (hub_.accounts().create(nick, secret)) {
    case AccountStore::CreateResult::Created:
        logEvent("account " + nick + " registered");
        hub_.numeric(user, 390, nick + " :Account registered");
        return;
    case AccountStore::CreateResult::Exists:
        hub_.numeric(user, 433, nick + " :Nickname is already registered");
        return;
    case AccountStore::CreateResult::Full:
        hub_.numeric(user, 391, nick + " :No more accounts can be registered");
        return;
    case AccountStore::CreateResult::StoreFailed:
        hub_.numeric(user, 391, nick + " :The account could not be stored");
        return;
    }
}

}  // namespace chatd
