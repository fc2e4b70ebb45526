#pragma once

namespace tavlo {

// What one server line means to the dispatcher; the numbers are the codes the parser returns.
// 20 is not produced.
enum class ServerEvent : int {
    ignored = 0,
    displayLine = 1,
    channelListEntry = 2,
    channelMessage = 3,
    namesReply = 4,
    userLeft = 5,
    userJoined = 6,
    nickInUse = 7,
    endOfNames = 8,
    listStart = 9,
    loginComplete = 10,
    hostAnnounced = 11,
    motdLine = 12,
    serverNotice = 13,
    advertPeriod = 14,
    kicked = 15,
    broadcast = 16,
    killed = 17,
    modeChange = 18,
    excessFlood = 19,
    passwordRejected = 21,
    kLined = 22,
    serverFull = 23,
    badPassword = 24,
    passwordNeeded = 25,
    badNick = 26,
    killedError = 27,
    nickReserved = 28,
    nickDisabled = 29,
    joinRefused = 30,
    accountBanned = 31,
    listEnd = 32,
    versionReply = 33,
    gameChannelListEntry = 34,
    gameJoined = 35,
    gameOptionsReceived = 36,
    gameStart = 37,
    channelFull = 38,
    topicChanged = 39,
    topicReply = 40,
    pingTimeout = 41,
    channelCheckReply = 42,
    channelExists = 43,
    channelMissing = 44,
    bannerSelect = 45,
    privateMessage = 46,
    bannedFromChannel = 47,
    channelFullToo = 48,
    userInfo = 49,
    channelInfo = 50,
    timeMark = 51,
    separatorLine = 52,
    away = 53,
    nickChanged = 54,
    sessionClosed = 55,
    // An ERROR line with a reason the client does not know: the server ends the session.
    serverError = 56,
};

// The highest code the parser returns.
inline constexpr ServerEvent kLastServerEvent = ServerEvent::serverError;

}  // namespace tavlo
