"""Listing benchmark: the wall time of `vorodorez-archive-cli inspect` against the raw 7-Zip listing it
parses, on a tar of many small members, and the companion's own peak resident memory (VmHWM of its
process, not of its 7zz child)."""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET_RATIO = 1.15
TARGET_MEMORY_MB = 400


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


def timed(command, watch_memory, environment=None):
    """Wall seconds of a run with output to /dev/null, and the process's last VmHWM seen in kB."""
    peak = 0
    with open(os.devnull, "wb") as sink:
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=sink, stderr=subprocess.PIPE, env=environment)
        while process.poll() is None:
            if watch_memory:
                peak = max(peak, peak_memory_kb(process.pid) or 0)
            time.sleep(0.01)
        elapsed = time.monotonic() - started
    errors = process.stderr.read().decode(errors="replace")
    if process.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command[0], process.returncode, errors))
    return elapsed, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cli", help="path of vorodorez-archive-cli (7zz is taken from beside it)")
    parser.add_argument("--count", type=int, default=1_000_000, help="members in the tar")
    parser.add_argument("--runs", type=int, default=3, help="alternating runs of each; medians are compared")
    parser.add_argument("--fixtures", default=os.path.join(os.environ.get("TMPDIR", "/tmp"), "vorodorez-bench"))
    options = parser.parse_args()

    cli = os.path.abspath(options.cli)
    seven_zip = os.path.join(os.path.dirname(cli), "7zz")
    archive = fixture(options.fixtures, options.count)
    with open(archive, "rb") as warm:  # the first run must not pay for the disk
        while warm.read(1 << 24):
            pass

    # The engine starts its children with TZ naming the local zone's file when TZ is unset, which makes
    # 7zz itself faster; the raw listing under the same TZ shows what the parsing alone costs.
    raw_command = [seven_zip, "l", "-slt", "-ba", "-sccUTF-8", archive]
    pinned = dict(os.environ)
    if "TZ" not in pinned and os.path.exists("/etc/localtime"):
        pinned["TZ"] = ":/etc/localtime"
    raw_times, pinned_times, cli_times, peaks = [], [], [], []
    print("%-4s %12s %14s %12s %8s %12s %12s" % (
        "run", "7zz l (s)", "7zz l, TZ (s)", "inspect (s)", "ratio", "ratio, TZ", "VmHWM (MB)"))
    for run in range(1, options.runs + 1):
        raw, _ = timed(raw_command, False)
        listed, peak = timed([cli, "inspect", archive], True)
        same_zone, _ = timed(raw_command, False, pinned)
        raw_times.append(raw)
        pinned_times.append(same_zone)
        cli_times.append(listed)
        peaks.append(peak / 1024)
        print("%-4d %12.2f %14.2f %12.2f %8.3f %12.3f %12.1f" % (
            run, raw, same_zone, listed, listed / raw, listed / same_zone, peak / 1024), flush=True)

    ratio = statistics.median(cli_times) / statistics.median(raw_times)
    same_zone_ratio = statistics.median(cli_times) / statistics.median(pinned_times)
    peak = max(peaks)
    print()
    print("members: %d   archive: %s (%.0f MB)" % (options.count, archive, os.path.getsize(archive) / 1e6))
    print("median wall time: 7zz l %.2f s, inspect %.2f s, ratio %.3f (target at most %.2f) %s" % (
        statistics.median(raw_times), statistics.median(cli_times), ratio, TARGET_RATIO,
        "met" if ratio <= TARGET_RATIO else "MISSED"))
    print("median wall time: 7zz l with TZ=%s %.2f s, ratio %.3f" % (
        pinned.get("TZ", ""), statistics.median(pinned_times), same_zone_ratio))
    print("inspect peak resident memory (VmHWM): %.1f MB (target at most %d MB) %s" % (
        peak, TARGET_MEMORY_MB, "met" if peak <= TARGET_MEMORY_MB else "MISSED"))


if __name__ == "__main__":
    main()
