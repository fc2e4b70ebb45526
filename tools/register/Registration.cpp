#include "Registration.h"

#include "AccountRequest.h"
#include "AnswerInput.h"
#include "CommandLine.h"
#include "ExitCode.h"
#include "Messages.h"
#include "PasswordRule.h"
#include "StoredAccount.h"
#include "net/PasswordEncoding.h"
#include "platform/Sockets.h"
#include "platform/StringTable.h"
#include "settings/Configuration.h"
#include "settings/LoginIdentity.h"

#include <cstdio>
#include <iostream>

namespace tavlo::account {
namespace {

// The client's own words for its nickname rule.
constexpr int kInvalidNicknameTextId = 338;

int fail(int exitCode, const std::string& message)
{
    std::cerr << message << '\n';
    return exitCode;
}

std::string trimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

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

// The nickname from the command line or standard input, checked against the client's rule.
int obtainNickname(const CommandLine& commandLine, std::string& nickname)
{
    if (commandLine.nickname)
        nickname = *commandLine.nickname;
    else if (!askAnswer(kNicknamePrompt, false, nickname))
        return fail(kExitProblem, kNoNickname);
    nickname = trimBlanks(nickname);
    if (!isValidNickname(nickname))
        return fail(kExitRefused, stringOrStandIn(kInvalidNicknameTextId));
    return kExitSuccess;
}

// The password from the password file or standard input; typed blind on a terminal, so it is
// asked twice there.
int obtainPassword(const CommandLine& commandLine, std::string& password)
{
    if (commandLine.passwordFile) {
        std::FILE* file = std::fopen(commandLine.passwordFile->c_str(), "rb");
        const bool read = file && readAnswerLine(file, password);
        if (file)
            std::fclose(file);
        if (!read)
            return fail(kExitProblem, kUnreadablePasswordFile + *commandLine.passwordFile);
    } else {
        if (!askAnswer(kPasswordPrompt, true, password))
            return fail(kExitProblem, kNoPassword);
        std::string again;
        if (answersFromTerminal() && (!askAnswer(kPasswordAgainPrompt, true, again) || again != password))
            return fail(kExitRefused, kPasswordsDiffer);
    }
    if (!isUsablePassword(password))
        return fail(kExitRefused, kUnusablePassword);
    return kExitSuccess;
}

int reportAnswer(const AccountAnswer& answer, const ServerSettings& server, const std::string& nickname)
{
    const std::string where = server.host + ":" + std::to_string(server.port);
    switch (answer.outcome) {
    case AccountOutcome::Registered:
        return kExitSuccess;
    case AccountOutcome::Taken:
        return fail(kExitRefused, nickname + kNicknameTaken);
    case AccountOutcome::NicknameRejected:
        return fail(kExitRefused, nickname + kNicknameRejected);
    case AccountOutcome::Refused:
        return fail(kExitRefused, kRegistrationRefused + answer.reason);
    case AccountOutcome::HostNotFound:
        return fail(kExitProblem, kHostNotFound + server.host + ".");
    case AccountOutcome::Unreachable:
        return fail(kExitProblem, kConnectFailed + where + " (" + socketErrorText(answer.socketError) + ").");
    case AccountOutcome::ConnectionLost:
        return fail(kExitProblem, kConnectionLost);
    case AccountOutcome::NoAnswer:
        return fail(kExitProblem, kNoAnswer);
    case AccountOutcome::Garbled:
        return fail(kExitProblem, kGarbledAnswer);
    case AccountOutcome::ServerClosed:
        return fail(kExitProblem, kServerClosed + answer.reason);
    case AccountOutcome::ServerError:
        return fail(kExitProblem, kServerError + answer.reason);
    }
    return kExitProblem;
}

}  // namespace

int runRegistration(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    std::string error;
    if (!parseCommandLine(arguments, commandLine, error))
        return fail(kExitProblem, "register: " + error + "\n" + kUsage);
    if (commandLine.help) {
        std::cout << kUsage;
        return kExitSuccess;
    }
    Configuration configuration;
    if (!configuration.load(commandLine.configuration, error))
        return fail(kExitProblem, "register: " + error);

    std::string nickname, password;
    if (const int status = obtainNickname(commandLine, nickname); status != kExitSuccess)
        return status;
    if (const int status = obtainPassword(commandLine, password); status != kExitSuccess)
        return status;

    const AccountAnswer answer = requestAccount(configuration.server, nickname, password);
    if (const int status = reportAnswer(answer, configuration.server, nickname); status != kExitSuccess)
        return status;

    StoredSlot stored;
    if (!storeAccount(nickname, encodePassword(password), stored))
        return fail(kExitProblem, nickname + kNotStored);
    std::cout << nickname << kRegistered << '\n';
    if (!stored.replacedNickname.empty())
        std::cout << kReplacedSlot << stored.replacedNickname << ".\n";
    return kExitSuccess;
}

}  // namespace tavlo::account
