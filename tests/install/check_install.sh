#!/usr/bin/env bash
# Installs the build into a temporary prefix as a packager would
# (cmake --install) and checks that the program, its desktop entry, its icon,
# the case file's MIME type, its manual page, its AppStream metainfo, the package's copyright and
# changelog, and its documents land in the standard places and that the
# installed program runs and finds its documents.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for file in bin/qismora share/applications/org.qismora.Qismora.desktop \
            share/icons/hicolor/scalable/apps/org.qismora.Qismora.svg; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
entry="$prefix/share/applications/org.qismora.Qismora.desktop"
grep -qx 'Exec=qismora %f' "$entry" || fail "the desktop entry does not start qismora with the file opened"
grep -qx 'Icon=org.qismora.Qismora' "$entry" || fail "the desktop entry names another icon"
grep -qx 'MimeType=application/x-qismora-case;' "$entry" || fail "the desktop entry does not open case files"
if command -v desktop-file-validate >/dev/null; then
  # Hints are advice; errors and warnings fail.
  desktop-file-validate "$entry" >"$prefix/desktop.txt" 2>&1 || fail "desktop-file-validate: $(cat "$prefix/desktop.txt")"
  grep -qE ': (error|warning): ' "$prefix/desktop.txt" && fail "desktop-file-validate: $(cat "$prefix/desktop.txt")"
fi

# The case file's type: *.qismora is application/x-qismora-case once the
# package is in a MIME database (built here in a folder of its own).
mime_package="$prefix/share/mime/packages/org.qismora.Qismora.xml"
if [ -s "$mime_package" ]; then
  if command -v xmllint >/dev/null; then
    xmllint --noout "$mime_package" 2>"$prefix/xmllint.txt" || fail "the MIME package is not well-formed XML: $(cat "$prefix/xmllint.txt")"
  fi
  if command -v update-mime-database >/dev/null; then
    database="$prefix/mime-test/mime"
    mkdir -p "$database/packages"
    cp "$mime_package" "$database/packages/"
    # In the search path, or it notes that applications may not find it.
    XDG_DATA_DIRS="$prefix/mime-test" XDG_DATA_HOME="$prefix/mime-test" update-mime-database "$database" \
      >"$prefix/mime.txt" 2>&1 || fail "update-mime-database: $(cat "$prefix/mime.txt")"
    [ -s "$prefix/mime.txt" ] && fail "update-mime-database complains: $(cat "$prefix/mime.txt")"
    grep -qxF 'application/x-qismora-case:*.qismora' <(cut -d: -f2- "$database/globs2") ||
      fail "the MIME database does not map *.qismora to application/x-qismora-case"
    grep -qF '<sub-class-of type="text/plain"/>' "$database/application/x-qismora-case.xml" 2>/dev/null ||
      fail "application/x-qismora-case is not text"
  fi
else
  fail "share/mime/packages/org.qismora.Qismora.xml is not installed"
fi

# The manual page, compressed, and a real page: it names the program and its
# options and reads without warnings.
man_page="$prefix/share/man/man1/qismora.1.gz"
if [ -s "$man_page" ]; then
  gzip -t "$man_page" || fail "the manual page is not a gzip file"
  # roff writes a hyphen-minus as \-.
  for text in '.TH QISMORA 1' 'qismora \- ' '\-\-json' '\-\-report' '\-\-table' '\-\-pdf' '\-\-batch' \
              '\-\-wills=limit' '\-\-help\-all' '\-\-version' 'CASE.qismora' '.BI [ Name ]' 'EXIT STATUS'; do
    zcat "$man_page" | grep -q -F -e "$text" || fail "the manual page lacks $text"
  done
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
  fi
else
  fail "share/man/man1/qismora.1.gz is not installed"
fi

# The AppStream metainfo: the component of the desktop entry, valid when
# appstreamcli is at hand (without the network).
metainfo="$prefix/share/metainfo/org.qismora.Qismora.metainfo.xml"
if [ -s "$metainfo" ]; then
  grep -q '<id>org.qismora.Qismora</id>' "$metainfo" || fail "the metainfo has another id"
  grep -q '<launchable type="desktop-id">org.qismora.Qismora.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
  grep -q '<mediatype>application/x-qismora-case</mediatype>' "$metainfo" ||
    fail "the metainfo does not say that it opens case files"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$prefix/validate.txt" 2>&1 ||
      fail "appstreamcli validate: $(cat "$prefix/validate.txt")"
  fi
else
  fail "share/metainfo/org.qismora.Qismora.metainfo.xml is not installed"
fi

# The Debian package's documentation.
[ -s "$prefix/share/doc/qismora/copyright" ] || fail "share/doc/qismora/copyright is not installed"
zcat "$prefix/share/doc/qismora/changelog.gz" 2>/dev/null | head -n 1 | grep -q '^qismora (' ||
  fail "share/doc/qismora/changelog.gz is not a changelog of qismora"

# The documents, where the installed program looks for them (beside its
# folder: ../share/qismora/docs).
docs="$prefix/bin/../share/qismora/docs"
for pdf in "QuranicLaws.pdf" "RULES OF DISTRIBUTION.pdf" "Historical Background of Islam..pdf" "IndianActs.pdf" \
           "DEVELOPMENT OF MUHAMMADAN LAW.p.pdf" "Exclusion.pdf" "AulRadd.pdf" "SCHOOLS OF MUSLIM LAW.pdf" \
           "References.pdf" "RelationsEU.pdf" "Ayaat-e- Zavezuv.pdf" "DizereHelp.pdf" "Uzers Manual Qismora Urdu.pdf"; do
  [ -s "$docs/$pdf" ] || fail "document '$pdf' is not installed"
  head -c 5 "$docs/$pdf" 2>/dev/null | grep -q '%PDF-' || fail "document '$pdf' is not a PDF"
done

"$prefix/bin/qismora" --version | grep -q '^qismora ' || fail "the installed qismora --version does not run"

# The installed program loads its windows module and shows its main window
# (ended as soon as it is on the screen; nothing is stored).
[ -e "$prefix/lib/qismora/qismora-desktop.so" ] || [ -e "$prefix/lib64/qismora/qismora-desktop.so" ] ||
  ls "$prefix"/lib/*/qismora/qismora-desktop.so >/dev/null 2>&1 || fail "the windows module is not installed"
find "$prefix" -path "*/qismora/qismora-documents.so" | grep -q . ||
  fail "the document viewer module is not installed"
home=$(mktemp -d)
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
  QT_QPA_PLATFORM=offscreen QISMORA_QUIT_WHEN_SHOWN=1 timeout 60 "$prefix/bin/qismora" 2>"$home/err" ||
  fail "the installed qismora does not start its windows: $(cat "$home/err")"
rm -rf "$home"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
[ "$failures" -eq 0 ]
