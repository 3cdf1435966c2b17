#pragma once
#include <QString>

namespace kivra::db
{

// The client library answers SIGINT and SIGTERM on a thread of its own by shutting the engine down under
// the program's feet. This keeps that decision with the program: the library's shutdown on a signal is
// refused, the program ends in order and calls shutDownEngine() itself. Call once, before the first
// connection (and after the engine's configuration is chosen).
void keepEngineFromSignals();

// Detaches every attachment and stops the engine; only the first call does anything. Call after the
// last connection is closed, on the thread that ends the program.
void shutDownEngine();

// Asks long jobs (building a database) to stop between statements: the program is ending. Safe to call
// from a signal handler.
void requestStop();
bool stopRequested();

// Deletes a database (a half-built one on a server, where a file cannot be moved aside). Returns the
// client's error text, or an empty string on success.
QString dropDatabase(const struct ConnectionSettings& settings);

// Folder of the engine's lock files (FIREBIRD_LOCK, else the engine's default).
QString engineLockFolder();

// Waits at most `ms` milliseconds while another process holds the engine's start lock; false when it is
// still held then. `stop` (may be empty) is asked between tries and ends the wait early.
bool waitForEngine(int ms, bool (*stop)() = nullptr);

// The text shown when waitForEngine() gave up.
QString engineBusyMessage();

} // namespace kivra::db
