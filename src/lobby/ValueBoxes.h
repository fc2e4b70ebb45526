#pragma once

#include "lobby/LobbyActions.h"
#include "lobby/LobbyHost.h"
#include "lobby/OptionString.h"
#include "lobby/ValueBox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tavlo {

// A host panel's sliders with their edit boxes, one per value of a game (`Value`, numbered
// from 0), and what moving, typing and accepting tell the channel: each value travels under
// codeName(codeOf(value)). Any slider moving rewrites every box from the sliders, so a box
// never keeps typed text beside positions it was not checked against.
template <typename Value, std::size_t N>
class ValueBoxes {
public:
    // The values read by position from a saved string; nothing where it lacks one.
    using Saved = std::array<std::optional<std::int32_t>, N>;

    ValueBoxes(LobbyHost& host, std::array<ValueBox, N> boxes) : host_(host), boxes_(boxes) {}

    const ValueBox& operator[](Value value) const { return boxes_[static_cast<std::size_t>(value)]; }
    ValueBox& operator[](Value value) { return boxes_[static_cast<std::size_t>(value)]; }

    // The slider of `value` moved; its position is sent when the movement ended (`send`).
    void moveSlider(Value value, int position, bool send)
    {
        (*this)[value].moveTo(position);
        showPositions();
        if (send)
            sendPosition(value);
    }
    void showPositions()
    {
        for (ValueBox& each : boxes_)
            each.showPosition();
    }
    void sendPosition(Value value) { sendSingleOption(host_, codeName(codeOf(value)), (*this)[value].position()); }

    // Accepts the typed text of `value` and sends its value; the listener draws the result.
    // A refusal is shown only when `report` is set (a box names the range and the focus goes
    // back to the edit box), and is then false.
    template <typename Listener>
    bool accept(Value value, bool report, Listener* listener)
    {
        ValueBox& edited = (*this)[value];
        const bool accepted = edited.accept();
        if (accepted)
            sendPosition(value);
        if (listener)
            listener->panelChanged();
        if (accepted || !report)
            return true;
        showRangeError(host_, edited.range().minimum, edited.range().maximum);
        if (listener)
            listener->focusValueBox(value);
        return false;
    }
    // Every box holding typed text, in order; false at the first refusal shown.
    template <typename Listener>
    bool acceptAll(bool report, Listener* listener)
    {
        for (std::size_t each = 0; each < N; ++each)
            if (boxes_[each].hasTypedText() && !accept(static_cast<Value>(each), report, listener))
                return false;
        return true;
    }

    static Saved readSaved(OptionReader& reader)
    {
        Saved saved;
        for (auto& value : saved)
            value = reader.nextNumber();
        return saved;
    }
    // Each slider moves to its saved value, within its range; one the string lacks stays put.
    void restore(const Saved& saved)
    {
        for (std::size_t each = 0; each < N; ++each)
            boxes_[each].moveTo(saved[each].value_or(boxes_[each].position()));
    }
    // Each value's code with its box's text, in order.
    void writeTo(OptionWriter& writer) const
    {
        for (std::size_t each = 0; each < N; ++each)
            writer.addText(codeName(codeOf(static_cast<Value>(each))), boxes_[each].text());
    }

private:
    LobbyHost& host_;
    std::array<ValueBox, N> boxes_;
};

}  // namespace tavlo
