#pragma once
#include <functional>

class QObject;

namespace kivra::desktop
{

// Runs `quit` in the event loop when the process receives SIGTERM or SIGINT. Installed before the
// database engine is loaded, so the engine leaves these signals to the program.
void onQuitSignal(QObject* context, std::function<void()> quit);

} // namespace kivra::desktop
