/*
 * Turns main-window notifications into printed lines. It registers itself with the context, the
 * message display, the topic pane and the channel list, and registers an inner UserRows object
 * with the user list. Title, progress, topic and counters keep their last shown value, so a
 * notification that changes nothing visible prints nothing. The destructor removes every
 * registration the constructor made.
 */
#include "cli/CliPrinter.h"

#include "app/MainContext.h"
#include "cli/CliOutput.h"

#include <array>

namespace tavlo {

CliPrinter::CliPrinter(MainContext& context, CliOutput& out)
    : context_(context), out_(out), userRows_(context.users(), out)
{
    context_.users().setListener(&userRows_);
    context_.setListener(this);
    context_.display().setListener(this);
    context_.topicPane().setListener(this);
    context_.channels().setListener(this);
    // Seeded with the current counts, so the first refresh prints only once a count has actually
    // changed.
    counters_ = "users " + std::to_string(context_.channels().totalUsers()) + " channels " +
                std::to_string(context_.channels().channelCount());
}

CliPrinter::~CliPrinter()
{
    context_.setListener(nullptr);
    context_.display().setListener(nullptr);
    context_.topicPane().setListener(nullptr);
    context_.channels().setListener(nullptr);
    context_.users().setListener(nullptr);
}

void CliPrinter::UserRows::beginRemoveRows(int first, int last)
{
    // Printed in beginRemoveRows because the rows are still in the list there; endRemoveRows has
    // nothing left to read.
    for (int row = first; row <= last; ++row)
        if (const UserEntry* entry = users_.entryAt(row))
            out_.line("user removed: " + entry->displayString());
}

void CliPrinter::UserRows::endReset() { out_.line("users reset: " + std::to_string(users_.rowCount()) + " listed"); }

void CliPrinter::UserRows::print(int first, int last)
{
    for (int row = first; row <= last; ++row)
        if (const UserEntry* entry = users_.entryAt(row))
            out_.line("user " + std::to_string(row) + ": " + entry->displayString() + (entry->selected ? " selected" : ""));
}

std::string_view CliPrinter::slotName(ColourSlot slot)
{
    // Indexed by the ColourSlot value, so the names must stay in the enum's order; a value past
    // the table prints "unknown".
    static constexpr std::array<std::string_view, 6> names = {"info", "channel", "private", "ownaction", "info2", "own"};
    const auto index = static_cast<std::size_t>(slot);
    return index < names.size() ? names[index] : "unknown";
}

void CliPrinter::statusChanged(const std::string& text) { out_.line("status: " + text); }

void CliPrinter::titleChanged(const std::string& title)
{
    // The title is refreshed on every names list; only a change is worth a line.
    if (title == title_)
        return;
    title_ = title;
    out_.line("title: " + title);
}

void CliPrinter::progressChanged()
{
    const ProgressWindow* progress = context_.chrome().progress();
    // Text of the open progress window, or empty when none is open; a line is printed only when
    // that text changes.
    const std::string shown = progress ? progress->text() : std::string();
    if (shown == progress_)
        return;
    progress_ = shown;
    out_.line(progress ? "progress: " + shown : "progress closed");
}

void CliPrinter::bannerChanged(int bitmapId) { out_.line("banner: " + std::to_string(bitmapId)); }

void CliPrinter::chatControlsChanged(bool enabled) { out_.line(std::string("chat controls: ") + (enabled ? "on" : "off")); }

void CliPrinter::linesAppended(std::size_t count)
{
    const MessageDisplay& display = context_.display();
    const std::size_t total = display.lineCount();
    for (std::size_t i = total - std::min(count, total); i < total; ++i) {
        const DisplayLine& line = display.line(i);
        out_.line("display " + std::string(slotName(line.colour)) + (line.indent ? " indent: " : ": ") + line.text);
    }
}

void CliPrinter::cleared() { out_.line("display cleared"); }

void CliPrinter::topicPaneChanged()
{
    const TopicPane& pane = context_.topicPane();
    std::vector<std::string> now;
    for (std::size_t i = 0; i < pane.lineCount(); ++i)
        now.push_back(pane.line(i));
    // Counts the leading lines unchanged since the last call: with [A,B] shown, [A,B,C] prints
    // only C, while [A,C] prints "topic cleared" and then A and C.
    std::size_t same = 0;
    while (same < now.size() && same < topic_.size() && now[same] == topic_[same])
        ++same;
    // Lines already shown stay shown; a pane that lost lines starts over.
    if (same < topic_.size()) {
        out_.line("topic cleared");
        same = 0;
    }
    for (std::size_t i = same; i < now.size(); ++i)
        out_.line("topic: " + now[i]);
    topic_ = std::move(now);
}

void CliPrinter::countersChanged()
{
    const ChannelList& channels = context_.channels();
    std::string counters =
        "users " + std::to_string(channels.totalUsers()) + " channels " + std::to_string(channels.channelCount());
    if (counters == counters_)
        return;
    counters_ = std::move(counters);
    out_.line("counters: " + counters_);
}

}  // namespace tavlo
