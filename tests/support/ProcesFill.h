#pragma once

#include <string>
#include <vector>

// Programs a test starts beside itself (a display server, a window manager or
// compositor), which end with the test's process.
namespace vorlu::test {

// Starts a program with these variables added to the environment; it ends with
// this process, even when this one is killed or crashes. uid: when not negative
// and this process runs as root, the program runs as that user (and its group)
// instead. The process id, or -1 when the fork fails (a program that cannot be
// run ends at once with status 127).
int engegarFill(const std::vector<std::string>& args, const std::vector<std::string>& entorn, int uid = -1);

// Whether the program started is still running.
bool fillViu(int pid);

// Asks the program to end (SIGTERM), kills it after 20 seconds, and waits for
// it; pid becomes -1. Nothing for a pid not positive.
void acabarFill(int& pid);

} // namespace vorlu::test
