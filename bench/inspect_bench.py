"""Listing benchmark: the wall time of `vorodorez-archive-cli inspect` against `bsdtar -tv` on the same tar
of many small members (the tar goes to the archive reader, the back end over libarchive), and the peak
resident memory of the companion's whole process tree: the companion and every child it starts."""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET_RATIO = 1.0
TARGET_MEMORY_MB = 250


def fixture(folder, count):
    path = os.path.join(folder, "many-%d.tar" % count)
    if not os.path.exists(path):
        os.makedirs(folder, exist_ok=True)
        print("Building %s (once; reused by later runs)..." % path, flush=True)
        partial = path + ".part"
        subprocess.run([sys.executable, os.path.join(HERE, "make_many_tar.py"), partial, str(count)], check=True)
        os.replace(partial, path)
    return path


def peak_memory_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def children_of():
    """Each process's children, read from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError):
            pass
    return children


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def tree_resident_kb(root):
    """The resident memory of a process and all its descendants now, in kB."""
    children = children_of()
    total, pending = 0, [root]
    while pending:
        pid = pending.pop()
        total += resident_kb(pid)
        pending.extend(children.get(pid, []))
    return total


def timed(command, watch_memory, environment=None):
    """Wall seconds of a run with output to /dev/null, and the peak resident memory of its process tree in
    kB (its own VmHWM, or the largest sum of its tree's VmRSS seen, whichever is larger)."""
    peak = 0
    with open(os.devnull, "wb") as sink:
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=sink, stderr=subprocess.PIPE, env=environment)
        while process.poll() is None:
            if watch_memory:
                peak = max(peak, peak_memory_kb(process.pid) or 0, tree_resident_kb(process.pid))
            time.sleep(0.02)
        elapsed = time.monotonic() - started
    errors = process.stderr.read().decode(errors="replace")
    if process.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command[0], process.returncode, errors))
    return elapsed, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cli", help="path of vorodorez-archive-cli")
    parser.add_argument("--count", type=int, default=1_000_000, help="members in the tar")
    parser.add_argument("--runs", type=int, default=3, help="alternating runs of each; medians are compared")
    parser.add_argument("--fixtures", default=os.path.join(os.environ.get("TMPDIR", "/tmp"), "vorodorez-bench"))
    options = parser.parse_args()

    cli = os.path.abspath(options.cli)
    archive = fixture(options.fixtures, options.count)
    with open(archive, "rb") as warm:  # the first run must not pay for the disk
        while warm.read(1 << 24):
            pass

    raw_command = ["bsdtar", "-tvf", archive]
    raw_times, cli_times, peaks, raw_peaks = [], [], [], []
    print("%-4s %14s %12s %8s %16s %16s" % (
        "run", "bsdtar -tv (s)", "inspect (s)", "ratio", "inspect tree (MB)", "bsdtar (MB)"))
    for run in range(1, options.runs + 1):
        raw, raw_peak = timed(raw_command, True)
        listed, peak = timed([cli, "inspect", archive], True)
        raw_times.append(raw)
        cli_times.append(listed)
        peaks.append(peak / 1024)
        raw_peaks.append(raw_peak / 1024)
        print("%-4d %14.2f %12.2f %8.3f %16.1f %16.1f" % (
            run, raw, listed, listed / raw, peak / 1024, raw_peak / 1024), flush=True)

    ratio = statistics.median(cli_times) / statistics.median(raw_times)
    peak = max(peaks)
    print()
    print("members: %d   archive: %s (%.0f MB)" % (options.count, archive, os.path.getsize(archive) / 1e6))
    print("median wall time: bsdtar -tv %.2f s, inspect %.2f s, ratio %.3f (target at most %.2f) %s" % (
        statistics.median(raw_times), statistics.median(cli_times), ratio, TARGET_RATIO,
        "met" if ratio <= TARGET_RATIO else "MISSED"))
    print("inspect peak resident memory, whole process tree: %.1f MB (target at most %d MB) %s; bsdtar %.1f MB" % (
        peak, TARGET_MEMORY_MB, "met" if peak <= TARGET_MEMORY_MB else "MISSED", max(raw_peaks)))


if __name__ == "__main__":
    main()
