/*
 * Builds a table from command word to a handler call plus a flag saying whether an unregistered
 * user may send it. Each client line then goes through a timing update, the flood check, parsing,
 * a table lookup and the registration gate. The handler objects are members, and the route lambdas
 * capture this and references to those members, so the routes point into this very object.
 */
#include "CommandDispatcher.h"

namespace chatd {

CommandDispatcher::CommandDispatcher(Hub& hub)
    : hub_(hub), registration_(hub), channels_(hub), messages_(hub), games_(hub)
{
    // Wraps a member-function pointer and its handler object in one std::function, so every route
    // has the same call signature whatever class serves it.
    auto route = [this](const char* command, auto method, auto& handler, bool beforeLogin) {
        routes_[command] = {[method, &handler](User& user, const ClientMessage& message) {
                                (handler.*method)(user, message);
                            },
                            beforeLogin};
    };
    route("CVERS", &RegistrationHandler::clientVersion, registration_, true);
    route("PASS", &RegistrationHandler::password, registration_, true);
    route("NICK", &RegistrationHandler::nick, registration_, true);
    route("APGAR", &RegistrationHandler::accountPassword, registration_, true);
    route("USER", &RegistrationHandler::userLine, registration_, true);
    route("REGISTER", &RegistrationHandler::registerAccount, registration_, true);
    route("VERCHK", &GameHandler::versionCheck, games_, true);
    route("JOIN", &ChannelHandler::join, channels_, false);
    route("PART", &ChannelHandler::part, channels_, false);
    route("TOPIC", &ChannelHandler::topic, channels_, false);
    route("NAMES", &ChannelHandler::names, channels_, false);
    route("LIST", &ChannelHandler::list, channels_, false);
    route("KICK", &ChannelHandler::kick, channels_, false);
    route("MODE", &ChannelHandler::mode, channels_, false);
    route("PRIVMSG", &MessageHandler::privateMessage, messages_, false);
    route("NOTICE", &MessageHandler::notice, messages_, false);
    route("HOST", &MessageHandler::hostAddress, messages_, false);
    route("AWAY", &MessageHandler::away, messages_, false);
    route("WHOIS", &MessageHandler::whois, messages_, false);
    route("TIME", &MessageHandler::time, messages_, false);
    route("JOINGAME", &GameHandler::joinGame, games_, false);
    route("GAMEOPT", &GameHandler::gameOptions, games_, false);
    route("STARTG", &GameHandler::startGame, games_, false);
    route("CHANCHK", &GameHandler::channelCheck, games_, false);
    route("ADVERTR", &GameHandler::advertRequest, games_, false);
    route("ADVERTC", &GameHandler::advertChannel, games_, false);
    // PING is answered directly with PONG echoing the first parameter. For example, "PING abc"
    // brings back ":name PONG name :abc".
    routes_["PING"] = {[this](User& user, const ClientMessage& message) {
                           hub_.send(user, ":" + hub_.serverName() + " PONG " + hub_.serverName() + " :" +
                                               message.param(0));
                       },
                       true};
    // PONG needs no work beyond the lastHeard and pingOutstanding reset that handle already does
    // for every line.
    routes_["PONG"] = {[](User&, const ClientMessage&) {}, true};
    routes_["QUIT"] = {[this](User& user, const ClientMessage& message) { quit(user, message); }, true};
}

void CommandDispatcher::handle(User& user, std::string_view line, Clock::time_point now)
{
    // Any line, even one that will not parse or names no known command, counts as a sign of life.
    // It is recorded before the flood check can disconnect the user.
    user.lastHeard = now;
    user.pingOutstanding = false;
    // Bots bypass the flood check. A human who fails it is disconnected, and the line is dropped
    // unparsed.
    if (!user.isBot() && !user.flood.take(now)) {
        hub_.disconnect(user, "Excess Flood", "Excess Flood");
        return;
    }
    std::optional<ClientMessage> message = ClientMessage::parse(line);
    if (!message)
        return;
    auto found = routes_.find(message->command);
    if (found == routes_.end()) {
        // Unknown commands get numeric 421 only after registration; before it they are silently
        // ignored.
        if (user.registered)
            hub_.numeric(user, 421, message->command + " :Unknown command");
        return;
    }
    // A known command without the beforeLogin flag gets 451 until the user has registered, and its
    // handler is not run.
    if (!user.registered && !found->second.beforeLogin) {
        hub_.numeric(user, 451, ":You have not registered");
        return;
    }
    found->second.handler(user, *message);
}

void CommandDispatcher::quit(User& user, const ClientMessage& message)
{
    // The client's text is cut to 80 characters. An empty text gives plain "Quit", and "bye" gives
    // "Quit: bye"; the result is passed as both disconnect texts.
    std::string said = message.param(0).substr(0, 80);
    std::string reason = said.empty() ? "Quit" : "Quit: " + said;
    hub_.disconnect(user, reason, reason);
}

}  // namespace chatd
