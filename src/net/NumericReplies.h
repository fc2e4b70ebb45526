#pragma once

#include "net/ServerEvent.h"

#include <string>

namespace tavlo {

// The numeric replies of the server. The event text of a numeric starts as the text after the
// number; three kinds of entry are rewritten into the form the lists read.
class NumericReplies {
public:
    // Turns the text after numeric `number` into its event.
    static ServerEvent parse(int number, std::string& eventText);

private:
    // 322 "me #channel count :topic" becomes "  %3d :channel".
    static ServerEvent channelListEntry(std::string& eventText);
    // 325 "me #channel users reserved product fourth :topic" becomes
    // "channel users reserved product fourth :topic".
    static ServerEvent gameChannelListEntry(std::string& eventText);
    // 353 "me = #channel :names" becomes "names".
    static ServerEvent namesReply(std::string& eventText);
};

}  // namespace tavlo
