#!/usr/bin/env python3
"""Mutation testing of the game's sources: plants one small fault at a time in
a copy of the tree, rebuilds it incrementally and runs the unit and simulation
tests (not the end-to-end ones) to see whether any of them fails.

  scripts/mutants.sh [--per-file 25] [--seed 1] [--workers 4] [--jobs 2] PATH...

PATH is a source file or a folder under src/. docs/testing.md, "Mutation
testing", says what it prints and writes and how to read its table.
"""

import argparse
import collections
import hashlib
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the tool
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutate  # noqa: E402

PROJECT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
WORK = os.path.join(PROJECT, "build", "mutants")
TREE_PARTS = ["CMakeLists.txt", "src", "tests", "tools", "bench"]
DEFAULT_EQUIVALENTS = os.path.join(PROJECT, "scripts", "mutants", "equivalents.txt")
ENV_SEPARATOR = "\x1f"  # between the items of a test's environment in a worker command
FAILED_CASE = re.compile(r"^\[  FAILED  \] ([\w/]+\.[\w/]+)")  # GoogleTest's line for a failed case

# The tests that run first for a mutant in each folder of src/ (then every
# other unit and simulation test binary, the fastest first).
FIRST_TESTS = {
    "app": ["test_app", "test_run_setup"],
    "world": ["test_world_logic", "test_bounds", "test_clock", "test_app"],
    "assets": ["test_assets", "test_run_setup"],
    "platform": ["test_screen_fit", "test_app", "test_menus"],
    "screens": ["test_menus", "test_run_screens"],
    "recording": ["test_run_setup", "test_simulation", "test_recordings"],
}


def rel(path):
    return os.path.relpath(os.path.abspath(path), PROJECT)


def folder_of(path):
    parts = path.split(os.sep)
    return parts[1] if parts[0] == "src" and len(parts) > 2 else os.path.dirname(path)


def source_files(paths):
    """The .cpp and .h files of the paths, in the order the paths are given."""
    files = []
    for p in paths:
        p = os.path.join(PROJECT, p) if not os.path.isabs(p) else p
        if os.path.isdir(p):
            found = []
            for base, _, names in os.walk(p):
                found += [rel(os.path.join(base, n)) for n in names if n.endswith((".cpp", ".h"))]
            files += sorted(found)
        elif os.path.isfile(p):
            files.append(rel(p))
        else:
            sys.exit(f"mutants: no such file or folder: {p}")
    return list(dict.fromkeys(files))


def sample(files, per_file, seed):
    chosen = []
    for path in files:
        with open(os.path.join(PROJECT, path), encoding="utf-8") as f:
            all_of_file = mutate.mutants_of(path, f.read())
        # Each file draws from its own seeded generator: its sample stays the
        # same while other files change.
        rng = random.Random(f"{seed}:{path}")
        picked = all_of_file if per_file <= 0 or len(all_of_file) <= per_file else rng.sample(all_of_file, per_file)
        chosen += sorted(picked, key=lambda m: (m.line, m.op, m.mutated))
    return chosen


def load_equivalents(path):
    """Keys of the mutants judged equivalent. A line reads
    `file:line  operator  original -> mutated  ## reason`; the line number is
    only for the reader."""
    keys = set()
    if not path or not os.path.exists(path):
        return keys
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            entry = line.rsplit("  ## ", 1)[0].rstrip()
            where, _, rest = entry.partition("  ")
            keys.add(where.split(":")[0] + "  " + rest.strip())
    return keys


def tree_files(root):
    out = {}
    for part in TREE_PARTS:
        top = os.path.join(root, part)
        if os.path.isfile(top):
            out[part] = top
        for base, dirs, names in os.walk(top):
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            for n in names:
                full = os.path.join(base, n)
                out[os.path.relpath(full, root)] = full
    return out


def sync_tree(copy):
    """Makes the copy's files equal to the project's. Only files whose content
    differs are written, so their times move forward and the build stays
    incremental and correct."""
    src = tree_files(PROJECT)
    dst = tree_files(copy)
    for relpath, full in src.items():
        with open(full, "rb") as f:
            data = f.read()
        target = os.path.join(copy, relpath)
        if relpath in dst:
            with open(target, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
    for relpath, full in dst.items():
        if relpath not in src:
            os.remove(full)


def tree_hash():
    h = hashlib.sha256()
    for relpath, full in sorted(tree_files(PROJECT).items()):
        h.update(relpath.encode())
        with open(full, "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()[:16]


class Worker:
    """One copy of the tree, its build folder and a shell in the build root
    with its own X server."""

    def __init__(self, index, jobs):
        self.index = index
        self.jobs = jobs
        self.dir = os.path.join(WORK, f"w{index}")
        self.tree = os.path.join(self.dir, "tree")
        self.build = os.path.join(self.dir, "build")
        self.log = os.path.join(self.dir, "build.log")  # the last mutant's build
        self.test_log = os.path.join(self.dir, "test.log")  # and its last test
        self.tests = {}  # name -> (binary, working directory, environment as CTest gives it)
        self.mutated_file = None  # a file of the copy that is not the project's
        os.makedirs(self.tree, exist_ok=True)
        self.proc = subprocess.Popen(
            [os.path.join(PROJECT, "scripts", "in-root.sh"), "bash", "scripts/mutants/worker.sh"],
            cwd=PROJECT, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(os.path.join(WORK, f"w{index}.stderr"), "w"), text=True, bufsize=1)
        self.expect("ready")

    def ask(self, *fields):
        self.proc.stdin.write("\t".join(str(f) for f in fields) + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError(f"worker {self.index} stopped (see {WORK}/w{self.index}.stderr)")
        return answer.split()

    def expect(self, word):
        answer = self.proc.stdout.readline().strip()
        if answer != word:
            raise RuntimeError(f"worker {self.index} did not start (see {WORK}/w{self.index}.stderr)")

    def set_up(self):
        sync_tree(self.tree)
        if self.ask("configure", self.tree, self.build)[0] != "ok":
            raise RuntimeError(f"configuring {self.build} failed: see {self.build}.configure.log")
        setup_log = os.path.join(self.dir, "setup.log")
        if self.ask("build", self.build, self.jobs, setup_log, "all")[0] != "ok":
            raise RuntimeError(f"the unmutated tree does not build: see {setup_log}")
        # CTest names a test's binary only once it has been built.
        listing = os.path.join(self.dir, "tests.json")
        if self.ask("tests", self.build, listing)[0] != "ok":
            raise RuntimeError(f"listing the tests of {self.build} failed")
        with open(listing) as f:
            for t in json.load(f)["tests"]:
                props = {p["name"]: p["value"] for p in t.get("properties", [])}
                # The whole command: the fuzz targets' input tests take their folders as arguments.
                self.tests[t["name"]] = (t["command"], props.get("WORKING_DIRECTORY", self.build),
                                         props.get("ENVIRONMENT", []))

    def run_tests(self, names, limit):
        """Builds the binaries of the tests, then runs them side by side.
        Returns (status, seconds) per test, or None if they do not build."""
        binaries = [self.tests[n][0][0] for n in names]
        if self.ask("build", self.build, self.jobs, self.log, *map(os.path.basename, binaries))[0] != "ok":
            return None
        logs = [self.test_log if k == 0 else f"{self.test_log}.{k}" for k in range(len(names))]
        dirs = [self.tests[n][1] for n in names]
        # Each binary's environment (VAR=value items, "-" for none) in one field, as the worker reads it.
        envs = [ENV_SEPARATOR.join(self.tests[n][2]) or "-" for n in names]
        commands = [ENV_SEPARATOR.join(self.tests[n][0]) for n in names]
        fields = self.ask("run", f"{limit:.0f}", *[x for t in zip(logs, dirs, envs, commands) for x in t])
        return [(fields[2 * k], float(fields[2 * k + 1])) for k in range(len(names))]

    def place(self, path, text):
        with open(os.path.join(self.tree, path), "w", encoding="utf-8") as f:
            f.write(text)

    def restore(self):
        if self.mutated_file:
            with open(os.path.join(PROJECT, self.mutated_file), encoding="utf-8") as f:
                self.place(self.mutated_file, f.read())
            self.mutated_file = None

    def close(self):
        try:
            self.restore()
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            self.proc.wait(timeout=20)
        except Exception:
            self.proc.kill()


def baseline_times(worker):
    """Seconds each test binary takes on the unmutated tree (kept per tree)."""
    cache_path = os.path.join(WORK, "baseline-times.json")
    key = tree_hash()
    try:
        with open(cache_path) as f:
            cached = json.load(f)
        if cached.get("tree") == key and set(cached["times"]) == set(worker.tests):
            return cached["times"]
    except (OSError, ValueError, KeyError):
        pass
    times = {}
    for name in sorted(worker.tests):
        outcome = worker.run_tests([name], 600)
        if outcome is None:
            sys.exit(f"mutants: {name} does not build on the unmutated tree; see {worker.log}")
        status, secs = outcome[0]
        if status != "ok":
            sys.exit(baseline_failure(worker, name, status))
        times[name] = secs
        print(f"  baseline {name}: {secs:.1f} s", flush=True)
    with open(cache_path, "w") as f:
        json.dump({"tree": key, "times": times}, f, indent=1)
    return times


def baseline_failure(worker, name, status):
    """What to say when a test fails on the unmutated tree: the binary, the
    test cases that failed, and the test's log, kept where the next runs of the
    tool leave it alone."""
    kept = os.path.join(WORK, f"baseline-{name}.log")
    shutil.copyfile(worker.test_log, kept)
    with open(kept, encoding="utf-8", errors="replace") as f:
        cases = sorted({m.group(1) for m in map(FAILED_CASE.match, f) if m})
    what = "timed out" if status == "timeout" else "failed"
    return (f"mutants: {name} {what} on the unmutated tree"
            + (f" in {', '.join(cases)}" if cases else "") + f"; its log is kept in {kept}")


class Queue:
    """Hands out the mutants file by file in the order given (so a folder is
    done before the next one starts), keeping each worker on one file while it
    lasts: a new file costs a rebuild of the old one as well."""

    def __init__(self, mutants):
        self.by_file = collections.OrderedDict()
        for m in mutants:
            self.by_file.setdefault(m.path, collections.deque()).append(m)
        self.busy = collections.Counter()
        self.lock = threading.Lock()
        self.stopped = False

    def next(self, current):
        with self.lock:
            if self.stopped:
                return None
            if current and self.by_file.get(current):
                return self.by_file[current].popleft()
            if current:
                self.busy[current] -= 1
            left = [p for p, q in self.by_file.items() if q]
            if not left:
                return None
            idle = [p for p in left if not self.busy[p]]
            path = idle[0] if idle else max(left, key=lambda p: len(self.by_file[p]))
            self.busy[path] += 1
            return self.by_file[path].popleft()


def note_run(out, resume):
    """Write (or, resuming, add) the line that says what a run measured: the
    commit of the tree, the host's cores and load, the command. The summary
    opens with these lines."""
    def git(*a):
        return subprocess.run(["git", "-C", PROJECT, *a], capture_output=True, text=True).stdout.strip()
    commit = git("rev-parse", "--short", "HEAD") or "unknown"
    if git("status", "--porcelain", "--", *TREE_PARTS):
        commit += " with uncommitted changes"
    line = (f"{'resumed' if resume else 'run'} {time.strftime('%Y-%m-%d', time.gmtime())} at commit {commit}, "
            f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f} at the start: "
            f"scripts/mutants.sh {' '.join(sys.argv[1:])}\n")
    with open(os.path.join(out, "run.txt"), "a" if resume else "w", encoding="utf-8") as f:
        f.write(line)


def stop_on_term(*_):
    raise KeyboardInterrupt


def main():
    signal.signal(signal.SIGTERM, stop_on_term)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("paths", nargs="+", help="source files or folders under src/")
    ap.add_argument("--per-file", type=int, default=25, help="mutants sampled per file (0: all of them)")
    ap.add_argument("--seed", default="1", help="seed of the sample")
    ap.add_argument("--workers", type=int, default=4, help="parallel workers, each with its own copy and build")
    ap.add_argument("--jobs", type=int, default=2, help="build jobs per worker")
    ap.add_argument("--test-jobs", type=int, default=2,
                    help="test binaries a worker runs side by side after its folder's own")
    ap.add_argument("--equivalents", default=DEFAULT_EQUIVALENTS, help="mutants judged equivalent, skipped")
    ap.add_argument("--out", help="folder for the results (default build/mutants/results/<paths>)")
    ap.add_argument("--list", action="store_true", help="only print the sampled mutants")
    ap.add_argument("--resume", action="store_true",
                    help="keep the mutants already done in the output folder's progress.tsv")
    ap.add_argument("--report", action="store_true",
                    help="run nothing: write the table and lists again from progress.tsv and the equivalents")
    args = ap.parse_args()

    files = source_files(args.paths)
    mutants = sample(files, args.per_file, args.seed)
    equivalents = load_equivalents(args.equivalents)
    if args.list:
        for m in mutants:
            print(("equivalent  " if m.key() in equivalents else "") + m.describe())
        print(f"{len(mutants)} mutants in {len(files)} files", file=sys.stderr)
        return

    label = "+".join(rel(p).replace(os.sep, "-") for p in args.paths) if len(args.paths) < 4 else "many"
    out = os.path.abspath(args.out) if args.out else os.path.join(WORK, "results", label)
    os.makedirs(out, exist_ok=True)
    os.makedirs(WORK, exist_ok=True)
    start = time.time()
    if not args.report:
        note_run(out, args.resume)

    to_run = [m for m in mutants if m.key() not in equivalents]
    results = {m.key() + f"@{m.line}": ("equivalent", "", 0.0) for m in mutants if m.key() in equivalents}
    progress_path = os.path.join(out, "progress.tsv")
    if (args.resume or args.report) and os.path.exists(progress_path):
        done_before = {}
        with open(progress_path, encoding="utf-8") as f:
            for row in f:
                status, by, took, what = row.rstrip("\n").split("\t", 3)
                done_before[what] = (status, by, float(took))
        kept = [m for m in to_run if m.describe() in done_before]
        for m in kept:
            results[m.key() + f"@{m.line}"] = done_before[m.describe()]
        to_run = [m for m in to_run if m.describe() not in done_before]
        print(f"mutants: {len(kept)} done before, kept", flush=True)
    judged = sum(1 for m in mutants if m.key() in equivalents)
    print(f"mutants: {len(mutants)} sampled in {len(files)} files ({judged} judged equivalent); "
          + ("" if args.report else f"{min(args.workers, max(1, len(to_run)))} workers"), flush=True)

    if args.report:
        write_results(out, mutants, results, None, args)
        return
    workers = []
    try:
        count = max(1, min(args.workers, len(to_run)))
        errors = []

        def start_worker(i):
            try:
                w = Worker(i, args.jobs)
                workers.append(w)
                w.set_up()
            except Exception as e:  # reported below
                errors.append(str(e))

        threads = [threading.Thread(target=start_worker, args=(i,)) for i in range(count)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        if errors:
            sys.exit("mutants: " + errors[0])
        workers.sort(key=lambda w: w.index)
        print(f"  workers built in {time.time() - start:.0f} s", flush=True)
        times = baseline_times(workers[0])

        queue = Queue(to_run)
        done = [0]
        lock = threading.Lock()
        compile_log = open(os.path.join(out, "compile-errors.txt"), "a" if args.resume else "w", encoding="utf-8")
        progress = open(progress_path, "a" if args.resume else "w", encoding="utf-8")

        def groups_for(path):
            """The folder's own tests one by one, then the others, fastest
            first, --test-jobs at a time."""
            folder = folder_of(path)
            first = [t for t in FIRST_TESTS.get(folder, [f"test_{folder}"]) if t in times]
            rest = sorted((t for t in times if t not in first), key=lambda t: times[t])
            n = max(1, args.test_jobs)
            return [[t] for t in first] + [rest[k:k + n] for k in range(0, len(rest), n)]

        def work(w):
            try:
                work_on(w)
            except Exception as e:
                queue.stopped = True
                print(f"mutants: worker {w.index}: {e}", flush=True)

        def work_on(w):
            current = None
            while True:
                m = queue.next(current)
                if m is None:
                    w.restore()
                    return
                if m.path != current:
                    w.restore()
                    current = m.path
                with open(os.path.join(PROJECT, m.path), encoding="utf-8") as f:
                    original = f.read()
                w.mutated_file = m.path
                w.place(m.path, mutate.apply(original, m))
                status, by, took = "survived", "", 0.0
                for group in groups_for(m.path):
                    limit = 5 * max(times[t] for t in group) + 20
                    outcome = w.run_tests(group, limit)
                    if outcome is None:
                        status = "compile-error"
                        break
                    took += max(secs for _, secs in outcome)
                    failed = [(t, res) for t, (res, _) in zip(group, outcome) if res != "ok"]
                    if failed:
                        by = failed[0][0]
                        status = "timeout" if failed[0][1] == "timeout" else "killed"
                        break
                with lock:
                    results[m.key() + f"@{m.line}"] = (status, by, took)
                    progress.write(f"{status}\t{by}\t{took:.1f}\t{m.describe()}\n")
                    progress.flush()
                    done[0] += 1
                    if status == "compile-error":
                        with open(w.log, encoding="utf-8", errors="replace") as f:
                            errs = [l for l in f if "error" in l][:3]
                        compile_log.write(m.describe() + "\n" + "".join("    " + l for l in errs))
                        compile_log.flush()
                    extra = f" by {by}" if status in ("killed", "timeout") else ""
                    print(f"[{done[0]:4}/{len(to_run)}] {status:13} {m.describe()}{extra}  "
                          f"({time.time() - start:.0f} s)", flush=True)

        threads = [threading.Thread(target=work, args=(w,), daemon=True) for w in workers]
        for t in threads:
            t.start()
        for t in threads:
            while t.is_alive():
                t.join(1)
    except KeyboardInterrupt:
        print("mutants: interrupted; the results so far follow", flush=True)
        for w in workers:
            w.proc.kill()
    finally:
        for w in workers:
            w.close()

    write_results(out, mutants, results, time.time() - start, args)


def write_results(out, mutants, results, elapsed, args):
    survivors = []
    table = collections.OrderedDict()
    with open(os.path.join(out, "results.tsv"), "w", encoding="utf-8") as f:
        f.write("status\tkilled by\tseconds\tmutant\n")
        for m in mutants:
            status, by, took = results.get(m.key() + f"@{m.line}", ("not run", "", 0.0))
            f.write(f"{status}\t{by}\t{took:.1f}\t{m.describe()}\n")
            c = table.setdefault(folder_of(m.path), collections.Counter())
            c["sampled"] += 1
            c[status] += 1
            if status == "survived":
                survivors.append(m.describe())
    with open(os.path.join(out, "survivors.txt"), "w", encoding="utf-8") as f:
        f.write("".join(s + "\n" for s in survivors))
    os.makedirs(os.path.join(out, "survivors"), exist_ok=True)
    for folder, c in table.items():
        if c["not run"] == c["sampled"]:
            continue
        mine = [s for s in survivors if folder_of(s.split(":")[0]) == folder]
        with open(os.path.join(out, "survivors", folder.replace(os.sep, "-") + ".txt"), "w", encoding="utf-8") as f:
            f.write("".join(s + "\n" for s in mine))
    took = "" if elapsed is None else f"; {elapsed / 60:.1f} min"
    run_path = os.path.join(out, "run.txt")
    runs = open(run_path, encoding="utf-8").read().splitlines() if os.path.exists(run_path) else []
    lines = runs + [f"per file {args.per_file}, seed {args.seed}{took}",
             f"{'folder':12} {'sampled':>7} {'no build':>8} {'killed':>6} {'timeout':>7} {'survived':>8} "
             f"{'equiv.':>6} {'not run':>7} {'killed %':>8}"]
    for folder, c in table.items():
        caught = c["killed"] + c["timeout"]
        judged = caught + c["survived"]
        pct = f"{100 * caught / judged:.0f} %" if judged else "-"
        lines.append(f"{folder:12} {c['sampled']:7} {c['compile-error']:8} {c['killed']:6} {c['timeout']:7} "
                     f"{c['survived']:8} {c['equivalent']:6} {c['not run']:7} {pct:>8}")
    summary = "\n".join(lines) + "\n"
    with open(os.path.join(out, "summary.txt"), "w", encoding="utf-8") as f:
        f.write(summary)
    print("\n" + summary + ("\nsurvivors:\n" + "".join(f"  {s}\n" for s in survivors) if survivors else ""))
    print(f"results in {out} (summary.txt, survivors.txt, survivors/FOLDER.txt, results.tsv, compile-errors.txt)")


if __name__ == "__main__":
    main()
