#include "tests/support/ProcesFill.h"

#include <chrono>
#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vorlu::test {

int engegarFill(const std::vector<std::string>& args, const std::vector<std::string>& entorn, int uid)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), entorn.begin(), entorn.end());
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const bool canviarUsuari = uid >= 0 && geteuid() == 0;
    const pid_t pare = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        if (canviarUsuari && (setgroups(0, nullptr) != 0 || setgid(gid_t(uid)) != 0 || setuid(uid_t(uid)) != 0))
            _exit(127);
        // After the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != pare)
            _exit(127);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

bool fillViu(int pid)
{
    int estat = 0;
    return pid > 0 && waitpid(pid, &estat, WNOHANG) == 0;
}

void acabarFill(int& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int estat = 0;
    while (waitpid(pid, &estat, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, &estat, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid = -1;
}

} // namespace vorlu::test
