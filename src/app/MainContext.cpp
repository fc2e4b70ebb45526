/*
 * Builds the whole client from its services and hooks it to the event loop. The constructor first
 * builds the panes, then the feature controllers that share one ClientParts bundle. It then loads
 * installed products, applies preferences, loads the word filter, registers every server-event
 * handler group with the dispatcher, and maps loop messages and timers through the router. Only
 * after the single-instance check passes does it install the loop's message, timer and idle
 * handlers. The destructor removes those handlers first and then kills the five client timers.
 */
#include "app/MainContext.h"

#include "app/Startup.h"
#include "app/channel/ChannelEvents.h"
#include "app/common/AppMessages.h"
#include "app/game/GameEvents.h"
#include "app/session/LoginEvents.h"
#include "net/ErrorReporter.h"
#include "net/Messages.h"
#include "platform/EventLoop.h"
#include "platform/StringTable.h"

namespace tavlo {
namespace {

constexpr int kProductTitleId = 315;

}  // namespace

MainContext::MainContext(AppServices services)
    : services_(std::move(services)),
      hold_(services_.loop),
      log_(services_.ui, stringOrStandIn(kProductTitleId)),
      output_(display_, filter_, log_),
      users_(squelch_, true),
      channels_([this](int number) { return knownGames_.mapAlias(number); }),
      chrome_(services_.loop),
      sounds_(services_.ui, services_.preferences),
      help_(services_.help),
      gameLink_(services_.loop),
      errors_(session_),
      messages_(services_.ui, hold_, output_, [this] { return game_.inGameChannel(); }),
      parts_{services_, services_.loop, services_.ui, router_,  hold_,    errors_,   messages_,  chrome_,     sounds_,
             output_,   display_,       topic_,       users_,   channels_, view_,    products_, knownGames_},
      game_(parts_, session_),
      channel_(parts_, session_, game_),
      session_(parts_, channel_, game_, help_.opener()),
      view_(output_, channel_, users_, services_.ui, errors_),
      parser_(errors_, [this](std::string_view nick) { return users_.isSquelched(nick); }),
      dispatcher_(parts_, session_, session_.receiveBuffer(), parser_),
      versions_(parts_, session_, channel_, game_, gameLink_),
      channelMenu_(parts_, channel_, session_, game_, versions_.check()),
      hosting_(parts_, game_, channel_, session_, versions_.check()),
      menu_(parts_, session_, channel_, game_, channelMenu_, help_, gameLink_),
      idle_(parts_, session_, channel_)
{
    products_.loadInstalledProducts();
    users_.setHost(&channel_);
    menu_.applyPreferences();
    // The channel log and the word filter both read from the products' install directory, so
    // products are loaded before either.
    log_.setDirectory(products_.installDirectory());
    chrome_.refreshTitle("");
    sounds_.play(SoundKind::Welcome);
    filter_.loadFromDirectory(products_.installDirectory());

    // Every handler group is registered on dispatcher_ before the loop handlers are installed at
    // the end of the constructor.
    routeLoginEvents(dispatcher_, parts_, session_);
    routeMembershipEvents(dispatcher_, parts_, channel_, session_, game_);
    routeChannelStateEvents(dispatcher_, parts_, channel_, session_);
    routeChannelListEvents(dispatcher_, parts_, channel_);
    routeInformationEvents(dispatcher_, parts_);
    routeGameEvents(dispatcher_, parts_, game_, channel_, session_);
    versions_.route(dispatcher_);

    // Socket notifications and stream ends go to the session; lines-ready messages drive the
    // dispatcher, which reads the session's receive buffer through parser_.
    router_.onMessage(kSocketNotificationMessage,
                      [this](std::uintptr_t socket, std::intptr_t lparam) { session_.onSocketNotification(socket, lparam); });
    router_.onMessage(kStreamEndedMessage, [this](std::uintptr_t socket, std::intptr_t) { session_.streamEnded(socket); });
    router_.onMessage(kLinesReadyMessage, [this](std::uintptr_t, std::intptr_t) { dispatcher_.onLinesReady(); });
    // The quit message carries the loop's exit code in its lparam.
    router_.onMessage(kQuitMessage,
                      [this](std::uintptr_t, std::intptr_t code) { services_.loop.quit(static_cast<int>(code)); });
    router_.onTimer(kProgressClockTimer, [this] { chrome_.progressClockTick(); });

    // Decided before the loop hands this run any work: a refused copy must not connect or log in
    // while its box is open.
    if (gameLink_.anotherCopyRunning()) {
        // A refused copy returns here, leaving the loop's message, timer and idle handlers unset
        // for this run.
        refused_ = true;
        messages_.showMessage(kOneInstanceTextId, StringId::FatalErrorCaption);
        return;
    }
    EventLoop& loop = services_.loop;
    loop.setMessageHandler(
        [this](unsigned message, std::uintptr_t wparam, std::intptr_t lparam) { router_.deliver(message, wparam, lparam); });
    loop.setTimerHandler([this](int id) { router_.fire(id); });
    loop.setIdleHandler([this] { idle_.run(); });
}

MainContext::~MainContext()
{
    EventLoop& loop = services_.loop;
    // The handlers are cleared before the members they reach through this are destroyed, and every
    // client timer is then killed.
    loop.setMessageHandler({});
    loop.setTimerHandler({});
    loop.setIdleHandler({});
    for (int id : {kListRefreshTimer, kAdvertTimer, kGameProbeTimer, kChannelSearchTimer, kProgressClockTimer})
        loop.killTimer(id);
}

void MainContext::setListener(MainWindowListener* listener)
{
    chrome_.setListener(listener);
    messages_.setListener(listener);
}

}  // namespace tavlo
