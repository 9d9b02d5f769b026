#!/usr/bin/env bash
# Installs the stand-in Annotator into a root folder of the stand-in host, as its installer would on
# Windows: the program at "C:\Program Files (x86)\QOR Ltd\ZEX Annotator\ZEX Annotator.exe" on the virtual
# drive, and the REG_SZ value "WinAPIInstallPath" naming it under
# HKEY_LOCAL_MACHINE\SOFTWARE\QOR Ltd.\ZEX Tools\ZEX Annotator in the 32-bit view of the registry file.
#
#   scripts/install-annotator.sh ROOT PROGRAM
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 ROOT PROGRAM" >&2
    exit 2
fi
root="$1"
program="$2"
if [ ! -x "$program" ]; then
    echo "$0: $program is no program" >&2
    exit 2
fi

folder="$root/drive_c/Program Files (x86)/QOR Ltd/ZEX Annotator"
mkdir -p "$folder"
cp "$program" "$folder/ZEX Annotator.exe"
chmod 755 "$folder/ZEX Annotator.exe"

# The registry file (standin/libs/Registry.h): a key line, then its value; a key met again is the same
# key, and a value written again replaces the one before. A string's bytes hold its terminator.
registry="$root/registry.txt"
if [ ! -s "$registry" ]; then
    printf '%s\n' "ZEX host registry 1" > "$registry"
fi
printf '%s\n' 'key HKEY_LOCAL_MACHINE 32 SOFTWARE\QOR Ltd.\ZEX Tools\ZEX Annotator' \
    'value "WinAPIInstallPath" 1 "C:\\Program Files (x86)\\QOR Ltd\\ZEX Annotator\\ZEX Annotator.exe\x00"' \
    >> "$registry"
