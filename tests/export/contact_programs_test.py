#!/usr/bin/python3
"""Imports the export of the sample data into a real contacts program, with
the command that the README shows for it, and checks entry by entry that
what the program keeps is what the records hold (export_model): the name,
the firm, every line of a five-line entry, the telephone and the address.

khard: the cards, one file each, in an address book folder (a vdir) that a
khard configuration of a home folder of the test's own names; read back
with khard's machine-readable listing.
abook: its conversion of the vCard file into its own address book file.

Without the program (scripts/test installs both; a machine that cannot is
left without) the test is skipped: exit status 77, the reason printed.

usage: contact_programs_test.py ADDRLIST MAKE_SAMPLE_DATA khard|abook
"""
import ast
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from export_model import entries_of, extended_address

# The README's commands, run as they stand in a folder that holds
# addresses.vcf, with a home folder of the test's own; each on one line, as
# the README shows it, where tests/doc/doc_commands_test.py finds it.
KHARD_IMPORT = r"mkdir -p ~/.local/share/contacts/addrlist && csplit -s -z -f ~/.local/share/contacts/addrlist/card- -b '%04d.vcf' addresses.vcf '/^BEGIN:VCARD/' '{*}'"
KHARD_CONFIG = "[addressbooks]\n[[addrlist]]\npath = ~/.local/share/contacts/addrlist\n"
ABOOK_IMPORT = r"mkdir -p ~/.abook && sed -z 's/\r\n //g' addresses.vcf | abook --convert --informat vcard --outformat abook --outfile ~/.abook/addressbook"

SKIPPED = 77
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(command, folder, env):
    result = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True, timeout=300,
                            shell=isinstance(command, str))
    if result.returncode != 0:
        said = result.stderr.strip().splitlines()
        more = f" and {len(said) - 3} lines more" if len(said) > 3 else ""
        raise AssertionError(f"{command!r}: exit {result.returncode}, {said[:3]!r}{more}")
    return result


def parsed(field):
    """A field of khard's machine-readable listing: a Python literal, or empty."""
    return ast.literal_eval(field) if field else None


def check_khard(folder, env, entries):
    run(KHARD_IMPORT, folder, env)
    config = os.path.join(env["HOME"], ".config", "khard")
    os.makedirs(config)
    with open(os.path.join(config, "khard.conf"), "w") as out:
        out.write(KHARD_CONFIG)
    fields = "uid,formatted_name,organisations,phone_numbers,post_addresses,notes"
    listed = run(["khard", "list", "--parsable", "--fields", fields], folder, env)
    check(listed.stderr == "", f"khard says: {listed.stderr.strip()!r}")
    contacts = {}
    for line in listed.stdout.splitlines():
        uid, name, organisations, phones, addresses, notes = line.split("\t")
        contacts[uid] = (name, parsed(organisations), parsed(phones), parsed(addresses), parsed(notes))
    check(len(contacts) == len(entries), f"khard lists {len(contacts)} contacts for {len(entries)} entries")
    for e in entries:
        where = f"record {e['record']}"
        if e["uid"] not in contacts:
            check(False, f"{where}: not in khard's list")
            continue
        name, organisations, phones, addresses, notes = contacts[e["uid"]]
        place = "WORK" if e["kind"] == "F" else "HOME"
        check(name == e["full_name"], f"{where}: khard's name {name!r} != {e['full_name']!r}")
        firm = [[e["name"]]] if e["kind"] == "F" and e["name"] else None
        check(organisations == firm, f"{where}: khard's organisation {organisations!r} != {firm!r}")
        phone = {place: [e["phone"]]} if e["phone"] else None
        check(phones == phone, f"{where}: khard's telephone {phones!r} != {phone!r}")
        address = None
        if any((extended_address(e), e["street"], e["city"], e["state"], e["zip"])):
            address = {place: [{"box": "", "extended": extended_address(e), "street": e["street"], "code": e["zip"],
                                "city": e["city"], "region": e["state"], "country": ""}]}
        check(addresses == address, f"{where}: khard's address {addresses!r} != {address!r}")
        note = [e["comments"]] if e["comments"] else None
        check(notes == note, f"{where}: khard's note {notes!r} != {note!r}")
    return f"khard lists all {len(contacts)} entries"


def as_written(text):
    """A text as the vCard file holds it: abook keeps the escapes."""
    return text.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;").replace("\n", "\\n")


def abook_entries(path):
    """The entries of an abook address book file, in its order."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("[") and line[1:-1].isdigit():
                entries.append({})
            elif entries and "=" in line:
                key, value = line.split("=", 1)
                entries[-1][key] = value
    return entries


def check_abook(folder, env, entries):
    run(ABOOK_IMPORT, folder, env)
    kept = abook_entries(os.path.join(env["HOME"], ".abook", "addressbook"))
    check(len(kept) == len(entries), f"abook keeps {len(kept)} entries of {len(entries)}")
    for e, a in zip(entries, kept):
        where = f"record {e['record']}"
        phone_key = "workphone" if e["kind"] == "F" else "phone"
        expected = {"name": as_written(e["full_name"]), "address": as_written(e["street"]),
                    "address2": as_written(extended_address(e)), "city": as_written(e["city"]),
                    "state": as_written(e["state"]), "zip": as_written(e["zip"]), phone_key: e["phone"],
                    "notes": as_written(e["comments"])}
        got = {key: a.get(key, "") for key in expected}
        check(got == expected, f"{where}: abook keeps {got!r}, not {expected!r}")
        check(set(a) <= set(expected), f"{where}: abook has more: {a!r}")
    phones = sum(1 for a in kept if a.get("phone") or a.get("workphone"))
    return f"abook keeps all {len(kept)} entries, {phones} with their telephone"


def main():
    addrlist, make_sample_data, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    if shutil.which(program) is None:
        print(f"skipped: {program} is not installed (scripts/test installs it: apt-get install {program})")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = {"HOME": home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8"}
        subprocess.run([make_sample_data, folder], check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(folder, "master.dat"), "rb") as f:
            entries = entries_of(f.read())
        check(sum(1 for e in entries if e["five_line"] and e["line2"]) >= 2, "the sample data has five-line entries")
        run([addrlist, "--export=vcard", "context.json", "addresses.vcf"], folder, env)
        said = check_khard(folder, env, entries) if program == "khard" else check_abook(folder, env, entries)
    for failure in failures[:20]:
        print("FAILED:", failure)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print(f"{said}, as the records hold them ({len(entries)} entries)")


if __name__ == "__main__":
    main()
