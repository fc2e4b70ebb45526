/*
 * Turns a registration into checked steps. The nickname and password rules run first. Then
 * createAccount asks the server, maps its answer to an exit status and message, and only after a
 * registered answer stores the nickname with its encoded password. Each step returns an Outcome
 * whose passed() result tells the caller whether to go on, and a refused step carries the text for
 * the user.
 */
#include "AccountSteps.h"

#include "AccountRequest.h"
#include "Messages.h"
#include "PasswordRule.h"
#include "StoredAccount.h"
#include "net/PasswordEncoding.h"
#include "platform/Sockets.h"
#include "platform/StringTable.h"
#include "settings/LoginIdentity.h"

namespace tavlo::account {
namespace {

// The client's own words for its nickname rule.
constexpr int kInvalidNicknameTextId = 338;

// Cuts spaces and tabs at both ends, so "  bob\t" gives "bob". A text of blanks only, or an empty
// one, gives "".
std::string trimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Names the two socket errors a user most often meets; any other number is shown as it is.
std::string socketErrorText(int error)
{
    switch (error) {
    case SocketError::ConnectionRefused:
        return "connection refused";
    case SocketError::TimedOut:
        return "no answer in time";
    default:
        return "socket error " + std::to_string(error);
    }
}

// Refusals of the nickname or password lead to kExitRefused, and connection or server trouble
// leads to kExitProblem. A Registered answer gives a passed Outcome with no message.
Outcome judgeAnswer(const AccountAnswer& answer, const ServerSettings& server, const std::string& nickname)
{
    const std::string where = server.host + ":" + std::to_string(server.port);
    switch (answer.outcome) {
    case AccountOutcome::Registered:
        return {};
    case AccountOutcome::Taken:
        return {kExitRefused, nickname + kNicknameTaken};
    case AccountOutcome::NicknameRejected:
        return {kExitRefused, nickname + kNicknameRejected};
    case AccountOutcome::Refused:
        return {kExitRefused, kRegistrationRefused + answer.reason};
    case AccountOutcome::HostNotFound:
        return {kExitProblem, kHostNotFound + server.host + "."};
    case AccountOutcome::Unreachable:
        return {kExitProblem, kConnectFailed + where + " (" + socketErrorText(answer.socketError) + ")."};
    case AccountOutcome::ConnectionLost:
        return {kExitProblem, kConnectionLost};
    case AccountOutcome::NoAnswer:
        return {kExitProblem, kNoAnswer};
    case AccountOutcome::Garbled:
        return {kExitProblem, kGarbledAnswer};
    case AccountOutcome::ServerClosed:
        return {kExitProblem, kServerClosed + answer.reason};
    case AccountOutcome::ServerError:
        return {kExitProblem, kServerError + answer.reason};
    }
    // Reached only for a value outside the enum's members.
    return {kExitProblem, kNoAnswer};
}

}  // namespace

Outcome checkNickname(std::string& nickname)
{
    // The trimmed nickname is written back, so the server and the store both get it without
    // blanks.
    nickname = trimBlanks(nickname);
    if (!isValidNickname(nickname))
        return {kExitRefused, stringOrStandIn(kInvalidNicknameTextId)};
    return {};
}

Outcome checkPassword(const std::string& password, const std::string* again)
{
    // The repeat is compared first, so two differing entries report that even when the first one
    // is also unusable.
    if (again && *again != password)
        return {kExitRefused, kPasswordsDiffer};
    if (!isUsablePassword(password))
        return {kExitRefused, kUnusablePassword};
    return {};
}

Outcome createAccount(const ServerSettings& server, const std::string& nickname, const std::string& password)
{
    // Nothing is stored unless the server registered the nickname.
    if (Outcome refused = judgeAnswer(requestAccount(server, nickname, password), server, nickname);
        !refused.passed())
        return refused;
    StoredSlot stored;
    // The account already exists on the server here, so a failed store counts as a problem, not a
    // refusal.
    if (!storeAccount(nickname, encodePassword(password), stored))
        return {kExitProblem, nickname + kNotStored};
    std::string message = nickname + kRegistered;
    // Empty when the slot was free or already held this nickname.
    if (!stored.replacedNickname.empty())
        message += std::string("\n") + kReplacedSlot + stored.replacedNickname + ".";
    return {kExitSuccess, message};
}

}  // namespace tavlo::account
