// Plays the user at gnome-keyring's unlock prompts, so the vault's tests can lock a collection and see it
// unlocked (or left locked) without a display:
//   keyring_prompter unlock|decline PASSWORD
// It starts GLib's mock prompter on the session bus, answers every prompt as told, prints the prompter's bus
// name on one line and then waits until it is ended. gnome-keyring-daemon, started afterwards with that name
// in GNOME_KEYRING_TEST_PROMPTER, sends its prompts there. The mock prompter comes with the gcr library that
// gnome-keyring itself uses; it is looked up at run time, as Debian ships it without headers outside a
// development package that would pull in a whole toolkit.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// Far more prompts than any suite causes.
constexpr int answers = 200;

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "unlock") != 0 && std::strcmp(argv[1], "decline") != 0)) {
        std::fprintf(stderr, "usage: keyring_prompter unlock|decline PASSWORD\n");
        return 64;
    }
    void *gcr = dlopen("libgcr-base-3.so.1", RTLD_NOW);
    if (!gcr) {
        std::fprintf(stderr, "the gcr library is missing: %s\n", dlerror());
        return 1;
    }
    using Start = const char *(*)();
    using ExpectPassword = void (*)(const char *password, const char *firstProperty, ...);
    using ExpectCancel = void (*)();
    const auto start = reinterpret_cast<Start>(dlsym(gcr, "gcr_mock_prompter_start"));
    const auto expectPassword =
        reinterpret_cast<ExpectPassword>(dlsym(gcr, "gcr_mock_prompter_expect_password_ok"));
    const auto expectCancel =
        reinterpret_cast<ExpectCancel>(dlsym(gcr, "gcr_mock_prompter_expect_password_cancel"));
    if (!start || !expectPassword || !expectCancel) {
        std::fprintf(stderr, "the gcr library has no mock prompter\n");
        return 1;
    }
    const char *busName = start();
    if (!busName)
        return 1;
    const bool unlock = std::strcmp(argv[1], "unlock") == 0;
    for (int i = 0; i < answers; ++i) {
        if (unlock)
            expectPassword(argv[2], nullptr);
        else
            expectCancel();
    }
    std::printf("%s\n", busName);
    std::fflush(stdout);
    for (;;)
        pause();
}
