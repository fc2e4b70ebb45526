/*
 * Sends the login lines over a ServerConnection in a fixed order, and stops at the first line that
 * cannot be sent. The server password is revealed from its stored form, and the ban time is read
 * from the registry through BanTime. The client product record decides the last step. If the
 * record is missing, a registry error is reported and the program quits. If its version is not yet
 * confirmed, the server is asked for a version check.
 */
#include "net/Login.h"

#include "net/BanTime.h"
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"
#include "platform/RegistryStore.h"

namespace tavlo {
namespace {

constexpr int kClientProduct = 1016;
constexpr int kRegistrySettingsInError = 466;
constexpr int kQuitCodeRefused = -1;

// The stored form has every character lowered by one.
std::string revealServerPassword(const std::string& stored)
{
    std::string password = stored;
    for (char& c : password)
        c = static_cast<char>(c + 1);
    return password;
}

}  // namespace

bool login(ServerConnection& connection, const LoginOptions& options)
{
    // A caller can pass its own store; otherwise the process-wide store is used.
    RegistryStore& registry = options.registry != nullptr ? *options.registry : RegistryStore::instance();
    if (!connection.clientVersion())
        return false;
    if (!connection.serverPassword(revealServerPassword(options.server.storedServerPassword).c_str()))
        return false;
    if (!connection.nick())
        return false;
    if (!connection.apgar(BanTime::read(registry).c_str()))
        return false;
    if (!connection.user(options.server.userDomain.c_str()))
        return false;
    // A missing product record is not a send failure: it is reported through errorAndQuit, and
    // true is returned because every line went out.
    if (!options.product.present) {
        connection.reporter().errorAndQuit(kRegistrySettingsInError, kQuitCodeRefused);
        return true;
    }
    if (!options.product.versionConfirmed)
        return connection.versionCheck(kClientProduct, options.product.version);
    return true;
}

}  // namespace tavlo
