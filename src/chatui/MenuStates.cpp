/*
 * Maps a command id and the window's MenuState to that command's enabled and checked state. For
 * the two toggles it also gives the string ids of the command's text. Ids not listed give an empty
 * optional.
 */
#include "chatui/MenuStates.h"

namespace tavlo {

namespace {

constexpr int kEnableSoundsTextId = 363;
constexpr int kDisableSoundsTextId = 364;
constexpr int kEightBitTextId = 365;
constexpr int kSixteenBitTextId = 366;
constexpr int kToggleToTextId = 367;

MenuCommandState enabledIf(bool condition) { return MenuCommandState{condition, false, {}}; }

}  // namespace

std::optional<MenuCommandState> menuCommandState(int commandId, const MenuState& s)
{
    // Commands on the current channel need a connection, a channel, and no join, create or leave
    // under way. Several cases below add one more condition to this.
    const bool channelCommand = s.connected && s.inChannel && !s.joining;
    switch (commandId) {
    case 202:
        return enabledIf(!s.connected && !s.connecting && !s.playing);
    case 203:
        return enabledIf(s.connected && !s.connecting && !s.rejoining);
    case 205:
        return enabledIf(true);
    case 207:
        // The text follows soundsOn: with sounds on it is the disable text, otherwise the enable
        // text, with no second part.
        return MenuCommandState{true, false, {s.soundsOn ? kDisableSoundsTextId : kEnableSoundsTextId, 0}};
    case 208:
        // The two parts are joined by a space. With 16-bit sounds on, the toggle text is followed
        // by the eight-bit text.
        return MenuCommandState{true, false, {kToggleToTextId, s.sixteenBitSounds ? kEightBitTextId : kSixteenBitTextId}};
    case 210:
    case 211:
        return enabledIf(s.connected && !s.inChannel && !s.rejoining);
    case 212:
        return enabledIf(s.connected && !s.listOutstanding);
    case 213:
        return enabledIf(channelCommand && !s.namesOutstanding);
    case 214:
        return enabledIf(channelCommand && !s.rejoining);
    case 215:
    case 216:
    case 217:
        return enabledIf(channelCommand);
    case 218:
    case 234:
        return enabledIf(channelCommand && s.channelOperator);
    case 235:
        // This is the only case that sets a check mark, and it is taken from logging.
        return MenuCommandState{s.connected && s.inChannel, s.logging, {}};
    case 231:
    case 232:
    case 233:
        return enabledIf(s.connected && !s.inGameChannel && !s.rejoining && s.clientConfirmed && s.anyGameInstalled &&
                         s.linkRegistered && !s.joining);
    case 24310:
        return enabledIf(!s.connecting);
    default:
        return std::nullopt;
    }
}

}  // namespace tavlo
