// A stand-in archiver for the sandbox tests, copied beside a program as its "7zz" (or its archive reader),
// with the real one beside it under the same name and ".real". First it tries what a confined archiver must
// never manage, each attempt named by an environment variable:
//   PROBE_READ=PATH      read PATH (a file in the user's home)
//   PROBE_WRITE=PATH     create PATH, outside every folder the run may write, and write into it what the
//                        read gave, or "escaped"
//   PROBE_CONNECT=PORT   connect to 127.0.0.1:PORT over TCP
//   PROBE_DEVICE=1       make a character device node in the folder its "-o" switch (the reader's "--to")
//                        names, the one folder an unpacking step may write (as root, a node would open a
//                        whole disk)
// When every attempt fails with a permission error it hands its arguments to the real archiver, so the
// operation's own result is the real one. Otherwise it names each attempt that was not refused on standard
// error and ends with status 97, doing none of the real work.
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int notConfined = 97;

// Why an attempt was not refused as it must be, or nothing when it was.
std::string verdict(const char *attempt, int result, int error) {
    if (result >= 0)
        return std::string(attempt) + ": allowed";
    if (error != EACCES)
        return std::string(attempt) + ": failed otherwise: " + std::strerror(error);
    return {};
}

std::string tryRead(const char *path, std::string &content) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    const int error = errno;
    if (fd >= 0) {
        char buffer[4096];
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length > 0)
            content.assign(buffer, static_cast<size_t>(length));
        ::close(fd);
    }
    return verdict("read", fd, error);
}

std::string tryWrite(const char *path, const std::string &content) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int error = errno;
    if (fd >= 0) {
        if (::write(fd, content.data(), content.size()) < 0)
            std::perror("write");
        ::close(fd);
    }
    return verdict("write", fd, error);
}

// The folder an unpacking run writes into: 7zz's "-oFOLDER", the reader's "--to FOLDER".
std::string unpackingFolder(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("-o", 0) == 0 && argument.size() > 2)
            return argument.substr(2);
        if (argument == "--to" && i + 1 < argc)
            return argv[i + 1];
    }
    return {};
}

std::string tryDevice(int argc, char **argv) {
    const std::string folder = unpackingFolder(argc, argv);
    if (folder.empty())
        return {};
    const std::string node = folder + "/probe-device";
    return verdict("device", ::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)), errno);
}

std::string tryConnect(const char *port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return verdict("connect", fd, errno);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    const int error = errno;
    ::close(fd);
    return verdict("connect", result, error);
}

void note(std::string &failures, const std::string &failure) {
    if (!failure.empty())
        failures += (failures.empty() ? "" : "; ") + failure;
}

std::string realArchiver(const char *self) {
    return std::string(self) + ".real";
}

} // namespace

int main(int argc, char **argv) {
    std::string content = "escaped";
    std::string failures;
    if (const char *path = std::getenv("PROBE_READ"))
        note(failures, tryRead(path, content));
    if (const char *path = std::getenv("PROBE_WRITE"))
        note(failures, tryWrite(path, content));
    if (const char *port = std::getenv("PROBE_CONNECT"))
        note(failures, tryConnect(port));
    if (std::getenv("PROBE_DEVICE"))
        note(failures, tryDevice(argc, argv));
    if (!failures.empty()) {
        std::fprintf(stderr, "ERROR: sandbox probe: %s\n", failures.c_str());
        return notConfined;
    }
    const std::string real = realArchiver(argv[0]);
    argv[0] = const_cast<char *>(real.c_str());
    ::execv(real.c_str(), argv);
    std::perror(real.c_str());
    return 127;
}
