#pragma once
// Requests from outside to end the program (SIGTERM, SIGINT, SIGHUP). The signal handler only
// notes the request; the program's own handler then runs on the user-interface thread as soon
// as the event loop runs, and waits that hold that thread (a synchronous wave) end early.
#include <functional>

namespace platform {

// Catches the termination signals; onRequest runs on the user-interface thread for each request.
// Calling it again replaces onRequest.
void CatchTerminationSignals(std::function<void()> onRequest);
// True once a termination signal has arrived.
bool TerminationRequested();
// Tests: forget a request that has been handled.
void ClearTerminationRequest();

}  // namespace platform
