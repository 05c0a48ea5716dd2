/*
 * StartThread calls whatever function the atomic holds, the system's thread start by default;
 * SetThreadStarter swaps it atomically and returns the previous one.
 */
#include "base/ThreadStarter.h"

#include <atomic>

namespace tessaro {
namespace {

std::thread StartSystemThread(std::function<void()> work) { return std::thread(std::move(work)); }

std::atomic<ThreadStarter> starter{StartSystemThread};

}  // namespace

std::thread StartThread(std::function<void()> work) { return starter.load()(std::move(work)); }

ThreadStarter SetThreadStarter(ThreadStarter replacement) { return starter.exchange(replacement); }

}  // namespace tessaro
