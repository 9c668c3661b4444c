// A stand-in child for the tool runner's tests. Each argument is one step, done in order:
//   out:TEXT  err:TEXT   write TEXT ("\n" becomes a line feed) to stdout / stderr, unbuffered
//   outhex:HEX           write raw bytes to stdout
//   sleep:MS             pause
//   drained              wait until the reader has taken everything written to stdout so far
//   stdin:PATH           read standard input to its end and store it in PATH
//   exit:N  signal:N     end with status N / by signal N
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

std::string unescape(const std::string &text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string fromHex(const std::string &hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

void writeAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

// Returns once the reader has taken everything written to fd so far, so that what is written next reaches
// it in a read of its own, however busy the machine.
void waitUntilRead(int fd) {
    int pending = 0;
    while (::ioctl(fd, FIONREAD, &pending) == 0 && pending > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        const std::size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string value = colon == std::string::npos ? std::string() : step.substr(colon + 1);
        if (verb == "out")
            writeAll(1, unescape(value));
        else if (verb == "err")
            writeAll(2, unescape(value));
        else if (verb == "outhex")
            writeAll(1, fromHex(value));
        else if (verb == "sleep")
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(value)));
        else if (verb == "drained")
            waitUntilRead(1);
        else if (verb == "stdin") {
            const std::string input{std::istreambuf_iterator<char>(std::cin),
                                    std::istreambuf_iterator<char>()};
            std::ofstream(value, std::ios::binary) << input;
        } else if (verb == "exit")
            return std::stoi(value);
        else if (verb == "signal")
            std::raise(std::stoi(value));
    }
    return 0;
}
