"""In-place change benchmark: the wall time of `vorodorez-archive-cli delete` taking one member out of the
1 GiB deflate ZIP, against the raw `7zz d` on the same archive. The companion's run also lists the archive
before and after (the changed listing must differ exactly by the deleted member) and swaps the changed
archive in for the original; the raw run changes the file alone."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MEMBER = "folder07/file-1007.txt"


def timed(command):
    started = time.monotonic()
    done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command[0], done.returncode, done.stderr.decode(errors="replace")))
    return time.monotonic() - started


def fresh_copy(archive, folder):
    """A copy of the fixture to change, read once so neither side pays for a cold cache."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(archive))
    shutil.copyfile(archive, copy)
    with open(copy, "rb") as stream:
        while stream.read(1 << 24):
            pass
    return copy


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cli", help="path of vorodorez-archive-cli (7zz is taken from beside it)")
    parser.add_argument("archive", help="the deflate ZIP that the extraction benchmark uses")
    parser.add_argument("--runs", type=int, default=3, help="alternating runs of each; medians are compared")
    options = parser.parse_args()

    cli = os.path.abspath(options.cli)
    seven = os.path.join(os.path.dirname(cli), "7zz")
    work = tempfile.mkdtemp(prefix="delete-bench-", dir=os.path.dirname(os.path.abspath(options.archive)))
    try:
        print("%-4s %10s %12s %8s" % ("run", "raw (s)", "delete (s)", "ratio"))
        raw_times, cli_times = [], []
        for run in range(1, options.runs + 1):
            copy = fresh_copy(options.archive, os.path.join(work, "raw"))
            raw = timed([seven, "d", "-spd", "-tzip", "-sccUTF-8", copy, "--", MEMBER])
            copy = fresh_copy(options.archive, os.path.join(work, "cli"))
            changed = timed([cli, "delete", copy, MEMBER])
            raw_times.append(raw)
            cli_times.append(changed)
            print("%-4d %10.2f %12.2f %8.3f" % (run, raw, changed, changed / raw), flush=True)
        raw, changed = statistics.median(raw_times), statistics.median(cli_times)
        print()
        print("archive: %s (%.0f MiB), member %s" % (options.archive, os.path.getsize(options.archive) / (1 << 20),
                                                     MEMBER))
        print("median wall time: raw 7zz d %.2f s, delete %.2f s, ratio %.3f" % (raw, changed, changed / raw))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
