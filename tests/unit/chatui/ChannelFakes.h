/*
 * Test doubles and helpers for the chat view tests. FakeSession answers connection questions from
 * two public flags and appends every send and every notification switch to one events list, so a
 * test can check their relative order. FakeSelection hands out a fixed name list with a chosen
 * success flag, and UiReporterHost forwards reporter boxes to the scripted front end. The fakes
 * keep no state beyond their public fields, so a test resets them by assigning those fields.
 */
#pragma once

#include "chatui/ChatSession.h"
#include "chatui/MessageDisplay.h"
#include "chatui/UserSelection.h"
#include "net/ReporterHost.h"
#include "support/ScriptedUi.h"

#include <string>
#include <vector>

namespace tavlo::test {

// A connection that records what was sent, in order with the notification switches.
class FakeSession : public ChatSession {
public:
    bool connected() const override { return isConnected; }
    bool inChannel() const override { return isInChannel; }
    std::string nickname() const override { return "me"; }
    // Every send is recorded as its kind word, a space and its arguments, and always reports
    // success, so tests compare sent text through plain strings such as "say hello".
    bool say(const std::string& text) override { return record("say " + text); }
    bool sayTo(const std::string& nicknames, const std::string& text) override
    {
        return record("sayTo " + nicknames + " " + text);
    }
    bool action(const std::string& text) override { return record("action " + text); }
    void suspendNotifications() override { events.push_back("suspend"); }
    void enableNotifications() override { events.push_back("enable"); }

    bool isConnected = true;
    bool isInChannel = true;
    std::vector<std::string> events;

private:
    // Taken by value and moved into the list; returns true so each send override can return its
    // result directly.
    bool record(std::string event)
    {
        events.push_back(std::move(event));
        return true;
    }
};

class FakeSelection : public UserSelection {
public:
    std::size_t selectedCount() const override { return names.size(); }
    // The names are copied into out even when readable is false, so a test of the failure path
    // still sees a filled list.
    bool selectedNames(std::vector<std::string>& out) const override
    {
        out = names;
        return readable;
    }

    std::vector<std::string> names;
    bool readable = true;
};

// Shows the reporters' boxes on the scripted front end, so a test sees every box in one place.
class UiReporterHost : public ReporterHost {
public:
    explicit UiReporterHost(ScriptedUi& ui) : ui_(ui) {}
    void setQuitting() override {}
    void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) override
    {
        // Every box is shown with a single Ok button, whatever the reporter asked for.
        ui_.messageBox(text, caption, icon, MessageButtons::Ok);
    }
    void stopConnectionTimers() override {}
    void connectionFailed() override {}
    void closeMainWindow(int) override {}
    void postQuit(int) override {}

private:
    ScriptedUi& ui_;
};

// The texts of every line the display holds, oldest first.
inline std::vector<std::string> shownTexts(const MessageDisplay& display)
{
    std::vector<std::string> texts;
    // Walks the display by index from zero up to lineCount, so the first element is the oldest
    // line still held.
    for (std::size_t i = 0; i < display.lineCount(); ++i)
        texts.push_back(display.line(i).text);
    return texts;
}

}  // namespace tavlo::test
