#pragma once
#include <functional>

class QObject;

namespace kivra::desktop
{

// Runs `quit` in the event loop when the process receives SIGTERM or SIGINT. The program must then end
// in order within `graceMs` milliseconds; a process still alive then (busy outside any event loop) ends
// at once with 128 + the signal's number. A negative `graceMs` never forces the end (a test that lives on).
void onQuitSignal(QObject* context, std::function<void()> quit, int graceMs = 1600);

// Whether SIGTERM or SIGINT has arrived: long steps outside the event loop ask it between their parts.
bool quitRequested();

} // namespace kivra::desktop
