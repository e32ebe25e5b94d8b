#include "support/FolderView.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/core/Format.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {
namespace {

std::optional<FileIdentity> IdentityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

/// Waits until a file system other than the one below stands at `at`.
bool WaitForMount(const std::string& real, const std::string& at, int tries = 200) {
    for (int wait = 0; wait < tries; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::optional<FileIdentity> seen = IdentityAt(at);
        const std::optional<FileIdentity> under = IdentityAt(real);
        if (seen && under && seen->device != under->device) return true;
    }
    return false;
}

/// A port of this computer's own address that nothing listens on now.
int FreePort() {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(listening);
    return port;
}

/// Runs a program to its end, within a limit; whether it ended well.
bool Runs(const std::vector<std::string>& command) {
    return RunChild(
               [&] {
                   std::vector<char*> arguments;
                   for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
                   arguments.push_back(nullptr);
                   ::execvp(arguments[0], arguments.data());
                   return 127;
               },
               {.limit = std::chrono::seconds(20)}) == ChildEnd::Exit(0);
}

/// What the program says goes to that file, not among the tests' own lines.
void Quietly(const std::string& log) {
    const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return;
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
}

void Unmount(const std::string& at) {
    // Also with the games' files in it still open.
    Runs({"fusermount", "-u", "-z", at});
}

}  // namespace

View::View(const std::string& real, std::string at) : m_at(std::move(at)) {
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(m_at);
    m_process.emplace(
        [&] {
            // Where the tests end without this, as at their time limit, the view goes too: bindfs unmounts it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::execlp("bindfs", "bindfs", "-f", real.c_str(), m_at.c_str(), nullptr);
            return 127;
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    m_mounted = WaitForMount(real, m_at);
}

View::~View() {
    Unmount(m_at);
    m_process.reset();
}

SshView::SshView(const std::string& real, std::string at) : m_at(std::move(at)), m_keys(m_at + ".keys") {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_why = "this machine has no FUSE";
        return;
    }
    if (::access("/usr/sbin/sshd", X_OK) != 0 || !IsOnPath("sshfs") || !IsOnPath("ssh-keygen")) {
        m_why = "the ssh server or sshfs is not installed";
        return;
    }
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(m_at);
    std::filesystem::create_directories(m_keys);
    // Where the server sets itself apart from what it runs for a user, which a machine without a running server lacks.
    std::filesystem::create_directories("/run/sshd");
    const std::string key = m_keys + "/key";
    const std::string hostKey = m_keys + "/host";
    if (!Runs({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", key}) ||
        !Runs({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", hostKey})) {
        m_why = "no keys could be made";
        return;
    }
    std::filesystem::copy_file(key + ".pub", m_keys + "/authorized");
    const int port = FreePort();
    const std::string config = m_keys + "/sshd_config";
    std::ofstream(config) << Format(
        "Port {0}\nListenAddress 127.0.0.1\nHostKey {1}\nAuthorizedKeysFile {2}/authorized\nPidFile none\n"
        "PermitRootLogin prohibit-password\nPasswordAuthentication no\nKbdInteractiveAuthentication no\nUsePAM no\n"
        "StrictModes no\nSubsystem sftp internal-sftp\n",
        port, hostKey, m_keys);
    m_server.emplace(
        [&] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            Quietly(m_keys + "/server.log");
            ::execl("/usr/sbin/sshd", "/usr/sbin/sshd", "-D", "-e", "-f", config.c_str(), nullptr);
            return 127;
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    // The client keeps no listing of its own: a folder removed on the server is seen gone at once, as it is once the
    // listing it kept has expired.
    const std::string options = Format(
        "IdentityFile={0},Port={1},StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes,dir_cache=no,"
        "ConnectTimeout=10",
        key, port);
    const std::string remote = "root@127.0.0.1:" + std::filesystem::absolute(real).string();
    // The server may take a moment to listen.
    for (int attempt = 0; attempt < 10 && !m_mounted; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_client.emplace(
            [&] {
                ::prctl(PR_SET_PDEATHSIG, SIGTERM);
                Quietly(m_keys + "/client.log");
                ::execlp("sshfs", "sshfs", "-f", "-o", options.c_str(), remote.c_str(), m_at.c_str(), nullptr);
                return 127;
            },
            ChildOptions{.limit = std::chrono::seconds(0)});
        m_mounted = WaitForMount(real, m_at, 40);
    }
    if (!m_mounted) m_why = "sshfs could not mount the folder";
}

SshView::~SshView() {
    if (m_mounted) Unmount(m_at);
    m_client.reset();
    m_server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_keys, ignored);
}

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        if (::access((std::string(folders.substr(0, end)) + "/" + program).c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

}  // namespace solvarra
