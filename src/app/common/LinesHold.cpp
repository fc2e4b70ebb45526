/*
 * Counts nested holds down; the last release posts kLinesReadyMessage, and an unmatched release
 * does nothing.
 */
#include "app/common/LinesHold.h"

#include "net/Messages.h"
#include "platform/EventLoop.h"

namespace tavlo {

void LinesHold::release()
{
    if (depth_ == 0)
        return;
    if (--depth_ == 0)
        loop_.post(kLinesReadyMessage);
}

}  // namespace tavlo
