#!/usr/bin/python3
"""Every command that the README, HACKING.md and the manual page show is run
by a test: here, in a sandbox, or by the test or script named for it, which
must hold the command. A command shown that neither runs is a failure, so a
document cannot promise a command nobody has tried.

usage: doc_commands_test.py REPO ADDRLIST MAKE_SAMPLE_DATA
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO, ADDRLIST, MAKE_SAMPLE_DATA = sys.argv[1:4]
failures = []


def fail(what):
    failures.append(what)
    print("FAILED:", what)


def fenced_blocks(path, language):
    text = open(os.path.join(REPO, path), encoding="utf-8").read()
    return re.findall(r"^ *```" + language + r"\n(.*?)^ *```", text, re.S | re.M)


def shell_commands(path):
    """The command lines of the document's sh blocks, comments left out."""
    commands = []
    for block in fenced_blocks(path, "sh"):
        for line in block.splitlines():
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            commands.append(re.sub(r"\s+#\s.*$", "", line))
    return commands


def manual_examples(path):
    """The lines between .RS and .RE of the page's EXAMPLES section."""
    text = open(os.path.join(REPO, path), encoding="utf-8").read()
    examples = text.split(".SH EXAMPLES", 1)[1].split("\n.SH ", 1)[0]
    commands = []
    for block in re.findall(r"^\.RS\n(.*?)^\.RE", examples, re.S | re.M):
        for line in block.splitlines():
            if line.startswith("."):
                continue
            commands.append(line.replace("\\-", "-"))
    return commands


def crontab_commands(path):
    """The commands of the document's crontab blocks, after their five time fields."""
    commands = []
    for block in fenced_blocks(path, "crontab"):
        for line in block.splitlines():
            if line.strip() and not line.startswith("#"):
                commands.append(line.strip())
    return commands


def help_examples():
    """The command lines that --help shows (its forms name no context file)."""
    text = subprocess.run([ADDRLIST, "--help"], capture_output=True, text=True).stdout
    return [line for line in text.splitlines() if "addrlist --" in line and ".json" in line]


def run(command, cwd, env, expect_status=0):
    result = subprocess.run(["/bin/sh", "-c", command], cwd=cwd, env=env, capture_output=True, text=True, timeout=120)
    if result.returncode != expect_status:
        fail(f"{command!r} in {cwd}: exit {result.returncode}, stderr {result.stderr.strip()!r}")
    return result


sandbox = tempfile.mkdtemp(prefix="addrlist-doc-")
home = os.path.join(sandbox, "home")
data = os.path.join(sandbox, "data")
os.makedirs(home)
bin_folder = os.path.join(sandbox, "bin")
os.makedirs(bin_folder)
os.symlink(ADDRLIST, os.path.join(bin_folder, "addrlist"))
env = dict(os.environ, HOME=home, PATH=bin_folder + ":" + os.environ.get("PATH", "/usr/bin:/bin"))
env.pop("XDG_STATE_HOME", None)

# The README's context, over the sample data under the names it gives.
subprocess.run([MAKE_SAMPLE_DATA, data], check=True, capture_output=True)
readme_context = json.loads(fenced_blocks("README.md", "json")[0])
for name, sample in (("masterFileName", "master.dat"), ("labelFileName", "labels.dat"),
                     ("indexHeaderFileName", "index.hdr"), ("indexFileName", "index.dat")):
    if os.path.exists(os.path.join(data, sample)):
        shutil.copy(os.path.join(data, sample), os.path.join(data, readme_context[name]))
with open(os.path.join(data, "context.json"), "w") as out:
    json.dump(readme_context, out)


def export_runs(command):
    run(command, data, env)
    output = command.split()[-1]
    size = os.path.getsize(os.path.join(data, output)) if os.path.exists(os.path.join(data, output)) else 0
    if size < 1000:
        fail(f"{command!r} wrote {size} bytes")


def help_runs(command):
    if not run(command, data, env).stdout.startswith("usage: addrlist"):
        fail(f"{command!r} printed no usage")


def log_tail_runs(command):
    log = os.path.join(home, ".local/state/addrlist/addrlist.log")
    os.makedirs(os.path.dirname(log), exist_ok=True)
    with open(log, "w") as out:
        out.write("2026-12-22T14:05:12+0100 option 11: printer fault 25\n")
    if "printer fault 25" not in run(command, data, env).stdout:
        fail(f"{command!r} did not show the log")


def home_cleanup_runs(command):
    for folder in (".local/state/addrlist", ".local/share/addrlist-demo"):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    run(command, data, env)
    for folder in (".local/state/addrlist", ".local/share/addrlist-demo"):
        if os.path.exists(os.path.join(home, folder)):
            fail(f"{command!r} left {folder}")


def pitch_setting_runs(command):
    # The setting's command, as the program runs it for each width.
    title = "addrlist option 11 format 2 2026-12-22 14:03:07 pid 4711"
    margins = "-o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36"
    for width, pitch in (("80", "12"), ("132", "20")):
        shown = run(command + ' && printf %s "$ADDRLIST_PRINTER"', data, env).stdout
        script = shown[1:].replace("lp ", "echo lp ", 1)
        said = subprocess.run(["/bin/sh", "-c", script], env=dict(env, ADDRLIST_LINE_WIDTH=width, ADDRLIST_TITLE=title),
                              capture_output=True, text=True).stdout.strip()
        if said != f"lp -t {title} {margins} -o cpi={pitch}":
            fail(f"{command!r} at {width} columns runs {said!r}")


install_state = {}


def manifest_removal_runs(command):
    # cmake --install writes its manifest into the build folder: one that a
    # developer's own install left there is put back afterwards.
    prefix = os.path.join(sandbox, "prefix")
    manifest = os.path.join(REPO, "build", "install_manifest.txt")
    kept = open(manifest, "rb").read() if os.path.exists(manifest) else None
    try:
        installed = subprocess.run(["cmake", "--install", os.path.join(REPO, "build"), "--prefix", prefix],
                                   capture_output=True, text=True)
        if installed.returncode != 0:
            fail("cmake --install: " + installed.stderr.strip())
            return
        install_state["prefix"] = prefix
        run(command, REPO, env)
    finally:
        if kept is None:
            if os.path.exists(manifest):
                os.remove(manifest)
        else:
            open(manifest, "wb").write(kept)


def folder_removal_runs(command):
    prefix = install_state.get("prefix")
    if prefix is None:
        fail(f"{command!r}: nothing was installed to remove")
        return
    run(command.replace("PREFIX", prefix), sandbox, env)
    left = [os.path.relpath(os.path.join(folder, name), prefix)
            for folder, folders, files in os.walk(prefix) for name in files + folders
            if "addrlist" in os.path.join(folder, name)[len(prefix):]]
    if left:
        fail(f"after the README's removal lines these stay: {left}")


CRON_TIMES = re.compile(r"^[0-9*,/-]+ [0-9*,/-]+ [0-9*,/-]+ [0-9*,/-]+ [0-9*,/-]+ ")
PRINT_COMMAND = re.compile(r"addrlist (--print=.*?) (\S+\.json)")


def file_sizes():
    sizes = {}
    for folder, _, files in os.walk(sandbox):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                sizes[path] = os.path.getsize(path)
    return sizes


def print_runs(command):
    """A listing without the dialogs, run as it is written (a crontab line's
    command after its time fields) in a folder of the data, with addrlist
    and a stand-in lp on PATH: exactly one file must receive the listing
    that --output gives for the same options."""
    command = CRON_TIMES.sub("", command)
    options = re.sub(r" --output=\S+", "", PRINT_COMMAND.search(command).group(1))
    reference = os.path.join(sandbox, "reference.txt")
    print_env = {k: v for k, v in env.items() if not k.startswith("ADDRLIST_")}
    print_env["LP_PAPER"] = os.path.join(sandbox, "lp-paper")
    run(f'addrlist {options} --output="{reference}" context.json', data, print_env)
    listing = open(reference, "rb").read() if os.path.exists(reference) else b""
    if os.path.exists(reference):
        os.remove(reference)
    if not listing.endswith(b"\f"):
        fail(f"{command!r}: the listing with --output is no listing")
        return
    before = file_sizes()
    run(command, data, print_env)
    grown = [path for path, size in file_sizes().items() if before.get(path) != size]
    if len(grown) != 1:
        fail(f"{command!r} printed into {len(grown)} files: {grown}")
        return
    printed = open(grown[0], "rb").read()[before.get(grown[0], 0):]
    if printed != listing:
        fail(f"{command!r} printed into {grown[0]} what the dialogs' answers do not give")


def in_repository_runs(command):
    run(command, REPO, env)


def demo_runs(command):
    # The demo in a terminal of its own, as a user starts it: its menu must
    # come up; Q ends it.
    socket = "addrlist-doc-%d" % os.getpid()
    tmux = ["tmux", "-L", socket]
    subprocess.run(tmux + ["new-session", "-d", "-x", "80", "-y", "25", "-c", REPO, command], check=True, env=env)
    try:
        screen = ""
        for _ in range(600):
            screen = subprocess.run(tmux + ["capture-pane", "-p"], capture_output=True, text=True).stdout
            if "Your choice:" in screen:
                break
            subprocess.run(["sleep", "0.1"])
        if "Your choice:" not in screen:
            fail(f"{command!r} showed no menu within a minute: {screen!r}")
        subprocess.run(tmux + ["send-keys", "Q", "Enter"])
    finally:
        subprocess.run(tmux + ["kill-server"], capture_output=True)


# The data under each name that the listings' commands give it: the
# crontab lines' folders, and the context also as ctx.json.
for folder in (os.path.join(home, "addresses"), os.path.join(home, "addr")):
    shutil.copytree(data, folder)
for folder in (data, os.path.join(home, "addresses"), os.path.join(home, "addr")):
    shutil.copy(os.path.join(folder, "context.json"), os.path.join(folder, "ctx.json"))
with open(os.path.join(bin_folder, "lp"), "w") as out:
    out.write('#!/bin/sh\ncat >> "$LP_PAPER"\n')
os.chmod(os.path.join(bin_folder, "lp"), 0o755)

RUN_HERE = {
    "scripts/demo": demo_runs,
    "ctest --preset default -L export": in_repository_runs,
    "build/tests/unit_tests --gtest_filter='Format1*'": in_repository_runs,
    "BENCHMARK_ROUNDS=1 scripts/benchmark": in_repository_runs,
    "addrlist --export=csv context.json addresses.csv": export_runs,
    "addrlist --export=vcard context.json addresses.vcf": export_runs,
    "addrlist --help": help_runs,
    "tail ~/.local/state/addrlist/addrlist.log": log_tail_runs,
    "rm -rf ~/.local/state/addrlist ~/.local/share/addrlist-demo": home_cleanup_runs,
    "export ADDRLIST_PRINTER='|lp -t \"$ADDRLIST_TITLE\" -o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36 -o cpi=$([ \"$ADDRLIST_LINE_WIDTH\" = 132 ] && echo 20 || echo 12)'": pitch_setting_runs,
    "xargs rm -f < build/install_manifest.txt": manifest_removal_runs,
    "rmdir PREFIX/libexec/addrlist PREFIX/share/doc/addrlist": folder_removal_runs,
}

KHARD_IMPORT = (r"mkdir -p ~/.local/share/contacts/addrlist && csplit -s -z -f ~/.local/share/contacts/addrlist/card- "
                r"-b '%04d.vcf' addresses.vcf '/^BEGIN:VCARD/' '{*}'")
ABOOK_IMPORT = (r"mkdir -p ~/.abook && sed -z 's/\r\n //g' addresses.vcf | "
                r"abook --convert --informat vcard --outformat abook --outfile ~/.abook/addressbook")

# Commands that other tests and scripts run, each with the file that runs
# it and what in that file shows that it does.
RUN_ELSEWHERE = {
    "scripts/test": (".ci/run", r"^scripts/test$"),
    "scripts/build": ("scripts/test", r"^scripts/build$"),
    "scripts/package": ("scripts/test-package", r"scripts/package"),
    "scripts/test-sanitizers": (".ci/run", r"^scripts/test-sanitizers$"),
    "FUZZ_SECONDS=600 scripts/fuzz": (".ci/run", r"FUZZ_SECONDS=.* scripts/fuzz"),
    "apt-get install ./build-package/addrlist_*.deb": ("scripts/test-package", r"apt-get install .*\$deb"),
    "lintian --display-info --pedantic build-package/addrlist_*.deb": ("scripts/test-package",
                                                                       r"lintian --display-info --pedantic"),
    "addrlist context.json": ("tests/e2e/output_device_test.cpp", r'"\$PROGRAM\\" ctx.json'),
    "addrlist --no-menu context.json": ("tests/e2e/print_test.cpp", r'"\$PROGRAM\\" --no-menu ctx.json'),
    "apt-get install -y cups cups-client cups-bsd printer-driver-cups-pdf": ("tests/spooler/spooler_test.sh",
                                                                             r"printer-driver-cups-pdf"),
    "lpstat -r | grep -q 'scheduler is running' || { cupsd; sleep 1; }": ("tests/spooler/spooler_test.sh",
                                                                          r"scheduler is running"),
    "lpadmin -p PDF -E -v cups-pdf:/ -m \"$(lpinfo -m | awk '/cups-pdf\\// { print $1; exit }')\"": (
        "tests/spooler/spooler_test.sh", r'lpadmin -p "\$name" -E -v "cups-pdf:/'),
    "lpadmin -p PDF -o pdftops-renderer-default=pdftocairo": ("tests/spooler/spooler_test.sh",
                                                             r"pdftops-renderer-default=pdftocairo"),
    "ADDRLIST_PRINTER='|lp' addrlist context.json": ("tests/spooler/spooler_test.sh",
                                                      r'run_listing "\|lp -d \$queue'),
    "ADDRLIST_PRINTER='|lp -t \"$ADDRLIST_TITLE\" -o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36 -o cpi=$([ \"$ADDRLIST_LINE_WIDTH\" = 132 ] && echo 20 || echo 12)' addrlist context.json": (
        "tests/spooler/spooler_test.sh", re.escape("""readonly lp_options='-t "$ADDRLIST_TITLE" -o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36 -o cpi=$([ "$ADDRLIST_LINE_WIDTH" = 132 ] && echo 20 || echo 12)'""")),
    "ADDRLIST_PRINTER=/dev/usb/lp0 ADDRLIST_PRINTER_ENCODING=cp437 addrlist context.json": (
        "tests/e2e/format1_listing_test.cpp", r'EncodingCase\{"Cp437", "cp437"'),
    "addrlist-demo": ("scripts/test-package", r"addrlist-demo '\$work/demo'"),
}
# The imports of the export into contacts programs, run as they are shown.
for command in (KHARD_IMPORT, ABOOK_IMPORT):
    RUN_ELSEWHERE[command] = ("tests/export/contact_programs_test.py", re.escape(command))

shown = [(path, command) for path in ("README.md", "HACKING.md") for command in shell_commands(path)]
shown += [("README.md", command) for command in crontab_commands("README.md")]
shown += [("doc/addrlist.1", command) for command in manual_examples("doc/addrlist.1")]
shown += [("--help", command) for command in help_examples()]
for path, command in shown:
    if PRINT_COMMAND.search(command):
        print_runs(command)
    elif command in RUN_HERE:
        RUN_HERE[command](command)
    elif command in RUN_ELSEWHERE:
        where, pattern = RUN_ELSEWHERE[command]
        text = open(os.path.join(REPO, where), encoding="utf-8").read()
        if not re.search(pattern, text, re.M):
            fail(f"{path}: {command!r} is said to be run by {where}, which does not hold /{pattern}/")
    else:
        fail(f"{path}: {command!r} is run by no test: run it here or name the test that runs it")

shutil.rmtree(sandbox, ignore_errors=True)
print(f"{len(shown)} commands, {len(failures)} failures")
sys.exit(1 if failures else 0)
