/*
 * Looks up the handler registered for a message or timer number and calls it; an unregistered
 * number does nothing.
 */
#include "app/common/MessageRouter.h"

namespace tavlo {

void MessageRouter::deliver(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) const
{
    if (const auto it = messages_.find(message); it != messages_.end())
        it->second(wparam, lparam);
}

void MessageRouter::fire(int id) const
{
    if (const auto it = timers_.find(id); it != timers_.end())
        it->second();
}

}  // namespace tavlo
