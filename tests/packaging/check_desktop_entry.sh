#!/usr/bin/env bash
# check_desktop_entry.sh PREFIX APP_ID: the installed desktop entry is valid,
# without even a hint but the one below, and names the installed program and
# icon.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 id=$2
entry=$prefix/share/applications/$id.desktop

report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused $entry: $report"
# Education and Science are both main categories: the program is found under
# either, as a teacher of either looks for it.
report=$(grep -v 'contains more than one main category' <<<"$report" || true)
[ -z "$report" ] || fail "desktop-file-validate: $report"

value() { sed -n "s/^$1=//p" "$entry"; }
# English by default, Italian for an Italian desktop.
[ "$(value Name)" = "Maximum Power to the Load" ] || fail "Name is '$(value Name)'"
[ "$(value 'Name\[it\]')" = "Potenza massima al carico" ] || fail "Name[it] is '$(value 'Name\[it\]')'"
[ -n "$(value 'Comment\[it\]')" ] || fail "no Italian Comment"
[ -n "$(value 'Keywords\[it\]')" ] || fail "no Italian Keywords"
[ "$(value Type)" = Application ] || fail "Type is '$(value Type)'"
[ -n "$(value Comment)" ] || fail "no Comment"
[ "$(value Icon)" = "$id" ] || fail "Icon is '$(value Icon)', not the application id"
exec_line=$(value Exec)
exec_program=${exec_line%% *}
[ -x "$prefix/bin/$exec_program" ] || fail "Exec '$exec_program' is not an installed program"
# A file manager hands the chosen circuit file over as one path.
[ "$exec_line" = "$exec_program %f" ] || fail "Exec is '$exec_line', not '$exec_program %f'"
[ "$(value MimeType)" = "application/x-potmax-circuit;" ] || fail "MimeType is '$(value MimeType)'"
[ "$(value StartupWMClass)" = "$exec_program" ] || fail "StartupWMClass is not the program's window class $exec_program"
for category in Education Science Electronics Qt; do
    value Categories | tr ';' '\n' | grep -qx "$category" || fail "category $category missing"
done
