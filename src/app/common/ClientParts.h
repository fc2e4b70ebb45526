#pragma once

namespace tavlo {

struct AppServices;
class ChannelList;
class ChannelView;
class ChatOutput;
class ErrorReporter;
class EventLoop;
class EventSounds;
class InstalledProducts;
class KnownGames;
class LinesHold;
class MessageDisplay;
class MessageOperations;
class MessageRouter;
class TopicPane;
class Ui;
class UserList;
class WindowChrome;

// The main window's parts that every feature draws on: the front end's services, the chat
// panes' cores, the message operations and the product lists. The main context owns them all;
// a feature keeps this bundle, never the context.
struct ClientParts {
    const AppServices& services;
    EventLoop& loop;
    Ui& ui;
    MessageRouter& router;
    LinesHold& hold;
    ErrorReporter& errors;
    MessageOperations& messages;
    WindowChrome& chrome;
    EventSounds& sounds;
    ChatOutput& output;
    MessageDisplay& display;
    TopicPane& topic;
    UserList& users;
    ChannelList& channels;
    ChannelView& view;
    InstalledProducts& products;
    const KnownGames& knownGames;
};

}  // namespace tavlo
