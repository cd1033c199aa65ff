#!/usr/bin/env bash
# Prints option-11 listings through the system's print spooler (CUPS) into a
# PDF queue and reads the PDFs back: the real program in tmux, the printer
# set to `|lp -d QUEUE`, answered as a user answers it, with a stand-in MENU.
#
# For each listing the same run is also printed to a file; the PDF must have
# as many pages as the listing (counted from the data and from the form feeds
# of the file), each page must carry the listing's heading and its page
# number, and the text of each PDF page must be the text of that page of the
# file. The print command is the README's: the job is given the run's title
# and margins. Every job must give a PDF of its own, named after its title
# (the same listing printed twice included), and the text must keep at
# least 0.4 inch from every edge of the page, 132 columns too.
#
# As root it installs CUPS, cups-pdf and poppler-utils when they are missing,
# starts cupsd when no scheduler runs, and sets up a private PDF queue whose
# PDFs go to this test's temporary folder; it takes away only what it set up
# itself. Where the spooler cannot be set up it exits 77, which ctest reports
# as skipped, with the reason on stdout.
#
# usage: spooler_test.sh ADDRLIST MAKE_SAMPLE_DATA
set -euo pipefail

readonly kSkipped=77
readonly kScreenTimeout=15 # seconds for each screen of the dialog
readonly kRunTimeout=30    # seconds from the last key until MENU starts
readonly kJobTimeout=45    # seconds until the spooler has written the PDF
readonly packages=(cups cups-client printer-driver-cups-pdf poppler-utils)
readonly cups_pdf_backend=/usr/lib/cups/backend/cups-pdf

if [ $# -ne 2 ]; then
  echo "usage: $0 ADDRLIST MAKE_SAMPLE_DATA" >&2
  exit 2
fi
# The program runs in the data folder: absolute paths.
addrlist=$(realpath -- "$1")
make_sample_data=$(realpath -- "$2")

skip() {
  echo "SKIPPED: $*"
  exit "$kSkipped"
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
note() { echo "-- $*"; }

# What the test has set up, for the clean-up to take away again.
work=""
tmux_socket=""
queue=""
queue_config=""
cupsd_pid=""

cleanup() {
  set +e
  [ -n "$tmux_socket" ] && tmux -L "$tmux_socket" kill-server 2>/dev/null
  if [ -n "$queue" ]; then
    cancel -a -x "$queue" 2>/dev/null
    lpadmin -x "$queue" 2>/dev/null
    rm -f "/var/log/cups/cups-pdf-${queue}_log"
  fi
  [ -n "$queue_config" ] && rm -f "$queue_config"
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

[ -x "$addrlist" ] || fail "no program at $addrlist"
[ -x "$make_sample_data" ] || fail "no sample data generator at $make_sample_data"
command -v tmux >/dev/null || skip "tmux is not installed"
# Every step below needs root: installing packages, starting cupsd, adding a
# queue and writing its cups-pdf configuration under /etc/cups.
[ "$(id -u)" -eq 0 ] || skip "needs root to install CUPS, start cupsd and set up a PDF queue (run ctest as root)"

# Two runs at once would stop each other's cupsd; the second one waits for
# the first (the lock is on this script).
exec 9<"${BASH_SOURCE[0]}"
flock -w 300 9 || skip "another run of this test held its lock for 300 s"

work=$(mktemp -d /tmp/addrlist-spooler.XXXXXX)

# ---- the packages --------------------------------------------------------

spooler_installed() {
  command -v cupsd >/dev/null && command -v lpadmin >/dev/null && command -v lp >/dev/null &&
    command -v lpstat >/dev/null && command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null &&
    [ -x "$cups_pdf_backend" ]
}

if ! spooler_installed; then
  command -v apt-get >/dev/null || skip "CUPS, cups-pdf or poppler-utils is missing and there is no apt-get to install them"
  note "installing ${packages[*]}"
  apt_install() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      -o DPkg::Lock::Timeout=120 "${packages[@]}" >>"$work/apt.log" 2>&1
  }
  if ! apt_install; then
    apt-get update -o DPkg::Lock::Timeout=120 >>"$work/apt.log" 2>&1 || true
    apt_install || skip "could not install ${packages[*]}: $(tail -n 3 "$work/apt.log" | tr '\n' ' ')"
  fi
  spooler_installed || skip "installed ${packages[*]} but cupsd, lp, pdftotext or the cups-pdf backend is still missing"
fi

# ---- the scheduler -------------------------------------------------------

# `lpstat -r` exits 0 either way; only its text tells.
scheduler_running() { [[ "$(lpstat -r 2>/dev/null)" == "scheduler is running"* ]]; }

if ! scheduler_running; then
  # cupsd runs in the foreground as this test's child, without a service
  # manager, so that the clean-up stops exactly the one it started.
  note "starting cupsd"
  cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
  cupsd_pid=$!
  for _ in $(seq 100); do
    scheduler_running && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! scheduler_running; then
    skip "cupsd did not start: $(tail -n 3 "$work/cupsd.log" | tr '\n' ' ')"
  fi
fi

# ---- the PDF queue -------------------------------------------------------

# cups-pdf reads /etc/cups/cups-pdf-NAME.conf for the device cups-pdf:/NAME,
# so this queue writes its PDFs into the test's folder, whatever the
# system-wide /etc/cups/cups-pdf.conf says (there, Out is ${HOME}/PDF: a
# root job lands in /root/PDF).
pdf_dir=$work/pdf
mkdir "$pdf_dir"
name=addrlist-test-$$
queue_config=/etc/cups/cups-pdf-$name.conf
cat >"$queue_config" <<EOF
Out $pdf_dir
AnonDirName $pdf_dir
EOF

ppd=$(lpinfo -m 2>/dev/null | awk '$1 ~ /cups-pdf\/CUPS-PDF_opt\.ppd$/ { print $1; exit }')
[ -n "$ppd" ] || ppd=$(lpinfo -m 2>/dev/null | awk '$1 ~ /cups-pdf\// { print $1; exit }')
[ -n "$ppd" ] || skip "the spooler lists no cups-pdf driver (lpinfo -m)"
lpadmin -p "$name" -E -v "cups-pdf:/$name" -m "$ppd" 2>"$work/lpadmin.log" ||
  skip "lpadmin could not add the queue: $(cat "$work/lpadmin.log")"
queue=$name
# The default renderer turns the text into Type 3 bitmap glyphs whose text
# cannot be read back; the Cairo renderer keeps the font and its text.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo 2>>"$work/lpadmin.log"
# The driver with options labels each PDF with its job's number; without
# (Label=0, as cups-pdf's own default and its driver without options have
# it) a PDF is named after its job's title alone, which is what keeps jobs
# apart then.
lpadmin -p "$queue" -o Label=0 2>>"$work/lpadmin.log"
note "queue $queue ($ppd) writes into $pdf_dir"

# ---- the program -----------------------------------------------------------

data=$work/data
"$make_sample_data" "$data" >/dev/null
master_file=$(grep -o '"masterFileName": *"[^"]*"' "$data/context.json" | sed 's/.*"\([^"]*\)"$/\1/')
[ -f "$data/$master_file" ] || fail "the sample data names no master file ($data/context.json)"
# The listings list every record of kind L (a person) or F (a firm).
listed_entries=$(od -An -v -tu1 -w255 "$data/$master_file" | awk '$1 == 76 || $1 == 70 { n++ } END { print n + 0 }')
note "the sample master file holds $listed_entries entries of kind L or F"

# The stand-in menu program: it notes that it was started and then stays,
# as the menu does, so that a print command that the program left running
# (or whose input it left open) would still be waiting while the test looks
# for the PDF.
mkdir "$work/bin"
cat >"$work/bin/MENU" <<'EOF'
#!/bin/sh
echo "$1" >"$MENU_MARK"
exec sleep 600
EOF
chmod +x "$work/bin/MENU"

tmux_socket=addrlist-spooler-$$
tmux_() { env -u TMUX -u TMUX_PANE tmux -L "$tmux_socket" -f /dev/null "$@"; }
screen_text() { tmux_ capture-pane -p -t listing 2>/dev/null || true; }

wait_for_screen() {
  local text=$1 deadline=$((SECONDS + kScreenTimeout))
  until grep -qF -- "$text" <<<"$(screen_text)"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "the screen now:" >&2
      screen_text >&2
      fail "no \"$text\" on the screen within $kScreenTimeout s"
    fi
    sleep 0.05
  done
}

# run_listing PRINTER WIDTH FORMAT: one option-11 run from the first dialog
# to MENU, the output going to PRINTER.
run_listing() {
  local printer=$1 width=$2 format=$3 mark=$work/menu-started
  rm -f "$mark"
  local command
  command=$(printf '%q ' env "PATH=$work/bin:$PATH" "MENU_MARK=$mark" "ADDRLIST_PRINTER=$printer" \
    ADDRLIST_DELAY_STEP_US=0 "$addrlist" context.json)
  tmux_ kill-server 2>/dev/null || true
  tmux_ set-option -g remain-on-exit on \; \
    new-session -d -s listing -x 80 -y 25 -c "$data" "$command"

  wait_for_screen "FOR PRINTER-OUTPUT"
  tmux_ send-keys -t listing -l "$width"
  tmux_ send-keys -t listing Enter
  wait_for_screen "WHICH FORMAT"
  tmux_ send-keys -t listing -l "$format"
  wait_for_screen "DO YOU WISH TO SUPPRESS"
  tmux_ send-keys -t listing -l N
  wait_for_screen "ENTER THE NUMBER OF THE ENTRY"
  tmux_ send-keys -t listing -l 0
  tmux_ send-keys -t listing Enter
  wait_for_screen "PRESS  ANY  KEY TO CONTINUE."
  tmux_ send-keys -t listing Space

  local deadline=$((SECONDS + kRunTimeout))
  until [ -s "$mark" ]; do
    if [ $SECONDS -ge $deadline ]; then
      echo "the screen now:" >&2
      screen_text >&2
      fail "MENU was not started within $kRunTimeout s of the last key"
    fi
    sleep 0.05
  done
  tmux_ kill-server 2>/dev/null || true
}

# wait_for_pdf JOBS: waits until the queue has no job left and cups-pdf
# has written a PDF for each of the JOBS jobs so far (none written over),
# and prints the path of the newest.
wait_for_pdf() {
  local jobs=$1 deadline=$((SECONDS + kJobTimeout)) pdfs
  while :; do
    pdfs=$(find "$pdf_dir" -name '*.pdf' -type f)
    if [ "$(printf '%s' "$pdfs" | grep -c .)" -ge "$jobs" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then break; fi
    if [ $SECONDS -ge $deadline ]; then
      {
        echo "jobs of $queue:"
        lpstat -W all -l -o "$queue"
        echo "print commands still running:"
        pgrep -a -x lp || echo "(none)"
        echo "the scheduler's last words on jobs:"
        grep -F '[Job ' /var/log/cups/error_log | tail -n 20
      } >&2 || true
      fail "$jobs jobs gave $(printf '%s' "$pdfs" | grep -c .) PDFs in $queue within $kJobTimeout s: $pdfs"
    fi
    sleep 0.2
  done
  [ "$(echo "$pdfs" | wc -l)" -eq "$jobs" ] || fail "$jobs jobs gave several PDFs each: $pdfs"
  ls -t $pdfs | head -n 1
}

# margins PDF: the smallest distance of the text from the left, right, top
# and bottom edges of its pages, in points, from the words' boxes.
margins() {
  pdftotext -bbox "$1" - | LC_ALL=C awk '
    function attribute(name,   at) {
      if (!match($0, name "=\"[0-9.]+\"")) return -1
      at = substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
      return at + 0
    }
    BEGIN { left = right = top = bottom = 1e9 }
    /<page / { width = attribute("width"); height = attribute("height") }
    /<word / {
      x0 = attribute("xMin"); y0 = attribute("yMin"); x1 = attribute("xMax"); y1 = attribute("yMax")
      if (x0 < left) left = x0
      if (width - x1 < right) right = width - x1
      if (y0 < top) top = y0
      if (height - y1 < bottom) bottom = height - y1
    }
    END { printf "%.1f %.1f %.1f %.1f\n", left, right, top, bottom }'
}

# The smallest margin paper needs: 0.4 inch.
readonly kLeastMargin=28.8

# The print command of the README and the manual, to the test's queue: the
# job's title, half-inch margins, and a pitch that fits either width
# between them.
readonly lp_options='-t "$ADDRLIST_TITLE" -o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36 -o cpi=$([ "$ADDRLIST_LINE_WIDTH" = 132 ] && echo 20 || echo 12)'

# normalised_pages TEXT: each non-blank line as "PAGE<TAB>LINE", with the
# pages counted at the form feeds and the blanks within a line squeezed, so
# that the text of a PDF and the text of the printed file compare.
normalised_pages() {
  LC_ALL=C awk 'BEGIN { RS = "\f" }
    {
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        line = lines[i]
        gsub(/[ \t]+/, " ", line); sub(/^ /, "", line); sub(/ $/, "", line)
        if (line != "") print NR "\t" line
      }
    }' "$1"
}

page_count() { cut -f1 "$1" | sort -un | wc -l; }

# ---- the cases -----------------------------------------------------------

# name | line width | format | heading | entries a page
# The same listing twice: two jobs with the same listing keep two PDFs.
cases=(
  "format 1 at 80 columns|80|1|MASTER-FILE ENTRIES (Opt.11/Format-1)|50"
  "format 2 at 80 columns|80|2|NAME-&-ADDRESS LISTING (Opt.11/Format-2)|25"
  "format 2 at 80 columns once more|80|2|NAME-&-ADDRESS LISTING (Opt.11/Format-2)|25"
  "format 2 at 132 columns|132|2|NAME-&-ADDRESS LISTING (Opt.11/Format-2)|50"
)

failures=0
jobs=0
for row in "${cases[@]}"; do
  IFS='|' read -r case_name width format heading per_page <<<"$row"
  jobs=$((jobs + 1))
  case_dir=$work/case-$jobs
  mkdir "$case_dir"
  echo "== $case_name"

  run_listing "$case_dir/printed.txt" "$width" "$format"
  run_listing "|lp -d $queue $lp_options" "$width" "$format"
  pdf=$(wait_for_pdf "$jobs")
  cp "$pdf" "$case_dir/printed.pdf"
  pdftotext -layout "$case_dir/printed.pdf" "$case_dir/pdf.txt"

  normalised_pages "$case_dir/printed.txt" >"$case_dir/file.pages"
  normalised_pages "$case_dir/pdf.txt" >"$case_dir/pdf.pages"
  expected_pages=$(((listed_entries + per_page - 1) / per_page))
  file_pages=$(page_count "$case_dir/file.pages")
  pdf_pages=$(pdfinfo "$case_dir/printed.pdf" | awk '/^Pages:/ { print $2 }')
  pdf_pages=${pdf_pages:-0}

  problems=()
  # cups-pdf names the PDF after the job's title, blanks and colons made
  # underscores: addrlist option 11 format 2 2026-12-22 14:03:07 pid 4711.
  pdf_name=$(basename "$pdf" .pdf)
  [[ "$pdf_name" =~ ^addrlist_option_11_format_${format}_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_pid_[0-9]+$ ]] ||
    problems+=("the PDF $pdf_name.pdf is not named after a title \"addrlist option 11 format $format DATE TIME pid N\"")
  read -r left right top bottom <<<"$(margins "$case_dir/printed.pdf")"
  for side in left right top bottom; do
    awk -v m="${!side}" -v least="$kLeastMargin" 'BEGIN { exit !(m >= least) }' ||
      problems+=("the text is ${!side} points from the $side edge of a page, less than 0.4 inch ($kLeastMargin points)")
  done
  [ "$file_pages" -eq "$expected_pages" ] ||
    problems+=("the file listing has $file_pages pages, not $expected_pages ($listed_entries entries, $per_page a page)")
  [ "$pdf_pages" -eq "$expected_pages" ] ||
    problems+=("the PDF has $pdf_pages pages, not $expected_pages ($listed_entries entries, $per_page a page)")
  # The first line of each page: the heading, the date, and PAGE- with the
  # page's number.
  wrong_headings=0
  for page in $(seq 1 "$pdf_pages"); do
    first=$(awk -F'\t' -v p="$page" '$1 == p { print $2; exit }' "$case_dir/pdf.pages")
    case "$first" in
      "$heading "*" PAGE- $page") ;;
      *)
        wrong_headings=$((wrong_headings + 1))
        if [ "$wrong_headings" -le 3 ]; then
          problems+=("PDF page $page begins \"$first\", not \"$heading ... PAGE- $page\"")
        fi
        ;;
    esac
  done
  if [ "$wrong_headings" -gt 3 ]; then
    problems+=("... $wrong_headings PDF pages in all without their heading")
  fi
  if ! diff "$case_dir/file.pages" "$case_dir/pdf.pages" >"$case_dir/pages.diff"; then
    problems+=("the PDF's text differs from the listing printed to a file (page<TAB>line, < file, > PDF):
$(head -n 20 "$case_dir/pages.diff")")
  fi

  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $pdf_pages pages in $pdf_name.pdf, each with its heading and page number, the same text as the file listing, margins $left $right $top $bottom points"
  else
    failures=$((failures + 1))
    for problem in "${problems[@]}"; do echo "FAILED ($case_name): $problem" >&2; done
  fi
done

passed=$((${#cases[@]} - failures))
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
