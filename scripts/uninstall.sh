#!/usr/bin/env bash
# Takes out what scripts/install.sh installed for the current user: the menu entry, the icons
# and the program's own files, and the autostart entry of "With Windows" where it starts this
# program. The user's settings, birth data, profiles, logs and snapshot stay in the program
# folder; with --purge they go too, where the folder really is (behind a link too), then the
# folder once empty, then a link that named it. Whatever stays is named, the exit status is not
# 0, and the list of installed files is kept, so that it can be run again.
# Usage: scripts/uninstall.sh [--purge]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/user-install.sh
source "$here/user-install.sh"
purge=false
case "${1:-}" in
"") ;;
--purge) purge=true ;;
*)
    echo "usage: scripts/uninstall.sh [--purge]" >&2
    exit 2
    ;;
esac

# What the program writes for its user into its folder, found without regard to case as the
# program finds it; the result logs are in logs/.
user_files=(opciones.ini bio.dat horabio.dat biofinal.dat perfiles.txt mysnap.jpg mysnap.bmp logs)

# remove_user_files <folder>: the user's files and logs there; a link among them goes, never what
# it names.
remove_user_files() {
    local name tests=()
    for name in "${user_files[@]}"; do
        tests+=(-o -iname "$name")
    done
    find "$1" -mindepth 1 -maxdepth 1 \( "${tests[@]:1}" \) -exec rm -rf -- {} + 2>/dev/null || true
}

# remove_empty_folder: logs/ without logs, then the program folder where it really is once it
# holds nothing, then a link that named it.
remove_empty_folder() {
    local real
    real=$(realpath -m -- "$program_folder")
    [ -d "$real" ] || return 0
    find "$real" -mindepth 1 -maxdepth 1 -type d -iname logs -empty -delete 2>/dev/null || true
    rmdir -- "$real" 2>/dev/null || return 0
    if [ -L "$program_folder" ] && [ ! -e "$program_folder" ]; then
        rm -f -- "$program_folder" 2>/dev/null || true
    fi
}

if [ ! -f "$manifest" ] && ! { $purge && [ -d "$program_folder" ]; }; then
    echo "uninstall.sh: Velarcana is not installed in $program_folder" >&2
    exit 1
fi
left=()
# Started at log-in, the program that is taken out would be missing: its entry goes with it.
if [ -f "$autostart_entry" ] && starts_program "$autostart_entry" "$program_folder/Velarcana"; then
    rm -f -- "$autostart_entry" 2>/dev/null || left+=("$autostart_entry")
fi
if [ -f "$manifest" ]; then
    mapfile -t stay < <(installed_relative <"$manifest" | remove_installed)
    # Kept while anything it names is there, so that uninstalling can be run again.
    if [ ${#stay[@]} -eq 0 ] && ! rm -f -- "$manifest" 2>/dev/null; then
        stay=("$manifest")
    fi
    for file in "${stay[@]}"; do
        # With --purge, what stays in the program folder is named below, where it really is.
        if ! $purge || [[ $file != "$program_folder"/* ]]; then
            left+=("$file")
        fi
    done
fi
if $purge; then
    remove_user_files "$(realpath -m -- "$program_folder")"
fi
remove_empty_folder
if $purge && [ -e "$program_folder" ]; then
    mapfile -t stay < <(find "$(realpath -m -- "$program_folder")" -mindepth 1 ! -type d)
    [ ${#stay[@]} -gt 0 ] || stay=("$program_folder")
    left+=("${stay[@]}")
fi
refresh_desktop_caches
if [ ${#left[@]} -gt 0 ]; then
    echo "uninstall.sh: Velarcana is not wholly uninstalled; these could not be removed:" >&2
    printf '  %s\n' "${left[@]}" | sort -u >&2
    echo "uninstall.sh: run it again once they can be removed" >&2
    exit 1
fi
if [ -d "$program_folder" ]; then
    echo "Velarcana is uninstalled; your files stay in $program_folder"
else
    echo "Velarcana is uninstalled"
fi
