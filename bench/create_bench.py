"""Creation benchmark: the wall time of `vorodorez-archive-cli create` against the raw commands it runs, for
ZIP (one 7zz run) and tar.zst (7zz builds the tar, zstd compresses it), on a folder of mixed files."""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WORDS = ("archive folder member volume stream header checksum compress extract preview password "
         "level preset format photos notes report draft final backup music video letter invoice").split()


def write_text(path, size, rng):
    """Compressible text: lines of words, a different shuffle per file."""
    lines = [" ".join(rng.choice(WORDS) for _ in range(12)) + "\n" for _ in range(512)]
    block = "".join(lines).encode()
    with open(path, "wb") as out:
        written = 0
        while written < size:
            rng.shuffle(lines)
            block = "".join(lines).encode()
            out.write(block[: size - written])
            written += len(block)


def write_random(path, size):
    with open(path, "wb") as out:
        left = size
        while left:
            chunk = min(left, 1 << 22)
            out.write(os.urandom(chunk))
            left -= chunk


def make_source(folder, total):
    """`total` bytes: about 40% large text files, 40% large random files, the rest small files of both kinds."""
    rng = random.Random(1)
    partial = folder + ".part"
    shutil.rmtree(partial, ignore_errors=True)
    big, written = 32 << 20, 0
    for kind, share in (("text", 0.4), ("random", 0.4)):
        os.makedirs(os.path.join(partial, kind), exist_ok=True)
        for i in range(int(total * share) // big):
            path = os.path.join(partial, kind, "%s-%03d.%s" % (kind, i, "txt" if kind == "text" else "bin"))
            write_text(path, big, rng) if kind == "text" else write_random(path, big)
            written += big
    i = 0
    while written < total:
        size = min(rng.randint(1 << 10, 64 << 10), total - written)
        sub = os.path.join(partial, "small", "%03d" % (i // 500))
        os.makedirs(sub, exist_ok=True)
        path = os.path.join(sub, "file-%05d.%s" % (i, "txt" if i % 2 else "bin"))
        write_text(path, size, rng) if i % 2 else write_random(path, size)
        written += size
        i += 1
    os.replace(partial, folder)


def fixture(folder, total):
    source = os.path.join(folder, "mixed-%d" % total)
    if not os.path.isdir(source):
        os.makedirs(folder, exist_ok=True)
        print("Building %s (once; reused by later runs)..." % source, flush=True)
        make_source(source, total)
    return source


def run_all(commands, cwd):
    """Wall seconds of the commands run one after another, output discarded."""
    started = time.monotonic()
    for command in commands:
        done = subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
        if done.returncode != 0:
            sys.exit("%s failed (%d): %s" % (command[0], done.returncode, done.stderr.decode(errors="replace")))
    return time.monotonic() - started


def raw_commands(tools, fmt, source, output, scratch):
    """The command lines `create` runs for the balanced preset."""
    parent, name = os.path.split(source)
    if fmt == "zip":
        return [[tools["7zz"], "a", "-tzip", "-mx=5", "-bsp1", "-sccUTF-8", output, "--", name]], parent
    inner = os.path.join(scratch, os.path.basename(output)[: -len(".zst")])
    return [[tools["7zz"], "a", "-ttar", "-sccUTF-8", inner, "--", name],
            [tools["zstd"], "-q", "-f", "-5", inner, "-o", output]], parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cli", help="path of vorodorez-archive-cli (7zz and zstd are taken from beside it)")
    parser.add_argument("--size", type=int, default=1 << 30, help="bytes in the source folder")
    parser.add_argument("--runs", type=int, default=3, help="alternating runs of each; medians are compared")
    parser.add_argument("--fixtures", default=os.path.join(os.environ.get("TMPDIR", "/tmp"), "vorodorez-bench"))
    options = parser.parse_args()

    cli = os.path.abspath(options.cli)
    tools = {name: os.path.join(os.path.dirname(cli), name) for name in ("7zz", "zstd")}
    source = fixture(options.fixtures, options.size)
    work = tempfile.mkdtemp(prefix="create-bench-", dir=options.fixtures)
    try:
        print("%-8s %-4s %10s %12s %8s" % ("format", "run", "raw (s)", "create (s)", "ratio"))
        summary = []
        for fmt in ("zip", "tar.zst"):
            raw_times, cli_times = [], []
            output = os.path.join(work, "out." + fmt)
            for run in range(1, options.runs + 1):
                scratch = tempfile.mkdtemp(prefix="raw-", dir=work)
                commands, parent = raw_commands(tools, fmt, source, output, scratch)
                raw = run_all(commands, parent)
                shutil.rmtree(scratch)
                os.remove(output)
                made = run_all([[cli, "create", "--format", fmt, source, output]], work)
                os.remove(output)
                raw_times.append(raw)
                cli_times.append(made)
                print("%-8s %-4d %10.2f %12.2f %8.3f" % (fmt, run, raw, made, made / raw), flush=True)
            summary.append((fmt, statistics.median(raw_times), statistics.median(cli_times)))
        print()
        size = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(source) for f in files)
        print("source: %s (%.0f MiB, preset balanced)" % (source, size / (1 << 20)))
        for fmt, raw, made in summary:
            print("%-8s median wall time: raw %.2f s, create %.2f s, ratio %.3f" % (fmt, raw, made, made / raw))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
