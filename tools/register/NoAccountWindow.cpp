#include "AccountWindow.h"

namespace tavlo::account {

// The program built without Qt has no window: the answers come from standard input.
WindowEnd registerInWindow(const AccountTry&) { return WindowEnd::NotShown; }

}  // namespace tavlo::account
