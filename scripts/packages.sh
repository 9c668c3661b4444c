# Sourced by the set-up scripts: installs the Debian packages they need when missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" ||
            { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; }
    else
        echo "Missing packages. Install them as root with:"
        echo "  DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
        exit 1
    fi
}

# What building and running the program needs; qt6-translations-l10n has Qt's own texts (file dialogs,
# standard buttons) in the interface languages; the Qt tools packages bring lrelease, which compiles the
# interface's translation files into the program; libuchardet-dev the detector that proposes the code page of
# legacy ZIP member names; libarchive-dev the library of the archive reader (the tar family, RAR, cpio and the
# single-stream compressors), which runs lzop for the one compressor Debian's libarchive does not link.
RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    qcoro-qt6-dev libsecret-1-dev libuchardet-dev libarchive-dev 7zip zstd libarchive-tools lzop xdg-utils
    fonts-noto-core fonts-noto-cjk qt6-translations-l10n)
# What the fuzz script needs beyond building: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What the test command needs beyond that: fixture tools, Debian's own python3 for fixture scripts, openssl
# for the account test service's certificates, a private D-Bus session with gnome-keyring for the vault and
# gcr's library, whose mock prompter answers the keyring's unlock prompts; setpriv (util-linux) to run the
# permission suites unprivileged under root, ccache for rebuilds, and the fuzz packages for its fuzzing stage;
# for the installed integrations: help2man makes the manual pages that man-db reads, appstream validates the
# metainfo, bash and zsh run the companion's completion.
# lz4, lzip and ncompress write the compressed archives the conformance suite compares with bsdtar's reading.
TEST_PACKAGES=(python3 binutils gzip xz-utils bzip2 lz4 lzip ncompress openssl desktop-file-utils dbus gnome-keyring
    libgcr-base-3-1 util-linux ccache help2man man-db appstream bash zsh "${FUZZ_PACKAGES[@]}")
# What the package command needs beyond building: the icon renderer for the fixed icon sizes, help2man for
# the manual pages, dpkg-shlibdeps (dpkg-dev) that declares the dependencies from the linked libraries, and
# the checks of the result: lintian, appstream and desktop-file-utils.
PACKAGE_PACKAGES=(librsvg2-bin help2man dpkg-dev lintian appstream desktop-file-utils)
