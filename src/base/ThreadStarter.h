#pragma once
// The one place where worker threads start, so that a test can make starting fail as it
// does when the system has no thread left to give.

#include <functional>
#include <thread>

namespace tessaro {

// Starts `work` on a new thread; throws std::system_error when no thread can be had.
std::thread StartThread(std::function<void()> work);

using ThreadStarter = std::thread (*)(std::function<void()> work);
// Makes StartThread use `starter` (tests); returns the one used before.
ThreadStarter SetThreadStarter(ThreadStarter starter);

}  // namespace tessaro
